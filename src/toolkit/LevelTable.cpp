/*
 * Walks a level table record by record, reading the leading columns itself and leaving the rest to
 * `read`. A faulty record is reported and reading goes on, but an ID out of range ends it.
 */
#include "toolkit/LevelTable.h"

#include <algorithm>
#include <limits>

#include "base/CommentStream.h"
#include "base/ContentError.h"

namespace {

bool readHead(std::istream& in, const TableFormat& format, RecordHead& head) {
    if (format.languages != Languages::Shared) in >> head.languageTag;
    in >> head.level;
    if (format.hasWorksheets) in >> head.sheetID;
    return bool(in >> head.problemID);
}

// A record that was cut short has eaten into the next line, so reading goes back for that one.
void resumeOnNextLine(std::istream& in, std::streampos recordStart) {
    // Seeking fails while the stream is in a failed state, so that state is cleared first.
    in.clear();
    in.seekg(recordStart);
    in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
}

}  // namespace

void forEachRecord(const TableFormat& format, std::string_view text, const RecordReader& read) {
    zavedorovu::CommentStream in(text);
    if (format.blanksInTokens) in.keepBlanksInTokens();

    while ((in >> std::ws).good()) {
        const std::streampos start = in.tellg();
        const auto line = [&] {
            return 1 + int(std::ranges::count(in.view().substr(0, start), '\n'));
        };
        RecordHead head;
        // This text stands if `readHead` fails; otherwise the answer of `read` replaces it.
        std::string fault = "the record's numbers cannot be read";
        try {
            if (readHead(in, format, head)) fault = read(head, in);
        } catch (const std::range_error&) {
            reportSkippedRow(format.path, line(), "a worksheet or problem ID is out of range");
            throw;
        }
        if (fault.empty()) continue;

        reportSkippedRow(format.path, line(), fault);
        // With the stream intact, `read` has already consumed the record, so reading goes on from
        // there.
        if (!in) resumeOnNextLine(in, start);
    }
}
