#pragma once

#include <string>
#include <string_view>

namespace forms {

// The title a program takes from its executable's path (UTF-8, folders ending in
// a slash or a backslash): the file's name up to its first full stop, its first
// character as it is and the rest in lower case ("/opt/DICHO.bin" gives
// "Dicho"). Lower case covers the Latin, Greek and Cyrillic letters of the
// first Unicode blocks; other characters stay as they are.
std::string TitleFromExecutable(std::string_view path);

}  // namespace forms
