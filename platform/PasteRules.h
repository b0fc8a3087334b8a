#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace forms {

// What a text control does with a text that is pasted or dropped into it: the
// same rules on every backend, so that no paste can freeze a window or be cut
// without a word. Texts are UTF-16, as every backend holds them.

// An edit holds at most this many characters: a whole number needs far fewer,
// and a longer paste is refused with a message rather than cut.
inline constexpr std::size_t MostEditCharacters = 1000;

// The text with every line break (CR LF, a lone CR, a lone LF) made `lineBreak`.
std::u16string WithLineBreaks(std::u16string_view text, std::u16string_view lineBreak);

// The fewest lines a memo would show for a text if every line it shows were a
// whole number: a line break (CR LF, CR, LF, U+2028, U+2029) ends a line, a
// line longer than `charsPerLine` wraps into as many lines as it needs at the
// least (no wrapping when charsPerLine <= 0), and a last empty line is not
// counted. The text may come in pieces (what stands before a paste, the paste,
// what stands after), read in turn as one; reading stops once the count passes
// `stopAfter`, so a text of any length costs at most about
// (stopAfter + 1) * charsPerLine characters read.
class ListLineCounter {
public:
    ListLineCounter(int charsPerLine, int stopAfter) : charsPerLine_(charsPerLine), stopAfter_(stopAfter) {}
    void Add(std::u16string_view piece);
    int Lines() const;                       // more than stopAfter: too many
    std::size_t Read() const { return read_; }  // characters read so far

private:
    int LinesOf(std::size_t length) const;  // what a line of that many characters shows as
    void EndLine();
    int charsPerLine_;
    int stopAfter_;
    int lines_ = 0;
    std::size_t length_ = 0;  // of the line being read, in characters
    bool afterCR_ = false;    // the last piece ended in CR: an LF next ends nothing more
    std::size_t read_ = 0;
};

// FewestListLines of a text in one piece.
int FewestListLines(std::u16string_view text, int charsPerLine, int stopAfter);

// Why a paste is refused, where `before` and `after` are what the memo keeps
// around the pasted text: the memo would then show more than `mostLines`
// lines however it were read. Nothing when it is accepted. Nothing is copied.
std::optional<std::string> MemoPasteRefusal(std::u16string_view before, std::u16string_view pasted,
                                            std::u16string_view after, int charsPerLine, int mostLines);

// The same for a paste over the selection from `start` to `end` (kept within
// `held`, whichever comes first) of the text `held` that a memo holds. Nothing
// either when the memo has no most lines (mostLines <= 0).
std::optional<std::string> MemoPasteRefusal(std::u16string_view held, std::size_t start, std::size_t end,
                                            std::u16string_view pasted, int charsPerLine, int mostLines);

// How many characters of a whole number a memo's line `width` pixels wide can
// hold at the most, where widthOf gives a character's width in its font (the
// narrowest of NumberCharacters sets it); 0 when the line has no width.
int CharactersPerLine(double width, const std::function<double(char16_t)>& widthOf);

// A paste into a single-line edit that ends in one line break, as a
// spreadsheet's cell is copied, is taken without it: the text it then takes.
std::u16string_view WithoutLastLineBreak(std::u16string_view pasted);

// Why a paste into a single-line edit (of what WithoutLastLineBreak leaves) is refused: `pasted` holds a line break
// while the edit keeps none (keepsLineBreaks false), or the edit would then hold
// more than MostEditCharacters (`resultLength` characters). Nothing when accepted.
std::optional<std::string> EditPasteRefusal(std::u16string_view pasted, std::size_t resultLength,
                                            bool keepsLineBreaks);

// Why an edit may not hold a text of `length` characters: more than
// MostEditCharacters, however it came. Nothing when it may.
std::optional<std::string> EditLengthRefusal(std::size_t length);

// Why a text read from the clipboard is refused: a NUL inside it, which no
// text control can hold, would cut it. `whole` is all the clipboard held,
// trailing NULs included; the text is what stands before the first NUL.
std::optional<std::string> ClipboardRefusal(std::u16string_view whole);

// Why a paste is refused where the system's text controls stop the program on
// showing it: wine's edit control (8.0) does, for a mark of a right-to-left
// script (a Hebrew or Arabic vowel point) set on a character that is not
// right to left, after a right-to-left letter ("\u05D0" "1" "\u05B4"). A
// backend on such a system asks this of every paste. Nothing when accepted.
std::optional<std::string> UnshowableRefusal(std::u16string_view pasted);

// The characters a whole number may be written with; the narrowest of them sets
// how many characters a line of numbers can hold.
inline constexpr std::u16string_view NumberCharacters = u" +-$xX0123456789abcdefABCDEF";

}  // namespace forms
