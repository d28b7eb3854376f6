#pragma once

#include "platform/com.h"

#include <span>
#include <string_view>

namespace cvm {

enum MessageId : unsigned
{
#define MESSAGE(id, code, text) IDS_##code = id,
#include "resources/messages.inc"
#undef MESSAGE
};

struct CErrorMapEntry
{
    unsigned messageId;
    HRESULT result;
    unsigned helpContext = 0;
};

using CErrorMap = std::span<const CErrorMapEntry>;

CErrorMap GetErrorMap() noexcept;
const CErrorMapEntry* FindErrorMapEntry(unsigned messageId) noexcept;

/// The numbers by which code that is not specific to this driver names an error.
enum CommonErrorId : unsigned
{
    COMMON_E_IO_GENERAL = 40013,
    COMMON_E_IO_TIMEOUT = 40014,
    COMMON_E_MODEL_NOT_SUPPORTED = 40015,
    COMMON_E_WRAPPED_DRIVER_ERROR = 40017,
};

/// The message ID for a common error number, or 0.
unsigned MapCommonErrorId(unsigned commonErrorId) noexcept;

constexpr std::string_view GetHelpFileName() noexcept
{
    return "CvM7218x.chm";
}

} // namespace cvm
