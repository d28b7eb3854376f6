#pragma once

#include "features/driver.h"
#include "runtime/nodes/child_node.h"

namespace cvm {

/// The name of the output's COM class, and of the driver's collection of outputs.
inline constexpr std::string_view kOutputCollection = "CvM7218xOutput";

inline constexpr std::string_view kOutputPhysicalNames[] = {"Output1"};

constexpr std::span<const std::string_view> GetOutputPhysicalNames() noexcept
{
    return kOutputPhysicalNames;
}

/// An output object without its COM interfaces.
class COutputNode : public CRepCap, public CDriverIOManager
{
public:
    COutputNode(std::string_view physicalName, long index)
        : CRepCap(kOutputCollection, physicalName, index), CDriverIOManager(static_cast<CObjectModelNode&>(*this))
    {}

    using CRepCap::GetIOLibraryName;

    /// Null once `Close` has detached the output.
    CDriver* GetDriver() const noexcept { return static_cast<CDriver*>(GetRoot()); }

private:
    CDriverIOProvider* GetIOProvider() noexcept final { return GetDriver() ? GetDriver()->GetIOProvider() : nullptr; }
};

} // namespace cvm
