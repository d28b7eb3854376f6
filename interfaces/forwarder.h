#pragma once

#include "platform/com_object.h"

namespace cvm {

/// The base of the class templates that fill the slots of one COM interface of `T`. A slot does nothing but name its
/// row; the order of the slots comes from the interface, not from the order in which they are written.
template <class T, class Interface, class... Bases>
class Forwarder : public Implements<Interface, Bases...>
{
protected:
    auto& Object() noexcept { return static_cast<typename T::RootType&>(static_cast<T&>(*this)); }
};

} // namespace cvm
