/*
 * Checks reading UTF-8 one character at a time, writing characters back, and converting to UTF-16,
 * with malformed bytes kept as characters of their own value.
 */
#include "platform/Utf8.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/unit/RowName.h"

namespace {

struct Reading {
    std::string name;
    std::string text;
    std::vector<char32_t> characters;
};

// An incomplete sequence is not dropped: E2 82 without its third byte reads as two characters,
// 0xE2 and 0x82.
const Reading kReadings[] = {
    {"ascii", "aZ\n", {U'a', U'Z', U'\n'}},
    {"two_three_and_four_bytes", "é€😀", {0xE9, 0x20AC, 0x1F600}},
    {"stray_continuation_byte", "\x80" "a", {0x80, U'a'}},
    {"sequence_cut_by_the_end", "a\xE2\x82", {U'a', 0xE2, 0x82}},
    {"sequence_cut_by_a_letter", "\xC3" "a", {0xC3, U'a'}},
    {"byte_that_starts_nothing", "\xFF" "b", {0xFF, U'b'}},
};

class Utf8Readings : public testing::TestWithParam<Reading> {};

TEST_P(Utf8Readings, ReadCharacterByCharacter) {
    const std::string& text = GetParam().text;
    std::vector<char32_t> read;
    // NextCharacter moves `at` itself, so the loop ends only because each call advances past at
    // least one byte.
    for (std::size_t at = 0; at < text.size();) read.push_back(forms::NextCharacter(text, at));
    EXPECT_EQ(read, GetParam().characters);
}

INSTANTIATE_TEST_SUITE_P(Utf8, Utf8Readings, testing::ValuesIn(kReadings), RowName());

TEST(Utf8, WrittenBackAndInUtf16) {
    std::string written;
    for (char32_t c : {U'a', char32_t{0xE9}, char32_t{0x20AC}, char32_t{0x1F600}}) forms::AppendUtf8(written, c);
    EXPECT_EQ(written, "aé€😀");
    EXPECT_EQ(forms::Utf16("aé€😀"), u"aé€😀");
    // The lone byte FF becomes U+00FF, the same rule as in reading.
    EXPECT_EQ(forms::Utf16("a\xFF"), u"a\u00FF");
}

}  // namespace
