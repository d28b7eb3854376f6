#pragma once

#include <string>

namespace cvm {

/// The company in this module's version block, in its first language; empty when it cannot be read.
std::wstring GetModuleCompanyName();

} // namespace cvm
