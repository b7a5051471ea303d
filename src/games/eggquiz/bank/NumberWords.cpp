/*
 * Spells the numbers 0 to 999 in English, hundreds first and then the rest; each word brings its
 * own trailing space.
 */
#include "games/eggquiz/bank/NumberWords.h"

#include <array>

namespace EggQuiz {
namespace {

const std::array<std::string, 20> smallerNumberWords = {
    "",          "one ",     "two ",     "three ",     "four ",     "five ",    "six ",
    "seven ",    "eight ",   "nine ",    "ten ",       "eleven ",   "twelve ",  "thirteen ",
    "fourteen ", "fifteen ", "sixteen ", "seventeen ", "eighteen ", "nineteen "};

const std::array<std::string, 10> largerNumberWords = {
    "", "", "twenty ", "thirty ", "forty ", "fifty ", "sixty ", "seventy ", "eighty ", "ninety "};

}  // namespace

// Takes 0 to 99. Zero yields nothing, not even the suffix, so 42 gets no "hundred".
std::string numToWords(int n, const std::string& suffix) {
    if (n == 0) return {};
    if (n < std::ssize(smallerNumberWords)) return smallerNumberWords.at(n) + suffix;
    return largerNumberWords.at(n / 10) + smallerNumberWords.at(n % 10) + suffix;
}

std::string convertToWords(int n) {
    if (n < 0 || n >= 1000) return {};
    if (n == 0) return "zero ";
    // 342 becomes "three hundred and forty two ", while 300 has no "and".
    const char* link = n > 100 && n % 100 != 0 ? "and " : "";
    return numToWords(n / 100, "hundred ") + link + numToWords(n % 100, "");
}

}  // namespace EggQuiz
