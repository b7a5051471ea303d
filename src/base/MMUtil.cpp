#include "base/MMUtil.h"

#include <algorithm>

namespace MMUtil {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kOpeningBrackets = "[{(<";
constexpr std::string_view kClosingBrackets = "]})>";

std::vector<std::string> bracketedTexts(std::string_view text, char opening, char closing) {
    std::vector<std::string> texts;
    for (size_t start = text.find(opening); start != text.npos;) {
        const size_t end = std::min(text.find(closing, start), text.size());
        texts.emplace_back(text.substr(start + 1, end - start - 1));
        start = text.find(opening, end);
    }
    return texts;
}

Table parse(std::string_view text, char separator) {
    Table rows;
    for (const std::string& line : GetStringVector(text, '\n')) {
        rows.push_back(GetStringVector(line, separator));
    }
    return rows;
}

}  // namespace

std::vector<std::string> GetStringVector(std::string_view text, char separator) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    if (const size_t kind = kOpeningBrackets.find(separator); kind != text.npos) {
        return bracketedTexts(text, separator, kClosingBrackets[kind]);
    }

    std::string copy(text);
    if (separator == '\n') std::erase(copy, '\r');
    if (copy.empty()) return {};
    std::vector<std::string> pieces = MavoUtil::splitKeepingLast(copy, separator);
    for (std::string& piece : pieces) piece.erase(0, piece.find_first_not_of(' '));
    return pieces;
}

Table ParseTSV(std::string_view text) {
    return parse(text, '\t');
}

Table ParseCSV(std::string_view text) {
    return parse(text, ',');
}

std::string ReplaceString(std::string text, std::string_view from, std::string_view to) {
    MavoUtil::replaceAll(text, from, to);
    return text;
}

std::string ReplaceReturn(std::string text) {
    return ReplaceString(std::move(text), "\\n", "\n");
}

}  // namespace MMUtil
