#include "platform/EventHandlers.h"

#include <cstdio>
#include <utility>

#include "platform/Exception.h"

namespace forms {

namespace {
ErrorDisplay& Display() {
    static ErrorDisplay display;
    return display;
}
}  // namespace

std::string ShownMessage(std::string message) {
    // Compared as bytes: in UTF-8 every byte of a character past ASCII sorts after '.'.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
    return message;
}

void SetErrorDisplay(ErrorDisplay display) { Display() = std::move(display); }

void CallEventHandler(const std::function<void()>& handler) {
    Exception error("Unknown error");
    try {
        handler();
        return;
    } catch (const Exception& e) {
        error = e;
    } catch (const std::exception& e) {
        error = Exception(e.what());
    } catch (...) {
    }
    if (Display()) {
        try {
            Display()(error);
            return;
        } catch (...) {  // a display that fails itself: the message still reaches someone
        }
    }
    const std::string& message = error.Message();
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
}

}  // namespace forms
