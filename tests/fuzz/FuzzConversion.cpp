// Any text: the conversion accepts exactly what an independent reader accepts
// (one built on std::from_chars and the prefix rules, sharing no code with
// it), with the same value; a refused text gets the message with the whole text.
#include "platform/Conversions.h"
#include "platform/Exception.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

// The empty check matters: find_first_not_of also gives npos for empty text, so a lone "$" or "-"
// would otherwise count as all digits.
bool AllOf(std::string_view text, const char* allowed) {
    return !text.empty() && text.find_first_not_of(allowed) == std::string_view::npos;
}

std::optional<std::int32_t> Hexadecimal(std::string_view digits) {
    if (!AllOf(digits, "0123456789abcdefABCDEF")) return std::nullopt;
    const std::size_t first = digits.find_first_not_of('0');
    // Leading zeros don't count towards the eight-digit limit, so "$00000000FF" reads as 255;
    // digits that are all zeros leave "0" to parse.
    const std::string_view significant = first == std::string_view::npos ? "0" : digits.substr(first);
    if (significant.size() > 8) return std::nullopt;
    std::uint32_t pattern = 0;
    std::from_chars(significant.data(), significant.data() + significant.size(), pattern, 16);
    // Eight digits fill all 32 bits, so the upper half wraps to negative: "$FFFFFFFF" gives -1.
    return static_cast<std::int32_t>(pattern);
}

std::optional<std::int32_t> Decimal(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (!AllOf(text, "0123456789")) return std::nullopt;
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;  // beyond 64 bits
    // The negative side reaches one further: "-2147483648" is read, "2147483648" is refused.
    if (magnitude > (negative ? 2147483648u : 2147483647u)) return std::nullopt;
    const auto value = static_cast<std::int64_t>(magnitude);
    // Negated in 64 bits, because 2147483648 has no positive 32-bit form.
    return static_cast<std::int32_t>(negative ? -value : value);
}

// Skips leading spaces only; a trailing space reaches the digit check and is refused. A sign is
// read only in decimal, so "-$5" is refused too.
std::optional<std::int32_t> Reference(std::string_view text) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return std::nullopt;
    text.remove_prefix(start);
    for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        // Returns even when the digits are bad, so a prefixed text is never retried as decimal.
        if (text.starts_with(prefix)) return Hexadecimal(text.substr(prefix.size()));
    }
    return Decimal(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Takes the length from size, since the input has no terminator and may hold zero bytes.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> expected = Reference(text);
    std::int32_t value = 0;
    try {
        value = forms::TextToInteger(text);
    } catch (const forms::EConvertError& e) {
        if (expected) std::abort();  // refused a text the reference reads
        if (e.Message() != "'" + std::string(text) + "' is not a valid integer value") std::abort();
        return 0;
    }
    if (!expected || *expected != value) std::abort();  // accepted by mistake, or read wrong
    // The low byte must print as unsigned: 300 gives "44", -1 gives "255".
    if (forms::DecimalText(forms::LowByte(value)) != std::to_string(static_cast<std::uint8_t>(value))) std::abort();
    return 0;
}
