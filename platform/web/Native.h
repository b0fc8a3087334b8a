#pragma once

// The web side of the layer's classes, for tests: the element each form and
// control stands on. The program itself never includes this.
#include <emscripten/val.h>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/web/Parts.h"

namespace forms::native {

// A form's panel; a control's element that takes the focus.
emscripten::val Element(const TForm* form);
emscripten::val Element(const TControl* control);

}  // namespace forms::native
