#pragma once

#include <optional>
#include <string>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "window/model/Exercice.h"
#include "window/model/Grille.h"

// The exercise window: a numbered list of its own, searched by halving while
// the student predicts each step before it is shown, by keyboard or by mouse.
class TFExercice : public forms::TForm {
public:
    explicit TFExercice(forms::TForm* owner);

    forms::TLabel* LNumero;
    forms::TEdit* ENumero;
    forms::TButton* BOuvrir;
    forms::TLabel* LNiveau;
    forms::TChoice* CNiveau;
    forms::TButton* BNouvel;
    forms::TLabel* LEnonce;
    forms::TLabel* LListe;
    forms::TStringGrid* GListe;
    forms::TLabel* LPhrase;    // the sentence of the step shown last
    forms::TLabel* LQuestion;  // what to predict now
    forms::TLabel* LReponse;
    forms::TEdit* EReponse;    // a position, then Enter
    forms::TButton* BValider;
    forms::TButton* BChoix1;   // the choices of a question that has some
    forms::TButton* BChoix2;
    forms::TButton* BChoix3;
    forms::TLabel* LRetour;    // right, or the right answer
    forms::TLabel* LReponses;
    forms::TStringGrid* GReponses;
    forms::TLabel* LScore;
    forms::TButton* BRecommencer;
    forms::TButton* BCopier;

    // Starts the exercise of that number at the level chosen; the focus stays where it is.
    void Ouvre(int numero);
    // Answers the current question: a position, or a vesk::Choix.
    void Repond(int reponse);
    // Copies the attempts made in this window, those left for another exercise
    // or started again first, then the exercise so far (vesk::Exercice::TexteACopier).
    void Copie();
    // Gives the focus to where the current question is answered.
    void Focalise();
    // Shows the window at percent of its designed size (vesk::Zooms), and
    // remembers it for the next run.
    void Agrandit(int percent);
    const vesk::Exercice& Courant() const { return *exercice_; }

private:
    void Valide();  // the position typed
    void Choisit(vesk::Choix choix);
    void Affiche();
    void MontreReponses(const vesk::Question* q);  // the controls that answer it
    forms::TControl* Repondant() const;            // where it is answered: the end's "Recommencer" past the last
    void AfficheListe();
    void DisposeListe();  // the list's grid sized, its columns fitted, as many positions to a row as fit
    vesk::Niveau Niveau() const;
    // Keeps the attempt shown for the copy, if it has answers; returns what
    // the window says of it then, else nothing.
    std::string Garde();

    std::optional<vesk::Exercice> exercice_;
    std::vector<vesk::Choix> offerts_;  // what the choice buttons stand for now
    std::string tentatives_;            // the earlier attempts, as copied
    int parLigne_ = vesk::ParLigne;     // positions to a group in the list's grid
};

// The exercise window as designed: its settings and one row per control.
const forms::FormDescription& ExerciceForm();
