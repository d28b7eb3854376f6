// CVisaComIOProvider: the session primitives.

#include "io/visa_com_provider.h"

#include "platform/visa_status.h"

namespace cvm {
namespace {

// One call of one VISA-COM member.
template <class Interface, class Member, class... Args>
HRESULT Visa(const ComPtr<Interface>& object, Member member, Args... args)
{
    // An interface that was not obtained, such as `m_register` on a session without registers,
    // ends in E_FAIL here instead of a call through null.
    if (!object)
        return E_FAIL;
    const HRESULT result = (object.Get()->*member)(args...);
    // Only the VISA timeout is translated. Other codes, the success codes among them, reach the
    // caller unchanged.
    return result == E_VISA_TMO ? E_IOPROVIDER_TIMEOUT : result;
}

// A member whose last parameter receives a `Wire`, which is stored as a `T`, and only on success.
template <class Wire, class T, class Interface, class Member, class... Args>
HRESULT VisaGet(T* value, const ComPtr<Interface>& object, Member member, Args... args)
{
    // Checked before the call, so that a null `value` does not cost a read whose result would be
    // lost.
    if (!value)
        return E_POINTER;
    // The member writes into a variable of its own type, because `T` may differ from it in size or
    // sign: a VARIANT_BOOL is two bytes, a bool is one.
    Wire wire{};
    const HRESULT result = Visa(object, member, args..., &wire);
    if (SUCCEEDED(result))
        *value = static_cast<T>(wire);
    return result;
}

// `T` follows from `buffer`, and CopyToBuffer compares its size with the element size of the
// returned array. More than `length` elements, or elements of another size, give E_FAIL with
// `buffer` untouched.
template <class T, class Member>
HRESULT MoveIn(const ComPtr<IRegister>& registers, Member member, USHORT space, ULONG offset, ULONG length, T* buffer)
{
    SAFEARRAY* values = nullptr;
    RETURN_IF_FAILED(Visa(registers, member, space, offset, length, &values));
    // The member hands over a new array. The temporary SafeArray owns it and destroys it once the
    // copy is done, whether or not the copy succeeded.
    return CopyToBuffer(SafeArray(values).get(), buffer, length);
}

// The elements travel in a temporary array whose VARTYPE comes from kVarTypeOf: BYTE as VT_UI1,
// USHORT as VT_I2, ULONG as VT_I4.
template <class T, class Member>
HRESULT MoveOut(const ComPtr<IRegister>& registers, Member member, USHORT space, ULONG offset, ULONG length,
                const T* buffer)
{
    SafeArray owner;
    // CopyToArray takes the count as a signed long, so a `length` of 0x80000000 turns negative and
    // is refused with E_INVALIDARG before anything is sent.
    RETURN_IF_FAILED(CopyToArray(buffer, length, owner));
    // The member wants the address of a pointer. It gets that of a plain copy, while `owner` keeps
    // the array and frees it after the call.
    SAFEARRAY* values = owner.get();
    return Visa(registers, member, space, offset, length, &values);
}

// Both VISA-COM enumerations use the VARTYPE numbers as their values.
IEEEBinaryType ToBinaryType(VARTYPE type) noexcept
{
    // VT_I2 needs no test of its own, since it is also the fallback: VT_UI2 and VT_BSTR, for
    // example, both come out as BinaryType_I2.
    const bool known = type == VT_I4 || type == VT_R4 || type == VT_R8 || type == VT_UI1;
    return known ? static_cast<IEEEBinaryType>(type) : BinaryType_I2;
}

// Text can carry two types more than a binary block can, VT_BSTR and VT_VARIANT. The rest go
// through ToBinaryType, so VT_R8 stays VT_R8 and VT_BOOL becomes the two-byte integer.
IEEEASCIIType ToAsciiType(VARTYPE type) noexcept
{
    return static_cast<IEEEASCIIType>(type == VT_BSTR || type == VT_VARIANT ? type : VARTYPE(ToBinaryType(type)));
}

} // namespace

HRESULT CVisaComIOProvider::ioprvRead(long count, SAFEARRAY** bytes)
{
    // On success the array belongs to the caller, who must destroy it, as ioprvReadToBuffer does
    // through SafeArray.
    return Visa(m_message, &IMessage::Read, count, bytes);
}

HRESULT CVisaComIOProvider::ioprvReadToBuffer(BYTE* buffer, long count, long* actual)
{
    // A null pointer or a negative count is refused before the instrument is asked for data, so no
    // reply is consumed for nothing.
    RETURN_IF_FAILED(CheckTransfer(buffer, count, actual));
    *actual = 0;
    SAFEARRAY* bytes = nullptr;
    RETURN_IF_FAILED(ioprvRead(count, &bytes));
    // `*actual` receives the array's own count even when the copy is refused: with `count` 4, an
    // array of 6 bytes gives E_FAIL and `*actual` 6, while one of 3 gives S_OK and 3.
    return CopyToBuffer(SafeArray(bytes).get(), buffer, count, actual);
}

HRESULT CVisaComIOProvider::ioprvReadString(long count, BSTR* text)
{
    return Visa(m_message, &IMessage::ReadString, count, text);
}

HRESULT CVisaComIOProvider::ioprvWrite(SAFEARRAY* bytes, long count, long* written)
{
    // `&bytes` is the address of this function's parameter, so the caller's own pointer stays as
    // it is whatever the member does with it.
    return Visa(m_message, &IMessage::Write, &bytes, count, written);
}

HRESULT CVisaComIOProvider::ioprvWriteFromBuffer(const BYTE* buffer, long count, long* written)
{
    RETURN_IF_FAILED(CheckTransfer(buffer, count, written));
    *written = 0;
    SafeArray bytes;
    // The bytes are copied into an array that lives until this function returns, so `buffer` is
    // not referred to by the write itself. A count of 0 still makes an empty array and calls
    // Write.
    RETURN_IF_FAILED(CopyToArray(buffer, count, bytes));
    return ioprvWrite(bytes.get(), count, written);
}

HRESULT CVisaComIOProvider::ioprvWriteString(BSTR text, long* written)
{
    return Visa(m_message, &IMessage::WriteString, text, written);
}

HRESULT CVisaComIOProvider::ioprvClear()
{
    return Visa(m_message, &IMessage::Clear);
}

HRESULT CVisaComIOProvider::ioprvReadSTB(long* status)
{
    // VisaGet stores only on success, so the zero set here is what the caller sees after a
    // failure. A null `status` is passed on for VisaGet to reject.
    if (status)
        *status = 0;
    return VisaGet<short>(status, m_message, &IMessage::ReadSTB);
}

HRESULT CVisaComIOProvider::ioprvSetSendEndEnabled(bool enable)
{
    return Visa(m_message, &IMessage::put_SendEndEnabled, ToVariantBool(enable));
}

HRESULT CVisaComIOProvider::ioprvGetSendEndEnabled(bool* enabled)
{
    // The cast to bool turns VARIANT_TRUE, which is -1, into true. Reading straight into a bool
    // would write two bytes over one.
    return VisaGet<VARIANT_BOOL>(enabled, m_message, &IMessage::get_SendEndEnabled);
}

HRESULT CVisaComIOProvider::ioprvSetTerminationCharacter(BYTE character)
{
    return Visa(m_message, &IMessage::put_TerminationCharacter, character);
}

HRESULT CVisaComIOProvider::ioprvGetTerminationCharacter(BYTE* character)
{
    return VisaGet<BYTE>(character, m_message, &IMessage::get_TerminationCharacter);
}

HRESULT CVisaComIOProvider::ioprvSetTerminationCharacterEnabled(bool enable)
{
    return Visa(m_message, &IMessage::put_TerminationCharacterEnabled, ToVariantBool(enable));
}

HRESULT CVisaComIOProvider::ioprvGetTerminationCharacterEnabled(bool* enabled)
{
    return VisaGet<VARIANT_BOOL>(enabled, m_message, &IMessage::get_TerminationCharacterEnabled);
}

HRESULT CVisaComIOProvider::ioprvSetTimeout(long milliseconds)
{
    // The timeout belongs to `m_session`, unlike the termination settings above, which are
    // properties of `m_message`.
    return Visa(m_session, &IVisaSession::put_Timeout, milliseconds);
}

HRESULT CVisaComIOProvider::ioprvGetTimeout(long* milliseconds)
{
    // The property is already a long, so the caller's pointer goes straight to the member, without
    // the conversion in VisaGet.
    return Visa(m_session, &IVisaSession::get_Timeout, milliseconds);
}

HRESULT CVisaComIOProvider::ioprvSetInstrumentBigEndian(bool bigEndian)
{
    // Byte order is a setting of the formatted I/O object. The raw reads and writes go to
    // `m_message` directly and do not pass through it.
    return Visa(m_formattedIO, &IFormattedIO488::put_InstrumentBigEndian, ToVariantBool(bigEndian));
}

HRESULT CVisaComIOProvider::ioprvGetInstrumentBigEndian(bool* bigEndian)
{
    return VisaGet<VARIANT_BOOL>(bigEndian, m_formattedIO, &IFormattedIO488::get_InstrumentBigEndian);
}

HRESULT CVisaComIOProvider::ioprvFormattedWriteString(std::string_view data, bool flushAndEnd)
{
    // The temporary Bstr lives to the end of the full expression, so its text outlasts the call.
    // Keeping the result of Get in a variable first would leave a dangling pointer.
    return Visa(m_formattedIO, &IFormattedIO488::WriteString, ToBstr(data).Get(), ToVariantBool(flushAndEnd));
}

HRESULT CVisaComIOProvider::ioprvFormattedWriteNumber(const VARIANT& data, VARTYPE type, bool flushAndEnd)
{
    return Visa(m_formattedIO, &IFormattedIO488::WriteNumber, data, ToAsciiType(type), ToVariantBool(flushAndEnd));
}

HRESULT CVisaComIOProvider::ioprvFormattedWriteList(const VARIANT& data, VARTYPE type, std::string_view separator,
                                                    bool flushAndEnd)
{
    // The member takes a pointer to a writable VARIANT, but `data` is const. This copy is shallow
    // and is not cleared, so the array or string inside it still belongs to the caller.
    VARIANT borrowed = data;
    return Visa(m_formattedIO, &IFormattedIO488::WriteList, &borrowed, ToAsciiType(type), ToBstr(separator).Get(),
                ToVariantBool(flushAndEnd));
}

HRESULT CVisaComIOProvider::ioprvFormattedWriteIEEEBlock(std::string_view command, const VARIANT& data,
                                                         bool flushAndEnd)
{
    // No type is passed here, unlike for numbers and lists: the VARIANT itself tells the element
    // type.
    return Visa(m_formattedIO, &IFormattedIO488::WriteIEEEBlock, ToBstr(command).Get(), data,
                ToVariantBool(flushAndEnd));
}

HRESULT CVisaComIOProvider::ioprvFormattedReadString(std::string& reply)
{
    Bstr text;
    const HRESULT result = Visa(m_formattedIO, &IFormattedIO488::ReadString, text.Put());
    // `reply` keeps its former content on failure. `text` frees the BSTR on both paths.
    if (SUCCEEDED(result))
        Narrow(text.View(), reply);
    return result;
}

HRESULT CVisaComIOProvider::ioprvFormattedReadNumber(VARTYPE type, VARIANT* data, bool flushToEnd)
{
    // The member takes `data` last, after the flush flag, the reverse of this method's own order.
    return Visa(m_formattedIO, &IFormattedIO488::ReadNumber, ToAsciiType(type), ToVariantBool(flushToEnd), data);
}

HRESULT CVisaComIOProvider::ioprvFormattedReadList(VARTYPE type, std::string_view separator, VARIANT* data)
{
    return Visa(m_formattedIO, &IFormattedIO488::ReadList, ToAsciiType(type), ToBstr(separator).Get(), data);
}

HRESULT CVisaComIOProvider::ioprvFormattedReadIEEEBlock(VARTYPE type, VARIANT* data, bool seekToBlock, bool flushToEnd)
{
    // A block is binary, so the type goes through ToBinaryType: VT_BSTR, which
    // ioprvFormattedReadList would keep, is read here as two-byte integers.
    return Visa(m_formattedIO, &IFormattedIO488::ReadIEEEBlock, ToBinaryType(type), ToVariantBool(seekToBlock),
                ToVariantBool(flushToEnd), data);
}

HRESULT CVisaComIOProvider::ioprvFormattedFlushWrite(bool sendEnd)
{
    return Visa(m_formattedIO, &IFormattedIO488::FlushWrite, ToVariantBool(sendEnd));
}

HRESULT CVisaComIOProvider::ioprvFormattedFlushRead()
{
    return Visa(m_formattedIO, &IFormattedIO488::FlushRead);
}

HRESULT CVisaComIOProvider::ioprvFormattedSetBufferSize(long mask, long size)
{
    // A mask that is not exactly one of the two buffers, 0 included, selects both.
    const BufferMask buffers = mask == IO_IN_BUF ? IO_IN_BUF : mask == IO_OUT_BUF ? IO_OUT_BUF : IO_IN_AND_OUT_BUFS;
    return Visa(m_formattedIO, &IFormattedIO488::SetBufferSize, buffers, size);
}

HRESULT CVisaComIOProvider::ioprvRegisterIn8(USHORT space, ULONG offset, BYTE* value)
{
    return VisaGet<BYTE>(value, m_register, &IRegister::In8, space, offset);
}

HRESULT CVisaComIOProvider::ioprvRegisterOut8(USHORT space, ULONG offset, BYTE value)
{
    return Visa(m_register, &IRegister::Out8, space, offset, value);
}

HRESULT CVisaComIOProvider::ioprvRegisterIn16(USHORT space, ULONG offset, USHORT* value)
{
    // The word arrives as a signed short, and the cast back to USHORT keeps its bits: -2 becomes
    // 0xFFFE.
    return VisaGet<short>(value, m_register, &IRegister::In16, space, offset);
}

HRESULT CVisaComIOProvider::ioprvRegisterOut16(USHORT space, ULONG offset, USHORT value)
{
    // The reverse of ioprvRegisterIn16: 0xFFFE goes out as the short -2, with the same 16 bits.
    return Visa(m_register, &IRegister::Out16, space, offset, value);
}

HRESULT CVisaComIOProvider::ioprvRegisterIn32(USHORT space, ULONG offset, ULONG* value)
{
    // As with words, the sign is only a matter of transport: -1 is stored as 0xFFFFFFFF.
    return VisaGet<long>(value, m_register, &IRegister::In32, space, offset);
}

HRESULT CVisaComIOProvider::ioprvRegisterOut32(USHORT space, ULONG offset, ULONG value)
{
    return Visa(m_register, &IRegister::Out32, space, offset, value);
}

HRESULT CVisaComIOProvider::ioprvRegisterMoveIn8(USHORT space, ULONG offset, ULONG length, BYTE* buffer)
{
    return MoveIn(m_register, &IRegister::MoveIn8, space, offset, length, buffer);
}

HRESULT CVisaComIOProvider::ioprvRegisterMoveOut8(USHORT space, ULONG offset, ULONG length, const BYTE* buffer)
{
    return MoveOut(m_register, &IRegister::MoveOut8, space, offset, length, buffer);
}

HRESULT CVisaComIOProvider::ioprvRegisterMoveIn16(USHORT space, ULONG offset, ULONG length, USHORT* buffer)
{
    // `length` counts elements, not bytes: a length of 4 fills 8 bytes of `buffer`.
    return MoveIn(m_register, &IRegister::MoveIn16, space, offset, length, buffer);
}

HRESULT CVisaComIOProvider::ioprvRegisterMoveOut16(USHORT space, ULONG offset, ULONG length, const USHORT* buffer)
{
    return MoveOut(m_register, &IRegister::MoveOut16, space, offset, length, buffer);
}

HRESULT CVisaComIOProvider::ioprvRegisterMoveIn32(USHORT space, ULONG offset, ULONG length, ULONG* buffer)
{
    return MoveIn(m_register, &IRegister::MoveIn32, space, offset, length, buffer);
}

HRESULT CVisaComIOProvider::ioprvRegisterMoveOut32(USHORT space, ULONG offset, ULONG length, const ULONG* buffer)
{
    // The ULONG elements are copied into a VT_I4 array of the same width, so values from
    // 0x80000000 up keep their bits.
    return MoveOut(m_register, &IRegister::MoveOut32, space, offset, length, buffer);
}

} // namespace cvm
