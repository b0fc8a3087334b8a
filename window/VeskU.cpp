#include "window/VeskU.h"

#include <utility>

#include "platform/Conversions.h"
#include "search/Table.h"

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
    constexpr std::string_view withMenu[] = {"", "GBTrouve", "GBNombres"};
    AddContextMenu(withMenu, "Déroulement pas à pas…", forms::Key::F2, [this] { MontreDeroulement(); });
    AddContextMenu(withMenu, "Exercice…", forms::Key::F3, [this] { MontreExercice(); });
}

void TFVesk::BChercheClick() {
    try {
        derniere_ = vesk::Effectue(MNombres->Lines(), ECherche->Text());  // kept only if it completes
    } catch (const forms::Exception& e) {
        // Kept as the kind it is where a window opened later tells it apart.
        if (const auto* conversion = dynamic_cast<const forms::EConvertError*>(&e)) {
            echec_ = *conversion;
        } else {
            echec_ = e;
        }
        for (const Auditeur& a : auditeurs_) a.Echec(e);
        throw;  // on to the error display
    }
    echec_.reset();
    EDe->SetText(forms::DecimalText(derniere_->De));
    EA->SetText(forms::DecimalText(derniere_->A));
    Later([this] {  // once the results are drawn
        for (const Auditeur& a : auditeurs_) a.Recherche(*derniere_);
    });
}

void TFVesk::Ecoute(std::function<void(const vesk::Resultat&)> onSearch,
                    std::function<void(const forms::Exception&)> onFailure) {
    if (derniere_) onSearch(*derniere_);
    if (echec_) std::visit([&onFailure](const forms::Exception& e) { onFailure(e); }, *echec_);
    auditeurs_.push_back({std::move(onSearch), std::move(onFailure)});
}
