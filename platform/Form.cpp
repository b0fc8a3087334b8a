// What every backend's form shares: the steps of making one from its
// description, the making of each kind of control, finding a control by name,
// the forms a form owns, its zoom and its place beside another.
#include "platform/Form.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "platform/EventHandlers.h"
#include "platform/Flow.h"
#include "platform/Parts.h"
#include "platform/Placement.h"
#include "platform/Settings.h"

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
    Lay();
    native::ScrollHome(*part_);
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
                if (Flows() && row.Kind == ControlKind::Label) native::LetWrap(label->Part());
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
        control->form_ = this;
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
    // The outer size grows or shrinks with the controls, from where the window
    // is, within its work area, and never over its owner when it was beside it.
    const Bounds now = native::OuterBounds(*part_);
    const Bounds size = OuterSize();
    const Bounds owner = owner_ ? native::OuterBounds(*owner_->part_) : Bounds{};
    native::SetOuterBounds(*part_, Resized(now, size.Width, size.Height, owner, native::WorkArea(*part_)));
    Lay();
}

namespace {

// A wrapping text's height at a width: an empty one takes no room, whatever a
// toolkit says of a line with nothing on it.
int HeightOfText(const TControl& text, int width) {
    const auto* label = dynamic_cast<const TLabel*>(&text);
    return label && label->Caption().empty() ? 0 : native::TextHeight(text.Part(), width);
}

}  // namespace

// A form's controls measured in its font now, at its scale.
class TForm::Measures final : public FlowMeasures {
public:
    explicit Measures(const TForm& form) : form_(form) {}
    int Scale(int designed) const override { return form_.Scale(designed); }
    int Space(int designed) const override {
        return Scaled(designed, native::ScreenDpi(*form_.part_), form_.DesignDpi());
    }
    int TextWidth(const ControlDescription& row) const override { return native::TextWidth(Part(row)); }
    int TextHeight(const ControlDescription& row, int width) const override {
        return HeightOfText(*form_.Find(row.Name), width);
    }
    int ContentHeight(const ControlDescription& row) const override {
        return row.Kind == ControlKind::Grid ? native::GridContentHeight(Part(row)) : 0;
    }
    int RowsHeight(const ControlDescription& row, int rows) const override {
        if (row.Kind != ControlKind::Grid) return 0;
        const int all = native::GridContentHeight(Part(row));
        const int each = native::GridRowHeight(Part(row));
        if (all <= 0 || each <= 0) return 0;
        return all - (static_cast<const TStringGrid*>(form_.Find(row.Name))->RowCount() - rows) * each;
    }
    int ContentWidth(const ControlDescription& row) const override {
        if (row.Kind != ControlKind::Grid) return 0;
        const auto at = static_cast<std::size_t>(&row - form_.description_.Controls.data());
        if (at >= form_.laid_.size()) return 0;  // not placed yet: its frame is not known
        const native::Control& grid = Part(row);
        int columns = 0;
        for (int c = 0, w; (w = native::GridColumnWidth(grid, c)) > 0; ++c) columns += w;
        // Its frame and room for a vertical bar: what it has beside its cells' room.
        return columns > 0 ? columns + form_.laid_[at].Width - native::GridViewWidth(grid, true) : 0;
    }
    bool Hidden(const ControlDescription& row) const override { return !form_.Find(row.Name)->Visible(); }

private:
    const native::Control& Part(const ControlDescription& row) const { return form_.Find(row.Name)->Part(); }
    const TForm& form_;
};

void TForm::Lay() {
    if (laying_ || made_.size() != description_.Controls.size()) return;  // not while it is being made
    laying_ = true;
    bool resized = false;  // a control laid out in another size or font
    if (const int pixels = std::max(1, Scale(std::abs(description_.Font.Height))); pixels != fontPixels_) {
        native::SetFontPixels(*part_, pixels);
        resized = fontPixels_ != 0;
        fontPixels_ = pixels;
    }
    const Measures measures(*this);
    const Bounds inside = native::Inside(*part_);
    Laid laid = LayOut(description_, measures, inside.Width, inside.Height, native::ScrollBarWidth(*part_));
    for (std::size_t k = 0; k < made_.size(); ++k) {
        native::PlaceControl(made_[k]->Part(), description_.Controls[k].Kind, laid.Controls[k]);
    }
    resized = resized || !std::equal(laid_.begin(), laid_.end(), laid.Controls.begin(), laid.Controls.end(),
                                     [](const Bounds& a, const Bounds& b) { return a.Width == b.Width && a.Height == b.Height; });
    laid_ = std::move(laid.Controls);
    fitted_ = Fitted();
    native::SetExtent(*part_, laid.Width, laid.Height);
    laying_ = false;
    // What OnLaid fits may lay the window out again, a few times at most: a
    // size that would flip back and forth between two layouts stops there.
    if (resized && OnLaid && relaid_ < kMostRelaid) {
        ++relaid_;
        CallEventHandler(OnLaid);
        --relaid_;
    }
}

std::vector<int> TForm::Fitted() const {
    std::vector<int> heights;
    const Measures measures(*this);
    for (const FlowItem& item : description_.Flow) {
        const auto row = std::find_if(description_.Controls.begin(), description_.Controls.end(),
                                      [&](const ControlDescription& r) { return r.Name == item.Control; });
        if (item.Fits) heights.push_back(measures.ContentHeight(*row));
        // The width its columns take now: side by side, columns share by it.
        if (row->Kind == ControlKind::Grid) heights.push_back(measures.ContentWidth(*row));
    }
    return heights;
}

void TForm::Refit() {
    if (!Relays()) return;
    if (Fitted() != fitted_) Lay();
}

void TForm::Recaptioned(const TControl& control) {
    if (!Relays()) return;
    const auto at = std::find_if(made_.begin(), made_.end(), [&](const auto& c) { return c.get() == &control; });
    if (at == made_.end()) return;
    const auto k = static_cast<std::size_t>(at - made_.begin());
    switch (description_.Controls[k].Kind) {
        case ControlKind::Text:  // as tall as its text
            if (HeightOfText(control, laid_[k].Width) != laid_[k].Height) Lay();
            break;
        case ControlKind::Label: {  // as wide as its text, or wrapped as tall as it needs where narrower
            const int width = native::TextWidth(control.Part());
            const bool wrapped = width > laid_[k].Width && HeightOfText(control, laid_[k].Width) == laid_[k].Height;
            if (width != laid_[k].Width && !wrapped) Lay();
            break;
        }
        default: break;
    }
}

void TControl::Recaptioned() {
    if (form_) form_->Recaptioned(*this);
}

void TForm::Reshown() {
    if (Relays()) Lay();
}

void TControl::SetVisible(bool visible) {
    native::SetShown(*part_, visible);
    if (hidden_ == !visible) return;
    hidden_ = !visible;
    if (form_) form_->Reshown();
}

void TControl::BringIntoView() {
    if (form_) native::ScrollIntoView(*form_->part_, *part_);
}

int TStringGrid::ColumnsFitting(int from, bool besideBar) const {
    const int width = native::GridColumnWidth(Part(), from);
    if (width <= 0) return 0;
    int left = native::GridViewWidth(Part(), besideBar);
    for (int c = 0; c < from; ++c) left -= native::GridColumnWidth(Part(), c);
    return std::max(0, left / width);
}

namespace {

constexpr std::array<std::string_view, 4> kPlace{"Gauche", "Haut", "Largeur", "Hauteur"};

std::string PlaceName(std::string_view name, std::size_t k) { return std::string(name).append(kPlace[k]); }

}  // namespace

void TForm::KeepPlaceAs(std::string_view name) { placeSetting_ = name; }

void TForm::SavePlace() const {
    if (placeSetting_.empty() || !placedBeside_) return;
    const Bounds b = native::OuterBounds(*part_);
    const int values[] = {b.Left, b.Top, b.Width, b.Height};
    for (std::size_t k = 0; k < kPlace.size(); ++k) WriteSetting(PlaceName(placeSetting_, k), values[k]);
}

void TForm::Closing() {
    if (native::Showing(*part_)) SavePlace();
    if (!owner_) {
        for (const auto& form : owned_) {
            if (native::Showing(*form->part_)) form->SavePlace();
        }
    }
}

void TForm::ShowBeside(TForm& other) {
    if (!placedBeside_) {
        placedBeside_ = true;
        // Beside the other and the windows of its own already shown, covering none of them where the screen has room.
        std::vector<TForm*> family;
        std::vector<Bounds> shown;
        for (const auto& form : other.owned_) {
            if (form.get() == this || !native::Showing(*form->part_)) continue;
            family.push_back(form.get());
            shown.push_back(native::OuterBounds(*form->part_));
        }
        const Bounds beside = native::OuterBounds(*other.part_);
        const Bounds area = native::WorkArea(*other.part_);
        Bounds size = native::OuterBounds(*part_);
        // Where it was left in the last run, unless that covers one of them now.
        if (!placeSetting_.empty()) {
            constexpr int kFar = 1 << 20;
            const Bounds kept{ReadSetting(PlaceName(placeSetting_, 0), 0, -kFar, kFar),
                              ReadSetting(PlaceName(placeSetting_, 1), 0, -kFar, kFar),
                              ReadSetting(PlaceName(placeSetting_, 2), 0, 1, kFar),
                              ReadSetting(PlaceName(placeSetting_, 3), 0, 1, kFar)};
            if (kept.Width > 0 && kept.Height > 0) {
                const Bounds there = FitIn(kept, area);
                const bool covers = Overlap(there, beside) ||
                                    std::any_of(shown.begin(), shown.end(), [&](const Bounds& b) { return Overlap(there, b); });
                if (!covers) {
                    native::SetOuterBounds(*part_, there);
                    Lay();
                    Show();
                    return;
                }
                size = {size.Left, size.Top, there.Width, there.Height};
            }
        }
        const BesideFamily placed = PlaceBesideFamily(size, beside, shown, area);
        native::SetOuterBounds(*part_, placed.Window);
        const auto move = [](TForm& form, const Bounds& was, const Bounds& now) {
            if (now.Left != was.Left || now.Top != was.Top) native::SetOuterBounds(*form.part_, now);
        };
        move(other, beside, placed.Other);
        for (std::size_t k = 0; k < family.size(); ++k) move(*family[k], shown[k], placed.Shown[k]);
        Lay();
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
