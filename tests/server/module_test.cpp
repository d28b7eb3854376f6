#include "platform/handles.h"
#include "tests/support/harness.h"

#include <winternl.h>

#include <algorithm>
#include <iterator>
#include <set>

namespace cvm::test {
namespace {

struct Dll
{
    template <class Function>
    Function* Get(const char* name) const
    {
        return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module.get(), name)));
    }

    HRESULT Call(const char* name) const { return Get<HRESULT WINAPI()>(name)(); }

    HRESULT GetClassObject(REFCLSID clsid, REFIID iid, void** object) const
    {
        return Get<decltype(DllGetClassObject)>("DllGetClassObject")(clsid, iid, object);
    }

    ComPtr<IClassFactory> GetFactory() const
    {
        ComPtr<IClassFactory> factory;
        EXPECT_OK(GetClassObject(CLSID_CvM7218x, IID_PPV_ARGS(&factory)));
        return factory;
    }

    LibraryHandle module{LoadLibraryW(BuildPath(L"CvM7218x.dll").c_str())};
};

// Each subkey and each string value below a key of HKEY_CLASSES_ROOT, as "subkey|name=data".
void DumpKey(const std::wstring& root, const std::wstring& relative, std::set<std::string>& lines)
{
    HKEY opened = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, (root + relative).c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS)
        return;
    const RegistryKey key(opened);
    wchar_t name[256];
    DWORD values = 0;
    for (DWORD size = std::size(name);
         RegEnumValueW(key.get(), values, name, &size, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
         size = std::size(name), ++values)
        lines.insert(Utf8(relative + L"|" + name + L"=" + ReadRegistryString(key.get(), L"", name)));
    if (values == 0)
        lines.insert(Utf8(relative));
    for (DWORD i = 0; RegEnumKeyW(key.get(), i, name, std::size(name)) == ERROR_SUCCESS; ++i)
        DumpKey(root, relative + L"\\" + name, lines);
}

std::set<std::string> Dump(const std::string& key)
{
    std::set<std::string> lines;
    DumpKey(Wide(key), L"", lines);
    return lines;
}

// The type and the name of each open handle of this process, found by trying every handle value up to a bound. Wine
// counts no handles for GetProcessHandleCount.
std::multiset<std::string> ListHandles()
{
    std::multiset<std::string> handles;
    for (UINT_PTR value = 4; value < 0x4000; value += 4) {
        const auto query = [&](OBJECT_INFORMATION_CLASS kind, std::string& text) {
            alignas(UNICODE_STRING) unsigned char buffer[1024];
            const auto* const string = reinterpret_cast<const UNICODE_STRING*>(buffer);
            const bool known =
                NT_SUCCESS(NtQueryObject(reinterpret_cast<HANDLE>(value), kind, buffer, sizeof buffer, nullptr));
            if (known)
                text = string->Buffer ? Utf8(std::wstring_view(string->Buffer, string->Length / 2)) : "";
            return known;
        };
        std::string type, name;
        if (query(ObjectTypeInformation, type) && query(ObjectNameInformation, name))
            handles.insert(type + " " + name);
    }
    return handles;
}

std::multiset<std::string> Subtract(const std::multiset<std::string>& from, const std::multiset<std::string>& what)
{
    std::multiset<std::string> rest;
    std::ranges::set_difference(from, what, std::inserter(rest, rest.end()));
    return rest;
}

TEST(Module, RegistersTwiceAndUnregisters)
{
    using Set = std::set<std::string>;
    const Dll dll;
    const std::string clsid = Utf8(GuidToString(CLSID_CvM7218x));
    const std::string libid = Utf8(GuidToString(LIBID_CvM7218xLib));
    const std::string appid = "{6C1F0B52-93D4-4E7A-A861-2BD7450EC93F}";
    const std::string path = Utf8(BuildPath(L"CvM7218x.dll"));

    ASSERT_OK(dll.Call("DllRegisterServer"));
    RegSetKeyValueW(HKEY_CLASSES_ROOT, Wide("CLSID\\" + clsid + "\\Stale").c_str(), nullptr, REG_SZ, L"x", 4);
    ASSERT_OK(dll.Call("DllRegisterServer"));

    EXPECT_EQ(Dump("CvM7218x.CvM7218x.1"), (Set{"|=CvM7218x Object", "\\CLSID|=" + clsid}));
    EXPECT_EQ(Dump("CvM7218x.CvM7218x"),
              (Set{"|=CvM7218x Object", "\\CLSID|=" + clsid, "\\CurVer|=CvM7218x.CvM7218x.1"}));
    EXPECT_EQ(Dump("CLSID\\" + clsid),
              (Set{"|=CvM7218x Object", "|AppID=" + appid, "\\ProgID|=CvM7218x.CvM7218x.1",
                   "\\VersionIndependentProgID|=CvM7218x.CvM7218x", "\\Programmable", "\\InprocServer32|=" + path,
                   "\\InprocServer32|ThreadingModel=both", "\\TypeLib|=" + libid, "\\Implemented Categories",
                   "\\Implemented Categories\\{47ED5152-A398-11D4-BA58-000064657374}",
                   "\\Implemented Categories\\{47ED5153-A398-11D4-BA58-000064657374}",
                   "\\Implemented Categories\\{47ED5154-A398-11D4-BA58-000064657374}"}));
    EXPECT_EQ(Dump("AppID\\" + appid), Set{"|=CvM7218x"});
    EXPECT_EQ(Dump("AppID\\CvM7218x.DLL"), Set{"|AppID=" + appid});
    EXPECT_EQ(Dump("TypeLib\\" + libid + "\\1.0\\0\\" + (sizeof(void*) == 8 ? "win64" : "win32")), Set{"|=" + path});
    EXPECT_EQ(Dump("TypeLib\\" + libid + "\\1.0\\HELPDIR"), Set{"|=" + path.substr(0, path.rfind('\\'))});
    EXPECT_EQ(Dump("CLSID\\" + Utf8(GuidToString(CLSID_CvM7218xOutput))), Set{});

    EXPECT_OK(dll.Call("DllUnregisterServer"));
    for (const std::string& key : Lines{"CvM7218x.CvM7218x.1", "CvM7218x.CvM7218x", "CLSID\\" + clsid,
                                        "AppID\\" + appid, "AppID\\CvM7218x.DLL", "TypeLib\\" + libid + "\\1.0"})
        EXPECT_EQ(Dump(key), Set{}) << key;
    EXPECT_NE(Dump("AppID"), Set{});
    EXPECT_NE(Dump("CLSID\\" + Utf8(GuidToString(CLSID_ResourceManager))), Set{});
    EXPECT_NE(Dump("Interface\\" + Utf8(GuidToString(IID_IIviDmm))), Set{}) << "the IVI interfaces are not ours";

    EXPECT_OK(dll.Call("DllRegisterServer"));
}

TEST(Module, ExportsFiveNamesAndImportsOnlyWindows)
{
    const Dll dll;
    const auto* const base = reinterpret_cast<const char*>(dll.module.get());
    const auto at = [&]<class T>(DWORD offset, T*) { return reinterpret_cast<const T*>(base + offset); };
    const auto& directories =
        reinterpret_cast<const IMAGE_NT_HEADERS*>(base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew)
            ->OptionalHeader.DataDirectory;

    const auto& exports = *at(directories[IMAGE_DIRECTORY_ENTRY_EXPORT].VirtualAddress, PIMAGE_EXPORT_DIRECTORY{});
    Lines names;
    for (DWORD i = 0; i < exports.NumberOfNames; ++i)
        names.push_back(base + at(exports.AddressOfNames, PDWORD{})[i]);
    EXPECT_EQ(names,
              (Lines{"DllCanUnloadNow", "DllGetClassObject", "DllMain", "DllRegisterServer", "DllUnregisterServer"}));
    EXPECT_EQ(exports.NumberOfFunctions, 5u);

    std::set<std::string> imports;
    for (auto* import = at(directories[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress, PIMAGE_IMPORT_DESCRIPTOR{});
         import->Name; ++import)
        imports.insert(base + import->Name);
    EXPECT_EQ(imports, (std::set<std::string>{"ADVAPI32.dll", "KERNEL32.dll", "OLEAUT32.dll", "SHLWAPI.dll",
                                              "VERSION.dll", "msvcrt.dll", "ole32.dll"}));
}

TEST(Module, HandsOutOneFactoryForTheDriverClassAlone)
{
    const Dll dll;
    const ComPtr<IClassFactory> factory = dll.GetFactory();
    EXPECT_EQ(dll.GetFactory().Get(), factory.Get());

    void* object = &object;
    EXPECT_EQ(dll.GetClassObject(CLSID_CvM7218xOutput, IID_IClassFactory, &object), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(dll.GetClassObject(CLSID_ResourceManager, IID_IClassFactory, &object), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(dll.GetClassObject(CLSID_CvM7218x, IID_IDispatch, &object), E_NOINTERFACE);
    EXPECT_EQ(dll.GetClassObject(CLSID_CvM7218x, IID_IClassFactory, nullptr), E_POINTER);

    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, nullptr), E_POINTER);
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IDispatch, &object), E_NOINTERFACE);
    EXPECT_EQ(factory->CreateInstance(factory.Get(), IID_ICvM7218x, &object), CLASS_E_NOAGGREGATION);
}

TEST(Module, StaysLoadedForEveryKindOfLock)
{
    const Dll dll;
    const auto canUnload = [&] { return dll.Call("DllCanUnloadNow") == S_OK; };
    EXPECT_TRUE(canUnload());
    {
        const auto factory = dll.GetFactory();
        EXPECT_FALSE(canUnload()) << "a factory";
        factory->LockServer(TRUE);
    }
    EXPECT_FALSE(canUnload()) << "a server lock";
    dll.GetFactory()->LockServer(FALSE);
    EXPECT_TRUE(canUnload());

    ComPtr<ICvM7218x> driver;
    ASSERT_OK(dll.GetFactory()->CreateInstance(nullptr, IID_PPV_ARGS(&driver)));
    EXPECT_FALSE(canUnload()) << "a driver";

    ASSERT_OK(driver->Initialize(Str(""), VARIANT_FALSE, VARIANT_FALSE, Str("Simulate=1")));
    ICvM7218x* const abandoned = driver.Get();
    driver.Reset();
    ASSERT_FALSE(canUnload()) << "a session that was not closed";

    driver = abandoned;
    ComPtr<IIviDCPwrOutput> output;
    ASSERT_OK(Query<IIviDCPwrOutputs>(driver)->get_Item(nullptr, &output));
    EXPECT_OK(driver->Close());
    driver.Reset();
    EXPECT_FALSE(canUnload()) << "an output";
    output.Reset();
    EXPECT_TRUE(canUnload());
}

// As a plugin that a host loads after the driver may bring it. The test of the other order is a program of its own.
TEST(Module, ThrowsInsideWhenTheHostLoadsASharedCxxRuntimeLater)
{
    const Dll dll;
    const LibraryHandle runtime{LoadLibraryW(
        BuildPath(sizeof(void*) == 8 ? L"tests\\libgcc_s_seh-1.dll" : L"tests\\libgcc_s_dw2-1.dll").c_str())};
    ASSERT_TRUE(runtime);
    ComPtr<ICvM7218x> driver;
    ASSERT_OK(dll.GetFactory()->CreateInstance(nullptr, IID_PPV_ARGS(&driver)));
    const std::string missing = Utf8(BuildPath(L"missing\\trace.xml"));
    EXPECT_OUTCOME(driver->Initialize(Str(""), VARIANT_FALSE, VARIANT_FALSE,
                                      Str("Simulate=1,DriverSetup=Trace=1,TraceName=" + missing)),
                   Bare(HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND)));
}

TEST(Module, SurvivesBeingLoadedUsedAndFreed)
{
    CoFreeUnusedLibrariesEx(0, 0);
    const auto freeTlsIndex = [] {
        const DWORD index = TlsAlloc();
        TlsFree(index);
        return index;
    };
    DWORD tlsIndex = 0;
    std::multiset<std::string> handles;
    for (int round = 0; round < 40; ++round) {
        ASSERT_EQ(GetModuleHandleW(L"CvM7218x.dll"), nullptr);
        if (round == 1) {
            tlsIndex = freeTlsIndex();
            handles = ListHandles();
        }
        const Dll dll;
        ComPtr<ICvM7218x> driver;
        ASSERT_OK(dll.GetFactory()->CreateInstance(nullptr, IID_PPV_ARGS(&driver)));
        EXPECT_OUTCOME(driver->Close(), NotInitialized<IIviDriver>());
        ASSERT_OK(driver->Initialize(Str(""), VARIANT_TRUE, VARIANT_TRUE, Str("Simulate=1")));
        EXPECT_OK(Query<ICvM7218xDCVoltage>(driver)->Configure(10.0, CvM7218xResolutionBest));
        EXPECT_OK(driver->Close());
    }
    EXPECT_EQ(freeTlsIndex(), tlsIndex) << "each load takes a TLS index for good";

    const std::multiset<std::string> now = ListHandles();

    // 64-bit Wine leaves keys open for each CoCreateInstance with CLSCTX_ALL of a class that is not registered, as the
    // Configuration Store's is not here, and each Initialize asks for it once. What that costs a program that never
    // loads the driver is allowed for each round, and nothing more.
    constexpr CLSID kConfigStore = {0xEBC90D48, 0x10D2, 0x4E40, {0xAE, 0x35, 0xC9, 0x93, 0xE1, 0x27, 0xB8, 0x15}};
    ComPtr<IUnknown> store;
    ASSERT_EQ(CoCreateInstance(kConfigStore, nullptr, CLSCTX_ALL, IID_PPV_ARGS(&store)), REGDB_E_CLASSNOTREG);
    const std::multiset<std::string> wineLeaks = Subtract(ListHandles(), now);
    std::multiset<std::string> allowed;
    for (int round = 1; round < 40; ++round)
        allowed.insert(wineLeaks.begin(), wineLeaks.end());
    EXPECT_EQ(Subtract(now, handles), allowed) << "each load leaves handles open";
}

} // namespace
} // namespace cvm::test
