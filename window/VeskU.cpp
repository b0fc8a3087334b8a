/*
 * Runs the main window's search and passes its outcome to the child windows. A press goes through
 * vesk::Effectue and leaves its result in derniere_ or its failure in echec_. The step and
 * variants windows are fed from derniere_, at once or deferred when already built, otherwise on
 * first opening. Each child pointer stays null until its window is first asked for.
 */
#include "window/VeskU.h"

#include <utility>

#include "platform/Conversions.h"
#include "search/Table.h"
#include "window/DeroulementU.h"
#include "window/ExerciceU.h"
#include "window/VariantesU.h"

TFVesk* FVesk = nullptr;

TFVesk::TFVesk()
    : forms::TForm(VeskForm()),
      BCherche(Control<forms::TButton>("BCherche")),
      ECherche(Control<forms::TEdit>("ECherche")),
      LX(Control<forms::TLabel>("LX")),
      GBTrouve(Control<forms::TGroupBox>("GBTrouve")),
      EDe(Control<forms::TEdit>("EDe")),
      EA(Control<forms::TEdit>("EA")),
      LDe(Control<forms::TLabel>("LDe")),
      LA(Control<forms::TLabel>("LA")),
      GBNombres(Control<forms::TGroupBox>("GBNombres")),
      MNombres(Control<forms::TMemo>("MNombres")) {
    BCherche->OnClick = [this] { BChercheClick(); };
    MNombres->SetMostLines(search::TableSize);
    OnKey(forms::Key::F2, [this] { MontreDeroulement(); });
    OnKey(forms::Key::F3, [this] { MontreExercice(); });
    OnKey(forms::Key::F4, [this] { MontreVariantes(); });
    constexpr std::string_view withMenu[] = {"", "GBTrouve", "GBNombres"};
    AddContextMenu(withMenu, "Déroulement pas à pas…", forms::Key::F2, [this] { MontreDeroulement(); });
    AddContextMenu(withMenu, "Exercice…", forms::Key::F3, [this] { MontreExercice(); });
    AddContextMenu(withMenu, "Variantes…", forms::Key::F4, [this] { MontreVariantes(); });
}

void TFVesk::BChercheClick() {
    try {
        derniere_ = vesk::Effectue(MNombres->Lines(), ECherche->Text());  // kept only if it completes
    } catch (const forms::Exception& e) {
        // Kept as the kind it is where a window opened later tells it apart.
        if (const auto* conversion = dynamic_cast<const forms::EConvertError*>(&e)) {
            echec_ = *conversion;
        } else {
            // ETropDeLignes lands here too, reduced to its forms::Exception part.
            echec_ = e;
        }
        if (deroulement_) deroulement_->Echec(e);
        throw;  // on to the error display
    }
    // Reached only on success, so a step window built later does not report an outdated failure.
    echec_.reset();
    EDe->SetText(forms::DecimalText(derniere_->De));
    EA->SetText(forms::DecimalText(derniere_->A));
    if (variantes_) variantes_->Essaie(&derniere_->Donnees);
    // derniere_ and deroulement_ are read when this runs, not when it is queued, so a newer
    // completed search is the one shown.
    Later([this] {  // once the results are drawn
        if (deroulement_) deroulement_->Montre(vesk::Derouler(derniere_->Donnees));
    });
}

void TFVesk::MontreDeroulement() {
    if (!deroulement_) {
        deroulement_ = new TFDeroulement(this);
        if (derniere_) deroulement_->Montre(vesk::Derouler(derniere_->Donnees));
        // Comes after the last result because a success clears echec_: a failure still held is the
        // more recent of the two.
        if (echec_) std::visit([this](const forms::Exception& e) { deroulement_->Echec(e); }, *echec_);
    }
    deroulement_->ShowBeside(*this);
}

void TFVesk::MontreExercice() {
    if (!exercice_) exercice_ = new TFExercice(this);
    exercice_->ShowBeside(*this);
    exercice_->Focalise();
}

void TFVesk::MontreVariantes() {
    if (!variantes_) {
        variantes_ = new TFVariantes(this);
        variantes_->Essaie(derniere_ ? &derniere_->Donnees : nullptr);
        variantes_->OnPasAPas = [this](vesk::Deroulement variante) {
            // Must come first: it builds deroulement_ if needed, and the next line dereferences
            // it.
            MontreDeroulement();
            deroulement_->Montre(std::move(variante));
        };
    }
    variantes_->ShowBeside(*this);
}
