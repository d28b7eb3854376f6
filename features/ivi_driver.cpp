#include "features/ivi_driver.h"

#include "platform/error_info.h"

namespace cvm {

// Releasing the session would not close it while a client still holds the DirectIO object.
HRESULT IIviDriver_Close_Impl(CDriver& driver)
{
    if (ComPtr<IFormattedIO488> io; driver.GetIOProvider()->ioprvGetIFormattedIO488Pointer(&io) == S_OK) {
        const CErrorInfoGuard keepErrorInfo;
        if (ComPtr<IMessage> session; SUCCEEDED(io->get_IO(&session)) && session)
            session->Close();
    }
    return driver.Close();
}

} // namespace cvm
