#pragma once

#include <string>

#include "platform/Strings.h"

struct HWND__;

namespace forms {

// The lines of a multi-line edit as it shows them: a long line wrapped at the
// edit's width counts as the lines it shows, and a last line that is empty is
// not counted (an empty memo has none; the system control counts one).
class TMemoLines final : public TStrings {
public:
    explicit TMemoLines(HWND__* memo) : memo_(memo) {}
    int Count() const override;
    std::string operator[](int k) const override;

private:
    HWND__* memo_;
};

}  // namespace forms
