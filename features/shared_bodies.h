#pragma once

// The bodies that serve many members. Most only send or query the current command, which already holds the member's
// arguments.

#include "features/method.h"

namespace cvm {

/// The least time that a measurement gets for its reading, in milliseconds.
inline constexpr long kMeasureTimeout = 10000;

/// Raises the session's timeout to at least `minimum` for the length of a scope.
class [[nodiscard]] CMinimumTimeoutScope : Pinned
{
public:
    CMinimumTimeoutScope(CDriver& driver, long minimum);
    ~CMinimumTimeoutScope();

private:
    CDriver& m_driver;
    std::optional<long> m_saved;
};

// Properties. They reach these only when the session does not simulate.

template <class T>
HRESULT SendCurrentCommand(CDriver& driver, T)
{
    return driver.InstrPrintCommand();
}

HRESULT QueryCurrentCommandDouble(CDriver& driver, double* val);
HRESULT QueryCurrentCommandLong(CDriver& driver, long* val);
HRESULT QueryCurrentCommandBool(CDriver& driver, VARIANT_BOOL* val);
HRESULT QueryCurrentCommandString(CDriver& driver, BSTR* val);

template <KeywordEnum Enum>
HRESULT QueryCurrentCommandEnum(CDriver& driver, Enum* val)
{
    return driver.InstrQueryCommandEnum(val, IO_TIMEOUT_UNCHANGED);
}

/// The shared body that reads a property of type `T`.
template <class T>
consteval auto QueryBodyFor()
{
    if constexpr (std::is_same_v<T, double>)
        return QueryCurrentCommandDouble;
    else if constexpr (std::is_same_v<T, long>)
        return QueryCurrentCommandLong;
    else if constexpr (std::is_same_v<T, VARIANT_BOOL>)
        return QueryCurrentCommandBool;
    else if constexpr (std::is_same_v<T, BSTR>)
        return QueryCurrentCommandString;
    else
        return QueryCurrentCommandEnum<T>;
}

// Methods

template <class... Args>
HRESULT SendCurrentCommandUnlessSimulating(CDriver& driver, Args...)
{
    return driver.GetSimulate() ? S_OK : driver.InstrPrintCommand();
}

/// Simulated, the reading is 0.0.
HRESULT QueryCurrentCommandDoubleUnlessSimulating(CDriver& driver, double* val);

HRESULT MeasureWithMinimumTimeout(CDriver& driver, long minimum, double* val);
HRESULT MeasureByCurrentCommand(CDriver& driver, double range, CvM7218xResolutionEnum resolution, double* val);

/// A body that is an operation of the driver object itself.
template <auto Operation, class... Args>
HRESULT Forward(CDriver& driver, Args... args)
{
    return (driver.*Operation)(args...);
}

/// The sub-objects are further interfaces of the one driver object.
template <class Interface>
HRESULT GetChildInterface(CDriver& driver, Interface** val)
{
    return driver.InternalQueryInterface(IID_PPV_ARGS(val));
}

// Class members that the instrument lacks. The report names the member that is running.

template <class Object, class... Args>
HRESULT MethodNotSupported(Object& object, Args...)
{
    return object.ReportError(IDS_E_IVI_METHOD_NOT_SUPPORTED, object.GetCurrentCallContext()->GetMemberName());
}

template <class Object, class Value>
HRESULT PropertyNotSupported(Object& object, Value)
{
    return object.ReportError(IDS_E_IVI_PROPERTY_NOT_SUPPORTED, object.GetCurrentCallContext()->GetMemberName());
}

} // namespace cvm
