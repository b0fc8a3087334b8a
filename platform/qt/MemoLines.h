#pragma once

#include <QFont>
#include <QPlainTextEdit>
#include <QTextBlock>

#include <string>

#include "platform/Strings.h"

namespace forms {

// The lines of a memo as it shows them: a long line wrapped at the memo's width
// counts as the lines it shows, a line separator (U+2028) ends a line too, and a
// last line that is empty is not counted (an empty memo has none). Wrapping follows the memo's current width, so the
// count is that of the memo as laid out on screen.
class TMemoLines final : public TStrings {
public:
    explicit TMemoLines(const QPlainTextEdit& memo) : memo_(memo) {}
    int Count() const override;
    int CountUpTo(int limit) const override;  // lays out no block past the limit
    std::string operator[](int k) const override;

private:
    struct Wrapping {
        int width;          // where the memo wraps; 0 before it is sized
        qreal available;    // the width text may take, margins deducted
        qreal widestGlyph;  // the widest printable ASCII character in the memo's font
    };
    Wrapping CurrentWrapping() const;
    static bool SurelyOneLine(const QTextBlock& block, const Wrapping& wrapping);
    static int ShownLines(const QTextBlock& block, const Wrapping& wrapping);

    const QPlainTextEdit& memo_;
    mutable QFont font_;
    mutable int fontChanges_ = 0;
    mutable qreal widestAscii_ = 0;
    struct Cursor {  // where the last read line's block starts
        QTextBlock block;
        int firstLine = 0;
        int revision = -1;
        int width = 0;
        int fontChanges = 0;
    };
    mutable Cursor cursor_;
};

}  // namespace forms
