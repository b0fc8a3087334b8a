#pragma once

#include <optional>
#include <string>

#include "platform/Controls.h"
#include "platform/Exception.h"
#include "platform/Form.h"
#include "platform/Strings.h"

class TFDeroulement;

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
    // or a list too long, throws; the results then keep their texts. The step
    // window, once open, then shows the search, or says why it failed.
    void BChercheClick();

    // Opens the step window (F2, or the context menu), or raises it. It is
    // built the first time, and shows the last search that completed.
    void MontreDeroulement();
    TFDeroulement* FDeroulement() const { return deroulement_; }

private:
    struct Recherche {  // the texts of the last search that completed
        forms::TStringList Nombres;
        std::string TexteX;
    };
    std::optional<Recherche> derniere_;
    std::optional<forms::Exception> echec_;  // why the last press failed, if it did
    TFDeroulement* deroulement_ = nullptr;  // owned as a child window
};

extern TFVesk* FVesk;

// The window as designed: its settings and one row per control.
const forms::FormDescription& VeskForm();
