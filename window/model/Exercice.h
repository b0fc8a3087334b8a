#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "window/model/Deroulement.h"

namespace vesk {

// An exercise: a list and a value drawn from a number a teacher can read out,
// searched by halving while the student predicts each step before it is
// shown. The steps are those of the step window (Derouler); the questions are
// derived from them. Plain data; texts are French, in UTF-8.

// How hard the list is: its size (10, 20 or 100 values), and its notation:
// all in decimal, or some written in hexadecimal ("$2D") or above 255, so that
// the student must read them as bytes. The first three are the levels of old
// (the hardest is 100 values, some written otherwise), whose lists stay as they
// were; the others give the other sizes and notations, each the same values as
// the level of its size, written the other way.
enum class Niveau { Facile, Moyen, Difficile, CentEnDecimal, DixEcritsAutrement, VingtEcritsAutrement };
inline constexpr std::array<Niveau, 6> Niveaux{Niveau::Facile,        Niveau::Moyen,
                                               Niveau::Difficile,     Niveau::CentEnDecimal,
                                               Niveau::DixEcritsAutrement, Niveau::VingtEcritsAutrement};
int TailleDuNiveau(Niveau niveau);            // 10, 20, 100 values
bool EcritsAutrement(Niveau niveau);          // some values in hexadecimal or above 255
std::string_view NomDuNiveau(Niveau niveau);  // as the level's list shows it

inline constexpr int PremierNumero = 1;
inline constexpr int DernierNumero = 9999;

// A small generator of our own, the same on every machine and compiler (the
// standard distributions are not): a 32-bit counter mixed as SplitMix does.
// A number from PremierNumero to DernierNumero other than `sauf`, drawn anew
// each run: for a new exercise or challenge.
int NumeroAuHasard(int sauf);

class Tirage {
public:
    explicit Tirage(std::uint32_t graine) : etat_(graine) {}
    std::uint32_t Suivant();
    int Entre(int moins, int plus);  // from moins to plus, both included
    bool Sur(int chances, int sur);  // true `chances` times in `sur`

private:
    std::uint32_t etat_;
};

// What an exercise gives the student: the list's lines and X, as typed.
struct Enonce {
    int Numero = PremierNumero;
    vesk::Niveau Niveau = Niveau::Facile;
    std::vector<std::string> Textes;
    std::string TexteX;
};

// The exercise of that number and level: the same on every machine. The list
// ascends (as bytes, as the search reads it), holds runs of equal values, and
// holds X in about two exercises out of three. Numbers outside
// PremierNumero..DernierNumero are brought within it.
Enonce Genere(int numero, Niveau niveau);

// What a question asks, and so how it is answered: a position (typed, or a
// cell clicked), or one of a few choices.
enum class Genre { Milieu, Boucle, Comparaison, NouveauMilieu, Test, Parcours, De, A };
enum class Choix { PlusPetit, PlusGrand, Egal, Trouve, Absent, Continue, Arret, BoucleContinue, BoucleArret };

struct Question {
    vesk::Genre Genre = Genre::Milieu;
    std::size_t Etape = 0;  // the step it comes before; shown once its last question is answered
    std::string Texte;      // as asked
    int Bonne = 0;          // a position, or a Choix
    // The choices offered, in order; none for a position.
    std::vector<vesk::Choix> Choix;
};

// The questions of a search, in order, before the steps they predict, so that
// no step tells an answer before it is asked: its middle at the start; at each
// halving pass whether the loop goes on, the comparison, then the new middle;
// where the loop stops, that it stops, the comparison when there is a middle
// (where "=" is right when T[Milieu] holds X), then found or not; at each read
// of a walk, whether the walk goes on, and where it stops the bound it sets
// (De, then A); at the end of a search that found nothing, De then A.
std::vector<Question> Questions(const Deroulement& d);

// An answer as the summary shows it: "7", "X < T[Milieu]", "trouvé", "il continue", "elle s’arrête".
std::string TexteChoix(Choix choix);
// The same in words, as a screen reader says it: "X plus petit que T[Milieu]".
std::string TexteDit(Choix choix);
std::string TexteReponse(const Question& question, int reponse);

// An exercise under way: the questions, the answers given, and the step shown.
class Exercice {
public:
    Exercice(int numero, Niveau niveau) : Exercice(Genere(numero, niveau)) {}
    // An exercise on a list of one's own; it must read as the search reads it.
    explicit Exercice(vesk::Enonce enonce);

    const vesk::Enonce& Enonce() const { return enonce_; }
    const vesk::Deroulement& Deroulement() const { return deroulement_; }
    const std::vector<Question>& Questions() const { return questions_; }
    const std::vector<int>& Reponses() const { return reponses_; }

    // The question to answer now; none once they are all answered.
    const Question* Courante() const;
    bool Fini() const { return reponses_.size() == questions_.size(); }

    // What an answer gets: whether it was right, what to say ("juste." or
    // the right answer), and whether its step is now shown.
    struct Retour {
        bool Juste = false;
        std::string Texte;
        bool EtapeMontree = false;
    };
    // Answers the current question (nothing happens once the exercise is over).
    Retour Repond(int reponse);
    // The last step shown, -1 before the first.
    int EtapeMontree() const;

    int Bonnes() const;
    // "17 bonnes réponses sur 18 questions", and before the end
    // "5 bonnes réponses sur 18 questions (5 réponses données, exercice non terminé)".
    std::string Score() const;
    // The exercise so far as text: its number and level, the list, X, then
    // each question answered with the answer given and the right one,
    // tab-separated, and the score.
    std::string TexteACopier() const;
    // The same exercise from its first question.
    void Recommence() { reponses_.clear(); }

private:
    vesk::Enonce enonce_;
    vesk::Deroulement deroulement_;
    std::vector<Question> questions_;
    std::vector<int> reponses_;
};

// A position as the student types it: decimal digits, spaces around, zeros
// before, and one line break after ignored; none when it is no such number
// or has more than `chiffres` digits.
std::optional<int> LitEntier(std::string_view texte, std::size_t chiffres);

// "Exercice n° 4217", as the window and the copied text title it.
std::string TitreExercice(int numero);

}  // namespace vesk
