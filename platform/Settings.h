#pragma once

#include <string_view>

namespace forms {

// A few whole numbers a program keeps from one run to the next, under its
// fixed name (SettingsName, SettingsText.h), in the platform's usual place: an
// INI file in the user's configuration folder (XDG_CONFIG_HOME, else ~/.config)
// on Linux, the registry under HKEY_CURRENT_USER\Software on Windows, the
// browser's local storage for a page. Neither call ever raises an error or
// waits on anything but a regular file: a setting that is missing, unreadable,
// not a whole number or outside least..most reads as byDefault, and a write
// that cannot be made safely is not made. On Linux only a regular file of the
// user's, at most MostSettingsBytes long, is read or replaced: never a
// symlink, a FIFO or a device, nor anything a symlink points to.
int ReadSetting(std::string_view name, int byDefault, int least, int most);
void WriteSetting(std::string_view name, int value);

}  // namespace forms
