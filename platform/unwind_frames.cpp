// On 32-bit x86 a throw finds its frames in a registry that crtbegin fills on loading: the static libgcc's, or the
// shared libgcc's whenever the host has loaded that one, where our throws never look. The static registry also takes a
// lock whose semaphore outlives the DLL. So this image keeps its own index of its frames, which crtbegin cannot
// misplace: sorted on loading, only read afterwards, and therefore without a lock. The static registry is not linked;
// a host's shared libgcc still gets crtbegin's registration and its removal on unloading, as before.

#include <windows.h>

#if !defined(__SEH__) && !defined(__USING_SJLJ_EXCEPTIONS__)

#include "platform/frame_entries.h"

#include <algorithm>

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {

using cvm::ForEachFrame;
using cvm::FrameRange;

// Somewhere in this image's .eh_frame section, which is how the section is told from the others.
__attribute__((section(".eh_frame"), used)) const char g_inFrameSection[0] = {};

FrameRange* g_frames;
size_t g_frameCount;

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
