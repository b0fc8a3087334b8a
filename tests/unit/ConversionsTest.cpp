/*
 * Pins down which texts TextToInteger reads as a 32-bit integer, which it refuses and with what
 * message. Tables cover the edge cases by name, and two seeded random tests write numbers out as
 * decimal or hexadecimal text and read them back. The remaining tests cover LowByte, which reduces
 * an integer to 0 to 255, and DecimalText, which writes a number out.
 */
#include "platform/Conversions.h"
#include "platform/Exception.h"

#include <gtest/gtest.h>

#include "tests/unit/RowName.h"

#include <cstdio>
#include <random>
#include <string>

namespace {

using forms::TextToInteger;

struct Accepted {
    std::string name;
    std::string text;
    std::int32_t value;
};

class AcceptedTexts : public testing::TestWithParam<Accepted> {};

TEST_P(AcceptedTexts, GiveTheirValue) {
    EXPECT_EQ(TextToInteger(GetParam().text), GetParam().value) << GetParam().text;
}

// Leading spaces may come before either form: a decimal with an optional sign, or unsigned
// hexadecimal digits after $, x or 0x. Hexadecimal gives the 32-bit pattern, so $FFFFFFFF is -1.
// The smallest value is written as -2147483647 - 1 because the literal 2147483648 does not fit a
// 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    Table, AcceptedTexts,
    testing::Values(
        Accepted{"zero", "0", 0},
        Accepted{"plain", "7", 7},
        Accepted{"plus_sign", "+7", 7},
        Accepted{"minus_sign", "-1", -1},
        Accepted{"minus_zero", "-0", 0},
        Accepted{"leading_spaces", "  7", 7},
        Accepted{"leading_zeros", "0007", 7},
        Accepted{"signed_leading_zeros", "-00000000000000000012", -12},
        Accepted{"largest", "2147483647", 2147483647},
        Accepted{"smallest", "-2147483648", -2147483647 - 1},
        Accepted{"dollar_prefix", "$FF", 255},
        Accepted{"lower_x_prefix", "x1f", 31},
        Accepted{"upper_x_prefix", "X1F", 31},
        Accepted{"zero_x_prefix", "0x10", 16},
        Accepted{"zero_upper_x_prefix", "0XaB", 171},
        Accepted{"spaces_before_hex", "   $10", 16},
        Accepted{"hex_eight_digits_wrap_negative", "$FFFFFFFF", -1},
        Accepted{"hex_sign_bit", "$80000000", -2147483647 - 1},
        Accepted{"hex_leading_zeros_not_significant", "$000000000012345678", 0x12345678},
        Accepted{"hex_zero", "$0", 0},
        Accepted{"hex_after_zero_x_zero", "0x0", 0}),
    RowName{});

struct Refused {
    std::string name;
    std::string text;
};

class RefusedTexts : public testing::TestWithParam<Refused> {};

// A try block is used instead of EXPECT_THROW so that the message can be compared too. It must
// quote the text exactly as given, including its spaces or an embedded NUL.
TEST_P(RefusedTexts, FailWithTheWholeTextInTheMessage) {
    const std::string& text = GetParam().text;
    try {
        const auto value = TextToInteger(text);
        ADD_FAILURE() << "accepted '" << text << "' as " << value;
    } catch (const forms::EConvertError& e) {
        EXPECT_EQ(e.Message(), "'" + text + "' is not a valid integer value");
    }
}

// The no-break space row splits its literal because a \x escape takes every hex digit that
// follows, and would swallow the 7. The embedded NUL row gives the length 2, since a string built
// from a plain char pointer would stop after the 7. $100000000 is 2 to the power 32, one more than
// 32 bits hold.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedTexts,
    testing::Values(
        Refused{"empty", ""},
        Refused{"spaces_only", "   "},
        Refused{"tab_before", "\t7"},
        Refused{"tab_only", "\t"},
        Refused{"trailing_space", "7 "},
        Refused{"trailing_carriage_return", "7\r"},
        Refused{"plus_alone", "+"},
        Refused{"minus_alone", "-"},
        Refused{"sign_then_space", "- 7"},
        Refused{"two_signs", "--7"},
        Refused{"sign_before_dollar", "-$10"},
        Refused{"sign_before_zero_x", "+0x10"},
        Refused{"sign_before_x", "-x10"},
        Refused{"dollar_alone", "$"},
        Refused{"x_alone", "x"},
        Refused{"zero_x_alone", "0x"},
        Refused{"space_after_prefix", "$ 1"},
        Refused{"two_prefixes", "$0x1"},
        Refused{"hex_digit_in_decimal", "1F"},
        Refused{"bad_hex_digit", "$1G"},
        Refused{"hex_nine_significant_digits", "$100000000"},
        Refused{"one_above_largest", "2147483648"},
        Refused{"one_below_smallest", "-2147483649"},
        Refused{"far_out_of_range", "99999999999999999999999"},
        Refused{"letters", "abc"},
        Refused{"decimal_point", "3.5"},
        Refused{"thousands_separator", "1,000"},
        Refused{"exponent", "1e3"},
        Refused{"non_breaking_space_before", "\xC2\xA0" "7"},
        Refused{"full_width_digit", "\xEF\xBC\x97"},
        Refused{"embedded_nul", std::string("7\0", 2)}),
    RowName{});

TEST(Conversions, DecimalRoundTripsRandomValues) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<std::int32_t> any(INT32_MIN, INT32_MAX);
    for (int i = 0; i < 100000; ++i) {
        const std::int32_t v = any(rng);
        ASSERT_EQ(TextToInteger(std::to_string(v)), v);
    }
}

TEST(Conversions, HexRoundTripsRandomPatterns) {
    std::mt19937 rng(11);
    std::uniform_int_distribution<std::uint32_t> any;
    char buffer[16];
    for (int i = 0; i < 100000; ++i) {
        const std::uint32_t bits = any(rng);
        // Odd rounds write $ with upper-case digits and no padding, even rounds 0x with lower-case
        // digits padded to eight. The longest text takes 10 characters and its NUL, which fits the
        // 16 bytes.
        std::snprintf(buffer, sizeof buffer, i % 2 ? "$%X" : "0x%08x", bits);
        // Compared as unsigned, because patterns from 0x80000000 up come back as negative
        // integers.
        ASSERT_EQ(static_cast<std::uint32_t>(TextToInteger(buffer)), bits) << buffer;
    }
}

TEST(Conversions, LowByteKeepsTheValueModulo256) {
    const std::pair<std::int32_t, int> cases[] = {
        {0, 0}, {255, 255}, {256, 0}, {300, 44}, {-1, 255}, {-56, 200}, {INT32_MIN, 0}, {INT32_MAX, 255}};
    for (const auto& [value, low] : cases) EXPECT_EQ(forms::LowByte(value), low) << value;
}

TEST(Conversions, DecimalTextHasNoPaddingOrSign) {
    EXPECT_EQ(forms::DecimalText(0), "0");
    EXPECT_EQ(forms::DecimalText(7), "7");
    EXPECT_EQ(forms::DecimalText(100), "100");
    EXPECT_EQ(forms::DecimalText(255), "255");
}

}  // namespace
