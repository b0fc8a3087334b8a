// What every backend's form shares: the steps of making one from its
// description, the making of each kind of control, finding a control by name,
// the forms a form owns, its zoom and its place beside another.
#include "platform/Form.h"

#include <algorithm>
#include <utility>

#include "platform/Parts.h"
#include "platform/Placement.h"

namespace forms {

TForm::TForm(const FormDescription& description, TForm* owner) : description_(description), owner_(owner) {
    if (const std::string_view fault = DescriptionFault(description); !fault.empty()) {
        throw std::logic_error("form " + std::string(description.Name) + ": " + std::string(fault));
    }
    Open();
    MakeControls();
    Finish();
    // Where it was designed to open, unless that would put part of it off the
    // screen: then within the screen, scrolling what does not fit.
    const Bounds size = OuterSize();
    native::SetOuterBounds(*part_, FitIn({description.Bounds.Left, description.Bounds.Top, size.Width, size.Height},
                                         native::WorkArea(*part_)));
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

int TForm::Scale(int designed) const { return Scaled(designed, native::ScreenDpi(*part_), DesignDpi(), zoom_); }

bool TForm::ScalesOuterSize() const {
    return description_.ScalesOuterSize || (native::StretchesDenserScreens() && native::ScreenDpi(*part_) > DesignDpi());
}

Bounds TForm::OuterSize() const {
    const Bounds& designed = description_.Bounds;
    const bool scales = ScalesOuterSize();
    return {0, 0, scales ? Scale(designed.Width) : designed.Width, scales ? Scale(designed.Height) : designed.Height};
}

void TForm::SetZoom(int percent) {
    percent = std::clamp(percent, 25, 400);
    if (percent == zoom_) return;
    zoom_ = percent;
    native::LayControls(*part_);
    // The outer size grows or shrinks with the controls, from where the window is, within its work area.
    const Bounds now = native::OuterBounds(*part_);
    const Bounds size = OuterSize();
    native::SetOuterBounds(*part_, FitIn({now.Left, now.Top, size.Width, size.Height}, native::WorkArea(*part_)));
}

void TForm::ShowBeside(TForm& other) {
    if (!placedBeside_) {
        placedBeside_ = true;
        const Bounds beside = native::OuterBounds(*other.part_);
        const SideBySide placed = PlaceBeside(native::OuterBounds(*part_), beside, native::WorkArea(*other.part_));
        native::SetOuterBounds(*part_, placed.Window);
        if (placed.Other.Left != beside.Left || placed.Other.Top != beside.Top) {
            native::SetOuterBounds(*other.part_, placed.Other);
        }
    }
    Show();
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
