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
    for (search::Position k = 1; k <= saisie.N; ++k) {
        const std::string texte = Nombres[k - 1];
        const std::int32_t nombre = forms::TextToInteger(texte);
        saisie.T[k] = forms::LowByte(nombre);
        saisie.Garde(k, nombre, texte);
    }
    saisie.NombreX = forms::TextToInteger(TexteX);
    saisie.X = forms::LowByte(saisie.NombreX);
    saisie.TexteX = TexteX;
    return saisie;
}

namespace {

// Whether a text is the decimal of a byte, as the byte alone would give it:
// one to three digits, no zero before them, at most 255.
bool EstLeDecimalDe(std::string_view texte, std::int32_t nombre) {
    if (nombre < 0 || nombre > 255 || texte.empty() || texte.size() > 3) return false;
    if (texte.size() > 1 && texte.front() == '0') return false;
    for (const char c : texte) {
        if (c < '0' || c > '9') return false;
    }
    return true;  // digits only that read as `nombre`: its decimal
}

}  // namespace

void Saisie::Garde(search::Position p, std::int32_t nombre, std::string_view texte) {
    if (!EstLeDecimalDe(texte, nombre)) Autres.push_back({p, nombre, std::string(texte)});
}

const Saisie::Autre* Saisie::AutreEn(search::Position p) const {
    for (const Autre& a : Autres) {
        if (a.Position == p) return &a;
        if (a.Position > p) break;
    }
    return nullptr;
}

std::string Saisie::Texte(search::Position p) const {
    const Autre* a = AutreEn(p);
    return a ? a->Texte : forms::DecimalText(T[p]);
}

std::int32_t Saisie::Nombre(search::Position p) const {
    const Autre* a = AutreEn(p);
    return a ? a->Nombre : T[p];
}

Resultat Effectue(const forms::TStrings& Nombres, std::string_view TexteX) {
    Resultat r{Lire(Nombres, TexteX)};
    search::Recherche(r.Donnees.X, r.Donnees.N, r.Donnees.T, r.De, r.A);
    return r;
}

}  // namespace vesk
