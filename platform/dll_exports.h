#pragma once

#include "platform/dll_module.h"

namespace cvm {

/// Each DLL that links dll_exports.cpp defines this, and gets the five exports of a COM server in return.
const CDllModule& GetModule() noexcept;

} // namespace cvm
