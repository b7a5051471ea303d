// Numbers in English words, for the speech synthesiser. Every word is followed by a blank.
#pragma once

#include <string>

namespace EggQuiz {

// For 1 to 99 the words and then `suffix`; nothing for 0.
std::string numToWords(int n, const std::string& suffix);

// For 0 to 999, as in "two hundred and fifteen "; nothing for other numbers.
std::string convertToWords(int n);

}  // namespace EggQuiz
