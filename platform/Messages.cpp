#include "platform/Messages.h"

namespace forms::messages {

std::string ListWouldBeTooLong(int mostLines) {
    return "Collage refusé\u00A0: la liste compterait plus de " + std::to_string(mostLines) +
           "\u00A0lignes\u00A0; elle en accepte " + std::to_string(mostLines) + " au plus";
}

std::string FieldWouldBeTooLong(std::size_t length, std::size_t most) {
    return "Texte refusé\u00A0: le champ compterait " + std::to_string(length) + "\u00A0caractères\u00A0; il en accepte " +
           std::to_string(most) + " au plus";
}

std::string QuoteAbridged(std::size_t characters) {
    return "Le texte cité compte " + std::to_string(characters) +
           "\u00A0caractères\u00A0; il est abrégé ici. Ctrl+C copie le message entier.";
}

}  // namespace forms::messages
