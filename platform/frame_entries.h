#pragma once

// The entries of an .eh_frame section as the 32-bit DLL's index of its unwind frames reads them, in a header of its
// own so that a test holds the built DLL's section against this very reader.

#include <windows.h>

#include <cstdint>
#include <cstring>

namespace cvm {

/// A function's code, and the entry that tells how to unwind it.
struct FrameRange
{
    UINT_PTR begin;
    UINT_PTR end;
    const unsigned char* entry; // The frame description entry, from its length field.
};

template <class T>
T ReadRaw(const unsigned char*& at) noexcept
{
    T value;
    std::memcpy(&value, at, sizeof value);
    at += sizeof value;
    return value;
}

inline UINT_PTR ReadLeb128(const unsigned char*& at, bool isSigned) noexcept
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
inline bool ReadEncoded(unsigned char encoding, const unsigned char*& at, UINT_PTR& value) noexcept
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
inline bool ReadAddressEncoding(const unsigned char* cie, unsigned char& encoding) noexcept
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

} // namespace cvm
