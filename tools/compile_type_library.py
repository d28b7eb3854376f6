#!/usr/bin/env python3
"""Compiles the driver's type library with widl, working around the one thing that widl gets wrong.

Usage: compile_type_library.py SOURCE.idl OUTPUT.tlb WIDL [WIDL_OPTIONS...]

When a coclass lists an imported interface, widl copies that interface into the library, with a null GUID, instead of
referring to it. It does write proper import records for parameter types. So widl is given a variant of the source in
which the classes list placeholders and a last scratch interface takes each imported interface as a parameter. In the
result the classes' reference records are pointed at those import records, and the scratch interface is dropped.
"""

import re
import struct
import subprocess
import sys
from pathlib import Path

IMPORTED_INTERFACE = re.compile(r"interface (IIvi\w+);")
PLACEHOLDER = "interface ICvM7218x;"

# The little that is needed of the "MSFT" file format.
HEADER_SIZE, HEADER_FLAGS, HEADER_TYPE_COUNT = 0x54, 0x14, 0x20
HAS_HELP_DLL = 0x100
SEGMENT_COUNT, SEGMENT_ENTRY_SIZE = 15, 16
TYPES, REFERENCES, NAMES, TYPE_DESCRIPTIONS = 0, 3, 7, 9
TYPE_SIZE, TYPE_MEMBERS, TYPE_ELEMENTS, TYPE_FIRST_REFERENCE = 0x64, 0x04, 0x18, 0x54
MEMBER_INDEX_SIZE = 12
NAME_HEADER_SIZE, NAME_LENGTH, NAME_FLAGS, NO_OWNER = 12, 8, 9, -1
REFERENCE_NEXT = 12
PARAMETER_SIZE = 12
TKIND_COCLASS = 5
VT_PTR, VT_USERDEFINED = 26, 29


class Library:
    def __init__(self, image):
        self.image = bytearray(image)
        if self.image[:4] != b"MSFT":
            sys.exit("widl did not write an MSFT type library")
        self.type_count = self.read(HEADER_TYPE_COUNT)
        self.directory = HEADER_SIZE + (4 if self.read(HEADER_FLAGS) & HAS_HELP_DLL else 0) + 4 * self.type_count

    def read(self, offset, form="<i"):
        return struct.unpack_from(form, self.image, offset)[0]

    def write(self, offset, value):
        struct.pack_into("<i", self.image, offset, value)

    def segment(self, index):
        return self.read(self.directory + SEGMENT_ENTRY_SIZE * index)

    def type(self, index):
        return self.segment(TYPES) + TYPE_SIZE * index

    def class_references(self):
        """The reference record of every interface that a class lists, in the order of the source."""
        for index in range(self.type_count):
            if self.read(self.type(index)) & 0xF == TKIND_COCLASS:
                record = self.read(self.type(index) + TYPE_FIRST_REFERENCE)
                while record != -1:
                    yield self.segment(REFERENCES) + record
                    record = self.read(self.segment(REFERENCES) + record + REFERENCE_NEXT)

    def follow(self, description, expected_kind):
        record = self.segment(TYPE_DESCRIPTIONS) + description
        if self.read(record, "<H") != expected_kind:
            sys.exit("the scratch interface does not look as expected")
        return self.read(record + 4)

    def scratch_imports(self, count):
        """The reference to the type of each scratch method's parameter, which is the last field of its record."""
        method_end = self.read(self.type(self.type_count - 1) + TYPE_MEMBERS) + 4
        for _ in range(count):
            method_end += self.read(method_end, "<H")
            pointer = self.read(method_end - PARAMETER_SIZE)
            reference = self.follow(self.follow(pointer, VT_PTR), VT_USERDEFINED)
            if not reference & 1:
                sys.exit("widl did not import an interface that a class lists")
            yield reference

    def names(self):
        """Every name record. Each begins with the offset of the type that owns the name."""
        record = self.segment(NAMES)
        end = record + self.read(self.directory + SEGMENT_ENTRY_SIZE * NAMES + 4)
        while record < end:
            yield record
            record += NAME_HEADER_SIZE + (self.read(record + NAME_LENGTH, "<B") + 3) // 4 * 4

    def drop_scratch(self):
        """Leaves the file laid out as widl writes one without the scratch interface, which is last in every table.

        Only its names stay behind, as plain names that no type owns: the name table is chained by hash.
        """
        scratch = self.type_count - 1
        for name in self.names():
            if self.read(name) == TYPE_SIZE * scratch:
                self.write(name, NO_OWNER)
                self.image[name + NAME_FLAGS] = 0

        # Its members are the last in the file, and its record the last of the first segment, after the directory.
        record, members = self.type(scratch), self.read(self.type(scratch) + TYPE_MEMBERS)
        directory_end = self.directory + SEGMENT_COUNT * SEGMENT_ENTRY_SIZE
        count = self.read(self.type(scratch) + TYPE_ELEMENTS) & 0xFFFF
        if (
            self.segment(TYPES) != directory_end
            or record + TYPE_SIZE != directory_end + self.read(self.directory + 4)
            or members + 4 + self.read(members) + MEMBER_INDEX_SIZE * count != len(self.image)
        ):
            sys.exit("the scratch interface is not where widl puts it")

        # All offsets to segments and members count from the start of the file, so those behind a cut move up.
        def moved(offset):
            return offset - 4 - (TYPE_SIZE if offset > record else 0) if offset >= directory_end else offset

        for index in range(scratch):
            self.write(self.type(index) + TYPE_MEMBERS, moved(self.read(self.type(index) + TYPE_MEMBERS)))
        for index in range(SEGMENT_COUNT):
            entry = self.directory + SEGMENT_ENTRY_SIZE * index
            if self.read(entry) != -1:
                self.write(entry, moved(self.read(entry)))
        self.write(self.directory + SEGMENT_ENTRY_SIZE * TYPES + 4, TYPE_SIZE * scratch)
        self.write(HEADER_TYPE_COUNT, scratch)
        self.image = (
            self.image[: self.directory - 4]
            + self.image[self.directory : record]
            + self.image[record + TYPE_SIZE : members]
        )


def main(source, output, *widl):
    head, first_class, classes = Path(source).read_text().partition("    coclass ")
    listed = re.findall(r"interface \w+;", classes)
    imported = IMPORTED_INTERFACE.findall(classes)
    methods = "".join(f"HRESULT Item{number}([in] {name}* val);\n" for number, name in enumerate(imported))
    classes = IMPORTED_INTERFACE.sub(PLACEHOLDER, classes[: classes.rindex("};")])
    variant, draft = Path(output).with_suffix(".draft.idl"), Path(output).with_suffix(".draft.tlb")
    variant.write_text(f"{head}{first_class}{classes}[object] interface IScratch : IUnknown {{\n{methods}}};\n}};\n")
    subprocess.run([*widl, "-t", "-o", draft, variant], check=True)

    library = Library(draft.read_bytes())
    imports = library.scratch_imports(len(imported))
    for entry, record in zip(listed, library.class_references(), strict=True):
        if IMPORTED_INTERFACE.match(entry):
            library.write(record, next(imports))
    library.drop_scratch()
    Path(output).write_bytes(library.image)


if __name__ == "__main__":
    main(*sys.argv[1:])
