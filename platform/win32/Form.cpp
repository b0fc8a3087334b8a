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
#include "platform/win32/Native.h"

namespace forms {

using native::Wide;

namespace {

constexpr UINT kLater = WM_APP + 1;
constexpr UINT_PTR kIdleTimer = 1;  // timers come after painting: what waits for the first frame

constexpr unsigned kWithCtrl = 0x10000;  // a bound key pressed with Ctrl

// The virtual keys that stand for a key, kWithCtrl added for those pressed with Ctrl.
std::vector<unsigned> VirtualKeys(Key key) {
    switch (key) {
        case Key::Left: return {VK_LEFT};
        case Key::Right: return {VK_RIGHT};
        case Key::Home: return {VK_HOME};
        case Key::End: return {VK_END};
        case Key::Escape: return {VK_ESCAPE};
        case Key::F2: return {VK_F2};
        case Key::P: return {'P'};
        case Key::CtrlC: return {kWithCtrl | 'C'};
        case Key::CtrlPlus: return {kWithCtrl | VK_OEM_PLUS, kWithCtrl | VK_ADD};
        case Key::CtrlMinus: return {kWithCtrl | VK_OEM_MINUS, kWithCtrl | VK_SUBTRACT};
        case Key::Ctrl0: return {kWithCtrl | '0', kWithCtrl | VK_NUMPAD0};
    }
    return {};
}

std::wstring KeyName(Key key) {
    switch (key) {
        case Key::Left: return L"Left";
        case Key::Right: return L"Right";
        case Key::Home: return L"Home";
        case Key::End: return L"End";
        case Key::Escape: return L"Esc";
        case Key::F2: return L"F2";
        case Key::P: return L"P";
        case Key::CtrlC: return L"Ctrl+C";
        case Key::CtrlPlus: return L"Ctrl++";
        case Key::CtrlMinus: return L"Ctrl+-";
        case Key::Ctrl0: return L"Ctrl+0";
    }
    return {};
}

bool Down(int key) { return (GetKeyState(key) & 0x8000) != 0; }

Bounds Of(const RECT& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

// The part of the screen a window may use: the work area of its monitor.
Bounds WorkAreaOf(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor)) return {};
    return Of(monitor.rcWork);
}

}  // namespace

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

void TForm::OnKey(Key key, std::function<void()> handler) {
    for (const unsigned code : VirtualKeys(key)) keys_[code] = handler;
}

void TForm::AddContextMenu(std::span<const std::string_view> controls, std::string_view caption, Key shown,
                           std::function<void()> handler) {
    MenuEntry entry{{}, Wide(caption) + L"\t" + KeyName(shown), std::move(handler)};
    for (const std::string_view name : controls) {
        if (name.empty()) {
            entry.targets.push_back(client_);
        } else {
            TControl* control = Control<TControl>(name);
            entry.targets.push_back(control->Handle());
            if (auto* box = dynamic_cast<TGroupBox*>(control)) entry.targets.push_back(box->Frame());
        }
    }
    menus_.push_back(std::move(entry));
}

bool TForm::ContextMenu(WindowHandle clicked, std::intptr_t screenPoint) {
    HMENU menu = CreatePopupMenu();
    std::vector<const MenuEntry*> shown;
    for (const MenuEntry& entry : menus_) {
        if (std::find(entry.targets.begin(), entry.targets.end(), clicked) == entry.targets.end()) continue;
        shown.push_back(&entry);
        AppendMenuW(menu, MF_STRING, shown.size(), entry.caption.c_str());
    }
    if (shown.empty()) {
        DestroyMenu(menu);
        return false;
    }
    POINT at{static_cast<short>(LOWORD(screenPoint)), static_cast<short>(HIWORD(screenPoint))};
    if (screenPoint == -1) {  // from the keyboard: at the window's corner
        RECT area{};
        GetWindowRect(clicked, &area);
        at = {area.left + 4, area.top + 4};
    }
    const auto chosen = static_cast<std::size_t>(
        TrackPopupMenuEx(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, handle_, nullptr));
    DestroyMenu(menu);
    if (chosen >= 1 && chosen <= shown.size()) CallEventHandler(shown[chosen - 1]->handler);
    return true;
}

void TForm::Later(std::function<void()> handler) {
    later_.push_back(std::move(handler));
    PostMessageW(handle_, kLater, 0, 0);
}

void TForm::WhenIdle(std::function<void()> handler) {
    idle_.push_back(std::move(handler));
    SetTimer(handle_, kIdleTimer, USER_TIMER_MINIMUM, nullptr);
}

// A tooltip for each control with a hint, shown by the system when the
// pointer rests on it.
void TForm::CreateHints() {
    for (Hint& hint : hints_) {
        HWND tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, handle_, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = hint.parent;
        tool.uId = reinterpret_cast<UINT_PTR>(hint.control);
        tool.lpszText = hint.text.data();
        SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    hints_.clear();
}

// Above the density it was designed for, a form grows with its controls, as
// the system would stretch a program that knows nothing of densities; at or
// below it, it keeps its outer size as described, unless it asks to scale.
bool TForm::ScalesOuterSize() const { return description_.ScalesOuterSize || screenDpi_ > designDpi_; }

void TForm::FitInWorkArea() {
    RECT self{};
    GetWindowRect(handle_, &self);
    const Bounds fitted = FitIn(Of(self), WorkAreaOf(handle_));
    SetWindowPos(handle_, nullptr, fitted.Left, fitted.Top, fitted.Width, fitted.Height, SWP_NOZORDER | SWP_NOACTIVATE);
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

int TForm::Scale(int designed) const { return Scaled(designed, screenDpi_, designDpi_, zoom_); }

void TForm::SetZoom(int percent) {
    percent = std::clamp(percent, 25, 400);
    if (percent == zoom_) return;
    const int was = zoom_;
    zoom_ = percent;
    RECT self{};
    GetWindowRect(handle_, &self);
    // The outer size grows or shrinks with the controls, from where the window is, within its work area.
    const int width = ScalesOuterSize() ? Scale(description_.Bounds.Width) : MulDiv(self.right - self.left, percent, was);
    const int height = ScalesOuterSize() ? Scale(description_.Bounds.Height) : MulDiv(self.bottom - self.top, percent, was);
    const Bounds fitted = FitIn({self.left, self.top, width, height}, WorkAreaOf(handle_));
    SetWindowPos(handle_, nullptr, fitted.Left, fitted.Top, fitted.Width, fitted.Height, SWP_NOZORDER | SWP_NOACTIVATE);
    Lay();
}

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

void TForm::Lay() {
    LOGFONTW font{};
    font.lfHeight = -std::max(1, Scale(std::abs(description_.Font.Height)));
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = CLEARTYPE_QUALITY;
    lstrcpynW(font.lfFaceName, Wide(description_.Font.Name).c_str(), LF_FACESIZE);
    HFONT made = CreateFontIndirectW(&font);
    HDC dc = GetDC(handle_);
    const HGDIOBJ was = SelectObject(dc, made);
    extentWidth_ = extentHeight_ = 0;
    for (const Placed& p : placed_) {
        const HWND window = p.control->Handle();
        SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(made), FALSE);
        const Bounds& b = p.row->Bounds;
        int width = Scale(b.Width);
        if (p.row->Kind == ControlKind::Label) {  // a label takes its text's width
            const std::wstring text = native::WindowText(window);
            SIZE size{};
            GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
            width = size.cx;
        }
        const int height = Scale(b.Height);
        // A drop-down list's height is that of its field and its open list together.
        MoveWindow(window, Scale(b.Left), Scale(b.Top), width, p.row->Kind == ControlKind::Choice ? height * 8 : height,
                   TRUE);
        if (auto* box = dynamic_cast<TGroupBox*>(p.control)) {
            SendMessageW(box->Frame(), WM_SETFONT, reinterpret_cast<WPARAM>(made), FALSE);
            MoveWindow(box->Frame(), 0, 0, width, height, TRUE);
        }
        if (p.row->Parent.empty()) {
            extentWidth_ = std::max(extentWidth_, Scale(b.Left) + width);
            extentHeight_ = std::max(extentHeight_, Scale(b.Top) + height);
        }
    }
    SelectObject(dc, was);
    ReleaseDC(handle_, dc);
    if (font_) DeleteObject(static_cast<HFONT>(font_));
    font_ = made;
    UpdateScrolling();
}

// The client area is as large as the controls' extent, or the window's inside
// when that is larger; scroll bars show the rest.
void TForm::UpdateScrolling() {
    if (scrolling_) return;
    scrolling_ = true;
    for (int pass = 0; pass < 2; ++pass) {  // a bar that appears makes the inside smaller
        RECT inside{};
        GetClientRect(handle_, &inside);
        const int width = inside.right;
        const int height = inside.bottom;
        scrollX_ = std::clamp(scrollX_, 0, std::max(0, extentWidth_ - width));
        scrollY_ = std::clamp(scrollY_, 0, std::max(0, extentHeight_ - height));
        SCROLLINFO bar{};
        bar.cbSize = sizeof bar;
        bar.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        bar.nMax = extentWidth_ - 1;
        bar.nPage = static_cast<UINT>(std::max(width, 0));
        bar.nPos = scrollX_;
        SetScrollInfo(handle_, SB_HORZ, &bar, TRUE);
        bar.nMax = extentHeight_ - 1;
        bar.nPage = static_cast<UINT>(std::max(height, 0));
        bar.nPos = scrollY_;
        SetScrollInfo(handle_, SB_VERT, &bar, TRUE);
        MoveWindow(client_, -scrollX_, -scrollY_, std::max(extentWidth_, width), std::max(extentHeight_, height), TRUE);
    }
    scrolling_ = false;
}

void TForm::Scroll(int which, unsigned request) {
    SCROLLINFO bar{};
    bar.cbSize = sizeof bar;
    bar.fMask = SIF_ALL;
    GetScrollInfo(handle_, which, &bar);
    int& position = which == SB_HORZ ? scrollX_ : scrollY_;
    const int line = Scale(16);
    switch (request) {
        case SB_LINEUP: position -= line; break;
        case SB_LINEDOWN: position += line; break;
        case SB_PAGEUP: position -= static_cast<int>(bar.nPage); break;
        case SB_PAGEDOWN: position += static_cast<int>(bar.nPage); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: position = bar.nTrackPos; break;
        case SB_TOP: position = 0; break;
        case SB_BOTTOM: position = bar.nMax; break;
        default: return;
    }
    UpdateScrolling();
}

// Scrolls the client area just enough to show the control whole, or its
// top-left corner when it is larger than the window's inside.
void TForm::ScrollIntoView(WindowHandle control) {
    RECT shown{};
    GetWindowRect(control, &shown);
    MapWindowPoints(nullptr, client_, reinterpret_cast<POINT*>(&shown), 2);  // within the whole client area
    RECT inside{};
    GetClientRect(handle_, &inside);
    const auto bring = [](int& scroll, int from, int to, int view) {
        if (to > scroll + view) scroll = to - view;
        if (from < scroll) scroll = from;
    };
    const int x = scrollX_;
    const int y = scrollY_;
    bring(scrollX_, shown.left, shown.right, inside.right);
    bring(scrollY_, shown.top, shown.bottom, inside.bottom);
    if (x != scrollX_ || y != scrollY_) UpdateScrolling();
}

void TForm::MoveFocus(int step) {
    if (chain_.empty()) return;
    const HWND focused = GetFocus();
    auto at = std::find(chain_.begin(), chain_.end(), focused);
    std::ptrdiff_t index = at == chain_.end() ? (step > 0 ? -1 : 0) : at - chain_.begin();
    const auto size = static_cast<std::ptrdiff_t>(chain_.size());
    for (std::ptrdiff_t tried = 0; tried < size; ++tried) {
        index = (index + step + size) % size;
        const HWND next = chain_[static_cast<std::size_t>(index)];
        if (!IsWindowEnabled(next) || !IsWindowVisible(next)) continue;
        SendMessageW(handle_, WM_UPDATEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
        SetFocus(next);
        if (dynamic_cast<TEdit*>(native::ControlOf(next))) SendMessageW(next, EM_SETSEL, 0, -1);  // an edit reached by Tab is selected
        ScrollIntoView(next);
        return;
    }
}

bool TForm::KeyDown(unsigned key, WindowHandle target) {
    const bool control = Down(VK_CONTROL);
    const bool shift = Down(VK_SHIFT);
    const bool alt = Down(VK_MENU);
    // Keys bound with Ctrl take Shift too (Ctrl++ is Shift's + on many keyboards).
    if (!alt && (control || !shift)) {
        if (const auto bound = keys_.find(control ? kWithCtrl | key : key); bound != keys_.end()) {
            CallEventHandler(bound->second);
            return true;
        }
    }
    if (key == VK_TAB && !control && !alt) {
        MoveFocus(shift ? -1 : 1);
        return true;
    }
    TControl* focused = native::ControlOf(target);
    if (key == VK_RETURN && !control && !alt) {
        if (auto* button = dynamic_cast<TButton*>(focused)) {
            button->Click();  // Enter presses the focused button; there is no default button
            return true;
        }
        return dynamic_cast<TEdit*>(focused) != nullptr;  // a single-line edit takes no line break
    }
    if (key == VK_ESCAPE) return dynamic_cast<TEdit*>(focused) || dynamic_cast<TMemo*>(focused);
    if (key == 'A' && control && !shift && !alt && (dynamic_cast<TEdit*>(focused) || dynamic_cast<TMemo*>(focused))) {
        SendMessageW(target, EM_SETSEL, 0, -1);
        return true;
    }
    return false;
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
