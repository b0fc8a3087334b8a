#pragma once

// Colours as a grid draws them, read from its pixels.
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QRect>

#include <algorithm>
#include <map>

#include "platform/Colours.h"

inline double ContrastOf(const QColor& a, const QColor& b) {
    const auto rgb = [](const QColor& c) {
        return forms::Rgb{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                          static_cast<std::uint8_t>(c.blue())};
    };
    return forms::Contrast(rgb(a), rgb(b));
}

// A cell as drawn: its background, the colour most of it has, and its ink,
// the drawn colour that stands out most from that background (the core of a
// glyph; its smoothed edges stand out less).
struct DrawnCell {
    QColor back;
    QColor ink;
    double Contrast() const { return ContrastOf(ink, back); }
};

// Reads a cell of an image, away from its edges, where borders are drawn.
inline DrawnCell Drawn(const QImage& image, const QRect& cell, int edge = 4) {
    const QRect inside = cell.adjusted(edge, edge, -edge, -edge).intersected(image.rect());
    std::map<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) ++counts[image.pixel(x, y)];
    }
    DrawnCell drawn;
    if (counts.empty()) return drawn;
    drawn.back = QColor(std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                            return a.second < b.second;
                        })->first);
    drawn.ink = drawn.back;
    for (const auto& [colour, count] : counts) {
        if (ContrastOf(QColor(colour), drawn.back) > drawn.Contrast()) drawn.ink = QColor(colour);
    }
    return drawn;
}


// A high-contrast palette, dark (white on black) or light (black on white).
inline QPalette HighContrast(bool dark) {
    const QColor ink = dark ? Qt::white : Qt::black;
    const QColor paper = dark ? Qt::black : Qt::white;
    QPalette palette(ink, paper);
    for (const auto role : {QPalette::Base, QPalette::Window, QPalette::AlternateBase, QPalette::Button}) {
        palette.setColor(role, paper);
    }
    for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText, QPalette::PlaceholderText}) {
        palette.setColor(role, ink);
    }
    palette.setColor(QPalette::Highlight, dark ? QColor(0x1a, 0xeb, 0xff) : QColor(0x37, 0x00, 0x6e));
    palette.setColor(QPalette::HighlightedText, paper);
    return palette;
}
