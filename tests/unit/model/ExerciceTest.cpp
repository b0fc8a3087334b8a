#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "tests/unit/RowName.h"
#include "platform/Strings.h"
#include "window/model/Cherche.h"
#include "window/model/Exercice.h"

namespace {

using vesk::Choix;
using vesk::Genre;
using vesk::Niveau;

// A list read as the search reads it, with the value.
vesk::Enonce Liste(std::vector<std::string> textes, std::string x) {
    vesk::Enonce e;
    e.Textes = std::move(textes);
    e.TexteX = std::move(x);
    return e;
}

std::string Joint(const std::vector<std::string>& textes) {
    std::string joint;
    for (const std::string& t : textes) joint += (joint.empty() ? "" : " ") + t;
    return joint;
}

// The same number gives the same exercise everywhere: these are written out,
// and the Windows build runs this test under wine.
struct Tire {
    int numero;
    Niveau niveau;
    std::string liste;
    std::string x;
};

TEST(Exercice, TheSameNumberGivesTheSameListEverywhere) {
    const Tire cases[] = {
        {1, Niveau::Facile, "5 20 25 72 80 152 157 177 177 184", "112"},
        {4217, Niveau::Facile, "4 4 52 81 142 142 142 142 234 252", "234"},
        {4217, Niveau::Moyen, "22 22 54 54 54 95 95 132 145 148 162 165 186 204 205 205 208 223 236 248", "223"},
        {9999, Niveau::Moyen, "25 26 29 34 42 42 42 42 74 96 115 122 127 130 130 130 198 233 233 254", "233"},
    };
    for (const Tire& c : cases) {
        SCOPED_TRACE(c.numero);
        const vesk::Enonce e = vesk::Genere(c.numero, c.niveau);
        EXPECT_EQ(Joint(e.Textes), c.liste);
        EXPECT_EQ(e.TexteX, c.x);
    }
    const vesk::Enonce difficile = vesk::Genere(4217, Niveau::Difficile);
    EXPECT_EQ(Joint({difficile.Textes.begin(), difficile.Textes.begin() + 12}), "257 3 274 278 28 28 28 286 33 36 293 37");
    EXPECT_EQ(difficile.TexteX, "495");
    // The same number at the other notation of a size: the same values, as
    // the other level of its size draws them, written the other way.
    const vesk::Enonce enDecimal = vesk::Genere(4217, Niveau::CentEnDecimal);
    EXPECT_EQ(Joint({enDecimal.Textes.begin(), enDecimal.Textes.begin() + 12}), "1 3 18 22 28 28 28 30 33 36 37 37");
    EXPECT_EQ(enDecimal.TexteX, "239");
    const vesk::Enonce dixAutrement = vesk::Genere(4217, Niveau::DixEcritsAutrement);
    const vesk::Saisie lue = vesk::Lire(forms::TStringList(dixAutrement.Textes), dixAutrement.TexteX);
    std::vector<std::string> octets;
    for (search::Position p = 1; p <= lue.N; ++p) octets.push_back(std::to_string(lue.T[p]));
    EXPECT_EQ(Joint(octets), "4 4 52 81 142 142 142 142 234 252");  // facile's, 4217
    EXPECT_EQ(lue.X, 234);
    EXPECT_EQ(vesk::NomDuNiveau(Niveau::DixEcritsAutrement), "10 nombres, certains en hexadécimal ($2D) ou plus grands que 255");
}

// Every exercise of every level reads as the search reads it, ascends as
// bytes, has its level's size and holds runs; X is there about two times out
// of three, and the levels that write bytes otherwise do, the others never.
TEST(Exercice, EveryListAscendsWithinItsLevel) {
    for (const Niveau niveau : vesk::Niveaux) {
        SCOPED_TRACE(std::string(vesk::NomDuNiveau(niveau)));
        int avecX = 0;
        int avecSuites = 0;
        int ecritsAutrement = 0;
        for (int numero = vesk::PremierNumero; numero <= vesk::DernierNumero; numero += 7) {
            const vesk::Enonce e = vesk::Genere(numero, niveau);
            ASSERT_EQ(static_cast<int>(e.Textes.size()), vesk::TailleDuNiveau(niveau));
            const vesk::Saisie lue = vesk::Lire(forms::TStringList(e.Textes), e.TexteX);
            // T as bytes, and the bytes written as decimal.
            std::vector<int> t;
            for (int p = 1; p <= lue.N; ++p) t.push_back(lue.T[static_cast<search::Position>(p)]);
            ASSERT_TRUE(std::is_sorted(t.begin(), t.end())) << "exercise " << numero;
            avecSuites += std::adjacent_find(t.begin(), t.end()) != t.end() ? 1 : 0;
            avecX += std::find(t.begin(), t.end(), lue.X) != t.end() ? 1 : 0;
            for (std::size_t k = 0; k < t.size(); ++k) ecritsAutrement += e.Textes[k] != std::to_string(t[k]) ? 1 : 0;
        }
        const int exercices = (vesk::DernierNumero - vesk::PremierNumero) / 7 + 1;
        EXPECT_GT(avecX, exercices * 60 / 100);
        EXPECT_LT(avecX, exercices * 73 / 100);
        EXPECT_GT(avecSuites, exercices * 9 / 10);
        const bool autrement = niveau == Niveau::Difficile || niveau == Niveau::DixEcritsAutrement ||
                               niveau == Niveau::VingtEcritsAutrement;
        EXPECT_EQ(ecritsAutrement > 0, autrement);
    }
    EXPECT_EQ(vesk::Genere(0, Niveau::Facile).Numero, vesk::PremierNumero);
    EXPECT_EQ(vesk::Genere(123456, Niveau::Facile).Numero, vesk::DernierNumero);
}

struct Attendu {
    Genre genre;
    int bonne;
};

struct Cas {
    const char* nom;
    std::vector<std::string> liste;
    std::string x;
    std::vector<Attendu> questions;
};

constexpr int C(Choix c) { return static_cast<int>(c); }

// The questions come in the order of the steps, each with its right answer
// taken from the step it predicts.
TEST(Exercice, QuestionsFollowTheSteps) {
    const std::vector<std::string> manuel{"1", "3", "5", "5", "5", "8", "9"};
    std::vector<Attendu> egaux{{Genre::Milieu, 50},
                               {Genre::Boucle, C(Choix::BoucleArret)},
                               {Genre::Comparaison, C(Choix::Egal)},
                               {Genre::Test, C(Choix::Trouve)}};
    for (int i = 50; i > 1; --i) egaux.push_back({Genre::Parcours, C(Choix::Continue)});
    egaux.push_back({Genre::Parcours, C(Choix::Arret)});  // i = 1: Debut
    egaux.push_back({Genre::De, 1});
    for (int j = 50; j < 100; ++j) egaux.push_back({Genre::Parcours, C(Choix::Continue)});
    egaux.push_back({Genre::Parcours, C(Choix::Arret)});  // j = 100: Fin
    egaux.push_back({Genre::A, 100});
    const Cas cases[] = {
        {"the textbook list, X found in a run", manuel, "5",
         {{Genre::Milieu, 4},
          {Genre::Boucle, C(Choix::BoucleArret)},
          {Genre::Comparaison, C(Choix::Egal)},
          {Genre::Test, C(Choix::Trouve)},
          {Genre::Parcours, C(Choix::Continue)},
          {Genre::Parcours, C(Choix::Continue)},
          {Genre::Parcours, C(Choix::Arret)},
          {Genre::De, 3},
          {Genre::Parcours, C(Choix::Continue)},
          {Genre::Parcours, C(Choix::Continue)},
          {Genre::Parcours, C(Choix::Arret)},
          {Genre::A, 5}}},
        {"the textbook list, X absent", manuel, "7",
         {{Genre::Milieu, 4},
          {Genre::Boucle, C(Choix::BoucleContinue)},
          {Genre::Comparaison, C(Choix::PlusGrand)},
          {Genre::NouveauMilieu, 6},
          {Genre::Boucle, C(Choix::BoucleContinue)},
          {Genre::Comparaison, C(Choix::PlusPetit)},
          {Genre::NouveauMilieu, 5},
          {Genre::Boucle, C(Choix::BoucleArret)},
          {Genre::Comparaison, C(Choix::PlusGrand)},
          {Genre::Test, C(Choix::Absent)},
          {Genre::De, 0},
          {Genre::A, 0}}},
        {"one value, X below it", {"7"}, "3",
         {{Genre::Milieu, 1},
          {Genre::Boucle, C(Choix::BoucleArret)},
          {Genre::Comparaison, C(Choix::PlusPetit)},
          {Genre::Test, C(Choix::Absent)},
          {Genre::De, 0},
          {Genre::A, 0}}},
        {"the range closes below position 1", {"5", "8"}, "2",
         {{Genre::Milieu, 1},
          {Genre::Boucle, C(Choix::BoucleContinue)},
          {Genre::Comparaison, C(Choix::PlusPetit)},
          {Genre::NouveauMilieu, 0},
          {Genre::Boucle, C(Choix::BoucleArret)},
          {Genre::Test, C(Choix::Absent)},
          {Genre::De, 0},
          {Genre::A, 0}}},
        {"100 equal values", std::vector<std::string>(100, "9"), "9", egaux},
    };
    for (const Cas& c : cases) {
        SCOPED_TRACE(c.nom);
        const vesk::Exercice exercice(Liste(c.liste, c.x));
        const auto& questions = exercice.Questions();
        ASSERT_EQ(questions.size(), c.questions.size());
        for (std::size_t k = 0; k < questions.size(); ++k) {
            SCOPED_TRACE(questions[k].Texte);
            EXPECT_EQ(questions[k].Genre, c.questions[k].genre);
            EXPECT_EQ(questions[k].Bonne, c.questions[k].bonne);
            EXPECT_EQ(questions[k].Choix.empty(),
                      c.questions[k].genre != Genre::Comparaison && c.questions[k].genre != Genre::Test &&
                          c.questions[k].genre != Genre::Parcours && c.questions[k].genre != Genre::Boucle);
        }
        // Every step is shown once its questions are answered: the last question
        // comes with the last step, or, X found, with the walk's end before it.
        const std::size_t etapes = exercice.Deroulement().Etapes.size();
        EXPECT_EQ(questions.front().Etape, 0u);
        EXPECT_EQ(questions.back().Etape, exercice.Deroulement().Etapes.back().De == 0 ? etapes - 1 : etapes - 2);
    }
}

// Answers with two planned mistakes: each is told right or wrong, with the
// right answer, the steps are shown as their questions are answered, and the
// score counts the right ones.
TEST(Exercice, AnswersAreCheckedAndCounted) {
    vesk::Exercice exercice(Liste({"1", "3", "5", "5", "5", "8", "9"}, "7"));
    EXPECT_EQ(exercice.EtapeMontree(), -1);
    const struct {
        int reponse;
        bool juste;
        std::string texte;
        int etapeMontree;
    } script[] = {
        {4, true, "juste.", 0},
        {C(Choix::BoucleContinue), true, "juste.", 0},
        {C(Choix::Egal), false, "non, la bonne réponse est «\u00A0X > T[Milieu]\u00A0», car X = 7 et T[4] = 5.", 0},
        {6, true, "juste.", 1},
        {C(Choix::BoucleArret), false, "non, la bonne réponse est «\u00A0elle continue\u00A0».", 1},
        {C(Choix::PlusPetit), true, "juste.", 1},
        {4, false, "non, la bonne réponse est 5.", 2},
        {C(Choix::BoucleArret), true, "juste.", 2},
        {C(Choix::PlusGrand), true, "juste.", 2},
        {C(Choix::Absent), true, "juste.", 3},
        {0, true, "juste.", 3},
        {0, true, "juste.", 4},
    };
    for (const auto& s : script) {
        ASSERT_NE(exercice.Courante(), nullptr);
        const vesk::Exercice::Retour retour = exercice.Repond(s.reponse);
        EXPECT_EQ(retour.Juste, s.juste);
        EXPECT_EQ(retour.Texte, s.texte);
        EXPECT_EQ(exercice.EtapeMontree(), s.etapeMontree);
    }
    EXPECT_TRUE(exercice.Fini());
    EXPECT_EQ(exercice.Courante(), nullptr);
    EXPECT_EQ(exercice.Score(), "9 bonnes réponses sur 12 questions");
    EXPECT_FALSE(exercice.Repond(4).Juste) << "an answer after the end changes nothing";
    EXPECT_EQ(exercice.Score(), "9 bonnes réponses sur 12 questions");

    const std::string copie = exercice.TexteACopier();
    EXPECT_EQ(copie.substr(0, copie.find('\n')), "Exercice n° 1 (niveau facile\u00A0: 10 nombres)");
    EXPECT_NE(copie.find("\nListe\t1\t3\t5\t5\t5\t8\t9\nX\t7\n"), std::string::npos);
    EXPECT_NE(copie.find("\tX = T[Milieu]\tX > T[Milieu]\n"), std::string::npos) << copie;
    // The new middle says the zone it halves, read apart from the window.
    EXPECT_NE(copie.find("\nDebut = 5 et Fin = 5\u00A0: quelle est alors la nouvelle position de Milieu\u00A0?\t4\t5\n"),
              std::string::npos)
        << copie;
    EXPECT_TRUE(copie.ends_with("\n9 bonnes réponses sur 12 questions\n"));

    exercice.Recommence();
    EXPECT_EQ(exercice.EtapeMontree(), -1);
    EXPECT_EQ(exercice.Score(), "0 bonne réponse sur 12 questions (0 réponse donnée, exercice non terminé)");
    exercice.Repond(4);
    exercice.Repond(C(Choix::BoucleContinue));
    EXPECT_EQ(exercice.Score(), "2 bonnes réponses sur 12 questions (2 réponses données, exercice non terminé)");
    EXPECT_TRUE(exercice.TexteACopier().ends_with("\n2 bonnes réponses sur 12 questions (2 réponses données, exercice non terminé)\n"));
}

// No step tells an answer before its question: a step's sentence that gives
// a bound (De or A) is shown only once the bound was asked.
TEST(Exercice, NoStepShowsAnAnswerBeforeItIsAsked) {
    vesk::Exercice exercice(Liste({"1", "3", "5", "5", "5", "8", "9"}, "5"));
    while (const vesk::Question* q = exercice.Courante()) {
        const int montree = exercice.EtapeMontree();
        if (q->Genre == Genre::De || q->Genre == Genre::A) {
            const std::string dite = q->Genre == Genre::De ? "De := " : "A := ";
            for (int k = 0; k <= montree; ++k) {
                EXPECT_EQ(exercice.Deroulement().Etapes[static_cast<std::size_t>(k)].Phrase.find(dite), std::string::npos)
                    << "step " << k + 1 << " tells " << dite << "before it is asked";
            }
        }
        exercice.Repond(q->Bonne);
    }
}

// At the hardest level X may be typed beyond a byte: the question shows it as
// written, and the feedback says the byte it is read as.
TEST(Exercice, XIsAskedAsWrittenAndItsByteToldInTheFeedback) {
    vesk::Exercice exercice(Liste({"200", "210", "221", "230"}, "477"));
    exercice.Repond(2);                                   // Milieu
    exercice.Repond(C(Choix::BoucleContinue));            // T[2] = 210 is not 221
    ASSERT_NE(exercice.Courante(), nullptr);
    EXPECT_EQ(exercice.Courante()->Texte, "Milieu = 2\u00A0: que donne la comparaison de X = 477 avec T[Milieu]\u00A0?");
    EXPECT_EQ(exercice.Repond(C(Choix::PlusPetit)).Texte,
              "non, la bonne réponse est «\u00A0X > T[Milieu]\u00A0», car X = 477 est lu comme 221 et T[2] = 210.");
}

struct EntierCase {
    std::string name;
    std::string typed;
    std::optional<int> read;
};

const EntierCase kEntiers[] = {
    {"plain", "7", 7},
    {"zeros_before", "0005", 5},
    {"zero", "000", 0},
    {"spaces_around", " 12 ", 12},
    {"one_line_break_after", "12\n", 12},
    {"a_windows_line_break_after", "12\r\n", 12},
    {"two_line_breaks", "12\n\n", std::nullopt},
    {"too_many_digits", "1000", std::nullopt},
    {"a_sign", "-1", std::nullopt},
    {"a_letter", "1a", std::nullopt},
    {"empty", "", std::nullopt},
};

class Entiers : public testing::TestWithParam<EntierCase> {};

TEST_P(Entiers, AreReadAsAStudentTypesThem) { EXPECT_EQ(vesk::LitEntier(GetParam().typed, 3), GetParam().read); }

INSTANTIATE_TEST_SUITE_P(Table, Entiers, testing::ValuesIn(kEntiers), RowName{});

}  // namespace
