#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Strings.h"
#include "search/Recherche.h"
#include "search/Table.h"
#include "window/model/Cherche.h"

namespace vesk {

// A search taken step by step, for the window that shows it at work: the list
// as the search saw it, every step the search took (observed from the search
// itself), a sentence for each, and whether the list was in ascending order.
// Plain data; texts are French, in UTF-8.

// One entry of the list: its position, its byte, and the line it was read from.
struct Cellule {
    search::Position Position = 0;
    search::Byte Valeur = 0;
    std::int32_t Nombre = 0;  // the whole number the line reads as, before it is kept as a byte
    std::string Texte;        // the line as typed
    bool TexteDiffere = false;  // the line does not read as that same decimal byte ("300", "-1", "$FF", " 7")
};

// Arret: a variant's run stopped, before it read outside the list or once its
// loop had gone on too long; its last step, in place of the result.
enum class Phase { Debut, Moitie, Test, PremiereBorne, DerniereBorne, Resultat, Arret };

struct Etape {
    Phase Quoi = Phase::Debut;
    search::Position Debut = 0;
    search::Position Fin = 0;
    search::Position Milieu = 0;
    search::Position Lue = 0;                  // the position read at this step: Milieu, i or j; 0 for none
    std::optional<search::Byte> ValeurLue;     // T[Lue]
    search::Position De = 0;                   // the results, at the last step
    search::Position A = 0;
    int Hors = -1;                             // a run stopped before a read outside the list: that position; else -1
    int Ligne = 0;                             // the line of the algorithm (TexteVariante's) this step is about
    std::vector<int> Lignes;                   // every line of it the step runs, Ligne among them
    std::string Decision;                      // a few words for the table of steps
    std::string Phrase;                        // one sentence that explains the step
};

// How a step marks one position of the list.
struct Marque {
    bool DansLaZone = false;  // between Debut and Fin
    bool Milieu = false;
    bool I = false;           // read by the walk toward the first position
    bool J = false;           // read by the walk toward the last position
    bool Comparee = false;    // compared with X at this step
};

struct Deroulement {
    std::optional<search::Variant> Variante;   // the variant run, when it is not the program's own search
    search::Byte X = 0;
    std::int32_t NombreX = 0;                  // the whole number X's text reads as
    std::string TexteX;                        // X as typed
    std::vector<Cellule> Cellules;             // positions 1 to N
    std::vector<Etape> Etapes;                 // the start first, the result last
    int Comparaisons = 0;                      // entries this search compared with X
    int LecturesMoitie = 0;                    // of them, reads of T[Milieu] while halving
    int LecturesParcours = 0;                  // and reads by the walks toward the first and last position
    int BorneMoitie = 0;                       // the most reads halving takes for N entries: floor(log2 N) + 1
    int ComparaisonsBalayage = 0;              // those a scan from position 1 would compare (all N out of order)
    std::optional<search::Position> Desordre;  // p where T[p] > T[p + 1], the first such
    std::string Titre;                         // "Recherche de X = 300 (lu 44) dans une liste de 4 nombres."
    std::string Couts;                         // what this search read, and what a scan would
    std::string NoteOctets;                    // where a number is kept as another byte, why; else empty
    std::string Avertissement;                 // what Desordre means for the user; empty when in order

    Marque MarqueDe(const Etape& etape, search::Position p) const;
};

// Runs again, while watching it, the search that read `lue`, and returns
// every step; nothing is read or converted again.
Deroulement Derouler(const Saisie& lue);
// Reads the texts as the search command does (and fails as it does) first.
Deroulement Derouler(const forms::TStrings& Nombres, std::string_view TexteX);
// The same with a variant's choices, its run stopped after `passagesPermis`
// passes of its loop or before a read outside the list; the costs then say
// what the program's own search finds instead.
Deroulement Derouler(const Saisie& lue, const search::Variant& v, int passagesPermis);

// What a step read, as the table of steps shows it: "T[5] = 9 < X"; empty
// when it read nothing.
std::string TexteLu(const Deroulement& d, const Etape& e);

// The table of steps: its column titles, and the cells of step k (from 0).
const std::array<std::string_view, 6>& ColonnesEtapes();
std::array<std::string, 6> LigneEtape(const Deroulement& d, std::size_t k);

// The search as text for a spreadsheet or a worksheet, tab-separated, a line
// each ('\n'): the list as read, and as typed where a line was typed
// otherwise; X as read, and as typed where it differs; the results, a blank
// line, then the table of steps under its column titles.
std::string TexteACopier(const Deroulement& d);





}  // namespace vesk
