#pragma once

#include "platform/com.h"

#include <string>
#include <string_view>

namespace cvm {

/// As a timeout argument, this and anything lower keep the session's own timeout.
inline constexpr long IO_TIMEOUT_UNCHANGED = -2;

/// The longest text reply that the driver reads.
inline constexpr long kMaxTextReply = 1024;

/// What the inherent capabilities need of the I/O layer above them.
class CInstrumentLink
{
public:
    virtual HRESULT InstrWrite(std::string_view strCommand, long lTimeout) = 0;
    virtual HRESULT InstrQuery(std::string_view strCommand, std::string& reply, long cchDesired, long lTimeout) = 0;

    /// A reply without a number reads as 0. A caller for whom 0 means "all is well" asks for `pbNumeric` too.
    virtual HRESULT InstrQuery(std::string_view strCommand, long* plResult, long lTimeout,
                               bool* pbNumeric = nullptr) = 0;
};

} // namespace cvm
