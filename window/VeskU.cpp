#include "window/VeskU.h"

#include <utility>

#include "search/Table.h"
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
    MNombres->SetMostLines(search::TableSize);
    OnKey(forms::Key::F2, [this] { MontreDeroulement(); });
    constexpr std::string_view withMenu[] = {"", "GBTrouve", "GBNombres"};
    AddContextMenu(withMenu, "Déroulement pas à pas…", forms::Key::F2, [this] { MontreDeroulement(); });
}

namespace {

// The memo's lines as the command reads them, kept as they are read, so that
// the step window gets the very texts the search used without reading twice.
class LignesGardees final : public forms::TStrings {
public:
    explicit LignesGardees(const forms::TStrings& source) : source_(source) {}
    int Count() const override { return source_.Count(); }
    int CountUpTo(int limit) const override { return source_.CountUpTo(limit); }
    std::string operator[](int k) const override {
        std::string line = source_[k];
        kept_.Add(line);
        return line;
    }
    forms::TStringList Kept() && { return std::move(kept_); }

private:
    const forms::TStrings& source_;
    mutable forms::TStringList kept_;
};

}  // namespace

void TFVesk::BChercheClick() {
    vesk::ResultatTextes resultat;
    LignesGardees lignes(MNombres->Lines());
    const std::string texteX = ECherche->Text();
    try {
        resultat = vesk::Cherche(lignes, texteX);
    } catch (const forms::Exception& e) {
        echec_ = e;  // for the step window; the error goes on to the display
        if (deroulement_) deroulement_->Echec(e);
        throw;
    }
    EDe->SetText(resultat.De);
    EA->SetText(resultat.A);

    // The step window follows once the results are drawn.
    echec_.reset();
    derniere_.emplace(Recherche{std::move(lignes).Kept(), texteX});
    if (deroulement_) {
        Later([this] {
            if (derniere_) deroulement_->Montre(vesk::Derouler(derniere_->Nombres, derniere_->TexteX));
        });
    }
}

void TFVesk::MontreDeroulement() {
    if (!deroulement_) {
        deroulement_ = new TFDeroulement(this);
        if (derniere_) deroulement_->Montre(vesk::Derouler(derniere_->Nombres, derniere_->TexteX));
        if (echec_) deroulement_->Echec(*echec_);
    }
    deroulement_->ShowBeside(*this);
}
