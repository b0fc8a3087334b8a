#include <emscripten.h>
#include <emscripten/bind.h>

#include <map>
#include <utility>

#include "platform/ErrorText.h"
#include "platform/EventHandlers.h"
#include "platform/Title.h"
#include "platform/web/Parts.h"

namespace forms {

namespace native {

namespace {

// The handlers of the page's events, by the number their listener carries.
std::map<int, std::function<void(val)>>& Handlers() {
    static std::map<int, std::function<void(val)>> handlers;
    return handlers;
}
int lastId = 0;

// Every event of the page comes in here, and goes no further as an exception.
void Dispatch(int id, val event) {
    const auto found = Handlers().find(id);
    if (found == Handlers().end()) return;
    const std::function<void(val)> handler = found->second;  // it may remove itself
    CallEventHandler([&handler, &event] { handler(event); });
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
        Handlers().erase(id);
        Page().call<void>("unlisten", id);
    }
}

void Listening::Listen(const val& target, const char* type, std::function<void(val)> handler, bool capture) {
    const int id = ++lastId;
    Handlers().emplace(id, std::move(handler));
    ids_.push_back(id);
    Page().call<void>("listen", target, val(type), id, capture);
}

Bounds Viewport() {
    const val size = Page().call<val>("viewport");
    return {0, 0, size[0].as<int>(), size[1].as<int>()};
}

void Disposer::operator()(Application* part) const { delete part; }

}  // namespace native

EMSCRIPTEN_BINDINGS(forms_page) { emscripten::function("formsEvent", &native::Dispatch); }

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

// The page's own icon is in its head.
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
