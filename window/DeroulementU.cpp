#include "window/DeroulementU.h"

#include <algorithm>
#include <utility>

#include "platform/Conversions.h"
#include "platform/ErrorText.h"
#include "platform/EventHandlers.h"

namespace {

constexpr int kParLigne = 10;  // cells of the list in a row of the grid

std::string N(unsigned value) { return forms::DecimalText(value); }

}  // namespace

TFDeroulement::TFDeroulement(forms::TForm* owner)
    : forms::TForm(DeroulementForm(), owner),
      LEtat(Control<forms::TLabel>("LEtat")),
      LPhrase(Control<forms::TLabel>("LPhrase")),
      LListe(Control<forms::TLabel>("LListe")),
      GListe(Control<forms::TStringGrid>("GListe")),
      LAlgo(Control<forms::TLabel>("LAlgo")),
      GAlgo(Control<forms::TStringGrid>("GAlgo")),
      LEtapes(Control<forms::TLabel>("LEtapes")),
      GEtapes(Control<forms::TStringGrid>("GEtapes")),
      LCompte(Control<forms::TLabel>("LCompte")),
      LAvertissement(Control<forms::TLabel>("LAvertissement")),
      BPremiere(Control<forms::TButton>("BPremiere")),
      BPrecedente(Control<forms::TButton>("BPrecedente")),
      BSuivante(Control<forms::TButton>("BSuivante")),
      BDerniere(Control<forms::TButton>("BDerniere")) {
    const auto& lignes = vesk::Pseudocode();
    GAlgo->SetSize(static_cast<int>(lignes.size()), 1);
    for (std::size_t k = 0; k < lignes.size(); ++k) GAlgo->SetCell(static_cast<int>(k), 0, std::string(lignes[k]));
    GEtapes->SetColumnTitles({"Étape", "Debut", "Fin", "Milieu", "T[Milieu]", "Décision"});

    BPremiere->OnClick = [this] { Va(0); };
    BPrecedente->OnClick = [this] { Va(etape_ - 1); };
    BSuivante->OnClick = [this] { Va(etape_ + 1); };
    BDerniere->OnClick = [this] { Va(deroulement_ ? static_cast<int>(deroulement_->Etapes.size()) - 1 : 0); };
    GEtapes->OnSelectRow = [this](int row) { Va(row); };
    // The algorithm's marked line is the search's: a line the user picks goes
    // back to it (none before any search).
    GAlgo->OnSelectRow = [this](int) { Later([this] { MarqueLigne(); }); };
    for (forms::TButton* button : {BPremiere, BPrecedente, BSuivante, BDerniere}) button->SetEnabled(false);
    OnKey(forms::Key::Left, [this] { Va(etape_ - 1); });
    OnKey(forms::Key::Right, [this] { Va(etape_ + 1); });
    OnKey(forms::Key::Home, [this] { Va(0); });
    OnKey(forms::Key::End, [this] { BDerniere->OnClick(); });
    OnKey(forms::Key::Escape, [this] { Close(); });
}

void TFDeroulement::Montre(vesk::Deroulement deroulement) {
    deroulement_ = std::move(deroulement);
    const vesk::Deroulement& d = *deroulement_;
    LEtat->SetCaption("Recherche de X = " + N(d.X) + " dans une liste de " + N(static_cast<unsigned>(d.Cellules.size())) +
                      (d.Cellules.size() == 1 ? " nombre." : " nombres."));
    LCompte->SetCaption("Comparaisons avec X : " + N(static_cast<unsigned>(d.Comparaisons)) +
                        " pour cette recherche, " + N(static_cast<unsigned>(d.ComparaisonsBalayage)) +
                        " pour un balayage depuis le début.");
    LAvertissement->SetCaption(d.Avertissement);

    const int lignes = (static_cast<int>(d.Cellules.size()) + kParLigne - 1) / kParLigne;
    GListe->SetSize(lignes, d.Cellules.empty() ? 0 : kParLigne);
    GEtapes->SetSize(static_cast<int>(d.Etapes.size()), 6);
    for (std::size_t k = 0; k < d.Etapes.size(); ++k) {
        const vesk::Etape& e = d.Etapes[k];
        const int row = static_cast<int>(k);
        const bool marche = e.Quoi == vesk::Phase::PremiereBorne || e.Quoi == vesk::Phase::DerniereBorne;
        const std::string nom = e.Quoi == vesk::Phase::PremiereBorne ? "i" : "j";
        GEtapes->SetCell(row, 0, N(static_cast<unsigned>(k + 1)));
        GEtapes->SetCell(row, 1, N(e.Debut));
        GEtapes->SetCell(row, 2, N(e.Fin));
        GEtapes->SetCell(row, 3, marche ? nom + " = " + N(e.Lue) : N(e.Milieu));
        GEtapes->SetCell(row, 4, e.ValeurLue ? "T[" + N(e.Lue) + "] = " + N(*e.ValeurLue) : "");
        GEtapes->SetCell(row, 5, e.Decision);
    }
    GEtapes->FitToContents();
    etape_ = 0;
    Affiche();
}

void TFDeroulement::Echec(const forms::Exception& error) {
    LEtat->SetCaption("La dernière recherche a échoué : " + forms::ShowError(error).Text +
                      (deroulement_ ? " Voici la précédente." : ""));
}

void TFDeroulement::Va(int k) {
    if (!deroulement_) return;
    etape_ = std::clamp(k, 0, static_cast<int>(deroulement_->Etapes.size()) - 1);
    Affiche();
}

void TFDeroulement::Affiche() {
    const vesk::Deroulement& d = *deroulement_;
    const vesk::Etape& e = d.Etapes[static_cast<std::size_t>(etape_)];
    LPhrase->SetCaption("Étape " + N(static_cast<unsigned>(etape_ + 1)) + " sur " +
                        N(static_cast<unsigned>(d.Etapes.size())) + " : " + e.Phrase);
    GEtapes->SelectRow(etape_);
    MarqueLigne();
    for (int k = 0; k < static_cast<int>(vesk::Pseudocode().size()); ++k) {
        const bool ran = std::find(e.Lignes.begin(), e.Lignes.end(), k) != e.Lignes.end();
        GAlgo->SetCellStyle(k, 0, {.Background = forms::Shade::Plain, .Framed = ran, .Bold = ran});
    }
    GAlgo->FitToContents();  // the marked lines are bold
    AfficheListe(e);
    BPremiere->SetEnabled(etape_ > 0);
    BPrecedente->SetEnabled(etape_ > 0);
    BSuivante->SetEnabled(etape_ + 1 < static_cast<int>(d.Etapes.size()));
    BDerniere->SetEnabled(etape_ + 1 < static_cast<int>(d.Etapes.size()));
}

void TFDeroulement::MarqueLigne() {
    GAlgo->SelectRow(deroulement_ ? deroulement_->Etapes[static_cast<std::size_t>(etape_)].Ligne : -1);
}

// Each cell: its position and byte, the line it came from where that differs,
// and the marks of the step: M for the middle, i and j for the walks; the
// range is highlighted, the rest dimmed, and a marked cell framed.
void TFDeroulement::AfficheListe(const vesk::Etape& etape) {
    const vesk::Deroulement& d = *deroulement_;
    for (const vesk::Cellule& c : d.Cellules) {
        const int row = (c.Position - 1) / kParLigne;
        const int column = (c.Position - 1) % kParLigne;
        const vesk::Marque m = d.MarqueDe(etape, c.Position);
        std::string haut = N(c.Position);
        if (m.Milieu) haut += " M";
        if (m.I) haut += " i";
        if (m.J) haut += " j";
        std::string bas = N(c.Valeur);
        if (c.TexteDiffere) bas += " «" + c.Texte + "»";
        GListe->SetCell(row, column, haut + "\n" + bas);
        const bool marque = m.Milieu || m.I || m.J;
        GListe->SetCellStyle(row, column,
                             {.Background = marque         ? forms::Shade::Strong
                                            : m.DansLaZone ? forms::Shade::Highlighted
                                                           : forms::Shade::Dimmed,
                              .Framed = marque,
                              .Bold = marque});
        GListe->SetCellDescription(row, column, d.DescriptionCellule(etape, c.Position));
    }
    GListe->FitToContents(true);
}
