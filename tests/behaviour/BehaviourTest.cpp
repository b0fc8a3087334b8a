// The windows' behaviours that every backend must show alike, written once
// against the layer's classes and run with each backend's driver: the main
// window's focus and Tab, its button from the keyboard, what an error leaves,
// how the list's lines are read; the step window's keys, play, copy, zoom and
// reflow; the exercise by keyboard and by clicks; the controls at the
// screen's DPI.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Driver.h"
#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Settings.h"
#include "window/CorrigeU.h"
#include "window/DeroulementU.h"
#include "window/ExerciceU.h"
#include "window/VariantesU.h"
#include "window/VeskU.h"
#include "window/model/Texte.h"
#include "window/model/Variantes.h"

namespace {

std::string NotInteger(const std::string& text) { return "'" + text + "' is not a valid integer value"; }

// The main window, shown and active, with the errors it reports kept.
class Behaviour : public ::testing::Test {
protected:
    void SetUp() override {
        forms::Application->OnException = [this](const std::string& message) { errors.push_back(message); };
        forms::WriteSetting("DeroulementLargeur", 0);  // no place kept from another test
        forms::WriteSetting("ExerciceNiveau", 0);      // the easy exercises, whatever another test chose
        forms::WriteSetting("VariantesZoom", 100);     // the variants at their designed size
        form = std::make_unique<TFVesk>();
        driver::Show(*form);
    }
    void TearDown() override {
        form.reset();
        driver::Pump();
        forms::Application->OnException = nullptr;
    }

    // A list and a value as the user types them, each field emptied first.
    void Type(const std::string& list, const std::string& value) {
        form->MNombres->SetText("");
        form->ECherche->SetText("");
        driver::Focus(*form->MNombres);
        driver::Type(list);
        driver::Focus(*form->ECherche);
        driver::Type(value);
    }
    // The button pressed from the keyboard.
    void Press(driver::Key key = driver::Key::Enter) {
        driver::Focus(*form->BCherche);
        driver::Press(key);
    }
    // The step window, active, on the search of that list and value.
    TFDeroulement* Steps(const std::string& list, const std::string& value) {
        Type(list, value);
        Press();
        driver::Press(driver::Key::F2);
        TFDeroulement* steps = form->FDeroulement();
        if (steps) driver::Activate(*steps);
        return steps;
    }
    // The exercise window, active, on the exercise of that number.
    TFExercice* Exercise(int numero) {
        form->MontreExercice();
        TFExercice* exercice = form->FExercice();
        if (!exercice) return nullptr;
        driver::Activate(*exercice);
        exercice->Ouvre(numero);
        return exercice;
    }

    std::unique_ptr<TFVesk> form;
    std::vector<std::string> errors;
};

TEST_F(Behaviour, FocusStartsOnTheButtonAndTabFollowsTheTabOrders) {
    EXPECT_TRUE(driver::HasFocus(*form->BCherche));
    const std::vector<forms::TControl*> chain{form->ECherche, form->EDe, form->EA, form->MNombres, form->BCherche,
                                              form->ECherche};
    for (std::size_t k = 0; k < chain.size(); ++k) {
        driver::Press(driver::Key::Tab);  // from the memo too: Tab leaves it
        EXPECT_TRUE(driver::HasFocus(*chain[k])) << "Tab number " << k + 1;
    }
    driver::Press(driver::Key::ShiftTab);
    EXPECT_TRUE(driver::HasFocus(*form->BCherche));
    EXPECT_EQ(form->MNombres->Text(), "") << "Tab typed nothing into the memo";
}

struct Found {
    const char* name;
    std::string list;
    std::string value;
    std::string de;
    std::string a;
};

// What a user types, searched: the first and last position of the value (the
// search and the reading of numbers are the unit tests'; here, that the window
// runs them on what it shows).
TEST_F(Behaviour, TypingAndPressingGivesTheResult) {
    const Found cases[] = {
        {"run found", "1\n3\n5\n5\n5\n8\n9", "5", "3", "5"},
        {"run found, list ends with a line break", "1\n3\n5\n5\n5\n8\n9\n", "5", "3", "5"},
        {"absent", "1\n3\n5\n5\n5\n8\n9", "7", "0", "0"},
    };
    for (const Found& c : cases) {
        SCOPED_TRACE(c.name);
        Type(c.list, c.value);
        Press();
        EXPECT_TRUE(errors.empty());
        EXPECT_EQ(form->EDe->Text(), c.de);
        EXPECT_EQ(form->EA->Text(), c.a);
    }
}

// Enter and Space press the focused button; from the start, it has the focus.
TEST_F(Behaviour, TheButtonSearchesFromTheKeyboard) {
    for (const driver::Key key : {driver::Key::Enter, driver::Key::Space}) {
        SCOPED_TRACE(key == driver::Key::Enter ? "Enter" : "Space");
        form.reset();
        errors.clear();
        form = std::make_unique<TFVesk>();
        driver::Show(*form);
        driver::Press(key);  // an empty list searched for an empty value
        EXPECT_EQ(errors, std::vector<std::string>{NotInteger("")});
        Type("1\n3\n5\n5\n5\n8\n9", "5");
        Press(key);
        EXPECT_EQ(form->EDe->Text(), "3");
        EXPECT_EQ(form->EA->Text(), "5");
    }
}

// There is no default button: Enter in an edit, from either Enter key, searches nothing.
TEST_F(Behaviour, EnterInAnEditSearchesNothing) {
    form->ECherche->SetText("1");
    for (forms::TEdit* edit : {form->ECherche, form->EDe, form->EA}) {
        driver::Focus(*edit);
        driver::Press(driver::Key::Enter);
        driver::Press(driver::Key::KeypadEnter);
    }
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(form->EDe->Text(), "");
    EXPECT_EQ(form->ECherche->Text(), "1");
}

struct Failing {
    const char* name;
    std::string list;
    std::string value;
    std::string message;
};

std::string Lines(int from, int to) {
    std::string list;
    for (int k = from; k <= to; ++k) list += std::to_string(k) + "\n";
    return list;
}

// A press that fails says why, once, and leaves the results and what was typed
// as they were; the window stays usable.
TEST_F(Behaviour, ErrorsKeepResultsAndInput) {
    const Failing cases[] = {
        {"letters after valid lines", "1\n2\nabc", "2", NotInteger("abc")},
        {"empty line between numbers", "1\n\n3", "3", NotInteger("")},
        {"two line breaks after the last number", "1\n3\n\n", "3", NotInteger("")},
        {"more than 100 lines", Lines(1, 101), "5", "La liste compte plus de 100\u00A0lignes\u00A0; elle en accepte 100 au plus"},
    };
    for (const Failing& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        form->EDe->SetText("old de");
        form->EA->SetText("old a");
        Type(c.list, c.value);
        Press();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors.front(), c.message);
        EXPECT_EQ(form->EDe->Text(), "old de");
        EXPECT_EQ(form->EA->Text(), "old a");
        EXPECT_EQ(form->MNombres->Text(), c.list);
        EXPECT_EQ(form->ECherche->Text(), c.value);
    }
    errors.clear();
    Type(Lines(0, 99), "99");  // a hundred lines are not too many
    Press();
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(form->EDe->Text(), "100");
    EXPECT_EQ(form->EA->Text(), "100");
}

struct Shown {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
};

// The list is read as the memo shows it: a last empty line is not a line, and
// a line too long for the memo's width is the lines it wraps into.
TEST_F(Behaviour, MemoLinesAreThoseShown) {
    const Shown cases[] = {
        {"empty", "", {}},
        {"one line", "7", {"7"}},
        {"last empty line not counted", "1\n3\n", {"1", "3"}},
        {"only the last empty line dropped", "1\n2\n\n", {"1", "2", ""}},
        {"a lone line break", "\n", {""}},
        {"empty line between numbers", "1\n\n3", {"1", "", "3"}},
    };
    for (const Shown& c : cases) {
        SCOPED_TRACE(c.name);
        form->MNombres->SetText(c.text);
        const forms::TStrings& lines = form->MNombres->Lines();
        std::vector<std::string> read;
        for (int k = 0; k < lines.Count(); ++k) read.push_back(lines[k]);
        EXPECT_EQ(read, c.lines);
    }

    // Too long for the memo's width: it wraps into runs of zeros and a last run
    // ending in 7, each shown line read as one number.
    const std::string digits = std::string(60, '0') + "7";
    form->MNombres->SetText(digits);
    form->ECherche->SetText("7");
    const forms::TStrings& lines = form->MNombres->Lines();
    const int shown = lines.Count();
    ASSERT_GE(shown, 2);
    std::string joined;
    for (int k = 0; k < shown; ++k) joined += lines[k];
    EXPECT_EQ(joined, digits);
    Press();
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(form->EDe->Text(), std::to_string(shown));
    EXPECT_EQ(form->EA->Text(), std::to_string(shown));
}

// F2 opens the step window beside, owned by the main window; its keys and
// buttons move the step, Escape closes it, and the main window's keys stay there.
TEST_F(Behaviour, StepWindowKeys) {
    Type("1\n3\n5\n5\n5\n8\n9", "5");
    Press();
    driver::Press(driver::Key::F2);
    TFDeroulement* steps = form->FDeroulement();
    ASSERT_NE(steps, nullptr);
    EXPECT_TRUE(driver::Visible(*steps));
    EXPECT_EQ(steps->Owner(), form.get());
    driver::Activate(*steps);
    driver::Focus(*steps->GEtapes);  // keys reach the window from any of its controls
    EXPECT_EQ(steps->Etape(), 0);
    EXPECT_FALSE(driver::Enabled(*steps->BPrecedente));
    driver::Press(driver::Key::Right);
    driver::Press(driver::Key::Right);
    EXPECT_EQ(steps->Etape(), 2);
    EXPECT_EQ(steps->GEtapes->SelectedRow(), 2);
    driver::Press(driver::Key::End);
    const int last = steps->GEtapes->RowCount();
    EXPECT_EQ(steps->Etape(), last - 1);
    const std::string n = std::to_string(last);
    EXPECT_EQ(steps->LPhrase->Caption().rfind("Étape " + n + " sur " + n + "\u00A0: ", 0), 0u)
        << steps->LPhrase->Caption();
    EXPECT_FALSE(driver::Enabled(*steps->BSuivante));
    driver::Press(driver::Key::Right);  // no further than the last
    EXPECT_EQ(steps->Etape(), last - 1);
    driver::Press(driver::Key::Left);
    EXPECT_EQ(steps->Etape(), last - 2);
    driver::Press(driver::Key::Home);
    EXPECT_EQ(steps->Etape(), 0);
    steps->BSuivante->Click();
    steps->BSuivante->Click();
    EXPECT_EQ(steps->Etape(), 2);
    steps->BDerniere->Click();
    EXPECT_EQ(steps->Etape(), last - 1);
    steps->BPremiere->Click();
    EXPECT_EQ(steps->Etape(), 0);
    driver::Focus(*steps->GEtapes);
    driver::Press(driver::Key::Tab);  // a grid is one stop of the chain, not one per cell
    EXPECT_TRUE(driver::HasFocus(*steps->BSuivante));  // as seen: the buttons below, the first two disabled here
    driver::Press(driver::Key::ShiftTab);
    driver::Press(driver::Key::ShiftTab);
    EXPECT_TRUE(driver::HasFocus(*steps->BCopier));  // the table's button above it
    driver::Focus(*steps->GEtapes);
    driver::Press(driver::Key::Escape);
    EXPECT_FALSE(driver::Visible(*steps));

    // The main window's keys are its own: Right in its edit moves no step.
    driver::Activate(*form);
    driver::Focus(*form->ECherche);
    steps->Va(1);
    driver::Press(driver::Key::Right);
    EXPECT_EQ(steps->Etape(), 1);
    EXPECT_TRUE(errors.empty());
}

// Run at several DPIs: every control is where its description puts it, scaled
// from the 120 DPI it was designed at, a label as wide as its caption, and the
// font scaled alike.
TEST_F(Behaviour, ControlsFollowTheScreensDpi) {
    const char* wanted = std::getenv("DICHOTOMIE_TEST_DPI");
    ASSERT_NE(wanted, nullptr) << "DICHOTOMIE_TEST_DPI is not set";
    const int dpi = std::atoi(wanted);
    ASSERT_EQ(driver::ScreenDpi(*form), dpi);
    const auto scaled = [dpi](int designed) { return forms::Scaled(designed, dpi, 120); };
    for (const forms::ControlDescription& row : VeskForm().Controls) {
        SCOPED_TRACE(std::string(row.Name));
        const forms::TControl& control = *form->Control<forms::TControl>(row.Name);
        const forms::Bounds b = driver::BoundsOf(control);
        EXPECT_EQ(b.Left, scaled(row.Bounds.Left));
        EXPECT_EQ(b.Top, scaled(row.Bounds.Top));
        EXPECT_EQ(b.Height, scaled(row.Bounds.Height));
        if (row.Kind == forms::ControlKind::Label) {
            EXPECT_EQ(b.Width, driver::CaptionWidth(*form->Control<forms::TLabel>(row.Name)));
        } else {
            EXPECT_EQ(b.Width, scaled(row.Bounds.Width));
        }
    }
    EXPECT_EQ(driver::FontPixels(*form->ECherche), scaled(13));
}

// F3 opens the exercise, owned by the main window; the exercise of a number
// typed opens, and a whole exercise is answered by keyboard alone: positions
// typed with Enter, comparisons by their keys, other choices by Tab and Space.
// One planned mistake is told, counted and summed up at the end.
TEST_F(Behaviour, AnExerciseAnsweredByKeyboardAlone) {
    driver::Press(driver::Key::F3);
    TFExercice* exercice = form->FExercice();
    ASSERT_NE(exercice, nullptr);
    EXPECT_TRUE(driver::Visible(*exercice));
    EXPECT_EQ(exercice->Owner(), form.get());
    driver::Activate(*exercice);
    exercice->ENumero->SetFocus();  // as Tab reaches it: its number selected, to be typed over
    driver::Type("4217");
    driver::Press(driver::Key::Enter);
    EXPECT_EQ(exercice->LEnonce->Caption().rfind("Exercice n° 4217\u00A0: ", 0), 0u) << exercice->LEnonce->Caption();

    // Exercise 4217, easy: X = 234 in 4 4 52 81 142 142 142 142 234 252. An
    // answer is a position, a comparison's key, or the place of a choice's
    // button (#0 the first, reached by Tab from it).
    const struct {
        std::string question, answer;
    } asked[] = {
        {"Debut = 1 et Fin = 10\u00A0: quelle est la position de Milieu\u00A0?", "5"},
        {"Debut = 1, Fin = 10 et Milieu = 5\u00A0: la boucle continue-t-elle\u00A0?", "#0"},
        {"Milieu = 5\u00A0: que donne la comparaison de X = 234 avec T[Milieu]\u00A0?", ">"},
        {"Quelle est alors la nouvelle position de Milieu\u00A0?", "8"},
        {"Debut = 6, Fin = 10 et Milieu = 8\u00A0: la boucle continue-t-elle\u00A0?", "#0"},
        {"Milieu = 8\u00A0: que donne la comparaison de X = 234 avec T[Milieu]\u00A0?", ">"},
        {"Quelle est alors la nouvelle position de Milieu\u00A0?", "9"},
        {"Debut = 9, Fin = 10 et Milieu = 9\u00A0: la boucle continue-t-elle\u00A0?", "#1"},
        {"Milieu = 9\u00A0: que donne la comparaison de X = 234 avec T[Milieu]\u00A0?", "="},
        {"Milieu = 9\u00A0: X est-il dans la liste\u00A0?", "#0"},
        {"Parcours vers la gauche, i = 9\u00A0: le parcours continue-t-il\u00A0?", "#1"},
        {"Le parcours s’arrête\u00A0: quelle est la valeur de De\u00A0?", "9"},
        {"Parcours vers la droite, j = 9\u00A0: le parcours continue-t-il\u00A0?", "#0"},
        {"Parcours vers la droite, j = 10\u00A0: le parcours continue-t-il\u00A0?", "#1"},
        {"Le parcours s’arrête\u00A0: quelle est la valeur de A\u00A0?", "9"},
    };
    const std::size_t faute = 1;  // answered "#1" instead
    for (std::size_t k = 0; k < std::size(asked); ++k) {
        const std::string answer = k == faute ? "#1" : asked[k].answer;
        SCOPED_TRACE(asked[k].question);
        EXPECT_EQ(exercice->LQuestion->Caption(), asked[k].question);
        if (answer == "<" || answer == ">" || answer == "=") {
            driver::Press(answer == "<" ? driver::Key::Less : answer == ">" ? driver::Key::Greater : driver::Key::Equal);
        } else if (answer.front() == '#') {
            EXPECT_TRUE(driver::HasFocus(*exercice->BChoix1));
            for (int tab = answer[1] - '0'; tab > 0; --tab) driver::Press(driver::Key::Tab);
            driver::Press(driver::Key::Space);
        } else {
            EXPECT_TRUE(driver::HasFocus(*exercice->EReponse));
            driver::Type(answer);
            driver::Press(driver::Key::Enter);
        }
        const std::string retour = exercice->LRetour->Caption();
        const std::string attendu = "Réponse " + std::to_string(k + 1) + "\u00A0: " +
                                    (k == faute ? "non, la bonne réponse est " : "juste.");
        EXPECT_EQ(retour.rfind(attendu, 0), 0u) << retour;
    }
    const std::string score = "14 bonnes réponses sur 15 questions";
    EXPECT_EQ(exercice->LQuestion->Caption().rfind("Exercice terminé\u00A0: " + score + ".", 0), 0u)
        << exercice->LQuestion->Caption();
    EXPECT_EQ(exercice->LScore->Caption(), score);
    ASSERT_EQ(exercice->GReponses->RowCount(), 15);
    EXPECT_EQ(exercice->GReponses->Cell(static_cast<int>(faute), 3), "non");
    EXPECT_EQ(exercice->GReponses->Cell(0, 3), "oui");
    EXPECT_TRUE(driver::HasFocus(*exercice->BRecommencer));
    driver::Press(driver::Key::Space);  // Recommencer: the same exercise from its first question
    EXPECT_EQ(exercice->LQuestion->Caption(), asked[0].question);
    EXPECT_EQ(exercice->GReponses->RowCount(), 0);
    EXPECT_TRUE(errors.empty());
}

// An attempt with answers is not dropped for another exercise, nor for the
// same one started again: the window says it keeps it, and the copy gives it
// first, its score saying it was left unfinished.
TEST_F(Behaviour, AnAttemptLeftForAnotherIsKeptInTheCopy) {
    TFExercice* exercice = Exercise(4217);
    ASSERT_NE(exercice, nullptr);
    exercice->Repond(exercice->Courant().Courante()->Bonne);
    exercice->BNouvel->Click();
    driver::Pump();
    const std::string kept = "Vos réponses précédentes sont gardées\u00A0: «\u00A0Copier l’exercice\u00A0» les copie avec celles-ci.";
    EXPECT_EQ(exercice->LRetour->Caption(), kept);
    const int autre = exercice->Courant().Enonce().Numero;
    EXPECT_NE(autre, 4217);
    exercice->BRecommencer->Click();  // nothing answered: nothing to keep
    EXPECT_EQ(exercice->LRetour->Caption(), "");
    exercice->BCopier->Click();
    driver::Pump();
    const std::string copied = driver::Copied();
    EXPECT_EQ(copied.rfind("Exercice n° 4217 (niveau ", 0), 0u) << copied;
    EXPECT_NE(copied.find(" (1 réponse donnée, exercice non terminé)\n\nExercice n° " + std::to_string(autre) + " (niveau "),
              std::string::npos)
        << copied;
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// Ctrl+C in the answer field, where the cursor is most of the time, copies
// the exercise; with text selected there, it copies that text.
TEST_F(Behaviour, CtrlCInTheExerciseCopiesItUnlessTextIsSelected) {
    TFExercice* exercice = Exercise(4217);
    ASSERT_NE(exercice, nullptr);
    driver::Focus(*exercice->EReponse);  // the first question asks a position
    ASSERT_TRUE(driver::HasFocus(*exercice->EReponse));
    driver::Press(driver::Key::CtrlC);
    EXPECT_EQ(driver::Copied().rfind("Exercice n° 4217", 0), 0u) << driver::Copied();
    driver::Type("12");
    driver::Press(driver::Key::ShiftTab);
    driver::Press(driver::Key::Tab);  // back in the field, its text selected
    ASSERT_TRUE(driver::HasFocus(*exercice->EReponse));
    driver::Press(driver::Key::CtrlC);
    EXPECT_EQ(driver::Copied(), "12");
    EXPECT_TRUE(errors.empty());
}

// A number that is not one of an exercise's is refused with the same words
// whether Enter or Ouvrir opens it, which quote what was typed; the exercise
// shown stays, and the field shows its number, selected to be typed over.
TEST_F(Behaviour, AnExerciseNumberOutOfRangeIsRefusedWithAWord) {
    TFExercice* exercice = Exercise(4217);
    ASSERT_NE(exercice, nullptr);
    const std::pair<const char*, const char*> refused[] = {
        {"0", "0"}, {"10000", "10000"}, {"99999999999", "99999999999"}, {"-1", "-1"}, {"12a", "12a"},
        {"1234567890123", "123456789012…"}};
    for (const auto& [typed, quoted] : refused) {
        for (const bool button : {false, true}) {
            SCOPED_TRACE(std::string(typed) + (button ? " then Ouvrir" : " then Enter"));
            driver::Focus(*exercice->ENumero);
            exercice->ENumero->SetText(typed);
            if (button) {
                exercice->BOuvrir->Click();
                driver::Pump();
            } else {
                driver::Press(driver::Key::Enter);
            }
            EXPECT_EQ(exercice->LRetour->Caption(), std::string("«\u00A0") + quoted +
                                                        "\u00A0» n’est pas un numéro d’exercice\u00A0: "
                                                        "tapez un numéro de 1 à 9999.");
            EXPECT_EQ(exercice->Courant().Enonce().Numero, 4217);
            EXPECT_EQ(exercice->ENumero->Text(), "4217");
            EXPECT_TRUE(driver::HasFocus(*exercice->ENumero));
            driver::Type("35");  // over the selected number
            driver::Press(driver::Key::Enter);
            EXPECT_EQ(exercice->Courant().Enonce().Numero, 35);
            exercice->Ouvre(4217);
        }
    }
    EXPECT_TRUE(errors.empty());
}

// A position is answered by clicking its cell too; a click on another
// question's answer, or on the row's header, answers nothing.
TEST_F(Behaviour, APositionIsAnsweredByClickingItsCell) {
    form->MontreExercice();
    TFExercice* exercice = form->FExercice();
    ASSERT_NE(exercice, nullptr);
    exercice->Ouvre(4217);  // 10 values: the middle of 1 to 10 is 5
    driver::Activate(*exercice);
    driver::Focus(*exercice->EReponse);
    driver::ClickCell(*exercice->GListe, 1, 0);
    EXPECT_EQ(exercice->Courant().Reponses().size(), 0u);
    // A click takes no focus: a screen reader reads the question still asked,
    // then the next one, never the grid in between.
    EXPECT_TRUE(driver::HasFocus(*exercice->EReponse));
    driver::ClickCell(*exercice->GListe, 1, 5);
    ASSERT_EQ(exercice->Courant().Reponses(), std::vector<int>{5});
    EXPECT_EQ(exercice->LRetour->Caption(), "Réponse 1\u00A0: juste.");
    EXPECT_TRUE(driver::HasFocus(*exercice->BChoix1));
    driver::ClickCell(*exercice->GListe, 0, 3);  // now a comparison: no position is asked
    EXPECT_EQ(exercice->Courant().Reponses().size(), 1u);
    EXPECT_TRUE(errors.empty());
}

bool Overlap(const forms::Bounds& a, const forms::Bounds& b) {
    return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
           b.Top < a.Top + a.Height;
}

// The step window, the exercise and the variants open beside the main window,
// never over it, and each beside those opened before where the screen is wide
// enough for them all (else over them, beside the main window).
TEST_F(Behaviour, TheLessonWindowsOpenWithoutCoveringTheMainWindow) {
    driver::Press(driver::Key::F2);
    driver::Activate(*form);
    driver::Press(driver::Key::F3);
    driver::Activate(*form);
    driver::Press(driver::Key::F4);
    ASSERT_TRUE(form->FDeroulement() && form->FExercice() && form->FVariantes());
    const forms::TForm* const lessons[] = {form->FDeroulement(), form->FExercice(), form->FVariantes()};
    const char* const names[] = {"steps", "exercise", "variants"};
    const forms::Bounds main = forms::native::OuterBounds(form->Part());
    const forms::Bounds screen = forms::native::WorkArea(form->Part());
    std::vector<forms::Bounds> shown;
    for (const forms::TForm* lesson : lessons) {
        ASSERT_TRUE(driver::Visible(*lesson));
        shown.push_back(forms::native::OuterBounds(lesson->Part()));
        EXPECT_FALSE(Overlap(shown.back(), main)) << names[shown.size() - 1];
    }
    // Each beside those opened before it, where the screen is wide enough for them all.
    int width = main.Width;
    for (std::size_t b = 0; b < shown.size(); ++b) {
        width += shown[b].Width;
        if (width > screen.Width) break;
        for (std::size_t a = 0; a < b; ++a) {
            EXPECT_FALSE(Overlap(shown[a], shown[b])) << names[a] << " and " << names[b];
        }
    }
    EXPECT_TRUE(errors.empty());
}

// The list's grid is as tall as its rows, with no empty rows under them: its
// last row shows, and the grid ends where it does (a frame below it at most).
TEST_F(Behaviour, TheListsGridHasNoEmptyRowsBelowItsLast) {
    TFDeroulement* steps = Steps("1\n3\n5", "3");
    ASSERT_NE(steps, nullptr);
    driver::Pump();
    const forms::TStringGrid& grid = *steps->GListe;
    ASSERT_EQ(grid.RowCount(), 2);
    EXPECT_TRUE(driver::CellShown(grid, 1, 1));
    const int rows = forms::native::GridContentHeight(grid.Part());
    EXPECT_GT(rows, 0);
    EXPECT_EQ(driver::BoundsOf(grid).Height, rows);
    EXPECT_LT(driver::BoundsOf(grid).Height, steps->Scale(114));  // less than designed, for 3 values
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// On a touch screen, the fields that take a number bring up a keyboard of
// digits; the main window's edits stay as they are.
TEST_F(Behaviour, TheFieldsForANumberAskATouchKeyboardForDigits) {
    TFExercice* exercice = Exercise(4217);
    ASSERT_NE(exercice, nullptr);
    EXPECT_TRUE(driver::AsksForDigits(*exercice->EReponse));
    EXPECT_TRUE(driver::AsksForDigits(*exercice->ENumero));
    form->MontreVariantes();
    ASSERT_NE(form->FVariantes(), nullptr);
    EXPECT_TRUE(driver::AsksForDigits(*form->FVariantes()->EDefi));
    EXPECT_FALSE(driver::AsksForDigits(*form->ECherche));
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// A press that fails is told in the step window in French, whether the window
// was open then or opened after; the search it shows stays.
TEST_F(Behaviour, AFailedSearchIsToldInTheStepWindowInFrench) {
    const std::string told = "La dernière recherche a échoué\u00A0: «\u00A0abc\u00A0» n’est pas un nombre entier. Voici la précédente.";
    TFDeroulement* steps = Steps("1\n3\n5", "3");
    ASSERT_NE(steps, nullptr);
    driver::Activate(*form);
    Type("1\n3\n5", "abc");
    Press();
    EXPECT_EQ(steps->LEtat->Caption(), told);
    steps->Close();
    form = std::make_unique<TFVesk>();  // the step window made after the failure
    driver::Show(*form);
    Type("1\n3\n5", "3");
    Press();
    Type("1\n3\n5", "abc");
    Press();
    driver::Press(driver::Key::F2);
    ASSERT_NE(form->FDeroulement(), nullptr);
    EXPECT_EQ(form->FDeroulement()->LEtat->Caption(), told);
    EXPECT_EQ(errors, std::vector<std::string>({NotInteger("abc"), NotInteger("abc")}));
}

// The step window comes back in the next run where it was closed, at its size;
// but where that would cover the main window, it goes beside it at that size.
TEST_F(Behaviour, TheStepWindowReopensInTheNextRunWhereItWasClosed) {
    const auto open = [this] { return Steps("1\n3\n5", "3"); };
    const forms::Bounds designed = forms::native::OuterBounds(form->Part());  // where the next run opens it
    TFDeroulement* steps = open();
    ASSERT_NE(steps, nullptr);
    const forms::Bounds placed = forms::native::OuterBounds(steps->Part());
    // Left at the right of the screen, clear of where the main window opens.
    const forms::Bounds area = forms::native::WorkArea(steps->Part());
    const int width = std::min(placed.Width - 40, area.Left + area.Width - (designed.Left + designed.Width) - 8);
    ASSERT_GT(width, 100) << "no room for the step window beside the main window";
    const forms::Bounds left{area.Left + area.Width - width, area.Top + 8, width, std::min(placed.Height, area.Height - 8)};
    forms::native::SetOuterBounds(steps->Part(), left);
    driver::Pump();
    steps->Close();
    driver::Pump();

    form = std::make_unique<TFVesk>();  // the next run
    driver::Show(*form);
    steps = open();
    ASSERT_NE(steps, nullptr);
    const forms::Bounds back = forms::native::OuterBounds(steps->Part());
    EXPECT_EQ(std::vector<int>({back.Left, back.Top, back.Width, back.Height}),
              std::vector<int>({left.Left, left.Top, left.Width, left.Height}));

    // Kept over the main window: beside it instead, at the size kept.
    const forms::Bounds main = forms::native::OuterBounds(form->Part());
    for (const auto& [name, value] : {std::pair{"DeroulementGauche", main.Left}, std::pair{"DeroulementHaut", main.Top}}) {
        forms::WriteSetting(name, value);
    }
    form = std::make_unique<TFVesk>();
    driver::Show(*form);
    steps = open();
    ASSERT_NE(steps, nullptr);
    const forms::Bounds beside = forms::native::OuterBounds(steps->Part());
    EXPECT_FALSE(Overlap(beside, forms::native::OuterBounds(form->Part())));
    EXPECT_EQ(beside.Width, left.Width);
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// Space plays the steps and pauses them, as P and the button do; any other
// key stops the playing first, whatever it does then: a class is never left
// watching steps run past a key the teacher pressed.
TEST_F(Behaviour, SpacePlaysAndPausesAndAnyOtherKeyStopsThePlaying) {
    TFDeroulement* steps = Steps("3\n7\n10\n15\n19\n23\n23\n40\n52\n60", "23");
    ASSERT_NE(steps, nullptr);
    driver::Focus(*steps->GEtapes);
    driver::Press(driver::Key::Space);
    EXPECT_TRUE(steps->EnMarche());
    driver::Press(driver::Key::Space);
    EXPECT_FALSE(steps->EnMarche());

    const struct {
        const char* name;
        driver::Key key;
    } others[] = {{"Tab", driver::Key::Tab},     {"a character", driver::Key::Equal}, {"Ctrl+C", driver::Key::CtrlC},
                  {"Down", driver::Key::Down},   {"Enter", driver::Key::Enter},       {"Right", driver::Key::Right}};
    for (const auto& other : others) {
        driver::Focus(*steps->GEtapes);
        steps->Va(0);
        driver::Press(driver::Key::Space);
        ASSERT_TRUE(steps->EnMarche()) << other.name;
        driver::Press(other.key);
        EXPECT_FALSE(steps->EnMarche()) << other.name << " let the steps play on";
    }
    // Enter on the play button is the button's: it pauses, and plays again.
    steps->Va(0);
    driver::Focus(*steps->BJoue);
    driver::Press(driver::Key::Enter);
    EXPECT_TRUE(steps->EnMarche());
    driver::Press(driver::Key::Enter);
    EXPECT_FALSE(steps->EnMarche());
    steps->Pause();
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// The step window copies its algorithm as code a student can paste and run,
// in the language shown, by its button and by Ctrl+C on the algorithm (Ctrl+C
// elsewhere copies the steps); in Python, the steps read in Python's notation.
TEST_F(Behaviour, TheStepWindowCopiesItsAlgorithmInTheLanguageShown) {
    TFDeroulement* steps = Steps("1\n3\n5\n5\n5\n8\n9", "7");
    ASSERT_NE(steps, nullptr);
    steps->BCopierCode->Click();
    driver::Pump();
    const std::string pseudocode = driver::Copied();
    EXPECT_EQ(pseudocode.rfind("fonction Recherche(T, N, X)  // lit T[1] à T[N]\n    Debut := 1 ; Fin := N\n", 0), 0u)
        << pseudocode;
    EXPECT_TRUE(pseudocode.ends_with("\n    A := j si T[j] = X, sinon j − 1\n    renvoyer De, A\n")) << pseudocode;

    driver::Focus(*steps->CLangage);
    driver::Press(driver::Key::Down);  // Python
    EXPECT_EQ(steps->CLangage->ItemIndex(), 1);
    EXPECT_EQ(steps->LPhrase->Caption(), "Étape 1 sur 5\u00A0: Debut\u00A0=\u00A01, Fin\u00A0=\u00A07, Milieu\u00A0=\u00A0(1\u00A0+\u00A07)\u00A0//\u00A02 = 4.");
    EXPECT_EQ(steps->GEtapes->Cell(0, 5), "Debut = 1, Fin = 7");
    driver::Focus(*steps->GAlgo);
    driver::Press(driver::Key::CtrlC);
    EXPECT_EQ(driver::Copied(),
              "def recherche(T, N, X):  # lit T[1] à T[N]\n"
              "    Debut, Fin = 1, N\n"
              "    Milieu = (Debut + Fin) // 2\n"
              "    while Fin > Debut and T[Milieu] != X:\n"
              "        if X < T[Milieu]: Fin = Milieu - 1\n"
              "        else: Debut = Milieu + 1\n"
              "        Milieu = (Debut + Fin) // 2\n"
              "    if Milieu == 0 or T[Milieu] != X:\n"
              "        return 0, 0  # X est absent\n"
              "    i = Milieu  # parcours vers la gauche\n"
              "    while T[i] == X and i != Debut: i = i - 1\n"
              "    De = i if T[i] == X else i + 1\n"
              "    j = Milieu  # parcours vers la droite\n"
              "    while T[j] == X and j != Fin: j = j + 1\n"
              "    A = j if T[j] == X else j - 1\n"
              "    return De, A\n");
    driver::Focus(*steps->GEtapes);
    driver::Press(driver::Key::CtrlC);
    const std::string table = driver::Copied();
    EXPECT_EQ(table.rfind("Liste\t1\t3\t5\t5\t5\t8\t9\nX\t7\nDe\t0\nA\t0\n\n", 0), 0u) << table;
    EXPECT_NE(table.find("\n1\t1\t7\t4\t\tDebut = 1, Fin = 7\n"), std::string::npos) << table;
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// Where position p shows in a list's grid: the cell of a positions' row that
// starts with its number, its value just below; or {-1, -1}.
struct GridCell {
    int row = -1, column = -1;
};
GridCell PositionIn(const forms::TStringGrid& grid, int p) {
    for (int r = 0; r < grid.RowCount(); r += 2) {
        for (int c = 1; c <= 10; ++c) {
            const std::string text = grid.Cell(r, c);
            if (text.substr(0, text.find(' ')) == std::to_string(p)) return {r, c};
        }
    }
    return {};
}

// A class reads every step whole where the window opens, beside the main
// window on the screen the test runs on, at the zooms a teacher uses there:
// the step's sentence, both rows of the position it is about, the line of the
// algorithm it is at and its row of the table show at once (a list of ten
// whole), the window never scrolls sideways, and its first step shows the
// window's top.
TEST_F(Behaviour, EveryStepReadsWholeAtEveryZoom) {
    std::string hundred;
    for (int k = 0; k < 100; ++k) hundred += std::to_string(2 * k) + "\n";
    const struct {
        const char* name;
        std::string list, x;
    } searches[] = {
        {"10 values", "3\n7\n10\n15\n19\n23\n23\n40\n52\n60", "23"},
        {"100 values", hundred, "100"},
    };
    const forms::Bounds screen = forms::native::WorkArea(form->Part());
    // 250 % is for a projector's 1024 by 768 at the usual 96 DPI; a screen
    // holding less text than that is not shown so large.
    const int dpi = driver::ScreenDpi(*form);
    const bool projector = screen.Width * 96 / dpi >= 1000 && screen.Height * 96 / dpi >= 700;
    for (const auto& search : searches) {
        Type(search.list, search.x);
        Press();
        driver::Press(driver::Key::F2);
        TFDeroulement* steps = form->FDeroulement();
        ASSERT_NE(steps, nullptr);
        ASSERT_NE(steps->Montree(), nullptr);
        const vesk::Deroulement& d = *steps->Montree();
        for (const int zoom : {100, 150, 250}) {
            // On a smaller screen, a window that big scrolls: it follows the
            // step, its sentence at least.
            const bool whole = zoom <= 150 || projector;
            steps->Agrandit(zoom);
            driver::Pump();
            driver::Focus(*steps->GEtapes);
            for (int k = 0; k < static_cast<int>(d.Etapes.size()); ++k) {
                steps->LCompte->BringIntoView();  // the costs at the bottom read, the window follows the step
                driver::Pump();
                steps->Va(k);
                driver::Pump();
                const vesk::Etape& e = d.Etapes[static_cast<std::size_t>(k)];
                const std::string at = std::string(search.name) + " at " + std::to_string(zoom) + " %, step " +
                                       std::to_string(k + 1) + " on a screen of " + std::to_string(screen.Width) +
                                       " by " + std::to_string(screen.Height);
                if (k == 0) {
                    EXPECT_TRUE(driver::ShownWhole(*steps->LEtat)) << at;
                }
                EXPECT_TRUE(driver::ShownWhole(*steps->LPhrase)) << at;
                EXPECT_FALSE(driver::ScrollsSideways(*steps)) << at;
                if (whole) {
                    if (const int p = e.Lue != 0 ? e.Lue : e.Milieu; p != 0) {
                        const GridCell cell = PositionIn(*steps->GListe, p);
                        EXPECT_TRUE(driver::CellShown(*steps->GListe, cell.row, cell.column)) << at << ": position " << p;
                        EXPECT_TRUE(driver::CellShown(*steps->GListe, cell.row + 1, cell.column)) << at << ": value " << p;
                    }
                    EXPECT_TRUE(driver::CellShown(*steps->GAlgo, e.Ligne, 0)) << at << ": algorithm line " << e.Ligne + 1;
                    EXPECT_TRUE(driver::CellShown(*steps->GEtapes, k, 0)) << at << ": its row of the table";
                    // At the designed size the row reads whole, its decision
                    // included: the algorithm beside it gives the room it
                    // does not need.
                    for (int c = 0; zoom == 100 && projector && c < 6; ++c) {
                        EXPECT_TRUE(driver::CellShown(*steps->GEtapes, k, c, true)) << at << ": column " << c + 1 << " of its row";
                    }
                    // The textbook's ten show whole, every position over its value.
                    for (int p = 1; k == 0 && d.Cellules.size() <= 10 && p <= static_cast<int>(d.Cellules.size()); ++p) {
                        const GridCell cell = PositionIn(*steps->GListe, p);
                        EXPECT_TRUE(driver::CellShown(*steps->GListe, cell.row, cell.column) &&
                                    driver::CellShown(*steps->GListe, cell.row + 1, cell.column))
                            << at << ": position " << p << " of " << d.Cellules.size();
                    }
                }
                if (HasFailure()) break;
            }
            if (HasFailure()) break;
        }
        steps->Agrandit(100);  // as the other tests expect it
        steps->Close();
        if (HasFailure()) break;
    }
    EXPECT_TRUE(errors.empty());
}

// An exercise is projected too: at every zoom, every question reads whole with
// what answers it (a choice its buttons alone), the step it is about and the
// last answer's feedback, the window never scrolling sideways, the answers'
// titles whole; and the next run opens it at the zoom kept.
TEST_F(Behaviour, EveryQuestionReadsWholeAtEveryZoom) {
    TFExercice* exercice = Exercise(4217);
    ASSERT_NE(exercice, nullptr);
    const forms::Bounds screen = forms::native::WorkArea(form->Part());
    const int dpi = driver::ScreenDpi(*form);
    const bool projector = screen.Width * 96 / dpi >= 1000 && screen.Height * 96 / dpi >= 700;
    const int font = driver::FontPixels(*exercice->LQuestion);
    for (const int zoom : {100, 150, 250}) {
        exercice->Agrandit(zoom);
        driver::Pump();
        for (int column = 0; column < 4; ++column) {  // the answers' table, in the attempt zoomed
            EXPECT_TRUE(driver::TitleShownWhole(*exercice->GReponses, column)) << "column " << column << " at " << zoom << " %";
        }
        exercice->Ouvre(4217);
        exercice->Focalise();  // as opening it by its number does
        driver::Pump();
        for (int k = 0; const vesk::Question* q = exercice->Courant().Courante(); ++k) {
            const std::string at = "at " + std::to_string(zoom) + " %, question " + std::to_string(k + 1) +
                                   " on a screen of " + std::to_string(screen.Width) + " by " +
                                   std::to_string(screen.Height);
            const forms::TControl& answer = q->Choix.empty() ? static_cast<const forms::TControl&>(*exercice->EReponse)
                                                             : *exercice->BChoix1;
            EXPECT_TRUE(driver::HasFocus(answer)) << at;
            EXPECT_TRUE(driver::ShownWhole(*exercice->LQuestion)) << at;
            EXPECT_TRUE(driver::ShownWhole(answer)) << at;
            if (!q->Choix.empty()) {  // answered by its buttons alone, no greyed field above them
                EXPECT_FALSE(driver::ShownWhole(*exercice->EReponse)) << at;
                EXPECT_FALSE(driver::ShownWhole(*exercice->BValider)) << at;
            }
            EXPECT_FALSE(driver::ScrollsSideways(*exercice)) << at;
            if (zoom <= 150 || projector) {
                EXPECT_TRUE(driver::ShownWhole(*exercice->LPhrase)) << at;
                if (k > 0) {
                    EXPECT_TRUE(driver::ShownWhole(*exercice->LRetour)) << at;
                }
            }
            if (HasFailure()) break;
            exercice->Repond(q->Bonne);
            driver::Pump();
        }
        if (HasFailure()) break;
    }
    EXPECT_GT(driver::FontPixels(*exercice->LQuestion), font);
    EXPECT_EQ(forms::ReadSetting("ExerciceZoom", 0, 0, 1000), 250);

    form = std::make_unique<TFVesk>();  // the next run
    driver::Show(*form);
    form->MontreExercice();
    ASSERT_NE(form->FExercice(), nullptr);
    EXPECT_EQ(form->FExercice()->Zoom(), 250);
    driver::Activate(*form->FExercice());
    driver::Press(driver::Key::Ctrl0);
    EXPECT_EQ(form->FExercice()->Zoom(), 100);
    EXPECT_EQ(driver::FontPixels(*form->FExercice()->LQuestion), font);
    EXPECT_TRUE(errors.empty());
}

// Before any search the step buttons do nothing, so they are off, and the
// empty table's titles read whole at any zoom; the algorithm's marked line is
// the search's, whatever row the user clicks.
TEST_F(Behaviour, IdleStepControlsAreOffAndTheMarkedLineIsTheSearchs) {
    driver::Press(driver::Key::F2);
    TFDeroulement* steps = form->FDeroulement();
    ASSERT_NE(steps, nullptr);
    driver::Activate(*steps);
    for (const forms::TButton* button : {steps->BPremiere, steps->BPrecedente, steps->BSuivante, steps->BDerniere}) {
        EXPECT_FALSE(driver::Enabled(*button)) << button->Caption();
    }
    for (const int zoom : {100, 250, 100}) {
        steps->Agrandit(zoom);
        driver::Pump();
        for (int column = 0; column < 6; ++column) {
            EXPECT_TRUE(driver::TitleShownWhole(*steps->GEtapes, column)) << "column " << column << " at " << zoom << " %";
        }
    }
    driver::ClickCell(*steps->GAlgo, 3, 0);
    EXPECT_EQ(steps->GAlgo->SelectedRow(), -1);

    Type("1\n3\n5\n5\n5\n8\n9", "5");
    Press();
    EXPECT_TRUE(driver::Enabled(*steps->BSuivante));
    driver::Activate(*steps);
    steps->Va(2);
    const int marked = steps->GAlgo->SelectedRow();
    ASSERT_GE(marked, 0);
    driver::ClickCell(*steps->GAlgo, marked == 0 ? 1 : 0, 0);
    EXPECT_EQ(steps->GAlgo->SelectedRow(), marked);
    EXPECT_EQ(steps->Etape(), 2);
    EXPECT_TRUE(errors.empty());
}

// After a search on a shorter list, the cells past its end show nothing and
// carry no frame, whether the window stayed open or was opened again.
TEST_F(Behaviour, NoStepCellOutlivesItsList) {
    for (const bool reopened : {false, true}) {
        SCOPED_TRACE(reopened ? "closed and opened again" : "left open");
        TFDeroulement* steps = Steps("1\n3\n5\n5\n5\n8\n9", "5");
        ASSERT_NE(steps, nullptr);
        const GridCell seventh = PositionIn(*steps->GListe, 7);
        EXPECT_EQ(steps->GListe->Cell(seventh.row + 1, seventh.column), "9");
        steps->Va(8);  // the last step, past the shorter search's last
        if (reopened) steps->Close();
        Type("4\n8\n15", "8");
        Press();
        if (reopened) driver::Press(driver::Key::F2);
        ASSERT_EQ(form->FDeroulement(), steps);
        EXPECT_EQ(steps->Etape(), 0);
        EXPECT_EQ(steps->LEtat->Caption(), "Recherche de X = 8 dans une liste de 3\u00A0nombres.");
        const GridCell second = PositionIn(*steps->GListe, 2);
        EXPECT_EQ(steps->GListe->Cell(second.row, second.column), "2 M");
        for (int row = 0; row < 2; ++row) {
            for (int column = 4; column <= 10; ++column) {
                EXPECT_EQ(steps->GListe->Cell(row, column), "") << "row " << row << ", column " << column;
                EXPECT_EQ(driver::CellFrame(*steps->GListe, row, column), forms::Border::None)
                    << "row " << row << ", column " << column;
            }
        }
    }
    EXPECT_TRUE(errors.empty());
}

// Ctrl+C and the button copy the search shown as the table a spreadsheet
// takes; before any search there is nothing to copy.
TEST_F(Behaviour, TheStepWindowCopiesItsStepsAsATable) {
    form->MontreDeroulement();
    TFDeroulement* steps = form->FDeroulement();
    ASSERT_NE(steps, nullptr);
    driver::Activate(*steps);
    EXPECT_FALSE(driver::Enabled(*steps->BCopier));
    driver::SetClipboard("avant");
    driver::Focus(*steps->GEtapes);
    driver::Press(driver::Key::CtrlC);
    EXPECT_EQ(driver::Copied(), "avant");

    Type("1\n3\n5\n5\n5\n8\n9", "5");
    Press();
    driver::Activate(*steps);
    EXPECT_TRUE(driver::Enabled(*steps->BCopier));
    driver::Focus(*steps->GEtapes);
    driver::Press(driver::Key::CtrlC);
    // The whole table is the unit tests'; here, that the window copies it.
    const std::string copied = driver::Copied();
    EXPECT_EQ(copied.rfind("Liste\t1\t3\t5\t5\t5\t8\t9\nX\t5\nDe\t3\nA\t5\n\n"
                           "Étape\tDebut\tFin\tMilieu, i ou j\tCase lue\tDécision\n1\t1\t7\t4\t\tDebut := 1, Fin := 7\n",
                           0),
              0u)
        << copied;
    EXPECT_TRUE(copied.ends_with("\n9\t1\t7\t4\t\tde 3 à 5\n")) << copied;
    driver::SetClipboard("avant");
    driver::Focus(*steps->BCopier);
    driver::Press(driver::Key::Space);  // the button's key, though Space also plays the steps
    EXPECT_EQ(driver::Copied(), copied);
    EXPECT_FALSE(steps->EnMarche());
    EXPECT_TRUE(errors.empty());
}

// A step button greyed at the first or the last step, with the focus on it,
// hands the focus to its opposite, so that the keyboard goes on stepping (the
// Tab chain's next enabled control is "Lecture", which Space would start).
TEST_F(Behaviour, AStepButtonGreyedWithTheFocusHandsItToItsOpposite) {
    TFDeroulement* steps = Steps("1\n3\n5\n5\n5\n8\n9", "5");
    ASSERT_NE(steps, nullptr);
    const int last = static_cast<int>(steps->Montree()->Etapes.size()) - 1;
    const struct {
        forms::TButton* pressed;
        int from, to;
        forms::TButton* then;
        int again;  // the step it goes to, pressed
    } cases[] = {
        {steps->BSuivante, last - 1, last, steps->BPrecedente, last - 1},
        {steps->BPrecedente, 1, 0, steps->BSuivante, 1},
        {steps->BDerniere, 0, last, steps->BPremiere, 0},
        {steps->BPremiere, last, 0, steps->BDerniere, last},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pressed->Caption());
        steps->Va(c.from);
        driver::Focus(*c.pressed);
        driver::Press(driver::Key::Space);
        EXPECT_EQ(steps->Etape(), c.to);
        EXPECT_FALSE(driver::Enabled(*c.pressed));
        EXPECT_TRUE(driver::HasFocus(*c.then));
        driver::Press(driver::Key::Space);  // steps back the other way
        EXPECT_EQ(steps->Etape(), c.again);
        EXPECT_FALSE(steps->EnMarche());
    }
    EXPECT_TRUE(errors.empty());
}

// P and the button play the steps at the chosen pace, driven here by the
// timer's own tick: each tick shows the next step, the last one stops it, and
// a step the user asks for, or a new search, stops it too.
TEST_F(Behaviour, TheStepsPlayAtTheChosenPaceAndStop) {
    TFDeroulement* steps = Steps("1\n3\n5\n5\n5\n8\n9", "5");
    ASSERT_NE(steps, nullptr);
    EXPECT_EQ(steps->Minuteur.Interval(), 1000);
    driver::Choose(*steps->CVitesse, 0);
    EXPECT_EQ(steps->Minuteur.Interval(), 250);

    driver::Focus(*steps->GEtapes);
    driver::Press(driver::Key::P);
    EXPECT_TRUE(steps->EnMarche());
    EXPECT_EQ(steps->BJoue->Caption(), "Pause");
    steps->Minuteur.Tick();
    steps->Minuteur.Tick();
    EXPECT_EQ(steps->Etape(), 2);
    EXPECT_EQ(steps->LPhrase->Caption(),
              "Étape 3 sur 9\u00A0: parcours séquentiel vers la gauche depuis Milieu, i = 4\u00A0; T[4] = 5 est égal à X, on "
              "recule, i\u00A0:=\u00A03.");
    driver::Press(driver::Key::Right);  // a step asked for stops the playing
    EXPECT_FALSE(steps->EnMarche());
    EXPECT_EQ(steps->Etape(), 3);
    EXPECT_EQ(steps->BJoue->Caption(), "Lecture");

    driver::Focus(*steps->BJoue);
    driver::Press(driver::Key::Space);
    for (int k = 0; k < 20 && steps->EnMarche(); ++k) steps->Minuteur.Tick();
    EXPECT_FALSE(steps->EnMarche());  // stopped at the last step
    EXPECT_EQ(steps->Etape(), 8);
    driver::Focus(*steps->GEtapes);
    driver::Press(driver::Key::P);  // from the last step: from the first again
    EXPECT_TRUE(steps->EnMarche());
    EXPECT_EQ(steps->Etape(), 0);

    // The main window answers at once while the steps play, and a new search stops them.
    Type("4\n8\n15", "8");
    Press();
    EXPECT_EQ(form->EDe->Text(), "2");
    driver::Pump();
    EXPECT_FALSE(steps->EnMarche());
    EXPECT_TRUE(errors.empty());
}

// The algorithm in Python has the same lines, and a step frames the same ones.
TEST_F(Behaviour, PythonFramesTheSameLinesAsThePseudocode) {
    TFDeroulement* steps = Steps("1\n3\n5\n5\n5\n8\n9", "7");
    ASSERT_NE(steps, nullptr);
    steps->Va(1);
    const auto framed = [&] {
        std::vector<int> rows;
        for (int row = 0; row < steps->GAlgo->RowCount(); ++row) {
            if (driver::CellFrame(*steps->GAlgo, row, 0) != forms::Border::None) rows.push_back(row);
        }
        return rows;
    };
    EXPECT_EQ(framed(), (std::vector<int>{3, 5, 6}));  // the loop's test, the branch taken, the new middle
    EXPECT_EQ(steps->GAlgo->SelectedRow(), 5);
    driver::Choose(*steps->CLangage, 1);
    EXPECT_EQ(steps->GAlgo->Cell(2, 0), "    Milieu = (Debut + Fin) // 2");
    // The step's sentence and its table row are in the language chosen at once.
    EXPECT_NE(steps->LPhrase->Caption().find("donc Debut\u00A0=\u00A05"), std::string::npos) << steps->LPhrase->Caption();
    EXPECT_EQ(steps->LPhrase->Caption().find(":="), std::string::npos) << steps->LPhrase->Caption();
    EXPECT_EQ(steps->GEtapes->Cell(1, 5), "Debut = 5");
    EXPECT_EQ(framed(), (std::vector<int>{3, 5, 6}));
    EXPECT_EQ(steps->GAlgo->SelectedRow(), 5);
    EXPECT_EQ(steps->Etape(), 1);
    driver::Choose(*steps->CLangage, 0);  // as the other tests expect it
    EXPECT_TRUE(errors.empty());
}

// Ctrl++ up to 250 % and Ctrl+- and Ctrl+0 back, every text growing from the
// design; size and pace are there again in a window made anew, and a size or
// pace the settings hold that is none of those offered gives the designed one.
TEST_F(Behaviour, TheStepWindowZoomsAndRemembers) {
    TFDeroulement* steps = Steps("1\n3\n5\n5\n5\n8\n9\n11\n13\n15", "13");
    ASSERT_NE(steps, nullptr);
    const int font = driver::FontPixels(*steps->GListe);
    driver::Focus(*steps->GEtapes);
    for (int k = 0; k < 8; ++k) driver::Press(driver::Key::CtrlPlus);
    EXPECT_EQ(steps->Zoom(), 250);
    EXPECT_NEAR(driver::FontPixels(*steps->GListe), font * 2.5, 1.0);  // rounded once, from the design
    driver::Focus(*steps->GEtapes);
    driver::Press(driver::Key::CtrlMinus);
    EXPECT_EQ(steps->Zoom(), 200);
    driver::Choose(*steps->CVitesse, 4);
    {
        TFDeroulement again(form.get());
        EXPECT_EQ(again.Zoom(), 200);
        EXPECT_EQ(again.Minuteur.Interval(), 2000);
    }
    driver::Focus(*steps->GEtapes);
    driver::Press(driver::Key::Ctrl0);
    EXPECT_EQ(steps->Zoom(), 100);
    EXPECT_EQ(driver::FontPixels(*steps->GListe), font);
    driver::Choose(*steps->CVitesse, 2);

    forms::WriteSetting("DeroulementZoom", 4000);
    forms::WriteSetting("DeroulementDureeEtape", 1234);
    {
        TFDeroulement again(form.get());
        EXPECT_EQ(again.Zoom(), 100);
        EXPECT_EQ(again.Minuteur.Interval(), 1000);
    }
    forms::WriteSetting("DeroulementZoom", 100);
    forms::WriteSetting("DeroulementDureeEtape", 1000);
    EXPECT_TRUE(errors.empty());
}

// F4 opens the variants window on its first choice; a choice changed by
// keyboard rewrites the lines that follow from it and drops the verdict said;
// Vérifier says what breaks the variant, the main window's last search tried
// after the small lists when its list is in order; and the step window plays
// the case that breaks it.
TEST_F(Behaviour, AVariantChosenByKeyboardIsCheckedAndItsCounterexamplePlayed) {
    Type("1\n2\n2\n3", "2");
    Press();
    driver::Press(driver::Key::F4);
    TFVariantes* variantes = form->FVariantes();
    ASSERT_NE(variantes, nullptr);
    ASSERT_TRUE(driver::Visible(*variantes));
    EXPECT_TRUE(driver::HasFocus(*variantes->CLangage));  // the first control, as seen from the top
    EXPECT_EQ(variantes->LLignes[3]->Caption(), "    tant que");
    EXPECT_EQ(variantes->LCas->Caption(), "Votre dernière recherche est essayée aussi\u00A0: la liste 1 2 2 3 avec X = 2.");
    const auto verifie = [&] {
        driver::Focus(*variantes->BVerifier);
        driver::Press(driver::Key::Space);
        return variantes->LVerdict->Caption();
    };
    EXPECT_EQ(verifie(), "Correcte sur les 601 cas essayés.");
    EXPECT_FALSE(driver::Enabled(*variantes->BPasAPas));  // no case to show
    // In Python, the same variant, and what was said of it.
    driver::Choose(*variantes->CLangage, 1);
    EXPECT_EQ(variantes->LLignes[4]->Caption(), "        if X < T[Milieu]:");
    EXPECT_EQ(variantes->CChoix[2]->ItemIndex(), 0);
    EXPECT_EQ(variantes->LVerdict->Caption(), "Correcte sur les 601 cas essayés.");
    driver::Choose(*variantes->CLangage, 0);

    driver::Focus(*variantes->CChoix[1]);
    driver::Press(driver::Key::Down);  // the middle rounded up
    EXPECT_EQ(variantes->CChoix[1]->ItemIndex(), 1);
    EXPECT_EQ(variantes->LLignes[6]->Caption(), "        Milieu := (Debut + Fin + 1) div 2");
    EXPECT_EQ(variantes->LVerdict->Caption(), "");
    for (int k = 0; k < 7; ++k) driver::Press(driver::Key::Tab);  // past the other choices, in the order seen
    EXPECT_TRUE(driver::HasFocus(*variantes->BVerifier));
    driver::Press(driver::Key::Space);
    EXPECT_EQ(variantes->LVerdict->Caption(), "La variante lit T[1], hors du tableau, quand la liste est vide (X = 0)."
                                              " C’est le premier des 600 petits cas qui la met en défaut\u00A0; votre dernière recherche est essayée après eux.");

    variantes->BProgramme->Click();
    driver::Focus(*variantes->CChoix[4]);
    driver::Press(driver::Key::Down);
    driver::Press(driver::Key::Down);  // the walk to the left reads T[i] before it tests i
    EXPECT_EQ(variantes->CChoix[1]->ItemIndex(), 0);
    EXPECT_EQ(variantes->LLignes[11]->Caption(), "    De := i + 1");
    EXPECT_EQ(verifie(), "La variante lit T[0], hors du tableau, pour la liste 1 avec X = 1. C’est le premier des 600 petits cas qui la met en défaut\u00A0; votre dernière recherche est essayée après eux.");

    // That case, step by step in the step window, on the variant's lines.
    driver::Press(driver::Key::Tab);
    EXPECT_TRUE(driver::HasFocus(*variantes->BPasAPas));
    driver::Press(driver::Key::Space);
    TFDeroulement* steps = form->FDeroulement();
    ASSERT_NE(steps, nullptr);
    ASSERT_TRUE(driver::Visible(*steps));
    EXPECT_EQ(steps->LEtat->Caption(), "Une variante de l’algorithme\u00A0: recherche de X = 1 dans une liste de 1\u00A0nombre.");
    EXPECT_EQ(steps->LCompte->Caption(), "L’algorithme du programme renvoie De = 1, A = 1 sur cette liste.");
    EXPECT_EQ(steps->GAlgo->Cell(10, 0), "    tant que T[i] = X et i ≥ 1 : i := i − 1");
    EXPECT_EQ(steps->GAlgo->Cell(11, 0), "    De := i + 1");
    driver::Activate(*steps);
    driver::Press(driver::Key::End);
    EXPECT_EQ(steps->LPhrase->Caption(), "Étape 4 sur 4\u00A0: la variante lirait T[0], hors de la liste (positions 1 à 1)\u00A0; "
                                         "on l’arrête avant.");
    EXPECT_EQ(driver::CellFrame(*steps->GAlgo, 10, 0), forms::Border::Thick);
    driver::Choose(*steps->CLangage, 1);
    EXPECT_EQ(steps->GAlgo->Cell(10, 0), "    while T[i] == X and i >= 1: i = i - 1");
    driver::Choose(*steps->CLangage, 0);

    driver::Activate(*form);
    Type("5\n3", "3");
    Press();
    EXPECT_EQ(variantes->LCas->Caption(),
              "Votre dernière recherche n’est pas essayée\u00A0: sa liste n’est pas dans l’ordre croissant.");
    EXPECT_EQ(variantes->LVerdict->Caption(), "");
    driver::Activate(*variantes);
    driver::Press(driver::Key::Escape);
    EXPECT_FALSE(driver::Visible(*variantes));
    EXPECT_TRUE(errors.empty());
}

// In a window too short for the algorithm (zoomed on a projector), the
// verdict, under the button that made it, shows once the check is done, and
// the button with it.
TEST_F(Behaviour, TheVerdictShowsInAWindowTooShortForTheAlgorithm) {
    form->MontreVariantes();
    TFVariantes* variantes = form->FVariantes();
    ASSERT_NE(variantes, nullptr);
    driver::Activate(*variantes);
    const forms::Bounds placed = forms::native::OuterBounds(variantes->Part());
    forms::native::SetOuterBounds(variantes->Part(), {placed.Left, placed.Top, placed.Width, placed.Height / 2});
    driver::Pump();
    driver::Focus(*variantes->CChoix[0]);
    driver::Press(driver::Key::Down);  // Fin ≥ Debut: correct
    driver::Focus(*variantes->CChoix[5]);
    driver::Press(driver::Key::Tab);  // on to the button, brought into view
    EXPECT_TRUE(driver::HasFocus(*variantes->BVerifier));
    EXPECT_TRUE(driver::ShownWhole(*variantes->BVerifier));
    driver::Press(driver::Key::Space);
    EXPECT_EQ(variantes->LVerdict->Caption(), "Correcte sur les 600 cas essayés.");
    EXPECT_TRUE(driver::ShownWhole(*variantes->LVerdict));
    EXPECT_TRUE(driver::ShownWhole(*variantes->BVerifier));
    EXPECT_TRUE(errors.empty());
}

// A challenge taken up by its number shows its variant's lines whole, with no
// check to give the answer away; each search of the main window is a try,
// told whether it breaks the variant; Ctrl+C copies the challenge and its
// tries, and the program's own algorithm ends it.
TEST_F(Behaviour, AChallengeIsTakenUpByNumberAndTriedFromTheMainWindow) {
    form->MontreVariantes();
    TFVariantes* variantes = form->FVariantes();
    ASSERT_NE(variantes, nullptr);
    driver::Activate(*variantes);
    driver::Focus(*variantes->EDefi);
    variantes->EDefi->SetText("");
    driver::Type("1133");
    driver::Press(driver::Key::Enter);
    ASSERT_NE(variantes->Defi(), nullptr);
    EXPECT_EQ(variantes->Defi()->Numero, 1133);
    EXPECT_EQ(variantes->LDefiEnonce->Caption().rfind("Défi n° 1133\u00A0: cette variante a au moins une faute.", 0), 0u);
    EXPECT_EQ(variantes->LLignes[3]->Caption(), "    tant que Fin > Debut + 1 et T[Milieu] ≠ X :");
    EXPECT_EQ(variantes->LLignes[5]->Caption(), "        sinon Debut := Milieu");
    EXPECT_FALSE(driver::Enabled(*variantes->BVerifier));
    // In Python, each line as wide as its text, longer there.
    driver::Choose(*variantes->CLangage, 1);
    EXPECT_EQ(variantes->LLignes[7]->Caption(), "    if Milieu == 0 or T[Milieu] != X:");
    EXPECT_GE(driver::BoundsOf(*variantes->LLignes[7]).Width, driver::CaptionWidth(*variantes->LLignes[7]));
    driver::Choose(*variantes->CLangage, 0);

    const auto tente = [&](const std::string& list, const std::string& value) {
        driver::Activate(*form);
        Type(list, value);
        Press();
        return variantes->LEssai->Caption();
    };
    EXPECT_EQ(tente("1\n2\n3", "2"), "Essai 1\u00A0: pour la liste 1 2 3 avec X = 2, la variante renvoie De = 2, A = 2, "
                                      "comme l’algorithme du programme\u00A0; cherchez encore.");
    EXPECT_EQ(tente("3\n1", "1"),
              "Essai non compté\u00A0: la liste de votre dernière recherche n’est pas dans l’ordre croissant.");
    EXPECT_EQ(tente("", "0"), "Essai 2\u00A0: défi réussi\u00A0! Pour la liste vide avec X = 0, la variante lit T[1], "
                              "hors de la liste\u00A0; l’algorithme du programme renvoie De = 0, A = 0. Vérifier est de "
                              "nouveau disponible\u00A0: il essaie la variante sur tous les petits cas.");
    EXPECT_TRUE(driver::Enabled(*variantes->BVerifier));  // the check is the student's again
    // During a challenge the header says the algorithm is fixed, and no
    // longer asks for drop-downs that are not there; an empty list counts.
    EXPECT_EQ(variantes->LIntro->Caption().rfind("Pendant un défi, l’algorithme est fixé.", 0), 0u) << variantes->LIntro->Caption();
    EXPECT_NE(variantes->LDefiEnonce->Caption().find("Une liste vide est un essai aussi."), std::string::npos);

    driver::Activate(*variantes);
    driver::Focus(*variantes->BDefi);
    driver::Press(driver::Key::CtrlC);
    const std::string copied = driver::Copied();
    EXPECT_EQ(copied.rfind("Défi n° 1133\u00A0: trouvez une liste qui met cette variante en défaut.\n"
                           "fonction Recherche(T, N, X)  // lit T[1] à T[N]\n", 0), 0u) << copied;
    EXPECT_TRUE(copied.ends_with("\n\nEssai 1\u00A0: pour la liste 1 2 3 avec X = 2, la variante renvoie De = 2, A = 2, "
                                 "comme l’algorithme du programme\u00A0; cherchez encore.\nEssai 2\u00A0: défi réussi\u00A0! "
                                 "Pour la liste vide avec X = 0, la variante lit T[1], hors de la liste\u00A0; "
                                 "l’algorithme du programme renvoie De = 0, A = 0.\n")) << copied;

    // A number that is none is refused with a word, the challenge kept.
    driver::Focus(*variantes->EDefi);
    variantes->EDefi->SetText("12a");
    driver::Press(driver::Key::Enter);
    EXPECT_EQ(variantes->LEssai->Caption(), "«\u00A012a\u00A0» n’est pas un numéro de défi\u00A0: tapez un numéro de 1 à 9999.");
    EXPECT_EQ(variantes->Defi()->Numero, 1133);
    EXPECT_EQ(variantes->EDefi->Text(), "1133");

    variantes->BProgramme->Click();
    driver::Pump();
    EXPECT_EQ(variantes->Defi(), nullptr);
    EXPECT_EQ(variantes->LLignes[3]->Caption(), "    tant que");
    EXPECT_EQ(variantes->CChoix[0]->ItemIndex(), 0);
    EXPECT_EQ(variantes->LDefiEnonce->Caption(), "");
    EXPECT_TRUE(errors.empty());
}

// The answer key lists every variant and its verdict; a row clicked is the
// variant the variants window shows; Ctrl+C copies the table.
TEST_F(Behaviour, TheAnswerKeyListsEveryVariantAndShowsTheOneChosen) {
    form->MontreVariantes();
    TFVariantes* variantes = form->FVariantes();
    ASSERT_NE(variantes, nullptr);
    driver::Activate(*variantes);
    driver::Focus(*variantes->BCorrige);
    driver::Press(driver::Key::Space);
    TFCorrige* corrige = variantes->FCorrige();
    ASSERT_NE(corrige, nullptr);
    ASSERT_TRUE(driver::Visible(*corrige));
    EXPECT_EQ(corrige->GVariantes->Cell(0, 0), "oui");
    EXPECT_EQ(corrige->GVariantes->Cell(1, 0), "non");
    EXPECT_EQ(corrige->GVariantes->Cell(4, 8), "La variante lit T[2], hors du tableau, pour la liste 1 avec X = 1.");
    EXPECT_EQ(corrige->GVariantes->Cell(431, 1), "Fin > Debut + 1");
    EXPECT_EQ(corrige->GVariantes->Cell(432, 0), "");  // no row past the last variant

    driver::ClickCell(*corrige->GVariantes, 4, 1);
    EXPECT_EQ(variantes->CChoix[5]->ItemIndex(), 2);
    EXPECT_EQ(variantes->LLignes[14]->Caption(), "    A := j − 1");
    driver::Press(driver::Key::CtrlC);
    EXPECT_EQ(driver::Copied().rfind("Correcte\tTest de la boucle\tMilieu\t", 0), 0u) << driver::Copied().substr(0, 200);
    driver::Press(driver::Key::Escape);
    EXPECT_FALSE(driver::Visible(*corrige));
    EXPECT_TRUE(errors.empty());
}

// A window dragged from a laptop's screen to a projector of another DPI is
// laid out in the new screen's font, and its tables' columns are fitted to
// it: their titles read whole, and nothing scrolls sideways; then back.
TEST_F(Behaviour, AWindowMovedToAScreenOfAnotherDpiIsFittedToIt) {
    TFDeroulement* steps = Steps("3\n7\n10\n15\n19\n23\n23\n40\n52\n60", "23");
    ASSERT_NE(steps, nullptr);
    TFExercice* exercice = Exercise(4217);
    ASSERT_NE(exercice, nullptr);
    exercice->Repond(exercice->Courant().Courante()->Bonne);
    form->MontreVariantes();
    ASSERT_NE(form->FVariantes(), nullptr);
    driver::Activate(*form->FVariantes());
    driver::Focus(*form->FVariantes()->BCorrige);
    driver::Press(driver::Key::Space);
    TFCorrige* corrige = form->FVariantes()->FCorrige();
    ASSERT_NE(corrige, nullptr);

    const struct {
        const char* name;
        forms::TForm* window;
        const forms::TStringGrid* table;
        int columns;
        const forms::TControl* text;
    } windows[] = {
        {"the step window", steps, steps->GEtapes, 6, steps->LPhrase},
        {"the exercise", exercice, exercice->GReponses, 4, exercice->LQuestion},
        {"the answer key", corrige, corrige->GVariantes, static_cast<int>(vesk::ColonnesDuCorrige().size()),
         corrige->LIntro},
    };
    const int dpi = driver::ScreenDpi(*form);
    for (const auto& w : windows) {
        const int font = driver::FontPixels(*w.text);
        for (const int moved : {dpi * 3 / 2, dpi}) {
            if (!driver::MoveToScreenOfDpi(*w.window, moved)) GTEST_SKIP() << "the toolkit scales a window itself";
            const std::string at = std::string(w.name) + " at " + std::to_string(moved) + " DPI";
            EXPECT_EQ(driver::ScreenDpi(*w.window), moved) << at;
            if (moved == dpi) {
                EXPECT_EQ(driver::FontPixels(*w.text), font) << at;
            } else {
                EXPECT_GT(driver::FontPixels(*w.text), font) << at;
            }
            for (int column = 0; column < w.columns; ++column) {
                EXPECT_TRUE(driver::TitleShownWhole(*w.table, column)) << at << ", column " << column;
            }
            EXPECT_FALSE(driver::ScrollsSideways(*w.window)) << at;
        }
    }
    EXPECT_TRUE(errors.empty());
}

// Every line of the algorithm reads whole at every zoom, in either language,
// with its drop-downs or as a challenge writes it out: on one line, or
// wrapped where the window is too narrow for it, never cut at its edge.
// The wheel over a drop-down that has not the focus scrolls the window and
// leaves the choice as it is: fifteen notches turned "Fin > Debut" into
// "Fin > Debut + 1" without a word.
TEST_F(Behaviour, TheWheelOverADropDownScrollsTheWindowAndChangesNoChoice) {
    form->MontreVariantes();
    TFVariantes* variantes = form->FVariantes();
    ASSERT_NE(variantes, nullptr);
    variantes->Agrandit(250);
    driver::Pump();
    driver::Focus(*variantes->BVerifier);
    variantes->LIntro->BringIntoView();
    driver::Pump();
    ASSERT_TRUE(driver::ShownWhole(*variantes->LIntro));
    const bool scrolls = !driver::ShownWhole(*variantes->BVerifier);
    const int before = variantes->CChoix[0]->ItemIndex();
    driver::Wheel(*variantes->CChoix[0], 15);
    EXPECT_EQ(variantes->CChoix[0]->ItemIndex(), before);
    EXPECT_EQ(variantes->LVerdict->Caption(), "");  // nothing was changed, nothing forgotten
    if (scrolls) {
        EXPECT_FALSE(driver::ShownWhole(*variantes->LIntro)) << "the window did not scroll";
    }
    variantes->Agrandit(100);
    EXPECT_TRUE(errors.empty());
}

TEST_F(Behaviour, EveryLineOfTheVariantsReadsWholeAtEveryZoom) {
    form->MontreVariantes();
    TFVariantes* variantes = form->FVariantes();
    ASSERT_NE(variantes, nullptr);
    const forms::Bounds screen = forms::native::WorkArea(form->Part());
    const int dpi = driver::ScreenDpi(*form);
    const bool projector = screen.Width * 96 / dpi >= 1000 && screen.Height * 96 / dpi >= 700;
    for (const int defi : {0, 1133}) {
        if (defi != 0) variantes->Releve(defi);
        for (const int zoom : {100, 150, 250}) {
            if (zoom > 150 && !projector) continue;
            variantes->Agrandit(zoom);
            for (const int langage : {0, 1}) {
                driver::Choose(*variantes->CLangage, langage);
                driver::Pump();
                EXPECT_FALSE(driver::ScrollsSideways(*variantes))
                    << zoom << " %, " << (langage ? "Python" : "pseudo-code") << (defi ? ", a challenge" : "");
                for (std::size_t k = 0; k < variantes->LLignes.size(); ++k) {
                    const forms::TLabel& ligne = *variantes->LLignes[k];
                    const forms::Bounds b = driver::BoundsOf(ligne);
                    EXPECT_TRUE(driver::CaptionWidth(ligne) <= b.Width || b.Height >= 2 * driver::FontPixels(ligne))
                        << "line " << k + 1 << " «" << ligne.Caption() << "» at " << zoom << " %, "
                        << (langage ? "Python" : "pseudo-code") << (defi ? ", a challenge" : "");
                }
            }
        }
    }
    variantes->Agrandit(100);
    EXPECT_TRUE(errors.empty());
}

// The variants window zooms for a projector as the step window does, and the
// next run opens it at the zoom kept.
TEST_F(Behaviour, TheVariantsWindowZoomsAndRemembers) {
    form->MontreVariantes();
    TFVariantes* variantes = form->FVariantes();
    ASSERT_NE(variantes, nullptr);
    driver::Activate(*variantes);
    const int font = driver::FontPixels(*variantes->LLignes[0]);
    driver::Press(driver::Key::CtrlPlus);
    driver::Press(driver::Key::CtrlPlus);
    EXPECT_EQ(variantes->Zoom(), 150);
    EXPECT_GT(driver::FontPixels(*variantes->LLignes[0]), font);
    EXPECT_EQ(forms::ReadSetting("VariantesZoom", 0, 0, 1000), 150);
    driver::Press(driver::Key::CtrlMinus);
    EXPECT_EQ(variantes->Zoom(), 125);

    form = std::make_unique<TFVesk>();  // the next run
    driver::Show(*form);
    form->MontreVariantes();
    ASSERT_NE(form->FVariantes(), nullptr);
    EXPECT_EQ(form->FVariantes()->Zoom(), 125);
    driver::Activate(*form->FVariantes());
    driver::Press(driver::Key::Ctrl0);
    EXPECT_EQ(form->FVariantes()->Zoom(), 100);
    EXPECT_EQ(driver::FontPixels(*form->FVariantes()->LLignes[0]), font);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
