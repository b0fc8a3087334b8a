#include <emscripten.h>

#include <cstdint>
#include <cstring>
#include <vector>
#include <utility>

#include "platform/ErrorText.h"
#include "platform/EventHandlers.h"
#include "platform/Title.h"
#include "platform/web/Parts.h"

namespace forms {

using emscripten::val;

namespace native {

namespace {

// The handlers of the page's events, by the number their listener carries
// (from 1; a removed one is empty).
struct Listener {
    void* self;
    Handler handler;
};
std::vector<Listener>& Listeners() {
    static std::vector<Listener> listeners(1);
    return listeners;
}

// The name of the page's file, as a program's is its executable's.
std::string PageFileName() {
    const val location = val::global("location");
    if (location.isUndefined()) return "dichotomie";
    const std::string path = val::global("decodeURIComponent")(location["pathname"]).as<std::string>();
    const std::size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return name.empty() ? "dichotomie" : name;
}

}  // namespace

val Page() { return val::module_property("page"); }

Listening::~Listening() {
    for (const int id : ids_) {
        Listeners()[static_cast<std::size_t>(id)] = {};
        Page().call<void>("unlisten", id);
    }
}

void Listening::Listen(const val& target, const char* type, void* self, Handler handler, bool capture) {
    const auto id = static_cast<int>(Listeners().size());
    Listeners().push_back({self, handler});
    ids_.push_back(id);
    Page().call<void>("listen", target, val(type), id, capture);
}

Bounds Viewport() {
    const val size = Page().call<val>("viewport");
    return {0, 0, size[0].as<int>(), size[1].as<int>()};
}

void Disposer::operator()(Application* part) const { delete part; }

}  // namespace native

// Every event of the page comes in here, and goes no further as an exception.
extern "C" EMSCRIPTEN_KEEPALIVE void formsEvent(int id, emscripten::EM_VAL event) {
    val taken = val::take_ownership(event);
    const auto& listeners = native::Listeners();
    if (id <= 0 || static_cast<std::size_t>(id) >= listeners.size()) return;
    const native::Listener listener = listeners[static_cast<std::size_t>(id)];
    if (!listener.handler) return;
    CallEventHandler([&listener, &taken] { listener.handler(listener.self, taken); });
}

TApplication::TApplication(const char*) : part_(new native::Application) {
    title_ = TitleFromExecutable(native::PageFileName());
    SetErrorDisplay([this](const Exception& error) { ShowException(error); });
    Application = this;
}

TApplication::~TApplication() {
    SetErrorDisplay(nullptr);
    forms_.clear();
    if (Application == this) Application = nullptr;
}

// The page's event loop is the browser's: the main form is shown, and the
// program goes on in its handlers. Nothing of main() is unwound, so what it
// made stays as long as the page.
int TApplication::Run() {
    if (mainForm_) mainForm_->Show();
    native::Page().call<void>("ready");
    emscripten_exit_with_live_runtime();
    return 0;
}

// A page shows the icon it was made with (forms_page's ICON), as a Windows
// executable shows its resource.
void TApplication::SetIcon(const TIcon&) {}

void TApplication::ShowException(const Exception& error) {
    if (OnException) {
        OnException(error.Message());
        return;
    }
    const ShownError shown = ShowError(error);
    native::Page().call<void>("errorBox", title_, shown.Text, shown.Note, shown.Full);
}

}  // namespace forms
