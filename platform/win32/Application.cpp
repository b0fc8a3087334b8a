/*
 * Runs the program's message loop and shows the errors that leave an event handler. Run waits for
 * messages and ProcessMessages takes those already queued, but both pass them to Dispatch, which
 * offers keys to the form before the focused control and records the end of the program.
 * ShowException holds back the other forms while its box is up and lends the box a hook for
 * Ctrl+C.
 */
#include <windows.h>

#include <commctrl.h>

#include <utility>

#include "platform/ErrorText.h"
#include "platform/EventHandlers.h"
#include "platform/Title.h"
#include "platform/win32/Native.h"

namespace forms {

namespace {

// What Ctrl+C copies while an error box is up: the message whole. The system's
// box would copy what it shows.
const std::wstring* copiedFromBox = nullptr;

// Windows calls this for the messages of the box's own loop, which never pass through Dispatch.
// TRUE keeps the key from the box, whose own copy would otherwise replace the text.
LRESULT CALLBACK CopyFromBox(int code, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const MSG*>(lParam);
    // The virtual key is 'C' whatever the state of Shift or Caps Lock; bit 0x8000 of GetKeyState
    // says that Ctrl is down.
    if (code == MSGF_DIALOGBOX && copiedFromBox && message->message == WM_KEYDOWN && message->wParam == 'C' &&
        (GetKeyState(VK_CONTROL) & 0x8000) != 0) {
        native::SetClipboardText(message->hwnd, *copiedFromBox);
        return TRUE;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

namespace native {

void Disposer::operator()(Application* part) const { delete part; }

Application::Application() {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
}

Application::~Application() {
    if (bigIcon) DestroyIcon(bigIcon);
    if (smallIcon) DestroyIcon(smallIcon);
}

void Application::IconOn(HWND window) {
    if (!iconWanted) return;
    const HINSTANCE self = GetModuleHandleW(nullptr);
    const auto load = [self](int metric) {
        const int size = GetSystemMetrics(metric);
        return static_cast<HICON>(LoadImageW(self, L"MAINICON", IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
    };
    // Loaded for the first window that wants them and used again for the others. They are not
    // loaded as shared icons, so the destructor has to destroy them.
    if (!bigIcon) bigIcon = load(SM_CXICON);
    if (!smallIcon) smallIcon = load(SM_CXSMICON);
    SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon));
    SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon));
}

// The keys a form handles itself (its bindings, Tab, Enter on a button) never
// reach the focused control.
void Application::Dispatch(MSG& message) {
    if (message.message == WM_QUIT) {
        // Kept in a flag because taking WM_QUIT removes it from the queue: if ProcessMessages took
        // it inside a handler, Run would wait for another that never comes.
        quit = true;
        exitCode = static_cast<int>(message.wParam);
        return;
    }
    if (message.message == WM_KEYDOWN || message.message == WM_CHAR) {
        Form* form = FormOf(GetAncestor(message.hwnd, GA_ROOT));
        // The message names the control, so the form is found from its top-level window. Returning
        // here also skips TranslateMessage, so a handled key produces no WM_CHAR.
        if (form && message.message == WM_KEYDOWN && form->KeyDown(static_cast<unsigned>(message.wParam), message.hwnd)) return;
        if (form && message.message == WM_CHAR && form->CharDown(static_cast<wchar_t>(message.wParam))) return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

bool Application::ProcessMessages() {
    MSG message{};
    while (!quit && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) Dispatch(message);
    return !quit;
}

}  // namespace native

TApplication::TApplication(const char*) : part_(new native::Application) {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {  // the executable's own path, however long
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // A path cut short gives a length equal to the buffer's size: 260 in a buffer of 260 means
        // trying again with 520. A failure gives 0, which ends the loop with an empty path.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    title_ = TitleFromExecutable(native::Utf8(path));
    SetErrorDisplay([this](const Exception& error) { ShowException(error); });
    Application = this;
}

TApplication::~TApplication() {
    // The display holds this object's address, so it is withdrawn before anything is torn down.
    SetErrorDisplay(nullptr);
    // Done here so that the forms go before part_, whose icons their windows use.
    forms_.clear();
    if (Application == this) Application = nullptr;
}

// Windows shows the icon the executable was linked with (MAINICON).
void TApplication::SetIcon(const TIcon&) { part_->iconWanted = true; }

int TApplication::Run() {
    if (mainForm_) mainForm_->Show();
    // GetMessageW returns 0 for WM_QUIT, yet the loop goes on so that Dispatch can record the exit
    // code; -1 is a failure and ends it.
    MSG message{};
    while (!part_->quit && GetMessageW(&message, nullptr, 0, 0) != -1) part_->Dispatch(message);  // WM_QUIT sets quit
    return part_->exitCode;
}

void TApplication::ShowException(const Exception& error) {
    if (OnException) {
        OnException(error.Message());
        return;
    }
    HWND owner = GetActiveWindow();
    if (!owner && mainForm_) owner = mainForm_->Part().Handle();
    // Every window of the program waits while the box is up, as Qt's
    // application-modal box makes them; the box disables its owner itself.
    struct Waiting {
        HWND owner;
        std::vector<HWND> windows;
    } waiting{owner, {}};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM list) -> BOOL {
            auto& found = *reinterpret_cast<Waiting*>(list);
            // Windows already disabled are left out of the list, so a second box opened over the
            // first does not enable them too early when it closes.
            if (window != found.owner && native::FormOf(window) && IsWindowEnabled(window)) {
                EnableWindow(window, FALSE);
                found.windows.push_back(window);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&waiting));
    const ShownError shown = ShowError(error);
    const std::wstring full = native::Wide(shown.Full);
    // The hook reads this text through the pointer, so full must live until the box closes. The
    // earlier pointer is put back afterwards, for a box that was already up.
    const std::wstring* copiedBefore = std::exchange(copiedFromBox, &full);
    // If the hook cannot be set, the box is still shown and Ctrl+C copies what the system would.
    HHOOK hook = SetWindowsHookExW(WH_MSGFILTER, CopyFromBox, nullptr, GetCurrentThreadId());
    MessageBoxW(owner, native::Wide(shown.Note.empty() ? shown.Text : shown.Text + "\n\n" + shown.Note).c_str(),
                native::Wide(title_).c_str(), MB_OK | MB_ICONSTOP);
    if (hook) UnhookWindowsHookEx(hook);
    copiedFromBox = copiedBefore;
    for (HWND window : waiting.windows) EnableWindow(window, TRUE);
}


}  // namespace forms
