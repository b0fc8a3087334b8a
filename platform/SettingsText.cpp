/*
 * Reads and rewrites "name=value" lines in a settings text held in memory; it opens no file.
 * SettingIn and WithSetting both search through FindLine and Names, so the line that is read is
 * also the line that is replaced. SettingValue parses a value strictly and falls back to the
 * default for what it rejects.
 */
#include "platform/SettingsText.h"

#include <algorithm>
#include <charconv>

namespace forms {

namespace {

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Calls `line(start, text)` for each line of `file` until it returns true;
// returns where that line starts, or npos.
template <class Visit>
std::size_t FindLine(std::string_view file, Visit line) {
    for (std::size_t start = 0; start < file.size();) {
        // A last line without LF makes find return npos; the minimum turns that into the end of
        // the text, and start then passes it and ends the loop.
        const std::size_t end = std::min(file.find('\n', start), file.size());
        if (line(file.substr(start, end - start))) return start;
        start = end + 1;
    }
    return std::string_view::npos;
}

// Only what stands before the first equals sign is compared, so a value may contain more of them,
// and a line without one, such as "[General]", names nothing.
bool Names(std::string_view line, std::string_view name) {
    const auto equals = line.find('=');
    return equals != std::string_view::npos && Trimmed(line.substr(0, equals)) == name;
}

}  // namespace

int SettingValue(std::string_view text, int byDefault, int least, int most) {
    const std::string_view number = Trimmed(text);
    int value = 0;
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    // from_chars stops at the first character it cannot use, so "12x" leaves stop short of end and
    // reads as the default; a number too large for an int sets error.
    const bool whole = !number.empty() && error == std::errc() && stop == end;
    return whole && value >= least && value <= most ? value : byDefault;
}

std::optional<std::string_view> SettingIn(std::string_view file, std::string_view name) {
    std::optional<std::string_view> found;
    FindLine(file, [&](std::string_view line) {
        if (!Names(line, name)) return false;
        // A view into `file`, valid only as long as that text; blanks around the value are still
        // there.
        found = line.substr(line.find('=') + 1);
        return true;
    });
    return found;
}

std::string WithSetting(std::string_view file, std::string_view name, std::string_view value) {
    const std::string line = std::string(name) + "=" + std::string(value);
    const std::size_t start = FindLine(file, [&](std::string_view each) { return Names(each, name); });
    if (start == std::string_view::npos) {
        std::string made(file);
        if (made.empty()) made = "[General]\n";
        // Without this, a last line lacking its LF would run together with the added one.
        if (made.back() != '\n') made += '\n';
        return made + line + "\n";
    }
    // end is the position of the LF itself, so the old line's break is kept after the new text.
    const std::size_t end = std::min(file.find('\n', start), file.size());
    return std::string(file.substr(0, start)) + line + std::string(file.substr(end));
}

}  // namespace forms
