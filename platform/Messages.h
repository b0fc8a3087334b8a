#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What the layer itself tells the user, in the program's language: every
// sentence in one place, so that each is written once and kept alike.
namespace forms::messages {

// A paste into a list that would then hold more than mostLines lines.
std::string ListWouldBeTooLong(int mostLines);
// A paste of several lines into a field that holds one.
inline constexpr std::string_view PasteOfSeveralLines =
    "Collage refusé\u00A0: le texte compte plusieurs lignes\u00A0; ce champ n’en prend qu’une";
// A field that would hold `length` characters, more than `most`.
std::string FieldWouldBeTooLong(std::size_t length, std::size_t most);
// A paste of a text with a NUL inside it.
inline constexpr std::string_view PasteWithNul =
    "Collage refusé\u00A0: le texte contient un caractère nul, que ce champ ne peut pas garder";
inline constexpr std::string_view PasteUnshowable =
    "Collage refusé\u00A0: ce texte met un signe d’écriture de droite à gauche sur un caractère de gauche à droite, "
    "que ce système ne sait pas afficher sans arrêter le programme";
// A copy that could not reach the clipboard, on any backend.
inline constexpr std::string_view ClipboardUnavailable =
    "Le presse-papiers n’est pas disponible\u00A0: rien n’a été copié. Réessayez dans un instant.";
// Under an error box's text that quotes an abridged text of `characters` characters.
std::string QuoteAbridged(std::size_t characters);

// The name of the page's button that closes a window.
inline constexpr std::string_view Close = "Fermer";

}  // namespace forms::messages
