#pragma once

#include <functional>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "search/Recherche.h"

// The teacher's answer key: every variant of the search, correct or not, and
// the smallest case that breaks each, a row each; a row chosen is the variant
// its owner shows.
class TFCorrige : public forms::TForm {
public:
    explicit TFCorrige(forms::TForm* owner);

    forms::TLabel* LIntro;
    forms::TLabel* LVariantes;
    forms::TStringGrid* GVariantes;
    forms::TButton* BCopier;

    // Runs with the variant of the row the user chooses.
    std::function<void(const search::Variant&)> OnChoisit;
};

// The answer key's window as designed: its settings and one row per control.
const forms::FormDescription& CorrigeForm();
