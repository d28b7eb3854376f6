/*
 * Lays out the IVI inherent interfaces as rows, nearly all of which forward straight to the member
 * function of IIviDriverImpl that does the work. IviDriver is the entry point: a client calls
 * Initialize there first and Close last, and reaches operation, identity and utility through its
 * getters. Rows marked Unchecked can be used without an open session, and the others take the
 * default test. Close is the exception to forwarding, since the VISA session has to be dealt with
 * before the base class closes.
 */
#pragma once

// The IVI inherent capabilities.

#include "features/accessors.h"

namespace cvm {

// Closes the VISA session itself first, then the driver. Failing to get the session or to close it
// does not stop the second step, and the result returned is that of driver.Close() alone.
HRESULT IIviDriver_Close_Impl(CDriver& driver);

// The entry point of the driver, where the members needed before a session exists opt out of the
// session test.
struct IviDriver
{
    static constexpr auto Info = INTERFACE_INFO(IIviDriver);
    // Unchecked so that a client can take the object before initializing. The members of
    // IviDriverOperation make their own test when they are called.
    static constexpr Getter<IIviDriverOperation*> DriverOperation{
        Info, "DriverOperation", Forward<&IIviDriverImpl::get_DriverOperation>, SessionTest::Unchecked};
    static constexpr Getter<IIviDriverIdentity*> Identity{Info, "Identity", Forward<&IIviDriverImpl::get_Identity>,
                                                          SessionTest::Unchecked};
    static constexpr Getter<IIviDriverUtility*> Utility{Info, "Utility", Forward<&IIviDriverImpl::get_Utility>,
                                                        SessionTest::Unchecked};
    // Has to be Unchecked, because it is the call that creates the session. The four parameter
    // names follow the order of the type arguments, and the two flags in the middle share a type,
    // so swapping them would go unnoticed.
    static constexpr Method<BSTR, VARIANT_BOOL, VARIANT_BOOL, BSTR> Initialize{
        Info,
        "Initialize",
        {"ResourceName", "IdQuery", "Reset", "OptionString"},
        Forward<&IIviDriverImpl::Initialize>,
        SessionTest::Unchecked};
    // Unchecked because its purpose is to tell whether a session exists. With the test, it would
    // fail in the very case where the answer is false.
    static constexpr Getter<VARIANT_BOOL> Initialized{Info, "Initialized", Forward<&IIviDriverImpl::get_Initialized>,
                                                      SessionTest::Unchecked};
    // Keeps the default session test, unlike Initialize, and uses a body of its own instead of
    // Forward.
    static constexpr Method<> Close{Info, "Close", {}, IIviDriver_Close_Impl};
};

// Holds the settings given at initialization and the switches that can be changed while the
// session is open. The plain getters have no put side, so the logical name, resource descriptor
// and driver setup cannot be changed through this interface.
struct IviDriverOperation
{
    static constexpr auto Info = INTERFACE_INFO(IIviDriverOperation);
    static constexpr Getter<BSTR> LogicalName{Info, "LogicalName", Forward<&IIviDriverImpl::get_LogicalName>};
    static constexpr Getter<BSTR> IoResourceDescriptor{Info, "IoResourceDescriptor",
                                                       Forward<&IIviDriverImpl::get_IoResourceDescriptor>};
    // Each switch is a get and put pair of the same VARIANT_BOOL type, so a put forwarded to the
    // wrong member would still compile. Check both names when adding a row.
    static constexpr Accessors<VARIANT_BOOL> Cache{Info, "Cache", Forward<&IIviDriverImpl::get_Cache>,
                                                   Forward<&IIviDriverImpl::put_Cache>};
    static constexpr Accessors<VARIANT_BOOL> InterchangeCheck{Info, "InterchangeCheck",
                                                              Forward<&IIviDriverImpl::get_InterchangeCheck>,
                                                              Forward<&IIviDriverImpl::put_InterchangeCheck>};
    static constexpr Accessors<VARIANT_BOOL> QueryInstrumentStatus{Info, "QueryInstrumentStatus",
                                                                   Forward<&IIviDriverImpl::get_QueryInstrumentStatus>,
                                                                   Forward<&IIviDriverImpl::put_QueryInstrumentStatus>};
    static constexpr Accessors<VARIANT_BOOL> RangeCheck{Info, "RangeCheck", Forward<&IIviDriverImpl::get_RangeCheck>,
                                                        Forward<&IIviDriverImpl::put_RangeCheck>};
    static constexpr Accessors<VARIANT_BOOL> RecordCoercions{Info, "RecordCoercions",
                                                             Forward<&IIviDriverImpl::get_RecordCoercions>,
                                                             Forward<&IIviDriverImpl::put_RecordCoercions>};
    static constexpr Accessors<VARIANT_BOOL> Simulate{Info, "Simulate", Forward<&IIviDriverImpl::get_Simulate>,
                                                      Forward<&IIviDriverImpl::put_Simulate>};
    static constexpr Getter<BSTR> DriverSetup{Info, "DriverSetup", Forward<&IIviDriverImpl::get_DriverSetup>};
    static constexpr Method<> InvalidateAllAttributes{
        Info, "InvalidateAllAttributes", {}, Forward<&IIviDriverImpl::InvalidateAllAttributes>};
    // Works with the two methods after it: one empties the list of warnings, one takes the next
    // entry, and one restarts the check itself.
    static constexpr Method<> ClearInterchangeWarnings{
        Info, "ClearInterchangeWarnings", {}, Forward<&IIviDriverImpl::ClearInterchangeWarnings>};
    // Hands out one warning for each call, so a client reads the list by calling it repeatedly.
    // The string returned belongs to the caller, as COM requires of an output BSTR.
    static constexpr Method<BSTR*> GetNextInterchangeWarning{
        Info, "GetNextInterchangeWarning", {"val"}, Forward<&IIviDriverImpl::GetNextInterchangeWarning>};
    static constexpr Method<> ResetInterchangeCheck{
        Info, "ResetInterchangeCheck", {}, Forward<&IIviDriverImpl::ResetInterchangeCheck>};
    // Reads the coercion records one at a time in the same way. RecordCoercions above is the
    // switch that governs whether they are kept.
    static constexpr Method<BSTR*> GetNextCoercionRecord{
        Info, "GetNextCoercionRecord", {"val"}, Forward<&IIviDriverImpl::GetNextCoercionRecord>};
};

// Describes the driver component and not the instrument, so its members can be read with no
// session open.
struct IviComponentIdentity
{
    static constexpr auto Info = INTERFACE_INFO(IIviComponentIdentity);
    static constexpr Getter<BSTR> Description{Info, "Description", Forward<&IIviDriverImpl::get_Description>,
                                              SessionTest::Unchecked};
    static constexpr Getter<BSTR> Revision{Info, "Revision", Forward<&IIviDriverImpl::get_Revision>,
                                           SessionTest::Unchecked};
    static constexpr Getter<BSTR> Vendor{Info, "Vendor", Forward<&IIviDriverImpl::get_Vendor>, SessionTest::Unchecked};
};

// Mixes two kinds of fact. Manufacturer, model and firmware revision concern the connected
// instrument and keep the session test, while the identifier, supported models and specification
// version describe the driver and opt out of it.
struct IviDriverIdentity
{
    static constexpr auto Info = INTERFACE_INFO(IIviDriverIdentity);
    // Describes the instrument, not the driver; the driver's own vendor is
    // IviComponentIdentity::Vendor.
    static constexpr Getter<BSTR> InstrumentManufacturer{Info, "InstrumentManufacturer",
                                                         Forward<&IIviDriverImpl::get_InstrumentManufacturer>};
    static constexpr Getter<BSTR> InstrumentModel{Info, "InstrumentModel",
                                                  Forward<&IIviDriverImpl::get_InstrumentModel>};
    static constexpr Getter<BSTR> InstrumentFirmwareRevision{Info, "InstrumentFirmwareRevision",
                                                             Forward<&IIviDriverImpl::get_InstrumentFirmwareRevision>};
    static constexpr Getter<BSTR> Identifier{Info, "Identifier", Forward<&IIviDriverImpl::get_Identifier>,
                                             SessionTest::Unchecked};
    // Unchecked so that a client can find out whether its model is covered before it connects.
    static constexpr Getter<BSTR> SupportedInstrumentModels{Info, "SupportedInstrumentModels",
                                                            Forward<&IIviDriverImpl::get_SupportedInstrumentModels>,
                                                            SessionTest::Unchecked};
    // Split into two numbers, so 2 here and 0 from the minor version together mean version 2.0.
    static constexpr Getter<long> SpecificationMajorVersion{Info, "SpecificationMajorVersion",
                                                            Forward<&IIviDriverImpl::get_SpecificationMajorVersion>,
                                                            SessionTest::Unchecked};
    static constexpr Getter<long> SpecificationMinorVersion{Info, "SpecificationMinorVersion",
                                                            Forward<&IIviDriverImpl::get_SpecificationMinorVersion>,
                                                            SessionTest::Unchecked};
    static constexpr Getter<BSTR> GroupCapabilities{Info, "GroupCapabilities",
                                                    Forward<&IIviDriverImpl::get_GroupCapabilities>};
};

// Actions on the instrument as a whole, plus the lock that lets a client keep several calls
// together. The members keep the default session test.
struct IviDriverUtility
{
    static constexpr auto Info = INTERFACE_INFO(IIviDriverUtility);
    static constexpr Method<> Reset{Info, "Reset", {}, Forward<&IIviDriverImpl::Reset>};
    // Separate from Reset because it also applies the defaults that the client configured for the
    // session.
    static constexpr Method<> ResetWithDefaults{
        Info, "ResetWithDefaults", {}, Forward<&IIviDriverImpl::ResetWithDefaults>};
    static constexpr Method<> Disable{Info, "Disable", {}, Forward<&IIviDriverImpl::Disable>};
    // InOut marks parameters that carry a value in both directions. By COM rules the BSTR may
    // arrive holding a string, which has to be freed before another is stored in its place.
    static constexpr Method<InOut<long>, InOut<BSTR>> SelfTest{
        Info, "SelfTest", {"TestResult", "TestMessage"}, Forward<&IIviDriverImpl::SelfTest>};
    // Reports one error at a time through the same kind of parameters as SelfTest, with the code
    // and the text filled in together.
    static constexpr Method<InOut<long>, InOut<BSTR>> ErrorQuery{
        Info, "ErrorQuery", {"ErrorCode", "ErrorMessage"}, Forward<&IIviDriverImpl::ErrorQuery>};
    // Must be paired with UnlockObject on the same thread, on error paths too, or other clients of
    // the driver stay blocked.
    static constexpr Method<> LockObject{Info, "LockObject", {}, Forward<&IIviDriverImpl::LockObject>};
    static constexpr Method<> UnlockObject{Info, "UnlockObject", {}, Forward<&IIviDriverImpl::UnlockObject>};
};

} // namespace cvm
