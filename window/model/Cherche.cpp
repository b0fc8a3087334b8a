#include "window/model/Cherche.h"

#include <utility>

#include "platform/Conversions.h"
#include "search/Recherche.h"

namespace vesk {

ETropDeLignes::ETropDeLignes(int limit)
    : forms::Exception("La liste compte plus de " + std::to_string(limit) + "\u00A0lignes\u00A0; elle en accepte " +
                       std::to_string(limit) + " au plus") {}

Saisie Lire(const forms::TStrings& Nombres, std::string_view TexteX) {
    // Checked before anything is converted: a count above the table's size would
    // overrun it, and taken modulo 256 it could even claim "not found".
    const int count = Nombres.CountUpTo(search::TableSize);
    if (count > search::TableSize) throw ETropDeLignes(search::TableSize);

    Saisie saisie;
    saisie.N = static_cast<search::Byte>(count);
    saisie.Textes.reserve(static_cast<std::size_t>(count));
    saisie.Nombres.reserve(static_cast<std::size_t>(count));
    for (search::Position k = 1; k <= saisie.N; ++k) {
        std::string texte = Nombres[k - 1];
        const std::int32_t nombre = forms::TextToInteger(texte);
        saisie.T[k] = forms::LowByte(nombre);
        saisie.Textes.push_back(std::move(texte));
        saisie.Nombres.push_back(nombre);
    }
    saisie.NombreX = forms::TextToInteger(TexteX);
    saisie.X = forms::LowByte(saisie.NombreX);
    saisie.TexteX = TexteX;
    return saisie;
}

Resultat Effectue(const forms::TStrings& Nombres, std::string_view TexteX) {
    Resultat r{Lire(Nombres, TexteX)};
    search::Recherche(r.Donnees.X, r.Donnees.N, r.Donnees.T, r.De, r.A);
    return r;
}

}  // namespace vesk
