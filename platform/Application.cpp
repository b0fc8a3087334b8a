/*
 * Defines the global application pointer, null at first, and takes ownership of created forms.
 */
#include "platform/Application.h"

#include <utility>

namespace forms {

TApplication* Application = nullptr;

void TApplication::Adopt(std::unique_ptr<TForm> form) {
    // Read before the move below, which leaves form null.
    if (!mainForm_) mainForm_ = form.get();
    forms_.push_back(std::move(form));
}

}  // namespace forms
