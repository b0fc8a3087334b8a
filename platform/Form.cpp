// What every backend's form shares: the steps of making one from its
// description, the making of each kind of control, finding a control by name,
// and the forms a form owns.
#include "platform/Form.h"

#include <algorithm>
#include <utility>

namespace forms {

TForm::TForm(const FormDescription& description, TForm* owner) : description_(description), owner_(owner) {
    if (const std::string_view fault = DescriptionFault(description); !fault.empty()) {
        throw std::logic_error("form " + std::string(description.Name) + ": " + std::string(fault));
    }
    Open();
    MakeControls();
    Finish();
    if (owner) owner->owned_.emplace_back(this);
}

TForm::~TForm() {
    auto owned = std::move(owned_);  // they go first, and leave this list alone
    owned.clear();
    if (owner_) {
        auto& siblings = owner_->owned_;
        const auto self = std::find_if(siblings.begin(), siblings.end(), [this](const auto& f) { return f.get() == this; });
        if (self != siblings.end()) self->release(), siblings.erase(self);
    }
    controls_.clear();
    while (!made_.empty()) made_.pop_back();  // a group box after what it holds
}

void TForm::MakeControls() {
    for (const ControlDescription& row : description_.Controls) {
        native::Area& area = row.Parent.empty() ? ClientArea() : Control<TGroupBox>(row.Parent)->Inside();
        const std::string caption(row.Caption);
        std::unique_ptr<TControl> control;
        switch (row.Kind) {
            case ControlKind::Label:
            case ControlKind::Text: {
                auto label = std::make_unique<TLabel>(area, row.Kind == ControlKind::Text);
                label->SetCaption(caption);
                control = std::move(label);
                break;
            }
            case ControlKind::Button: {
                auto button = std::make_unique<TButton>(area);
                button->SetCaption(caption);
                control = std::move(button);
                break;
            }
            case ControlKind::Edit: control = std::make_unique<TEdit>(area); break;
            case ControlKind::GroupBox: {
                auto box = std::make_unique<TGroupBox>(area);
                box->SetCaption(caption);
                control = std::move(box);
                break;
            }
            case ControlKind::Memo: control = std::make_unique<TMemo>(area); break;
            case ControlKind::Grid: control = std::make_unique<TStringGrid>(area); break;
            case ControlKind::Choice: control = std::make_unique<TChoice>(area); break;
        }
        if (!row.Hint.empty()) control->SetHint(std::string(row.Hint));
        TControl& made = *made_.emplace_back(std::move(control));
        controls_.emplace(std::string(row.Name), &made);
        Made(row, made);
    }
}

TControl* TForm::Find(std::string_view name) const {
    const auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second;
}

void TForm::NoSuchControl(std::string_view name) const {
    throw std::logic_error("the form " + std::string(description_.Name) + " has no control " + std::string(name) +
                           " of that kind");
}

}  // namespace forms
