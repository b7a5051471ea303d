// A level table that is read token by token. "#" starts a comment, and each record is
//
//     language  level  worksheet  problem  <what Problem::fromInputStream reads>
//
// Records come in any order, and a later one replaces an earlier one with the same numbers. One
// that cannot be read, whose problem ID is beyond `kMostProblemsInASheet`, or whose `fault()` is
// not empty, is reported and left out.
//
//     struct Problem {
//         static Problem fromInputStream(std::istream& in);
//         std::string fault() const;  // optional: why it cannot be played
//     };
//     inline constexpr TableFormat kTable{"Games/Counting/Counting_Levels.tsv"};
//     using LevelData = LevelTable<Problem, kTable>;
#pragma once

#include <functional>
#include <istream>
#include <iterator>
#include <optional>

#include "toolkit/Levels.h"

// Far more than a child does in one sitting, so a larger problem ID is a slip; the problems
// below it that no record names would all be played.
inline constexpr long long kMostProblemsInASheet = 50;

struct TableFormat {
    const char* path;
    Languages languages = Languages::Own;  // a shared table has no language column
    bool hasWorksheets = true;             // without that column, every level is worksheet 1
    bool blanksInTokens = false;           // only tabs and line ends separate the tokens
    // An ID that no record names, and one whose record is left out, keep their place as a default
    // problem, and a worksheet without records holds one. The game decides what that play shows.
    bool keepsGaps = false;
};

// The columns with which a record begins.
struct RecordHead {
    std::string languageTag;
    int level = 0;
    long long sheetID = 1;
    long long problemID = 0;
};

// Reads the rest of a record, and answers why it is left out or else an empty text.
using RecordReader = std::function<std::string(const RecordHead&, std::istream&)>;
void forEachRecord(const TableFormat& format, std::string_view text, const RecordReader& read);

template <class Problem, const TableFormat& format>
class LevelTable : public Levels<Problem> {
public:
    // Reads the game's file anew. When that is missing, the table is empty.
    static LevelTable defaultData() { return LevelTable(readLevelFile(format.path)); }

    // Throws std::range_error for a worksheet or problem ID of 0.
    explicit LevelTable(std::string_view text = {})
        : Levels<Problem>(format.path, format.languages) {
        Draft draft;
        forEachRecord(format, text, [&](const RecordHead& head, std::istream& in) {
            if (head.problemID > kMostProblemsInASheet) {
                Problem::fromInputStream(in);  // so that reading goes on after it
                return fmt::format("problem {} is more than a sheet holds, {}", head.problemID,
                                   kMostProblemsInASheet);
            }
            Slot& slot = draft[this->keyOf(head.languageTag, head.level)]
                             .growTo(head.sheetID)
                             .growTo(head.problemID);
            return slot.read(in);
        });
        keepPlayable(draft);
    }

    friend std::istream& operator>>(std::istream& in, LevelTable& table) {
        table = LevelTable(std::string(std::istreambuf_iterator<char>(in), {}));
        return in;
    }

private:
    // A problem ID that no record names stands for a default problem.
    struct Slot {
        std::optional<Problem> problem;
        bool wasRejected = false;

        std::string read(std::istream& in) {
            Problem next = Problem::fromInputStream(in);
            const std::string fault = in ? faultOf(next) : "the problem cannot be read";
            if (fault.empty()) problem = std::move(next);
            wasRejected = !problem;
            return fault;
        }
    };
    using Slots = zavedorovu::SkewedVector<Slot>;
    using Draft = std::map<typename Levels<Problem>::Key, zavedorovu::SkewedVector<Slots>>;

    void keepPlayable(const Draft& draft) {
        for (const auto& [key, sheets] : draft) {
            for (int id = sheets.beginIndex(); id < sheets.endIndex(); ++id) {
                const Slots& slots = sheets.at(id);
                if (format.keepsGaps && slots.empty()) this->add(key, id, Problem());
                for (int number = slots.beginIndex(); number < slots.endIndex(); ++number) {
                    const Slot& slot = slots.at(number);
                    const Problem problem = slot.problem.value_or(Problem());
                    const bool isPlayable = !slot.wasRejected && faultOf(problem).empty();
                    if (isPlayable || format.keepsGaps) this->add(key, id, problem, number);
                }
            }
        }
    }
};
