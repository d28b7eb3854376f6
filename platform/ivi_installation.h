#pragma once

#include <string>

namespace cvm {

/// The folder of the IVI shared components, ending in a backslash; empty when they are not installed.
std::wstring GetIviStandardRootDir();

/// The value that the IVI shared components use for "not a number": IviFloat.dll's, else a quiet NaN.
double GetIviNotANumber();

} // namespace cvm
