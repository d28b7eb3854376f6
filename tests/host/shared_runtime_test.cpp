// This program is linked as the compiler links by default, so that its C++ runtime and unwinder are DLLs of their own
// that are loaded before the driver, and the driver has to keep to its own.

#include "platform/handles.h"
#include "tests/support/harness.h"

#include <stdexcept>

namespace cvm::test {
namespace {

TEST(SharedRuntimeHost, KeepsItsExceptionsAndTheDriversApart)
{
    ASSERT_NE(GetModuleHandleW(sizeof(void*) == 8 ? L"libgcc_s_seh-1.dll" : L"libgcc_s_dw2-1.dll"), nullptr)
        << "linked statically after all";
    CoFreeUnusedLibrariesEx(0, 0);
    ASSERT_EQ(GetModuleHandleW(L"CvM7218x.dll"), nullptr);
    {
        const LibraryHandle module{LoadLibraryW(BuildPath(L"CvM7218x.dll").c_str())};
        ASSERT_TRUE(module);
        const auto getClassObject = reinterpret_cast<decltype(DllGetClassObject)*>(
            reinterpret_cast<void*>(GetProcAddress(module.get(), "DllGetClassObject")));
        ComPtr<IClassFactory> factory;
        ASSERT_OK(getClassObject(CLSID_CvM7218x, IID_PPV_ARGS(&factory)));
        ComPtr<ICvM7218x> driver;
        ASSERT_OK(factory->CreateInstance(nullptr, IID_PPV_ARGS(&driver)));

        // There is no Configuration Store here, and a trace file cannot be made in a missing folder: both are thrown
        // inside the driver.
        ASSERT_OK(driver->Initialize(Str(""), VARIANT_FALSE, VARIANT_FALSE, Str("Simulate=1")));
        EXPECT_OK(driver->Close());
        const std::string missing = Utf8(BuildPath(L"missing\\trace.xml"));
        EXPECT_OUTCOME(driver->Initialize(Str(""), VARIANT_FALSE, VARIANT_FALSE,
                                          Str("Simulate=1,DriverSetup=Trace=1,TraceName=" + missing)),
                       Bare(HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND)));
    }
    ASSERT_EQ(GetModuleHandleW(L"CvM7218x.dll"), nullptr);

    try {
        throw std::runtime_error("the host's own");
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "the host's own");
    }
}

} // namespace
} // namespace cvm::test
