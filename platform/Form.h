#pragma once

#include <QWidget>

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FormDescription.h"

class QScrollArea;

namespace forms {

// A top-level window built from a FormDescription: its caption, place, outer
// size, colour and font, and one control per row, created in order. At load the
// controls and the font are scaled from the description's PixelsPerInch to the
// screen's logical DPI; the outer size is kept as described. The controls sit
// on a scrolled client area, so scroll bars appear when the window is made
// smaller than its contents. The Tab key visits the controls by TabOrder within
// each parent, descending into group boxes, and the first of them has the focus
// when the window first becomes active. A description that is not sound (see
// DescriptionFault) throws std::logic_error.
class TForm : public QWidget {
public:
    explicit TForm(const FormDescription& description, QWidget* parent = nullptr);

    // The control of that name as created from the description. Throws
    // std::logic_error when there is none, or it is not a C: a window's fields
    // must match its description.
    template <class C>
    C* Control(std::string_view name) const {
        const auto it = controls_.find(name);
        C* control = it == controls_.end() ? nullptr : dynamic_cast<C*>(it->second);
        if (!control) throw std::logic_error("the form " + objectName().toStdString() + " has no control " +
                                             std::string(name) + " of that kind");
        return control;
    }

    // A designed length scaled to this screen: designed * screen DPI / designed DPI, rounded.
    int Scale(int designed) const;

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void FitFrame();
    void CreateControls(const FormDescription& description);
    void LinkLabels(const FormDescription& description);
    void BuildTabChain(const FormDescription& description);


    int screenDpi_;
    int designDpi_;
    QSize outerSize_;
    bool frameFitted_ = false;
    QScrollArea* scroller_ = nullptr;
    QWidget* client_ = nullptr;
    std::map<std::string, QWidget*, std::less<>> controls_;
};

}  // namespace forms
