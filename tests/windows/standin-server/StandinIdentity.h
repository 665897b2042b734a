#pragma once
// The names the stand-in JV-Link server registers under. Never the installed
// control's ProgID: registering the stand-in must not hide the real one.
#include <windows.h>

namespace standin {

inline constexpr const wchar_t* kProgId = L"Palisandro.StoredJVLink";
inline constexpr const char* kProgIdUtf8 = "Palisandro.StoredJVLink";
inline constexpr const wchar_t* kDescription = L"Palisandro stored-data JV-Link (tests)";
// {6F1C2B7E-4A3D-4E8B-9C51-2D7A0E9B3F14}
inline constexpr CLSID kClassId = {
    0x6f1c2b7e, 0x4a3d, 0x4e8b, {0x9c, 0x51, 0x2d, 0x7a, 0x0e, 0x9b, 0x3f, 0x14}};
inline constexpr const wchar_t* kClassIdText = L"{6F1C2B7E-4A3D-4E8B-9C51-2D7A0E9B3F14}";

}  // namespace standin
