/*
 * Answers for the output collection by handing each request to the driver's repeated capability
 * lookup, with kOutputCollection naming the same collection in all three bodies.
 */
#include "features/ivi_dcpwr.h"

namespace cvm {

HRESULT IIviDCPwrOutputs_get_Item_Impl(CDriver& driver, BSTR outputName, IIviDCPwrOutput** val)
{
    return driver.GetRepCapItem(kOutputCollection, outputName, IID_PPV_ARGS(val));
}

HRESULT IIviDCPwrOutputs_get_Count_Impl(CDriver& driver, long* val)
{
    return driver.GetRepCapCount(kOutputCollection, val);
}

HRESULT IIviDCPwrOutputs_get_Name_Impl(CDriver& driver, long index, BSTR* val)
{
    return driver.GetRepCapName(kOutputCollection, index, val);
}

} // namespace cvm
