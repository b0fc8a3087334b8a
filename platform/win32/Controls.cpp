#include "platform/win32/Controls.h"

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <optional>

#include "platform/Colours.h"
#include "platform/EventHandlers.h"
#include "platform/Exception.h"
#include "platform/PasteRules.h"
#include "platform/win32/Form.h"
#include "platform/win32/Native.h"

namespace forms {

using native::Utf8;
using native::Wide;

namespace {

COLORREF Blend(COLORREF a, COLORREF b, int percentOfB) {
    const auto mix = [&](BYTE x, BYTE y) { return static_cast<BYTE>((x * (100 - percentOfB) + y * percentOfB) / 100); };
    return RGB(mix(GetRValue(a), GetRValue(b)), mix(GetGValue(a), GetGValue(b)), mix(GetBValue(a), GetBValue(b)));
}

COLORREF Readable(COLORREF back, COLORREF text) {
    const auto rgb = [](COLORREF c) { return Rgb{GetRValue(c), GetGValue(c), GetBValue(c)}; };
    const Rgb shade = ReadableBehind(rgb(back), rgb(text));
    return RGB(shade.Red, shade.Green, shade.Blue);
}

// Cells show one line: a line break becomes a wide space.
std::wstring Shown(const std::string& text) {
    std::wstring shown = Wide(text);
    for (std::size_t at = 0; (at = shown.find(L'\n', at)) != std::wstring::npos;) shown.replace(at, 1, L"   ");
    return shown;
}

std::u16string_view Utf16(std::wstring_view text) {
    return {reinterpret_cast<const char16_t*>(text.data()), text.size()};
}
std::wstring_view WideOf(std::u16string_view text) {
    return {reinterpret_cast<const wchar_t*>(text.data()), text.size()};
}

// A refusal is told once the paste is over, by the form the control is on.
void Refuse(HWND control, std::string message) {
    if (TForm* form = native::FormOf(GetAncestor(control, GA_ROOT))) {
        form->Later([message = std::move(message)] { throw Exception(message); });
    }
}

// The edit's text as it would be with its selection replaced by `text`.
std::wstring Replaced(HWND edit, std::wstring_view text) {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    std::wstring now = native::WindowText(edit);
    start = std::min<DWORD>(start, static_cast<DWORD>(now.size()));
    end = std::clamp<DWORD>(end, start, static_cast<DWORD>(now.size()));
    return now.replace(start, end - start, text);
}

// The clipboard's text for a paste, up to its end or its first NUL; nothing
// when there is none, or when it is refused (the refusal then told).
std::optional<std::wstring> PastedText(HWND control) {
    std::optional<std::wstring> whole = native::ClipboardText(control);
    if (!whole) return std::nullopt;
    if (auto refusal = ClipboardRefusal(Utf16(*whole))) {
        Refuse(control, std::move(*refusal));
        return std::nullopt;
    }
    whole->resize(std::min(whole->size(), whole->find(L'\0')));
    return whole;
}

// Edits and memos take their pastes from here: the system's own paste reads
// the clipboard only up to a NUL, and a single-line edit cuts at a line break.
LRESULT CALLBACK TextControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    if (message == WM_PASTE) {
        try {
            TControl* control = native::ControlOf(window);
            if (auto* edit = dynamic_cast<TEdit*>(control)) edit->Paste();
            if (auto* memo = dynamic_cast<TMemo*>(control)) memo->Paste();
        } catch (...) {  // never into the system's frames
            CallEventHandler([] { throw; });
        }
        return 0;
    }
    if (message == WM_NCDESTROY) RemoveWindowSubclass(window, TextControlProc, 0);
    return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace

TControl::TControl(WindowHandle parent, const wchar_t* windowClass, unsigned long style, unsigned long extendedStyle)
    : handle_(CreateWindowExW(extendedStyle, windowClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, 0, 0,
                              0, 0, parent, nullptr, GetModuleHandleW(nullptr), nullptr)) {
    native::Attach(handle_, this);
}

TControl::~TControl() {
    if (IsWindow(handle_)) RemovePropW(handle_, L"forms.control");
}

void TControl::Command(unsigned) {}
std::intptr_t TControl::Notify(std::intptr_t) { return 0; }

TLabel::TLabel(WindowHandle parent, bool wraps)
    : TControl(parent, L"STATIC", SS_NOPREFIX | (wraps ? SS_LEFT : SS_LEFTNOWORDWRAP)) {}
void TLabel::SetCaption(const std::string& caption) { SetWindowTextW(Handle(), Wide(caption).c_str()); }
std::string TLabel::Caption() const { return Utf8(native::WindowText(Handle())); }

TButton::TButton(WindowHandle parent) : TControl(parent, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP) {}
void TButton::SetEnabled(bool enabled) {
    // A button disabled while it has the focus hands it on, or the window would
    // be left with no control to take the keys.
    if (!enabled && GetFocus() == Handle()) {
        if (TForm* form = native::FormOf(GetAncestor(Handle(), GA_ROOT))) {
            EnableWindow(Handle(), FALSE);
            form->MoveFocus(1);
            return;
        }
    }
    EnableWindow(Handle(), enabled);
}
std::string TButton::Caption() const { return Utf8(native::WindowText(Handle())); }
void TButton::Click() {
    if (OnClick && IsWindowEnabled(Handle())) CallEventHandler(OnClick);
}
void TButton::SetCaption(const std::string& caption) { SetWindowTextW(Handle(), Wide(caption).c_str()); }

void TButton::Command(unsigned code) {
    if (code == BN_CLICKED) Click();
}

TEdit::TEdit(WindowHandle parent)
    : TControl(parent, L"EDIT", ES_AUTOHSCROLL | ES_LEFT | WS_TABSTOP, WS_EX_CLIENTEDGE) {
    SendMessageW(Handle(), EM_SETLIMITTEXT, 0, 0);  // no limit but the system's
    SetWindowSubclass(Handle(), TextControlProc, 0, 0);
}
std::string TEdit::Text() const { return Utf8(native::WindowText(Handle())); }
void TEdit::SetText(const std::string& text) { SetWindowTextW(Handle(), Wide(text).c_str()); }

void TEdit::Paste() {
    const std::optional<std::wstring> text = PastedText(Handle());
    if (!text || text->empty()) return;
    const std::size_t length = Replaced(Handle(), *text).size();
    if (auto refusal = EditPasteRefusal(Utf16(*text), length, false)) {
        Refuse(Handle(), std::move(*refusal));
        return;
    }
    SendMessageW(Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text->c_str()));
}

TGroupBox::TGroupBox(WindowHandle parent)
    : TControl(parent, native::ContainerClass(), 0, WS_EX_CONTROLPARENT),  // not clipping the frame it paints behind
      frame_(CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE | BS_GROUPBOX | WS_CLIPSIBLINGS, 0, 0, 0, 0,
                             Handle(), nullptr, GetModuleHandleW(nullptr), nullptr)) {}
void TGroupBox::SetCaption(const std::string& caption) { SetWindowTextW(frame_, Wide(caption).c_str()); }
std::string TGroupBox::Caption() const { return Utf8(native::WindowText(frame_)); }

TMemo::TMemo(WindowHandle parent)
    : TControl(parent, L"EDIT", ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | ES_LEFT | WS_TABSTOP,
               WS_EX_CLIENTEDGE),
      lines_(Handle()) {
    SendMessageW(Handle(), EM_SETLIMITTEXT, 0, 0);
    SetWindowSubclass(Handle(), TextControlProc, 0, 0);
}

void TMemo::Paste() {
    const std::optional<std::wstring> pasted = PastedText(Handle());
    if (!pasted || pasted->empty()) return;
    const std::u16string text = WithLineBreaks(Utf16(*pasted), u"\r\n");
    if (mostLines_ > 0) {
        const std::wstring after = Replaced(Handle(), WideOf(text));
        if (auto refusal = MemoPasteRefusal(Utf16(after), CharactersPerLine(), mostLines_)) {
            Refuse(Handle(), std::move(*refusal));
            return;
        }
    }
    SendMessageW(Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(std::wstring(WideOf(text)).c_str()));
}

// How many characters of a whole number a line of the memo can hold at the most.
int TMemo::CharactersPerLine() const {
    RECT area{};
    SendMessageW(Handle(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
    const int available = area.right - area.left;
    if (available <= 0) return 0;
    HDC dc = GetDC(Handle());
    const HGDIOBJ was = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0)));
    int narrowest = available;
    for (const char16_t c : NumberCharacters) {
        SIZE size{};
        const wchar_t glyph = static_cast<wchar_t>(c);
        if (GetTextExtentPoint32W(dc, &glyph, 1, &size) && size.cx > 0) narrowest = std::min<int>(narrowest, size.cx);
    }
    SelectObject(dc, was);
    ReleaseDC(Handle(), dc);
    return available / narrowest + 1;
}
std::string TMemo::Text() const { return Utf8(native::WindowText(Handle())); }
void TMemo::SetText(const std::string& text) {
    // The control breaks lines with CR LF.
    std::wstring wide;
    for (const wchar_t c : Wide(text)) {
        if (c == L'\n' && (wide.empty() || wide.back() != L'\r')) wide += L'\r';
        wide += c;
    }
    SetWindowTextW(Handle(), wide.c_str());
}

int TMemoLines::Count() const {
    int count = static_cast<int>(SendMessageW(memo_, EM_GETLINECOUNT, 0, 0));
    const LRESULT lastStart = SendMessageW(memo_, EM_LINEINDEX, static_cast<WPARAM>(count - 1), 0);
    if (count > 0 && SendMessageW(memo_, EM_LINELENGTH, static_cast<WPARAM>(lastStart), 0) == 0) --count;
    return count;
}

std::string TMemoLines::operator[](int k) const {
    const LRESULT start = SendMessageW(memo_, EM_LINEINDEX, static_cast<WPARAM>(k), 0);
    if (start < 0) return {};
    const auto length = static_cast<std::size_t>(SendMessageW(memo_, EM_LINELENGTH, static_cast<WPARAM>(start), 0));
    std::wstring line(std::max<std::size_t>(length, 1), L'\0');  // EM_GETLINE reads the size from the first word
    line[0] = static_cast<wchar_t>(std::min<std::size_t>(line.size(), 0xFFFF));
    const LRESULT copied = SendMessageW(memo_, EM_GETLINE, static_cast<WPARAM>(k), reinterpret_cast<LPARAM>(line.data()));
    line.resize(static_cast<std::size_t>(std::max<LRESULT>(copied, 0)));
    return Utf8(line);
}

TChoice::TChoice(WindowHandle parent)
    : TControl(parent, WC_COMBOBOXW, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP) {}

void TChoice::SetItems(const std::vector<std::string>& items) {
    SendMessageW(Handle(), CB_RESETCONTENT, 0, 0);
    for (const std::string& item : items) {
        SendMessageW(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(item).c_str()));
    }
}

int TChoice::ItemIndex() const { return static_cast<int>(SendMessageW(Handle(), CB_GETCURSEL, 0, 0)); }

void TChoice::SetItemIndex(int index) { SendMessageW(Handle(), CB_SETCURSEL, static_cast<WPARAM>(index), 0); }

void TChoice::SetEnabled(bool enabled) { EnableWindow(Handle(), enabled); }

void TChoice::Command(unsigned code) {
    if (code == CBN_SELCHANGE && OnChange) CallEventHandler(OnChange);
}

TStringGrid::TStringGrid(WindowHandle parent)
    : TControl(parent, WC_LISTVIEWW,
               LVS_REPORT | LVS_OWNERDATA | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER |
                   LVS_NOCOLUMNHEADER | WS_TABSTOP,
               WS_EX_CLIENTEDGE) {
    ListView_SetExtendedListViewStyle(Handle(), LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_DOUBLEBUFFER);
}

TStringGrid::~TStringGrid() {
    if (boldFont_) DeleteObject(static_cast<HFONT>(boldFont_));
}

std::size_t TStringGrid::Index(int row, int column) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column);
}

void TStringGrid::SetColumnCount(int columns) {
    while (columns_ < columns) {
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
        column.cx = 60;
        std::wstring title = static_cast<std::size_t>(columns_) < titles_.size() ? titles_[columns_] : L"";
        column.pszText = title.data();
        column.iSubItem = columns_;
        ListView_InsertColumn(Handle(), columns_, &column);
        ++columns_;
    }
    while (columns_ > columns) ListView_DeleteColumn(Handle(), --columns_);
}

void TStringGrid::SetColumnTitles(const std::vector<std::string>& titles) {
    titles_.clear();
    for (const std::string& title : titles) titles_.push_back(Wide(title));
    if (columns_ < static_cast<int>(titles_.size())) SetSize(rows_, static_cast<int>(titles_.size()));
    for (int c = 0; c < columns_ && c < static_cast<int>(titles_.size()); ++c) {
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT;
        column.pszText = titles_[static_cast<std::size_t>(c)].data();
        ListView_SetColumn(Handle(), c, &column);
    }
    LONG_PTR style = GetWindowLongPtrW(Handle(), GWL_STYLE);
    style = titles_.empty() ? (style | LVS_NOCOLUMNHEADER) : (style & ~static_cast<LONG_PTR>(LVS_NOCOLUMNHEADER));
    SetWindowLongPtrW(Handle(), GWL_STYLE, style);
}

void TStringGrid::SetSize(int rows, int columns) {
    rows = std::max(rows, 0);
    columns = std::max(columns, 0);
    cells_.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns), std::wstring());
    styles_.assign(cells_.size(), CellStyle{});
    SetColumnCount(columns);
    rows_ = rows;
    ListView_SetItemCountEx(Handle(), rows_, LVSICF_NOSCROLL);
    InvalidateRect(Handle(), nullptr, TRUE);
}

void TStringGrid::SetCell(int row, int column, const std::string& text) {
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return;
    cells_[Index(row, column)] = Shown(text);
    ListView_RedrawItems(Handle(), row, row);
}

void TStringGrid::SetCellStyle(int row, int column, const CellStyle& style) {
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return;
    styles_[Index(row, column)] = style;
    ListView_RedrawItems(Handle(), row, row);
}

void TStringGrid::SetCellDescription(int, int, const std::string&) {}  // see the class's comment

void TStringGrid::SelectRow(int row) {
    selecting_ = true;
    ListView_SetItemState(Handle(), -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    if (row >= 0 && row < rows_) {
        ListView_SetItemState(Handle(), row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        ListView_EnsureVisible(Handle(), row, FALSE);
    }
    selecting_ = false;
}

int TStringGrid::SelectedRow() const { return ListView_GetNextItem(Handle(), -1, LVNI_SELECTED); }

void* TStringGrid::BoldFont() {
    const auto font = reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0));
    if (!boldFont_ || boldFrom_ != font) {
        if (boldFont_) DeleteObject(static_cast<HFONT>(boldFont_));
        LOGFONTW description{};
        GetObjectW(font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT), sizeof description,
                   &description);
        description.lfWeight = FW_BOLD;
        boldFont_ = CreateFontIndirectW(&description);
        boldFrom_ = font;
    }
    return boldFont_;
}

int TStringGrid::WidestText(const std::vector<std::wstring>& texts, const std::vector<bool>& bold, int padding) {
    HDC dc = GetDC(Handle());
    const auto font = reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0));
    const auto boldFont = static_cast<HFONT>(BoldFont());
    const HGDIOBJ was = SelectObject(dc, font);
    int widest = 0;
    for (std::size_t k = 0; k < texts.size(); ++k) {
        SelectObject(dc, bold[k] ? boldFont : font);
        SIZE size{};
        GetTextExtentPoint32W(dc, texts[k].c_str(), static_cast<int>(texts[k].size()), &size);
        widest = std::max(widest, static_cast<int>(size.cx));
    }
    SelectObject(dc, was);
    ReleaseDC(Handle(), dc);
    return widest + MulDiv(padding, native::DpiOf(Handle()), 96);
}

void TStringGrid::FitToContents() {
    for (int c = 0; c < columns_; ++c) {
        std::vector<std::wstring> texts;
        std::vector<bool> bold;
        if (static_cast<std::size_t>(c) < titles_.size()) texts.push_back(titles_[static_cast<std::size_t>(c)]), bold.push_back(false);
        for (int r = 0; r < rows_; ++r) texts.push_back(cells_[Index(r, c)]), bold.push_back(styles_[Index(r, c)].Bold);
        ListView_SetColumnWidth(Handle(), c, WidestText(texts, bold, 12));  // the list view's own margins
    }
}

void TStringGrid::FitColumns(const std::vector<std::string>& widest, int from) {
    std::vector<std::wstring> texts;
    for (const std::string& text : widest) texts.push_back(Shown(text));
    const int width = WidestText(texts, std::vector<bool>(texts.size(), true), 16);  // and a thick border
    for (int c = std::max(from, 0); c < columns_; ++c) ListView_SetColumnWidth(Handle(), c, width);
}

void TStringGrid::ShowCell(int row, int) {
    if (row >= 0 && row < rows_) ListView_EnsureVisible(Handle(), row, FALSE);
}

std::intptr_t TStringGrid::Notify(std::intptr_t lParam) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    switch (header->code) {
        case LVN_GETDISPINFOW: {
            auto* info = reinterpret_cast<NMLVDISPINFOW*>(lParam);
            if ((info->item.mask & LVIF_TEXT) && info->item.iItem >= 0 && info->item.iItem < rows_ &&
                info->item.iSubItem >= 0 && info->item.iSubItem < columns_) {
                const std::wstring& text = cells_[Index(info->item.iItem, info->item.iSubItem)];
                lstrcpynW(info->item.pszText, text.c_str(), info->item.cchTextMax);
            }
            return 0;
        }
        case LVN_ITEMCHANGED: {
            const auto* change = reinterpret_cast<NMLISTVIEW*>(lParam);
            const bool selected = (change->uNewState & LVIS_SELECTED) && !(change->uOldState & LVIS_SELECTED);
            if (selected && !selecting_ && change->iItem >= 0 && OnSelectRow) {
                const int row = change->iItem;
                CallEventHandler([this, row] { OnSelectRow(row); });
            }
            return 0;
        }
        case NM_CUSTOMDRAW: {
            auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(lParam);
            const DWORD stage = draw->nmcd.dwDrawStage;
            if (stage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
            if (stage == CDDS_ITEMPREPAINT) return CDRF_NOTIFYSUBITEMDRAW;
            const int row = static_cast<int>(draw->nmcd.dwItemSpec);
            const int column = draw->iSubItem;
            if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return CDRF_DODEFAULT;
            const CellStyle& style = styles_[Index(row, column)];
            if (stage == (CDDS_ITEMPREPAINT | CDDS_SUBITEM)) {
                // Each background with the text colour the system pairs it
                // with, made readable where the system's own pair is not.
                const COLORREF window = GetSysColor(COLOR_WINDOW);
                const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
                COLORREF back = window;
                COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
                switch (style.Background) {
                    case Shade::Plain: break;
                    case Shade::Dimmed: back = GetSysColor(COLOR_BTNFACE), text = GetSysColor(COLOR_BTNTEXT); break;
                    case Shade::Highlighted: back = Blend(window, highlight, 25); break;
                    case Shade::Strong: back = highlight, text = GetSysColor(COLOR_HIGHLIGHTTEXT); break;
                }
                draw->clrText = text;
                draw->clrTextBk = Readable(back, text);
                SelectObject(draw->nmcd.hdc, style.Bold ? static_cast<HFONT>(BoldFont())
                                                        : reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0)));
                return (style.Frame != Border::None ? CDRF_NOTIFYPOSTPAINT : CDRF_DODEFAULT) | CDRF_NEWFONT;
            }
            if (stage == (CDDS_ITEMPOSTPAINT | CDDS_SUBITEM) && style.Frame != Border::None) {
                RECT cell{};
                ListView_GetSubItemRect(Handle(), row, column, column == 0 ? LVIR_LABEL : LVIR_BOUNDS, &cell);
                InflateRect(&cell, -1, -1);  // clear of the grid's lines, drawn over the cells' edges
                HBRUSH frame = CreateSolidBrush(GetSysColor(COLOR_WINDOWTEXT));
                const int width = style.Frame == Border::Thick ? MulDiv(2, native::DpiOf(Handle()), 96) : 1;
                for (int k = 0; k < width; ++k) {
                    FrameRect(draw->nmcd.hdc, &cell, frame);
                    InflateRect(&cell, -1, -1);
                }
                DeleteObject(frame);
            }
            return CDRF_DODEFAULT;
        }
        default: return 0;
    }
}

}  // namespace forms
