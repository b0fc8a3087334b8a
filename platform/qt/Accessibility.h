#pragma once

namespace forms {

// Tells assistive technology what the layer's windows are: a form is a window
// (a frame, named by its caption), and the error display is an alert whose
// description is its message. Called once by the application object.
void InstallAccessibility();

}  // namespace forms
