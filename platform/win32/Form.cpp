// The Win32 form: made from its description, its timers and clipboard,
// placed beside another, and the messages it receives. Its keys, layout and
// menus are in FormKeys.cpp, FormLayout.cpp and FormMenus.cpp.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/EventHandlers.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/win32/FormParts.h"
#include "platform/win32/Native.h"

namespace forms {
namespace native {

using namespace formparts;

// Runs a form's window from creation to close. WindowProc looks up the Form attached to a window
// and passes the message to Receive, which answers it or leaves it to DefWindowProcW. The
// constructor makes the frame and its client area; Finish comes after the controls exist, since it
// looks them up by name. Deferred work waits in two queues that Receive empties: later_, one
// handler per posted kLater, and idle_, all at once on a timer that fires once. The TForm and
// TTimer methods at the end forward to these parts.
void Disposer::operator()(Form* part) const { delete part; }
void Disposer::operator()(Timer* part) const { delete part; }

Form::Form(TForm& owner)
    : form_(owner),
      description_(owner.Description()) {
    // An owner window makes this an owned window: the system keeps it above its owner and destroys
    // it together with it.
    const HWND ownerWindow = owner.Owner() ? owner.Owner()->Part().Handle() : nullptr;
    const DWORD style = owner.HasMinimizeButton() ? WS_OVERLAPPEDWINDOW : WS_OVERLAPPEDWINDOW & ~WS_MINIMIZEBOX;
    handle_ = CreateWindowExW(WS_EX_CONTROLPARENT, FormClass(), Wide(description_.Caption).c_str(),
                              style | WS_CLIPCHILDREN, description_.Bounds.Left, description_.Bounds.Top,
                              description_.Bounds.Width, description_.Bounds.Height, ownerWindow, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    if (!handle_) throw std::runtime_error("the window " + std::string(description_.Name) + " could not be created");
    // Messages sent while CreateWindowExW runs come before this line, so WindowProc finds no Form
    // for them and uses DefWindowProcW.
    Attach(handle_, this);
    screenDpi_ = DpiOf(handle_);
    client = CreateWindowExW(WS_EX_CONTROLPARENT, ContainerClass(), L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
                             0, 0, 0, 0, handle_, nullptr, GetModuleHandleW(nullptr), nullptr);
    clientArea = std::make_unique<Area>(client);
}

Form::~Form() {
    // The window can be gone already: WM_CLOSE destroys one without an owner, and an owned one
    // goes when its owner's window does.
    if (IsWindow(handle_)) {
        // Detached first, so the WM_DESTROY sent by DestroyWindow no longer reaches Receive, which
        // would post a quit message for a form without an owner.
        Attach(handle_, static_cast<Form*>(nullptr));
        DestroyWindow(handle_);
    }
    // Deleted after the window, because the controls may draw with this font as long as they
    // exist.
    if (font_) DeleteObject(font_);
}

void Form::Finish() {
    const auto handle = [this](std::string_view name) { return form_.Control<TControl>(name)->Part().Handle(); };
    bool hints = false;
    for (const ControlDescription& row : description_.Controls) {
        Control& control = form_.Control<TControl>(row.Name)->Part();
        hints = hints || !control.hint.empty();
        // A group box's frame stays behind the controls it holds.
        if (auto* box = dynamic_cast<GroupBox*>(&control)) {
            SetWindowPos(box->Frame(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
    }
    // A screen reader names a control from the label just before it: each
    // label is put right before the control it names.
    for (const ControlDescription& row : description_.Controls) {
        if (row.Kind != ControlKind::Label || row.FocusControl.empty()) continue;
        const HWND label = handle(row.Name);
        const HWND target = handle(row.FocusControl);
        // Z-order exists only among windows of one parent, so a label held elsewhere is left where
        // it is.
        if (GetParent(label) == GetParent(target)) {
            // SetWindowPos puts its first window directly behind its second, so it is the target
            // that moves, to just after the label.
            SetWindowPos(target, label, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
    }
    for (const std::string_view name : TabChain(description_)) chain_.push_back(handle(name));
    if (hints) WhenIdle([this] { CreateHints(); });
    if (const TForm* owner = form_.Owner()) {
        const HWND ownerWindow = owner->Part().Handle();
        WhenIdle([this, ownerWindow] {  // the owner's icon, once it has one
            for (const WPARAM size : {ICON_BIG, ICON_SMALL}) {
                // WM_GETICON answers 0 where the owner has no icon of that size; this window's own
                // is then left alone.
                const LRESULT icon = SendMessageW(ownerWindow, WM_GETICON, size, 0);
                if (icon) SendMessageW(handle_, WM_SETICON, size, icon);
            }
        });
    } else {
        WhenIdle([this] {  // the frame's icon can follow the first frame
            if (forms::Application) forms::Application->Part().IconOn(handle_);
        });
    }
}

// Takes the lowest free id above kIdleTimer, so it can't be mistaken for the idle timer. With
// kIdleTimer + 1 and + 2 in use it gets + 3; once + 1 is erased, the next timer gets that one.
Timer::Timer(Form& on) : form(on), id(kIdleTimer + 1) {
    while (form.timers.contains(id)) ++id;
    form.timers[id] = this;
}

// Uses the form to stop and to leave its map, so a timer must be destroyed before its form. A
// WM_TIMER still queued then finds no entry and runs nothing.
Timer::~Timer() {
    Stop();
    form.timers.erase(id);
}

// SetTimer with an id already running replaces that timer, so a second Start begins the interval
// again. If the system refuses the timer, running stays false.
void Timer::Start() { running = SetTimer(form.Handle(), id, static_cast<UINT>(interval), nullptr) != 0; }

void Timer::Stop() {
    if (running) KillTimer(form.Handle(), id);
    running = false;
}

// Posts one message per handler, so handlers run in the order given, behind the messages already
// posted.
void Form::Later(std::function<void()> handler) {
    later_.push_back(std::move(handler));
    PostMessageW(handle_, kLater, 0, 0);
}

// The system produces WM_TIMER only when no posted message, input or painting is waiting, which
// puts these handlers after the first drawing. Calling this again before the timer fires only sets
// the same timer anew.
void Form::WhenIdle(std::function<void()> handler) {
    idle_.push_back(std::move(handler));
    SetTimer(handle_, kIdleTimer, USER_TIMER_MINIMUM, nullptr);
}

void Form::Show() {
    ShowWindow(handle_, SW_SHOW);
    // To the front with the focus, were it shown already.
    SetWindowPos(handle_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(handle_);
    SetActiveWindow(handle_);
    UpdateWindow(handle_);
}

LRESULT CALLBACK Form::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (Form* form = FormOf(window)) {
        try {
            return form->Receive(message, wParam, lParam);
        } catch (...) {  // never into the system's frames: to the error display, as from a handler
            // The bare throw rethrows the exception being handled, so this call has to stay inside
            // the catch block.
            CallEventHandler([] { throw; });
            return 0;
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT Form::Receive(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) {
                const HWND focused = GetFocus();
                // Remembers only a focus inside this window, for the next activation to restore.
                if (focused && IsChild(handle_, focused)) focus_ = focused;
            } else {
                // The remembered control may have been destroyed or disabled since; the focus then
                // goes to the chain instead.
                const HWND back = focus_ && IsWindow(focus_) && IsWindowEnabled(focus_) ? focus_ : nullptr;
                if (back) {
                    SetFocus(back);
                } else if (!chain_.empty()) {
                    MoveFocus(1, false);  // a window opened shows its top-left corner
                }
            }
            // DefWindowProcW would give the focus to the frame itself, undoing the choice made
            // above.
            return 0;
        case WM_ERASEBKGND: return EraseInFormColour(handle_, reinterpret_cast<HDC>(wParam));
        case WM_SIZE:
            if (form_.Flows()) form_.Lay();  // which scrolls what it lays out
            UpdateScrolling();
            return 0;
        case WM_HSCROLL: Scroll(SB_HORZ, LOWORD(wParam)); return 0;
        case WM_VSCROLL: Scroll(SB_VERT, LOWORD(wParam)); return 0;
        case WM_MOUSEWHEEL: {  // three lines a notch, as the system's own lists scroll
            // A delta of 240 is 2 notches, so 6 line steps up; -120 is -1, so 3 steps down.
            const int notches = GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA;
            for (int k = 0; k < 3 * std::abs(notches); ++k) Scroll(SB_VERT, notches > 0 ? SB_LINEUP : SB_LINEDOWN);
            return 0;
        }
        case WM_DPICHANGED: {
            // Stored before SetWindowPos, whose WM_SIZE arrives during that call and may already
            // lay out the controls.
            screenDpi_ = HIWORD(wParam);
            const auto* suggested = reinterpret_cast<const RECT*>(lParam);
            RECT now{};
            GetWindowRect(handle_, &now);
            const bool scales = form_.ScalesOuterSize();
            // The suggested position is always taken, the suggested size only when the outer size
            // scales; otherwise the window keeps its present one.
            SetWindowPos(handle_, nullptr, suggested->left, suggested->top,
                         scales ? suggested->right - suggested->left : now.right - now.left,
                         scales ? suggested->bottom - suggested->top : now.bottom - now.top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            FitInWorkArea();
            form_.Lay();
            return 0;
        }
        case WM_CONTEXTMENU:
            if (ContextMenu(reinterpret_cast<HWND>(wParam), lParam)) return 0;
            break;
        case WM_TIMER:
            if (const auto timer = timers.find(wParam); timer != timers.end()) {
                if (timer->second->owner) timer->second->owner->Tick();
                return 0;
            }
            if (wParam == kIdleTimer) {
                // Stopped before the handlers run: one that calls WhenIdle sets this timer again,
                // and stopping it afterwards would strand that handler.
                KillTimer(handle_, kIdleTimer);
                // The queue is emptied before the loop, so handlers added meanwhile go into a new
                // list and not into the one being walked.
                for (const auto& handler : std::exchange(idle_, {})) CallEventHandler(handler);
                return 0;
            }
            break;
        case kLater:
            if (!later_.empty()) {
                // Moved out and removed before the call, so the handler may call Later, or run a
                // message loop of its own, without being run twice.
                const std::function<void()> handler = std::move(later_.front());
                later_.pop_front();
                CallEventHandler(handler);
            }
            return 0;
        case WM_CLOSE:
            CallEventHandler([this] { form_.Closing(); });
            // Closing has run by now in either case. A form with an owner is only hidden and keeps
            // its state for the next Show; one without is destroyed, and WM_DESTROY then ends the
            // message loop.
            if (form_.Owner()) {
                ShowWindow(handle_, SW_HIDE);
            } else {
                DestroyWindow(handle_);
            }
            return 0;
        case WM_DESTROY:
            if (!form_.Owner()) PostQuitMessage(0);
            return 0;
        default: break;
    }
    return DefWindowProcW(handle_, message, wParam, lParam);
}

}  // namespace native

// part_ is set only when the constructor has returned; the methods below that use it need Open to
// have run.
void TForm::Open() { part_.reset(new native::Form(*this)); }
native::Area& TForm::ClientArea() const { return *part_->clientArea; }
void TForm::Made(const ControlDescription&, TControl&) {}
void TForm::Finish() { part_->Finish(); }
void TForm::OnKey(Key key, std::function<void()> handler) { part_->OnKey(key, std::move(handler)); }
void TForm::AddContextMenu(std::span<const std::string_view> controls, std::string_view caption, Key shown,
                           std::function<void()> handler) {
    part_->AddContextMenu(controls, caption, shown, std::move(handler));
}

void TForm::CopyText(const std::string& text) {
    if (!native::SetClipboardText(part_->Handle(), native::WideWithCrLf(text))) {
        throw Exception(std::string(messages::ClipboardUnavailable));
    }
}

void TForm::Later(std::function<void()> handler) { part_->Later(std::move(handler)); }
void TForm::Show() { part_->Show(); }
// Sent, not posted: the form is already hidden or destroyed when this returns.
void TForm::Close() { SendMessageW(part_->Handle(), WM_CLOSE, 0, 0); }

TTimer::TTimer(TForm& form) : part_(new native::Timer(form.Part())) { part_->owner = this; }
void TTimer::SetInterval(int milliseconds) {
    // Zero and negative values become 1, so -5 is stored as 1.
    part_->interval = std::max(milliseconds, 1);
    // A running timer is restarted, so the new interval counts from now; a stopped one just keeps
    // the value for its next Start.
    if (part_->running) part_->Start();
}
int TTimer::Interval() const { return part_->interval; }
void TTimer::Start() { part_->Start(); }
void TTimer::Stop() { part_->Stop(); }
bool TTimer::Running() const { return part_->running; }
void TTimer::Tick() {
    if (OnTimer) CallEventHandler(OnTimer);
}

}  // namespace forms

