#include "platform/dll_exports.h"

// The module's static objects neither allocate nor create a lock, so start-up cannot fail and there is no load to
// refuse.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, void*)
{
    return TRUE;
}

STDAPI DllCanUnloadNow()
{
    return cvm::CDllModule::GetLockCount() == 0 ? S_OK : S_FALSE;
}

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** object)
{
    return cvm::GetModule().GetClassObject(clsid, iid, object);
}

STDAPI DllRegisterServer()
{
    return cvm::GetModule().RegisterServer(true);
}

STDAPI DllUnregisterServer()
{
    return cvm::GetModule().UnregisterServer(true);
}
