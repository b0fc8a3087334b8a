#pragma once

// The Qt side of the layer's classes, for tests: the parts the backend holds
// behind them (Parts.h) and the widget each control and form stands on. The
// program itself never includes this.
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QTableWidget>
#include <QWidget>

#include <string>

#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Icon.h"
#include "platform/qt/Parts.h"

namespace forms::native {

QWidget* Widget(const TForm* form);
QWidget* Widget(const TControl* control);
QLabel* Widget(const TLabel* label);
QPushButton* Widget(const TButton* button);
QLineEdit* Widget(const TEdit* edit);
QGroupBox* Widget(const TGroupBox* box);
QPlainTextEdit* Widget(const TMemo* memo);
QComboBox* Widget(const TChoice* choice);
QTableWidget* Widget(const TStringGrid* grid);

// The icon as Qt shows it: every image, each for the density it is drawn at.
QIcon QtIcon(const TIcon& icon);

// The message as the error display shows it: a full stop is added when the
// last character sorts after '.'.
QString DisplayedMessage(const std::string& message);

}  // namespace forms::native
