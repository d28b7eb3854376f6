#pragma once

#include "platform/com.h"
#include "platform/scope.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace cvm::store {

struct Component
{
    std::wstring name;
    std::wstring type;
    std::variant<std::wstring, long, double, bool> value = {};
    std::vector<Component> components = {};
};

struct VirtualRange
{
    long min;
    long max;
    long startingPhysicalIndex;
};

struct VirtualName
{
    std::wstring name;
    std::wstring mapTo;
    std::vector<VirtualRange> ranges = {};
};

struct SoftwareModule
{
    std::wstring name;
    std::vector<Component> components = {};
};

struct DriverSession
{
    std::wstring name;
    std::optional<std::wstring> resource = {}; ///< Absent for a session without a hardware asset.
    bool cache = false;
    bool interchangeCheck = false;
    bool queryInstrStatus = false;
    bool rangeCheck = false;
    bool recordCoercions = false;
    bool simulate = false;
    std::wstring driverSetup = {};
    std::vector<VirtualName> virtualNames = {};
    std::vector<Component> components = {};
};

/// While it lives, this process has an IVI Configuration Server with this content. Only its type library goes into
/// the registry, so no other process can create it. One at a time.
class ConfigServer : Pinned
{
public:
    explicit ConfigServer(const std::wstring& typeLibraryPath);
    ~ConfigServer();

    std::wstring processDefaultLocation;
    std::wstring masterLocation = L"master.xml";
    std::vector<DriverSession> sessions;
    std::vector<SoftwareModule> modules;

    std::string failingMember; ///< Such as "get_MapTo". It fails with `failure`.
    HRESULT failure = 0x80041234;
    std::wstring loadedFrom;
    long liveObjects = 0;

private:
    DWORD m_cookie = 0;
};

} // namespace cvm::store
