#pragma once

// Rows for the instrument's settings. Their frame is the entry frame with one more branch: a simulated session keeps
// the value in the cache, and never reaches a body or the instrument.

#include "features/accessors.h"

namespace cvm {

enum class Simulation
{
    Cached,  ///< Through the cache entry "Interface.Property".
    Uncached ///< A read gives the simulated value; a write is forgotten.
};

/// `Index` are the types of the parameters that come before the value.
template <class T, class... Index>
struct ReadableProperty
{
    using Literal = typename CSimulationInfo<T>::Literal;

    consteval ReadableProperty(InterfaceInfo owner, std::string_view name, CommandFormat<Index..., T*> query,
                               Literal simulated, typename Method<Index..., T*>::Body get = QueryBodyFor<T>(),
                               Simulation mode = Simulation::Cached,
                               typename Method<Index..., T*>::Names parameters = {"val"})
        : getter(owner, {"get_", name}, parameters, query, get), cacheKey{owner.name, ".", name},
          simulation(mode), defaults{CSimulationInfo<T>(simulated)}
    {}

    Method<Index..., T*> getter;
    CacheKey cacheKey;
    Simulation simulation;
    CModelBasedMap<CSimulationInfo<T>> defaults;
};

template <class T, class... Index>
struct WritableProperty
{
    consteval WritableProperty(InterfaceInfo owner, std::string_view name, CommandFormat<Index..., T> command,
                               typename Method<Index..., T>::Body put = SendCurrentCommand<T>,
                               typename Method<Index..., T>::Names parameters = {"val"})
        : setter(owner, {"put_", name}, parameters, command, put), cacheKey{owner.name, ".", name}
    {}

    Method<Index..., T> setter;
    CacheKey cacheKey;
};

/// The type in which a getter hands out what a setter took as `T`.
template <class T>
using ValueOf = std::conditional_t<std::is_same_v<T, StringData>, BSTR, T>;

/// A setting that is both read and written. The row picks the shared bodies for its type unless it names its own.
template <class T, class... Index>
struct Property : ReadableProperty<ValueOf<T>, Index...>, WritableProperty<T, Index...>
{
    using Readable = ReadableProperty<ValueOf<T>, Index...>;
    using Writable = WritableProperty<T, Index...>;

    consteval Property(InterfaceInfo owner, std::string_view name, CommandFormat<Index..., ValueOf<T>*> query,
                       CommandFormat<Index..., T> command, typename Readable::Literal simulated,
                       typename Method<Index..., ValueOf<T>*>::Body get = QueryBodyFor<ValueOf<T>>(),
                       typename Method<Index..., T>::Body put = SendCurrentCommand<T>,
                       typename Method<Index..., T>::Names parameters = {"val"})
        : Readable(owner, name, query, simulated, get, Simulation::Cached, parameters),
          Writable(owner, name, command, put, parameters)
    {}
};

template <class T, class... Index>
HRESULT Get(CDriver& driver, const ReadableProperty<T, Index...>& property, std::type_identity_t<T>* val,
            std::type_identity_t<Index>... index) noexcept
{
    const auto get = [&] {
        if (!driver.GetSimulate())
            return property.getter.Execute(driver, index..., val);
        if (property.simulation == Simulation::Uncached || !driver.GetEntry<T>(property.cacheKey).GetValue(val))
            *val = property.defaults.GetValue(driver.GetModel());
        return S_OK;
    };
    return Enter(driver, property.getter, get, index..., val);
}

template <class T, class... Index>
HRESULT Put(CDriver& driver, const WritableProperty<T, Index...>& property, std::type_identity_t<T> val,
            std::type_identity_t<Index>... index) noexcept
{
    const auto put = [&] {
        if (!driver.GetSimulate())
            return property.setter.Execute(driver, index..., val);
        if constexpr (!std::is_same_v<T, SecurityCode>)
            driver.GetEntry<ValueOf<T>>(property.cacheKey).SetValue(val);
        return S_OK;
    };
    return Enter(driver, property.setter, put, index..., val);
}

} // namespace cvm
