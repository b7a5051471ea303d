#include "base/CommentStream.h"

#include <algorithm>

#include "base/MavoUtil.h"

namespace zavedorovu {
namespace {

std::string withoutComments(std::string_view text) {
    std::string stripped;
    for (const std::string& line : MavoUtil::split(text, '\n')) {
        stripped.append(line, 0, line.find('#'));
        stripped += '\n';
    }
    return stripped;
}

}  // namespace

CommentStream::CommentStream(std::string_view text) : std::istringstream(withoutComments(text)) {}

void CommentStream::keepBlanksInTokens() {
    auto* facet = new CustomFacet(getloc());  // a locale takes its facets only this way
    imbue(std::locale(getloc(), &facet->clearSpaceFlagsFor(" ")));
}

int CommentStream::line() {
    const std::streamoff position = rdbuf()->pubseekoff(0, cur, in);
    const std::string_view read = view().substr(0, std::max<std::streamoff>(position, 0));
    return 1 + static_cast<int>(std::ranges::count(read, '\n'));
}

// The base class only keeps the table's address, so it may be filled afterwards.
CustomFacet::CustomFacet(const std::locale& locale) : std::ctype<char>(classes) {
    std::copy_n(std::use_facet<std::ctype<char>>(locale).table(), table_size, classes);
}

CustomFacet& CustomFacet::setSpaceFlagsFor(std::string_view chars) {
    for (const unsigned char c : chars) classes[c] |= space;
    return *this;
}

CustomFacet& CustomFacet::clearSpaceFlagsFor(std::string_view chars) {
    for (const unsigned char c : chars) classes[c] &= ~space;
    return *this;
}

}  // namespace zavedorovu
