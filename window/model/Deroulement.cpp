#include "window/model/Deroulement.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "platform/Conversions.h"
#include "search/Recherche.h"
#include "window/model/Algorithme.h"
#include "window/model/Cherche.h"
#include "window/model/Texte.h"

namespace vesk {

namespace {

using search::Byte;
using search::Position;

std::string T(Position p) { return "T[" + N(p) + "]"; }
std::string TEgal(Position p, Byte v) { return T(p) + " = " + N(v); }


// Watches the search and writes down each step it takes.
// A variant's run is told in the same words where it does what the
// program's own search does; where it concludes, the conclusion is the
// variant's, and where it was stopped, the step says why.
class Observateur {
public:
    Observateur(Deroulement& d, Byte n, const search::Variant& v = search::Ours, int passagesPermis = 0)
        : d_(d), n_(n), v_(v), variante_(v != search::Ours), desordre_(d.Desordre.has_value()),
          passagesPermis_(passagesPermis) {}

    void Start(Position debut, Position fin, Position milieu) {
        Etape& e = Nouvelle(Phase::Debut, debut, fin, milieu, 0);
        Lignes(e, kInit, {kInit, kInitMilieu});
        e.Decision = "Debut := 1, Fin := " + N(fin);
        const std::string calcul = "Milieu := (1 + " + N(fin) + (v_.Middle == search::Rounding::Up ? " + 1" : "") +
                                   ") div 2 = " + N(milieu) + ".";
        e.Phrase = n_ == 0 && milieu == 0 ? "la liste est vide ; Debut := 1, Fin := 0 et Milieu := 0."
                   : n_ == 0              ? "la liste est vide ; Debut := 1, Fin := 0, " + calcul
                                          : "Debut := 1, Fin := " + N(fin) + ", " + calcul;
    }

    void Pass(Position milieu, Byte valeur, Position debut, Position fin, Position suivant) {
        const Etape& avant = d_.Etapes.back();
        // Only a variant's pass can leave the range and its middle as they were.
        const bool surPlace = avant.Debut == debut && avant.Fin == fin && avant.Milieu == suivant;
        Etape& e = Nouvelle(Phase::Moitie, debut, fin, suivant, milieu, valeur);
        const std::string x = "X = " + N(d_.X);
        if (d_.X < valeur) {
            Lignes(e, kSi, {kTantQue, kSi, kMilieu});
            e.Decision = "Fin := " + N(fin);
            e.Phrase = x + " est plus petit que " + TEgal(milieu, valeur) + ", donc Fin := " + N(fin) + Zone(e);
        } else {
            Lignes(e, kSinon, {kTantQue, kSinon, kMilieu});
            e.Decision = "Debut := " + N(debut);
            e.Phrase = x + " est plus grand que " + TEgal(milieu, valeur) + ", donc Debut := " + N(debut) + Zone(e);
        }
        if (surPlace) {
            e.Phrase.pop_back();  // its full stop
            e.Phrase += " (rien n’a changé depuis le passage précédent).";
        }
    }

    void Test(Position milieu, bool trouve) {
        if (n_ == 0) return;  // the start has said the list is empty
        const Etape& avant = d_.Etapes.back();
        const Position debut = avant.Debut;
        const Position fin = avant.Fin;
        if (milieu == search::NotFound) {
            Etape& e = Nouvelle(Phase::Test, debut, fin, milieu, 0);
            Lignes(e, kTest, {kTantQue, kTest});  // the loop's test ended it
            e.Decision = "absent";
            e.Phrase = "la zone est vide (Fin < Debut), " + Absent() + ".";
            return;
        }
        const Byte valeur = d_.Cellules[milieu - 1u].Valeur;
        Etape& e = Nouvelle(Phase::Test, debut, fin, milieu, milieu, valeur);
        Lignes(e, kTest, {kTantQue, kTest});
        if (trouve) {
            e.Decision = "trouvé";
            e.Phrase = TEgal(milieu, valeur) + " est égal à X = " + N(d_.X) +
                       ", X est trouvé ; on cherche maintenant sa première et sa dernière position.";
        } else if (fin < debut) {
            e.Decision = "absent";
            e.Phrase = "la zone est vide (Fin < Debut) et " + TEgal(milieu, valeur) + " est différent de X, " + Absent() + ".";
        } else if (fin == debut) {
            e.Decision = "absent";
            e.Phrase = "il ne reste que " + TEgal(milieu, valeur) + ", qui est différent de X = " + N(d_.X) + ", " + Absent() + ".";
        } else {  // a variant's loop that stops with more than one position left
            e.Decision = "absent";
            e.Phrase = "la boucle s’arrête alors que la zone va de " + N(debut) + " à " + N(fin) + ", et " +
                       TEgal(milieu, valeur) + " est différent de X, " + Absent() + ".";
        }
    }

    // A variant's loop went on past the passes allowed.
    void Endless() {
        const Etape& avant = d_.Etapes.back();
        Etape& e = Nouvelle(Phase::Arret, avant.Debut, avant.Fin, avant.Milieu, 0);
        Lignes(e, kTantQue, {kTantQue});
        e.Decision = "arrêt";
        e.Phrase = "la boucle tourne encore après " + N(passagesPermis_) + " passages ; on l’arrête, elle ne finirait pas.";
    }

    // A variant was about to read T[p], outside the list.
    void Outside(int p) {
        const Etape avant = d_.Etapes.back();  // a copy: the new step may move the others
        Etape& e = Nouvelle(Phase::Arret, avant.Debut, avant.Fin, avant.Milieu, 0);
        e.Hors = p;
        switch (avant.Quoi) {
            case Phase::PremiereBorne: Lignes(e, kTantQueI, {kTantQueI}); break;
            case Phase::DerniereBorne: Lignes(e, kTantQueJ, {kTantQueJ}); break;
            default:  // T[Milieu], read by the loop's test while it goes on, else by the test after it
                search::LoopGoesOn(v_, avant.Debut, avant.Fin) ? Lignes(e, kTantQue, {kTantQue})
                                                               : Lignes(e, kTest, {kTantQue, kTest});
        }
        e.Decision = "arrêt";
        e.Phrase = "la variante lirait T[" + N(p) + "], hors de la liste " +
                   (n_ == 0 ? std::string("(elle est vide)") : "(positions 1 à " + N(n_) + ")") + " ; on l’arrête avant.";
    }

    void First(Position i, Byte valeur) { Borne(Phase::PremiereBorne, i, valeur); }
    void Last(Position j, Byte valeur) {
        if (d_.Etapes.back().Quoi == Phase::PremiereBorne) FinDuParcoursSansLecture(Phase::PremiereBorne);
        Borne(Phase::DerniereBorne, j, valeur);
    }

    void Result(Position de, Position a) {
        FinDuParcoursSansLecture(Phase::DerniereBorne);
        const Etape& avant = d_.Etapes.back();
        Etape& e = Nouvelle(Phase::Resultat, avant.Debut, avant.Fin, avant.Milieu, 0);
        e.De = de;
        e.A = a;
        if (de == search::NotFound) {
            // The test's action; an empty list had no test step, so the loop's
            // test and the found test too.
            n_ == 0 ? Lignes(e, kAbsent, {kTantQue, kTest, kAbsent}) : Lignes(e, kAbsent, {kAbsent});
            e.Decision = "0 et 0";
            e.Phrase = variante_  ? "la variante dit X absent (De = 0, A = 0)."
                       : desordre_ ? "la recherche ne trouve pas X (De = 0, A = 0)."
                                   : "X n’est pas dans la liste (De = 0, A = 0).";
        } else {
            Lignes(e, kRenvoi, {kRenvoi});
            e.Decision = de == a ? "à la position " + N(de) : "de " + N(de) + " à " + N(a);
            // On a list out of order the search's answer may be wrong: it is
            // the search's, not the list's.
            const std::string ou = de == a ? "à la position " + N(de) : "aux positions " + N(de) + " à " + N(a);
            e.Phrase = variante_  ? "la variante renvoie De = " + N(de) + ", A = " + N(a) + "."
                       : desordre_ ? "la recherche trouve X " + ou + " (De = " + N(de) + ", A = " + N(a) + ")."
                                   : "X est " + ou + " (De = " + N(de) + ", A = " + N(a) + ").";
        }
    }

private:
    // How a search concludes that X is absent: the variant's word, or on a
    // list out of order the search's, not the truth.
    std::string Absent() const {
        return variante_ ? "donc la variante dit X absent" : desordre_ ? "donc la recherche ne trouve pas X" : "donc X n’est pas dans la liste";
    }

    // A walk that tests its index first stops past the list's end without a
    // read: where its last read found X, that stop is a step of its own.
    void FinDuParcoursSansLecture(Phase quoi) {
        const bool premiere = quoi == Phase::PremiereBorne;
        if ((premiere ? v_.First : v_.Last) != search::WalkTest::IndexFirst) return;
        const Etape& avant = d_.Etapes.back();
        if (avant.Quoi != quoi || avant.ValeurLue != d_.X) return;
        const Position p = static_cast<Position>(premiere ? avant.Lue - 1 : avant.Lue + 1);
        Etape& e = Nouvelle(quoi, avant.Debut, avant.Fin, avant.Milieu, 0);
        Lignes(e, premiere ? kDe : kA, {premiere ? kTantQueI : kTantQueJ, premiere ? kDe : kA});
        const std::string borne = premiere ? "De := " + N(p + 1) : "A := " + N(p - 1);
        e.Decision = borne;
        e.Phrase = (premiere ? "i = " + N(p) + " et le test i ≥ 1 est faux" : "j = " + N(p) + " et le test j ≤ N est faux") +
                   ", le parcours s’arrête sans lire, donc " + borne + ".";
    }

    // What a halving pass leaves: the range still searched and its middle.
    static std::string Zone(const Etape& e) {
        const std::string zone = e.Fin < e.Debut ? "la zone est vide (Fin < Debut)"
                                                 : "la zone va de " + N(e.Debut) + " à " + N(e.Fin);
        return " ; " + zone + ", nouveau Milieu = " + N(e.Milieu) + ".";
    }

    // The line a step is about, and every line it ran.
    static void Lignes(Etape& e, int ligne, std::initializer_list<int> lignes) {
        e.Ligne = ligne;
        e.Lignes.assign(lignes);
    }

    Etape& Nouvelle(Phase quoi, Position debut, Position fin, Position milieu, Position lue,
                    std::optional<Byte> valeur = std::nullopt) {
        Etape& e = d_.Etapes.emplace_back();
        e.Quoi = quoi;
        e.Debut = debut;
        e.Fin = fin;
        e.Milieu = milieu;
        e.Lue = lue;
        e.ValeurLue = valeur;
        if (valeur) {
            ++d_.Comparaisons;
            ++(quoi == Phase::PremiereBorne || quoi == Phase::DerniereBorne ? d_.LecturesParcours : d_.LecturesMoitie);
        }
        return e;
    }

    // A position one of the walks reads, toward the first (i, down to Debut)
    // or the last (j, up to Fin) position of the group.
    void Borne(Phase quoi, Position p, Byte valeur) {
        const Etape& avant = d_.Etapes.back();
        const Position debut = avant.Debut;
        const Position fin = avant.Fin;
        const bool debutParcours = avant.Quoi != quoi;  // the walk's first read: it starts at Milieu
        Etape& e = Nouvelle(quoi, debut, fin, avant.Milieu, p, valeur);
        const bool premiere = quoi == Phase::PremiereBorne;
        const std::string nom = premiere ? "i" : "j";
        const std::string resultat = premiere ? "De" : "A";
        const Position limite = premiere ? debut : fin;
        const std::string limiteNom = premiere ? "Debut" : "Fin";
        // The walk's first read says which walk starts, and from where.
        const std::string lu = (debutParcours ? std::string("parcours séquentiel vers la ") +
                                                    (premiere ? "gauche" : "droite") + " depuis Milieu, "
                                              : std::string()) +
                               nom + " = " + N(p);
        // The walk's loop test, after its start on its first read, and before
        // the line that sets the bound when it stops.
        const auto lignes = [&](bool arret) {
            const int depart = premiere ? kI : kJ;
            const int boucle = premiere ? kTantQueI : kTantQueJ;
            const int borne = premiere ? kDe : kA;
            std::vector<int> all;
            if (debutParcours) all.push_back(depart);
            all.push_back(boucle);
            if (arret) all.push_back(borne);
            e.Ligne = arret ? borne : boucle;
            e.Lignes = all;
        };
        if (valeur != d_.X) {
            const Position borne = static_cast<Position>(premiere ? p + 1 : p - 1);
            lignes(true);
            e.Decision = resultat + " := " + N(borne);
            e.Phrase = lu + " ; " + TEgal(p, valeur) + " est différent de X, donc " + resultat + " := " + N(borne) + ".";
        } else if (p == limite && (premiere ? v_.First : v_.Last) == search::WalkTest::StopsAtTheBound) {
            lignes(true);
            e.Decision = resultat + " := " + N(p);
            e.Phrase = lu + " = " + limiteNom + " ; " + TEgal(p, valeur) + " est égal à X, donc " + resultat + " := " + N(p) + ".";
        } else {
            const Position suivante = static_cast<Position>(premiere ? p - 1 : p + 1);
            lignes(false);
            e.Decision = nom + " := " + N(suivante);
            e.Phrase = lu + " ; " + TEgal(p, valeur) + " est égal à X, on " + (premiere ? "recule" : "avance") + ", " + nom +
                       " := " + N(suivante) + ".";
        }
    }

    Deroulement& d_;
    Byte n_;
    search::Variant v_;
    bool variante_;
    bool desordre_;
    int passagesPermis_;
};

}  // namespace

namespace {


// "300 est lu 44 (300 − 256)", "-1 est lu 255 (−1 + 256)": how a whole number
// becomes the byte it is kept as.
std::string LuComme(std::int32_t nombre, Byte octet) {
    const std::int64_t ecart = static_cast<std::int64_t>(nombre) - octet;  // a multiple of 256
    const auto size = static_cast<unsigned>(nombre < 0 ? -static_cast<std::int64_t>(nombre) : nombre);
    std::string calcul = nombre < 0 ? "−" : "";
    calcul += N(size);
    calcul += ecart > 0 ? " − " + N(static_cast<unsigned>(ecart)) : " + " + N(static_cast<unsigned>(-ecart));
    return N(nombre) + " est lu comme " + N(octet) + " (" + calcul + ")";
}

std::string NoteOctets(const Deroulement& d) {
    std::vector<std::string> lus;
    const auto note = [&lus](std::int32_t nombre, Byte octet) {
        if (nombre == octet) return;
        const std::string lu = LuComme(nombre, octet);
        if (std::find(lus.begin(), lus.end(), lu) == lus.end()) lus.push_back(lu);
    };
    note(d.NombreX, d.X);
    for (const Cellule& c : d.Cellules) note(c.Nombre, c.Valeur);
    if (lus.empty()) return {};
    constexpr std::size_t kCites = 3;
    std::string text;
    for (std::size_t k = 0; k < lus.size() && k < kCites; ++k) text += (k == 0 ? "" : ", ") + lus[k];
    if (lus.size() > kCites) text += ", …";
    return text + " : chaque nombre est gardé sur un octet, de 0 à 255.";
}

// This search's reads against a scan's, in one unit, and which reads fewer
// and why; no verdict on a list out of order, where the search may be wrong.
std::string Couts(const Deroulement& d) {
    if (d.Cellules.empty()) return "La liste est vide : la recherche ne lit aucune case.";
    const auto n = static_cast<unsigned>(d.Cellules.size());
    const int total = d.LecturesMoitie + d.LecturesParcours;
    const std::string borne = " (au plus ⌊log₂\u00A0N⌋ + 1 = " + N(static_cast<unsigned>(d.BorneMoitie)) + " pour N = " + N(n) + ")";
    std::string text = "Cette recherche fait " + Pluriel(total, "lecture") + " dans la liste";
    text += d.LecturesParcours == 0
                ? ", toutes en coupant la zone en deux" + borne
                : " : " + N(static_cast<unsigned>(d.LecturesMoitie)) + " en coupant la zone en deux" + borne + " et " +
                      N(static_cast<unsigned>(d.LecturesParcours)) + " dans les parcours vers la gauche et la droite";
    const std::string balayage = N(static_cast<unsigned>(d.ComparaisonsBalayage));
    if (d.Desordre) {
        text += ". Un parcours séquentiel de toute la liste en ferait " + balayage +
                " : la liste n’étant pas en ordre, il doit tout lire. ";
        // What is true: where X is, against what the search answered.
        const auto premier = std::find_if(d.Cellules.begin(), d.Cellules.end(), [&d](const Cellule& c) { return c.Valeur == d.X; });
        const auto dernier = std::find_if(d.Cellules.rbegin(), d.Cellules.rend(), [&d](const Cellule& c) { return c.Valeur == d.X; });
        const Etape& fin = d.Etapes.back();
        const Position de = premier == d.Cellules.end() ? search::NotFound : premier->Position;
        const Position a = premier == d.Cellules.end() ? search::NotFound : dernier->Position;
        if (fin.De == de && fin.A == a) {
            return text + "Ici sa réponse est juste, mais rien ne le garantit : la recherche par moitiés ne vaut que sur une "
                          "liste en ordre croissant.";
        }
        const std::string vrai = premier == d.Cellules.end() ? "X n’est pas dans la liste"
                                 : de == a                  ? "X est à la position " + N(de)
                                                            : "X est d’abord à la position " + N(de) + ", en dernier à la position " + N(a);
        return text + "La recherche par moitiés lit moins, mais sa réponse est fausse : " + vrai +
               ". Elle ne vaut que sur une liste en ordre croissant, et celle-ci ne l’est pas.";
    }
    text += ". Un parcours séquentiel depuis le début en ferait " + balayage +
            " : il s’arrête à la première case plus grande que X, ou à la fin de la liste. ";
    if (total < d.ComparaisonsBalayage) {
        return text + "La recherche par moitiés lit moins : chaque lecture de T[Milieu] écarte la moitié de la zone.";
    }
    text += total == d.ComparaisonsBalayage ? "Ici, les deux lisent autant" : "Ici, le parcours séquentiel lit moins";
    const Etape& fin = d.Etapes.back();
    const auto groupe = fin.De == search::NotFound ? 0u : static_cast<unsigned>(fin.A - fin.De + 1);
    if (groupe > 1 && d.LecturesParcours > d.LecturesMoitie) {
        return text + " : X occupe " + N(groupe) + " positions, que les parcours vers la gauche et la droite lisent une à une.";
    }
    if (2u * static_cast<unsigned>(d.ComparaisonsBalayage) <= n) {
        return text + " : il s’arrête dès la position " + N(static_cast<unsigned>(d.ComparaisonsBalayage)) +
               ", au début de la liste.";
    }
    return text + " : sur une liste si courte, couper en deux fait peu gagner, et les parcours vers la gauche et la "
                  "droite ajoutent leurs lectures.";
}

}  // namespace

Deroulement Derouler(const forms::TStrings& Nombres, std::string_view TexteX) { return Derouler(Lire(Nombres, TexteX)); }

Deroulement Derouler(const Saisie& saisie) { return Derouler(saisie, search::Ours, 0); }

Deroulement Derouler(const Saisie& saisie, const search::Variant& v, int passagesPermis) {
    Deroulement d;
    if (v != search::Ours) d.Variante = v;
    d.X = saisie.X;
    d.NombreX = saisie.NombreX;
    d.TexteX = saisie.TexteX;
    for (Position p = 1; p <= saisie.N; ++p) {
        Cellule& c = d.Cellules.emplace_back();
        c.Position = p;
        c.Valeur = saisie.T[p];
        c.Texte = saisie.Texte(p);
        c.Nombre = saisie.Nombre(p);
        c.TexteDiffere = c.Texte != N(c.Valeur);
    }

    for (Position p = 1; p < saisie.N; ++p) {
        if (saisie.T[p] > saisie.T[p + 1u]) {
            d.Desordre = p;
            break;
        }
    }
    for (unsigned n = saisie.N; n > 0; n /= 2) ++d.BorneMoitie;

    Observateur observateur(d, saisie.N, v, passagesPermis);
    Position De = search::NotFound;
    Position A = search::NotFound;
    if (d.Variante) {
        search::RechercheVariant(v, saisie.X, saisie.N, saisie.T, De, A, observateur, passagesPermis);
    } else {
        search::RechercheObserved(saisie.X, saisie.N, saisie.T, De, A, observateur);
    }

    // A scan from the start stops past the group, where the list is in order;
    // where it is not, it reads it all.
    for (Position p = 1; p <= saisie.N; ++p) {
        ++d.ComparaisonsBalayage;
        if (!d.Desordre && saisie.T[p] > saisie.X) break;
    }

    d.Titre = std::string(d.Variante ? "Une variante de l’algorithme : recherche" : "Recherche") + " de X = " + (d.NombreX == d.X ? N(d.X) : N(d.NombreX) + " (lu comme " + N(d.X) + ")") +
              (d.Cellules.empty() ? std::string(" dans une liste vide.")
                                  : " dans une liste de " + Pluriel(static_cast<int>(d.Cellules.size()), "nombre") + ".");
    if (d.Variante) {
        search::Recherche(saisie.X, saisie.N, saisie.T, De, A);
        d.Couts = "L’algorithme du programme renvoie De = " + N(De) + ", A = " + N(A) + " sur cette liste" +
                  (De == search::NotFound ? " : X n’y est pas." : ".");
    } else {
        d.Couts = Couts(d);
    }
    d.NoteOctets = NoteOctets(d);
    if (d.Desordre) {
        const Position p = *d.Desordre;
        const Cellule& a = d.Cellules[p - 1u];
        const Cellule& b = d.Cellules[p];
        const auto valeur = [](const Cellule& c) {
            return TEgal(c.Position, c.Valeur) + (c.Nombre == c.Valeur ? "" : " (tapé " + c.Texte + ")");
        };
        const bool enOrdreTape = std::is_sorted(d.Cellules.begin(), d.Cellules.end(),
                                                [](const Cellule& l, const Cellule& r) { return l.Nombre < r.Nombre; });
        d.Avertissement = (enOrdreTape ? "Attention, la liste tapée est en ordre croissant, mais ne l’est plus une fois lue en octets : "
                                       : "Attention, la liste n’est pas en ordre croissant : ") +
                          valeur(a) + " > " + valeur(b) + ". La recherche peut manquer X ; ";
        const auto premier = std::find_if(d.Cellules.begin(), d.Cellules.end(), [&d](const Cellule& c) { return c.Valeur == d.X; });
        d.Avertissement += premier == d.Cellules.end()
                               ? "un parcours de toute la liste ne trouverait pas X non plus."
                               : "un parcours de toute la liste trouverait X en position " + N(premier->Position) + ".";
    }
    // Written once, in French typography, for every window and copy that shows them.
    for (std::string* texte : {&d.Titre, &d.Couts, &d.NoteOctets, &d.Avertissement}) *texte = Typographie(*texte);
    for (Etape& e : d.Etapes) e.Phrase = Typographie(e.Phrase);
    return d;
}

Marque Deroulement::MarqueDe(const Etape& etape, Position p) const {
    Marque m;
    m.DansLaZone = etape.Debut <= p && p <= etape.Fin;
    m.Milieu = p == etape.Milieu && etape.Quoi != Phase::Resultat;
    m.I = etape.Quoi == Phase::PremiereBorne && p == etape.Lue;
    m.J = etape.Quoi == Phase::DerniereBorne && p == etape.Lue;
    m.Comparee = etape.ValeurLue.has_value() && p == etape.Lue;
    return m;
}



std::string TexteLu(const Deroulement& d, const Etape& e) {
    if (!e.ValeurLue) return {};
    const Byte v = *e.ValeurLue;
    return TEgal(e.Lue, v) + (v < d.X ? " < X" : v > d.X ? " > X" : " = X");
}

const std::array<std::string_view, 6>& ColonnesEtapes() {
    // The walks read at i and j, not at Milieu: the titles fit both.
    static constexpr std::array<std::string_view, 6> kColonnes{"Étape", "Debut", "Fin", "Milieu, i ou j", "Case lue", "Décision"};
    return kColonnes;
}

std::array<std::string, 6> LigneEtape(const Deroulement& d, std::size_t k) {
    const Etape& e = d.Etapes.at(k);
    // A run stopped in a walk, before a read outside the list, names the walk's
    // index where it stopped, as the walk's rows before it do.
    const bool hors = e.Hors >= 0;
    const Phase quoi = hors && k > 0 ? d.Etapes[k - 1].Quoi : e.Quoi;
    const bool parcours = quoi == Phase::PremiereBorne || quoi == Phase::DerniereBorne;
    const std::string nom = quoi == Phase::PremiereBorne ? "i" : "j";
    const std::string lu = hors ? "T[" + N(e.Hors) + "] hors de la liste" : TexteLu(d, e);
    return {N(static_cast<unsigned>(k + 1)), N(e.Debut), N(e.Fin), parcours ? nom + " = " + N(hors ? e.Hors : e.Lue) : N(e.Milieu),
            lu, e.Decision};
}

std::string TexteACopier(const Deroulement& d) {
    // A typed text in a cell of its own, whatever it holds.
    const auto cellule = [](std::string texte) {
        std::replace(texte.begin(), texte.end(), '\t', ' ');
        return texte;
    };
    std::string text = "Liste";
    for (const Cellule& c : d.Cellules) text += '\t' + N(c.Valeur);
    if (std::any_of(d.Cellules.begin(), d.Cellules.end(), [](const Cellule& c) { return c.TexteDiffere; })) {
        text += "\nListe tapée";
        for (const Cellule& c : d.Cellules) text += '\t' + cellule(c.Texte);
    }
    text += "\nX\t" + N(d.X);
    if (d.TexteX != N(d.X)) text += "\nX tapé\t" + cellule(d.TexteX);
    const Etape& fin = d.Etapes.back();
    // A run that was stopped returned nothing, whatever De and A held.
    text += fin.Quoi == Phase::Arret ? "\nRésultat\taucun : la variante a été arrêtée avant de finir\n\n"
                                     : "\nDe\t" + N(fin.De) + "\nA\t" + N(fin.A) + "\n\n";
    const auto ligne = [&text](const auto& cells) {
        for (std::size_t c = 0; c < cells.size(); ++c) {
            if (c > 0) text += '\t';
            text += cells[c];
        }
        text += '\n';
    };
    ligne(ColonnesEtapes());
    for (std::size_t k = 0; k < d.Etapes.size(); ++k) ligne(LigneEtape(d, k));
    return text;
}





}  // namespace vesk
