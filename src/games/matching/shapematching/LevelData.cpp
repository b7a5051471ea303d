/*
 * Reads the shape table and its problem records, and keeps only the records that can be played.
 * The constructor first has readShapes fill the shapes and their groups, then blanks that part of
 * the text and goes through the rest record by record. Each piece passes through fault, which
 * looks up the shapes already read and checks the pictures that the cards could need, so the
 * shapes must come first. Accepted pieces are gathered in a draft and added to the levels in
 * sorted order.
 */
#include "games/matching/shapematching/LevelData.h"

#include <fmt/format.h>

#include <algorithm>
#include <istream>
#include <ranges>

#include "base/CommentStream.h"
#include "base/ContentError.h"
#include "engine/Files.h"
#include "games/matching/shapematching/Faces.h"
#include "toolkit/LevelTable.h"

namespace ShapeMatching {
namespace {

constexpr char kShapeKeyWord[] = "Shape_Key";
constexpr TableFormat kFormat{.path = kTablePath, .languages = Languages::OwnOrEnglish};

// As many as the table holds: a count out of all proportion fails the stream, not the memory.
std::vector<std::string> readWords(std::istream& in, int count) {
    std::vector<std::string> words;
    // The size is tested before the read, so the word after the last one wanted stays in the
    // stream. A count of 0 or less reads nothing.
    for (std::string word; int(words.size()) < count && in >> word;) words.push_back(word);
    return words;
}

void readValues(std::istream& in, const std::vector<std::string>& keys,
                std::map<std::string, std::string>& values) {
    // Values are matched to columns by position alone, so the keys must be in the order of the
    // header.
    for (const std::string& key : keys) in >> values[key];
}

// The header and the shapes are left out, line ends kept, so that the records keep their lines.
std::string recordsOnly(std::string_view text, std::size_t recordsStart) {
    std::string records(text);
    // Blanking instead of cutting keeps every line number as it was; the bound also covers a start
    // beyond the end of the text.
    for (std::size_t i = 0; i < std::min(recordsStart, records.size()); ++i) {
        if (records[i] != '\n') records[i] = ' ';
    }
    return records;
}

std::string faceFault(const LevelData& data, const Piece& piece, const std::string& shape,
                      int side) {
    const std::string& kind = side == 1 ? piece.kindA : piece.kindB;
    if (kind == kNameKind) return {};
    // A "Random" choice may fall on any of these faces, so a single missing picture rules the
    // piece out.
    for (const std::string& face : possibleFaces(data, piece, shape, side)) {
        if (kind == kAttributeKind) {
            const CountFace count = countFaceOf(face);
            if (count.number < 0) return fmt::format("{} has no count of sides or faces", shape);
            const std::string picture = fmt::format(fmt::runtime(kNumberPicture), count.number);
            if (!files::exists(picture)) return fmt::format("{} is missing", picture);
        } else if (!files::exists(kPictureFolder + face)) {
            return fmt::format("{}{} is missing", kPictureFolder, face);
        }
    }
    return {};
}

}  // namespace

Piece Piece::fromInputStream(std::istream& in) {
    Piece piece;
    in >> piece.pairCount >> piece.mark >> piece.groupColumn >> piece.kindA >> piece.variantA >>
        piece.sizeA >> piece.rotationA >> piece.kindB >> piece.variantB >> piece.sizeB >>
        piece.rotationB;
    // A short row gives an empty piece, and the stream stays failed, which is how the caller
    // notices.
    return in ? piece : Piece();
}

LevelData::LevelData(const char* path, std::string_view text)
    : Levels<Problem>(path, Languages::OwnOrEnglish) {
    zavedorovu::CommentStream in(text);
    const std::size_t recordsStart = readShapes(in);
    if (recordsStart == 0) {
        // An empty text leaves the table empty without a report; only a text that is there but
        // unreadable is reported.
        if (!text.empty()) reportSkippedRow(path, in.line(), "the table of shapes cannot be read");
        return;
    }
    // The start was measured in this stream, so it is applied to the stream's own view.
    const std::string records = recordsOnly(in.view(), recordsStart);
    // The nested maps sort by key, worksheet and problem, so records may stand in any order in the
    // file. Records with the same numbers become pieces of one problem, in file order.
    std::map<Key, std::map<long long, std::map<long long, Problem>>> draft;
    TableFormat format = kFormat;
    format.path = path;
    forEachRecord(format, records, [&](const RecordHead& head, std::istream& row) -> std::string {
        const Piece piece = Piece::fromInputStream(row);
        if (!row) return "the problem is cut short";
        // A number below 1 ends the whole load with an exception, whereas the faults returned
        // below cost only their own record.
        if (head.sheetID < 1 || head.problemID < 1) {
            throw std::out_of_range(fmt::format("{}: a worksheet or problem number is 0", path));
        }
        if (head.problemID > kMostProblemsInASheet) return "the problem number is too high";
        if (std::string why = fault(piece); !why.empty()) return why;
        draft[keyOf(head.languageTag, head.level)][head.sheetID][head.problemID].pieces.push_back(
            piece);
        return {};
    });
    for (const auto& [key, sheets] : draft) {
        for (const auto& [sheetID, problems] : sheets) {
            for (const auto& [problemID, problem] : problems) add(key, int(sheetID), problem);
        }
    }
}

std::size_t LevelData::readShapes(std::istream& in) {
    int shapeCount = 0, attributeCount = 0, nameCount = 0, groupCount = 0;
    std::string word;
    if (!(in >> shapeCount >> attributeCount >> nameCount >> groupCount >> word) ||
        word != kShapeKeyWord) {
        return 0;
    }
    // The three lists of column names follow one another in the header, and each shape row below
    // is read in the same order.
    attributeKeys = readWords(in, attributeCount);
    nameKeys = readWords(in, nameCount);
    groupKeys = readWords(in, groupCount);
    for (int i = 0; i < shapeCount && in; ++i) {
        Shape shape;
        in >> shape.key;
        readValues(in, attributeKeys, shape.attributes);
        readValues(in, nameKeys, shape.names);
        readValues(in, groupKeys, shape.groups);
        // A row that was cut short is dropped before it can enter the groups or the shapes.
        if (!in) break;
        // This must come before the move below, which empties the shape's groups.
        for (const auto& [column, value] : shape.groups) {
            if (value != kNone) shapeGroups[column][value].push_back(shape.key);
        }
        shapes[shape.key] = std::move(shape);
    }
    if (!in) return 0;
    return std::size_t(in.tellg());
}

LevelData LevelData::defaultData() {
    return LevelData(kTablePath, readLevelFile(kTablePath));
}

const Shape* LevelData::shape(const std::string& key) const {
    const auto found = shapes.find(key);
    return found == shapes.end() ? nullptr : &found->second;
}

const std::map<std::string, std::vector<std::string>>* LevelData::groupsOf(
    const std::string& set) const {
    // A set whose column holds only "None" has no entry here, so the answer is null although
    // hasGroupColumn says true.
    const auto found = shapeGroups.find(set);
    return found == shapeGroups.end() ? nullptr : &found->second;
}

bool LevelData::hasGroupColumn(const std::string& name) const {
    return std::ranges::find(groupKeys, name) != groupKeys.end();
}

std::string LevelData::fault(const Piece& piece) const {
    if (!hasGroupColumn(piece.groupColumn)) {
        return fmt::format("the set {} is no column", piece.groupColumn);
    }
    if (piece.groupColumn == kAdvancedSet && !hasGroupColumn(kAdvanced3DColumn)) {
        return fmt::format("the set {} needs a column {}", kAdvancedSet, kAdvanced3DColumn);
    }
    const auto* groups = groupsOf(piece.groupColumn);
    const int groupCount = groups ? int(groups->size()) : 0;
    // This also guards the dereference below: with null groups the count is 0, and every pair
    // count is turned down.
    if (piece.pairCount < 1 || piece.pairCount > groupCount) {
        return fmt::format("{} pairs, but the set {} has {} groups", piece.pairCount,
                           piece.groupColumn, groupCount);
    }
    // A play deals a shape of each of the first groups, one for each pair.
    for (const auto& [value, members] : *groups | std::views::take(piece.pairCount)) {
        for (const std::string& shape : members) {
            for (const int side : {1, 2}) {
                if (std::string why = faceFault(*this, piece, shape, side); !why.empty()) {
                    return why;
                }
            }
        }
    }
    return {};
}

}  // namespace ShapeMatching
