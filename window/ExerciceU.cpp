#include "window/ExerciceU.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "platform/Conversions.h"
#include "platform/Settings.h"
#include "window/Agrandissement.h"
#include "window/model/Algorithme.h"
#include "window/GrilleListe.h"
#include "window/model/Texte.h"

namespace {

using vesk::N;

constexpr std::string_view kReglageNiveau = "ExerciceNiveau";
constexpr std::string_view kReglageZoom = "ExerciceZoom";

}  // namespace

TFExercice::TFExercice(forms::TForm* owner)
    : forms::TForm(ExerciceForm(), owner),
      LNumero(Control<forms::TLabel>("LNumero")),
      ENumero(Control<forms::TEdit>("ENumero")),
      BOuvrir(Control<forms::TButton>("BOuvrir")),
      LNiveau(Control<forms::TLabel>("LNiveau")),
      CNiveau(Control<forms::TChoice>("CNiveau")),
      BNouvel(Control<forms::TButton>("BNouvel")),
      LEnonce(Control<forms::TLabel>("LEnonce")),
      LListe(Control<forms::TLabel>("LListe")),
      GListe(Control<forms::TStringGrid>("GListe")),
      LPhrase(Control<forms::TLabel>("LPhrase")),
      LQuestion(Control<forms::TLabel>("LQuestion")),
      LReponse(Control<forms::TLabel>("LReponse")),
      EReponse(Control<forms::TEdit>("EReponse")),
      BValider(Control<forms::TButton>("BValider")),
      BChoix1(Control<forms::TButton>("BChoix1")),
      BChoix2(Control<forms::TButton>("BChoix2")),
      BChoix3(Control<forms::TButton>("BChoix3")),
      LRetour(Control<forms::TLabel>("LRetour")),
      LReponses(Control<forms::TLabel>("LReponses")),
      GReponses(Control<forms::TStringGrid>("GReponses")),
      LScore(Control<forms::TLabel>("LScore")),
      BRecommencer(Control<forms::TButton>("BRecommencer")),
      BCopier(Control<forms::TButton>("BCopier")) {
    std::vector<std::string> niveaux;
    for (const vesk::Niveau niveau : vesk::Niveaux) niveaux.emplace_back(vesk::NomDuNiveau(niveau));
    CNiveau->SetItems(niveaux);
    CNiveau->SetItemIndex(forms::ReadSetting(kReglageNiveau, 0, 0, static_cast<int>(vesk::Niveaux.size()) - 1));
    CNiveau->OnChange = [this] {
        forms::WriteSetting(kReglageNiveau, CNiveau->ItemIndex());
        Ouvre(exercice_->Enonce().Numero);  // the same number, at the level chosen; the focus stays on the list
    };
    GReponses->SetColumnTitles({"Question", "Votre réponse", "Bonne réponse", "Juste\u00A0?"});

    const auto ouvreLeNumeroTape = [this] {
        if (const auto numero = vesk::LitEntier(ENumero->Text(), 4); numero && *numero >= vesk::PremierNumero) {
            Ouvre(*numero);
            Focalise();
        } else {
            // The field keeps showing the exercise shown; what was typed is quoted.
            LRetour->SetCaption(vesk::Cite(ENumero->Text()) +
                                vesk::Typographie(" n’est pas un numéro d’exercice : tapez un numéro de 1 à 9999."));
            ENumero->SetText(N(exercice_->Enonce().Numero));
            ENumero->SetFocus();
            ENumero->SelectAll();
        }
    };
    ENumero->OnEnter = ouvreLeNumeroTape;
    BOuvrir->OnClick = ouvreLeNumeroTape;
    BNouvel->OnClick = [this] {
        Ouvre(vesk::NumeroAuHasard(exercice_->Enonce().Numero));
        Focalise();
    };

    EReponse->OnEnter = [this] { Valide(); };
    BValider->OnClick = [this] { Valide(); };
    forms::TButton* const choix[] = {BChoix1, BChoix2, BChoix3};
    for (std::size_t k = 0; k < 3; ++k) {
        choix[k]->OnClick = [this, k] {
            if (k < offerts_.size()) Choisit(offerts_[k]);
        };
    }
    OnKey(forms::Key::Less, [this] { Choisit(vesk::Choix::PlusPetit); });
    OnKey(forms::Key::Greater, [this] { Choisit(vesk::Choix::PlusGrand); });
    OnKey(forms::Key::Equal, [this] { Choisit(vesk::Choix::Egal); });
    // A position may be answered by clicking its cell, which leaves the focus
    // for the next question.
    GListe->SetFocusOnClick(false);
    GListe->OnClickCell = [this](int row, int column) {
        const vesk::Question* q = exercice_->Courante();
        const int position = vesk::PositionDe(row, column, parLigne_);
        if (q && q->Choix.empty() && position >= 1 &&
            position <= static_cast<int>(exercice_->Deroulement().Cellules.size())) {
            Repond(position);
        }
    };

    BRecommencer->OnClick = [this] {
        const std::string garde = Garde();
        exercice_->Recommence();
        LRetour->SetCaption(garde);
        Affiche();
        Focalise();
    };
    BCopier->OnClick = [this] { Copie(); };
    OnKey(forms::Key::CtrlC, [this] { Copie(); });
    OnKey(forms::Key::Escape, [this] { Close(); });

    // The list's grid shows as many positions to a row as fit it, and nothing typed is lost for it;
    // the answers' columns are as wide as their titles and answers in the font now.
    OnLaid = [this] {
        GReponses->FitToContents();
        if (!exercice_) return;
        DisposeListe();
        AfficheListe();
        Refit();  // the list's grid as tall as its rows now
    };
    ENumero->SetNumeric();
    EReponse->SetNumeric();
    Ouvre(vesk::NumeroAuHasard(0));
    Agrandissable(*this, kReglageZoom);  // at the zoom kept, the list's grid laid out anew (OnLaid)
}

void TFExercice::Agrandit(int percent) { ::Agrandit(*this, kReglageZoom, percent); }

vesk::Niveau TFExercice::Niveau() const {
    // An index outside the list is brought to the nearest level, so -1 gives the first one and the
    // array access stays in range.
    const int k = std::clamp(CNiveau->ItemIndex(), 0, static_cast<int>(vesk::Niveaux.size()) - 1);
    return vesk::Niveaux[static_cast<std::size_t>(k)];
}

// An attempt with answers is never dropped: the copy keeps it before the next.
std::string TFExercice::Garde() {
    if (!exercice_ || exercice_->Reponses().empty()) return {};
    tentatives_ += exercice_->TexteACopier() + "\n";
    return vesk::Typographie("Vos réponses précédentes sont gardées : « Copier l’exercice » les copie avec celles-ci.");
}

void TFExercice::Ouvre(int numero) {
    const std::string garde = Garde();
    exercice_.emplace(numero, Niveau());
    ENumero->SetText(N(exercice_->Enonce().Numero));
    LRetour->SetCaption(garde);
    DisposeListe();
    Affiche();
    Refit();  // the list's grid as tall as its rows
}

void TFExercice::DisposeListe() {
    const vesk::Deroulement& d = exercice_->Deroulement();
    std::vector<std::string> larges = vesk::TextesLesPlusLarges(d);
    for (const vesk::Cellule& c : d.Cellules) larges.push_back(c.Texte);
    parLigne_ = DisposeGrille(*GListe, d.Cellules.size(), larges);
}

void TFExercice::Valide() {
    const vesk::Question* q = exercice_->Courante();
    if (!q || !q->Choix.empty()) return;
    const int n = static_cast<int>(exercice_->Deroulement().Cellules.size());
    const auto position = vesk::LitEntier(EReponse->Text(), 3);
    if (!position || *position > n) {
        LRetour->SetCaption(vesk::Typographie("Tapez une position : un nombre entier de 0 à " + N(n) + "."));
        EReponse->SetFocus();
        return;
    }
    Repond(*position);
}

void TFExercice::Choisit(vesk::Choix choix) {
    // The common gate for buttons and keys. Choices and positions reach Repond as the same int, so
    // without this test pressing < while a position is asked would be taken as a position.
    // offerts_ is empty then, and the key is ignored.
    if (std::find(offerts_.begin(), offerts_.end(), choix) != offerts_.end()) Repond(static_cast<int>(choix));
}

void TFExercice::Repond(int reponse) {
    if (!exercice_ || exercice_->Fini()) return;
    const vesk::Exercice::Retour retour = exercice_->Repond(reponse);
    // Numbered, so that a screen reader hears each answer's, even two alike.
    LRetour->SetCaption(vesk::Typographie("Réponse " + N(static_cast<int>(exercice_->Reponses().size())) + " : ") +
                        retour.Texte);
    Affiche();
    Focalise();
}

void TFExercice::Copie() { CopyText(tentatives_ + exercice_->TexteACopier()); }

void TFExercice::Affiche() {
    const vesk::Exercice& e = *exercice_;
    const vesk::Deroulement& d = e.Deroulement();
    LEnonce->SetCaption(vesk::Typographie(
        vesk::TitreExercice(e.Enonce().Numero) + " : cherchez la première et la dernière position de X = " +
        e.Enonce().TexteX + " dans cette liste de " + N(static_cast<int>(d.Cellules.size())) +
        " nombres, en prévoyant chaque étape." +
        (vesk::EcritsAutrement(e.Enonce().Niveau) ? " Chaque nombre est lu comme un octet, de 0 à 255." : "")));
    const int k = e.EtapeMontree();
    LPhrase->SetCaption(k < 0 ? std::string()
                              : vesk::Typographie("Étape " + N(k + 1) + " : ") +
                                    d.Etapes[static_cast<std::size_t>(k)].Phrase);
    AfficheListe();

    const vesk::Question* q = e.Courante();
    offerts_ = q ? q->Choix : std::vector<vesk::Choix>{};
    LQuestion->SetCaption(q ? q->Texte
                            : vesk::Typographie("Exercice terminé : " + e.Score() +
                                                ". Recommencez-le, ou passez à un nouvel exercice."));
    MontreReponses(q);

    const std::vector<vesk::Question>& questions = e.Questions();
    const std::vector<int>& reponses = e.Reponses();
    GReponses->SetSize(static_cast<int>(reponses.size()), 4);
    for (std::size_t r = 0; r < reponses.size(); ++r) {
        const vesk::Question& asked = questions[r];
        const bool juste = reponses[r] == asked.Bonne;
        const int row = static_cast<int>(r);
        GReponses->SetCell(row, 0, asked.Texte);
        GReponses->SetCell(row, 1, vesk::TexteReponse(asked, reponses[r]));
        GReponses->SetCell(row, 2, vesk::TexteReponse(asked, asked.Bonne));
        GReponses->SetCell(row, 3, juste ? "oui" : "non");
        if (!juste) {
            for (int c = 1; c < 4; ++c) GReponses->SetCellStyle(row, c, {.Bold = true});
        }
    }
    GReponses->FitToContents();
    GReponses->SelectRow(reponses.empty() ? -1 : static_cast<int>(reponses.size()) - 1);
    LScore->SetCaption(reponses.empty() ? std::string() : e.Score());
}

// What answers the question now is shown before what answered the last goes,
// and the focus, where it was on that, goes straight to it: greyed or hidden
// with the focus on it, a control hands the focus on down the Tab chain first,
// and a screen reader would read each control on the way.
void TFExercice::MontreReponses(const vesk::Question* q) {
    const bool position = q && q->Choix.empty();
    const bool choisi = q && !position;  // answered by its buttons alone
    EReponse->SetText("");
    // A screen reader describes the control the focus goes to with what the
    // last answer got and the question now.
    const std::string annonce = (LRetour->Caption().empty() ? std::string() : LRetour->Caption() + " ") +
                                (q ? q->Texte : std::string());
    EReponse->SetHint(position ? annonce : std::string());
    forms::TButton* const choix[] = {BChoix1, BChoix2, BChoix3};
    for (std::size_t c = 0; c < offerts_.size() && c < 3; ++c) {
        static constexpr std::string_view kTouches[] = {" (touche <)", " (touche >)", " (touche =)"};
        const vesk::Choix quoi = offerts_[c];
        const bool touche = quoi == vesk::Choix::PlusPetit || quoi == vesk::Choix::PlusGrand || quoi == vesk::Choix::Egal;
        choix[c]->SetCaption(vesk::TexteChoix(quoi) + (touche ? std::string(kTouches[static_cast<std::size_t>(quoi)]) : ""));
        choix[c]->SetHint(c == 0 ? annonce + " " + vesk::TexteDit(quoi) : vesk::TexteDit(quoi));
    }
    // On first, what answers the question now; then the focus; then off, the rest.
    const auto regle = [&](bool allume) {
        for (std::size_t c = 0; c < 3; ++c) {
            const bool offert = c < offerts_.size();
            if (offert != allume) continue;
            choix[c]->SetVisible(offert);
            choix[c]->SetEnabled(offert);
        }
        if (position == allume) {
            EReponse->SetEnabled(position);
            BValider->SetEnabled(position);
        }
        if (!choisi == allume) {
            EReponse->SetVisible(!choisi);
            BValider->SetVisible(!choisi);
        }
    };
    regle(true);
    const bool answering = EReponse->Focused() || BValider->Focused() ||
                           std::any_of(std::begin(choix), std::end(choix), [](const forms::TButton* b) { return b->Focused(); });
    if (answering) Repondant()->SetFocus();
    regle(false);
}

forms::TControl* TFExercice::Repondant() const {
    const vesk::Question* q = exercice_->Courante();
    if (!q) return BRecommencer;
    return q->Choix.empty() ? static_cast<forms::TControl*>(EReponse) : BChoix1;
}

// The focus goes where the question is answered: the position's edit, the
// first choice, or, once it is over, Recommencer.
void TFExercice::Focalise() {
    forms::TControl* const reponse = Repondant();
    reponse->SetFocus();
    // Where the window is too small for it all, it shows the question and what
    // answers it first, then the step it is about, then the last feedback.
    LRetour->BringIntoView();
    LPhrase->BringIntoView();
    reponse->BringIntoView();
    LQuestion->BringIntoView();
}

// The list's grid as the step window lays it out (vesk::CaseDe): the positions
// with the marks of the step shown last, and below them the numbers as the
// list writes them; shaded as the step window shades them once a step is shown.
void TFExercice::AfficheListe() {
    const vesk::Deroulement& d = exercice_->Deroulement();
    const int k = exercice_->EtapeMontree();
    ::AfficheListe(*GListe, d, k < 0 ? nullptr : &d.Etapes[static_cast<std::size_t>(k)], parLigne_, true);
}
