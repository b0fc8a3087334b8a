/*
 * Lets the student alter the search algorithm line by line, has the variant checked, and sets
 * numbered challenges in which a faulty variant must be broken by a search made in the main
 * window. The drop-downs' selected indexes are the variant itself: Variante() reads them whenever
 * it is needed, and nothing else stores it. A change of variant rewrites the lines and drops the
 * verdict, so a verdict held is about the variant selected. While defi_ is set, the lines are
 * written whole, the drop-downs are hidden, and each search reported through Essaie counts as an
 * attempt if its list is in order.
 */
#include "window/VariantesU.h"

#include <string>
#include <string_view>
#include <vector>

#include "window/Agrandissement.h"
#include "window/CorrigeU.h"
#include "window/model/Exercice.h"
#include "window/model/Texte.h"

namespace {

// The drop-downs by name, in the order of vesk::LignesAuChoix().
constexpr std::array<std::string_view, 7> kChoix{"CBoucle", "CMilieu", "CFin", "CDebut", "CGauche", "CDroite", "CTrouve"};

constexpr std::string_view kReglageZoom = "VariantesZoom";

// Takes an index from 0 and gives a name numbered from 1: 0 gives "LLigne1".
std::string Ligne(std::size_t k) { return "LLigne" + std::to_string(k + 1); }

}  // namespace

TFVariantes::TFVariantes(forms::TForm* owner)
    : forms::TForm(VariantesForm(), owner),
      LIntro(Control<forms::TLabel>("LIntro")),
      LAlgo(Control<forms::TLabel>("LAlgo")),
      LLangage(Control<forms::TLabel>("LLangage")),
      CLangage(Control<forms::TChoice>("CLangage")),
      LLignes(),
      CChoix(),
      BVerifier(Control<forms::TButton>("BVerifier")),
      BPasAPas(Control<forms::TButton>("BPasAPas")),
      BProgramme(Control<forms::TButton>("BProgramme")),
      LVerdict(Control<forms::TLabel>("LVerdict")),
      LCas(Control<forms::TLabel>("LCas")),
      LDefi(Control<forms::TLabel>("LDefi")),
      EDefi(Control<forms::TEdit>("EDefi")),
      BDefi(Control<forms::TButton>("BDefi")),
      BAutreDefi(Control<forms::TButton>("BAutreDefi")),
      BCorrige(Control<forms::TButton>("BCorrige")),
      LDefiEnonce(Control<forms::TLabel>("LDefiEnonce")),
      LEssai(Control<forms::TLabel>("LEssai")) {
    // The program's own algorithm shows which lines go on after their choice. Those alone have an
    // "LSuite" label to look up; for the others suites_ stays null, which Libre and Ecrit test
    // before using it.
    const auto lignes = vesk::AlgorithmeVariante(search::Ours);
    for (std::size_t k = 0; k < LLignes.size(); ++k) {
        LLignes[k] = Control<forms::TLabel>(Ligne(k));
        if (!lignes[k].Apres.empty()) suites_[k] = Control<forms::TLabel>("LSuite" + std::to_string(k + 1));
    }
    // Index k must mean the same choice in kChoix, LignesAuChoix() and the array given to
    // VarianteDe. It is not the order on screen: CBoucle comes first here, though its line is
    // below CMilieu's.
    for (std::size_t k = 0; k < CChoix.size(); ++k) {
        CChoix[k] = Control<forms::TChoice>(kChoix[k]);
        CChoix[k]->SetHint(vesk::Typographie("Au choix : " + std::string(vesk::LignesAuChoix()[k].Sujet)));
        CChoix[k]->OnChange = [this] {
            Ecrit();
            Oublie();
        };
    }
    CLangage->SetItems({"pseudo-code", "Python"});
    CLangage->SetItemIndex(0);
    CLangage->OnChange = [this] {  // the same variant, and what was said of it, in the other language
        // Read before the items are replaced and set again after, so the variant does not depend
        // on what SetItems does to the selection. Oublie is not called, as a verdict holds in
        // either language.
        const std::array<int, 7> choix = vesk::ChoixDe(Variante());
        EcritLesChoix();
        for (std::size_t k = 0; k < CChoix.size(); ++k) CChoix[k]->SetItemIndex(choix[k]);
        Ecrit();
    };
    EcritLesChoix();
    BVerifier->OnClick = [this] { Verifie(); };
    BPasAPas->OnClick = [this] { PasAPas(); };
    // Also the way out of a challenge: Libre(true) drops it with its attempts.
    BProgramme->OnClick = [this] {
        Libre(true);
        Choisit(search::Ours);
    };
    EDefi->SetNumeric();
    EDefi->SetText(vesk::N(vesk::NumeroAuHasard(0)));
    EDefi->OnEnter = [this] { ReleveLeNumeroTape(); };
    BDefi->OnClick = [this] { ReleveLeNumeroTape(); };
    BAutreDefi->OnClick = [this] { Releve(vesk::NumeroAuHasard(defi_ ? defi_->Numero : 0)); };
    BCorrige->OnClick = [this] { MontreCorrige(); };
    OnKey(forms::Key::CtrlC, [this] { Copie(); });
    OnKey(forms::Key::Escape, [this] { Close(); });
    Agrandissable(*this, kReglageZoom);
    Choisit(search::Ours);
    Essaie(nullptr);
}

// Index 1 is "Python" in the items the constructor gives CLangage; the two must change together.
bool TFVariantes::EnPython() const { return CLangage->ItemIndex() == 1; }

// Leaves the selection to the caller, who must set every index again afterwards.
void TFVariantes::EcritLesChoix() {
    for (std::size_t k = 0; k < CChoix.size(); ++k) {
        const vesk::LigneAuChoix& choix = vesk::LignesAuChoix()[k];
        const auto& textes = EnPython() ? choix.EnPython : choix.Textes;
        CChoix[k]->SetItems(std::vector<std::string>(textes.begin(), textes.end()));
    }
}

void TFVariantes::Agrandit(int percent) { ::Agrandit(*this, kReglageZoom, percent); }

search::Variant TFVariantes::Variante() const {
    std::array<int, 7> choix{};
    for (std::size_t k = 0; k < CChoix.size(); ++k) choix[k] = CChoix[k]->ItemIndex();
    return vesk::VarianteDe(choix);
}

// The indexes are set first because Ecrit reads the variant back from the drop-downs.
void TFVariantes::Choisit(const search::Variant& v) {
    const std::array<int, 7> choix = vesk::ChoixDe(v);
    for (std::size_t k = 0; k < CChoix.size(); ++k) CChoix[k]->SetItemIndex(choix[k]);
    Ecrit();
    Oublie();
}

void TFVariantes::Essaie(const vesk::Saisie* derniere) {
    // Empty when there was no search, or when its list is not in ascending order; Verifie then
    // adds no case of the student's.
    cas_ = derniere ? vesk::CasDe(*derniere) : std::nullopt;
    LCas->SetCaption(vesk::PhraseDeLaRecherche(derniere));
    Oublie();  // said of the cases before
    if (!defi_ || !derniere) return;
    if (!cas_) {
        LEssai->SetCaption(vesk::Typographie(
            "Essai non compté : la liste de votre dernière recherche n’est pas dans l’ordre croissant."));
    } else {
        // Added before it is numbered, so the first attempt reads 1. A search that is not counted
        // adds nothing and leaves no gap in the numbers.
        essais_.push_back(vesk::EssaieDefi(defi_->Variante, *cas_));
        LEssai->SetCaption(vesk::Typographie("Essai " + vesk::N(static_cast<std::int64_t>(essais_.size())) + " : ") +
                           essais_.back().Phrase);
        // Once broken, the check and its steps are the student's again, and
        // the student is told.
        if (essais_.back().EnDefaut) {
            BVerifier->SetEnabled(true);
            LEssai->SetCaption(LEssai->Caption() +
                               vesk::Typographie(" Vérifier est de nouveau disponible : il essaie la variante sur tous les "
                                                 "petits cas."));
        }
    }
    LEssai->BringIntoView();
}

void TFVariantes::Releve(int numero) {
    // Set before Choisit, whose call to Ecrit looks at defi_ to write the lines whole.
    defi_ = vesk::DefiNumero(numero);
    essais_.clear();
    EDefi->SetText(vesk::N(defi_->Numero));
    Choisit(defi_->Variante);
    Libre(false);
    LDefiEnonce->SetCaption(vesk::Typographie(
        "Défi n° " + vesk::N(defi_->Numero) +
        " : cette variante a au moins une faute. Trouvez une liste triée et un X qui la mettent en défaut, tapez-les "
        "dans la fenêtre principale et appuyez sur Cherche. Une liste vide est un essai aussi."));
    LEssai->SetCaption("");
    LDefiEnonce->BringIntoView();
}

void TFVariantes::ReleveLeNumeroTape() {
    if (const auto numero = vesk::LitEntier(EDefi->Text(), 4); numero && *numero >= vesk::PremierNumero) {
        Releve(*numero);
        return;
    }
    // Quoted before the field is overwritten just below. A challenge under way goes on untouched,
    // and its number returns to the field.
    LEssai->SetCaption(vesk::Cite(EDefi->Text()) +
                       vesk::Typographie(" n’est pas un numéro de défi : tapez un numéro de 1 à 9999."));
    EDefi->SetText(defi_ ? vesk::N(defi_->Numero) : "");
    EDefi->SetFocus();
    EDefi->SelectAll();
}

// A challenge's lines are written whole, in the window's text colour where a
// fixed drop-down would be grey: the class reads them from the back.
void TFVariantes::Libre(bool libre) {
    // Hidden, the drop-downs still hold the challenge's variant, which Variante() goes on reading.
    for (forms::TChoice* choix : CChoix) choix->SetVisible(libre);
    for (forms::TLabel* suite : suites_) {
        if (suite) suite->SetVisible(libre);
    }
    BVerifier->SetEnabled(libre);
    if (libre) {
        // Must come before the Ecrit at the end, which would otherwise still write whole lines
        // beside the drop-downs. The verdict is left to the Choisit that callers make next.
        defi_.reset();
        essais_.clear();
        LDefiEnonce->SetCaption("");
        LEssai->SetCaption("");
    }
    // A challenge's algorithm is fixed: there is nothing to change, and the
    // check waits until the student has broken it.
    LIntro->SetCaption(vesk::Typographie(
        libre ? "Changez l’algorithme à l’aide des listes déroulantes, puis appuyez sur Vérifier : la variante est essayée "
                "sur chaque liste triée de 0 à 7 nombres, tous entre 1 et 3, avec X de 0 à 4, puis sur votre dernière "
                "recherche."
              : "Pendant un défi, l’algorithme est fixé. Mettez-le en défaut depuis la fenêtre principale ; Vérifier "
                "revient une fois le défi réussi."));
    Ecrit();
}

void TFVariantes::MontreCorrige() {
    // Made at the first request, then shown again each time. Choosing a variant there ends any
    // challenge.
    if (!corrige_) {
        corrige_ = new TFCorrige(this);
        corrige_->OnChoisit = [this](const search::Variant& v) {
            Libre(true);
            Choisit(v);
        };
    }
    corrige_->ShowBeside(*this);
}

void TFVariantes::Copie() {
    // In a challenge the copy is its text and attempts; otherwise it is the code, followed by the
    // verdict if there is one.
    if (defi_) return CopyText(vesk::TexteDuDefi(*defi_, essais_));
    std::string texte = vesk::CodeVariante(Variante(), EnPython());
    if (verdict_) texte += '\n' + verdict_->Phrase + '\n';
    CopyText(texte);
}

void TFVariantes::Verifie() {
    std::vector<vesk::Cas> autres;
    // The student's last search is tried besides the small cases, so a longer list can count
    // against the variant too.
    if (cas_) autres.push_back(*cas_);
    verdict_ = vesk::Verifie(Variante(), autres);
    LVerdict->SetCaption(verdict_->Phrase);
    BPasAPas->SetEnabled(!verdict_->Correcte());
    LVerdict->BringIntoView();  // below the button, which may be at the bottom of a window zoomed or small
}

void TFVariantes::Ecrit() {
    const auto lignes = vesk::AlgorithmeVariante(Variante(), EnPython());
    // Both forms have one entry per label: a challenge takes the whole line, free editing only the
    // part before the drop-down.
    const auto entieres = vesk::TexteVariante(Variante(), EnPython());
    for (std::size_t k = 0; k < LLignes.size(); ++k) {
        LLignes[k]->SetCaption(vesk::CommentaireEntier(defi_ ? entieres[k] : lignes[k].Avant));
        if (suites_[k]) {  // the label's place makes the space before it
            const std::string& apres = lignes[k].Apres;
            suites_[k]->SetCaption(apres.starts_with(' ') ? apres.substr(1) : apres);
        }
    }
}

// Called when the variant changes, and also when the last search does, since the verdict took that
// search into account.
void TFVariantes::Oublie() {
    verdict_.reset();
    LVerdict->SetCaption("");
    BPasAPas->SetEnabled(false);
}

void TFVariantes::PasAPas() {
    // Tested before Contre is dereferenced: the steps replay the case that defeated the variant,
    // so there must be a verdict, and not a favourable one.
    if (!verdict_ || verdict_->Correcte() || !OnPasAPas) return;
    OnPasAPas(vesk::Derouler(vesk::SaisieDe(*verdict_->Contre), Variante(), vesk::PassagesPermis));
}
