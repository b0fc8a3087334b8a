#include "window/Cherche.h"

#include "platform/Conversions.h"
#include "search/Recherche.h"

namespace vesk {

ETropDeLignes::ETropDeLignes(int limit)
    : forms::Exception("La liste compte plus de " + std::to_string(limit) + " lignes ; elle en accepte " +
                       std::to_string(limit) + " au plus") {}

Saisie Lire(const forms::TStrings& Nombres, std::string_view TexteX) {
    // Checked before anything is converted: a count above the table's size would
    // overrun it, and taken modulo 256 it could even claim "not found".
    const int count = Nombres.CountUpTo(search::TableSize);
    if (count > search::TableSize) throw ETropDeLignes(search::TableSize);

    Saisie saisie;
    saisie.N = static_cast<search::Byte>(count);
    for (search::Position k = 1; k <= saisie.N; ++k) {
        saisie.T[k] = forms::LowByte(forms::TextToInteger(Nombres[k - 1]));
    }
    saisie.X = forms::LowByte(forms::TextToInteger(TexteX));
    return saisie;
}

ResultatTextes Cherche(const forms::TStrings& Nombres, std::string_view TexteX) {
    const Saisie saisie = Lire(Nombres, TexteX);
    search::Position De = search::NotFound;
    search::Position A = search::NotFound;
    search::Recherche(saisie.X, saisie.N, saisie.T, De, A);
    return {forms::DecimalText(De), forms::DecimalText(A)};
}

}  // namespace vesk
