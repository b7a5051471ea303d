// A growable array indexed from `Base`, so that the worksheet and problem numbers of a table serve
// as indices. Gaps hold default-constructed elements.
#pragma once

#include <stdexcept>
#include <vector>

namespace zavedorovu {

template <class T, int Base = 1>
class SkewedVector {
public:
    std::size_t size() const { return elements.size(); }
    bool empty() const { return elements.empty(); }

    int beginIndex() const { return Base; }
    // One past the last valid index.
    int endIndex() const { return Base + static_cast<int>(size()); }
    bool hasIndex(long long index) const { return index >= Base && index < endIndex(); }

    auto begin() { return elements.begin(); }
    auto end() { return elements.end(); }
    auto begin() const { return elements.begin(); }
    auto end() const { return elements.end(); }

    // Throw std::out_of_range for an index that is not valid.
    T& at(long long index) { return elements.at(index - Base); }
    const T& at(long long index) const { return elements.at(index - Base); }

    // The element at `index`, after growing as far as needed. Throws std::range_error for an index
    // below the base, and for one so large that it can only be a slip in a table.
    T& growTo(long long index) {
        if (index < Base || index > kLargestIndex) {
            throw std::range_error("SkewedVector could't make the valid range");
        }
        if (!hasIndex(index)) elements.resize(index - Base + 1);
        return at(index);
    }

    void push_back(T element) { elements.push_back(std::move(element)); }

private:
    static constexpr int kLargestIndex = 100'000;

    std::vector<T> elements;
};

}  // namespace zavedorovu
