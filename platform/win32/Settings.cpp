/*
 * Keeps integer settings as DWORD values in the current user's registry, under a key named by
 * SettingsName; a value that can't be read or is out of range gives the caller's default.
 */
#include "platform/Settings.h"

#include <windows.h>

#include <string>

#include "platform/SettingsText.h"
#include "platform/win32/Native.h"

namespace forms {

namespace {

std::wstring KeyPath() { return L"Software\\" + native::Wide(SettingsName); }

}  // namespace

int ReadSetting(std::string_view name, int byDefault, int least, int most) {
    DWORD value = 0;
    DWORD size = sizeof value;
    const LSTATUS read = RegGetValueW(HKEY_CURRENT_USER, KeyPath().c_str(), native::Wide(name).c_str(), RRF_RT_REG_DWORD,
                                      nullptr, &value, &size);
    if (read != ERROR_SUCCESS) return byDefault;
    // The bits are taken as signed: WriteSetting stores -1 as 0xFFFFFFFF and it comes back as -1.
    // Outside least..most the result is byDefault, not the nearest bound.
    const auto number = static_cast<long long>(static_cast<std::int32_t>(value));
    return number >= least && number <= most ? static_cast<int>(number) : byDefault;
}

void WriteSetting(std::string_view name, int value) {
    const auto data = static_cast<DWORD>(value);
    RegSetKeyValueW(HKEY_CURRENT_USER, KeyPath().c_str(), native::Wide(name).c_str(), REG_DWORD, &data, sizeof data);
}

}  // namespace forms
