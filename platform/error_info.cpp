/*
 * Builds and reads the calling thread's COM error object. ReportComError looks up the source's
 * ProgID and passes the texts to SetComErrorInfo, while TakeErrorDescription consumes whatever
 * error is pending.
 */
#include "platform/error_info.h"

#include "platform/handles.h"

namespace cvm {

void SetComErrorInfo(REFIID iid, wchar_t* source, wchar_t* description, DWORD helpContext, wchar_t* helpFile) noexcept
{
    ComPtr<ICreateErrorInfo> builder;
    ComPtr<IErrorInfo> info;
    if (SUCCEEDED(CreateErrorInfo(&builder)) && SUCCEEDED(builder.As(&info))) {
        builder->SetGUID(iid);
        builder->SetDescription(description);
        builder->SetHelpContext(helpContext);
        if (source)
            builder->SetSource(source);
        if (helpFile)
            builder->SetHelpFile(helpFile);
    }
    // If either step above failed, info is null and this call clears the thread's error.
    SetErrorInfo(0, info.Get());
}

HRESULT ReportComError(HRESULT result, std::wstring_view description, REFIID iid, REFCLSID source, DWORD helpContext,
                       std::wstring_view helpFile)
{
    // Should memory run out below, an older error must not pass for this one.
    SetErrorInfo(0, nullptr);

    wchar_t* name = nullptr;
    const TaskString progId(SUCCEEDED(ProgIDFromCLSID(source, &name)) ? name : nullptr);
    // The temporary strings live until the call returns, so their pointers stay valid. A help file
    // is passed only with a nonzero context.
    SetComErrorInfo(iid, progId.get(), std::wstring(description).data(), helpContext,
                    helpContext != 0 ? std::wstring(helpFile).data() : nullptr);
    return result;
}

std::wstring TakeErrorDescription()
{
    ComPtr<IErrorInfo> info;
    Bstr description;
    // GetErrorInfo returns S_FALSE, a success code, when nothing is pending, hence the exact
    // comparison. It also clears the error, so a second call finds none.
    if (GetErrorInfo(0, &info) != S_OK || FAILED(info->GetDescription(description.Put())))
        return {};
    return std::wstring(description.View());
}

} // namespace cvm
