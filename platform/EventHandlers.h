#pragma once

#include <functional>
#include <string>

#include "platform/Exception.h"

namespace forms {

// Where an error that leaves an event handler is shown: the application
// registers its display here when it starts and removes it when it ends.
// Without one, the message goes to the standard error stream.
using ErrorDisplay = std::function<void(const Exception& error)>;
void SetErrorDisplay(ErrorDisplay display);

// A message as the error display shows it: with a full stop added when its
// last character sorts after '.'.
std::string ShownMessage(std::string message);

// Runs an event handler. An exception that leaves it never goes further: its
// message (forms::Exception's whole message, what() of any other standard
// exception, "Unknown error" for anything else) goes to the error display.
void CallEventHandler(const std::function<void()>& handler);

}  // namespace forms
