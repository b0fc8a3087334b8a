// The window on the Win32 backend, run under wine: bounds at the screen's DPI,
// captions, focus and the Tab chain, the memo's line rules, a search, errors
// that keep the results, and the step window's keys.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Colours.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/win32/Native.h"
#include "window/DeroulementU.h"
#include "window/ExerciceU.h"
#include "window/GrilleListe.h"
#include "window/VeskU.h"

using forms::native::Handle;
using forms::native::ScreenDpi;
template <class T>
HWND Handle(const std::unique_ptr<T>& form) {
    return Handle(form.get());
}
template <class T>
int ScreenDpi(const std::unique_ptr<T>& form) {
    return ScreenDpi(form.get());
}

namespace {

forms::TApplication& App() {
    static auto* application = new forms::TApplication("Win32WindowTest.exe");
    return *application;
}

RECT Within(HWND window) {  // a window's rectangle in its parent's client coordinates
    RECT r{};
    GetWindowRect(window, &r);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

class Win32Window : public ::testing::Test {
protected:
    void SetUp() override {
        RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\dichotomie");  // the windows' settings start empty
        App().OnException = [this](const std::string& message) { errors.push_back(message); };
        App().SetIcon({});
        form = std::make_unique<TFVesk>();
        form->Show();
        SetForegroundWindow(Handle(form));
        Pump();
    }
    void TearDown() override {
        form.reset();
        Pump();
        App().OnException = nullptr;
    }

    void Pump() {
        for (int i = 0; i < 5; ++i) {
            forms::native::ProcessMessages();
            Sleep(5);
        }
    }
    // A key as the message loop gets it, sent to the control that has the focus.
    void Key(WPARAM key) {
        HWND focused = GetFocus();
        PostMessageW(focused, WM_KEYDOWN, key, 1);
        PostMessageW(focused, WM_KEYUP, key, 1 | (1u << 30) | (1u << 31));
        Pump();
    }
    void Search(const std::string& list, const std::string& value) {
        form->MNombres->SetText(list);
        form->ECherche->SetText(value);
        SetFocus(Handle(form->BCherche));
        Key(VK_RETURN);
    }
    // The same key with Ctrl held, as the message loop sees it.
    void CtrlKey(WPARAM key, int times = 1) {
        HoldCtrl(true);
        for (int k = 0; k < times; ++k) Key(key);
        HoldCtrl(false);
    }
    static void HoldCtrl(bool down) {
        BYTE keys[256] = {};
        GetKeyboardState(keys);
        keys[VK_CONTROL] = down ? 0x80 : 0;
        SetKeyboardState(keys);
    }
    // An entry of a drop-down list chosen as the user does: the list tells its parent.
    static void Choose(const forms::TChoice* list, int index) {
        HWND choice = Handle(list);
        SendMessageW(choice, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
        SendMessageW(GetParent(choice), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(choice), CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(choice));
    }
    // Searches, then opens the step window with F2.
    TFDeroulement* OpenSteps(const std::string& list = "1\n3\n5\n5\n5\n8\n9", const std::string& value = "5") {
        Search(list, value);
        Key(VK_F2);
        return form->FDeroulement();
    }

    std::unique_ptr<TFVesk> form;
    std::vector<std::string> errors;
};

// The controls' places at the screen's DPI are the behaviour suite's; here
// what is the system's: the outer size kept as designed, and the font's face.
TEST_F(Win32Window, OuterSizeAndFontAsDesigned) {
    const char* wanted = std::getenv("DICHOTOMIE_TEST_DPI");
    ASSERT_NE(wanted, nullptr) << "DICHOTOMIE_TEST_DPI is not set";
    ASSERT_EQ(ScreenDpi(form), std::atoi(wanted));

    RECT outer{};
    GetWindowRect(Handle(form), &outer);
    EXPECT_EQ(outer.left, 192);
    EXPECT_EQ(outer.top, 125);
    EXPECT_EQ(outer.right - outer.left, 283) << "the outer size is kept as designed";
    EXPECT_EQ(outer.bottom - outer.top, 480);

    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Handle(form->ECherche), WM_GETFONT, 0, 0)), sizeof font, &font);
    EXPECT_STREQ(font.lfFaceName, L"MS Sans Serif");
    EXPECT_EQ(font.lfHeight, -form->Scale(13));
}

TEST_F(Win32Window, MovingToAScreenOfAnotherDpiRescalesTheControls) {
    RECT outer{};
    GetWindowRect(Handle(form), &outer);
    RECT suggested{300, 200, 300 + 2 * (outer.right - outer.left), 200 + 2 * (outer.bottom - outer.top)};
    const int dpi = 2 * ScreenDpi(form);
    SendMessageW(Handle(form), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    Pump();
    EXPECT_EQ(ScreenDpi(form), dpi);
    EXPECT_EQ(form->Scale(120), dpi);  // designed at 120 DPI
    RECT now{};
    GetWindowRect(Handle(form), &now);
    // Above the designed density the window grows with its controls, as far
    // as the work area allows, and scrolls the rest.
    EXPECT_EQ(now.left, 300) << "placed where the system suggests";
    EXPECT_EQ(now.right - now.left, suggested.right - suggested.left);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(Handle(form), MONITOR_DEFAULTTONEAREST), &monitor);
    EXPECT_GE(now.top, monitor.rcWork.top);
    EXPECT_LE(now.bottom, monitor.rcWork.bottom) << "within the work area";
    // Tab brings each control it reaches into view.
    for (HWND control : {Handle(form->EA), Handle(form->BCherche)}) {
        while (GetFocus() != control) Key(VK_TAB);
        RECT shown{};
        GetWindowRect(control, &shown);
        RECT inside{};
        GetClientRect(Handle(form), &inside);
        MapWindowPoints(Handle(form), nullptr, reinterpret_cast<POINT*>(&inside), 2);
        EXPECT_GE(shown.top, inside.top);
        EXPECT_LE(shown.bottom, inside.bottom);
    }
    const RECT memo = Within(Handle(form->MNombres));
    EXPECT_EQ(memo.right - memo.left, form->Scale(185));
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Handle(form->MNombres), WM_GETFONT, 0, 0)), sizeof font, &font);
    EXPECT_EQ(font.lfHeight, -form->Scale(13));
}

TEST_F(Win32Window, ScrollBarsShowWhatASmallerWindowHides) {
    const auto range = [&](int bar) {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE;
        GetScrollInfo(Handle(form), bar, &info);
        return info.nMax + 1 - static_cast<int>(info.nPage);
    };
    EXPECT_LE(range(SB_VERT), 0) << "at its designed size everything shows";
    SetWindowPos(Handle(form), nullptr, 0, 0, 150, 200, SWP_NOMOVE | SWP_NOZORDER);
    Pump();
    EXPECT_GT(range(SB_VERT), 0);
    EXPECT_GT(range(SB_HORZ), 0);
    SendMessageW(Handle(form), WM_VSCROLL, SB_BOTTOM, 0);
    Pump();
    const RECT memo = Within(Handle(form->GBNombres));
    EXPECT_EQ(memo.top, form->Scale(80)) << "controls keep their places on the scrolled area";
    RECT area = Within(GetParent(Handle(form->GBNombres)));
    EXPECT_LT(area.top, 0) << "the area moved up";
}

// What the first frame goes without comes once it is drawn: the icon, in the
// step window too, and the button's hint.
TEST_F(Win32Window, IconAndHintFollowTheFirstFrame) {
    // Windows made by CreateForm get the icon; this one is made by the test.
    SendMessageW(Handle(form), WM_SETICON, ICON_SMALL,
                 reinterpret_cast<LPARAM>(LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, 16, 16, 0)));
    Key(VK_F2);
    Pump();
    EXPECT_NE(SendMessageW(Handle(form->FDeroulement()), WM_GETICON, ICON_SMALL, 0), 0);

    struct Found {
        HWND owner;
        std::wstring text;
    } found{Handle(form), {}};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM data) -> BOOL {
            auto& f = *reinterpret_cast<Found*>(data);
            if (ClassOf(window) != L"tooltips_class32" || GetWindow(window, GW_OWNER) != f.owner) return TRUE;
            wchar_t text[128] = {};
            TTTOOLINFOW tool{};
            tool.cbSize = sizeof tool;
            tool.lpszText = text;
            if (SendMessageW(window, TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&tool))) f.text = text;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    EXPECT_EQ(found.text, L"Entrée ou Espace : chercher — F2 : déroulement pas à pas");
}

TEST_F(Win32Window, CaptionsAndControls) {
    wchar_t title[64] = {};
    GetWindowTextW(Handle(form), title, 64);
    EXPECT_STREQ(title, L"Recherche dichotomique");
    EXPECT_EQ(form->BCherche->Caption(), "Cherche");
    EXPECT_EQ(form->LX->Caption(), "X=");
    EXPECT_EQ(form->LDe->Caption(), "de");
    EXPECT_EQ(form->LA->Caption(), "à");
    EXPECT_EQ(form->GBTrouve->Caption(), "X trouvé");
    EXPECT_EQ(form->GBNombres->Caption(), "Nombres");
    EXPECT_EQ(ClassOf(Handle(form->MNombres)), L"Edit");
    const LONG_PTR memo = GetWindowLongPtrW(Handle(form->MNombres), GWL_STYLE);
    EXPECT_TRUE(memo & ES_MULTILINE);
    EXPECT_FALSE(memo & (WS_VSCROLL | WS_HSCROLL)) << "no scroll bars";
    EXPECT_FALSE(memo & ES_AUTOHSCROLL) << "long lines wrap";
    EXPECT_EQ(App().Title(), "Win32windowtest");
}

// Puts text on the clipboard, all `length` characters of it, NULs included.
void SetClipboard(const std::wstring& text) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    auto* copy = static_cast<wchar_t*>(GlobalLock(data));
    std::copy(text.begin(), text.end(), copy);
    copy[text.size()] = L'\0';
    GlobalUnlock(data);
    SetClipboardData(CF_UNICODETEXT, data);
    CloseClipboard();
}

struct PasteCase {
    const char* name;
    bool intoMemo;
    std::wstring pasted;
    std::string kept;  // what the control then holds; empty: the paste is refused
    std::string refusal;
};

// Each paste is answered at once, and either kept whole, its line breaks made
// the memo's, or refused with a message, the control keeping what it had.
TEST_F(Win32Window, HostilePastesAreKeptWholeOrRefused) {
    const std::string tooManyLines =
        "Collage refusé\u00A0: la liste compterait plus de 100\u00A0lignes\u00A0; elle en accepte 100 au plus";
    const std::string unshowable =
        "Collage refusé\u00A0: ce texte met un signe d’écriture de droite à gauche sur un caractère de gauche à droite, "
        "que ce système ne sait pas afficher sans arrêter le programme";
    std::wstring shortLines;
    for (int i = 0; i < 1000000; ++i) shortLines += L"7\r\n";
    const std::vector<PasteCase> cases = {
        {"1,000,000 digits on one line", true, std::wstring(1000000, L'1'), "", tooManyLines},
        {"20,000 digits on one line", true, std::wstring(20000, L'1'), "", tooManyLines},
        {"1,000,000 short lines", true, shortLines, "", tooManyLines},
        {"lone CRs", true, L"1\r2\r3", "1\n2\n3", ""},
        {"lone LFs", true, L"1\n2\n", "1\n2\n", ""},
        {"a NUL", true, std::wstring(L"1\n2\0" L"3\n4", 7), "",
         "Collage refusé\u00A0: le texte contient un caractère nul, que ce champ ne peut pas garder"},
        {"a line break into X=", false, L"5\n6", "",
         "Collage refusé\u00A0: le texte compte plusieurs lignes\u00A0; ce champ n’en prend qu’une"},
        {"1,000 characters into X=", false, std::wstring(999, L'0') + L"5", std::string(999, '0') + "5", ""},
        {"40,001 characters into X=", false, std::wstring(40000, L'0') + L"5", "",
         "Texte refusé\u00A0: le champ compterait 40001\u00A0caractères\u00A0; il en accepte 1000 au plus"},
        // Wine's edit control stopped the program on showing these (a
        // Hebrew point on a letter of another script, after a right-to-left one).
        {"eight scripts into X=", false, L"\u07E9\u1830\u0AA0\u0481\u0C18\u1379\u0A95\u05B4", "", unshowable},
        {"eight scripts into the list", true, L"\u07E9\u1830\u0AA0\u0481\u0C18\u1379\u0A95\u05B4", "", unshowable},
    };
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        form->MNombres->SetText("5\n7");
        form->ECherche->SetText("7");
        const HWND target = c.intoMemo ? Handle(form->MNombres) : Handle(form->ECherche);
        const auto held = [&] { return c.intoMemo ? form->MNombres->Text() : form->ECherche->Text(); };
        const std::string before = held();
        SetClipboard(c.pasted);
        SetFocus(target);
        SendMessageW(target, EM_SETSEL, 0, -1);

        SendMessageW(target, WM_PASTE, 0, 0);  // what it reads is bounded (PasteRulesTest), not timed here
        Pump();
        if (c.kept.empty()) {
            EXPECT_EQ(errors, std::vector<std::string>{c.refusal});
            EXPECT_EQ(held(), before);
        } else {
            EXPECT_TRUE(errors.empty());
            EXPECT_EQ(held(), c.kept);
        }
    }
}

// The error box fits the screen whatever the quoted text, and Ctrl+C in it
// copies the message whole.
TEST_F(Win32Window, ErrorBoxFitsTheScreen) {
    App().OnException = nullptr;  // the system's box
    const std::string value(40001, '1');
    form->ECherche->SetText(value);
    static RECT box;
    static std::wstring copied;
    static std::wstring text;
    box = {};
    copied.clear();
    text.clear();
    SetTimer(nullptr, 0, 200, [](HWND, UINT, UINT_PTR timer, DWORD) {
        HWND found = nullptr;
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND window, LPARAM out) -> BOOL {
                wchar_t name[16] = {};
                GetClassNameW(window, name, 16);
                if (std::wstring(name) == L"#32770" && IsWindowVisible(window)) *reinterpret_cast<HWND*>(out) = window;
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&found));
        if (!found) return;
        KillTimer(nullptr, timer);
        GetWindowRect(found, &box);
        wchar_t shown[512] = {};
        GetDlgItemTextW(found, 0xFFFF, shown, 512);  // the box's text
        text = shown;
        BYTE keys[256] = {};
        GetKeyboardState(keys);
        keys[VK_CONTROL] = 0x80;
        SetKeyboardState(keys);
        MSG press{found, WM_KEYDOWN, 'C', 1, 0, {}};
        CallMsgFilterW(&press, MSGF_DIALOGBOX);
        keys[VK_CONTROL] = 0;
        SetKeyboardState(keys);
        if (OpenClipboard(nullptr)) {
            if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
                copied = static_cast<const wchar_t*>(GlobalLock(data));
                GlobalUnlock(data);
            }
            CloseClipboard();
        }
        PostMessageW(found, WM_COMMAND, IDOK, 0);
    });
    SetFocus(Handle(form->BCherche));
    Key(VK_RETURN);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(Handle(form), MONITOR_DEFAULTTONEAREST), &monitor);
    EXPECT_GT(box.right, box.left) << "no box was seen";
    EXPECT_GE(box.left, monitor.rcWork.left);
    EXPECT_LE(box.right, monitor.rcWork.right);
    EXPECT_LE(box.bottom, monitor.rcWork.bottom);
    EXPECT_EQ(text.substr(0, 23), L"'" + std::wstring(20, L'1') + L"\u2026'");
    EXPECT_EQ(copied, L"'" + std::wstring(40001, L'1') + L"' is not a valid integer value.");
}

// Beside the main window on a 1024x768 screen, the step window covers none of
// it; once the user has moved it, F2 shows it where it was left.
TEST_F(Win32Window, StepWindowOpensBesideAndStaysWhereMoved) {
    Search("1\n3\n5\n5\n5\n8\n9", "5");
    Key(VK_F2);
    TFDeroulement* steps = form->FDeroulement();
    ASSERT_NE(steps, nullptr);
    EXPECT_EQ(GetWindow(Handle(steps), GW_OWNER), Handle(form)) << "a window of its own that goes with the main one";
    RECT main{};
    RECT shown{};
    RECT overlap{};
    GetWindowRect(Handle(form), &main);
    GetWindowRect(Handle(steps), &shown);
    EXPECT_FALSE(IntersectRect(&overlap, &main, &shown)) << "the step window covers the main window";
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(Handle(form), MONITOR_DEFAULTTONEAREST), &monitor);
    EXPECT_GE(main.left, monitor.rcWork.left);
    EXPECT_LE(shown.right, monitor.rcWork.right);

    SetWindowPos(Handle(steps), nullptr, 40, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    SetForegroundWindow(Handle(steps));
    Pump();
    Key(VK_ESCAPE);
    EXPECT_FALSE(IsWindowVisible(Handle(steps)));
    form->MontreDeroulement();  // as F2 does
    Pump();
    RECT again{};
    GetWindowRect(Handle(steps), &again);
    EXPECT_EQ(again.left, 40);
    EXPECT_EQ(again.top, 30);
}

// The step window has no minimize button of its own: it goes down with the
// main window and comes back with it.
TEST_F(Win32Window, StepWindowGoesDownAndComesBackWithTheMainOne) {
    TFDeroulement* steps = OpenSteps();
    ASSERT_NE(steps, nullptr);
    EXPECT_TRUE(GetWindowLongPtrW(Handle(form), GWL_STYLE) & WS_MINIMIZEBOX);
    EXPECT_FALSE(GetWindowLongPtrW(Handle(steps), GWL_STYLE) & WS_MINIMIZEBOX);
    SendMessageW(Handle(form), WM_SYSCOMMAND, SC_MINIMIZE, 0);  // as its title bar's button does
    Pump();
    EXPECT_FALSE(IsWindowVisible(Handle(steps)));
    SendMessageW(Handle(form), WM_SYSCOMMAND, SC_RESTORE, 0);
    Pump();
    ASSERT_TRUE(IsWindowVisible(Handle(steps)));
    EXPECT_FALSE(IsIconic(Handle(steps)));
}

// Before any search the step buttons are off; the algorithm's marked line is
// the search's, whatever row the user picks.
std::vector<HWND> Descendants(HWND window) {
    std::vector<HWND> found;
    EnumChildWindows(
        window,
        [](HWND child, LPARAM list) {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

std::wstring CellText(const forms::TStringGrid* grid, int row, int column) {
    wchar_t text[256] = {};
    ListView_GetItemText(Handle(grid), row, column, text, 256);
    return text;
}

// The list's grid: each group of positions is a row of positions (with the
// step's marks) above a row of values, after a row header, as many to a group
// as the grid's width shows. Where position p is: the cell of a positions'
// row that starts with its number, or {-1, -1}.
struct CellAt {
    int row, column;
};
CellAt PositionAt(const forms::TStringGrid* grid, int p) {
    const int columns = Header_GetItemCount(ListView_GetHeader(Handle(grid)));
    for (int r = 0; r < grid->RowCount(); r += 2) {
        for (int c = 1; c < columns; ++c) {
            const std::wstring text = CellText(grid, r, c);
            if (text.substr(0, text.find(L' ')) == std::to_wstring(p)) return {r, c};
        }
    }
    return {-1, -1};
}

// Every text of the step window shown whole: each caption within its control,
// each cell within its column, the list's grid not scrolling sideways, and the
// window never.
void ExpectTextsWhole(TFDeroulement* steps, int k, std::size_t list) {
    EXPECT_FALSE(GetWindowLongPtrW(Handle(steps), GWL_STYLE) & WS_HSCROLL) << "the window scrolls sideways";
    for (HWND control : Descendants(Handle(steps))) {
        {
            if (ClassOf(control) == L"Static" && IsWindowVisible(control)) {
                wchar_t text[1024] = {};
                GetWindowTextW(control, text, 1024);
                RECT room{};
                GetClientRect(control, &room);
                RECT need = room;
                HDC dc = GetDC(control);
                const HGDIOBJ was = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
                DrawTextW(dc, text, -1, &need, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
                SelectObject(dc, was);
                ReleaseDC(control, dc);
                EXPECT_LE(need.bottom, room.bottom) << "cut at the bottom: " << forms::native::Utf8(text);
                EXPECT_LE(need.right, room.right) << "cut at the right: " << forms::native::Utf8(text);
            }
        }
    }
    for (const forms::TStringGrid* grid : {steps->GListe, steps->GEtapes, steps->GAlgo}) {
        HWND view = Handle(grid);
        const int columns = Header_GetItemCount(ListView_GetHeader(view));
        RECT client{};
        GetClientRect(view, &client);
        int total = 0;
        for (int c = 0; c < columns; ++c) total += ListView_GetColumnWidth(view, c);
        // The list shows as many positions to a row as fit; the algorithm and
        // the table may scroll within themselves in a narrow window.
        if (grid == steps->GListe) {
            EXPECT_FALSE(GetWindowLongPtrW(view, GWL_STYLE) & WS_HSCROLL)
                << "the list's columns take " << total << " of " << client.right << " pixels, at step " << k + 1
                << " of a list of " << list << " characters";
        }
        HDC dc = GetDC(view);
        for (int c = 0; c < columns; ++c) {
            const int width = ListView_GetColumnWidth(view, c);
            for (int r = 0; r < grid->RowCount(); ++r) {
                const std::wstring text = CellText(grid, r, c);
                SIZE size{};
                const HGDIOBJ was = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(view, WM_GETFONT, 0, 0)));
                GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
                SelectObject(dc, was);
                EXPECT_LT(size.cx, width) << "cut: " << forms::native::Utf8(text);
            }
        }
        ReleaseDC(view, dc);
    }
}

// Every text of the step window shown whole, in every step, at 12 and at 100
// values and after a long value fails (ExpectTextsWhole).
TEST_F(Win32Window, StepWindowShowsEveryTextWhole) {
    std::string hundred;
    for (int k = 1; k <= 100; ++k) hundred += std::to_string(k + 150) + "\n";
    const std::pair<std::string, std::string> cases[] = {
        {"1\n300\n-1\n$FF\n5\n5\n5\n8\n9\n10\n11\n12", "5"},
        {hundred, "250"},
        {"100\n200\n300\n400\n600\n1000\n-1000", "-300"},
        {"1\n2", std::string(120, 'x')},
    };
    Key(VK_F2);
    TFDeroulement* steps = form->FDeroulement();
    ASSERT_NE(steps, nullptr);
    for (const auto& [list, value] : cases) {
        SetForegroundWindow(Handle(form));
        Search(list, value);
        Pump();
        errors.clear();
        const int count = steps->GEtapes->RowCount();
        for (int k = 0; k < count; ++k) {
            steps->Va(k);
            Pump();
            ExpectTextsWhole(steps, k, list.size());
            if (HasFailure()) return;
        }
    }
}

double ContrastOf(COLORREF a, COLORREF b) {
    return forms::Contrast({GetRValue(a), GetGValue(a), GetBValue(a)}, {GetRValue(b), GetGValue(b), GetBValue(b)});
}

// A cell as drawn, away from its edges: the colour most of it has, and the
// drawn colour that stands out most from it (the core of a glyph).
std::pair<COLORREF, COLORREF> DrawnCell(HDC dc, RECT cell, int edge) {
    std::map<COLORREF, int> counts;
    for (int y = cell.top + edge; y < cell.bottom - edge; ++y) {
        for (int x = cell.left + edge; x < cell.right - edge; ++x) ++counts[GetPixel(dc, x, y)];
    }
    const COLORREF back =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; })
            ->first;
    COLORREF ink = back;
    for (const auto& [colour, count] : counts) {
        if (ContrastOf(colour, back) > ContrastOf(ink, back)) ink = colour;
    }
    return {back, ink};
}

// Every cell of the list, as drawn, under the system's colours and under
// high-contrast ones, dark and light: its text readable on its background, and
// the range's border standing out from the cells outside it.
TEST_F(Win32Window, StepListIsReadableInEveryColourScheme) {
    const int elements[] = {COLOR_WINDOW, COLOR_WINDOWTEXT, COLOR_BTNFACE, COLOR_BTNTEXT, COLOR_HIGHLIGHT,
                            COLOR_HIGHLIGHTTEXT};
    COLORREF system[std::size(elements)];
    for (std::size_t k = 0; k < std::size(elements); ++k) system[k] = GetSysColor(elements[k]);
    const COLORREF dark[] = {RGB(0, 0, 0), RGB(255, 255, 255), RGB(0, 0, 0), RGB(255, 255, 255), RGB(0x1a, 0xeb, 0xff),
                             RGB(0, 0, 0)};
    const COLORREF light[] = {RGB(255, 255, 255), RGB(0, 0, 0), RGB(255, 255, 255), RGB(0, 0, 0), RGB(0x37, 0, 0x6e),
                              RGB(255, 255, 255)};
    const std::pair<const char*, const COLORREF*> schemes[] = {{"the system's", system}, {"dark", dark}, {"light", light}};

    TFDeroulement* steps = OpenSteps("1\n3\n5\n7\n9\n11\n13\n15\n17\n19", "13");
    ASSERT_NE(steps, nullptr);
    SetForegroundWindow(Handle(steps));
    steps->Va(1);  // 5 compared, the range 6 to 10, 8 the middle
    HWND view = Handle(steps->GListe);
    // In a font large enough for every stroke of a digit to be drawn in full ink.
    HFONT large = CreateFontW(-MulDiv(20, forms::native::DpiOf(view), 96), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                              DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                              DEFAULT_PITCH, L"Tahoma");
    const auto was = SendMessageW(view, WM_GETFONT, 0, 0);
    SendMessageW(view, WM_SETFONT, reinterpret_cast<WPARAM>(large), TRUE);
    const int edge = MulDiv(4, forms::native::DpiOf(view), 96);
    for (const auto& [name, colours] : schemes) {
        SetSysColors(static_cast<int>(std::size(elements)), elements, colours);
        RedrawWindow(view, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
        Pump();
        HDC dc = GetDC(view);
        for (int p = 1; p <= 10; ++p) {
            const CellAt at = PositionAt(steps->GListe, p);
            ASSERT_GE(at.row, 0) << "position " << p << " is not in the grid";
            for (const int row : {at.row, at.row + 1}) {
                steps->GListe->ShowCell(row, at.column);  // a short window's grid scrolls
                UpdateWindow(view);
                RECT cell{};
                ListView_GetSubItemRect(view, row, at.column, LVIR_BOUNDS, &cell);
                const auto [back, ink] = DrawnCell(dc, cell, edge);
                EXPECT_GE(ContrastOf(ink, back), forms::ReadableContrast)
                    << name << ": position " << p << ", row " << row << ": " << std::hex << ink << " on " << back;
            }
        }
        RECT inside{};
        RECT outside{};
        const CellAt six = PositionAt(steps->GListe, 6);
        const CellAt four = PositionAt(steps->GListe, 4);
        steps->GListe->ShowCell(four.row + 1, four.column);
        steps->GListe->ShowCell(six.row + 1, six.column);
        UpdateWindow(view);
        ListView_GetSubItemRect(view, six.row + 1, six.column, LVIR_BOUNDS, &inside);
        ListView_GetSubItemRect(view, four.row + 1, four.column, LVIR_BOUNDS, &outside);
        const COLORREF border = GetPixel(dc, inside.left + 1, (inside.top + inside.bottom) / 2);
        EXPECT_GE(ContrastOf(border, DrawnCell(dc, outside, edge).first), 3.0) << name << ": the range's border";
        // The marks a class must see from the back: the zone against the
        // cells outside it, and the step's row of the table against the others.
        const COLORREF zone = DrawnCell(dc, inside, edge).first;
        const COLORREF out = DrawnCell(dc, outside, edge).first;
        EXPECT_GE(ContrastOf(zone, out), forms::MarkContrast) << name << ": the zone " << std::hex << zone << " against " << out;
        ReleaseDC(view, dc);
        HWND table = Handle(steps->GEtapes);
        RedrawWindow(table, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
        Pump();
        HDC rows = GetDC(table);
        RECT current{};
        RECT other{};
        ListView_GetSubItemRect(table, 1, 0, LVIR_BOUNDS, &current);
        ListView_GetSubItemRect(table, 0, 0, LVIR_BOUNDS, &other);
        current.right = current.left + ListView_GetColumnWidth(table, 0);
        other.right = other.left + ListView_GetColumnWidth(table, 0);
        const COLORREF selected = DrawnCell(rows, current, 2).first;
        const COLORREF plain = DrawnCell(rows, other, 2).first;
        EXPECT_GE(ContrastOf(selected, plain), forms::MarkContrast)
            << name << ": the step's row " << std::hex << selected << " against " << plain;
        ReleaseDC(table, rows);
    }
    SetSysColors(static_cast<int>(std::size(elements)), elements, system);
    SendMessageW(view, WM_SETFONT, static_cast<WPARAM>(was), TRUE);
    DeleteObject(large);
}

// A cell's pixels, row by row, as the list view draws them now, drawn into
// a bitmap of its own: what the form's scrolling hides of the view counts too.
std::vector<COLORREF> CellPixels(HWND view, const RECT& cell) {
    RECT client{};
    GetClientRect(view, &client);
    HDC screen = GetDC(view);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    const HGDIOBJ was = SelectObject(dc, bitmap);
    SendMessageW(view, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
    std::vector<COLORREF> pixels;
    for (int y = cell.top; y < cell.bottom; ++y) {
        for (int x = cell.left; x < cell.right; ++x) pixels.push_back(GetPixel(dc, x, y));
    }
    SelectObject(dc, was);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(view, screen);
    return pixels;
}

// A framed cell drawn with its frame and without: the pixels the frame changes
// are the frame, and what differs from the cell's background without it (off
// the grid's lines at the cell's edges and the room for an image) is the text.
// No pixel of the text may lie under the frame or touch it.
void ExpectFrameClearOfText(forms::TStringGrid* grid, int row, int column, forms::CellStyle style,
                            const std::string& what) {
    HWND view = Handle(grid);
    grid->ShowCell(row, column);
    RECT cell{};
    ListView_GetSubItemRect(view, row, column, LVIR_BOUNDS, &cell);
    RECT text = cell;  // where the list view draws the text: the first column keeps room for an image
    if (column == 0) {
        cell.right = cell.left + ListView_GetColumnWidth(view, 0);
        ListView_GetSubItemRect(view, row, 0, LVIR_LABEL, &text);
    }
    const int width = cell.right - cell.left;
    const int height = cell.bottom - cell.top;
    const std::vector<COLORREF> framed = CellPixels(view, cell);
    forms::CellStyle bare = style;
    bare.Frame = forms::Border::None;
    grid->SetCellStyle(row, column, bare);
    const std::vector<COLORREF> unframed = CellPixels(view, cell);
    grid->SetCellStyle(row, column, style);
    std::map<COLORREF, int> counts;
    for (COLORREF c : unframed) ++counts[c];
    const COLORREF back =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; })
            ->first;
    const auto at = [&](int x, int y) { return static_cast<std::size_t>(y * width + x); };
    int framePixels = 0;
    for (std::size_t k = 0; k < framed.size(); ++k) framePixels += framed[k] != unframed[k];
    EXPECT_GT(framePixels, 0) << what << ": no frame drawn";
    const auto touches = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (framed[at(x + dx, y + dy)] != unframed[at(x + dx, y + dy)]) return true;
            }
        }
        return false;
    };
    for (int y = 1; y + 1 < height; ++y) {
        for (int x = std::max(1, static_cast<int>(text.left - cell.left)); x + 1 < width; ++x) {
            if (unframed[at(x, y)] == back || !touches(x, y)) continue;
            std::string drawn;  // the cell: F the frame, # the text
            for (int yy = 0; yy < height; ++yy) {
                for (int xx = 0; xx < width; ++xx) {
                    const std::size_t k = at(xx, yy);
                    drawn += framed[k] != unframed[k] ? 'F' : unframed[k] == back ? '.' : '#';
                }
                drawn += '\n';
            }
            ADD_FAILURE() << drawn << what << ": the frame covers or touches the text at (" << x << ", " << y
                          << ") of a cell " << width << " by " << height;
            return;
        }
    }
}

// Every frame of every step, in the list and on the algorithm's lines, drawn
// clear of the text it surrounds, at the window's size and zoomed.
TEST_F(Win32Window, FramesStayClearOfTheirText) {
    TFDeroulement* steps = OpenSteps("1\n3\n5\n5\n5\n8\n9\n12\n15\n17\n21", "5");
    ASSERT_NE(steps, nullptr);
    SetForegroundWindow(Handle(steps));
    Pump();
    const vesk::Deroulement& d = *steps->Montree();
    for (const int zoom : {100, 150}) {
        steps->Agrandit(zoom);
        Pump();
        for (int k = 0; k < static_cast<int>(d.Etapes.size()); ++k) {
            steps->Va(k);
            Pump();
            const vesk::Etape& e = d.Etapes[static_cast<std::size_t>(k)];
            const std::string step = "step " + std::to_string(k + 1) + " at " + std::to_string(zoom) + " %";
            for (search::Position p = 1; p <= d.Cellules.size(); ++p) {
                const forms::CellStyle style = StyleCellule(d.MarqueDe(e, p));
                if (style.Frame == forms::Border::None) continue;
                const CellAt c = PositionAt(steps->GListe, p);
                ASSERT_GE(c.row, 0) << step << ": position " << p << " is not in the grid";
                for (const int row : {c.row, c.row + 1}) {
                    ExpectFrameClearOfText(steps->GListe, row, c.column, style,
                                           step + ", position " + std::to_string(p) + ", row " + std::to_string(row));
                }
            }
            for (const int line : e.Lignes) {
                ExpectFrameClearOfText(steps->GAlgo, line, 0,
                                       {.Background = forms::Shade::Plain, .Frame = forms::Border::Thick},
                                       step + ", algorithm line " + std::to_string(line + 1));
            }
            if (HasFailure()) return;
        }
    }
}

// Escape in an open drop-down list closes the list only; closed, Escape is the
// window's again.
TEST_F(Win32Window, EscapeInAnOpenListClosesOnlyIt) {
    TFDeroulement* steps = OpenSteps();
    ASSERT_NE(steps, nullptr);
    const HWND choice = Handle(steps->CVitesse);
    SetFocus(choice);
    SendMessageW(choice, CB_SHOWDROPDOWN, TRUE, 0);
    Pump();
    ASSERT_TRUE(SendMessageW(choice, CB_GETDROPPEDSTATE, 0, 0));
    Key(VK_ESCAPE);
    EXPECT_FALSE(SendMessageW(choice, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_TRUE(IsWindowVisible(Handle(steps)));
    Key(VK_ESCAPE);
    EXPECT_FALSE(IsWindowVisible(Handle(steps)));
    EXPECT_TRUE(errors.empty());
}

// Ctrl++ up to 250 %: the window stays within its work area (scrolling what
// it cannot show) and no text is cut, measured in GDI's fonts; a setting the
// registry holds garbled or out of range gives the designed size and pace.
TEST_F(Win32Window, StepWindowStaysWholeAt250PercentAndIgnoresGarbledSettings) {
    TFDeroulement* steps = OpenSteps("1\n3\n5\n5\n5\n8\n9\n11\n13\n15", "13");
    ASSERT_NE(steps, nullptr);
    SetForegroundWindow(Handle(steps));
    SetFocus(Handle(steps->GEtapes));
    CtrlKey(VK_OEM_PLUS, 8);
    EXPECT_EQ(steps->Zoom(), 250);
    RECT shown{};
    GetWindowRect(Handle(steps), &shown);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(Handle(steps), MONITOR_DEFAULTTONEAREST), &monitor);
    RECT within{};
    IntersectRect(&within, &shown, &monitor.rcWork);
    EXPECT_TRUE(EqualRect(&within, &shown)) << "the window leaves its work area";
    for (int k = 0; k < steps->GEtapes->RowCount(); ++k) {
        steps->Va(k);
        Pump();
        ExpectTextsWhole(steps, k, 0);
        if (HasFailure()) return;
    }
    // Under the program's own name, whatever this test's file is called.
    const std::wstring key = L"Software\\dichotomie";
    const wchar_t garbled[] = L"beaucoup";
    RegSetKeyValueW(HKEY_CURRENT_USER, key.c_str(), L"DeroulementZoom", REG_SZ, garbled, sizeof garbled);
    const DWORD outside = 4000;
    RegSetKeyValueW(HKEY_CURRENT_USER, key.c_str(), L"DeroulementDureeEtape", REG_DWORD, &outside, sizeof outside);
    {
        TFDeroulement again(form.get());
        EXPECT_EQ(again.Zoom(), 100);
        EXPECT_EQ(again.Minuteur.Interval(), 1000);
    }
    RegDeleteTreeW(HKEY_CURRENT_USER, key.c_str());
    {
        TFDeroulement again(form.get());
        EXPECT_EQ(again.Zoom(), 100);
    }
    steps->Agrandit(100);
    RegDeleteTreeW(HKEY_CURRENT_USER, key.c_str());
    EXPECT_TRUE(errors.empty());
}

// A window made narrow lays its sentence out again on more lines: what shows
// is what a full repaint draws, never the old lines left beside the new
// (under wine the exercise's sentence read "… et la dernièr" then "dernière …").
TEST_F(Win32Window, ATextLaidOutNarrowerShowsNothingOfItsOldLines) {
    form->MontreExercice();
    TFExercice* exercice = form->FExercice();
    ASSERT_NE(exercice, nullptr);
    const HWND window = Handle(exercice);
    SetForegroundWindow(window);
    Pump();
    const HWND label = Handle(exercice->LEnonce);
    const auto shown = [label] {  // what the screen shows of it now
        RECT r{};
        GetClientRect(label, &r);
        HDC dc = GetDC(label);
        std::vector<COLORREF> pixels;
        for (int y = 0; y < r.bottom; ++y) {
            for (int x = 0; x < r.right; ++x) pixels.push_back(GetPixel(dc, x, y));
        }
        ReleaseDC(label, dc);
        return pixels;
    };
    for (const int width : {600, 420, 300}) {
        SetWindowPos(window, nullptr, 0, 0, width, 161, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
        Pump();
        const std::vector<COLORREF> after = shown();
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        Pump();
        EXPECT_TRUE(after == shown()) << "at " << width << " pixels wide, the sentence shows lines a repaint does not draw";
    }
    exercice->Close();
}

}  // namespace
