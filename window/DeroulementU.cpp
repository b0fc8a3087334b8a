#include "window/DeroulementU.h"

#include <algorithm>
#include <utility>

#include "platform/Conversions.h"
#include "platform/ErrorText.h"
#include "platform/EventHandlers.h"
#include "platform/Settings.h"
#include "window/Agrandissement.h"
#include "window/GrilleListe.h"
#include "window/model/Algorithme.h"
#include "window/model/Reglages.h"
#include "window/model/Texte.h"
#include "window/model/Variantes.h"

namespace {

using vesk::N;

// These names are the link to what an earlier run stored: renaming one makes the window start from
// its default again.
constexpr std::string_view kReglageZoom = "DeroulementZoom";
constexpr std::string_view kReglageDuree = "DeroulementDureeEtape";

}  // namespace

TFDeroulement::TFDeroulement(forms::TForm* owner)
    : forms::TForm(DeroulementForm(), owner),
      LEtat(Control<forms::TLabel>("LEtat")),
      LPhrase(Control<forms::TLabel>("LPhrase")),
      LListe(Control<forms::TLabel>("LListe")),
      GListe(Control<forms::TStringGrid>("GListe")),
      LLegende(Control<forms::TLabel>("LLegende")),
      LAlgo(Control<forms::TLabel>("LAlgo")),
      LLangage(Control<forms::TLabel>("LLangage")),
      CLangage(Control<forms::TChoice>("CLangage")),
      GAlgo(Control<forms::TStringGrid>("GAlgo")),
      LEtapes(Control<forms::TLabel>("LEtapes")),
      GEtapes(Control<forms::TStringGrid>("GEtapes")),
      LCompte(Control<forms::TLabel>("LCompte")),
      LAvertissement(Control<forms::TLabel>("LAvertissement")),
      LNote(Control<forms::TLabel>("LNote")),
      BPremiere(Control<forms::TButton>("BPremiere")),
      BPrecedente(Control<forms::TButton>("BPrecedente")),
      BSuivante(Control<forms::TButton>("BSuivante")),
      BDerniere(Control<forms::TButton>("BDerniere")),
      BJoue(Control<forms::TButton>("BJoue")),
      LVitesse(Control<forms::TLabel>("LVitesse")),
      CVitesse(Control<forms::TChoice>("CVitesse")),
      BCopier(Control<forms::TButton>("BCopier")),
      BCopierCode(Control<forms::TButton>("BCopierCode")),
      Minuteur(*this) {
    CLangage->SetItems({"pseudo-code", "Python"});
    CLangage->SetItemIndex(0);
    CLangage->OnChange = [this] {
        EcritAlgorithme();
        if (deroulement_) EcritEtapes();  // in the language's notation
    };
    EcritAlgorithme();
    GEtapes->SetColumnTitles({vesk::ColonnesEtapes().begin(), vesk::ColonnesEtapes().end()});
    BCopierCode->OnClick = [this] { CopyText(vesk::CodeVariante(Algorithme(), EnPython())); };

    const auto derniere = [this] { return deroulement_ ? static_cast<int>(deroulement_->Etapes.size()) - 1 : 0; };
    BPremiere->OnClick = [this] { Pas(0); };
    BPrecedente->OnClick = [this] { Pas(etape_ - 1); };
    BSuivante->OnClick = [this] { Pas(etape_ + 1); };
    BDerniere->OnClick = [this, derniere] { Pas(derniere()); };
    GEtapes->OnSelectRow = [this](int row) { Pas(row); };
    // The algorithm's marked line is the search's: a line the user picks goes
    // back to it (none before any search).
    GAlgo->OnSelectRow = [this](int) { Later([this] { MarqueLigne(); }); };
    for (forms::TButton* button : {BPremiere, BPrecedente, BSuivante, BDerniere, BJoue, BCopier}) {
        button->SetEnabled(false);
    }
    OnKey(forms::Key::Left, [this] { Pas(etape_ - 1); });
    OnKey(forms::Key::Right, [this] { Pas(etape_ + 1); });
    OnKey(forms::Key::Home, [this] { Pas(0); });
    OnKey(forms::Key::End, [this, derniere] { Pas(derniere()); });

    std::vector<std::string> durees;
    for (const int ms : vesk::DureesEtape) durees.push_back(vesk::TexteDuree(ms));
    CVitesse->SetItems(durees);
    // The duration and size last chosen, unless the settings say nothing usable.
    const int duree = forms::ReadSetting(kReglageDuree, vesk::DureesEtape[vesk::DureeParDefaut], 0, 60000);
    const auto choisie = std::find(vesk::DureesEtape.begin(), vesk::DureesEtape.end(), duree);
    const auto k = choisie == vesk::DureesEtape.end() ? vesk::DureeParDefaut
                                                      : static_cast<std::size_t>(choisie - vesk::DureesEtape.begin());
    CVitesse->SetItemIndex(static_cast<int>(k));
    Minuteur.SetInterval(vesk::DureesEtape[k]);
    CVitesse->OnChange = [this] {
        const int chosen = std::clamp(CVitesse->ItemIndex(), 0, static_cast<int>(vesk::DureesEtape.size()) - 1);
        Minuteur.SetInterval(vesk::DureesEtape[static_cast<std::size_t>(chosen)]);
        forms::WriteSetting(kReglageDuree, Minuteur.Interval());
    };
    OnLaid = [this] { Ajuste(); };  // the grids' columns, and how many positions a row shows
    KeepPlaceAs("Deroulement");     // where the class last saw it
    Agrandissable(*this, kReglageZoom, [this] { Pause(); });  // at the zoom kept, which fits the grids anew (OnLaid)
    Minuteur.OnTimer = [this] {
        if (!deroulement_ || etape_ + 1 >= static_cast<int>(deroulement_->Etapes.size())) return Pause();
        Va(etape_ + 1);
        if (etape_ + 1 >= static_cast<int>(deroulement_->Etapes.size())) Pause();  // the last step stays shown
    };
    BJoue->OnClick = [this] { EnMarche() ? Pause() : Joue(); };
    // Space and P play and pause; any other key stops the playing first.
    OnKey(forms::Key::P, [this] { BJoue->OnClick(); });
    OnKey(forms::Key::Space, [this] { BJoue->OnClick(); });
    OnOtherKey = [this] { Pause(); };
    OnKey(forms::Key::Escape, [this] {
        Pause();
        Close();
    });
    BCopier->OnClick = [this] { Copie(); };
    // Ctrl+C on the algorithm copies its code; anywhere else, the steps.
    OnKey(forms::Key::CtrlC, [this] {
        Pause();
        GAlgo->Focused() ? BCopierCode->OnClick() : Copie();
    });
}

void TFDeroulement::Montre(vesk::Deroulement deroulement) {
    Pause();
    deroulement_ = std::move(deroulement);
    etape_ = 0;  // first: a caption set below may lay the window out, which shows the step
    const vesk::Deroulement& d = *deroulement_;
    LEtat->SetCaption(d.Titre);
    LCompte->SetCaption(d.Couts);
    // A list out of order is said first, where it is seen before the steps.
    LAvertissement->SetCaption(d.Avertissement);
    LNote->SetCaption(d.NoteOctets);

    LLegende->SetCaption(vesk::Legende(d));
    EcritAlgorithme();  // a variant's, or the program's own
    EcritEtapes();
}

void TFDeroulement::EcritEtapes() {
    const vesk::Deroulement& d = *deroulement_;
    GEtapes->SetSize(static_cast<int>(d.Etapes.size()), static_cast<int>(vesk::ColonnesEtapes().size()));
    for (std::size_t k = 0; k < d.Etapes.size(); ++k) {
        const auto cells = vesk::LigneEtape(d, k);
        for (std::size_t c = 0; c < cells.size(); ++c) {
            GEtapes->SetCell(static_cast<int>(k), static_cast<int>(c), vesk::EnNotation(cells[c], EnPython()));
        }
    }
    Ajuste();
}

// Said in French here: a text that is not a whole number is quoted between
// guillemets, as the rest of the window quotes.
void TFDeroulement::Echec(const forms::Exception& error) {
    const bool conversion = dynamic_cast<const forms::EConvertError*>(&error) != nullptr;
    std::string raison =
        forms::ShowError(conversion ? forms::Exception("«\u00A0", error.Quoted(), "\u00A0» n’est pas un nombre entier") : error).Text;
    // After the colon, in lower case: "… a échoué : la liste compte …".
    if (!conversion && !raison.empty() && raison.front() >= 'A' && raison.front() <= 'Z') raison.front() = static_cast<char>(raison.front() - 'A' + 'a');
    LEtat->SetCaption(vesk::Typographie("La dernière recherche a échoué : ") + raison +
                      (deroulement_ ? " Voici la précédente." : ""));
}

void TFDeroulement::Joue() {
    if (!deroulement_ || deroulement_->Etapes.size() < 2) return;
    if (etape_ + 1 >= static_cast<int>(deroulement_->Etapes.size())) Va(0);
    Minuteur.Start();
    BJoue->SetCaption("Pause");
}

void TFDeroulement::Pause() {
    Minuteur.Stop();
    BJoue->SetCaption("Lecture");
}

void TFDeroulement::Pas(int k) {
    Pause();
    Va(k);
}

void TFDeroulement::Agrandit(int percent) { ::Agrandit(*this, kReglageZoom, percent); }  // fitting the grids anew (OnLaid)

void TFDeroulement::Ajuste() {
    if (deroulement_) {
        parLigne_ = DisposeGrille(*GListe, deroulement_->Cellules.size(), vesk::TextesLesPlusLarges(*deroulement_));
    }
    GEtapes->FitToContents();  // before any search, to its titles
    if (deroulement_) Affiche();  // the cells' fonts and marks at the size now, the step's cell in view
    GAlgo->FitToContents();  // in its cells' fonts; a marked line is framed, in the same font
    Refit();  // the list's grid as tall as its rows now
}

void TFDeroulement::Copie() {
    if (deroulement_) CopyText(vesk::EnNotation(vesk::TexteACopier(*deroulement_), EnPython()));
}

bool TFDeroulement::EnPython() const { return CLangage->ItemIndex() == 1; }

void TFDeroulement::Va(int k) {
    if (!deroulement_) return;
    etape_ = std::clamp(k, 0, static_cast<int>(deroulement_->Etapes.size()) - 1);
    Affiche();
    // Where the window is too small for the whole step, it scrolls to what the
    // step is about: the list, then its sentence above it, which wins; the
    // first step shows the window's top, with the search's title. Not from
    // under a finger that steps with a button.
    const auto boutons = {BPremiere, BPrecedente, BSuivante, BDerniere, BJoue};
    if (std::none_of(boutons.begin(), boutons.end(), [](const forms::TButton* b) { return b->Focused(); })) {
        GListe->BringIntoView();
        LPhrase->BringIntoView();
        if (etape_ == 0) LEtat->BringIntoView();
    }
}

void TFDeroulement::Affiche() {
    const vesk::Deroulement& d = *deroulement_;
    const vesk::Etape& e = d.Etapes[static_cast<std::size_t>(etape_)];
    LPhrase->SetCaption(vesk::Typographie("Étape " + N(etape_ + 1) + " sur " + N(static_cast<int>(d.Etapes.size())) + " : ") +
                        vesk::EnNotation(e.Phrase, EnPython()));
    GEtapes->SelectRow(etape_);
    MarqueLigne();
    // The lines the step runs are framed, and told to a screen reader.
    const auto lignes = Lignes();
    for (int k = 0; k < static_cast<int>(lignes.size()); ++k) {
        const bool ran = std::find(e.Lignes.begin(), e.Lignes.end(), k) != e.Lignes.end();
        GAlgo->SetCellStyle(k, 0, {.Background = forms::Shade::Plain, .Frame = ran ? forms::Border::Thick : forms::Border::None});
        const std::string& ligne = lignes[static_cast<std::size_t>(k)];
        GAlgo->SetCellDescription(k, 0, ran ? ligne.substr(ligne.find_first_not_of(' ')) + ", exécutée à cette étape" : "");
    }
    AfficheListe(e);
    const bool avant = etape_ > 0;
    const bool apres = etape_ + 1 < static_cast<int>(d.Etapes.size());
    // A button greyed with the focus on it hands it to its opposite, so that
    // the keys go on stepping, rather than down the Tab chain to "Lecture".
    const auto passe = [](forms::TButton* grise, forms::TButton* contraire) {
        if (!grise->Focused()) return;
        contraire->SetEnabled(true);
        contraire->SetFocus();
    };
    if (!avant && apres) {
        passe(BPremiere, BDerniere);
        passe(BPrecedente, BSuivante);
    }
    if (!apres && avant) {
        passe(BSuivante, BPrecedente);
        passe(BDerniere, BPremiere);
    }
    BPremiere->SetEnabled(avant);
    BPrecedente->SetEnabled(avant);
    BSuivante->SetEnabled(apres);
    BDerniere->SetEnabled(apres);
    BCopier->SetEnabled(true);
    BJoue->SetEnabled(d.Etapes.size() > 1);
}

// Both languages have the same lines, so that a step marks the same ones in either.
void TFDeroulement::EcritAlgorithme() {
    const auto lignes = Lignes();
    GAlgo->SetSize(static_cast<int>(lignes.size()), 1);
    for (std::size_t k = 0; k < lignes.size(); ++k) GAlgo->SetCell(static_cast<int>(k), 0, lignes[k]);
    Ajuste();
}

std::array<std::string, 16> TFDeroulement::Lignes() const { return vesk::TexteVariante(Algorithme(), EnPython()); }

search::Variant TFDeroulement::Algorithme() const {
    return deroulement_ && deroulement_->Variante ? *deroulement_->Variante : search::Ours;
}

void TFDeroulement::MarqueLigne() {
    GAlgo->SelectRow(deroulement_ ? deroulement_->Etapes[static_cast<std::size_t>(etape_)].Ligne : -1);
}

// The list's grid: the positions with the step's marks (M for the middle, i
// and j for the walks), and below them the bytes.
void TFDeroulement::AfficheListe(const vesk::Etape& etape) {
    ::AfficheListe(*GListe, *deroulement_, &etape, parLigne_, false);
}
