#include "window/VeskU.h"

#include "window/Cherche.h"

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
}

void TFVesk::BChercheClick() {
    const vesk::ResultatTextes resultat = vesk::Cherche(MNombres->Lines(), ECherche->Text());
    EDe->SetText(resultat.De);
    EA->SetText(resultat.A);
}
