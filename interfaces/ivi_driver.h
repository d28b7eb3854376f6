#pragma once

#include "features/ivi_driver.h"
#include "interfaces/forwarder.h"

namespace cvm {

/// The six members that each root interface inherits.
template <class T, class Interface, class... Bases>
class IviDriverForwarder : public Forwarder<T, Interface, Bases...>
{
public:
    STDMETHODIMP get_DriverOperation(IIviDriverOperation** val) override
    {
        return Get(this->Object(), IviDriver::DriverOperation, val);
    }
    STDMETHODIMP get_Identity(IIviDriverIdentity** val) override
    {
        return Get(this->Object(), IviDriver::Identity, val);
    }
    STDMETHODIMP get_Utility(IIviDriverUtility** val) override { return Get(this->Object(), IviDriver::Utility, val); }
    STDMETHODIMP Initialize(BSTR resourceName, VARIANT_BOOL idQuery, VARIANT_BOOL reset, BSTR optionString) override
    {
        // A C++ client that leaves the options out passes the header's default, L"", which has no length prefix.
        const BSTR options = optionString && *optionString ? optionString : nullptr;
        return Call(this->Object(), IviDriver::Initialize, resourceName, idQuery, reset, options);
    }
    STDMETHODIMP get_Initialized(VARIANT_BOOL* val) override
    {
        return Get(this->Object(), IviDriver::Initialized, val);
    }
    STDMETHODIMP Close() override { return Call(this->Object(), IviDriver::Close); }
};

template <class T>
class __IIviDriverOperation : public Forwarder<T, IIviDriverOperation>
{
public:
    STDMETHODIMP get_LogicalName(BSTR* val) override
    {
        return Get(this->Object(), IviDriverOperation::LogicalName, val);
    }
    STDMETHODIMP get_IoResourceDescriptor(BSTR* val) override
    {
        return Get(this->Object(), IviDriverOperation::IoResourceDescriptor, val);
    }
    STDMETHODIMP get_Cache(VARIANT_BOOL* val) override { return Get(this->Object(), IviDriverOperation::Cache, val); }
    STDMETHODIMP put_Cache(VARIANT_BOOL val) override { return Put(this->Object(), IviDriverOperation::Cache, val); }
    STDMETHODIMP get_InterchangeCheck(VARIANT_BOOL* val) override
    {
        return Get(this->Object(), IviDriverOperation::InterchangeCheck, val);
    }
    STDMETHODIMP put_InterchangeCheck(VARIANT_BOOL val) override
    {
        return Put(this->Object(), IviDriverOperation::InterchangeCheck, val);
    }
    STDMETHODIMP get_QueryInstrumentStatus(VARIANT_BOOL* val) override
    {
        return Get(this->Object(), IviDriverOperation::QueryInstrumentStatus, val);
    }
    STDMETHODIMP put_QueryInstrumentStatus(VARIANT_BOOL val) override
    {
        return Put(this->Object(), IviDriverOperation::QueryInstrumentStatus, val);
    }
    STDMETHODIMP get_RangeCheck(VARIANT_BOOL* val) override
    {
        return Get(this->Object(), IviDriverOperation::RangeCheck, val);
    }
    STDMETHODIMP put_RangeCheck(VARIANT_BOOL val) override
    {
        return Put(this->Object(), IviDriverOperation::RangeCheck, val);
    }
    STDMETHODIMP get_RecordCoercions(VARIANT_BOOL* val) override
    {
        return Get(this->Object(), IviDriverOperation::RecordCoercions, val);
    }
    STDMETHODIMP put_RecordCoercions(VARIANT_BOOL val) override
    {
        return Put(this->Object(), IviDriverOperation::RecordCoercions, val);
    }
    STDMETHODIMP get_Simulate(VARIANT_BOOL* val) override
    {
        return Get(this->Object(), IviDriverOperation::Simulate, val);
    }
    STDMETHODIMP put_Simulate(VARIANT_BOOL val) override
    {
        return Put(this->Object(), IviDriverOperation::Simulate, val);
    }
    STDMETHODIMP get_DriverSetup(BSTR* val) override
    {
        return Get(this->Object(), IviDriverOperation::DriverSetup, val);
    }
    STDMETHODIMP InvalidateAllAttributes() override
    {
        return Call(this->Object(), IviDriverOperation::InvalidateAllAttributes);
    }
    STDMETHODIMP ClearInterchangeWarnings() override
    {
        return Call(this->Object(), IviDriverOperation::ClearInterchangeWarnings);
    }
    STDMETHODIMP GetNextInterchangeWarning(BSTR* val) override
    {
        return Call(this->Object(), IviDriverOperation::GetNextInterchangeWarning, val);
    }
    STDMETHODIMP ResetInterchangeCheck() override
    {
        return Call(this->Object(), IviDriverOperation::ResetInterchangeCheck);
    }
    STDMETHODIMP GetNextCoercionRecord(BSTR* val) override
    {
        return Call(this->Object(), IviDriverOperation::GetNextCoercionRecord, val);
    }
};

template <class T>
class __IIviDriverIdentity : public Forwarder<T, IIviDriverIdentity, IIviComponentIdentity>
{
public:
    STDMETHODIMP get_Description(BSTR* val) override
    {
        return Get(this->Object(), IviComponentIdentity::Description, val);
    }
    STDMETHODIMP get_Revision(BSTR* val) override { return Get(this->Object(), IviComponentIdentity::Revision, val); }
    STDMETHODIMP get_Vendor(BSTR* val) override { return Get(this->Object(), IviComponentIdentity::Vendor, val); }
    STDMETHODIMP get_InstrumentManufacturer(BSTR* val) override
    {
        return Get(this->Object(), IviDriverIdentity::InstrumentManufacturer, val);
    }
    STDMETHODIMP get_InstrumentModel(BSTR* val) override
    {
        return Get(this->Object(), IviDriverIdentity::InstrumentModel, val);
    }
    STDMETHODIMP get_InstrumentFirmwareRevision(BSTR* val) override
    {
        return Get(this->Object(), IviDriverIdentity::InstrumentFirmwareRevision, val);
    }
    STDMETHODIMP get_Identifier(BSTR* val) override { return Get(this->Object(), IviDriverIdentity::Identifier, val); }
    STDMETHODIMP get_SupportedInstrumentModels(BSTR* val) override
    {
        return Get(this->Object(), IviDriverIdentity::SupportedInstrumentModels, val);
    }
    STDMETHODIMP get_SpecificationMajorVersion(long* val) override
    {
        return Get(this->Object(), IviDriverIdentity::SpecificationMajorVersion, val);
    }
    STDMETHODIMP get_SpecificationMinorVersion(long* val) override
    {
        return Get(this->Object(), IviDriverIdentity::SpecificationMinorVersion, val);
    }
    STDMETHODIMP get_GroupCapabilities(BSTR* val) override
    {
        return Get(this->Object(), IviDriverIdentity::GroupCapabilities, val);
    }
};

template <class T>
class __IIviDriverUtility : public Forwarder<T, IIviDriverUtility>
{
public:
    STDMETHODIMP Reset() override { return Call(this->Object(), IviDriverUtility::Reset); }
    STDMETHODIMP ResetWithDefaults() override { return Call(this->Object(), IviDriverUtility::ResetWithDefaults); }
    STDMETHODIMP Disable() override { return Call(this->Object(), IviDriverUtility::Disable); }
    STDMETHODIMP SelfTest(long* testResult, BSTR* testMessage) override
    {
        return Call(this->Object(), IviDriverUtility::SelfTest, testResult, testMessage);
    }
    STDMETHODIMP ErrorQuery(long* errorCode, BSTR* errorMessage) override
    {
        return Call(this->Object(), IviDriverUtility::ErrorQuery, errorCode, errorMessage);
    }
    STDMETHODIMP LockObject() override { return Call(this->Object(), IviDriverUtility::LockObject); }
    STDMETHODIMP UnlockObject() override { return Call(this->Object(), IviDriverUtility::UnlockObject); }
};

} // namespace cvm
