#include "tests/support/harness.h"
#include "tests/support/type_info.h"

#include <ocidl.h>

#include <set>

namespace cvm::test {
namespace {

using Object = DriverTest;

TypeInfo GetClassType(const ComPtr<ICvM7218x>& driver)
{
    TypeInfo type;
    EXPECT_OK(Query<IProvideClassInfo>(driver)->GetClassInfo(&type));
    return type;
}

TEST_F(Object, Answers57InterfacesWithOneIdentity)
{
    std::vector<IID> ids{IID_IProvideClassInfo2, IID_IProvideClassInfo, IID_ISupportErrorInfo};
    for (const TypeInfo& type : ImplementedBy(GetClassType(driver)))
        ids.push_back(AttributesOf(type).guid);
    ASSERT_EQ(ids.size(), 57u);

    std::set<IUnknown*> subObjects;
    for (const IID& iid : ids) {
        SCOPED_TRACE(Utf8(GuidToString(iid)));
        ComPtr<IUnknown> found;
        ASSERT_OK(driver->QueryInterface(iid, &found));
        subObjects.insert(found.Get());
        EXPECT_EQ(Query<IUnknown>(found).Get(), As<IProvideClassInfo2>().Get());
        EXPECT_EQ(As<ISupportErrorInfo>()->InterfaceSupportsErrorInfo(iid),
                  iid == IID_ISupportErrorInfo ? S_FALSE : S_OK);
    }
    EXPECT_EQ(subObjects.size(), 54u);
    EXPECT_EQ(As<IIviDriver>().Get(), driver.Get());
    EXPECT_EQ(As<IIviComponentIdentity>().Get(), As<IIviDriverIdentity>().Get());
}

TEST_F(Object, RefusesWhatItLacks)
{
    Simulate();
    const ComPtr<IIviDCPwrOutput> output = GetOutput();
    const std::pair<IUnknown*, IID> refused[] = {{driver.Get(), IID_IDispatch},
                                                 {driver.Get(), IID_IIviDCPwrOutput},
                                                 {output.Get(), IID_IDispatch},
                                                 {output.Get(), IID_ICvM7218x},
                                                 {output.Get(), IID_IProvideClassInfo}};
    for (const auto& [object, iid] : refused) {
        void* found = &found;
        EXPECT_OUTCOME(object->QueryInterface(iid, &found), Bare(E_NOINTERFACE));
        EXPECT_EQ(found, nullptr);
        EXPECT_EQ(object->QueryInterface(IID_IUnknown, nullptr), E_POINTER);
    }

    EXPECT_EQ(As<ISupportErrorInfo>()->InterfaceSupportsErrorInfo(IID_IUnknown), S_FALSE);
    const auto support = Query<ISupportErrorInfo>(output);
    EXPECT_EQ(Query<IUnknown>(output).Get(), support.Get());
    EXPECT_EQ(support->InterfaceSupportsErrorInfo(IID_IIviDCPwrOutput), S_OK);
    for (const IID& iid : {IID_IUnknown, IID_ISupportErrorInfo, IID_ICvM7218x})
        EXPECT_EQ(support->InterfaceSupportsErrorInfo(iid), S_FALSE);
}

TEST_F(Object, DescribesItsClass)
{
    EXPECT_EQ(NameOf(GetClassType(driver)), "CvM7218x");
    const auto info = As<IProvideClassInfo2>();
    GUID guid = IID_IUnknown;
    EXPECT_EQ(info->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &guid), E_FAIL);
    EXPECT_EQ(guid, GUID_NULL);
    EXPECT_EQ(info->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, nullptr), E_POINTER);
    EXPECT_EQ(info->GetClassInfo(nullptr), E_POINTER);
}

TEST_F(Object, NamesTheDriverClassAsTheSourceOfErrorsOnBothObjects)
{
    const auto expectSource = [](HRESULT result) {
        EXPECT_TRUE(FAILED(result));
        ComPtr<IErrorInfo> info;
        ASSERT_EQ(GetErrorInfo(0, &info), S_OK);
        Bstr source, helpFile;
        DWORD helpContext = 1;
        info->GetSource(source.Put());
        info->GetHelpFile(helpFile.Put());
        info->GetHelpContext(&helpContext);
        EXPECT_EQ(Utf8(source.View()), "CvM7218x.CvM7218x.1");
        EXPECT_EQ(Utf8(helpFile.View()), "");
        EXPECT_EQ(helpContext, 0u);
    };
    expectSource(driver->Close());
    Simulate();
    expectSource(GetOutput()->ResetOutputProtection());
}

TEST_F(Object, DelegatesToTheOuterObjectWhenAggregated)
{
    struct Outer final : IUnknown
    {
        STDMETHODIMP QueryInterface(REFIID iid, void** object) override
        {
            if (iid != IID_IUnknown)
                return inner->QueryInterface(iid, object);
            *object = this;
            AddRef();
            return S_OK;
        }
        STDMETHODIMP_(ULONG) AddRef() override { return ++references; }
        STDMETHODIMP_(ULONG) Release() override { return --references; }

        ComPtr<IUnknown> inner;
        ULONG references = 0;
    } outer;

    driver.Reset();
    ASSERT_OK(CoCreateInstance(CLSID_CvM7218x, &outer, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&outer.inner)));
    EXPECT_EQ(DriverCanUnload(), S_FALSE);
    EXPECT_EQ(Query<IUnknown>(outer.inner).Get(), outer.inner.Get());
    EXPECT_EQ(outer.inner->QueryInterface(IID_IUnknown, nullptr), E_POINTER);
    EXPECT_EQ(outer.references, 0u);

    driver = Query<ICvM7218x>(outer.inner);
    EXPECT_EQ(outer.references, 1u);
    EXPECT_EQ(Query<IUnknown>(Read(driver, &ICvM7218x::get_Status)).Get(), &outer);

    ASSERT_OK(Initialize("Simulate=1", "", VARIANT_TRUE, VARIANT_TRUE));
    EXPECT_OK(GetOutput()->put_Enabled(VARIANT_TRUE));
    EXPECT_OK(driver->Close());
    driver.Reset();
    EXPECT_EQ(outer.references, 0u);
}

} // namespace
} // namespace cvm::test
