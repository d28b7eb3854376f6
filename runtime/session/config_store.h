#pragma once

// The binding to the IVI Configuration Server. Its standard publishes the names of its interfaces and members but
// neither their IDs nor their slots, so everything is looked up by name in the server's own type library.

#include "platform/automation.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace cvm {

/// An object of the store, or none. Every failure is thrown as a `ComError` with the server's own HRESULT.
class ConfigObject
{
public:
    using Name = const wchar_t*;

    ConfigObject() = default;

    /// Creates the server's store object, still empty.
    static ConfigObject CreateStore();

    explicit operator bool() const noexcept { return !m_faces.empty(); }

    /// The same object through another of its interfaces. Members are looked for there first, then as before.
    ConfigObject As(Name interfaceName) const;

    std::string GetString(Name property) const;
    long GetLong(Name property) const { return Get(property, VT_I4).lVal; }
    bool GetBool(Name property) const { return Get(property, VT_BOOL).boolVal != VARIANT_FALSE; }
    Variant Get(Name property, VARTYPE type) const;

    /// None when the property is null.
    ConfigObject GetChild(Name property, Name interfaceName) const;

    /// Of a collection, by name or by position from 1.
    ConfigObject GetItem(Variant key, Name interfaceName) const;
    /// Of a collection; none counts as empty.
    void ForEach(Name interfaceName, const std::function<void(const ConfigObject&)>& visit) const;

    void Deserialize(Variant location) const;
    ConfigObject GetDriverSession(std::wstring_view name) const;

private:
    /// One interface of the object, with its description.
    struct Face
    {
        ComPtr<IUnknown> pointer;
        ComPtr<ITypeInfo> type;
        IID iid;
    };

    ConfigObject Bind(IUnknown* object, Name interfaceName) const;
    ConfigObject Bind(const VARIANT& object, Name interfaceName) const;
    Variant Invoke(Name member, std::span<VARIANT> argumentsLastFirst = {}) const;

    ComPtr<ITypeLib> m_library;
    std::vector<Face> m_faces;
};

} // namespace cvm
