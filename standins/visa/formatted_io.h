#pragma once

#include "standins/visa/unsupported.h"

#include <string>

namespace cvm::visa {

/// The string and flush members of formatted I/O, over any message session.
class FormattedIO : public CInterfaceMap<CComObjectRootEx, UnsupportedFormattedIO, ISupportErrorInfoImpl<FormattedIO>>
{
public:
    STDMETHODIMP get_IO(IMessage** val) override
    {
        if (!val)
            return E_POINTER;
        const std::lock_guard lock(GetObjectLock());
        *val = ComPtr<IMessage>(m_io).Detach();
        return S_OK;
    }

    STDMETHODIMP putref_IO(IMessage* val) override
    {
        const std::lock_guard lock(GetObjectLock());
        m_io = val;
        m_output.clear();
        return S_OK;
    }

    STDMETHODIMP WriteString(BSTR data, VARIANT_BOOL flushAndEnd) override
    {
        return WithSession([&] {
            m_output += View(data);
            return flushAndEnd ? FlushWrite(VARIANT_TRUE) : S_OK;
        });
    }

    STDMETHODIMP FlushWrite(VARIANT_BOOL sendEnd) override
    {
        return WithSession([&] {
            // On a socket the line feed is the END.
            if (sendEnd && !m_output.empty() && !m_output.ends_with(L'\n'))
                m_output += L'\n';
            long written = 0;
            return m_output.empty() ? S_OK : m_io->WriteString(Bstr(std::exchange(m_output, {})).Get(), &written);
        });
    }

    STDMETHODIMP ReadString(BSTR* val) override
    {
        return WithSession([&] { return m_io->ReadString(MAXLONG, val); });
    }

    // Every read takes a whole message, so nothing is ever buffered here.
    STDMETHODIMP FlushRead() override
    {
        return WithSession([] { return S_OK; });
    }

private:
    template <class Action>
    HRESULT WithSession(Action action) noexcept
    {
        const std::lock_guard lock(GetObjectLock());
        return m_io ? CatchAll(action) : Fail(E_VISA_INV_OBJECT, L"The IO property is not set");
    }

    ComPtr<IMessage> m_io;
    std::wstring m_output; // Written and not yet flushed.
};

} // namespace cvm::visa
