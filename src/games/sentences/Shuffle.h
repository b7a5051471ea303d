// The shuffle of the sentence games: the C library's `rand`, which the shared seed restarts, so a
// seed replays a play.
#pragma once

#include <cstdlib>
#include <utility>
#include <vector>

namespace zavedorovu::sentences {

template <class T>
void shuffleWithRand(std::vector<T>& items) {
    for (std::size_t i = 1; i < items.size(); ++i) {
        const std::size_t j = std::size_t(std::rand()) % (i + 1);
        if (i != j) std::swap(items[i], items[j]);
    }
}

}  // namespace zavedorovu::sentences
