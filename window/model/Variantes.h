#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "search/Recherche.h"
#include "search/Table.h"
#include "window/model/Cherche.h"

// The variants of the search a student may choose, each checked on every
// small sorted list: correct, or the smallest list and X that break it, and how.
namespace vesk {

// One choice of a variant, as the algorithm's line writes it: the choices
// offered for each (the first is the program's own), in pseudo-code.
struct LigneAuChoix {
    std::string_view Sujet;                  // what the line decides: "le test de la boucle"…
    std::vector<std::string_view> Textes;    // "Fin > Debut", "Fin ≥ Debut", "Fin > Debut + 1"
    std::vector<std::string_view> EnPython;  // the same: "Fin > Debut", "Fin >= Debut"…
};
const std::array<LigneAuChoix, 7>& LignesAuChoix();
// The variant of those choices (each an index into its Textes), and back.
search::Variant VarianteDe(const std::array<int, 7>& choix);
std::array<int, 7> ChoixDe(const search::Variant& v);
// Every variant the choices make, the program's own first.
std::vector<search::Variant> ToutesLesVariantes();

// The algorithm as the variants window writes it for a variant, a line each,
// in pseudocode or in Python: its text before a choice, the choice it holds
// (an index into LignesAuChoix(), or SansChoix) and its text after, which
// starts with the space it needs. The lines that follow from a choice made
// elsewhere (the middle computed again, De and A after the walks) are written
// as the variant has them.
inline constexpr int SansChoix = -1;
struct LigneVariante {
    std::string Avant;
    int Choix = SansChoix;
    std::string Apres;
};
std::array<LigneVariante, 16> AlgorithmeVariante(const search::Variant& v, bool python = false);
// The same lines written out whole ("Avant choice Apres"): for the program's
// own choices, a function in French pseudocode with the names the steps use
// (Debut, Fin, Milieu, i, j, X, T, De, A), or the same, line for line, as a
// Python function on the same positions from 1.
std::array<std::string, 16> TexteVariante(const search::Variant& v, bool python = false);
// Those lines as the student copies them, each ended by '\n'.
std::string CodeVariante(const search::Variant& v, bool python = false);

// A list and a value to search it for.
struct Cas {
    std::vector<search::Byte> Liste;
    search::Byte X = 0;
    bool operator==(const Cas&) const = default;
};
// Every sorted list of 0 to 7 values from 1 to 3, each with X from 0 to 4:
// the fewest values first, then the smallest values, then the smallest X.
const std::vector<Cas>& CasEssayes();

// The student's own search as a case to try: none when its list is not in
// ascending order as the bytes it read, where no search by halving can be right.
std::optional<Cas> CasDe(const Saisie& saisie);
// What the variants window says of that search: tried after the small lists,
// or why not (derniere is nullptr before any search has completed).
std::string PhraseDeLaRecherche(const Saisie* derniere);

// A case as the main window would have read it, its numbers typed as bytes.
Saisie SaisieDe(const Cas& c);

// The passes a variant's loop may make before it counts as endless.
inline constexpr int PassagesPermis = 20;

// How a variant ran on one case.
struct Execution {
    search::Ending Issue = search::Ending::Results;
    search::Position De = 0, A = 0;      // its results, when it ended with them
    int Lue = 0;                         // the position outside 1..N it was about to read
    search::Position Debut = 0, FinZone = 0, Milieu = 0;  // where an endless loop was at its last pass
    bool SurPlace = false;               // an endless loop that no longer changed Debut, Fin or Milieu
};
Execution Execute(const search::Variant& v, const Cas& c);

// A variant checked: correct on every case tried, or the first that breaks it.
struct Verdict {
    int Essayes = 0;               // the cases tried
    std::optional<Cas> Contre;     // the smallest case that breaks it
    Execution Ce;                  // what the variant did on it
    search::Position De = 0, A = 0;  // what it should have found
    std::string Phrase;            // "Correcte sur les 600 cas essayés." or how it breaks
    bool Correcte() const { return !Contre; }
};
// Checks the variant on CasEssayes(), then on the student's own cases.
Verdict Verifie(const search::Variant& v, const std::vector<Cas>& autres = {});

// The teacher's answer key: every variant, in the order of
// ToutesLesVariantes(), with its verdict; its columns' titles (whether it is
// correct, a choice each, then the verdict's sentence) and a row's cells; and
// the whole as text for a spreadsheet, tab-separated, a line each, under the titles.
struct LigneDuCorrige {
    search::Variant Variante;
    Verdict Resultat;
};
const std::vector<LigneDuCorrige>& Corrige();
const std::array<std::string_view, 9>& ColonnesDuCorrige();
std::array<std::string, 9> CellulesDuCorrige(const LigneDuCorrige& ligne);
std::string TexteDuCorrige();

// A challenge: a faulty variant, the same for a number on every computer,
// for the student to break with a sorted list and an X of their own.
struct Defi {
    int Numero = 1;
    search::Variant Variante;
};
// The challenge of that number, brought within PremierNumero..DernierNumero.
Defi DefiNumero(int numero);

// One try at a challenge: whether the case breaks the variant, and what the
// variant and the program's own search did on it.
struct Essai {
    Cas Essaye;
    bool EnDefaut = false;
    std::string Phrase;  // "défi réussi ! Pour la liste 1 2 avec X = 2, …"
};
Essai EssaieDefi(const search::Variant& v, const Cas& c);
// The challenge as the student copies it: its number, the variant's lines,
// and each try, a line each ('\n').
std::string TexteDuDefi(const Defi& defi, const std::vector<Essai>& essais);

}  // namespace vesk
