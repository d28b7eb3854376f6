// Sources 1 V, limited to 10 mA, and measures it.
//
//     example.exe                                      simulated
//     example.exe TCPIP0::192.0.2.7::5025::SOCKET      on an instrument

#include <CvM7218x.h>
#include <wrl/client.h>

#include <cstdio>
#include <stdexcept>
#include <string>

using Microsoft::WRL::ComPtr;

namespace {

/// Owns a BSTR.
class Text
{
public:
    Text() = default;
    explicit Text(const wchar_t* text) : m_text(SysAllocString(text)) {}
    Text(const Text&) = delete;
    ~Text() { SysFreeString(m_text); }

    BSTR* operator&() { return &m_text; }
    BSTR Get() const { return m_text; }

private:
    BSTR m_text = nullptr;
};

/// Every failure of the driver comes with a description.
std::string Describe(HRESULT result)
{
    ComPtr<IErrorInfo> error;
    Text description;
    if (GetErrorInfo(0, &error) == S_OK)
        error->GetDescription(&description);
    char text[512];
    std::snprintf(text, sizeof text, "0x%08lX %ls", result, description.Get() ? description.Get() : L"");
    return text;
}

void Check(HRESULT result)
{
    if (FAILED(result))
        throw std::runtime_error(Describe(result));
}

/// An open session. However the program leaves its scope, the output is switched off and the session closed.
class Session
{
public:
    Session(const wchar_t* resource, const wchar_t* options)
    {
        CLSID clsid;
        Check(CLSIDFromProgID(L"CvM7218x.CvM7218x", &clsid));
        Check(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&driver)));
        Check(driver->get_Output(&output));
        Check(driver->Initialize(Text(resource).Get(), /*IdQuery*/ VARIANT_TRUE, /*Reset*/ VARIANT_TRUE,
                                 Text(options).Get()));
    }

    ~Session()
    {
        if (const HRESULT result = output->put_Enabled(VARIANT_FALSE); FAILED(result))
            std::fprintf(stderr, "THE OUTPUT MAY STILL BE ON: %s\n", Describe(result).c_str());
        else
            std::printf("Output:     off\n");
        driver->Close();
    }

    ComPtr<ICvM7218x> driver;
    ComPtr<ICvM7218xOutput> output;
};

void PrintIdentity(ICvM7218x* driver)
{
    ComPtr<IIviDriverIdentity> identity;
    Text manufacturer, model, firmware;
    Check(driver->get_Identity(&identity));
    Check(identity->get_InstrumentManufacturer(&manufacturer));
    Check(identity->get_InstrumentModel(&model));
    Check(identity->get_InstrumentFirmwareRevision(&firmware));
    std::printf("Instrument: %ls %ls, firmware %ls\n", manufacturer.Get(), model.Get(), firmware.Get());
}

void Run(const wchar_t* resource)
{
    // With QueryInstrStatus, a setting that the instrument rejects fails at once, before the output goes on.
    const Session session(resource ? resource : L"", resource ? L"QueryInstrStatus=true" : L"Simulate=true");
    PrintIdentity(session.driver.Get());

    // The limit first, then the level, and only then the power.
    Check(session.output->put_CurrentLimit(0.010));
    Check(session.output->put_VoltageAmplitude(1.0));
    Check(session.output->put_Enabled(VARIANT_TRUE));
    std::printf("Output:     on, 1 V, limited to 10 mA\n");

    ComPtr<ICvM7218xVoltage> voltage;
    ComPtr<ICvM7218xDCVoltage> dcVoltage;
    double reading = 0.0;
    Check(session.driver->get_Voltage(&voltage));
    Check(voltage->get_DC(&dcVoltage));
    Check(dcVoltage->Measure(10.0, CvM7218xResolutionBest, &reading));
    std::printf("Reading:    %g V%s\n", reading, resource ? "" : " (simulated)");

    // What an error looks like: this instrument has no thermometer.
    ComPtr<IIviDmm> dmm;
    Check(session.driver.As(&dmm));
    std::printf("An error:   %s\n", Describe(dmm->put_Function(IviDmmFunctionTemperature)).c_str());
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    int status = 0;
    try {
        Run(argc > 1 ? argv[1] : nullptr);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Failed: %s\n", error.what());
        status = 1;
    }
    CoUninitialize();
    return status;
}
