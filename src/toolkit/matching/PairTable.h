// The level table of the matching games whose problems are pairs of pictures. Each record is one
// pair, and adds it to its problem:
//
//     language  level  worksheet  problem  pair-number  sound  first-picture  second-picture
//
// Records come in any order; the pairs of a problem keep the order of the file, and the problems
// and worksheets that no record names are left out. A record that is cut short, numbers its
// worksheet or problem 0, or repeats a pair number of its problem, is reported and left out.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "toolkit/Levels.h"

namespace matching {

struct Piece {
    static Piece fromInputStream(std::istream& in);

    int pairNumber = 0;  // both cards of the pair carry it
    std::string soundName;
    std::string firstImageName;
    std::string secondImageName;
};

struct Problem {
    std::size_t size() const { return pieces.size(); }

    std::vector<Piece> pieces;  // in the order of the table
};

struct PairFormat {
    const char* path;
    const char* signLanguagePath;  // read instead in sign-language mode, when it is there
};

class PairTable : public Levels<Problem> {
public:
    // The text is that of the file at `path`; `path` names it in reports.
    PairTable(const char* path, std::string_view text);

    // Reads the table of the format anew. When that is missing, it is empty.
    static PairTable read(const PairFormat& format);

    // Ascending; those of English when the language has none.
    std::vector<int> levelIDsFor(const std::string& languageTag) const;
};

}  // namespace matching
