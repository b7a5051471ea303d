#include "base/Ascii.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace zavedorovu {
namespace {

constexpr int kCaseDistance = 'a' - 'A';

bool every(std::string_view text, bool (*passes)(char)) {
    return std::ranges::all_of(text, passes);
}

std::string mapped(std::string_view text, char (*map)(char)) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), map);
    return result;
}

}  // namespace

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

bool isLower(char c) {
    return c >= 'a' && c <= 'z';
}

bool isPunct(char c) {
    return c >= '!' && c <= '~' && !isDigit(c) && !isUpper(c) && !isLower(c);
}

bool isDigit(std::string_view text) {
    return every(text, isDigit);
}

bool isUpper(std::string_view text) {
    return every(text, isUpper);
}

bool isLower(std::string_view text) {
    return every(text, isLower);
}

bool isPunct(std::string_view text) {
    return every(text, isPunct);
}

char toUpper(char c) {
    return isLower(c) ? static_cast<char>(c - kCaseDistance) : c;
}

char toLower(char c) {
    return isUpper(c) ? static_cast<char>(c + kCaseDistance) : c;
}

std::string toUpper(std::string_view text) {
    return mapped(text, toUpper);
}

std::string toLower(std::string_view text) {
    return mapped(text, toLower);
}

std::string toURLEncoded(std::string_view text) {
    std::string encoded;
    for (const unsigned char byte : text) encoded += fmt::format("%{:02x}", byte);
    return encoded;
}

bool parseInt(int& out, const std::string& text, int base) {
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, base);
    if (end != text.c_str() + text.size() || !std::in_range<int>(value)) return false;
    out = static_cast<int>(value);
    return true;
}

bool parseIntWithSuffix(int& out, const std::string& text, std::string_view suffix, int base) {
    return parseInt(out, text.substr(0, text.rfind(suffix)), base);
}

}  // namespace zavedorovu
