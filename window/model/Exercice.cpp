/*
 * Builds a search exercise that can be repeated from its number, and marks the answers given to
 * it. Genere draws a sorted list and an X from a generator seeded by the number and level, and the
 * constructor runs the search on them and hands its steps to Questions. Questions turns those
 * steps into an ordered row of questions, several of which can share one step. From then on the
 * count of answers is the whole state: it is the index of the question waiting, and it decides
 * which step may be shown. Repond advances it, while the score and the text to copy are worked out
 * afresh from the answers.
 */
#include "window/model/Exercice.h"

#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <utility>

#include "platform/Conversions.h"
#include "platform/Strings.h"
#include "window/model/Algorithme.h"
#include "window/model/Texte.h"

namespace vesk {

namespace {

using search::Byte;

// The texts one after the other. (Built by appending: MinGW's GCC warns
// wrongly about "literal" + a temporary string.)
std::string Texte(std::initializer_list<std::string_view> parts) {
    std::string text;
    // The views need to last only for this call: temporaries in a caller's list live until its
    // full expression ends, and the result owns its copy.
    for (const std::string_view part : parts) text += part;
    return text;
}

constexpr char kHex[] = "0123456789ABCDEF";

// Takes the digits from the lowest up, putting each in front: 45 gives D, then 2, hence "$2D". The
// test comes after the first digit so that 0 gives "$0". The value must not be negative, as the
// remainder indexes kHex.
std::string Hex(int value) {
    std::string digits;
    do {
        digits.insert(digits.begin(), kHex[value % 16]);
        value /= 16;
    } while (value > 0);
    return Texte({"$", digits});
}

// French keeps the singular for 0 as well as 1, so the plural starts at 2.
std::string BonnesReponses(int n) { return Texte({N(n), n >= 2 ? " bonnes réponses" : " bonne réponse"}); }

}  // namespace

namespace {

// The level of old of the same size, whose values a level draws.
Niveau DeMemeTaille(Niveau niveau) {
    // Both the size and the seed go through this mapping, which is why Difficile and CentEnDecimal
    // get the same 100 values under one number.
    switch (niveau) {
        case Niveau::Facile:
        case Niveau::DixEcritsAutrement: return Niveau::Facile;
        case Niveau::Moyen:
        case Niveau::VingtEcritsAutrement: return Niveau::Moyen;
        case Niveau::Difficile:
        case Niveau::CentEnDecimal: return Niveau::Difficile;
    }
    return Niveau::Facile;
}

}  // namespace

int TailleDuNiveau(Niveau niveau) {
    switch (DeMemeTaille(niveau)) {
        case Niveau::Moyen: return 20;
        case Niveau::Difficile: return 100;
        default: return 10;
    }
}

bool EcritsAutrement(Niveau niveau) {
    return niveau == Niveau::Difficile || niveau == Niveau::DixEcritsAutrement || niveau == Niveau::VingtEcritsAutrement;
}

std::string_view NomDuNiveau(Niveau niveau) {
    switch (niveau) {
        case Niveau::Facile: return "facile\u00A0: 10 nombres";
        case Niveau::Moyen: return "moyen\u00A0: 20 nombres";
        case Niveau::Difficile: return "difficile\u00A0: 100 nombres, certains en hexadécimal ($2D) ou plus grands que 255";
        case Niveau::CentEnDecimal: return "100 nombres, tous en décimal";
        case Niveau::DixEcritsAutrement: return "10 nombres, certains en hexadécimal ($2D) ou plus grands que 255";
        case Niveau::VingtEcritsAutrement: return "20 nombres, certains en hexadécimal ($2D) ou plus grands que 255";
    }
    return {};
}

int NumeroAuHasard(int sauf) {
    // Seeded once, at the first call; later calls go on with the same sequence, so two calls
    // within one clock tick still take successive draws.
    static Tirage tirage(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    // Starting from the excluded number makes the loop draw at least once. A sauf outside the
    // range of numbers excludes nothing.
    int numero = sauf;
    while (numero == sauf) numero = tirage.Entre(PremierNumero, DernierNumero);
    return numero;
}

std::uint32_t Tirage::Suivant() {
    // The increment is odd, so a 32-bit state passes through all its values before it repeats. The
    // shifts and multiplications then mix z alone and leave the state untouched; being unsigned,
    // they wrap in a defined way, and a seed gives the same draws everywhere.
    etat_ += 0x9E3779B9u;
    std::uint32_t z = etat_;
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

int Tirage::Entre(int moins, int plus) {
    // Both ends are included: Entre(1, 10) has a span of 10, remainders 0 to 9, results 1 to 10.
    // plus must not be below moins, as moins - 1 would make the divisor 0.
    const auto etendue = static_cast<std::uint32_t>(plus - moins) + 1u;
    return moins + static_cast<int>(Suivant() % etendue);
}

// Sur(3, 10) holds for draws 1, 2 and 3 out of 1 to 10.
bool Tirage::Sur(int chances, int sur) { return Entre(1, sur) <= chances; }

// The number and level alone decide the result, through the order of the draws: adding, removing
// or moving one changes the exercises that existing numbers give.
Enonce Genere(int numero, Niveau niveau) {
    Enonce e;
    // The number kept is the clamped one, which also seeds the draws, so the title shown names the
    // exercise really made.
    e.Numero = std::clamp(numero, PremierNumero, DernierNumero);
    e.Niveau = niveau;
    // The values of the level of old of its size: the same number gives the
    // same list at every notation.
    Tirage tirage(static_cast<std::uint32_t>(e.Numero) * 4u + static_cast<std::uint32_t>(DeMemeTaille(niveau)));
    const int n = TailleDuNiveau(niveau);

    // Values drawn then put in order, some repeating the one before: runs.
    std::vector<int> valeurs(static_cast<std::size_t>(n));
    for (int& v : valeurs) v = tirage.Entre(0, 255);
    std::sort(valeurs.begin(), valeurs.end());
    for (std::size_t k = 1; k < valeurs.size(); ++k) {
        // The value copied may itself be a copy, so runs can grow: 4, 9, 12 with two hits becomes
        // 4, 4, 4. Copying from the left keeps the list ascending, which the binary search below
        // relies on.
        if (tirage.Sur(3, 10)) valeurs[k] = valeurs[k - 1];
    }
    const auto present = [&valeurs](int x) { return std::binary_search(valeurs.begin(), valeurs.end(), x); };

    // X among them two times out of three; else a value near them that is not there.
    int x = 0;
    if (tirage.Sur(2, 3)) {
        x = valeurs[static_cast<std::size_t>(tirage.Entre(0, n - 1))];
    } else {
        // The range reaches 3 past each end but stays within a byte, so X can also fall before the
        // first value or after the last: a list from 12 to 254 gives 9 to 255.
        const int bas = std::max(0, valeurs.front() - 3);
        const int haut = std::min(255, valeurs.back() + 3);
        x = tirage.Entre(bas, haut);
        // The tries are bounded because a crowded range may have no free value. The loop after
        // this one then takes the smallest byte not in the list, even if it lies outside bas to
        // haut.
        for (int essai = 0; present(x) && essai < 64; ++essai) x = tirage.Entre(bas, haut);
        for (int v = 0; present(x); ++v) x = v;  // a list of at most 100 leaves some byte out
    }

    // The notation is drawn after the values, so that it changes none of them.
    const bool autrement = EcritsAutrement(niveau);
    for (const int v : valeurs) {
        // Out of 100, 15 forms give hexadecimal, 15 give the value plus 256, and the rest plain
        // decimal: 45 becomes "$2D", "301" or "45". The fixed 99 selects decimal without using up
        // a draw.
        const int forme = autrement ? tirage.Entre(0, 99) : 99;
        e.Textes.push_back(forme < 15 ? Hex(v) : forme < 30 ? N(v + 256) : N(v));
    }
    e.TexteX = autrement && tirage.Sur(1, 4) ? N(x + 256) : N(x);
    return e;
}

// Expects the steps of a complete run, the start first and the result last. Questions come out in
// step order, each with the index of its step; Exercice needs that order to tell when a step has
// been fully answered.
std::vector<Question> Questions(const Deroulement& d) {
    std::vector<Question> questions;
    // X as the list gives it: at the hardest level a student reads it as a byte.
    const std::string x = Texte({"X = ", d.TexteX});
    // False at the last step, which has no successor.
    const auto suit = [&d](std::size_t k, Phase quoi) { return k + 1 < d.Etapes.size() && d.Etapes[k + 1].Quoi == quoi; };
    const auto comparaison = [&](std::size_t k, const Etape& e) {
        // The step must have read a value, so Test checks before calling. The order is judged on
        // bytes, not on the texts: an X typed 300 and read as 44 is smaller than 50.
        const Byte lue = *e.ValeurLue;
        questions.push_back({Genre::Comparaison, k,
                             Texte({"Milieu = ", N(e.Lue), " : que donne la comparaison de ", x, " avec T[Milieu] ?"}),
                             static_cast<int>(d.X < lue ? Choix::PlusPetit : d.X > lue ? Choix::PlusGrand : Choix::Egal),
                             {Choix::PlusPetit, Choix::PlusGrand, Choix::Egal}});
    };
    // Whether the loop runs again, asked where the step before it left the range.
    const auto boucle = [&](std::size_t k, bool encore) {
        // The step's own range is already the one it leaves behind, so the question quotes the
        // step before. k must be at least 1, which holds because the start asks no loop question.
        const Etape& avant = d.Etapes[k - 1];
        questions.push_back({Genre::Boucle, k,
                             Texte({"Debut = ", N(avant.Debut), ", Fin = ", N(avant.Fin), " et Milieu = ", N(avant.Milieu),
                                    " : la boucle continue-t-elle ?"}),
                             static_cast<int>(encore ? Choix::BoucleContinue : Choix::BoucleArret),
                             {Choix::BoucleContinue, Choix::BoucleArret}});
    };
    for (std::size_t k = 0; k < d.Etapes.size(); ++k) {
        const Etape& e = d.Etapes[k];
        switch (e.Quoi) {
            case Phase::Debut:
                questions.push_back({Genre::Milieu, k,
                                     Texte({"Debut = ", N(e.Debut), " et Fin = ", N(e.Fin),
                                            " : quelle est la position de Milieu ?"}),
                                     e.Milieu, {}});
                break;
            case Phase::Moitie:
                boucle(k, true);
                comparaison(k, e);
                // In a halving step Lue is the middle just compared and Milieu the one computed
                // from it, so this must follow the comparison question.
                questions.push_back({Genre::NouveauMilieu, k, "Quelle est alors la nouvelle position de Milieu ?",
                                     e.Milieu, {}});
                break;
            case Phase::Test:
                boucle(k, false);
                if (e.ValeurLue) comparaison(k, e);
                // Whether X was found is read from what comes next: a walk toward the first
                // position follows a successful test.
                questions.push_back({Genre::Test, k, Texte({"Milieu = ", N(e.Milieu), " : X est-il dans la liste ?"}),
                                     static_cast<int>(suit(k, Phase::PremiereBorne) ? Choix::Trouve : Choix::Absent),
                                     {Choix::Trouve, Choix::Absent}});
                break;
            case Phase::PremiereBorne:
            case Phase::DerniereBorne: {
                const bool gauche = e.Quoi == Phase::PremiereBorne;
                // A walk goes on as long as the next step has the same phase. With three steps to
                // the left, the first two answer "continue", and the third answers "stop" and then
                // asks for De.
                const bool continue_ = suit(k, e.Quoi);
                questions.push_back({Genre::Parcours, k,
                                     Texte({"Parcours vers la ", gauche ? "gauche, i = " : "droite, j = ", N(e.Lue),
                                            " : le parcours continue-t-il ?"}),
                                     static_cast<int>(continue_ ? Choix::Continue : Choix::Arret),
                                     {Choix::Continue, Choix::Arret}});
                // Where a walk stops, its step says the bound: asked first.
                if (!continue_) {
                    const Etape& resultat = d.Etapes.back();
                    questions.push_back(gauche ? Question{Genre::De, k, "Le parcours s’arrête : quelle est la valeur de De ?",
                                                          resultat.De, {}}
                                               : Question{Genre::A, k, "Le parcours s’arrête : quelle est la valeur de A ?",
                                                          resultat.A, {}});
                }
                break;
            }
            case Phase::Arret: break;  // a variant's, never asked
            case Phase::Resultat:
                // When X is found, De and A have already been asked where the walks stopped, so
                // the result asks them only when it is absent.
                if (e.De == search::NotFound) {
                    questions.push_back({Genre::De, k, "Résultat : quelle est la valeur de De (0 si X est absent) ?", e.De, {}});
                    questions.push_back({Genre::A, k, "Et quelle est la valeur de A ?", e.A, {}});
                }
                break;
        }
    }
    for (Question& q : questions) q.Texte = Typographie(q.Texte);  // as every window shows it
    return questions;
}

std::string TexteChoix(Choix choix) {
    switch (choix) {
        case Choix::PlusPetit: return "X < T[Milieu]";
        case Choix::PlusGrand: return "X > T[Milieu]";
        case Choix::Egal: return "X = T[Milieu]";
        case Choix::Trouve: return "trouvé";
        case Choix::Absent: return "absent";
        case Choix::Continue: return "il continue";
        case Choix::Arret: return "il s’arrête";
        case Choix::BoucleContinue: return "elle continue";
        case Choix::BoucleArret: return "elle s’arrête";
    }
    return {};
}

std::string TexteDit(Choix choix) {
    switch (choix) {
        case Choix::PlusPetit: return "X plus petit que T[Milieu]";
        case Choix::PlusGrand: return "X plus grand que T[Milieu]";
        case Choix::Egal: return "X égal à T[Milieu]";
        default: return TexteChoix(choix);
    }
}

std::string TexteReponse(const Question& question, int reponse) {
    // An empty list of choices marks a question answered by a number. Otherwise the answer must be
    // among those offered: Trouve given to a loop question shows as "?".
    if (question.Choix.empty()) return N(reponse);
    const bool offert = std::find(question.Choix.begin(), question.Choix.end(), static_cast<Choix>(reponse)) !=
                        question.Choix.end();
    return offert ? TexteChoix(static_cast<Choix>(reponse)) : "?";
}

std::string TitreExercice(int numero) { return Texte({"Exercice n° ", N(numero)}); }

// chiffres limits the digits left once leading zeros are gone: with 2, " 012" gives 12 and "123"
// is refused. It also guards the sum from overflow, so keep it to 9 at most for a 32-bit int.
// Signs, tabs and inner spaces are refused.
std::optional<int> LitEntier(std::string_view texte, std::size_t chiffres) {
    // The longer ending is tested first, or the '\r' would stay and fail the digit check. One line
    // ending is removed; a second one makes the text refused.
    if (texte.ends_with("\r\n")) {
        texte.remove_suffix(2);
    } else if (texte.ends_with('\n')) {
        texte.remove_suffix(1);
    }
    while (!texte.empty() && texte.front() == ' ') texte.remove_prefix(1);
    while (!texte.empty() && texte.back() == ' ') texte.remove_suffix(1);
    while (texte.size() > 1 && texte.front() == '0') texte.remove_prefix(1);  // "0005" is 5
    if (texte.empty() || texte.size() > chiffres) return std::nullopt;
    int valeur = 0;
    for (const char c : texte) {
        if (c < '0' || c > '9') return std::nullopt;
        valeur = valeur * 10 + (c - '0');
    }
    return valeur;
}

// Each member is built from the one before, so the class must declare enonce_, deroulement_ and
// questions_ in this order. The texts are read from enonce_, since the parameter has been moved
// from.
Exercice::Exercice(vesk::Enonce enonce)
    : enonce_(std::move(enonce)),
      deroulement_(Derouler(Lire(forms::TStringList(enonce_.Textes), enonce_.TexteX))),
      questions_(vesk::Questions(deroulement_)) {}

const Question* Exercice::Courante() const { return Fini() ? nullptr : &questions_[reponses_.size()]; }

Exercice::Retour Exercice::Repond(int reponse) {
    const Question* q = Courante();
    if (!q) return {};
    // Recorded before the tests below, so that Fini and the index already speak of the next
    // question. q stays valid because it points into questions_, which does not change here.
    reponses_.push_back(reponse);
    Retour retour;
    retour.Juste = reponse == q->Bonne;
    // True when the answer closes its step: of the three questions on a halving step, the third
    // alone gives true. Fini comes first so that the index never runs past the end.
    retour.EtapeMontree = Fini() || questions_[reponses_.size()].Etape != q->Etape;
    if (retour.Juste) {
        retour.Texte = "juste.";
    } else {
        // A choice is quoted as the button says it; a position is a number.
        const std::string bonne = TexteReponse(*q, q->Bonne);
        retour.Texte = Texte({"non, la bonne réponse est ", q->Choix.empty() ? bonne : Texte({"« ", bonne, " »"})});
        const Etape& e = deroulement_.Etapes[q->Etape];
        if (q->Genre == Genre::Comparaison && e.ValeurLue) {
            const vesk::Deroulement& d = deroulement_;
            // With X typed 300, the reason reads "X = 300 est lu comme 44", which explains a
            // comparison that the typed number would seem to contradict.
            const std::string x = d.TexteX == N(d.X) ? N(d.X) : Texte({d.TexteX, " est lu comme ", N(d.X)});
            retour.Texte += Texte({", car X = ", x, " et T[", N(e.Lue), "] = ", N(*e.ValeurLue)});
        }
        retour.Texte = Typographie(retour.Texte + ".");
    }
    return retour;
}

int Exercice::EtapeMontree() const {
    if (Fini()) return static_cast<int>(deroulement_.Etapes.size()) - 1;
    // The waiting question's step would give its answer away, so the one before it is shown: a
    // question on step 3 shows step 2, and -1 at the start means none yet.
    return static_cast<int>(questions_[reponses_.size()].Etape) - 1;
}

int Exercice::Bonnes() const {
    int bonnes = 0;
    for (std::size_t k = 0; k < reponses_.size(); ++k) bonnes += reponses_[k] == questions_[k].Bonne ? 1 : 0;
    return bonnes;
}

std::string Exercice::Score() const {
    const int repondues = static_cast<int>(reponses_.size());
    // The total counts the questions still to come, so an unfinished exercise reads for instance
    // "4 bonnes réponses sur 12 questions (6 réponses données, exercice non terminé)".
    std::string score = Texte({BonnesReponses(Bonnes()), " sur ", N(static_cast<int>(questions_.size())), " questions"});
    if (!Fini()) {
        score += Texte({" (", N(repondues), repondues >= 2 ? " réponses données" : " réponse donnée", ", exercice non terminé)"});
    }
    return score;
}

std::string Exercice::TexteACopier() const {
    std::string text = Texte({TitreExercice(enonce_.Numero), " (niveau ", NomDuNiveau(enonce_.Niveau), ")\nListe"});
    for (const std::string& t : enonce_.Textes) {
        text += '\t';
        text += t;
    }
    text += Texte({"\nX\t", enonce_.TexteX, "\n\nQuestion\tVotre réponse\tBonne réponse\n"});
    // Goes through the answers, not the questions, so a copy taken midway does not reveal the
    // answers still to be found.
    for (std::size_t k = 0; k < reponses_.size(); ++k) {
        const Question& q = questions_[k];
        // Read apart from the window, the new middle's question says the
        // zone it halves, as the others say where they stand.
        const Etape& e = deroulement_.Etapes[q.Etape];
        std::string asked = q.Texte;
        if (q.Genre == Genre::NouveauMilieu) {
            // The sentence now follows a colon, so "Quelle" becomes "quelle". The range test keeps
            // the change to plain ASCII capitals and leaves the bytes of an accented letter alone.
            if (!asked.empty() && asked.front() >= 'A' && asked.front() <= 'Z') asked.front() = static_cast<char>(asked.front() - 'A' + 'a');
            asked = Texte({"Debut = ", N(e.Debut), " et Fin = ", N(e.Fin), "\u00A0: "}) + asked;
        }
        text += Texte({asked, "\t", TexteReponse(q, reponses_[k]), "\t", TexteReponse(q, q.Bonne), "\n"});
    }
    text += Texte({"\n", Score(), "\n"});
    return text;
}

}  // namespace vesk
