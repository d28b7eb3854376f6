#pragma once

#include "platform/text.h"
#include "runtime/session/virtual_names.h"

#include <string>

namespace cvm {

struct SessionFlags
{
    bool cache = false;
    bool interchangeCheck = false;
    bool queryInstrumentStatus = false;
    bool rangeCheck = false;
    bool recordCoercions = false;
    bool simulate = false;
};

struct InstrumentIdentity
{
    std::string manufacturer;
    std::string model;
    std::string serialNumber;
    std::string firmwareRevision;
    std::string reply;
};

/// What a driver object knows about its session. `Close` clears only `initialized`.
struct Session
{
    SessionFlags flags{.cache = true, .rangeCheck = true};
    SessionFlags initialFlags; ///< As `Initialize` left them.
    bool initialized = false;

    std::string optionString;
    std::string logicalName;
    std::string ioResourceDescriptor;
    std::string driverSetup;

    bool identityKnown = false;
    InstrumentIdentity identity; ///< Its model may also come from DriverSetup or the configuration store.

    // Keyed by lower-case name.
    StringMap<std::string> options;
    StringMap<std::string> driverSetupItems;
    StringMap<Variant> initialSettings;

    CVirtualNames virtualNames;
    std::string hostExecutableName;
    long nativeCHandle = 0;
};

} // namespace cvm
