#pragma once

#include <optional>
#include <string>
#include <variant>

#include "platform/Controls.h"
#include "platform/Exception.h"
#include "platform/Form.h"
#include "platform/Strings.h"
#include "window/model/Cherche.h"

class TFDeroulement;
class TFExercice;
class TFVariantes;

// The tool's main window: a list of numbers, a value, a button that searches the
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
    // window, once open, shows the search once the results are drawn, or is
    // told at once why it failed.
    void BChercheClick();

    // Opens the step window (F2, or the context menu), or raises it. It is
    // built the first time, and shows the last search that completed, and the
    // failure after it, if any.
    void MontreDeroulement();
    TFDeroulement* FDeroulement() const { return deroulement_; }

    // Opens the exercise window (F3, or the context menu), or raises it; built
    // the first time. It has lists of its own and never reads this window.
    void MontreExercice();
    TFExercice* FExercice() const { return exercice_; }

    // Opens the variants window (F4, or the context menu), or raises it; built
    // the first time. It tries each variant on the last search that completed.
    void MontreVariantes();
    TFVariantes* FVariantes() const { return variantes_; }

private:
    std::optional<vesk::Resultat> derniere_;  // the last search that completed
    std::optional<std::variant<forms::Exception, forms::EConvertError>> echec_;  // why the last press failed, if it did
    TFDeroulement* deroulement_ = nullptr;  // owned as a child window
    TFExercice* exercice_ = nullptr;        // the same
    TFVariantes* variantes_ = nullptr;      // the same
};

extern TFVesk* FVesk;

// The window as designed: its settings and one row per control.
const forms::FormDescription& VeskForm();
