#include "platform/win32/Native.h"

#include <windows.h>

#include <commctrl.h>
#include <windowsx.h>  // GET_X_LPARAM

#include <algorithm>

#include "platform/Colours.h"
#include "platform/EventHandlers.h"
#include "platform/win32/Annotation.h"

namespace forms {

using native::Utf8;
using native::Wide;

namespace {

// Mixes each channel by percentage, rounding down: 25 percent of 0 into 255 gives (255 * 75 + 0 *
// 25) / 100 = 191.
COLORREF Blend(COLORREF a, COLORREF b, int percentOfB) {
    const auto mix = [&](BYTE x, BYTE y) { return static_cast<BYTE>((x * (100 - percentOfB) + y * percentOfB) / 100); };
    return RGB(mix(GetRValue(a), GetRValue(b)), mix(GetGValue(a), GetGValue(b)), mix(GetBValue(a), GetBValue(b)));
}

Rgb ToRgb(COLORREF c) { return Rgb{GetRValue(c), GetGValue(c), GetBValue(c)}; }
COLORREF ToColorref(Rgb c) { return RGB(c.Red, c.Green, c.Blue); }

COLORREF Readable(COLORREF back, COLORREF text) { return ToColorref(ReadableBehind(ToRgb(back), ToRgb(text))); }

// Cells show one line: a line break becomes a wide space.
std::wstring Shown(const std::string& text) {
    std::wstring shown = Wide(text);
    // The search resumes where the spaces were put; they hold no line break, so it moves on and
    // ends.
    for (std::size_t at = 0; (at = shown.find(L'\n', at)) != std::wstring::npos;) shown.replace(at, 1, L"   ");
    return shown;
}

// The width of all its columns, and where its first row starts scrolled to
// the top (below the title row while it shows, and a margin some list views
// keep), its rows `each` high.
int ColumnsWidth(HWND view, int columns) {
    int width = 0;
    for (int c = 0; c < columns; ++c) width += ListView_GetColumnWidth(view, c);
    return width;
}
int RowsTop(HWND view, const RECT& first, int each) {
    return static_cast<int>(first.top) + ListView_GetTopIndex(view) * each;
}

}  // namespace

namespace native {

Grid::Grid(Area& area, TStringGrid& owner_)
    : Control(area.window, WC_LISTVIEWW,
              LVS_REPORT | LVS_OWNERDATA | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | LVS_SHAREIMAGELISTS |
                  LVS_NOCOLUMNHEADER | WS_TABSTOP,
              WS_EX_CLIENTEDGE),
      owner(owner_) {
    ListView_SetExtendedListViewStyle(Handle(), LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_DOUBLEBUFFER);
    SetWindowSubclass(Handle(), PressProc, 0, 0);
}

// The list view focuses itself on a press; a grid told not to answers the
// click here instead, the focus left where it was.
LRESULT CALLBACK Grid::PressProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) {
        auto* grid = dynamic_cast<Grid*>(ControlOf(window));
        if (grid && !grid->focusOnClick) {
            LVHITTESTINFO hit{};
            hit.pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            if (ListView_SubItemHitTest(window, &hit) >= 0) grid->Clicked(hit.iItem, hit.iSubItem);
            return 0;
        }
    }
    if (message == WM_NCDESTROY) RemoveWindowSubclass(window, PressProc, 0);
    return DefSubclassProc(window, message, wParam, lParam);
}

void Grid::Clicked(int row, int column) {
    if (row >= 0 && row < rows && column >= 0 && column < columns && owner.OnClickCell) {
        CallEventHandler([this, row, column] { owner.OnClickCell(row, column); });
    }
}

Grid::~Grid() {
    Untell();
    if (boldFont_) DeleteObject(boldFont_);
    if (rowImages_) ImageList_Destroy(rowImages_);
}

// Two pixels at 96 DPI, three at 144.
int Grid::ThickBorder() const { return MulDiv(2, native::DpiOf(Handle()), 96); }

// A list view's rows are as tall as its text or its small images, whichever
// is taller: an empty image list one pixel wide makes them tall enough for a
// thick frame inside the grid's lines and a pixel clear of the text.
void Grid::FitRows() {
    HDC dc = GetDC(Handle());
    // The row is measured with the bold font because any cell may be bold.
    const HGDIOBJ was = SelectObject(dc, BoldFont());
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, was);
    ReleaseDC(Handle(), dc);
    // Above and below the text go one pixel for the grid's line, the thick frame and one pixel of
    // clearance. At 96 DPI that is 2 * (1 + 2 + 1) = 8, so text 16 pixels high makes rows of 24.
    const int height = metrics.tmHeight + 2 * (1 + ThickBorder() + 1);
    if (rowImages_ && rowHeight_ == height) return;
    HIMAGELIST made = ImageList_Create(1, height, ILC_COLOR, 0, 1);
    // The new list is handed over before the old one is destroyed, so the control does not hold a
    // dead handle in between.
    ListView_SetImageList(Handle(), made, LVSIL_SMALL);
    if (rowImages_) ImageList_Destroy(rowImages_);
    rowImages_ = made;
    rowHeight_ = height;
}

// Where the first column's text starts, past the room kept for an image.
int Grid::FirstColumnIndent() {
    // Without a row there is no rectangle to measure, so a grid fitted while empty gets no indent.
    if (rows == 0) return 0;
    RECT label{};
    RECT whole{};
    ListView_GetItemRect(Handle(), 0, &label, LVIR_LABEL);
    ListView_GetItemRect(Handle(), 0, &whole, LVIR_BOUNDS);
    return std::max(0, static_cast<int>(label.left - whole.left));
}

// Cells lie row after row: with 4 columns, row 2 and column 3 is 2 * 4 + 3 = 11. The range is not
// checked here, so callers check it first.
std::size_t Grid::Index(int row, int column) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column);
}

void Grid::SetColumnCount(int count) {
    while (columns < count) {
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
        // A provisional width, which stands until FitToContents or FitColumns sets another.
        column.cx = 60;
        std::wstring title = static_cast<std::size_t>(columns) < titles_.size() ? titles_[columns] : L"";
        column.pszText = title.data();
        column.iSubItem = columns;
        ListView_InsertColumn(Handle(), columns, &column);
        ++columns;
    }
    while (columns > count) ListView_DeleteColumn(Handle(), --columns);
}

void Grid::SetColumnTitles(const std::vector<std::string>& titles) {
    titles_.clear();
    for (const std::string& title : titles) titles_.push_back(Wide(title));
    // More titles than columns widens the grid through SetSize, which empties all cells and
    // styles; titles therefore go in before the contents. Fewer titles leave the column count
    // alone.
    if (columns < static_cast<int>(titles_.size())) SetSize(rows, static_cast<int>(titles_.size()));
    for (int c = 0; c < columns && c < static_cast<int>(titles_.size()); ++c) {
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT;
        column.pszText = titles_[static_cast<std::size_t>(c)].data();
        ListView_SetColumn(Handle(), c, &column);
    }
    LONG_PTR style = GetWindowLongPtrW(Handle(), GWL_STYLE);
    style = titles_.empty() ? (style | LVS_NOCOLUMNHEADER) : (style & ~static_cast<LONG_PTR>(LVS_NOCOLUMNHEADER));
    SetWindowLongPtrW(Handle(), GWL_STYLE, style);
}

void Grid::SetSize(int rowCount, int columnCount) {
    rowCount = std::max(rowCount, 0);
    columnCount = std::max(columnCount, 0);
    cells.assign(static_cast<std::size_t>(rowCount) * static_cast<std::size_t>(columnCount), std::wstring());
    styles_.assign(cells.size(), CellStyle{});
    descriptions_.assign(cells.size(), std::wstring());
    Untell();
    told_.assign(static_cast<std::size_t>(rowCount), std::wstring());
    SetColumnCount(columnCount);
    rows = rowCount;
    ListView_SetItemCountEx(Handle(), rows, LVSICF_NOSCROLL);
    InvalidateRect(Handle(), nullptr, TRUE);
}

void Grid::SetCell(int row, int column, const std::string& text) {
    // A cell outside the grid is ignored without an error.
    if (row < 0 || row >= rows || column < 0 || column >= columns) return;
    cells[Index(row, column)] = Shown(text);
    // The control does not know that the text has changed, so it has to be told to ask for it
    // again.
    ListView_RedrawItems(Handle(), row, row);
}

void Grid::SetCellStyle(int row, int column, const CellStyle& style) {
    if (row < 0 || row >= rows || column < 0 || column >= columns) return;
    styles_[Index(row, column)] = style;
    RECT whole{};  // a frame reaches past what the list view repaints of a row
    if (ListView_GetItemRect(Handle(), row, &whole, LVIR_BOUNDS)) InvalidateRect(Handle(), &whole, TRUE);
    ListView_RedrawItems(Handle(), row, row);
}

void Grid::SetCellDescription(int row, int column, const std::string& text) {
    if (row < 0 || row >= rows || column < 0 || column >= columns) return;
    descriptions_[Index(row, column)] = Wide(text);
    std::wstring told;
    for (int c = 0; c < columns; ++c) {
        const std::wstring& cell = descriptions_[Index(row, c)];
        if (cell.empty()) continue;
        if (!told.empty()) told += L"\u00a0; ";
        told += cell;
    }
    std::wstring& was = told_[static_cast<std::size_t>(row)];
    if (told == was) return;  // a step describes most rows as they were
    was = told;
    native::Describe(Handle(), row + 1, told);
}

void Grid::Untell() {
    for (std::size_t row = 0; row < told_.size(); ++row) {
        if (!told_[row].empty()) native::Describe(Handle(), static_cast<int>(row) + 1, {});
    }
}

CellStyle Grid::StyleAt(int row, int column) const {
    if (row < 0 || row >= rows || column < 0 || column >= columns) return {};
    return styles_[Index(row, column)];
}

void Grid::SelectRow(int row) {
    // Changing the state sends LVN_ITEMCHANGED before the call returns. The flag lets Notify tell
    // this from the user's choice, so OnSelectRow is not called.
    selecting_ = true;
    // Item -1 means all items. A row outside the grid thus leaves nothing selected.
    ListView_SetItemState(Handle(), -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    if (row >= 0 && row < rows) {
        ListView_SetItemState(Handle(), row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        ListView_EnsureVisible(Handle(), row, FALSE);
    }
    selecting_ = false;
}

// Makes a bold copy of the control's font and keeps it until the control has a different font, as
// after Form::Lay sets a new one. The grid owns the handle, so callers must not delete it, nor
// keep it across a font change.
HFONT Grid::BoldFont() {
    const auto font = reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0));
    if (!boldFont_ || boldFrom_ != font) {
        if (boldFont_) DeleteObject(boldFont_);
        LOGFONTW description{};
        // A null font means the control uses the system's default, so a stock font is copied
        // instead.
        GetObjectW(font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT), sizeof description,
                   &description);
        description.lfWeight = FW_BOLD;
        boldFont_ = CreateFontIndirectW(&description);
        boldFrom_ = font;
    }
    return boldFont_;
}

// Returns the width in pixels of the widest text plus the padding, which is given for 96 DPI: 12
// becomes 18 at 144 DPI. bold must have an entry for each text. With no texts the result is the
// padding alone.
int Grid::WidestText(const std::vector<std::wstring>& texts, const std::vector<bool>& bold, int padding) {
    HDC dc = GetDC(Handle());
    const auto font = reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0));
    const HFONT boldFont = BoldFont();
    const HGDIOBJ was = SelectObject(dc, font);
    int widest = 0;
    for (std::size_t k = 0; k < texts.size(); ++k) {
        SelectObject(dc, bold[k] ? boldFont : font);
        SIZE size{};
        GetTextExtentPoint32W(dc, texts[k].c_str(), static_cast<int>(texts[k].size()), &size);
        widest = std::max(widest, static_cast<int>(size.cx));
    }
    // The font selected at the start goes back before the device context is released.
    SelectObject(dc, was);
    ReleaseDC(Handle(), dc);
    return widest + MulDiv(padding, native::DpiOf(Handle()), 96);
}

void Grid::FitToContents() {
    FitRows();
    for (int c = 0; c < columns; ++c) {
        std::vector<std::wstring> texts;
        std::vector<bool> bold;
        if (static_cast<std::size_t>(c) < titles_.size()) texts.push_back(titles_[static_cast<std::size_t>(c)]), bold.push_back(false);
        for (int r = 0; r < rows; ++r) texts.push_back(cells[Index(r, c)]), bold.push_back(styles_[Index(r, c)].Bold);
        const int indent = c == 0 ? FirstColumnIndent() : 0;
        ListView_SetColumnWidth(Handle(), c, WidestText(texts, bold, 12) + indent);  // the list view's own margins
    }
    ResetBars();
}

void Grid::FitColumns(const std::vector<std::string>& widest, int from) {
    std::vector<std::wstring> texts;
    for (const std::string& text : widest) texts.push_back(Shown(text));
    FitRows();
    const int width = WidestText(texts, std::vector<bool>(texts.size(), true), 12) + 2 * ThickBorder();
    for (int c = std::max(from, 0); c < columns; ++c)
        ListView_SetColumnWidth(Handle(), c, width + (c == 0 ? FirstColumnIndent() : 0));
    ResetBars();
}

// A list view decides its scroll bars with the ones it shows: columns that
// once needed both keep both, each bar leaving too little room for what the
// other would show. Made large enough for neither for a moment, it decides
// them again from the room with neither, its scrolling kept.
void Grid::ResetBars() {
    const HWND view = Handle();
    if ((GetWindowLongPtrW(view, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL)) != (WS_HSCROLL | WS_VSCROLL)) return;
    RECT first{};
    const int each = rows > 0 && ListView_GetItemRect(view, 0, &first, LVIR_BOUNDS) ? static_cast<int>(first.bottom - first.top) : 0;
    RECT client{};
    GetClientRect(view, &client);
    const auto dpi = static_cast<UINT>(DpiOf(view));
    const int wide = ColumnsWidth(view, columns);
    const int tall = RowsTop(view, first, each) + rows * each;
    if (wide > client.right + GetSystemMetricsForDpi(SM_CXVSCROLL, dpi) &&
        tall > client.bottom + GetSystemMetricsForDpi(SM_CYHSCROLL, dpi))
        return;  // too wide and too tall with neither: both are needed
    RECT at{};
    GetWindowRect(view, &at);
    const int across = GetScrollPos(view, SB_HORZ);
    const int top = ListView_GetTopIndex(view);
    constexpr int kLarge = 0x7fff;
    SetWindowPos(view, nullptr, 0, 0, kLarge, kLarge, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    SetWindowPos(view, nullptr, 0, 0, at.right - at.left, at.bottom - at.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ListView_Scroll(view, across - GetScrollPos(view, SB_HORZ), (top - ListView_GetTopIndex(view)) * each);
    RedrawWindow(view, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
}

std::intptr_t Grid::Notify(std::intptr_t lParam) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    switch (header->code) {
        case LVN_GETDISPINFOW: {
            auto* info = reinterpret_cast<NMLVDISPINFOW*>(lParam);
            if ((info->item.mask & LVIF_TEXT) && info->item.iItem >= 0 && info->item.iItem < rows &&
                info->item.iSubItem >= 0 && info->item.iSubItem < columns) {
                const std::wstring& text = cells[Index(info->item.iItem, info->item.iSubItem)];
                lstrcpynW(info->item.pszText, text.c_str(), info->item.cchTextMax);
            }
            if (info->item.mask & LVIF_IMAGE) info->item.iImage = I_IMAGENONE;  // the images only make rows taller
            return 0;
        }
        case LVN_ITEMCHANGED: {
            const auto* change = reinterpret_cast<NMLISTVIEW*>(lParam);
            const bool selected = (change->uNewState & LVIS_SELECTED) && !(change->uOldState & LVIS_SELECTED);
            if (selected && !selecting_ && change->iItem >= 0 && owner.OnSelectRow) {
                const int row = change->iItem;
                CallEventHandler([this, row] { owner.OnSelectRow(row); });
            }
            return 0;
        }
        case NM_CLICK: {
            const auto* click = reinterpret_cast<NMITEMACTIVATE*>(lParam);
            LVHITTESTINFO hit{};
            hit.pt = click->ptAction;
            if (ListView_SubItemHitTest(Handle(), &hit) >= 0) Clicked(hit.iItem, hit.iSubItem);
            return 0;
        }
        case NM_CUSTOMDRAW: {
            auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(lParam);
            const DWORD stage = draw->nmcd.dwDrawStage;
            if (stage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
            if (stage == CDDS_ITEMPREPAINT) {
                // The selected row is drawn as a mark of ours: the list view's
                // own, when it has not the focus, is a grey next to white.
                draw->nmcd.uItemState &= ~static_cast<UINT>(CDIS_SELECTED | CDIS_FOCUS);
                return CDRF_NOTIFYSUBITEMDRAW;
            }
            const int row = static_cast<int>(draw->nmcd.dwItemSpec);
            const int column = draw->iSubItem;
            if (row < 0 || row >= rows || column < 0 || column >= columns) return CDRF_DODEFAULT;
            const CellStyle& style = styles_[Index(row, column)];
            if (stage == (CDDS_ITEMPREPAINT | CDDS_SUBITEM)) {
                // Each background with the text colour the system pairs it
                // with, made readable where the system's own pair is not.
                // A mark (and the selected row) also stands out from the plain
                // and dimmed cells beside it.
                const COLORREF window = GetSysColor(COLOR_WINDOW);
                const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
                const COLORREF dimmed = Readable(GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNTEXT));
                const bool selected = ListView_GetItemState(Handle(), row, LVIS_SELECTED) != 0;
                const Shade shade = selected ? Shade::Strong : style.Background;
                COLORREF back = window;
                COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
                switch (shade) {
                    case Shade::Plain: break;
                    case Shade::Dimmed: back = GetSysColor(COLOR_BTNFACE), text = GetSysColor(COLOR_BTNTEXT); break;
                    case Shade::Highlighted: back = Blend(window, highlight, 25); break;
                    case Shade::Strong: back = highlight, text = GetSysColor(COLOR_HIGHLIGHTTEXT); break;
                }
                draw->clrText = text;
                draw->clrTextBk = shade == Shade::Highlighted || shade == Shade::Strong
                                      ? ToColorref(MarkBehind(ToRgb(back), {ToRgb(window), ToRgb(dimmed)}, ToRgb(text), ToRgb(highlight)))
                                      : Readable(back, text);
                SelectObject(draw->nmcd.hdc, style.Bold ? BoldFont()
                                                        : reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0)));
                return (style.Frame != Border::None ? CDRF_NOTIFYPOSTPAINT : CDRF_DODEFAULT) | CDRF_NEWFONT;
            }
            if (stage == (CDDS_ITEMPOSTPAINT | CDDS_SUBITEM) && style.Frame != Border::None) {
                RECT cell{};
                ListView_GetSubItemRect(Handle(), row, column, LVIR_BOUNDS, &cell);
                if (column == 0) cell.right = cell.left + ListView_GetColumnWidth(Handle(), 0);  // not the whole row
                InflateRect(&cell, -1, -1);  // clear of the grid's lines, drawn over the cells' edges
                HBRUSH frame = CreateSolidBrush(GetSysColor(COLOR_WINDOWTEXT));
                const int width = style.Frame == Border::Thick ? ThickBorder() : 1;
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

int GridColumnWidth(const Control& grid, int column) {
    const auto& view = static_cast<const Grid&>(grid);
    return column < view.columns ? ListView_GetColumnWidth(view.Handle(), column) : 0;
}

// The client rectangle leaves out a scroll bar only while it shows.
int GridViewWidth(const Control& grid, bool besideBar) {
    const HWND view = grid.Handle();
    RECT client{};
    GetClientRect(view, &client);
    const int bar = GetSystemMetricsForDpi(SM_CXVSCROLL, static_cast<UINT>(DpiOf(view)));
    return static_cast<int>(client.right) + ((GetWindowLongPtrW(view, GWL_STYLE) & WS_VSCROLL) ? bar : 0) -
           (besideBar ? bar : 0);
}

// Its rows from where the first starts scrolled to the top (RowsTop), its
// frame (the outer height less the client's, less a bar across while it
// shows), and a bar across where its columns are wider than it: from their
// widths now, the list view showing its bars only once it has laid them out.
int GridContentHeight(const Control& grid) {
    const auto& view = static_cast<const Grid&>(grid);
    const HWND handle = view.Handle();
    RECT first{};
    if (view.rows <= 0 || !ListView_GetItemRect(handle, 0, &first, LVIR_BOUNDS)) return 0;
    const int each = static_cast<int>(first.bottom - first.top);
    const int top = RowsTop(handle, first, each);
    RECT outer{};
    RECT client{};
    GetWindowRect(handle, &outer);
    GetClientRect(handle, &client);
    const LONG_PTR style = GetWindowLongPtrW(handle, GWL_STYLE);
    const auto dpi = static_cast<UINT>(DpiOf(handle));
    const int across = GetSystemMetricsForDpi(SM_CYHSCROLL, dpi);
    const int frame = static_cast<int>(outer.bottom - outer.top - client.bottom) - ((style & WS_HSCROLL) ? across : 0);
    const int columns = ColumnsWidth(handle, view.columns);
    const int width = static_cast<int>(client.right) + ((style & WS_VSCROLL) ? GetSystemMetricsForDpi(SM_CXVSCROLL, dpi) : 0);
    return top + view.rows * each + frame + (columns > width ? across : 0);
}

// The list view's own row, as it lays them out now: its font's or its small
// images' height (FitRows), whichever is taller, with its padding.
int GridRowHeight(const Control& grid) {
    const auto& view = static_cast<const Grid&>(grid);
    RECT row{};
    if (view.rows <= 0 || !ListView_GetItemRect(view.Handle(), 0, &row, LVIR_BOUNDS)) return 0;
    return static_cast<int>(row.bottom - row.top);
}

}  // namespace native

using native::PartOf;

TStringGrid::TStringGrid(native::Area& area) : TControl(new native::Grid(area, *this)) {}
void TStringGrid::SetColumnTitles(const std::vector<std::string>& titles) {
    PartOf<native::Grid>(*this).SetColumnTitles(titles);
}
void TStringGrid::SetSize(int rows, int columns) { PartOf<native::Grid>(*this).SetSize(rows, columns); }
int TStringGrid::RowCount() const { return PartOf<native::Grid>(*this).rows; }
void TStringGrid::SetCell(int row, int column, const std::string& text) {
    PartOf<native::Grid>(*this).SetCell(row, column, text);
}
std::string TStringGrid::Cell(int row, int column) const {
    const native::Grid& grid = PartOf<native::Grid>(*this);
    if (row < 0 || row >= grid.rows || column < 0 || column >= grid.columns) return {};
    return Utf8(grid.cells[grid.Index(row, column)]);
}
void TStringGrid::SetCellStyle(int row, int column, const CellStyle& style) {
    PartOf<native::Grid>(*this).SetCellStyle(row, column, style);
}
void TStringGrid::SetCellDescription(int row, int column, const std::string& text) {
    PartOf<native::Grid>(*this).SetCellDescription(row, column, text);
}
void TStringGrid::SetFocusOnClick(bool focus) { PartOf<native::Grid>(*this).focusOnClick = focus; }
void TStringGrid::SelectRow(int row) { PartOf<native::Grid>(*this).SelectRow(row); }
int TStringGrid::SelectedRow() const { return ListView_GetNextItem(Part().Handle(), -1, LVNI_SELECTED); }
void TStringGrid::ShowCell(int row, int) {
    if (row >= 0 && row < RowCount()) ListView_EnsureVisible(Part().Handle(), row, FALSE);
}
void TStringGrid::FitToContents() { PartOf<native::Grid>(*this).FitToContents(); }
void TStringGrid::FitColumns(const std::vector<std::string>& widest, int from) {
    PartOf<native::Grid>(*this).FitColumns(widest, from);
}

}  // namespace forms
