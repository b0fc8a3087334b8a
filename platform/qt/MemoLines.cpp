#include "platform/qt/MemoLines.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <limits>

namespace forms {

namespace {

std::string Utf8(const QString& text) { return text.toStdString(); }

}  // namespace

namespace {

// Lays out a block at the memo's width if it is not yet, and returns its layout.
const QTextLayout& LaidOut(const QTextBlock& block) {
    const QTextLayout* layout = block.layout();
    if (layout->lineCount() == 0) block.document()->documentLayout()->blockBoundingRect(block);
    return *layout;
}

}  // namespace

TMemoLines::Wrapping TMemoLines::CurrentWrapping() const {
    const QTextDocument* document = memo_.document();
    const QFont font = document->defaultFont();
    if (fontChanges_ == 0 || font != font_) {  // measured on first use, and again when the font changes
        font_ = font;
        ++fontChanges_;
        const QFontMetricsF metrics(font);
        widestAscii_ = 0;
        for (char c = ' '; c <= '~'; ++c) widestAscii_ = std::max(widestAscii_, metrics.horizontalAdvance(QLatin1Char(c)));
    }
    const int width = memo_.viewport()->width();  // the memo wraps at its viewport's width
    return {width, width - 2 * document->documentMargin(), widestAscii_};
}

// A block is laid out only when it might wrap: text of printable ASCII whose
// widest possible width fits the memo is one line, so a long list of short
// numbers is counted without laying out any of it.
bool TMemoLines::SurelyOneLine(const QTextBlock& block, const Wrapping& wrapping) {
    if (wrapping.width <= 0) return true;  // not sized yet: nothing wraps
    const int length = block.length() - 1;
    if ((length + 1) * wrapping.widestGlyph > wrapping.available) return false;  // a glyph of slack for kerning
    const QString text = block.text();
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() <= 0x7E; });
}

int TMemoLines::ShownLines(const QTextBlock& block, const Wrapping& wrapping) {
    const int laidOut = block.layout()->lineCount();
    if (laidOut > 0) return laidOut;
    if (SurelyOneLine(block, wrapping)) return 1;
    return std::max(1, LaidOut(block).lineCount());
}

int TMemoLines::Count() const { return CountUpTo(std::numeric_limits<int>::max() - 2); }

int TMemoLines::CountUpTo(int limit) const {
    const QTextDocument* document = memo_.document();
    const Wrapping wrapping = CurrentWrapping();
    int count = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        count += ShownLines(block, wrapping);
        if (count > limit + 1) return limit + 1;  // too many even without an empty last line
    }
    if (document->lastBlock().length() <= 1) --count;  // a last line that is empty
    return std::min(count, limit + 1);
}

std::string TMemoLines::operator[](int k) const {
    // Lines are mostly read in order: start from the block the last read ended in.
    const QTextDocument* document = memo_.document();
    const int revision = document->revision();
    const Wrapping wrapping = CurrentWrapping();
    if (!(cursor_.block.isValid() && cursor_.revision == revision && cursor_.width == wrapping.width &&
          cursor_.fontChanges == fontChanges_ && cursor_.firstLine <= k)) {
        cursor_ = {document->begin(), 0, revision, wrapping.width, fontChanges_};
    }
    for (QTextBlock block = cursor_.block; block.isValid(); block = block.next()) {
        const int lines = ShownLines(block, wrapping);
        if (k >= cursor_.firstLine + lines) {
            cursor_.firstLine += lines;
            cursor_.block = block.next();
            continue;
        }
        const int line = k - cursor_.firstLine;
        if (lines == 1 && block.layout()->lineCount() == 0) return Utf8(block.text());
        const QTextLine shown = LaidOut(block).lineAt(line);
        QString text = block.text().mid(shown.textStart(), shown.textLength());
        if (text.endsWith(QChar::LineSeparator)) text.chop(1);  // a line break within the paragraph
        return Utf8(text);
    }
    return {};
}

}  // namespace forms
