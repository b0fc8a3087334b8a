#include "platform/Settings.h"

#include <string>

#include "platform/SettingsText.h"
#include "platform/web/Parts.h"

namespace forms {

namespace {

// Each setting under the program's name, as the desktop keeps it.
std::string StoredAs(std::string_view name) { return std::string(SettingsName) + "/" + std::string(name); }

}  // namespace

int ReadSetting(std::string_view name, int byDefault, int least, int most) {
    const std::string text = native::Page().call<std::string>("readSetting", StoredAs(name));
    return SettingValue(text, byDefault, least, most);
}

void WriteSetting(std::string_view name, int value) {
    native::Page().call<void>("writeSetting", StoredAs(name), std::to_string(value));
}

}  // namespace forms
