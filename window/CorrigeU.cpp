/*
 * Builds the answer key's window: the constructor counts the correct variants for the
 * introduction, writes one grid row per entry of vesk::Corrige(), then sets the handlers. Grid row
 * r stands for entry r of that list, and the selection handler relies on this to turn a row back
 * into a variant.
 */
#include "window/CorrigeU.h"

#include <string>
#include <vector>

#include "window/model/Texte.h"
#include "window/model/Variantes.h"

// The names given to Control are those of the rows in CorrigeForm()'s table, so a control renamed
// there must be renamed here too.
TFCorrige::TFCorrige(forms::TForm* owner)
    : forms::TForm(CorrigeForm(), owner),
      LIntro(Control<forms::TLabel>("LIntro")),
      LVariantes(Control<forms::TLabel>("LVariantes")),
      GVariantes(Control<forms::TStringGrid>("GVariantes")),
      BCopier(Control<forms::TButton>("BCopier")) {
    const auto& corrige = vesk::Corrige();
    int correctes = 0;
    for (const vesk::LigneDuCorrige& ligne : corrige) correctes += ligne.Resultat.Correcte() ? 1 : 0;
    LIntro->SetCaption(vesk::Typographie(
        "Le corrigé : " + vesk::N(correctes) + " des " + vesk::N(static_cast<std::int64_t>(corrige.size())) +
        " variantes sont correctes (en gras) ; pour chaque autre, le verdict dit le plus petit cas qui la met en "
        "défaut. Choisissez une ligne pour voir sa variante dans la fenêtre des variantes."));
    const auto& colonnes = vesk::ColonnesDuCorrige();
    GVariantes->SetColumnTitles({colonnes.begin(), colonnes.end()});
    GVariantes->SetSize(static_cast<int>(corrige.size()), static_cast<int>(colonnes.size()));
    for (std::size_t r = 0; r < corrige.size(); ++r) {
        const auto cellules = vesk::CellulesDuCorrige(corrige[r]);
        for (std::size_t c = 0; c < cellules.size(); ++c) {
            GVariantes->SetCell(static_cast<int>(r), static_cast<int>(c), cellules[c]);
            if (corrige[r].Resultat.Correcte()) {
                GVariantes->SetCellStyle(static_cast<int>(r), static_cast<int>(c), {.Bold = true});
            }
        }
    }
    GVariantes->FitToContents();
    // In the font of a screen of another DPI; a size alone leaves the columns
    // as they are (fitting 432 rows anew at each step of a drag would lag it).
    OnLaid = [this, police = FontPixels()]() mutable {
        // `police` keeps the font size of the last fit between calls, hence the mutable lambda.
        if (police == FontPixels()) return;
        police = FontPixels();
        GVariantes->FitToContents();
    };
    GVariantes->OnSelectRow = [this](int row) {
        const auto& lignes = vesk::Corrige();
        // OnChoisit is looked up at each selection, so the owner can set it after construction;
        // until then a selection does nothing. The range test comes before the cast, which would
        // turn a row of -1 into a huge index.
        if (OnChoisit && row >= 0 && row < static_cast<int>(lignes.size())) {
            OnChoisit(lignes[static_cast<std::size_t>(row)].Variante);
        }
    };
    BCopier->OnClick = [this] { CopyText(vesk::TexteDuCorrige()); };
    OnKey(forms::Key::CtrlC, [this] { CopyText(vesk::TexteDuCorrige()); });
    OnKey(forms::Key::Escape, [this] { Close(); });
}
