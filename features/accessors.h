#pragma once

// Rows for properties whose bodies run whether or not the session simulates.

#include "features/shared_bodies.h"

namespace cvm {

template <class T, class Object = CDriver>
struct Getter : BasicMethod<Object, T*>
{
    consteval Getter(InterfaceInfo owner, std::string_view name, HRESULT (*get)(Object&, T*),
                     SessionTest test = SessionTest::Checked)
        : BasicMethod<Object, T*>(owner, {"get_", name}, {"val"}, get, test)
    {}
};

/// A property that leads to another interface of the driver object. Most work without a session.
template <class Interface>
struct Child : Getter<Interface*>
{
    consteval Child(InterfaceInfo owner, std::string_view name, SessionTest test = SessionTest::Unchecked)
        : Getter<Interface*>(owner, name, GetChildInterface<Interface>, test)
    {}
};

template <class T, class Object = CDriver>
struct Accessors
{
    consteval Accessors(InterfaceInfo owner, std::string_view name, HRESULT (*get)(Object&, T*),
                        HRESULT (*put)(Object&, T))
        : getter(owner, name, get), setter(owner, {"put_", name}, {"val"}, put)
    {}

    Getter<T, Object> getter;
    BasicMethod<Object, T> setter;
};

/// A class property that the instrument lacks.
template <class T, class Object = CDriver>
struct Unsupported : Accessors<T, Object>
{
    consteval Unsupported(InterfaceInfo owner, std::string_view name)
        : Accessors<T, Object>(owner, name, PropertyNotSupported, PropertyNotSupported)
    {}
};

template <class T, class Object>
HRESULT Get(Object& object, const Getter<T, Object>& getter, T* val) noexcept
{
    return Call(object, getter, val);
}

template <class T, class Object>
HRESULT Get(Object& object, const Accessors<T, Object>& property, T* val) noexcept
{
    return Call(object, property.getter, val);
}

template <class T, class Object>
HRESULT Put(Object& object, const Accessors<T, Object>& property, std::type_identity_t<T> val) noexcept
{
    return Call(object, property.setter, val);
}

} // namespace cvm
