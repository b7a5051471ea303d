// What the falling-words game decides without a picture: the next word, and what a text is worth.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "base/Geometry.h"

namespace zavedorovu::doravira {

using WordList = std::vector<std::string>;
using SymbolSet = std::set<std::string>;

// A random word that is not falling already; empty when a number of draws have found none.
std::string drawWord(const WordList& words, const WordList& falling);

struct Verdict {
    enum Kind { Hit, OnTheWay, Miss };

    Kind kind = Miss;
    size_t wordIndex = 0;  // of a hit
};

// A hit when `typed` is one of the words, on the way when one begins with it, else a miss.
Verdict judge(const std::string& typed, const WordList& falling);

// Minutes, seconds and hundredths: "01:05.025".
std::string clockText(Seconds time);

}  // namespace zavedorovu::doravira
