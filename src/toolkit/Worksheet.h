// The problems of one play, in their order, under problem IDs that count from 1.
#pragma once

#include <istream>
#include <map>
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
    // Under the next ID, with the number that its table gave it.
    void add(Problem problem, int tableNumber) {
        add(std::move(problem));
        if (tableNumber != lastProblemID()) tableNumbers_[lastProblemID()] = tableNumber;
    }
    // The number that the table gave the problem: its ID, unless a record before it was left out.
    int tableNumberOf(int id) const {
        const auto found = tableNumbers_.find(id);
        return found == tableNumbers_.end() ? id : found->second;
    }

    // Reads a problem ID and then that problem, as it stands. A gap holds default problems.
    friend std::istream& operator>>(std::istream& in, BasicWorksheet& sheet) {
        if (int id = 0; in >> id) in >> sheet.problems_.growTo(id);
        return in;
    }

private:
    zavedorovu::SkewedVector<Problem> problems_;
    std::map<int, int> tableNumbers_;  // where they are not the IDs
};

// A worksheet as it was drawn for a play.
template <class Problem>
struct DrawnSheet {
    int id = 0;
    BasicWorksheet<Problem> worksheet;
};
