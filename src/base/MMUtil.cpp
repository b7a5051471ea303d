#include "base/MMUtil.h"

#include <algorithm>

namespace MMUtil {
namespace {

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

}  // namespace

std::vector<std::string> GetStringVector(std::string_view text, char separator) {
    if (text.starts_with(MavoUtil::kByteOrderMark)) {
        text.remove_prefix(MavoUtil::kByteOrderMark.size());
    }
    if (const size_t kind = kOpeningBrackets.find(separator); kind != text.npos) {
        return bracketedTexts(text, separator, kClosingBrackets[kind]);
    }
    return MavoUtil::splitLoosely(text, separator);
}

Table ParseTSV(std::string_view text) {
    return MavoUtil::cellsOf(MavoUtil::readRows(text, kEveryLine));
}

Table ParseCSV(std::string_view text) {
    Table rows;
    for (const std::string& line : GetStringVector(text, '\n')) {
        rows.push_back(GetStringVector(line, ','));
    }
    return rows;
}

std::string ReplaceString(std::string text, std::string_view from, std::string_view to) {
    MavoUtil::replaceAll(text, from, to);
    return text;
}

std::string ReplaceReturn(std::string text) {
    return ReplaceString(std::move(text), "\\n", "\n");
}

}  // namespace MMUtil
