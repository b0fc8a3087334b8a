#include "platform/Settings.h"

#include <charconv>
#include <string>

#include "platform/Application.h"
#include "platform/web/Parts.h"

namespace forms {

namespace {

// Each setting under the program's name, as the desktop keeps it.
std::string StoredAs(std::string_view name) {
    const std::string program = Application ? Application->Title() : std::string("dichotomie");
    return program + "/" + std::string(name);
}

}  // namespace

int ReadSetting(std::string_view name, int byDefault, int least, int most) {
    const std::string text = native::Page().call<std::string>("readSetting", StoredAs(name));
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && !text.empty() && value >= least && value <= most ? value : byDefault;
}

void WriteSetting(std::string_view name, int value) {
    native::Page().call<void>("writeSetting", StoredAs(name), std::to_string(value));
}

}  // namespace forms
