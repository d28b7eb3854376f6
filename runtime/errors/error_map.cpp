/*
 * Finds the HRESULT for a message ID by a linear search of a table built at compile time from the
 * message list, and maps common error numbers to this driver's own message IDs.
 */
#include "runtime/errors/error_map.h"

#include "platform/ivi_status.h"

#include <CvM7218x.h>

#include <algorithm>

namespace cvm {

CErrorMap GetErrorMap() noexcept
{
    // Static storage lets the returned span, and pointers to its entries, outlive the call. The
    // text of each message is dropped here.
    static constexpr CErrorMapEntry kEntries[] = {
#define MESSAGE(id, code, text) {id, code},
#include "resources/messages.inc"
#undef MESSAGE
    };
    return kEntries;
}

const CErrorMapEntry* FindErrorMapEntry(unsigned messageId) noexcept
{
    const CErrorMap map = GetErrorMap();
    const auto entry = std::ranges::find(map, messageId, &CErrorMapEntry::messageId);
    return entry == map.end() ? nullptr : &*entry;
}

unsigned MapCommonErrorId(unsigned commonErrorId) noexcept
{
    switch (commonErrorId) {
    case COMMON_E_IO_GENERAL:
        return IDS_E_CVM7218X_IO_GENERAL;
    case COMMON_E_IO_TIMEOUT:
        return IDS_E_CVM7218X_IO_TIMEOUT;
    case COMMON_E_MODEL_NOT_SUPPORTED:
        return IDS_E_CVM7218X_MODEL_NOT_SUPPORTED;
    case COMMON_E_WRAPPED_DRIVER_ERROR:
        return IDS_E_CVM7218X_WRAPPED_DRIVER_ERROR;
    default:
        return 0;
    }
}

} // namespace cvm
