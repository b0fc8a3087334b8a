#pragma once

#include <string>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Exception.h"
#include "platform/Strings.h"
#include "search/Table.h"

namespace vesk {

// Raised for a list longer than the table holds, before any line is read.
class ETropDeLignes : public forms::Exception {
public:
    explicit ETropDeLignes(int limit);
};

// What a search reads from the user's texts: the list as a table of N bytes,
// and the value X as a byte; and, for whoever shows the search, the texts as
// they were read and the whole numbers they read as, before each was kept as a
// byte. A line typed as the decimal of its byte ("7", "200") is known by its
// byte alone; only the others ("300", "-1", "$FF", " 7", "007") are kept, in
// the order of their positions, so that a plain list costs nothing more.
struct Saisie {
    struct Autre {
        search::Position Position = 0;
        std::int32_t Nombre = 0;
        std::string Texte;
        friend bool operator==(const Autre&, const Autre&) = default;
    };
    search::Byte N = 0;
    search::Table T;
    search::Byte X = 0;
    std::vector<Autre> Autres;
    std::string TexteX;
    std::int32_t NombreX = 0;

    // Line p (1 to N) as typed, and the whole number it reads as.
    std::string Texte(search::Position p) const;
    std::int32_t Nombre(search::Position p) const;
    // Keeps line p, read as `nombre` from `texte`, where the byte alone does not tell it.
    void Garde(search::Position p, std::int32_t nombre, std::string_view texte);

private:
    const Autre* AutreEn(search::Position p) const;
};

// A search that completed: what it read, and the first and last position of X
// (0 and 0 when X is absent).
struct Resultat {
    Saisie Donnees;  // what it read
    search::Position De = search::NotFound;
    search::Position A = search::NotFound;
};

// Converts each line of Nombres, from the top, to a byte, then TexteX. Throws
// ETropDeLignes for more than 100 lines, checked first; otherwise
// forms::EConvertError for the first text that is not a whole number, in that
// order: a failing line stops the reading before later lines or TexteX are read.
Saisie Lire(const forms::TStrings& Nombres, std::string_view TexteX);

// The search command without its window: reads the texts once, as Lire does,
// and searches. Fails as Lire does.
Resultat Effectue(const forms::TStrings& Nombres, std::string_view TexteX);

}  // namespace vesk
