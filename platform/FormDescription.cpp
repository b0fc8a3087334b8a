/*
 * Flattens a form's control table into tab order by a depth-first walk: each call gathers one
 * parent's tab stops, sorts them, and puts in place of a group box what the same walk finds inside
 * it.
 */
#include "platform/FormDescription.h"

#include <algorithm>

namespace forms {

std::vector<std::string_view> TabChain(const FormDescription& form) {
    std::vector<std::string_view> chain;
    const auto visit = [&](const auto& self, std::string_view parent) -> void {
        std::vector<const ControlDescription*> rows;
        for (const ControlDescription& row : form.Controls) {
            if (row.Parent == parent && row.TabOrder != NoTabStop) rows.push_back(&row);
        }
        std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->TabOrder < b->TabOrder; });
        for (const ControlDescription* row : rows) {
            if (row->Kind == ControlKind::GroupBox) {
                // A group box that has NoTabStop itself was filtered out above, so its children
                // are left out with it.
                self(self, row->Name);
            } else {
                chain.push_back(row->Name);
            }
        }
    };
    visit(visit, std::string_view{});
    return chain;
}

}  // namespace forms
