#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace forms {

// The name the program keeps its settings under, whatever its file is called:
// a renamed copy reads and writes the same settings.
inline constexpr std::string_view SettingsName = "dichotomie";

// A settings file larger than this was not written by the program: it is not
// read, and not written over.
inline constexpr std::size_t MostSettingsBytes = 64 * 1024;

// The whole number `text` holds, when it is one (optional blanks around it)
// within least..most; else byDefault.
int SettingValue(std::string_view text, int byDefault, int least, int most);

// The text of `name` in a settings file's text: the value of the first line
// "name=value" (blanks around the name ignored); nothing when no line names it.
std::optional<std::string_view> SettingIn(std::string_view file, std::string_view name);

// The file's text with `name` set to `value`: its first line for that name
// replaced, or a line added at the end; every other line kept as it was.
std::string WithSetting(std::string_view file, std::string_view name, std::string_view value);

}  // namespace forms
