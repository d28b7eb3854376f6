#pragma once

#include "tests/support/harness.h"

namespace cvm::test {

/// The initials of the session flags that are on: Cache, InterchangeCheck, QueryInstrumentStatus, RangeCheck,
/// recOrdCoercions and Simulate.
inline std::string ReadFlags(const ComPtr<ICvM7218x>& driver)
{
    using I = IIviDriverOperation;
    std::string on;
    const char* initial = "CIQROS";
    for (const auto getter : {&I::get_Cache, &I::get_InterchangeCheck, &I::get_QueryInstrumentStatus,
                              &I::get_RangeCheck, &I::get_RecordCoercions, &I::get_Simulate})
        on.append(Read(driver, getter) == VARIANT_TRUE, *initial++);
    return on;
}

} // namespace cvm::test
