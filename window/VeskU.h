#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"

// The tool's one window: a list of numbers, a value, a button that searches the
// list for the value by halving, and the first and last position found.
class TFVesk : public forms::TForm {
public:
    TFVesk();

    forms::TButton* BCherche;
    forms::TEdit* ECherche;
    forms::TLabel* LX;
    forms::TGroupBox* GBTrouve;
    forms::TEdit* EDe;
    forms::TEdit* EA;
    forms::TLabel* LDe;
    forms::TLabel* LA;
    forms::TGroupBox* GBNombres;
    forms::TMemo* MNombres;

    // Searches the lines of MNombres for the value in ECherche and writes the
    // first and last position into EDe and EA. A text that is not a whole number,
    // or a list too long, throws; the results then keep their texts.
    void BChercheClick();
};

extern TFVesk* FVesk;

// The window as designed: its settings and one row per control.
const forms::FormDescription& VeskForm();
