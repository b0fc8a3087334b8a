#include "VeskU.h"

#include "Cherche.h"

TFVesk* FVesk = nullptr;

TFVesk::TFVesk()
    : forms::TForm(VeskForm()),
      BCherche(FindControl<forms::TButton>("BCherche")),
      ECherche(FindControl<forms::TEdit>("ECherche")),
      LX(FindControl<forms::TLabel>("LX")),
      GBTrouve(FindControl<forms::TGroupBox>("GBTrouve")),
      EDe(FindControl<forms::TEdit>("EDe")),
      EA(FindControl<forms::TEdit>("EA")),
      LDe(FindControl<forms::TLabel>("LDe")),
      LA(FindControl<forms::TLabel>("LA")),
      GBNombres(FindControl<forms::TGroupBox>("GBNombres")),
      MNombres(FindControl<forms::TMemo>("MNombres")) {
    BCherche->OnClick = [this] { BChercheClick(); };
}

void TFVesk::BChercheClick() {
    const vesk::ResultatTextes resultat = vesk::Cherche(MNombres->Lines(), ECherche->Text());
    EDe->SetText(resultat.De);
    EA->SetText(resultat.A);
}
