#include "window/VeskU.h"

#include "window/Cherche.h"
#include "window/DeroulementU.h"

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
    OnKey(forms::Key::F2, [this] { MontreDeroulement(); });
    constexpr std::string_view withMenu[] = {"", "GBTrouve", "GBNombres"};
    AddContextMenu(withMenu, "Déroulement pas à pas…", forms::Key::F2, [this] { MontreDeroulement(); });
}

void TFVesk::BChercheClick() {
    vesk::ResultatTextes resultat;
    try {
        resultat = vesk::Cherche(MNombres->Lines(), ECherche->Text());
    } catch (const forms::Exception& e) {
        echec_ = e.Message();  // for the step window; the error goes on to the display
        if (deroulement_) deroulement_->Echec(echec_);
        throw;
    }
    EDe->SetText(resultat.De);
    EA->SetText(resultat.A);

    // The step window follows after the results are written.
    echec_.clear();
    const forms::TStrings& lignes = MNombres->Lines();
    derniere_.emplace();
    for (int k = 0; k < lignes.Count(); ++k) derniere_->Nombres.Add(lignes[k]);
    derniere_->TexteX = ECherche->Text();
    if (deroulement_) deroulement_->Montre(vesk::Derouler(derniere_->Nombres, derniere_->TexteX));
}

void TFVesk::MontreDeroulement() {
    if (!deroulement_) {
        deroulement_ = new TFDeroulement(this);
        if (derniere_) deroulement_->Montre(vesk::Derouler(derniere_->Nombres, derniere_->TexteX));
        if (!echec_.empty()) deroulement_->Echec(echec_);
    }
    deroulement_->ShowBeside(*this);
}
