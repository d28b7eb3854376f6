#include "platform/error_info.h"

#include "platform/handles.h"

namespace cvm {

HRESULT ReportComError(HRESULT result, std::wstring_view description, REFIID iid, REFCLSID source, DWORD helpContext,
                       std::wstring_view helpFile)
{
    // Whatever goes wrong below, an older error must not pass for this one.
    SetErrorInfo(0, nullptr);

    ComPtr<ICreateErrorInfo> builder;
    ComPtr<IErrorInfo> info;
    if (FAILED(CreateErrorInfo(&builder)) || FAILED(builder.As(&info)))
        return result;

    builder->SetGUID(iid);
    builder->SetDescription(std::wstring(description).data());
    if (wchar_t* progId = nullptr; SUCCEEDED(ProgIDFromCLSID(source, &progId)))
        builder->SetSource(TaskString(progId).get());
    if (helpContext != 0) {
        builder->SetHelpContext(helpContext);
        builder->SetHelpFile(std::wstring(helpFile).data());
    }
    SetErrorInfo(0, info.Get());
    return result;
}

std::wstring TakeErrorDescription()
{
    ComPtr<IErrorInfo> info;
    Bstr description;
    if (GetErrorInfo(0, &info) != S_OK || FAILED(info->GetDescription(description.Put())))
        return {};
    return std::wstring(description.View());
}

} // namespace cvm
