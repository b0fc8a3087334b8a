#pragma once

#include <string_view>

namespace forms {

// A few whole numbers a program keeps from one run to the next, under its
// name (TApplication's title), in the platform's usual place: an INI file in
// the user's configuration folder (XDG_CONFIG_HOME, else ~/.config) on Linux,
// the registry under HKEY_CURRENT_USER\Software on Windows. Neither call ever
// raises an error: a setting that is missing, unreadable, not a whole number
// or outside least..most reads as byDefault, and a write that fails is lost.
int ReadSetting(std::string_view name, int byDefault, int least, int most);
void WriteSetting(std::string_view name, int value);

}  // namespace forms
