// On 32-bit x86 a throw finds its frames in a registry that crtbegin fills on loading: the static libgcc's, or the
// shared libgcc's whenever the host has loaded that one, where our throws never look. The static registry also takes a
// lock whose semaphore outlives the DLL. So this image keeps its own index of its frames, which crtbegin cannot
// misplace: sorted on loading, only read afterwards, and therefore without a lock. The static registry is not linked;
// a host's shared libgcc still gets crtbegin's registration and its removal on unloading, as before.

#include <windows.h>

#if !defined(__SEH__) && !defined(__USING_SJLJ_EXCEPTIONS__)

#include <algorithm>
#include <cstdint>
#include <cstring>

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {

// Somewhere in this image's .eh_frame section, which is how the section is told from the others.
__attribute__((section(".eh_frame"), used)) const char g_inFrameSection[0] = {};

struct FrameRange
{
    UINT_PTR begin;
    UINT_PTR end;
    const unsigned char* entry; // The frame description entry, from its length field.
};

FrameRange* g_frames;
size_t g_frameCount;

template <class T>
T ReadRaw(const unsigned char*& at) noexcept
{
    T value;
    std::memcpy(&value, at, sizeof value);
    at += sizeof value;
    return value;
}

UINT_PTR ReadLeb128(const unsigned char*& at, bool isSigned) noexcept
{
    UINT_PTR value = 0;
    unsigned shift = 0;
    unsigned char byte;
    do {
        byte = *at++;
        if (shift < 8 * sizeof value)
            value |= static_cast<UINT_PTR>(byte & 0x7f) << shift;
        shift += 7;
    } while (byte & 0x80);
    if (isSigned && shift < 8 * sizeof value && (byte & 0x40))
        value |= ~UINT_PTR{0} << shift;
    return value;
}

// A pointer in one of DWARF's exception-handling encodings; false for one that GCC does not emit on this target.
bool ReadEncoded(unsigned char encoding, const unsigned char*& at, UINT_PTR& value) noexcept
{
    const unsigned char* const field = at;
    switch (encoding & 0x0f) {
    case 0x00:
        value = ReadRaw<UINT_PTR>(at);
        break;
    case 0x01:
        value = ReadLeb128(at, false);
        break;
    case 0x09:
        value = ReadLeb128(at, true);
        break;
    case 0x02:
        value = ReadRaw<uint16_t>(at);
        break;
    case 0x0a:
        value = static_cast<UINT_PTR>(ReadRaw<int16_t>(at));
        break;
    case 0x03:
        value = ReadRaw<uint32_t>(at);
        break;
    case 0x0b:
        value = static_cast<UINT_PTR>(ReadRaw<int32_t>(at));
        break;
    case 0x04:
        value = static_cast<UINT_PTR>(ReadRaw<uint64_t>(at));
        break;
    case 0x0c:
        value = static_cast<UINT_PTR>(ReadRaw<int64_t>(at));
        break;
    default:
        return false;
    }
    switch (encoding & 0x70) {
    case 0x00:
        return true;
    case 0x10:
        value += reinterpret_cast<UINT_PTR>(field);
        return true;
    default:
        return false;
    }
}

// The encoding of the code addresses in the entries that share a common information entry.
bool ReadAddressEncoding(const unsigned char* cie, unsigned char& encoding) noexcept
{
    const unsigned char* at = cie + 8;
    const unsigned char version = *at++;
    const auto* augmentation = reinterpret_cast<const char*>(at);
    at += std::strlen(augmentation) + 1;
    ReadLeb128(at, false); // Code alignment.
    ReadLeb128(at, true);  // Data alignment.
    if (version == 1)
        ++at;
    else
        ReadLeb128(at, false);
    encoding = 0;
    if (*augmentation != 'z')
        return *augmentation == '\0';
    ReadLeb128(at, false);
    for (const char* letter = augmentation + 1; *letter; ++letter) {
        UINT_PTR ignored;
        switch (*letter) {
        case 'R':
            encoding = *at++;
            break;
        case 'P':
            if (const unsigned char personality = *at++; !ReadEncoded(personality & 0x7f, at, ignored))
                return false;
            break;
        case 'L':
            ++at;
            break;
        case 'S':
            break;
        default:
            return false;
        }
    }
    return true;
}

// Calls `found` with each function's range in the section, which ends at a zero length.
template <class Found>
void ForEachFrame(const unsigned char* at, const unsigned char* end, Found&& found) noexcept
{
    for (uint32_t length; at + 8 <= end && (length = ReadRaw<uint32_t>(at)) != 0 && length != 0xffffffff;
         at += length) {
        const unsigned char* const entry = at - 4;
        const unsigned char* field = at;
        const uint32_t cieOffset = ReadRaw<uint32_t>(field);
        unsigned char encoding;
        UINT_PTR begin, size;
        if (cieOffset != 0 && ReadAddressEncoding(at - cieOffset, encoding) && ReadEncoded(encoding, field, begin) &&
            ReadEncoded(encoding & 0x0f, field, size) && begin != 0)
            found(FrameRange{begin, begin + size, entry});
    }
}

void FindFrameSection(const unsigned char*& begin, const unsigned char*& end) noexcept
{
    const auto* const image = reinterpret_cast<const unsigned char*>(&__ImageBase);
    const auto* const headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(image + __ImageBase.e_lfanew);
    const IMAGE_SECTION_HEADER* const sections = IMAGE_FIRST_SECTION(headers);
    const auto marker = reinterpret_cast<const unsigned char*>(g_inFrameSection);
    begin = end = nullptr;
    for (WORD i = 0; i < headers->FileHeader.NumberOfSections; ++i) {
        const unsigned char* const start = image + sections[i].VirtualAddress;
        if (marker >= start && marker <= start + sections[i].Misc.VirtualSize) {
            begin = start;
            end = start + sections[i].Misc.VirtualSize;
        }
    }
}

const unsigned char* g_sectionBegin;
const unsigned char* g_sectionEnd;

// Without the memory for an index, every throw searches the section.
__attribute__((constructor(101))) void IndexFrames()
{
    FindFrameSection(g_sectionBegin, g_sectionEnd);
    size_t count = 0;
    ForEachFrame(g_sectionBegin, g_sectionEnd, [&](const FrameRange&) { ++count; });
    g_frames = static_cast<FrameRange*>(HeapAlloc(GetProcessHeap(), 0, count * sizeof(FrameRange)));
    if (!g_frames)
        return;
    ForEachFrame(g_sectionBegin, g_sectionEnd, [&](const FrameRange& range) { g_frames[g_frameCount++] = range; });
    std::sort(g_frames, g_frames + g_frameCount,
              [](const FrameRange& left, const FrameRange& right) { return left.begin < right.begin; });
}

__attribute__((destructor)) void ReleaseFrameIndex()
{
    HeapFree(GetProcessHeap(), 0, g_frames);
    g_frames = nullptr;
    g_frameCount = 0;
}

} // namespace

// What libgcc's unwinder is told along with an entry.
struct dwarf_eh_bases
{
    void* tbase;
    void* dbase;
    void* func;
};

extern "C" const void* _Unwind_Find_FDE(void* pc, dwarf_eh_bases* bases)
{
    const auto address = reinterpret_cast<UINT_PTR>(pc);
    const auto contains = [&](const FrameRange& range) { return address >= range.begin && address < range.end; };
    FrameRange found{};
    if (g_frames) {
        const FrameRange* const after =
            std::upper_bound(g_frames, g_frames + g_frameCount, address,
                             [](UINT_PTR value, const FrameRange& range) { return value < range.begin; });
        if (after != g_frames && contains(after[-1]))
            found = after[-1];
    } else {
        ForEachFrame(g_sectionBegin, g_sectionEnd, [&](const FrameRange& range) {
            if (contains(range))
                found = range;
        });
    }
    if (!found.entry)
        return nullptr;
    *bases = {nullptr, nullptr, reinterpret_cast<void*>(found.begin)};
    return found.entry;
}

// What crtbegin calls when the host has no shared libgcc: with the index, there is nothing to register.
extern "C" void __register_frame_info(const void*, void*) {}

extern "C" void* __deregister_frame_info(const void*)
{
    return nullptr;
}

#endif
