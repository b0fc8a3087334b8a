#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "search/Recherche.h"
#include "window/model/Cherche.h"
#include "window/model/Deroulement.h"
#include "window/model/Variantes.h"

class TFCorrige;

// The variants window: the algorithm with the lines that make a search by
// halving right or wrong as drop-downs, and a check of the variant chosen on
// every small sorted list and on the main window's last search.
class TFVariantes : public forms::TForm {
public:
    explicit TFVariantes(forms::TForm* owner);

    forms::TLabel* LIntro;
    forms::TLabel* LAlgo;
    forms::TLabel* LLangage;
    forms::TChoice* CLangage;  // the algorithm in pseudocode or in Python
    std::array<forms::TLabel*, 16> LLignes;  // the algorithm's lines, up to a choice where they hold one
    std::array<forms::TChoice*, 7> CChoix;   // in the order of vesk::LignesAuChoix()
    forms::TButton* BVerifier;
    forms::TButton* BPasAPas;    // the case that breaks the variant, step by step; off until one is found
    forms::TButton* BProgramme;  // back to the program's own choices
    forms::TLabel* LVerdict;     // what the check found
    forms::TLabel* LCas;         // whether the main window's last search is tried too
    forms::TLabel* LDefi;
    forms::TEdit* EDefi;         // the number of a challenge
    forms::TButton* BDefi;
    forms::TButton* BAutreDefi;
    forms::TButton* BCorrige;    // the answer key, every variant and its verdict
    forms::TLabel* LDefiEnonce;  // the challenge taken up, if any
    forms::TLabel* LEssai;       // what the last try at it gave

    // The variant the drop-downs make, and the drop-downs set to one (what
    // was said of the variant before is dropped).
    search::Variant Variante() const;
    void Choisit(const search::Variant& v);
    // Takes the main window's last search that completed (none yet: nullptr)
    // as a case to try after the small lists, when its list is in order.
    void Essaie(const vesk::Saisie* derniere);
    // Takes up the challenge of that number: its variant is shown, fixed,
    // and each search of the main window is a try at breaking it, until the
    // program's own choices are chosen again.
    void Releve(int numero);
    // Shows the window at percent of its designed size, and remembers it.
    void Agrandit(int percent);
    const vesk::Defi* Defi() const { return defi_ ? &*defi_ : nullptr; }
    // Opens the answer key beside this window, or raises it; built the first time.
    void MontreCorrige();
    TFCorrige* FCorrige() const { return corrige_; }
    // Copies the challenge and its tries; out of one, the variant's lines and
    // what its check said.
    void Copie();
    // Checks the variant chosen and says how it went.
    void Verifie();
    // Runs, step by step, the variant checked on the case that broke it, for
    // the window that shows steps (OnPasAPas), which its owner gives.
    void PasAPas();
    std::function<void(vesk::Deroulement)> OnPasAPas;

private:
    void Ecrit();   // the lines as the variant chosen has them, in the language chosen
    bool EnPython() const;
    void EcritLesChoix();  // the drop-downs' texts in the language chosen
    void Oublie();  // the verdict said, of another variant or other cases
    std::array<forms::TLabel*, 16> suites_{};  // each line's text after its choice, where it has one
    std::optional<vesk::Cas> cas_;             // the last search, when it is tried
    std::optional<vesk::Verdict> verdict_;     // the check said now, of the variant chosen
    std::optional<vesk::Defi> defi_;           // the challenge taken up
    std::vector<vesk::Essai> essais_;          // and the tries at it
    TFCorrige* corrige_ = nullptr;             // owned as a child window
    void Libre(bool libre);  // the choices and the check open to the student, or fixed for a challenge
    void ReleveLeNumeroTape();
};

// The variants window as designed: its settings and one row per control.
const forms::FormDescription& VariantesForm();
