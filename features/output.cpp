#include "features/output.h"

namespace cvm {

HRESULT ICvM7218xOutput_get_RemoteSenseEnabled_Impl(CDriver& driver, VARIANT_BOOL* val)
{
    std::string reply;
    const HRESULT result = driver.InstrQueryf("SOURce:SENSe?", reply, kMaxTextReply);
    const std::string_view source = Trim(reply);
    if (source != "INT" && source != "EXT")
        return FAILED(result) ? result : driver.ReportError(IDS_E_IVI_UNEXPECTED_RESPONSE);
    *val = ToVariantBool(source == "EXT");
    return result;
}

HRESULT ICvM7218xOutput_put_RemoteSenseEnabled_Impl(CDriver& driver, VARIANT_BOOL val)
{
    return driver.InstrPrintf("SOURce:SENSe %s", val ? "EXT" : "INT");
}

} // namespace cvm
