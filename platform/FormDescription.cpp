/*
 * Flattens a form's controls into the order the Tab key visits them, and names keys in French.
 * Both functions return views that own no text: the chain's point at the names the description
 * refers to, which must outlive it, and the key names at string literals.
 */
#include "platform/FormDescription.h"

#include <algorithm>

namespace forms {

std::vector<std::string_view> TabChain(const FormDescription& form) {
    std::vector<std::string_view> chain;
    const auto visit = [&](const auto& self, std::string_view parent) -> void {
        std::vector<const ControlDescription*> rows;
        for (const ControlDescription& row : form.Controls) {
            // A group box of NoTabStop is left out with everything in it, since its controls are
            // reached through its own row.
            if (row.Parent == parent && row.TabOrder != NoTabStop) rows.push_back(&row);
        }
        std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->TabOrder < b->TabOrder; });
        for (const ControlDescription* row : rows) {
            if (row->Kind == ControlKind::GroupBox) {
                self(self, row->Name);
            } else {
                chain.push_back(row->Name);
            }
        }
    };
    visit(visit, std::string_view{});
    return chain;
}

std::string_view KeyName(Key key) {
    switch (key) {
        case Key::Left: return "\u2190";
        case Key::Right: return "\u2192";
        case Key::Home: return "Début";
        case Key::End: return "Fin";
        case Key::Escape: return "Échap";
        case Key::F2: return "F2";
        case Key::F3: return "F3";
        case Key::F4: return "F4";
        case Key::P: return "P";
        case Key::Space: return "Espace";
        case Key::Less: return "<";
        case Key::Greater: return ">";
        case Key::Equal: return "=";
        case Key::CtrlC: return "Ctrl+C";
        case Key::CtrlPlus: return "Ctrl++";
        case Key::CtrlMinus: return "Ctrl+-";
        case Key::Ctrl0: return "Ctrl+0";
    }
    // Every enumerator returns above, so this is for a value cast from outside them.
    return {};
}

}  // namespace forms
