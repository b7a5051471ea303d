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
        RecordHead head;
        const std::string fault =
            readHead(in, format, head) ? read(head, in) : "the record's numbers cannot be read";
        if (fault.empty()) continue;

        const int line = 1 + int(std::ranges::count(in.view().substr(0, start), '\n'));
        reportSkippedRow(format.path, line, fault);
        if (!in) resumeOnNextLine(in, start);
    }
}
