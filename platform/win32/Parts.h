#pragma once

// The Win32 backend's parts behind the layer's classes: each control is a
// window of the system's own controls, with what the layer adds to it; a form
// is a top-level window holding a scrolled client area. Shared by the
// backend's files and its Native.h, never seen by the program.
#include <windows.h>

#include <commctrl.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Application.h"
#include "platform/CellStyle.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/win32/MemoLines.h"

namespace forms::native {

// A control's window, made in an area and known from its handle (ControlOf).
class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    HWND Handle() const { return handle_; }

    // A notification from the system control (WM_COMMAND's code, WM_NOTIFY's
    // header); the area that holds the control passes them on.
    virtual void Command(unsigned code);
    virtual std::intptr_t Notify(std::intptr_t header);

    std::wstring hint;  // shown by a tooltip once the form is drawn

protected:
    Control(HWND parent, const wchar_t* windowClass, unsigned long style, unsigned long extendedStyle = 0);

private:
    HWND handle_;
};

template <class P, class C>
P& PartOf(const C& control) {
    return static_cast<P&>(control.Part());
}

class Area {
public:
    explicit Area(HWND inside) : window(inside) {}
    HWND window;
};

class Label final : public Control {
public:
    Label(Area& area, bool wraps);
};

class Button final : public Control {
public:
    Button(Area& area, TButton& owner);
    void Command(unsigned code) override;
    TButton& owner;
};

class Edit final : public Control {
public:
    Edit(Area& area, TEdit& owner);
    void Paste();  // as Ctrl+V, Shift+Insert or the edit's menu does
    TEdit& owner;
    bool numeric = false;  // its input scope set to numbers (TEdit::SetNumeric)
};

class GroupBox final : public Control {
public:
    explicit GroupBox(Area& area);
    HWND Frame() const { return frame_; }
    Area inside{Handle()};

private:
    HWND frame_;  // the system's group box, behind the controls it frames
};

class Memo final : public Control {
public:
    explicit Memo(Area& area);
    void Paste();  // as Ctrl+V, Shift+Insert or the memo's menu does
    TMemoLines lines{Handle()};
    int mostLines = 0;  // 0: any number

private:
    int CharactersPerLine() const;
};

class Choice final : public Control {
public:
    Choice(Area& area, TChoice& owner);
    void Command(unsigned code) override;
    TChoice& owner;
};

// The grid: a list view in report mode that asks for its texts (owner data),
// with each cell's shade, border and weight drawn by custom draw. A line break
// in a cell shows as a wide space: the list view's rows hold one line. Screen
// readers read a cell's text; the list view has no place for a longer description.
class Grid final : public Control {
public:
    Grid(Area& area, TStringGrid& owner);
    ~Grid() override;

    void SetColumnTitles(const std::vector<std::string>& titles);
    void SetSize(int rows, int columns);
    void SetCell(int row, int column, const std::string& text);
    void SetCellStyle(int row, int column, const CellStyle& style);
    // A list view's row is what a screen reader reaches, not its cells: a
    // row is described by its cells' descriptions, in order.
    void SetCellDescription(int row, int column, const std::string& text);
    CellStyle StyleAt(int row, int column) const;  // as it is drawn; plain outside the grid
    void SelectRow(int row);
    void FitToContents();
    void FitColumns(const std::vector<std::string>& widest, int from);
    void ResetBars();
    std::intptr_t Notify(std::intptr_t header) override;

    TStringGrid& owner;
    int rows = 0;
    int columns = 0;
    std::vector<std::wstring> cells;  // shown texts, row by row
    bool focusOnClick = true;

    std::size_t Index(int row, int column) const;

private:
    static LRESULT CALLBACK PressProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR);
    void Clicked(int row, int column);  // OnClickCell, for a cell of the grid
    void SetColumnCount(int count);
    HFONT BoldFont();
    // The widest of these texts, in bold where asked, with `padding` more pixels at 96 DPI.
    int WidestText(const std::vector<std::wstring>& texts, const std::vector<bool>& bold, int padding);
    int ThickBorder() const;
    void FitRows();
    void Untell();  // takes back every row's description from the system
    int FirstColumnIndent();

    std::vector<std::wstring> titles_;
    std::vector<CellStyle> styles_;
    std::vector<std::wstring> descriptions_;  // the cells', row by row
    std::vector<std::wstring> told_;          // each row's, as the system was given it
    HFONT boldFont_ = nullptr;  // the list's font made bold, for bold cells
    HFONT boldFrom_ = nullptr;  // the font it was made from
    bool selecting_ = false;    // a selection the program makes
    HIMAGELIST rowImages_ = nullptr;  // empty, for the rows' height
    int rowHeight_ = 0;
};

// A form's window: the client area that scrolls its controls, the keys it
// binds, its menus, timers and the handlers it runs later. Its jobs are in
// Form.cpp (making and messages), FormKeys.cpp, FormLayout.cpp and FormMenus.cpp.
class Form final {
public:
    explicit Form(TForm& owner);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    ~Form();

    HWND Handle() const { return handle_; }
    int ScreenDpi() const { return screenDpi_; }
    SystemColor Color() const { return description_.Color; }

    // Runs handler once the window has drawn itself, when nothing else is
    // waiting: for what the first frame can do without (hints, icons).
    void WhenIdle(std::function<void()> handler);
    // Gives the focus to the next control of the chain that can take it
    // (step -1: the previous), as Tab and Shift+Tab do, and scrolls it into
    // view when the user moved it (`scroll`), not when a control left the chain.
    void MoveFocus(int step, bool scroll = true);
    // The application's message loop hands every key press here first, with
    // the window it is meant for; true when the form used it.
    bool KeyDown(unsigned virtualKey, HWND target);
    // And every character typed; true when the form used it.
    bool CharDown(wchar_t character);
    // A context menu asked for on a window of this form; true when shown.
    bool ContextMenu(HWND clicked, std::intptr_t screenPoint);
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    void Finish();  // once its controls are made
    void Show();
    void Later(std::function<void()> handler);
    int Scale(int designed) const;
    void OnKey(Key key, std::function<void()> handler);
    void AddContextMenu(std::span<const std::string_view> controls, std::string_view caption, Key shown,
                        std::function<void()> handler);

    HWND client = nullptr;
    std::unique_ptr<Area> clientArea;
    std::map<std::uintptr_t, class Timer*> timers;  // by their id

    // What laying out asks of the window (Parts.h).
    void SetFontPixels(int pixels);
    Bounds Inside() const;
    void SetExtent(int width, int height);
    void ScrollHome();
    // Scrolls the client area just enough to show the control whole.
    void ScrollIntoView(HWND control);

private:
    struct MenuEntry {
        std::vector<HWND> targets;
        std::wstring caption;
        std::function<void()> handler;
    };

    LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam);
    void UpdateScrolling();
    void FitInWorkArea();
    void CreateHints();
    void Scroll(int bar, unsigned request);

    TForm& form_;
    const FormDescription& description_;
    HWND handle_ = nullptr;
    int screenDpi_ = 96;
    HFONT font_ = nullptr;
    bool redrawWhole_ = false;  // the font changed: the next layout draws every control anew
    int extentWidth_ = 0;  // the controls' extent at the current DPI
    int extentHeight_ = 0;
    int scrollX_ = 0;
    int scrollY_ = 0;
    bool scrolling_ = false;
    HWND focus_ = nullptr;  // the control that had the focus when the window was left
    std::vector<HWND> chain_;
    struct Binding {
        Key key;
        std::function<void()> handler;
    };
    std::map<unsigned, Binding> keys_;  // by virtual key, Ctrl's marked
    std::map<wchar_t, std::function<void()>> chars_;  // by the character typed
    std::vector<MenuEntry> menus_;
    std::deque<std::function<void()>> later_;
    std::vector<std::function<void()>> idle_;
};

class Timer final {
public:
    explicit Timer(Form& form);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    void Start();
    void Stop();

    Form& form;
    std::uintptr_t id;
    int interval = 1000;
    bool running = false;
    TTimer* owner = nullptr;
};

class Application final {
public:
    Application();
    ~Application();
    // Handles the messages waiting now, as Run does, and returns. False once
    // the main form has closed.
    bool ProcessMessages();
    void Dispatch(MSG& message);
    // Gives a main window the executable's icon, once it is wanted.
    void IconOn(HWND window);

    HICON bigIcon = nullptr;
    HICON smallIcon = nullptr;
    bool iconWanted = false;
    bool quit = false;
    int exitCode = 0;
};

}  // namespace forms::native
