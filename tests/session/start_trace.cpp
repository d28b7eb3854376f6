// Started several times at once by the trace tests, so that the copies race for the default trace file. It loads the
// driver, releases the semaphore named by its first argument, waits for the event named by its second, and then runs a
// traced simulated session. Its exit code is the first failure, or S_OK.

#include "platform/handles.h"
#include "tests/support/client.h"

namespace cvm::test {
namespace {

HRESULT StartWhenTold(const char* readyName, const char* goName)
{
    const FileHandle ready(OpenSemaphoreA(SEMAPHORE_MODIFY_STATE, FALSE, readyName));
    const FileHandle go(OpenEventA(SYNCHRONIZE, FALSE, goName));
    if (!ready || !go)
        return LastErrorResult();
    const auto driver = CreateDriver();
    ReleaseSemaphore(ready.get(), 1, nullptr);
    // Bounded, so that a copy whose test gave up ends by itself.
    if (WaitForSingleObject(go.get(), 120'000) != WAIT_OBJECT_0)
        return E_ABORT;
    RETURN_IF_FAILED(driver->Initialize(Str("GPIB0::22::INSTR"), VARIANT_FALSE, VARIANT_FALSE,
                                        Str("Simulate=true,DriverSetup=Trace=true")));
    return driver->Close();
}

} // namespace
} // namespace cvm::test

int main(int argc, char** argv)
{
    if (argc != 3)
        return E_INVALIDARG;
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    const HRESULT result = cvm::CatchAll([&] { return cvm::test::StartWhenTold(argv[1], argv[2]); });
    CoUninitialize();
    return result;
}
