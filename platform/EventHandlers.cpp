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

void SetErrorDisplay(ErrorDisplay display) { Display() = std::move(display); }

void CallEventHandler(const std::function<void()>& handler) {
    std::string message;
    try {
        handler();
        return;
    } catch (const Exception& e) {
        message = e.Message();
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
        message = "Unknown error";
    }
    if (Display()) {
        try {
            Display()(message);
            return;
        } catch (...) {  // a display that fails itself: the message still reaches someone
        }
    }
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
}

}  // namespace forms
