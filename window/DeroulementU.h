#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/Exception.h"
#include "platform/Form.h"
#include "search/Recherche.h"
#include "window/model/Grille.h"

// The step window: the last search of the main window taken step by step, with
// the list, the algorithm's text, the table of steps and a sentence for each.
class TFDeroulement : public forms::TForm {
public:
    explicit TFDeroulement(forms::TForm* owner);

    forms::TLabel* LEtat;
    forms::TLabel* LPhrase;
    forms::TLabel* LListe;
    forms::TStringGrid* GListe;
    forms::TLabel* LLegende;
    forms::TLabel* LAlgo;
    forms::TLabel* LLangage;
    forms::TChoice* CLangage;  // the algorithm in pseudocode or in Python
    forms::TStringGrid* GAlgo;
    forms::TLabel* LEtapes;
    forms::TStringGrid* GEtapes;
    forms::TLabel* LCompte;
    forms::TLabel* LAvertissement;  // the list is not in order: said first
    forms::TLabel* LNote;           // how numbers beyond a byte were read
    forms::TButton* BPremiere;
    forms::TButton* BPrecedente;
    forms::TButton* BSuivante;
    forms::TButton* BDerniere;
    forms::TButton* BJoue;
    forms::TLabel* LVitesse;
    forms::TChoice* CVitesse;
    forms::TButton* BCopier;
    forms::TButton* BCopierCode;  // the algorithm, in the language shown
    forms::TTimer Minuteur;  // paces the steps while the window plays them

    // Shows a search from its first step.
    void Montre(vesk::Deroulement deroulement);
    // Says that the last press failed, and why; the search shown stays.
    void Echec(const forms::Exception& error);
    // Copies the search shown, its steps as a table (vesk::TexteACopier), in
    // the notation of the algorithm shown.
    void Copie();
    // Goes to step k (from 0), kept within the steps there are.
    void Va(int k);
    // Plays the steps from the one shown (from the first when the last is
    // shown), one each duration chosen, stopping at the last; or pauses.
    void Joue();
    void Pause();
    bool EnMarche() const { return Minuteur.Running(); }
    // Shows the window at percent of its designed size (vesk::Zooms), and
    // remembers it for the next run.
    void Agrandit(int percent);
    int Etape() const { return etape_; }
    // The search shown; none before the first.
    const vesk::Deroulement* Montree() const { return deroulement_ ? &*deroulement_ : nullptr; }

private:
    void Affiche();
    void Pas(int k);  // a step the user asks for: it stops playing
    void AfficheListe(const vesk::Etape& etape);
    void MarqueLigne();  // selects the algorithm's line of the current step
    void EcritAlgorithme();  // in the language chosen
    std::array<std::string, 16> Lignes() const;  // the algorithm shown, in the language chosen
    search::Variant Algorithme() const;          // the variant shown, or the program's own
    void EcritEtapes();      // the table of steps, in the language's notation
    bool EnPython() const;
    void Ajuste();           // fits the grids' columns to their texts at the current size

    std::optional<vesk::Deroulement> deroulement_;
    int etape_ = 0;
    int parLigne_ = vesk::ParLigne;  // positions to a group in the list's grid
};

// The step window as designed: its settings and one row per control.
const forms::FormDescription& DeroulementForm();
