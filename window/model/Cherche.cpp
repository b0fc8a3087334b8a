#include "window/model/Cherche.h"

#include <utility>

#include "platform/Conversions.h"
#include "search/Recherche.h"

namespace vesk {

ETropDeLignes::ETropDeLignes(int limit)
    : forms::Exception("La liste compte plus de " + std::to_string(limit) + "\u00A0lignes\u00A0; elle en accepte " +
                       std::to_string(limit) + " au plus") {}

namespace {

// Reads the list and X as Lire says; the texts and whole numbers too when
// asked (the command alone needs only the bytes).
template <bool Textes>
Saisie LireOctets(const forms::TStrings& Nombres, std::string_view TexteX) {
    // Checked before anything is converted: a count above the table's size would
    // overrun it, and taken modulo 256 it could even claim "not found".
    const int count = Nombres.CountUpTo(search::TableSize);
    if (count > search::TableSize) throw ETropDeLignes(search::TableSize);

    Saisie saisie;
    saisie.N = static_cast<search::Byte>(count);
    if constexpr (Textes) {
        saisie.Textes.reserve(static_cast<std::size_t>(count));
        saisie.Nombres.reserve(static_cast<std::size_t>(count));
    }
    for (search::Position k = 1; k <= saisie.N; ++k) {
        std::string texte = Nombres[k - 1];
        const std::int32_t nombre = forms::TextToInteger(texte);
        saisie.T[k] = forms::LowByte(nombre);
        if constexpr (Textes) {
            saisie.Textes.push_back(std::move(texte));
            saisie.Nombres.push_back(nombre);
        }
    }
    saisie.NombreX = forms::TextToInteger(TexteX);
    saisie.X = forms::LowByte(saisie.NombreX);
    if constexpr (Textes) saisie.TexteX = TexteX;
    return saisie;
}

}  // namespace

Saisie Lire(const forms::TStrings& Nombres, std::string_view TexteX) { return LireOctets<true>(Nombres, TexteX); }

Resultat Effectue(const forms::TStrings& Nombres, std::string_view TexteX) {
    Resultat r{Lire(Nombres, TexteX)};
    search::Recherche(r.Lue.X, r.Lue.N, r.Lue.T, r.De, r.A);
    return r;
}

ResultatTextes Cherche(const forms::TStrings& Nombres, std::string_view TexteX) {
    const Saisie lue = LireOctets<false>(Nombres, TexteX);
    search::Position De = search::NotFound;
    search::Position A = search::NotFound;
    search::Recherche(lue.X, lue.N, lue.T, De, A);
    return {forms::DecimalText(De), forms::DecimalText(A)};
}

}  // namespace vesk
