#pragma once

#include <functional>
#include <string_view>

#include "platform/Form.h"

// The zoom a lesson window offers a projector: Ctrl++ and Ctrl+- step through
// vesk::Zooms, Ctrl+0 goes back to 100 %, each after `avant` (which stops what
// the window is doing, if anything); the zoom chosen is kept under `reglage`
// for the next run, and the window is shown at the one kept now.
void Agrandissable(forms::TForm& form, std::string_view reglage, std::function<void()> avant = {});

// Shows the form at `percent` of its designed size, brought within vesk::Zooms,
// and keeps it under `reglage`.
void Agrandit(forms::TForm& form, std::string_view reglage, int percent);
