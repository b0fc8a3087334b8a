#include "platform/Flow.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

namespace forms {

namespace {

class Flower {
public:
    Flower(const FormDescription& form, const FlowMeasures& measures, std::vector<Bounds>& placed)
        : form_(form), measures_(measures), placed_(placed) {}

    // The height of the whole at this width, the controls with a Least at
    // `grown` of the way from it to their designed height; Fold() is then
    // where the last of them ends.
    int Lay(int width, double grown) {
        grown_ = grown;
        fold_ = 0;
        margin_ = measures_.Space(FlowMargin);
        gap_ = measures_.Space(FlowGap);
        const int inside = std::max(1, width - 2 * margin_);
        const std::span<const FlowItem> flow = form_.Flow;
        int y = margin_;
        std::size_t k = 0;
        while (k < flow.size()) {
            std::size_t end = k + 1;  // a line runs to the next Line; its columns each to the next Column
            while (end < flow.size() && flow[end].Where != Place::Line) ++end;
            y = flow[k].Where == Place::Column || std::any_of(flow.begin() + static_cast<std::ptrdiff_t>(k),
                                                               flow.begin() + static_cast<std::ptrdiff_t>(end),
                                                               [](const FlowItem& i) { return i.Where == Place::Column; })
                    ? Columns(flow.subspan(k, end - k), margin_, inside, y)
                    : Rows(flow.subspan(k, end - k), margin_, inside, y);
            k = end;
        }
        return y - gap_ + margin_;
    }

    int Fold() const { return fold_ + margin_; }

    int Right() const {
        int right = 0;
        for (const FlowItem& item : form_.Flow) {
            const Bounds& b = placed_[Index(item)];
            right = std::max(right, b.Left + b.Width);
        }
        return right + margin_;
    }

private:
    std::size_t Index(const FlowItem& item) const {
        const auto& rows = form_.Controls;
        return static_cast<std::size_t>(
            std::find_if(rows.begin(), rows.end(), [&](const ControlDescription& r) { return r.Name == item.Control; }) -
            rows.begin());
    }

    int Width(const ControlDescription& row) const {
        return row.Kind == ControlKind::Label ? measures_.TextWidth(row) : measures_.Scale(row.Bounds.Width);
    }

    int Height(const ControlDescription& row, const FlowItem& item, int width) {
        if (row.Kind == ControlKind::Text) {
            const std::size_t k = Index(item);
            for (const Known& h : heights_) {
                if (h.Row == k && h.Width == width) return h.Height;
            }
            return heights_.emplace_back(Known{k, width, measures_.TextHeight(row, width)}).Height;
        }
        int designed = measures_.Scale(row.Bounds.Height);
        if (row.Kind == ControlKind::Label && measures_.TextWidth(row) > width) {
            return std::max(designed, measures_.TextHeight(row, width));  // wrapped
        }
        if (item.Least <= 0 && !item.Fits) return designed;
        const Grid& grid = GridOf(row, item);
        const int all = grid.All;  // all its rows
        const int content = item.Fits ? all : 0;
        if (content > 0) designed = std::min(designed, content);
        if (item.Least <= 0) return designed;
        const int none = grid.None;
        const int each = grid.Each;
        if (none <= 0 || each <= 0 || item.LeastRows <= 0) {
            if (grown_ > 1) return designed;
            const int least = std::min(designed, measures_.Scale(item.Least));
            return least + static_cast<int>(std::lround((designed - least) * grown_));
        }
        // By whole rows: as many groups of them as the height given holds;
        // past its designed height (grown > 1), towards all its rows.
        const int together = std::max(1, item.Together);
        int least = none + item.LeastRows * each;
        if (content > 0) least = std::min(least, content);
        designed = std::max(designed, least);
        const int given = grown_ <= 1 ? least + static_cast<int>(std::lround((designed - least) * grown_))
                          : all > designed ? designed + static_cast<int>(std::lround((all - designed) * (grown_ - 1)))
                                           : designed;
        if (given == content || given == all) return given;
        return std::max(least, none + (given - none) / each / together * together * each);
    }

    // Rows of controls from `top`, within [left, left + width); returns where
    // what follows starts.
    int Rows(std::span<const FlowItem> items, int left, int width, int top) {
        std::vector<std::pair<std::size_t, const FlowItem*>> row;  // the row being filled
        int x = left;
        const auto finish = [&] {
            int height = 0;
            for (const auto& [k, item] : row) height = std::max(height, placed_[k].Height);
            for (const auto& [k, item] : row) {
                placed_[k].Top = top + (height - placed_[k].Height) / 2;
                if (item->Least > 0 || item->InView) fold_ = std::max(fold_, placed_[k].Top + placed_[k].Height);
            }
            if (height > 0) top += height + gap_;
            row.clear();
            x = left;
        };
        bool line = false;  // a hidden control started a line: the next one shown starts it
        for (std::size_t i = 0; i < items.size(); ++i) {
            const FlowItem& item = items[i];
            const std::size_t k = Index(item);
            const ControlDescription& control = form_.Controls[k];
            if (measures_.Hidden(control)) {
                placed_[k] = {x, top, 0, 0};
                line = line || item.Where != Place::Next;
                continue;
            }
            const bool starts = line || item.Where != Place::Next;
            line = false;
            const int designed = std::min(Width(control), width);
            // A label goes to a new row with the control it labels, when that is next to it.
            int needed = item.Stretch ? designed / 2 : designed;
            if (i + 1 < items.size() && items[i + 1].Where == Place::Next && !control.FocusControl.empty() &&
                control.FocusControl == items[i + 1].Control) {
                const ControlDescription& labelled = form_.Controls[Index(items[i + 1])];
                needed += gap_ + std::min(Width(labelled), width) / (items[i + 1].Stretch ? 2 : 1);
            }
            if (!row.empty() && (starts || x + gap_ + needed > left + width)) finish();
            if (!row.empty()) x += gap_;
            const int w = item.Stretch ? left + width - x : designed;
            placed_[k] = {x, 0, w, Height(control, item, w)};
            row.emplace_back(k, &item);
            x += w;
        }
        if (!row.empty()) finish();
        return top;
    }

    // Columns side by side, as many to a line as fit their designed widths,
    // sharing its width; the rest on lines below.
    int Columns(std::span<const FlowItem> items, int left, int width, int top) {
        std::vector<std::span<const FlowItem>> columns;
        for (std::size_t k = 0; k < items.size();) {
            std::size_t end = k + 1;
            while (end < items.size() && items[end].Where != Place::Column) ++end;
            columns.push_back(items.subspan(k, end - k));
            k = end;
        }
        const auto designedWidth = [&](std::span<const FlowItem> column) {
            int from = 0, to = 0;
            bool first = true;
            for (const FlowItem& item : column) {
                const Bounds& b = form_.Controls[Index(item)].Bounds;
                from = first ? b.Left : std::min(from, b.Left);
                to = first ? b.Left + b.Width : std::max(to, b.Left + b.Width);
                first = false;
            }
            return measures_.Scale(to - from);
        };
        for (std::size_t k = 0; k < columns.size();) {
            std::size_t end = k;
            int wanted = 0;
            while (end < columns.size() && (end == k || wanted + gap_ + designedWidth(columns[end]) <= width)) {
                wanted += (end == k ? 0 : gap_) + designedWidth(columns[end]);
                ++end;
            }
            const int shared = width - gap_ * static_cast<int>(end - k - 1);
            std::vector<int> widths;
            int given = 0;
            for (std::size_t c = k; c < end; ++c) {
                const int w = c + 1 == end ? shared - given
                                           : static_cast<int>(static_cast<long long>(shared) * designedWidth(columns[c]) /
                                                              std::max(1, wanted - gap_ * static_cast<int>(end - k - 1)));
                widths.push_back(w);
                given += w;
            }
            Share(std::span(columns).subspan(k, end - k), widths);
            int x = left;
            int bottom = top;
            for (std::size_t c = k; c < end; ++c) {
                const int w = widths[c - k];
                bottom = std::max(bottom, Rows(columns[c], x, w, top));
                x += w + gap_;
            }
            top = bottom;
            k = end;
        }
        return top;
    }

    // Where a column's grids need less than its width and another's more, the
    // first gives what its grids leave, down to the widest of the rest it
    // holds (a row of them then goes on below), and the second takes as much
    // as its grids need.
    void Share(std::span<const std::span<const FlowItem>> columns, std::vector<int>& widths) {
        std::vector<int> need(columns.size(), 0);  // what a column's grids need; 0 where not known
        std::vector<int> least(columns.size(), 0);  // the designed width of the widest of the rest of it
        for (std::size_t c = 0; c < columns.size(); ++c) {
            for (const FlowItem& item : columns[c]) {
                const ControlDescription& row = form_.Controls[Index(item)];
                if (row.Kind != ControlKind::Grid) {
                    least[c] = std::max(least[c], row.Kind == ControlKind::Label ? measures_.TextWidth(row)
                                                                                 : measures_.Scale(row.Bounds.Width));
                    continue;
                }
                const int content = WidthOf(row, item);
                if (content <= 0) {
                    need[c] = 0;
                    break;
                }
                need[c] = std::max(need[c], content);
            }
        }
        int spare = 0;
        int wanting = 0;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (need[c] <= 0) continue;
            if (need[c] < widths[c]) spare += std::max(0, widths[c] - std::max(need[c], least[c]));
            if (need[c] > widths[c]) wanting += need[c] - widths[c];
        }
        if (spare <= 0 || wanting <= 0) return;
        const int moved = std::min(spare, wanting);
        int total = 0;
        for (const int w : widths) total += w;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (need[c] <= 0) continue;
            if (need[c] < widths[c]) {
                const int leaves = widths[c] - std::max(need[c], least[c]);
                widths[c] -= static_cast<int>(static_cast<long long>(std::max(0, leaves)) * moved / spare);
            } else if (need[c] > widths[c]) {
                widths[c] += static_cast<int>(static_cast<long long>(need[c] - widths[c]) * moved / wanting);
            }
        }
        // Rounding leaves the last column what the others do not take.
        int others = 0;
        for (std::size_t c = 0; c + 1 < widths.size(); ++c) others += widths[c];
        widths.back() = total - others;
    }

    const FormDescription& form_;
    const FlowMeasures& measures_;
    std::vector<Bounds>& placed_;
    // A grid's heights: all its rows, none of them, and one row. They do not
    // change while the window is laid out, which tries many heights.
    struct Grid {
        std::size_t Row;
        int All, None, Each;
    };
    const Grid& GridOf(const ControlDescription& row, const FlowItem& item) {
        const std::size_t k = Index(item);
        for (const Grid& g : grids_) {
            if (g.Row == k) return g;
        }
        const int none = measures_.RowsHeight(row, 0);
        return grids_.emplace_back(Grid{k, measures_.ContentHeight(row), none, measures_.RowsHeight(row, 1) - none});
    }

    struct Known {
        std::size_t Row;
        int Width, Height;
    };
    std::vector<Known> heights_;  // the wrapping texts' heights, by width
    std::vector<Grid> grids_;
    // A grid's width with its columns, which does not change either.
    int WidthOf(const ControlDescription& row, const FlowItem& item) {
        const std::size_t k = Index(item);
        for (const auto& [at, width] : widths_) {
            if (at == k) return width;
        }
        return widths_.emplace_back(k, measures_.ContentWidth(row)).second;
    }
    std::vector<std::pair<std::size_t, int>> widths_;
    double grown_ = 1;
    int fold_ = 0;
    int margin_ = 0;
    int gap_ = 0;
};

Laid Designed(const FormDescription& form, const FlowMeasures& measures) {
    Laid laid;
    for (const ControlDescription& row : form.Controls) {
        const Bounds& b = row.Bounds;
        const int width = row.Kind == ControlKind::Label ? measures.TextWidth(row) : measures.Scale(b.Width);
        const Bounds& placed =
            laid.Controls.emplace_back(Bounds{measures.Scale(b.Left), measures.Scale(b.Top), width, measures.Scale(b.Height)});
        if (row.Parent.empty()) {
            laid.Width = std::max(laid.Width, placed.Left + placed.Width);
            laid.Height = std::max(laid.Height, placed.Top + placed.Height);
        }
    }
    return laid;
}

// Where the whole is shorter than `height` at the designed heights, what may
// shrink grows instead towards all its rows, all in the same proportion, as
// long as the whole still fits; returns the height of the whole.
int Grow(Flower& flower, int inside, int height) {
    double low = 1, high = 2;
    if (const int all = flower.Lay(inside, high); all <= height) return all;
    for (int k = 0; k < 12; ++k) {
        const double grown = (low + high) / 2;
        (flower.Lay(inside, grown) <= height ? low : high) = grown;
    }
    return flower.Lay(inside, low);
}

// Lays the flow out `inside` wide, what may shrink as tall as it can be while
// it and all above it show within `height`; returns the height of the whole.
int Fit(Flower& flower, int inside, int height) {
    double low = 0, high = 1, grown = 1;  // the most growth that fits, to within a pixel or so
    for (int k = 0;; ++k) {
        const int whole = flower.Lay(inside, grown);
        const bool fits = flower.Fold() <= height;
        if (k == 0 && fits && whole < height) return Grow(flower, inside, height);
        if (k == 0 ? fits : k == 1 && !fits) return whole;  // all of it fits, or giving all it may is not enough
        if (k > 1) (fits ? low : high) = grown;
        if (k >= 13 && grown == low) return whole;
        grown = k >= 13 ? low : k == 0 ? 0 : (low + high) / 2;
    }
}

}  // namespace

Laid LayOut(const FormDescription& form, const FlowMeasures& measures, int width, int height, int scrollBar) {
    Laid laid = Designed(form, measures);  // a group box's controls stay so, and a form with no flow
    if (form.Flow.empty()) return laid;
    Flower flower(form, measures, laid.Controls);
    // What comes after what may shrink goes below when there is no room, and
    // the window then scrolls.
    laid.Height = Fit(flower, width, height);
    if (laid.Height > height && scrollBar > 0) laid.Height = Fit(flower, width - scrollBar, height);
    laid.Width = flower.Right();
    return laid;
}

}  // namespace forms
