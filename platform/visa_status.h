/*
 * Gives VISA-COM results typed names for direct comparison. The severity bit is set in each, so
 * FAILED holds for them all.
 */
#pragma once

// The failure codes of VISA-COM.

#include <windows.h>

inline constexpr HRESULT E_VISA_INV_OBJECT = 0x8004000E;
inline constexpr HRESULT E_VISA_RSRC_NFOUND = 0x80040011;
inline constexpr HRESULT E_VISA_INV_RSRC_NAME = 0x80040012;
inline constexpr HRESULT E_VISA_TMO = 0x80040015;
inline constexpr HRESULT E_VISA_INV_SETUP = 0x8004003A;
inline constexpr HRESULT E_VISA_IO = 0x8004003E;
inline constexpr HRESULT E_VISA_NSUP_OPER = 0x80040067;
inline constexpr HRESULT E_VISA_CONN_LOST = 0x800400A6;
