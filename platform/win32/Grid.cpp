#include "platform/win32/Controls.h"

#include <windows.h>

#include <commctrl.h>

#include <algorithm>

#include "platform/Colours.h"
#include "platform/EventHandlers.h"
#include "platform/win32/Native.h"

// The grid: a list view in report mode that asks for its texts (owner data),
// with each cell's shade, border and weight drawn by custom draw.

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

}  // namespace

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
