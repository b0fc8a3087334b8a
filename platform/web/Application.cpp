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

// The page's icon, drawn from the largest image: XPM with one character a
// pixel and colours as #RRGGBB or None, as the program's icons are drawn.
void TApplication::SetIcon(const TIcon& icon) {
    const char* const* image = nullptr;
    int width = 0, height = 0, colours = 0;
    for (const char* const* candidate : icon.Images) {
        const char* at = candidate[0];
        const auto number = [&at] {
            while (*at == ' ') ++at;
            int n = 0;
            for (; *at >= '0' && *at <= '9'; ++at) n = n * 10 + (*at - '0');
            return n;
        };
        const int w = number(), h = number(), n = number(), perPixel = number();
        if (perPixel == 1 && w > width) image = candidate, width = w, height = h, colours = n;
    }
    if (!image || width <= 0 || height <= 0) return;
    std::uint32_t palette[256] = {};  // RGBA as bytes in memory order; 0: transparent
    for (int k = 1; k <= colours; ++k) {
        const char* line = image[k];
        const char* hash = std::strchr(line, '#');
        if (!hash || std::strlen(hash) < 7) continue;
        std::uint32_t rgba = 0xFF000000u;
        for (int c = 0; c < 3; ++c) {
            std::uint32_t channel = 0;
            for (int d = 1; d <= 2; ++d) {
                const char x = hash[1 + 2 * c + d - 1];
                channel = channel * 16 + static_cast<std::uint32_t>(x <= '9' ? x - '0' : (x | 0x20) - 'a' + 10);
            }
            rgba |= (channel & 0xFFu) << (8 * c);
        }
        palette[static_cast<unsigned char>(line[0])] = rgba;
    }
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const char* row = image[1 + colours + y];
        for (int x = 0; x < width && row[x]; ++x) {
            pixels[static_cast<std::size_t>(y * width + x)] = palette[static_cast<unsigned char>(row[x])];
        }
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(pixels.data());
    native::Page().call<void>("setIcon", width, height,
                              val(emscripten::typed_memory_view(pixels.size() * 4, bytes)));
}

void TApplication::ShowException(const Exception& error) {
    if (OnException) {
        OnException(error.Message());
        return;
    }
    const ShownError shown = ShowError(error);
    native::Page().call<void>("errorBox", title_, shown.Text, shown.Note, shown.Full);
}

}  // namespace forms
