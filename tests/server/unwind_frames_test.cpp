/*
 * Checks that the index which ForEachFrame builds from a DLL's exception frames misses no entry
 * that an unwinder could need. SurveySection walks the same bytes independently, by the lengths of
 * the entries, and reports each disagreement as a line of text. One test applies it to the section
 * of the loaded DLL, where no line may come out. The other applies it to small sections assembled
 * by Planted, which shows that the survey does report the entries it should.
 */
#include "platform/frame_entries.h"
#include "platform/handles.h"
#include "tests/support/harness.h"

#include <algorithm>
#include <iomanip>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace cvm::test {
namespace {

// The width is a minimum, filled up with zeros: Hex(3, 2) gives "0x03" and Hex(0x28) gives "0x28".
// It applies to the next output alone, so it is set after the prefix.
std::string Hex(size_t value, int digits = 1)
{
    return (std::ostringstream() << "0x" << std::hex << std::setfill('0') << std::setw(digits) << value).str();
}

uint32_t Word(const unsigned char* at)
{
    return ReadRaw<uint32_t>(at);
}

// A function that is one jump leaves no frame of its own, so no unwinder ever needs its entry.
bool IsLoneJump(const FrameRange& range)
{
    HMODULE module;
    // The order of these conditions matters. An entry may hold any address, so the byte there is
    // read only after the system has confirmed that the address lies in a loaded module. The
    // opcode 0xe9 with its four-byte distance makes up the five bytes. UNCHANGED_REFCOUNT means
    // that there is no module reference to give back.
    return range.end - range.begin == 5 &&
           GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                              reinterpret_cast<const wchar_t*>(range.begin), &module) &&
           *reinterpret_cast<const unsigned char*>(range.begin) == 0xe9;
}

// An empty unread means that the walk and the index agree. The count goes with it because a walk
// that recognised nothing would have nothing to report either.
struct Survey
{
    std::vector<std::string> unread; // Each entry that the index misses, in the order of the section.
    size_t fdes = 0;                 // Those before the end that have a CIE.
};

// Walks a section by its lengths alone, and holds each entry against what the index reads of it. crtend's part of the
// section starts with the terminator and has the entry of its constructor, a lone jump, behind it: that one may stay.
Survey SurveySection(const unsigned char* begin, const unsigned char* end)
{
    std::set<const unsigned char*> indexed;
    ForEachFrame(begin, end, [&](const FrameRange& range) { indexed.insert(range.entry); });

    Survey survey;
    // Keyed by offset, so the messages come out in the order of the section even though the loops
    // after the walk add some for earlier places.
    std::map<size_t, std::string> unread;
    // Holds the CIEs passed so far. That is enough to check an FDE, since its pointer leads
    // backwards.
    std::set<size_t> cies;
    std::map<size_t, bool> ciesAfterEnd; // Whether a lone jump uses each.
    std::set<const unsigned char*> fdes;
    std::optional<size_t> endAt;
    const auto size = static_cast<size_t>(end - begin);
    for (size_t offset = 0; offset < size;) {
        const unsigned char* const entry = begin + offset;
        // Up to three zero bytes at the end count as padding; anything else there is reported.
        if (size - offset < 4) {
            if (std::any_of(entry, end, [](unsigned char byte) { return byte != 0; }))
                unread[offset] = "bytes at " + Hex(offset) + ": too few for a length";
            break;
        }
        const uint32_t length = Word(entry);
        if (length == 0) {
            // The first zero length is the end as far as an unwinder is concerned, and later ones
            // leave endAt alone. The walk goes on behind it to see whether entries have ended up
            // where nobody would read them.
            if (!endAt)
                endAt = offset;
            offset += 4;
            continue;
        }
        // This value announces a 64-bit length in the next eight bytes. Such an entry is always
        // reported, but if its length fits, the walk steps over it to find what lies behind.
        if (length == 0xffffffff) {
            unread[offset] = "entry at " + Hex(offset) + ": 64-bit length";
            uint64_t longLength = 0;
            if (size - offset >= 12)
                std::memcpy(&longLength, entry + 4, sizeof longLength);
            // The first comparison protects the second, whose subtraction would wrap with fewer
            // than 12 bytes left.
            if (size - offset < 12 || longLength > size - offset - 12)
                break;
            offset += 12 + static_cast<size_t>(longLength);
            continue;
        }
        // An entry needs four bytes for its id. With a wrong length the start of the next entry is
        // unknown, so the walk has to end here.
        if (length < 4 || length > size - offset - 4) {
            unread[offset] = "entry at " + Hex(offset) + ": length " + Hex(length) + " does not fit the section";
            break;
        }
        // Zero marks a CIE. In an FDE this is the distance from the field itself back to its CIE:
        // an FDE at 0x14 has the field at 0x18, so the value 0x18 leads to offset 0. A larger
        // value would lead to before the section and is sorted out before the subtraction can
        // wrap.
        const size_t id = Word(entry + 4);
        if (id == 0) {
            cies.insert(offset);
            // Counts as unused until the FDE of a lone jump refers to it.
            if (endAt)
                ciesAfterEnd[offset] = false;
        } else if (id > offset + 4) {
            unread[offset] = "FDE at " + Hex(offset) + ": its CIE pointer leads out of the section";
        } else if (const size_t cie = offset + 4 - id; !cies.contains(cie)) {
            unread[offset] =
                "FDE at " + Hex(offset) + ": its CIE pointer leads to " + Hex(cie) + ", where no CIE starts";
        } else {
            // Gets its value from ReadAddressEncoding and goes into the text only if that call
            // succeeds.
            unsigned char encoding;
            const std::string described =
                "FDE at " + Hex(offset) + ", CIE at " + Hex(cie) +
                (ReadAddressEncoding(begin + cie, encoding) ? " with encoding " + Hex(encoding, 2)
                                                            : " that the reader cannot read");
            if (!endAt) {
                ++survey.fdes;
                fdes.insert(entry);
                if (!indexed.contains(entry))
                    unread[offset] = described + ": not indexed";
            } else {
                // Hands the one entry to the reader by itself, because the index of the whole
                // section does not cover what lies behind the end. If the reader makes nothing of
                // it, loneJump stays false and the entry is reported.
                bool loneJump = false;
                ForEachFrame(entry, entry + 4 + length, [&](const FrameRange& range) { loneJump = IsLoneJump(range); });
                if (!loneJump)
                    unread[offset] = described + ": after the end at " + Hex(*endAt);
                else if (ciesAfterEnd.contains(cie))
                    ciesAfterEnd[cie] = true;
            }
        }
        offset += 4 + length;
    }
    // The map gains entries only once endAt is set, so reading endAt here is valid.
    for (const auto& [cie, used] : ciesAfterEnd) {
        if (!used)
            unread[cie] = "CIE at " + Hex(cie) + ": after the end at " + Hex(*endAt);
    }
    // The opposite direction: what the index claims must be an FDE that the walk has found before
    // the end. try_emplace keeps a message that the offset already has, as that one is more
    // specific.
    for (const unsigned char* entry : indexed) {
        const auto offset = static_cast<size_t>(entry - begin);
        if (!fdes.contains(entry))
            unread.try_emplace(offset, "entry at " + Hex(offset) + ": indexed, but no FDE starts there");
    }
    for (auto& [offset, text] : unread)
        survey.unread.push_back(std::move(text));
    return survey;
}

// Little-endian entries, each at the offset that its function returns.
class Planted
{
public:
    // Returns the offset for use in Fde. With "zR" and one byte of data the body has 13 bytes,
    // which become 16, and the length field makes 20; so the first FDE behind it starts at 0x14
    // and the next entry at 0x28. The offsets expected in the tests follow from this.
    size_t Cie(std::string_view augmentation, std::initializer_list<unsigned char> data = {})
    {
        std::vector<unsigned char> body{0, 0, 0, 0, 1}; // The CIE id and version 1.
        body.insert(body.end(), augmentation.begin(), augmentation.end());
        // The augmentation's end, code alignment 1, data alignment -4 and the return address in column 8.
        body.insert(body.end(), {0, 1, 0x7c, 8});
        // The length of the augmentation data exists only if there is an augmentation. It is
        // written as one byte, which as a LEB128 number holds up to 127.
        if (!augmentation.empty()) {
            body.push_back(static_cast<unsigned char>(data.size()));
            body.insert(body.end(), data);
        }
        return Add(std::move(body));
    }

    // The address and the size take four bytes under each encoding that these sections use.
    size_t Fde(size_t cie, uint32_t address = 0, uint32_t size = 0x10)
    {
        std::vector<unsigned char> body;
        // The pointer field will stand four bytes behind the current end, after the length, and
        // the distance is counted from there.
        Append(body, static_cast<uint32_t>(m_bytes.size() + 4 - cie));
        Append(body, address);
        Append(body, size);
        // Under a CIE without an augmentation the same zero reads as a no-op instruction.
        body.push_back(0); // No augmentation data.
        return Add(std::move(body));
    }

    // An entry in the 64-bit format, whose length field is 0xffffffff and a length of eight bytes.
    size_t LongEntry()
    {
        const size_t offset = m_bytes.size();
        Append(m_bytes, uint32_t{0xffffffff});
        Append(m_bytes, uint64_t{8});
        m_bytes.resize(m_bytes.size() + 8);
        return offset;
    }

    void Terminator() { Append(m_bytes, uint32_t{0}); }

    // The result holds text and a count but no pointers into m_bytes, so it stays valid when the
    // section grows or goes away.
    Survey Surveyed() const { return SurveySection(m_bytes.data(), m_bytes.data() + m_bytes.size()); }

private:
    template <class T>
    static void Append(std::vector<unsigned char>& to, T value)
    {
        const auto* const bytes = reinterpret_cast<const unsigned char*>(&value);
        to.insert(to.end(), bytes, bytes + sizeof value);
    }

    size_t Add(std::vector<unsigned char> body)
    {
        body.resize((body.size() + 3) / 4 * 4); // Zeros, which are no-ops among the call frame instructions.
        const size_t offset = m_bytes.size();
        // The length does not count its own four bytes.
        Append(m_bytes, static_cast<uint32_t>(body.size()));
        m_bytes.insert(m_bytes.end(), body.begin(), body.end());
        return offset;
    }

    std::vector<unsigned char> m_bytes;
};

// Code that the planted entries point at absolutely, since the bytes of a planted section move.
const unsigned char kLoneJump[] = {0xe9, 0, 0, 0, 0};
// As long as the jump, so that the opcode alone makes the difference in IsLoneJump.
const unsigned char kLoneCall[] = {0xe8, 0, 0, 0, 0};

// The cast keeps the whole address where pointers have 32 bits. The builds with SEH tables skip
// the tests that use it.
uint32_t Address(const unsigned char* code)
{
    return static_cast<uint32_t>(reinterpret_cast<UINT_PTR>(code));
}

class FrameSection : public testing::Test
{
protected:
    void SetUp() override
    {
#if defined(__SEH__)
        GTEST_SKIP() << "The 64-bit DLL unwinds through its SEH tables and keeps no index of its frames.";
#endif
    }
};

TEST_F(FrameSection, IndexReadsEveryEntryOfTheDll)
{
    // Loaded as a module and not as a data file, so that each section lies at its VirtualAddress
    // and can be reached from the handle.
    const LibraryHandle dll(LoadLibraryW(BuildPath(L"CvM7218x.dll").c_str()));
    ASSERT_TRUE(dll);
    const auto* const image = reinterpret_cast<const unsigned char*>(dll.get());
    const auto* const headers =
        reinterpret_cast<const IMAGE_NT_HEADERS*>(image + reinterpret_cast<const IMAGE_DOS_HEADER*>(image)->e_lfanew);
    const IMAGE_SECTION_HEADER* const sections = IMAGE_FIRST_SECTION(headers);
    std::vector<const IMAGE_SECTION_HEADER*> found;
    // Linking with -s leaves a section only the first eight characters of its name.
    for (WORD i = 0; i < headers->FileHeader.NumberOfSections; ++i) {
        // Eight characters fill the name field and leave no room for a terminating zero, so the
        // bytes are compared without looking for one.
        if (std::memcmp(sections[i].Name, ".eh_fram", 8) == 0)
            found.push_back(&sections[i]);
    }
    ASSERT_EQ(found.size(), 1u);

    const unsigned char* const begin = image + found[0]->VirtualAddress;
    const Survey survey = SurveySection(begin, begin + found[0]->Misc.VirtualSize);
    EXPECT_EQ(survey.unread, std::vector<std::string>{})
        << "Offsets are from the start of the section, at " << Hex(found[0]->VirtualAddress) << " in the image.";
    // The DLL has thousands, so a walk that finds fewer has read something else.
    EXPECT_GT(survey.fdes, 2000u);
}

TEST_F(FrameSection, ReportsEachPlantedEntryThatTheIndexMisses)
{
    const struct
    {
        // Each case plants its entries in order and states the exact messages and the number of
        // FDEs before the end. The lambdas capture nothing and therefore convert to the plain
        // function pointer.
        const char* name;
        void (*plant)(Planted&);
        std::vector<std::string> unread;
        size_t fdes;
    } cases[] = {
        {"pc-relative, with a personality, absolute",
         [](Planted& section) {
             section.Fde(section.Cie("zR", {0x1b}));
             section.Fde(section.Cie("zPLR", {0x9b, 0, 0, 0, 0, 0x1b, 0x1b}));
             section.Fde(section.Cie(""), 0x1000);
             section.Terminator();
         },
         {},
         3},
        {"data-relative",
         [](Planted& section) {
             section.Fde(section.Cie("zR", {0x1b}));
             section.Fde(section.Cie("zR", {0x30}));
             section.Terminator();
         },
         {"FDE at 0x3c, CIE at 0x28 with encoding 0x30: not indexed"},
         2},
        {"aligned",
         [](Planted& section) {
             section.Fde(section.Cie("zR", {0x50}));
             section.Fde(section.Cie("zR", {0x1b}));
             section.Terminator();
         },
         {"FDE at 0x14, CIE at 0x0 with encoding 0x50: not indexed"},
         2},
        {"data-relative personality",
         [](Planted& section) {
             section.Fde(section.Cie("zPLR", {0x30, 0, 0, 0, 0, 0x1b, 0x1b}));
             section.Terminator();
         },
         {"FDE at 0x1c, CIE at 0x0 that the reader cannot read: not indexed"},
         1},
        {"64-bit length",
         [](Planted& section) {
             section.Fde(section.Cie("zR", {0x1b}));
             section.LongEntry();
             section.Terminator();
         },
         {"entry at 0x28: 64-bit length"},
         1},
        {"readable entry behind a 64-bit length, where the index has stopped",
         [](Planted& section) {
             const size_t cie = section.Cie("zR", {0x1b});
             section.Fde(cie);
             section.LongEntry();
             // This FDE is valid and counted, hence the 2 below, but the index stopped at the long
             // entry. That entry takes 12 + 8 bytes from 0x28, which puts this one at 0x3c.
             section.Fde(cie);
             section.Terminator();
         },
         {"entry at 0x28: 64-bit length", "FDE at 0x3c, CIE at 0x0 with encoding 0x1b: not indexed"},
         2},
        {"FDE after the end",
         [](Planted& section) {
             section.Fde(section.Cie("zR", {0x1b}));
             section.Terminator();
             // The argument is the offset of the first CIE. The terminator takes four bytes at
             // 0x28, so the entry starts at 0x2c.
             section.Fde(0);
         },
         {"FDE at 0x2c, CIE at 0x0 with encoding 0x1b: after the end at 0x28"},
         1},
        {"CIE and a five-byte call after the end",
         [](Planted& section) {
             section.Fde(section.Cie("zR", {0x1b}));
             section.Terminator();
             section.Fde(section.Cie("zR", {0x03}), Address(kLoneCall), 5);
         },
         {"CIE at 0x2c: after the end at 0x28", "FDE at 0x40, CIE at 0x2c with encoding 0x03: after the end at 0x28"},
         1},
        {"CIE and a lone jump after the end, as crtend lays them out",
         [](Planted& section) {
             section.Fde(section.Cie("zR", {0x1b}));
             section.Terminator();
             // Encoding 0x03 stores the address as an absolute 32-bit number, so it can point at
             // the array outside the section. Both entries lie behind the end, yet the jump
             // excuses the FDE and, through it, the CIE.
             section.Fde(section.Cie("zR", {0x03}), Address(kLoneJump), 5);
         },
         {},
         1},
        {"CIE pointer to an FDE",
         [](Planted& section) {
             section.Fde(section.Cie("zR", {0x1b}));
             // 0x14 is where the FDE above starts, so the pointer stays inside the section but
             // does not lead to a CIE.
             section.Fde(0x14);
             section.Terminator();
         },
         {"FDE at 0x28: its CIE pointer leads to 0x14, where no CIE starts"},
         1},
    };
    for (const auto& [name, plant, unread, fdes] : cases) {
        SCOPED_TRACE(name);
        // A new section for each case, since the expected offsets count from an empty one.
        Planted section;
        plant(section);
        const Survey survey = section.Surveyed();
        EXPECT_EQ(survey.unread, unread);
        EXPECT_EQ(survey.fdes, fdes);
    }
}

} // namespace
} // namespace cvm::test
