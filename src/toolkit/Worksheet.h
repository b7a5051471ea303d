// The problems of one play, in their order, under problem IDs that count from 1.
#pragma once

#include <istream>
#include <utility>

#include "base/Random.h"
#include "base/SkewedVector.h"

// Reads any kind of problem that has a `fromInputStream`.
template <class Problem>
requires requires(std::istream& in) {
    Problem::fromInputStream(in);
}
std::istream& operator>>(std::istream& in, Problem& problem) {
    problem = Problem::fromInputStream(in);
    return in;
}

template <class Problem>
class BasicWorksheet {
public:
    int size() const { return int(problems_.size()); }
    bool empty() const { return problems_.empty(); }
    int beginProblemID() const { return problems_.beginIndex(); }
    // One past the last ID.
    int endProblemID() const { return problems_.endIndex(); }
    int lastProblemID() const { return endProblemID() - 1; }

    // Throws std::out_of_range for an ID that the worksheet does not have.
    const Problem& problemByID(int id) const { return problems_.at(id); }
    const Problem& randomProblem() const { return problemByID(1 + int(randomIndex(size()))); }

    auto begin() const { return problems_.begin(); }
    auto end() const { return problems_.end(); }

    void add(Problem problem) { problems_.push_back(std::move(problem)); }

    // Reads a problem ID and then that problem, as it stands. A gap holds default problems.
    friend std::istream& operator>>(std::istream& in, BasicWorksheet& sheet) {
        if (int id = 0; in >> id) in >> sheet.problems_.growTo(id);
        return in;
    }

private:
    zavedorovu::SkewedVector<Problem> problems_;
};

// A worksheet as it was drawn for a play.
template <class Problem>
struct DrawnSheet {
    int id = 0;
    BasicWorksheet<Problem> worksheet;
};
