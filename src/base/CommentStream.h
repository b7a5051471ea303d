// Token-by-token reading of tables in which "#" starts a comment anywhere on a line.
#pragma once

#include <locale>
#include <sstream>
#include <string_view>

namespace zavedorovu {

// An input stream over a text without its comments. Lines keep their places.
class CommentStream : public std::istringstream {
public:
    CommentStream() = default;
    explicit CommentStream(std::string_view text);

    // From now on only tabs and line ends separate tokens, so that a token may hold blanks.
    void keepBlanksInTokens();

    // The line, from 1, at which reading stands, also after a failure.
    int line();
};

// A character classification whose notion of white space can be changed. The locale that it is
// given to owns it.
class CustomFacet : public std::ctype<char> {
public:
    explicit CustomFacet(const std::locale& locale);

    CustomFacet& setSpaceFlagsFor(std::string_view chars);
    CustomFacet& clearSpaceFlagsFor(std::string_view chars);

private:
    mask classes[table_size];
};

}  // namespace zavedorovu
