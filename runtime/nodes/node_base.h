#pragma once

#include "runtime/session/session.h"

namespace cvm {

/// The questions about the session that every node answers. A node that is detached from its root has no session and
/// answers "" and false.
class CObjectModelNodeBase
{
public:
    /// Option and setting names are matched without regard to case.
    std::string GetInitOption(std::string_view name) const;
    std::string GetDriverSetupOption(std::string_view name) const;

    /// These leave `value` alone and return false when the setting is absent or does not convert.
    bool GetInitialSetting(std::string_view name, VARIANT& value) const;
    bool GetInitialSettingBool(std::string_view name, bool& value) const;
    bool GetInitialSettingDouble(std::string_view name, double& value) const;
    bool GetInitialSettingLong(std::string_view name, long& value) const;
    bool GetInitialSettingString(std::string_view name, std::string& value) const;

    std::string GetPhysicalName(std::string_view name) const;
    std::string GetVirtualName(std::string_view name) const;

    /// Empty until the session is initialised.
    virtual std::string_view GetModel() const noexcept
    {
        return m_session && m_session->initialized ? m_session->identity.model : std::string_view();
    }
    bool IsModelSupported() const noexcept;
    bool IsCurrentModel(std::string_view model) const noexcept;
    bool IsCurrentModelInFamily(std::string_view family) const noexcept;
    static bool IsModelInFamily(std::string_view model, std::string_view family) noexcept;

    virtual bool IsInitialized() const noexcept { return m_session && m_session->initialized; }
    bool GetCache() const noexcept { return m_session && m_session->flags.cache; }
    bool GetInterchangeCheck() const noexcept { return m_session && m_session->flags.interchangeCheck; }
    bool GetQueryInstrumentStatus() const noexcept { return m_session && m_session->flags.queryInstrumentStatus; }
    bool GetRangeCheck() const noexcept { return m_session && m_session->flags.rangeCheck; }
    virtual bool GetRecordCoercions() const noexcept { return m_session && m_session->flags.recordCoercions; }
    bool GetSimulate() const noexcept { return m_session && m_session->flags.simulate; }

    std::string_view GetIoResourceDescriptor() const noexcept;
    std::string_view GetHostExecutableName() const noexcept;
    std::string_view GetIOLibraryName() const noexcept;

protected:
    /// Answers from the session that `other` answers from, or from none.
    void ShareSessionOf(const CObjectModelNodeBase* other) noexcept { m_session = other ? other->m_session : nullptr; }
    void UseSession(const Session& session) noexcept { m_session = &session; }

private:
    bool ConvertInitialSetting(std::string_view name, VARTYPE type, Variant& value) const;

    const Session* m_session = nullptr;
};

} // namespace cvm
