// Character classes, case mapping and strict integer parsing. Bytes above 127 belong to no class
// and have no other case.
#pragma once

#include <string>
#include <string_view>

namespace zavedorovu {

bool isDigit(char c);
bool isUpper(char c);
bool isLower(char c);
bool isPunct(char c);

// Whether every byte passes; an empty text does.
bool isDigit(std::string_view text);
bool isUpper(std::string_view text);
bool isLower(std::string_view text);
bool isPunct(std::string_view text);

char toUpper(char c);
char toLower(char c);
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

// Every byte as "%" and two lower-case hexadecimal digits.
std::string toURLEncoded(std::string_view text);

// Sets `out` only when the whole text is a number that fits; an empty text counts as 0. Base 0
// takes the base from the prefix.
bool parseInt(int& out, const std::string& text, int base = 10);
// Parses what stands in front of the last `suffix`, or the whole text when there is none.
bool parseIntWithSuffix(int& out, const std::string& text, std::string_view suffix, int base = 10);

}  // namespace zavedorovu
