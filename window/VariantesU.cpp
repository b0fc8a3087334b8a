#include "window/VariantesU.h"

#include <string>
#include <string_view>
#include <vector>

#include "window/model/Texte.h"

namespace {

// The drop-downs by name, in the order of vesk::LignesAuChoix().
constexpr std::array<std::string_view, 6> kChoix{"CBoucle", "CMilieu", "CFin", "CDebut", "CGauche", "CDroite"};

std::string Ligne(std::size_t k) { return "LLigne" + std::to_string(k + 1); }

}  // namespace

TFVariantes::TFVariantes(forms::TForm* owner)
    : forms::TForm(VariantesForm(), owner),
      LIntro(Control<forms::TLabel>("LIntro")),
      LAlgo(Control<forms::TLabel>("LAlgo")),
      LLignes(),
      CChoix(),
      BVerifier(Control<forms::TButton>("BVerifier")),
      BPasAPas(Control<forms::TButton>("BPasAPas")),
      BProgramme(Control<forms::TButton>("BProgramme")),
      LVerdict(Control<forms::TLabel>("LVerdict")),
      LCas(Control<forms::TLabel>("LCas")) {
    const auto lignes = vesk::AlgorithmeVariante(search::Ours);
    for (std::size_t k = 0; k < LLignes.size(); ++k) {
        LLignes[k] = Control<forms::TLabel>(Ligne(k));
        if (!lignes[k].Apres.empty()) suites_[k] = Control<forms::TLabel>("LSuite" + std::to_string(k + 1));
    }
    for (std::size_t k = 0; k < CChoix.size(); ++k) {
        const vesk::LigneAuChoix& choix = vesk::LignesAuChoix()[k];
        CChoix[k] = Control<forms::TChoice>(kChoix[k]);
        CChoix[k]->SetItems(std::vector<std::string>(choix.Textes.begin(), choix.Textes.end()));
        CChoix[k]->SetHint(vesk::Typographie("Au choix : " + std::string(choix.Sujet)));
        CChoix[k]->OnChange = [this] { Ecrit(); };
    }
    LIntro->SetCaption(vesk::Typographie(
        "Changez l'algorithme dans ses listes déroulantes, puis appuyez sur Vérifier : la variante est essayée sur "
        "chaque liste triée de 0 à 7 nombres de 1 à 3, avec X de 0 à 4, puis sur votre dernière recherche."));
    BVerifier->OnClick = [this] { Verifie(); };
    BPasAPas->OnClick = [this] { PasAPas(); };
    BProgramme->OnClick = [this] { Choisit(search::Ours); };
    OnKey(forms::Key::Escape, [this] { Close(); });
    Choisit(search::Ours);
    Essaie(nullptr);
}

search::Variant TFVariantes::Variante() const {
    std::array<int, 6> choix{};
    for (std::size_t k = 0; k < CChoix.size(); ++k) choix[k] = CChoix[k]->ItemIndex();
    return vesk::VarianteDe(choix);
}

void TFVariantes::Choisit(const search::Variant& v) {
    const std::array<int, 6> choix = vesk::ChoixDe(v);
    for (std::size_t k = 0; k < CChoix.size(); ++k) CChoix[k]->SetItemIndex(choix[k]);
    Ecrit();
}

void TFVariantes::Essaie(const vesk::Saisie* derniere) {
    cas_ = derniere ? vesk::CasDe(*derniere) : std::nullopt;
    LCas->SetCaption(vesk::PhraseDeLaRecherche(derniere));
    Oublie();  // said of the cases before
}

void TFVariantes::Verifie() {
    std::vector<vesk::Cas> autres;
    if (cas_) autres.push_back(*cas_);
    verdict_ = vesk::Verifie(Variante(), autres);
    LVerdict->SetCaption(verdict_->Phrase);
    BPasAPas->SetEnabled(!verdict_->Correcte());
    LVerdict->BringIntoView();  // below the button, which may be at the bottom of a window zoomed or small
}

void TFVariantes::Ecrit() {
    const auto lignes = vesk::AlgorithmeVariante(Variante());
    for (std::size_t k = 0; k < LLignes.size(); ++k) {
        LLignes[k]->SetCaption(lignes[k].Avant);
        if (suites_[k]) suites_[k]->SetCaption(lignes[k].Apres.substr(1));  // the label's place makes the space
    }
    Oublie();
}

void TFVariantes::Oublie() {
    verdict_.reset();
    LVerdict->SetCaption("");
    BPasAPas->SetEnabled(false);
}

void TFVariantes::PasAPas() {
    if (!verdict_ || verdict_->Correcte() || !OnPasAPas) return;
    OnPasAPas(vesk::Derouler(vesk::SaisieDe(*verdict_->Contre), Variante(), vesk::PassagesPermis));
}
