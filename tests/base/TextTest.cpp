/*
 * Checks number parsing and small text operations on ordinary input and on the edges: empty text,
 * stray blanks, bytes beyond ASCII and numbers that do not fit. The lenient parsers give some
 * value for any text listed here, whereas the strict one reports failure.
 */
#include <gmock/gmock.h>

#include "base/Ascii.h"
#include "base/MavoUtil.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Text, NumbersAreReadFromTheStartOfATextAndAnEmptyOneIsMissing) {
    // Empty text gets a value of its own, so it can be told from text without a number, which
    // gives 0.
    const std::pair<const char*, int> cases[] = {
        {"", MavoUtil::kMissingNumber}, {"x1", 0}, {"007", 7}, {"3.7", 3}, {" -42a", -42}};
    for (const auto& [text, number] : cases) EXPECT_EQ(MavoUtil::stoi(text), number) << text;
    EXPECT_EQ(MavoUtil::stod(""), 0.0);
    EXPECT_EQ(MavoUtil::stod("2.50s"), 2.5);
    EXPECT_EQ(MavoUtil::dtos(2.0), "2");
    EXPECT_EQ(MavoUtil::dtos(1234567.0), "1.23457e+06");
}

TEST(Text, Surgery) {
    // Only spaces and tabs are trimmed, so the \r stays and shields nothing but itself.
    EXPECT_EQ(MavoUtil::trim(" \ta b\r\t "), "a b\r");
    EXPECT_EQ(MavoUtil::trim(" \t"), "");
    // A separator at the end adds no empty part, though one at the start or in the middle does.
    EXPECT_THAT(MavoUtil::split(",a,,b,", ','), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(MavoUtil::split("", ','), IsEmpty());

    std::string text = "aba";
    // Text that was put in is not searched again, or this would never end. An empty pattern
    // changes nothing.
    MavoUtil::replaceAll(text, "a", "aa");
    MavoUtil::replaceAll(text, "", "x");
    EXPECT_EQ(text, "aabaa");
}

TEST(Text, BytesBeyondAsciiHaveNoClassAndNoCase) {
    EXPECT_FALSE(zavedorovu::isLower("caf\xC3\xA9"));
    EXPECT_FALSE(zavedorovu::isPunct('\xA9'));
    EXPECT_TRUE(zavedorovu::isPunct("!/:@[`{~"));
    EXPECT_EQ(zavedorovu::toUpper("caf\xC3\xA9!"), "CAF\xC3\xA9!");
    EXPECT_EQ(zavedorovu::toURLEncoded("\xC3\xA9 "), "%c3%a9%20");
}

TEST(Text, StrictParsingLeavesTheResultAloneUnlessAllIsANumber) {
    // Differs from 0, which "px" gives as a proper result: a suffix with no number before it
    // counts as zero.
    constexpr int kUntouched = -1;
    // A blank in front is allowed and so is text after the suffix, but a blank right after the
    // digits or a number too large for an int fails.
    const std::pair<const char*, int> cases[] = {
        {"12px3", 12}, {" 12", 12}, {"px", 0}, {"12 ", kUntouched}, {"9999999999", kUntouched}};
    for (const auto& [text, expected] : cases) {
        int number = kUntouched;
        EXPECT_EQ(zavedorovu::parseIntWithSuffix(number, text, "px"), expected != kUntouched);
        EXPECT_EQ(number, expected) << text;
    }
}

}  // namespace
