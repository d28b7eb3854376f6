/*
 * Holds the behaviour that an IVI driver shares with others whatever its instrument, as a layer
 * between the root node of the object model and a concrete driver class. The driver class must
 * supply its identity texts, its trace start and its I/O session, and may replace the commands and
 * timeouts that have defaults here. Session settings reach `m_session` by two routes, the
 * configuration store and the option string. Both hand their DriverSetup text to
 * `ParseDriverSetup`, and whichever runs later wins for the values it names.
 */
#pragma once

#include "runtime/inherent/instrument_link.h"
#include "runtime/nodes/root_node.h"

namespace cvm {

/// The IVI inherent capabilities, for any instrument. What is particular to one comes from the driver class, through
/// the virtual operations.
class IIviDriverImpl : public CObjectModelRootNodeBase
{
public:
    // IIviDriver
    HRESULT Initialize(BSTR resourceName, VARIANT_BOOL idQuery, VARIANT_BOOL reset, BSTR optionString);
    HRESULT Close();
    HRESULT get_Initialized(VARIANT_BOOL* val);
    HRESULT get_DriverOperation(IIviDriverOperation** val);
    HRESULT get_Identity(IIviDriverIdentity** val);
    HRESULT get_Utility(IIviDriverUtility** val);

    // IIviDriverUtility
    HRESULT Reset();
    HRESULT ResetWithDefaults();
    HRESULT Disable();
    HRESULT SelfTest(long* testResult, BSTR* testMessage);
    HRESULT ErrorQuery(long* errorCode, BSTR* errorMessage);
    HRESULT LockObject();
    HRESULT UnlockObject();

    // IIviComponentIdentity and IIviDriverIdentity
    HRESULT get_Description(BSTR* val);
    HRESULT get_Revision(BSTR* val);
    HRESULT get_Vendor(BSTR* val);
    HRESULT get_GroupCapabilities(BSTR* val);
    HRESULT get_Identifier(BSTR* val);
    HRESULT get_InstrumentFirmwareRevision(BSTR* val);
    HRESULT get_InstrumentManufacturer(BSTR* val);
    HRESULT get_InstrumentModel(BSTR* val);
    HRESULT get_SpecificationMajorVersion(long* val);
    HRESULT get_SpecificationMinorVersion(long* val);
    HRESULT get_SupportedInstrumentModels(BSTR* val);

    // IIviDriverOperation
    HRESULT get_LogicalName(BSTR* val);
    HRESULT get_IoResourceDescriptor(BSTR* val);
    HRESULT get_DriverSetup(BSTR* val);
    HRESULT get_Cache(VARIANT_BOOL* val);
    HRESULT put_Cache(VARIANT_BOOL val);
    HRESULT get_InterchangeCheck(VARIANT_BOOL* val);
    HRESULT put_InterchangeCheck(VARIANT_BOOL val);
    HRESULT get_QueryInstrumentStatus(VARIANT_BOOL* val);
    HRESULT put_QueryInstrumentStatus(VARIANT_BOOL val);
    HRESULT get_RangeCheck(VARIANT_BOOL* val);
    HRESULT put_RangeCheck(VARIANT_BOOL val);
    HRESULT get_RecordCoercions(VARIANT_BOOL* val);
    HRESULT put_RecordCoercions(VARIANT_BOOL val);
    HRESULT get_Simulate(VARIANT_BOOL* val);
    HRESULT put_Simulate(VARIANT_BOOL val);
    HRESULT InvalidateAllAttributes();
    HRESULT ClearInterchangeWarnings();
    HRESULT GetNextInterchangeWarning(BSTR* val);
    HRESULT ResetInterchangeCheck();
    HRESULT GetNextCoercionRecord(BSTR* val);

    // For a driver that wraps an IVI-C driver. Nothing attaches one to this driver.
    HRESULT AttachToExistingCSession();
    HRESULT get_NativeCHandle(long* val);

    // These return views, not copies, so the text behind them has to outlive the call. A literal
    // or a member string will do; a string local to the override will not.
    virtual std::string_view GetDriverDescription() const = 0;
    virtual std::string_view GetDriverRevision() const = 0;
    virtual std::string_view GetDriverVendor() const = 0;
    virtual std::string_view GetGroupCapabilities() const = 0;
    virtual std::string_view GetIdentifier() const = 0;
    virtual std::string_view GetSoftwareModuleName() const = 0;
    virtual std::string_view GetDefaultModel() const = 0;
    virtual long GetSpecificationMajorVersion() const = 0;
    virtual long GetSpecificationMinorVersion() const = 0;

protected:
    using CObjectModelRootNodeBase::CObjectModelRootNodeBase;

    virtual HRESULT StartTrace() = 0;
    virtual HRESULT OpenIOSession() = 0;
    // An override has to report trouble through its HRESULT, because an exception that leaves a
    // `noexcept` function ends the process.
    virtual HRESULT CloseIOSession() noexcept = 0;
    // The result is a reference, so an override needs a link object to return whenever this can be
    // called.
    virtual CInstrumentLink& GetInstrumentLink() noexcept = 0;

    // `ProcessOptionString` passes the whole string here, unless it is empty, before it parses any
    // of it. A failure ends the processing at that point. The default accepts every string.
    virtual HRESULT PreprocessOptionString(std::string_view) { return S_OK; }
    virtual bool SupportsInterchangeCheck() const { return false; }

    virtual std::string_view GetIdQueryCommand() const { return "*IDN?"; }
    // This SCPI query takes the next entry from the instrument's error queue, so sending it
    // changes what the following query returns.
    virtual std::string_view GetErrorQueryCommand() const { return "SYST:ERR?"; }
    virtual std::string_view GetClearStatusCommand() const { return "*CLS"; }
    // `*RST` sends no reply, so `*OPC?` follows it: its answer comes once the reset is complete
    // and gives the caller something to wait for. A replacement should likewise end in a query.
    virtual std::string_view GetDisableCommand() const { return "*RST;*OPC?"; }
    virtual std::string_view GetResetCommand() const { return "*RST;*OPC?"; }
    virtual std::string_view GetSelfTestCommand() const { return "*TST?"; }
    // Disable, reset and self-test have separate timeouts, so a driver can lengthen one without
    // affecting the others.
    virtual long GetDisableTimeout() const { return 30000; }
    virtual long GetResetTimeout() const { return 30000; }
    virtual long GetSelfTestTimeout() const { return 30000; }

private:
    // initialize.cpp
    HRESULT LoadSettings(BSTR resourceName);
    HRESULT InitializeObjectModel();
    HRESULT QueryInstrumentIdentity();
    HRESULT PrepareInstrument(bool idQuery, bool reset);

    // option_string.cpp
    HRESULT ProcessOptionString(std::string_view optionString);
    HRESULT ProcessInitOption(std::string_view name, std::string_view value);
    HRESULT ParseDriverSetup(std::string_view text);
    HRESULT ProcessDriverSetupOption(std::string_view name, std::string_view value);

    // stored_settings.cpp. A failure of the store is thrown as a `ComError`.
    static ConfigObject LoadConfigStore();
    // The lookups return an empty object when the store has no such entry, so test the result
    // before using it. Only running out of memory is passed on as an exception.
    static ConfigObject GetDriverSession(const ConfigObject& store, std::wstring_view resourceName);
    static ConfigObject GetSoftwareModule(const ConfigObject& store, std::string_view name);
    // Overwrites all six session flags and then parses the stored DriverSetup. An option string
    // has to be processed after this, or its flags would be lost.
    HRESULT LoadDriverConfiguration(const ConfigObject& driverSession);
    // Accepts a driver session or a software module, as it reads only their data components. A
    // later call replaces settings of the same name, so call order sets the precedence.
    void LoadConfigurableInitialSettings(const ConfigObject& sessionOrModule);
    void ApplyModelSetting();

    // ivi_driver_impl.cpp
    HRESULT ApplyInitialOptions();
    HRESULT QueryAndDropReply(std::string_view command, long timeout);
    HRESULT Return(std::string_view method, std::string_view parameter, auto* val, const auto& value);
    HRESULT ClearCodeAndMessage(std::string_view method, long* code, BSTR* message);
};

} // namespace cvm
