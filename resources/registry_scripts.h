/*
 * Holds the registration data as constant tables: a script for the application ID, one for the
 * driver class, and a list of category IDs. A script line gives a key path and, where needed, a
 * value and a value name. Names between percent signs stand for text that is filled in on
 * registration.
 */
#pragma once

// What registration writes under HKEY_CLASSES_ROOT.

#include "platform/registry.h"

namespace cvm {

inline constexpr GUID kAppId = {0x6C1F0B52, 0x93D4, 0x4E7A, {0xA8, 0x61, 0x2B, 0xD7, 0x45, 0x0E, 0xC9, 0x3F}};

// The AppID and CLSID keys are shared with other COM servers, so their own lines are marked
// NoRemove.
inline constexpr RegistryLine kAppIdScript[] = {
    {RegistryLine::NoRemove, L"AppID"},
    {RegistryLine::Plain, L"AppID\\%APPID%", L"CvM7218x"},
    {RegistryLine::Plain, L"AppID\\CvM7218x.DLL", L"%APPID%", L"AppID"},
};

// Both program IDs lead to the same class, and CurVer leads from the version-independent one to
// the versioned one. Keep the ForceRemove line of the class key ahead of the lines that fill that
// key.
inline constexpr RegistryLine kDriverClassScript[] = {
    {RegistryLine::Plain, L"CvM7218x.CvM7218x.1", L"%FriendlyName%"},
    {RegistryLine::Plain, L"CvM7218x.CvM7218x.1\\CLSID", L"%CLSID%"},
    {RegistryLine::Plain, L"CvM7218x.CvM7218x", L"%FriendlyName%"},
    {RegistryLine::Plain, L"CvM7218x.CvM7218x\\CLSID", L"%CLSID%"},
    {RegistryLine::Plain, L"CvM7218x.CvM7218x\\CurVer", L"CvM7218x.CvM7218x.1"},
    {RegistryLine::NoRemove, L"CLSID"},
    {RegistryLine::ForceRemove, L"CLSID\\%CLSID%", L"%FriendlyName%"},
    {RegistryLine::Plain, L"CLSID\\%CLSID%\\ProgID", L"CvM7218x.CvM7218x.1"},
    {RegistryLine::Plain, L"CLSID\\%CLSID%\\VersionIndependentProgID", L"CvM7218x.CvM7218x"},
    {RegistryLine::ForceRemove, L"CLSID\\%CLSID%\\Programmable"},
    {RegistryLine::Plain, L"CLSID\\%CLSID%\\%MODULETYPE%", L"%MODULE%"},
    {RegistryLine::Plain, L"CLSID\\%CLSID%\\%MODULETYPE%", L"both", L"ThreadingModel"},
    {RegistryLine::Plain, L"CLSID\\%CLSID%", L"%APPID%", L"AppID"},
    {RegistryLine::Plain, L"CLSID\\%CLSID%\\TypeLib", L"%MODULEGUID%"},
};

/// The IVI component categories that the driver class implements.
inline constexpr GUID kDriverCategories[] = {
    {0x47ED5152, 0xA398, 0x11D4, {0xBA, 0x58, 0x00, 0x00, 0x64, 0x65, 0x73, 0x74}},
    {0x47ED5153, 0xA398, 0x11D4, {0xBA, 0x58, 0x00, 0x00, 0x64, 0x65, 0x73, 0x74}},
    {0x47ED5154, 0xA398, 0x11D4, {0xBA, 0x58, 0x00, 0x00, 0x64, 0x65, 0x73, 0x74}},
};

} // namespace cvm
