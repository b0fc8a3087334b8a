#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// How the windows write what they tell the student, in French.
namespace vesk {

// A whole number in decimal, as typed: "-1", "300".
std::string N(std::int64_t value);

// "8 lectures", "1 lecture": a count and its word, never split across two lines.
std::string Pluriel(int count, std::string_view word);

// French typography for a text shown to the user: a no-break space takes the
// place of the space before ; : ! ? and a closing guillemet, and after an
// opening one; and on both sides of the algorithm's ":=" and of + − div //,
// so that "Fin := 6" or "(1 + 10) div 2" is never split across two lines.
std::string Typographie(std::string_view text);

// A line of the algorithm as shown where it may wrap: its comment (from "//",
// or "#" in Python) kept whole with the spaces before it but one, so that a
// line too long breaks there, before the comment.
std::string CommentaireEntier(std::string_view ligne);

// What the student typed, quoted in a sentence: its first 12 characters
// (and "…" after them), set apart from the text around them, between
// guillemets, what shows nothing written as its code (forms::Visible).
std::string Cite(std::string_view tape);

}  // namespace vesk
