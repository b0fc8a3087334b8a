#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace forms {

// Label: a caption as wide as its text. Text: a caption that wraps within its
// bounds. Grid: a table of text cells that a program fills (TStringGrid).
// Choice: a drop-down list of texts, one of them chosen (TChoice).
enum class ControlKind { Label, Button, Edit, GroupBox, Memo, Text, Grid, Choice };

// The keys a form may bind (TForm::OnKey).
// Ctrl+Plus is also Ctrl+= (the same key without Shift) and the keypad's +;
// Ctrl+Minus and Ctrl+0 the keypad's too. Less, Greater and Equal are the
// characters <, > and =, whichever keys the keyboard makes them with.
enum class Key { Left, Right, Home, End, Escape, F2, F3, F4, P, Space, CtrlC, CtrlPlus, CtrlMinus, Ctrl0, Less, Greater, Equal };

// Whether the key, pressed on a focused button, is the button's rather than
// the window's: Space, the key that presses a button.
constexpr bool KeyPressesButton(Key key) { return key == Key::Space; }

// The key as a menu shows it beside its command, on every backend: in French,
// as the windows' texts are ("Échap", "Espace").
std::string_view KeyName(Key key);

// The system colours a form may name; each follows the desktop's palette.
enum class SystemColor { BtnFace, Window };

struct Bounds {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

inline constexpr int NoTabStop = -1;

// One control of a form. Parent is the name of a group box, or empty for the
// form itself; Bounds count from the parent's top-left corner. TabOrder counts
// among the controls of the same parent (NoTabStop for labels). A label may
// name the control it labels in FocusControl: assistive technology then reads
// the label as that control's name. Hint, when given, shows when the pointer
// rests on the control.
struct ControlDescription {
    ControlKind Kind;
    std::string_view Name;
    std::string_view Parent;
    forms::Bounds Bounds;
    std::string_view Caption;
    int TabOrder = NoTabStop;
    std::string_view FocusControl = {};
    std::string_view Hint = {};
};

// Where a control of a flowing form goes, after the one before it in the flow
// (see Flow.h, which lays them out).
enum class Place : unsigned char {
    Line,    // on a new line across the window, below all that came before
    Next,    // on the same row, beside the one before; on a row of its own below when there is no room
    Below,   // on a new row within its column (within the window, outside columns)
    Column,  // starts a column beside the one before, or below it where there is no room; the controls
             // up to the next Column or Line stack in it
};

// One control of a flowing form, by name, in the order the flow places them.
// Stretch: as wide as what is left of its row. Least: a height (designed, as
// the control's bounds) it may shrink to, from its designed height, when the
// window is too short to hold it all; 0 keeps its designed height. InView:
// what may shrink does so for it to show too, as for what is above it.
// A grid whose rows the toolkit measures shrinks by whole rows instead, never
// a row cut across: LeastRows of them at the least (Least where it cannot
// tell), Together at a time (a list's positions with their values).
struct FlowItem {
    std::string_view Control;
    Place Where = Place::Line;
    bool Stretch = false;
    int Least = 0;
    bool InView = false;
    bool Fits = false;  // a grid no taller than its rows need: no empty rows below them
    int LeastRows = 0;
    int Together = 1;
};

struct FontDescription {
    std::string_view Name;     // preferred family; a sans-serif stands in where it is missing
    int Height;                // negative: character height in pixels, as designed
};

// A whole form, read once when the form is built. Bounds are the outer window
// (frame included) in screen pixels, kept on every screen unless
// ScalesOuterSize; the controls' bounds and the font are those of a screen of
// PixelsPerInch, scaled at load to the actual screen.
struct FormDescription {
    std::string_view Name;
    std::string_view Caption;
    forms::Bounds Bounds;
    SystemColor Color;
    FontDescription Font;
    int PixelsPerInch;
    int TextHeight;
    std::span<const ControlDescription> Controls;  // in creation order
    bool ScalesOuterSize = false;  // true: the outer size is scaled with the controls
    // When given, the form flows: its controls are laid out in this order to
    // the window's width, again whenever that or a wrapping text changes
    // (Flow.h), and their designed places give only their sizes. Each control
    // that no group box holds comes once.
    std::span<const FlowItem> Flow = {};
};

// What is wrong with a description, or an empty text when nothing is: every
// control has a name of its own; a parent is a group box created before its
// children; a label's FocusControl names a control that takes the focus.
// Usable at compile time, so that a window's description can be checked by
// static_assert before it is ever built.
constexpr std::string_view DescriptionFault(const FormDescription& form) {
    const auto find = [&](std::string_view name) -> const ControlDescription* {
        for (const ControlDescription& row : form.Controls) {
            if (row.Name == name) return &row;
        }
        return nullptr;
    };
    for (std::size_t i = 0; i < form.Controls.size(); ++i) {
        const ControlDescription& row = form.Controls[i];
        if (row.Name.empty()) return "a control has no name";
        if (find(row.Name) != &row) return "two controls have the same name";
        if (!row.Parent.empty()) {
            const ControlDescription* parent = find(row.Parent);
            if (!parent) return "a parent names no control";
            if (parent->Kind != ControlKind::GroupBox) return "a parent is not a group box";
            if (parent > &row) return "a parent comes after its child";
        }
        if (!row.FocusControl.empty()) {
            const ControlDescription* target = find(row.FocusControl);
            if (!target) return "a label names no control";
            if (target->TabOrder == NoTabStop) return "a label names a control that takes no focus";
        }
        if (!form.Flow.empty() && row.Parent.empty()) {
            int times = 0;
            for (const FlowItem& item : form.Flow) times += item.Control == row.Name ? 1 : 0;
            if (times != 1) return "a flowing form's control is not in its flow once";
        }
    }
    for (const FlowItem& item : form.Flow) {
        const ControlDescription* named = find(item.Control);
        if (!named || !named->Parent.empty()) return "a flow names no control of the form's own";
    }
    return {};
}

// The controls the Tab key visits, in order: within each parent by TabOrder
// (rows of equal order as created), a group box standing for the controls in
// it, and no control of NoTabStop.
std::vector<std::string_view> TabChain(const FormDescription& form);

// A designed length on a screen of screenDpi, for a form designed at
// designDpi and shown at percent of its size: rounded to the nearest pixel,
// halves away from zero.
constexpr int Scaled(int designed, int screenDpi, int designDpi, int percent = 100) {
    const std::int64_t numerator = static_cast<std::int64_t>(designed) * screenDpi * percent;
    const std::int64_t denominator = static_cast<std::int64_t>(designDpi) * 100;
    const std::int64_t half = denominator / 2;
    return static_cast<int>(numerator >= 0 ? (numerator + half) / denominator : -((-numerator + half) / denominator));
}

}  // namespace forms
