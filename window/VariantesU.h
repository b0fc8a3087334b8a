#pragma once

#include <array>
#include <optional>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "search/Recherche.h"
#include "window/model/Cherche.h"
#include "window/model/Variantes.h"

// The variants window: the algorithm with the lines that make a search by
// halving right or wrong as drop-downs, and a check of the variant chosen on
// every small sorted list and on the main window's last search.
class TFVariantes : public forms::TForm {
public:
    explicit TFVariantes(forms::TForm* owner);

    forms::TLabel* LIntro;
    forms::TLabel* LAlgo;
    std::array<forms::TLabel*, 16> LLignes;  // the algorithm's lines, up to a choice where they hold one
    std::array<forms::TChoice*, 6> CChoix;   // in the order of vesk::LignesAuChoix()
    forms::TButton* BVerifier;
    forms::TButton* BProgramme;  // back to the program's own choices
    forms::TLabel* LVerdict;     // what the check found
    forms::TLabel* LCas;         // whether the main window's last search is tried too

    // The variant the drop-downs make, and the drop-downs set to one.
    search::Variant Variante() const;
    void Choisit(const search::Variant& v);
    // Takes the main window's last search that completed (none yet: nullptr)
    // as a case to try after the small lists, when its list is in order.
    void Essaie(const vesk::Saisie* derniere);
    // Checks the variant chosen and says how it went.
    void Verifie();

private:
    void Ecrit();  // the lines as the variant chosen has them; any verdict said is for another
    std::array<forms::TLabel*, 16> suites_{};  // each line's text after its choice, where it has one
    std::optional<vesk::Cas> cas_;             // the last search, when it is tried
};

// The variants window as designed: its settings and one row per control.
const forms::FormDescription& VariantesForm();
