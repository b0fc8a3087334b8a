// The Win32 form: made from its description, its controls, timers and
// clipboard, placed beside another, and the messages it receives. Its keys,
// layout and menus are in FormKeys.cpp, FormLayout.cpp and FormMenus.cpp.
#include "platform/win32/Form.h"

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/EventHandlers.h"
#include "platform/Exception.h"
#include "platform/Placement.h"
#include "platform/win32/FormParts.h"
#include "platform/win32/Native.h"

namespace forms {

using native::Wide;
using namespace formparts;

TForm::TForm(const FormDescription& description, TForm* owner)
    : name_(description.Name),
      description_(description),
      owner_(owner),
      designDpi_(description.PixelsPerInch > 0 ? description.PixelsPerInch : 96) {
    if (const std::string_view fault = DescriptionFault(description); !fault.empty()) {
        throw std::logic_error("form " + std::string(description.Name) + ": " + std::string(fault));
    }
    const HWND ownerWindow = owner ? owner->Handle() : nullptr;
    handle_ = CreateWindowExW(WS_EX_CONTROLPARENT, native::FormClass(), Wide(description.Caption).c_str(),
                              WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, description.Bounds.Left, description.Bounds.Top,
                              description.Bounds.Width, description.Bounds.Height, ownerWindow, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    if (!handle_) throw std::runtime_error("the window " + name_ + " could not be created");
    native::Attach(handle_, this);
    screenDpi_ = native::DpiOf(handle_);
    if (ScalesOuterSize()) {
        SetWindowPos(handle_, nullptr, 0, 0, Scale(description.Bounds.Width), Scale(description.Bounds.Height),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    client_ = CreateWindowExW(WS_EX_CONTROLPARENT, native::ContainerClass(), L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
                              0, 0, 0, 0, handle_, nullptr, GetModuleHandleW(nullptr), nullptr);
    CreateControls(description);
    LinkLabels(description);
    BuildTabChain(description);
    Lay();
    if (!hints_.empty()) WhenIdle([this] { CreateHints(); });
    if (owner) {
        owner->owned_.emplace_back(this);
        WhenIdle([this] {  // the owner's icon, once it has one
            for (const WPARAM size : {ICON_BIG, ICON_SMALL}) {
                const LRESULT icon = SendMessageW(owner_->Handle(), WM_GETICON, size, 0);
                if (icon) SendMessageW(handle_, WM_SETICON, size, icon);
            }
        });
    }
}

TForm::~TForm() {
    auto owned = std::move(owned_);  // they go first, and leave this list alone
    owned.clear();
    if (owner_) {
        auto& siblings = owner_->owned_;
        const auto self = std::find_if(siblings.begin(), siblings.end(), [this](const auto& f) { return f.get() == this; });
        if (self != siblings.end()) self->release(), siblings.erase(self);
    }
    if (IsWindow(handle_)) {
        RemovePropW(handle_, L"forms.form");
        DestroyWindow(handle_);
    }
    controls_.clear();
    if (font_) DeleteObject(static_cast<HFONT>(font_));
}

TTimer::TTimer(TForm& form) : form_(form), id_(kIdleTimer + 1) {
    while (form_.timers_.contains(id_)) ++id_;
    form_.timers_[id_] = this;
}

TTimer::~TTimer() {
    Stop();
    form_.timers_.erase(id_);
}

void TTimer::SetInterval(int milliseconds) {
    interval_ = std::max(milliseconds, 1);
    if (running_) Start();
}

void TTimer::Start() {
    running_ = SetTimer(form_.Handle(), id_, static_cast<UINT>(interval_), nullptr) != 0;
}

void TTimer::Stop() {
    if (running_) KillTimer(form_.Handle(), id_);
    running_ = false;
}

void TTimer::Tick() {
    if (OnTimer) CallEventHandler(OnTimer);
}

void TForm::CopyText(const std::string& text) {
    std::wstring lines;
    for (const wchar_t c : native::Wide(text)) {
        if (c == L'\n') lines += L'\r';
        lines += c;
    }
    if (!native::SetClipboardText(handle_, lines)) {
        throw Exception("Le presse-papiers est occupé par un autre programme ; réessayez.");
    }
}

void TForm::Later(std::function<void()> handler) {
    later_.push_back(std::move(handler));
    PostMessageW(handle_, kLater, 0, 0);
}

void TForm::WhenIdle(std::function<void()> handler) {
    idle_.push_back(std::move(handler));
    SetTimer(handle_, kIdleTimer, USER_TIMER_MINIMUM, nullptr);
}

void TForm::Show() {
    FitInWorkArea();
    ShowWindow(handle_, SW_SHOW);
    UpdateWindow(handle_);
}

void TForm::ShowBeside(TForm& other) {
    if (!placedBeside_) {
        placedBeside_ = true;
        RECT beside{};
        GetWindowRect(other.Handle(), &beside);
        RECT self{};
        GetWindowRect(handle_, &self);
        const SideBySide placed = PlaceBeside(Of(self), Of(beside), WorkAreaOf(other.Handle()));
        const Bounds& w = placed.Window;
        SetWindowPos(handle_, nullptr, w.Left, w.Top, w.Width, w.Height, SWP_NOZORDER | SWP_NOACTIVATE);
        if (placed.Other.Left != beside.left || placed.Other.Top != beside.top) {
            SetWindowPos(other.Handle(), nullptr, placed.Other.Left, placed.Other.Top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    SetWindowPos(handle_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    SetForegroundWindow(handle_);
    SetActiveWindow(handle_);
}

void TForm::Close() { SendMessageW(handle_, WM_CLOSE, 0, 0); }

void TForm::CreateControls(const FormDescription& description) {
    for (const ControlDescription& row : description.Controls) {
        const HWND parent = row.Parent.empty() ? client_ : Control<TControl>(row.Parent)->Handle();
        std::unique_ptr<TControl> control;
        switch (row.Kind) {
            case ControlKind::Label:
            case ControlKind::Text: {
                auto label = std::make_unique<TLabel>(parent, row.Kind == ControlKind::Text);
                label->SetCaption(std::string(row.Caption));
                control = std::move(label);
                break;
            }
            case ControlKind::Button: {
                auto button = std::make_unique<TButton>(parent);
                SetWindowTextW(button->Handle(), Wide(row.Caption).c_str());
                control = std::move(button);
                break;
            }
            case ControlKind::Edit: control = std::make_unique<TEdit>(parent); break;
            case ControlKind::GroupBox: {
                auto box = std::make_unique<TGroupBox>(parent);
                box->SetCaption(std::string(row.Caption));
                control = std::move(box);
                break;
            }
            case ControlKind::Memo: control = std::make_unique<TMemo>(parent); break;
            case ControlKind::Grid: control = std::make_unique<TStringGrid>(parent); break;
            case ControlKind::Choice: control = std::make_unique<TChoice>(parent); break;
        }
        if (!row.Hint.empty()) hints_.push_back({parent, control->Handle(), Wide(row.Hint)});
        placed_.push_back({control.get(), &row});
        controls_.emplace(std::string(row.Name), std::move(control));
    }
    // A group box's frame stays behind the controls it holds.
    for (const Placed& p : placed_) {
        if (auto* box = dynamic_cast<TGroupBox*>(p.control)) {
            SetWindowPos(box->Frame(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
    }
}

// A screen reader names a control from the label just before it: each label
// is put right before the control it names.
void TForm::LinkLabels(const FormDescription& description) {
    for (const ControlDescription& row : description.Controls) {
        if (row.Kind != ControlKind::Label || row.FocusControl.empty()) continue;
        const HWND label = Control<TControl>(row.Name)->Handle();
        const HWND target = Control<TControl>(row.FocusControl)->Handle();
        if (GetParent(label) == GetParent(target)) {
            SetWindowPos(target, label, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
    }
}

void TForm::BuildTabChain(const FormDescription& description) {
    for (const std::string_view name : TabChain(description)) chain_.push_back(Control<TControl>(name)->Handle());
}

std::intptr_t __stdcall TForm::WindowProc(WindowHandle window, unsigned message, std::uintptr_t wParam,
                                          std::intptr_t lParam) {
    if (TForm* form = native::FormOf(window)) {
        try {
            return form->Receive(message, wParam, lParam);
        } catch (...) {  // never into the system's frames: to the error display, as from a handler
            CallEventHandler([] { throw; });
            return 0;
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

std::intptr_t TForm::Receive(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    switch (message) {
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) {
                const HWND focused = GetFocus();
                if (focused && IsChild(handle_, focused)) focus_ = focused;
            } else {
                const HWND back = focus_ && IsWindow(focus_) && IsWindowEnabled(focus_) ? focus_ : nullptr;
                if (back) {
                    SetFocus(back);
                } else if (!chain_.empty()) {
                    MoveFocus(1);
                }
            }
            return 0;
        case WM_ERASEBKGND: return native::EraseInFormColour(handle_, reinterpret_cast<HDC>(wParam));
        case WM_SIZE: UpdateScrolling(); return 0;
        case WM_HSCROLL: Scroll(SB_HORZ, LOWORD(wParam)); return 0;
        case WM_VSCROLL: Scroll(SB_VERT, LOWORD(wParam)); return 0;
        case WM_DPICHANGED: {
            screenDpi_ = HIWORD(wParam);
            const auto* suggested = reinterpret_cast<const RECT*>(lParam);
            RECT now{};
            GetWindowRect(handle_, &now);
            const bool scales = ScalesOuterSize();
            SetWindowPos(handle_, nullptr, suggested->left, suggested->top,
                         scales ? suggested->right - suggested->left : now.right - now.left,
                         scales ? suggested->bottom - suggested->top : now.bottom - now.top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            FitInWorkArea();
            Lay();
            return 0;
        }
        case WM_CONTEXTMENU:
            if (ContextMenu(reinterpret_cast<HWND>(wParam), lParam)) return 0;
            break;
        case WM_TIMER:
            if (const auto timer = timers_.find(wParam); timer != timers_.end()) {
                timer->second->Tick();
                return 0;
            }
            if (wParam == kIdleTimer) {
                KillTimer(handle_, kIdleTimer);
                for (const auto& handler : std::exchange(idle_, {})) CallEventHandler(handler);
                return 0;
            }
            break;
        case kLater:
            if (!later_.empty()) {
                const std::function<void()> handler = std::move(later_.front());
                later_.pop_front();
                CallEventHandler(handler);
            }
            return 0;
        case WM_CLOSE:
            if (owner_) {
                ShowWindow(handle_, SW_HIDE);
            } else {
                DestroyWindow(handle_);
            }
            return 0;
        case WM_DESTROY:
            if (!owner_) PostQuitMessage(0);
            return 0;
        default: break;
    }
    return DefWindowProcW(handle_, message, wParam, lParam);
}

}  // namespace forms
