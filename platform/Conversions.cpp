/*
 * Parses text into 32-bit integers and writes unsigned values as decimal digits. Parsing tries a
 * short digits-only path first, then drops leading spaces and passes the remainder to the
 * hexadecimal or the decimal reader. Both readers return false on bad input and set their result
 * only on success; the parser turns that false into an exception quoting the text as given.
 */
#include "platform/Conversions.h"

#include "platform/Exception.h"

namespace forms {

namespace {

[[noreturn]] void Refuse(std::string_view text) { throw EConvertError("'", text, "' is not a valid integer value"); }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Hex digits only, at most 8 significant: the 32-bit pattern, else nothing.
bool ReadHex(std::string_view digits, std::uint32_t& pattern) {
    if (digits.empty()) return false;
    std::uint32_t value = 0;
    int significant = 0;
    for (char c : digits) {
        const int d = HexDigit(c);
        if (d < 0) return false;
        // Zeros count as significant once value is nonzero: "$0000000001" has one significant
        // digit, while "$100000000" has nine and is refused.
        if (value == 0 && d == 0) continue;  // leading zero
        if (++significant > 8) return false;
        value = value << 4 | static_cast<std::uint32_t>(d);
    }
    pattern = value;
    return true;
}

// Decimal digits only, magnitude at most limit.
bool ReadDecimal(std::string_view digits, std::uint32_t limit, std::uint32_t& magnitude) {
    if (digits.empty()) return false;
    std::uint64_t value = 0;
    for (char c : digits) {
        if (!IsDigit(c)) return false;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        // Checking after every digit keeps value small enough that the 64-bit product cannot
        // overflow, however long the text.
        if (value > limit) return false;
    }
    magnitude = static_cast<std::uint32_t>(value);
    return true;
}

}  // namespace

std::int32_t TextToInteger(std::string_view text) {
    // The common case first, at a few instructions a digit: up to nine digits
    // alone, which no rule below reads otherwise and which always fit.
    if (!text.empty() && text.size() <= 9) {
        std::uint32_t value = 0;
        std::size_t k = 0;
        for (; k < text.size(); ++k) {
            // A character below '0' wraps to a large unsigned number, so one comparison rejects
            // both sides.
            const auto digit = static_cast<unsigned>(text[k] - '0');
            if (digit > 9) break;
            value = value * 10 + digit;
        }
        // An early break, as for "-5" or " 12", falls through to the full rules, which start again
        // from the first character.
        if (k == text.size()) return static_cast<std::int32_t>(value);
    }
    std::string_view rest = text;
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    // The front() calls below need at least one character.
    if (rest.empty()) Refuse(text);

    std::string_view hexDigits;
    bool hex = false;
    if (rest.front() == '$' || rest.front() == 'x' || rest.front() == 'X') {
        hex = true;
        hexDigits = rest.substr(1);
    } else if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
        hex = true;
        hexDigits = rest.substr(2);
    }
    if (hex) {
        std::uint32_t pattern = 0;
        if (!ReadHex(hexDigits, pattern)) Refuse(text);
        // "$FFFFFFFF" gives -1.
        return static_cast<std::int32_t>(pattern);
    }

    bool negative = false;
    if (rest.front() == '+' || rest.front() == '-') {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    // The negative side reaches one further: "-2147483648" is read, "2147483648" refused.
    const std::uint32_t limit = negative ? 2147483648u : 2147483647u;
    std::uint32_t magnitude = 0;
    // A lone sign leaves rest empty, and a second sign is no digit; both are refused here.
    if (!ReadDecimal(rest, limit, magnitude)) Refuse(text);
    // Negating in unsigned arithmetic then narrowing keeps -2147483648 defined.
    return static_cast<std::int32_t>(negative ? 0u - magnitude : magnitude);
}

std::string DecimalText(unsigned value) { return std::to_string(value); }


}  // namespace forms
