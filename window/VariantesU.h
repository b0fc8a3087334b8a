#pragma once

#include <array>
#include <functional>
#include <optional>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "search/Recherche.h"
#include "window/model/Cherche.h"
#include "window/model/Deroulement.h"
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
    forms::TButton* BPasAPas;    // the case that breaks the variant, step by step; off until one is found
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
    // Runs, step by step, the variant checked on the case that broke it, for
    // the window that shows steps (OnPasAPas), which its owner gives.
    void PasAPas();
    std::function<void(vesk::Deroulement)> OnPasAPas;

private:
    void Ecrit();   // the lines as the variant chosen has them
    void Oublie();  // the verdict said, of another variant or other cases
    std::array<forms::TLabel*, 16> suites_{};  // each line's text after its choice, where it has one
    std::optional<vesk::Cas> cas_;             // the last search, when it is tried
    std::optional<vesk::Verdict> verdict_;     // the check said now, of the variant chosen
};

// The variants window as designed: its settings and one row per control.
const forms::FormDescription& VariantesForm();
