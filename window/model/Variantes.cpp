/*
 * Builds variants of the halving search from seven choices, writes them out as an algorithm or as
 * Python, and judges them by running them. A variant goes back and forth between search::Variant
 * and seven indices into LignesAuChoix, which supply both its texts and the enumeration of all
 * variants. Verifie runs one on the small cases through Execute and stops at the first wrong
 * result; Corrige keeps the verdicts, and DefiNumero draws from those that failed. These tables
 * are built on first use and then kept, so the first call to Corrige or DefiNumero does the whole
 * check.
 */
#include "window/model/Variantes.h"

#include <algorithm>
#include <utility>

#include "window/model/Exercice.h"
#include "window/model/Texte.h"

namespace vesk {

using search::Byte;
using search::Position;

// An entry's index is its number in the seven choices, and a text's index is the value cast to the
// matching enum in VarianteDe. So the entries must keep the order of VarianteDe and ChoixDe, the
// texts that of the enumerators, and both notations the same order and length. AlgorithmeVariante
// names the entries by number too.
const std::array<LigneAuChoix, 7>& LignesAuChoix() {
    static const std::array<LigneAuChoix, 7> kLignes{{
        {"le test de la boucle", {"Fin > Debut", "Fin ≥ Debut", "Fin > Debut + 1"}, {"Fin > Debut", "Fin >= Debut", "Fin > Debut + 1"}},
        {"le milieu", {"(Debut + Fin) div 2", "(Debut + Fin + 1) div 2"}, {"(Debut + Fin) // 2", "(Debut + Fin + 1) // 2"}},
        {"la nouvelle fin quand X < T[Milieu]", {"Fin := Milieu − 1", "Fin := Milieu"}, {"Fin = Milieu - 1", "Fin = Milieu"}},
        {"le nouveau début quand X > T[Milieu]", {"Debut := Milieu + 1", "Debut := Milieu"},
         {"Debut = Milieu + 1", "Debut = Milieu"}},
        {"le parcours vers la gauche", {"T[i] = X et i ≠ Debut", "i ≥ 1 et T[i] = X", "T[i] = X et i ≥ 1"},
         {"T[i] == X and i != Debut", "i >= 1 and T[i] == X", "T[i] == X and i >= 1"}},
        {"le parcours vers la droite", {"T[j] = X et j ≠ Fin", "j ≤ N et T[j] = X", "T[j] = X et j ≤ N"},
         {"T[j] == X and j != Fin", "j <= N and T[j] == X", "T[j] == X and j <= N"}},
        {"le test après la boucle", {"Milieu = 0 ou T[Milieu] ≠ X", "T[Milieu] ≠ X"},
         {"Milieu == 0 or T[Milieu] != X", "T[Milieu] != X"}},
    }};
    return kLignes;
}

// The indices are cast unchecked: each must be less than the number of texts its line offers. {0,
// 1, 0, 0, 0, 0, 0} takes the second text of the middle, "(Debut + Fin + 1) div 2", and the first
// of the others.
search::Variant VarianteDe(const std::array<int, 7>& choix) {
    search::Variant v;
    v.Loop = static_cast<search::LoopTest>(choix[0]);
    v.Middle = static_cast<search::Rounding>(choix[1]);
    v.Below = static_cast<search::NewBound>(choix[2]);
    v.Above = static_cast<search::NewBound>(choix[3]);
    v.First = static_cast<search::WalkTest>(choix[4]);
    v.Last = static_cast<search::WalkTest>(choix[5]);
    v.Found = static_cast<search::FoundTest>(choix[6]);
    return v;
}

// The inverse of VarianteDe, field for field; if the two orders differed, a variant would be shown
// with the texts of another.
std::array<int, 7> ChoixDe(const search::Variant& v) {
    return {static_cast<int>(v.Loop),  static_cast<int>(v.Middle), static_cast<int>(v.Below),
            static_cast<int>(v.Above), static_cast<int>(v.First),  static_cast<int>(v.Last),
            static_cast<int>(v.Found)};
}

// The lines of the algorithm, with a gap where the student chooses: the gap's number is an index
// in LignesAuChoix. The middle is chosen once but computed twice, so its second place, in the
// loop, is filled in here as fixed text and follows the first.
std::array<LigneVariante, 16> AlgorithmeVariante(const search::Variant& v, bool python) {
    const LigneAuChoix& milieux = LignesAuChoix()[1];
    const std::string milieu((python ? milieux.EnPython : milieux.Textes)[static_cast<std::size_t>(v.Middle)]);
    // A walk that stops at the bound may end on a cell that still holds X, so De has to test T[i];
    // the other walks end one cell past the run, so De is i + 1. On 5 5 with X = 5, the first ends
    // at i = 1 and gives 1; one that tests i ≥ 1 first goes on to i = 0 and gives 1 as well. The
    // right walk mirrors this.
    const bool borneGauche = v.First == search::WalkTest::StopsAtTheBound;
    const bool borneDroite = v.Last == search::WalkTest::StopsAtTheBound;
    const auto L = [](std::string avant, int ligne = SansChoix, std::string apres = {}) {
        return LigneVariante{std::move(avant), ligne, std::move(apres)};
    };
    if (python) {
        return {{
            L("def recherche(T, N, X):  # lit T[1] à T[N]"),
            L("    Debut, Fin = 1, N"),
            L("    Milieu =", 1),
            L("    while", 0, " and T[Milieu] != X:"),
            L("        if X < T[Milieu]:", 2),
            L("        else:", 3),
            L("        Milieu = " + milieu),
            L("    if", 6, ":"),
            L("        return 0, 0  # X est absent"),
            L("    i = Milieu  # parcours vers la gauche"),
            L("    while", 4, ": i = i - 1"),
            L(borneGauche ? "    De = i if T[i] == X else i + 1" : "    De = i + 1"),
            L("    j = Milieu  # parcours vers la droite"),
            L("    while", 5, ": j = j + 1"),
            L(borneDroite ? "    A = j if T[j] == X else j - 1" : "    A = j - 1"),
            L("    return De, A"),
        }};
    }
    return {{
        L("fonction Recherche(T, N, X)  // lit T[1] à T[N]"),
        L("    Debut := 1 ; Fin := N"),
        L("    Milieu :=", 1),
        L("    tant que", 0, " et T[Milieu] ≠ X :"),
        L("        si X < T[Milieu] alors", 2),
        L("        sinon", 3),
        L("        Milieu := " + milieu),
        L("    si", 6, " :"),
        L("        renvoyer 0, 0  // X est absent"),
        L("    i := Milieu  // parcours vers la gauche"),
        L("    tant que", 4, " : i := i − 1"),
        L(borneGauche ? "    De := i si T[i] = X, sinon i + 1" : "    De := i + 1"),
        L("    j := Milieu  // parcours vers la droite"),
        L("    tant que", 5, " : j := j + 1"),
        L(borneDroite ? "    A := j si T[j] = X, sinon j − 1" : "    A := j − 1"),
        L("    renvoyer De, A"),
    }};
}

// Fills the gaps: the text before, one space, the chosen text, then the text after, as in "tant
// que" + " " + "Fin > Debut" + " et T[Milieu] ≠ X :". The parts before a gap therefore end without
// a space, and those after it bring their own.
std::array<std::string, 16> TexteVariante(const search::Variant& v, bool python) {
    const std::array<int, 7> choix = ChoixDe(v);
    const auto lignes = AlgorithmeVariante(v, python);
    std::array<std::string, 16> textes;
    for (std::size_t k = 0; k < lignes.size(); ++k) {
        const LigneVariante& l = lignes[k];
        textes[k] = l.Avant;
        // A line without a choice is complete already, and SansChoix must not be used as an index
        // below.
        if (l.Choix == SansChoix) continue;
        const LigneAuChoix& offerts = LignesAuChoix()[static_cast<std::size_t>(l.Choix)];
        textes[k] += ' ';
        textes[k] += (python ? offerts.EnPython : offerts.Textes)[static_cast<std::size_t>(choix[static_cast<std::size_t>(l.Choix)])];
        textes[k] += l.Apres;
    }
    return textes;
}

std::string CodeVariante(const search::Variant& v, bool python) {
    std::string code;
    for (const std::string& ligne : TexteVariante(v, python)) code += ligne + '\n';
    return code;
}

// All combinations of the choices, 3 · 2 · 2 · 2 · 3 · 3 · 2 = 432, the first being index 0
// throughout. Their order is that of the rows of Corrige and of the draw in DefiNumero, so
// changing it changes which variant a challenge number gives.
std::vector<search::Variant> ToutesLesVariantes() {
    std::vector<search::Variant> toutes;
    std::array<int, 7> choix{};
    const auto& lignes = LignesAuChoix();
    for (;;) {
        toutes.push_back(VarianteDe(choix));
        // Counts like an odometer, the last choice fastest: one that reaches its number of texts
        // goes back to 0 and carries to the one on its left. After {0, 0, 0, 0, 0, 0, 1} comes {0,
        // 0, 0, 0, 0, 1, 0}. k reaches 0 only when all of them have wrapped, which ends the list.
        std::size_t k = choix.size();
        while (k > 0 && ++choix[k - 1] == static_cast<int>(lignes[k - 1].Textes.size())) choix[--k] = 0;
        if (k == 0) return toutes;
    }
}

// 120 sorted lists of up to 7 values, with five X for each: 600 cases. Shorter lists come first,
// so the first case that breaks a variant is among the shortest that do, which keeps its message
// readable.
const std::vector<Cas>& CasEssayes() {
    static const std::vector<Cas> kCas = [] {
        std::vector<Cas> cas;
        for (std::size_t n = 0; n <= 7; ++n) {
            // Sorted lists of n values from 1 to 3, smallest first: the more
            // 1s a list starts with, then the more 2s, the smaller it is.
            std::vector<std::vector<Byte>> listes;
            // Counting down inside the test lets an unsigned count reach 0 and stop there. For n =
            // 2 the lists come out as 1 1, 1 2, 1 3, 2 2, 2 3, 3 3.
            for (std::size_t uns = n + 1; uns-- > 0;) {
                for (std::size_t deux = n - uns + 1; deux-- > 0;) {
                    std::vector<Byte> l(uns, 1);
                    l.insert(l.end(), deux, 2);
                    l.insert(l.end(), n - uns - deux, 3);
                    listes.push_back(std::move(l));
                }
            }
            for (const auto& l : listes) {
                // 0 and 4 are never in a list, so X is also tried below and above all the values;
                // 1 to 3 may be present, repeated or missing between two others.
                for (Byte x = 0; x <= 4; ++x) cas.push_back({l, x});
            }
        }
        return cas;
    }();
    return kCas;
}

// Gives none for a list out of order, since a search by halving presumes an ascending one. Equal
// neighbours and the empty list pass.
std::optional<Cas> CasDe(const Saisie& saisie) {
    Cas cas{{}, saisie.X};
    for (Position p = 1; p <= saisie.N; ++p) cas.Liste.push_back(saisie.T[p]);
    if (!std::is_sorted(cas.Liste.begin(), cas.Liste.end())) return std::nullopt;
    return cas;
}

namespace {

std::string TexteListe(const Cas& c) {
    if (c.Liste.empty()) return "la liste vide";
    std::string texte = "la liste";
    for (const Byte v : c.Liste) {
        texte += ' ';
        texte += N(v);
    }
    return texte;
}

}  // namespace

// The way back from CasDe, as if the values had been typed in plain decimal. Positions start at 1,
// hence k + 1, and the list's length has to fit in a Byte.
Saisie SaisieDe(const Cas& c) {
    Saisie s;
    s.N = static_cast<Byte>(c.Liste.size());
    for (std::size_t k = 0; k < c.Liste.size(); ++k) {
        s.T[static_cast<Position>(k + 1)] = c.Liste[k];
        s.Garde(static_cast<Position>(k + 1), c.Liste[k], N(c.Liste[k]));
    }
    s.X = c.X;
    s.TexteX = N(c.X);
    s.NombreX = c.X;
    return s;
}

// A null pointer means that no search has been made yet. The order is tested by CasDe, so this
// sentence agrees with what can be turned into a case.
std::string PhraseDeLaRecherche(const Saisie* derniere) {
    if (!derniere) return "Une recherche faite dans la fenêtre principale sera essayée aussi, si sa liste est triée.";
    const std::optional<Cas> cas = CasDe(*derniere);
    if (!cas) {
        return Typographie("Votre dernière recherche n’est pas essayée : sa liste n’est pas dans l’ordre croissant.");
    }
    // A long list is said by its length: the check names it whole if it breaks the variant.
    constexpr std::size_t kNommees = 12;
    const std::string liste = cas->Liste.size() <= kNommees ? TexteListe(*cas) : "sa liste de " + Pluriel(static_cast<int>(cas->Liste.size()), "nombre");
    return Typographie("Votre dernière recherche est essayée aussi : " + liste + " avec X = " + N(cas->X) + ".");
}

namespace {

// Writes down where the loop is after each pass, whether its last pass
// changed nothing, and the position read outside the list.
struct Suivi : search::NoVariantObserver {
    // The observer writes straight into the caller's Execution, which must outlive it.
    Execution& e;
    explicit Suivi(Execution& execution) : e(execution) {}
    void Start(Position debut, Position fin, Position milieu) {
        e.Debut = debut;
        e.FinZone = fin;
        e.Milieu = milieu;
    }
    void Pass(Position, Byte, Position debut, Position fin, Position milieu) {
        // Has to come before Start overwrites the previous values. When neither the bounds nor the
        // middle moved, the next pass starts from the same place, which lets the verdict say "à
        // chaque passage".
        e.SurPlace = debut == e.Debut && fin == e.FinZone && milieu == e.Milieu;
        Start(debut, fin, milieu);
    }
    void Outside(int p) { e.Lue = p; }
};

std::string DeA(Position de, Position a) { return N(de) + " à " + N(a); }

search::Table TableDe(const Cas& c) {
    search::Table T;
    for (std::size_t k = 0; k < c.Liste.size(); ++k) T[static_cast<Position>(k + 1)] = c.Liste[k];
    return T;
}

}  // namespace

// Runs the variant once. PassagesPermis bounds the loop, so one that would never end comes back as
// Endless. De and A are to be read only when Issue is Results; the other endings are described by
// what Suivi noted: the zone, the middle, or the position read.
Execution Execute(const search::Variant& v, const Cas& c) {
    const search::Table T = TableDe(c);
    Execution e;
    Suivi suivi(e);
    e.Issue = search::RechercheVariant(v, c.X, static_cast<Byte>(c.Liste.size()), T, e.De, e.A, suivi, PassagesPermis);
    return e;
}

namespace {

// The check, on the small cases (the empty list among them or not), then on
// the student's own.
Verdict VerifieSur(const search::Variant& v, bool avecLaListeVide, const std::vector<Cas>& autres) {
    Verdict verdict;
    // Tries one case and tells whether the variant got it right; if not, keeps the case, what the
    // variant did and the expected bounds for the message. Essayes counts the failing case too.
    const auto essaie = [&](const Cas& c) {
        ++verdict.Essayes;
        const Execution e = Execute(v, c);
        // The expected bounds come from a plain scan from each end, independent of any halving. In
        // 1 2 2 3 with X = 2, the first is at index 1, so de = 2; from the end, the last is one
        // step in, so a = 4 − 1 = 3. A missing X gives 0 and 0.
        const auto premiere = std::find(c.Liste.begin(), c.Liste.end(), c.X);
        const auto derniere = std::find(c.Liste.rbegin(), c.Liste.rend(), c.X);
        const auto de = static_cast<Position>(premiere == c.Liste.end() ? 0 : premiere - c.Liste.begin() + 1);
        const auto a = static_cast<Position>(derniere == c.Liste.rend() ? 0 : c.Liste.rend() - derniere);
        if (e.Issue == search::Ending::Results && e.De == de && e.A == a) return true;
        verdict.Contre = c;
        verdict.Ce = e;
        verdict.De = de;
        verdict.A = a;
        return false;
    };
    bool correcte = true;
    for (const Cas& c : CasEssayes()) {
        if (!avecLaListeVide && c.Liste.empty()) continue;
        // The assignment is meant: it keeps the result for the code after the loop and stops at
        // the first failure.
        if (!(correcte = essaie(c))) break;
    }
    // Noted before the next loop, which may also set correcte to false; afterwards the two origins
    // could not be told apart.
    const bool parmiLesPetits = !correcte;
    for (std::size_t k = 0; correcte && k < autres.size(); ++k) correcte = essaie(autres[k]);
    if (correcte) {
        verdict.Phrase = "Correcte sur les " + N(verdict.Essayes) + " cas essayés.";
        return verdict;
    }
    // Contre is set here: correcte is false only after essaie has failed and stored its case.
    const Cas& c = *verdict.Contre;
    const std::string cas = TexteListe(c) + " avec X = " + N(c.X);
    const Execution& e = verdict.Ce;
    switch (e.Issue) {
        case search::Ending::Endless:
            verdict.Phrase = "Boucle sans fin : sur " + cas + ", la recherche ne finit pas (Debut = " + N(e.Debut) + ", Fin = " +
                             N(e.FinZone) + ", Milieu = " + N(e.Milieu) +
                             (e.SurPlace ? " à chaque passage)." : " après " + N(PassagesPermis) + " passages).");
            break;
        case search::Ending::ReadOutside:
            verdict.Phrase = "La variante lit T[" + N(e.Lue) + "], hors du tableau, " +
                             (c.Liste.empty() ? "quand la liste est vide (X = " + N(c.X) + ")." : "pour " + cas + ".");
            break;
        case search::Ending::Results:
            // A De of 0 stands for "absent", in the variant's result as in the expected one. When
            // neither is 0, both found X but with different ends, as in "Trouve de 2 à 3 au lieu
            // de 1 à 3".
            if (e.De == 0) {
                verdict.Phrase = "Dit X absent (0 et 0) au lieu de " + DeA(verdict.De, verdict.A) + " pour " + cas + ".";
            } else if (verdict.De == 0) {
                verdict.Phrase = "Trouve de " + DeA(e.De, e.A) + " pour " + cas + ", où X n’est pas.";
            } else {
                verdict.Phrase = "Trouve de " + DeA(e.De, e.A) + " au lieu de " + DeA(verdict.De, verdict.A) + " pour " +
                                 cas + ".";
            }
            break;
    }
    // The student's search is tried after the small cases, whatever its size:
    // which of them this is.
    if (!autres.empty()) {
        verdict.Phrase += parmiLesPetits
                              ? " C’est le premier des " + N(static_cast<std::int64_t>(CasEssayes().size())) +
                                    " petits cas qui la met en défaut ; votre dernière recherche est essayée après eux."
                              : " C’est votre dernière recherche : aucun des " +
                                    N(static_cast<std::int64_t>(CasEssayes().size())) + " petits cas ne la met en défaut.";
    }
    // Done once on the finished sentence, so that spaces where two pieces meet are treated as
    // well.
    verdict.Phrase = Typographie(verdict.Phrase);
    return verdict;
}

}  // namespace

Verdict Verifie(const search::Variant& v, const std::vector<Cas>& autres) { return VerifieSur(v, true, autres); }

// The verdict of every variant, computed at the first call, with up to 600 runs for each and a
// second check for some; later calls return the same table. Only the small cases are used, so it
// does not depend on the student's searches.
const std::vector<LigneDuCorrige>& Corrige() {
    static const std::vector<LigneDuCorrige> kCorrige = [] {
        std::vector<LigneDuCorrige> lignes;
        for (const search::Variant& v : ToutesLesVariantes()) {
            Verdict verdict = Verifie(v);
            // The empty list breaks most faulty variants first; the fault a
            // class should see shows on a list with values.
            if (verdict.Contre && verdict.Contre->Liste.empty()) {
                // The first check stopped at the empty list and says nothing of the others, so the
                // variant is run again without its five cases.
                const Verdict plein = VerifieSur(v, false, {});
                std::string suite = plein.Phrase;
                // The sentence now follows a colon, so "Boucle sans fin" becomes "boucle sans
                // fin".
                if (!suite.empty() && suite.front() >= 'A' && suite.front() <= 'Z') suite.front() = static_cast<char>(suite.front() - 'A' + 'a');
                verdict.Phrase += Typographie(plein.Correcte() ? " Sur une liste non vide, elle est correcte dans tous les cas essayés."
                                                               : " Sur une liste non vide : " + suite);
            }
            lignes.push_back({v, std::move(verdict)});
        }
        return lignes;
    }();
    return kCorrige;
}

// The seven middle titles follow the order of LignesAuChoix, between the result and the verdict;
// CellulesDuCorrige fills its cells in the same order.
const std::array<std::string_view, 9>& ColonnesDuCorrige() {
    static constexpr std::array<std::string_view, 9> kColonnes{
        "Correcte",          "Test de la boucle", "Milieu",   "Si X < T[Milieu]", "Sinon", "Parcours à gauche",
        "Parcours à droite", "Après la boucle",   "Verdict"};
    return kColonnes;
}

std::array<std::string, 9> CellulesDuCorrige(const LigneDuCorrige& ligne) {
    std::array<std::string, 9> cellules;
    cellules[0] = ligne.Resultat.Correcte() ? "oui" : "non";
    const std::array<int, 7> choix = ChoixDe(ligne.Variante);
    for (std::size_t k = 0; k < choix.size(); ++k) {
        // Shifted by one, as cell 0 holds "oui" or "non". The texts are those of the algorithm,
        // not of Python.
        cellules[k + 1] = LignesAuChoix()[k].Textes[static_cast<std::size_t>(choix[k])];
    }
    cellules[8] = ligne.Resultat.Phrase;
    return cellules;
}

std::string TexteDuCorrige() {
    std::string texte;
    // Takes the titles and the cells alike, though one array holds views and the other strings.
    // Tabs can separate the columns because no cell contains a tab or a line break.
    const auto ligne = [&texte](const auto& cellules) {
        for (std::size_t k = 0; k < cellules.size(); ++k) {
            if (k > 0) texte += '\t';
            texte += cellules[k];
        }
        texte += '\n';
    };
    ligne(ColonnesDuCorrige());
    for (const LigneDuCorrige& l : Corrige()) ligne(CellulesDuCorrige(l));
    return texte;
}

Defi DefiNumero(int numero) {
    // Only variants that failed a small case are kept, so a challenge can be won with a list of at
    // most 7 values.
    static const std::vector<search::Variant> kFautives = [] {
        std::vector<search::Variant> fautives;
        for (const LigneDuCorrige& l : Corrige()) {
            if (!l.Resultat.Correcte()) fautives.push_back(l.Variante);
        }
        return fautives;
    }();
    Defi defi;
    // Clamped before it seeds the draw, so the number shown is the one that gives this variant: 0
    // becomes 1, and 12000 becomes 9999.
    defi.Numero = std::clamp(numero, PremierNumero, DernierNumero);
    Tirage tirage(static_cast<std::uint32_t>(defi.Numero));
    // Entre includes both ends, hence the − 1. The same number gives the same variant as long as
    // the list of faulty ones is unchanged.
    defi.Variante = kFautives[static_cast<std::size_t>(tirage.Entre(0, static_cast<int>(kFautives.size()) - 1))];
    return defi;
}

namespace {

std::string Renvoie(Position de, Position a) { return "renvoie De = " + N(de) + ", A = " + N(a); }

}  // namespace

Essai EssaieDefi(const search::Variant& v, const Cas& c) {
    Essai essai{c, false, {}};
    const Execution e = Execute(v, c);
    Position de = 0;
    Position a = 0;
    // The reference here is the program's own search, whose bounds the sentence quotes, where
    // VerifieSur uses a plain scan.
    search::Recherche(c.X, static_cast<Byte>(c.Liste.size()), TableDe(c), de, a);
    const std::string cas = TexteListe(c) + " avec X = " + N(c.X);
    const std::string programme = "l’algorithme du programme " + Renvoie(de, a);
    // The bounds are compared only if the variant finished; an endless loop or a read outside the
    // list is enough to win.
    essai.EnDefaut = e.Issue != search::Ending::Results || e.De != de || e.A != a;
    switch (e.Issue) {
        case search::Ending::Endless:
            essai.Phrase = "défi réussi ! Pour " + cas + ", la boucle de la variante ne finit pas ; " + programme + ".";
            break;
        case search::Ending::ReadOutside:
            essai.Phrase = "défi réussi ! Pour " + cas + ", la variante lit T[" + N(e.Lue) + "], hors de la liste ; " +
                           programme + ".";
            break;
        case search::Ending::Results:
            essai.Phrase = essai.EnDefaut
                               ? "défi réussi ! Pour " + cas + ", la variante " + Renvoie(e.De, e.A) + " ; " + programme + "."
                               : "pour " + cas + ", la variante " + Renvoie(e.De, e.A) +
                                     ", comme l’algorithme du programme ; cherchez encore.";
            break;
    }
    essai.Phrase = Typographie(essai.Phrase);
    return essai;
}

std::string TexteDuDefi(const Defi& defi, const std::vector<Essai>& essais) {
    std::string texte = Typographie("Défi n° " + N(defi.Numero) + " : trouvez une liste qui met cette variante en défaut.\n");
    texte += CodeVariante(defi.Variante);  // code, as typed
    for (std::size_t k = 0; k < essais.size(); ++k) {
        // The phrase went through Typographie in EssaieDefi, so only the heading needs it. The
        // code ends with a line break, so the one before "Essai 1" leaves a blank line, while
        // later tries follow one another directly.
        texte += Typographie("\nEssai " + N(static_cast<std::int64_t>(k + 1)) + " : ") + essais[k].Phrase;
    }
    if (!essais.empty()) texte += '\n';
    return texte;
}

}  // namespace vesk
