// IIviDriverImpl: opening and closing the session.

#include "runtime/inherent/ivi_driver_impl.h"

#include "platform/error_info.h"

namespace cvm {

// Each step needs the one before it: settings, trace, I/O session, object model, instrument. The
// first failure ends the sequence and is returned.
HRESULT IIviDriverImpl::Initialize(BSTR resourceName, VARIANT_BOOL idQuery, VARIANT_BOOL reset, BSTR optionString)
{
    if (!resourceName)
        return ReportInvalidValueError("Initialize", "bstrResourceDescriptor", 0);
    if (IsInitialized())
        return ReportError(IDS_E_IVI_ALREADY_INITIALIZED);

    // The object can be opened again after Close or a failure, so values from the earlier attempt
    // are cleared before new settings are read.
    m_session.optionString = Narrow(View(optionString));
    m_session.ioResourceDescriptor.clear();
    m_session.logicalName.clear();
    m_session.options.clear();
    m_session.driverSetupItems.clear();
    m_session.initialSettings.clear();
    m_session.virtualNames = {};
    m_session.identityKnown = false;

    // The result is held back, so that the default model and the initial flags are set even when
    // the settings were read only in part.
    const HRESULT settingsResult = CatchAll([&] { return LoadSettings(resourceName); });
    if (GetSimulate() && m_session.identity.model.empty())
        m_session.identity.model = GetDefaultModel();
    // ApplyInitialOptions restores this copy, and put_Simulate consults it.
    m_session.initialFlags = m_session.flags;
    RETURN_IF_FAILED(settingsResult);
    RETURN_IF_FAILED(StartTrace());

    // Armed before the connection is opened, so that a half-opened one is closed too. The guard
    // keeps the cleanup from replacing the error information of the failure that caused it.
    Rollback closeSession([this] {
        const CErrorInfoGuard keepErrorInfo;
        CloseNode();
        CloseIOSession();
        m_session.initialized = false;
    });
    RETURN_IF_FAILED(OpenIOSession());
    m_session.initialized = true;
    RETURN_IF_FAILED(InitializeObjectModel());
    RETURN_IF_FAILED(PrepareInstrument(idQuery, reset));
    closeSession.Dismiss();
    return S_OK;
}

HRESULT IIviDriverImpl::Close()
{
    if (!IsInitialized())
        return ReportError(IDS_E_IVI_NOT_INITIALIZED);

    // The session ends whatever these two make of it.
    const CErrorInfoGuard keepErrorInfo;
    if (GetTracer()->IsEnabled())
        GetTracer()->SaveTraceFile();
    CloseIOSession();

    RemoveAllEntries();
    m_session.initialized = false;
    // The caller gets only the result of this last step.
    return CloseNode();
}

// The store comes first, so that the option string overrides it.
HRESULT IIviDriverImpl::LoadSettings(BSTR resourceName)
{
    // A name that has a driver session in the store is a logical name, and the session supplies
    // the configuration. Any other name is taken as the resource descriptor itself, and so is
    // every name when there is no store.
    const ConfigObject store = LoadConfigStore();
    if (const ConfigObject session = store ? GetDriverSession(store, View(resourceName)) : ConfigObject()) {
        m_session.logicalName = Narrow(View(resourceName));
        RETURN_IF_FAILED(LoadDriverConfiguration(session));
        LoadConfigurableInitialSettings(session);
        return ProcessOptionString(m_session.optionString);
    }

    m_session.ioResourceDescriptor = Narrow(View(resourceName));
    if (store) {
        // A missing store is accepted, but a store that lacks this driver's module is an error.
        const ConfigObject module = GetSoftwareModule(store, GetSoftwareModuleName());
        if (!module)
            return ReportErrorWithDetail(IDS_E_IVI_CANNOT_RECOVER,
                                         "Software module could not be loaded from the IVI Configuration Store.");
        LoadConfigurableInitialSettings(module);
    }
    return ProcessOptionString(m_session.optionString);
}

HRESULT IIviDriverImpl::InitializeObjectModel()
{
    // The identifier is thrown away with the temporary; only a failure matters.
    RETURN_IF_FAILED(get_Identifier(Bstr().Put()));
    return InitializeNode(this, nullptr);
}

HRESULT IIviDriverImpl::PrepareInstrument(bool idQuery, bool reset)
{
    // Must come before the model check, which needs the model that the instrument reports.
    RETURN_IF_FAILED(QueryInstrumentIdentity());
    if (idQuery && !IsModelSupported())
        return ReportErrorWithDetail(IDS_E_IVI_ID_QUERY_FAILED,
                                     "Unrecognized model: " + m_session.identity.model + ".");

    if (reset) {
        // Through the public entry, so that the reset has a call context and a trace record of its own.
        ComPtr<IIviDriverUtility> utility;
        RETURN_IF_FAILED(get_Utility(&utility));
        if (FAILED(utility->Reset()))
            return ReportError(IDS_E_IVI_RESET_FAILED);
    }

    // Settings that ask for interchange checking fail here, just as put_InterchangeCheck would
    // refuse the request later.
    if (GetInterchangeCheck() && !SupportsInterchangeCheck())
        return ReportErrorWithDetail(IDS_E_IVI_BAD_OPTION_VALUE, "Interchange check is not supported by the driver.",
                                     "true");
    return S_OK;
}

HRESULT IIviDriverImpl::QueryInstrumentIdentity()
{
    if (GetSimulate() || m_session.identityKnown)
        return S_OK;

    std::string reply;
    RETURN_IF_FAILED(GetInstrumentLink().InstrQuery(GetIdQueryCommand(), reply, kMaxTextReply, IO_TIMEOUT_UNCHANGED));
    // "Maker,M1" gives two fields, and the resize adds two empty ones so that indexes 0 to 3 are
    // valid. Fields past the fourth are dropped. The views point into `reply`, so each field is
    // copied into a string of its own.
    std::vector<std::string_view> fields = Split(reply, ',');
    fields.resize(4);
    const auto field = [&](size_t index) { return std::string(Trim(fields[index])); };
    SetInstrumentIdentity({field(0), field(1), field(2), field(3), reply});
    return S_OK;
}

} // namespace cvm
