// The shape matching game's data: a table of shapes (their counts of sides or faces, their names
// in each language, and the groups that they belong to in each set), then one record a problem.
//
//     shapes  attributes  names  sets  Shape_Key  <attribute names> <locales> <sets>
//     <one row a shape: its key, then a value for each column>
//     language level worksheet problem  pairs mark set  kind variant size rotation (for A, then B)
//
// A problem deals one shape of each group of its set, as many as it has pairs. A record that
// could not be played (too many pairs, a set that is no column, a face without its picture) is
// reported and left out.
#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "toolkit/Levels.h"

namespace ShapeMatching {

inline constexpr char kTablePath[] = "ShapeMatching/ShapeMatching_Levels.tsv";
inline constexpr int kLevelCount = 12;  // what the level chooser offers
inline constexpr char kPictureFolder[] = "ShapeMatching/Images/";
inline constexpr char kNumberPicture[] = "ShapeMatching/Images/matchinggame_numbers_type1_{}.png";
inline constexpr char kNone[] = "None";      // a shape without that attribute, or not in that set
inline constexpr char kRandom[] = "Random";  // a variant, size or rotation drawn for each pair
inline constexpr char kNoValue[] = "N/A";    // a picture name without a variant or size
inline constexpr char kAdvancedSet[] = "Advanced";
inline constexpr char kAdvanced3DColumn[] = "Advanced_3D";
inline constexpr char kBasic3DSet[] = "Basic_3D";
inline constexpr char kNameKind[] = "Name";
inline constexpr char kObjectKind[] = "Object";
inline constexpr char kAttributeKind[] = "Attribute";

struct Shape {
    std::string key;
    std::map<std::string, std::string> attributes;  // by column; "None" where it has none
    std::map<std::string, std::string> names;       // by locale code
    std::map<std::string, std::string> groups;      // by set column; "None" outside the set
};

// How the two cards of each pair of a problem look.
struct Piece {
    static Piece fromInputStream(std::istream& in);

    int pairCount = 0;
    std::string mark;         // not shown
    std::string groupColumn;  // the set whose groups give the shapes
    std::string kindA, variantA, sizeA, rotationA;
    std::string kindB, variantB, sizeB, rotationB;
};

struct Problem {
    std::size_t size() const { return pieces.size(); }

    std::vector<Piece> pieces;  // in the order of the file; the first one is dealt
};

class LevelData : public Levels<Problem> {
public:
    // The text is that of the file at `path`. Throws std::out_of_range for a worksheet or problem
    // number of 0.
    LevelData(const char* path, std::string_view text);

    // Reads the table anew; when it is missing, it is empty.
    static LevelData defaultData();

    // Ascending; English's when the tag has none.
    std::vector<int> levelIDsFor(const std::string& languageTag) const {
        return levelIDsOrEnglish(languageTag);
    }

    // Null for a key that is no shape.
    const Shape* shape(const std::string& key) const;
    // By group value, in the order of the values' texts; each group's shapes in row order.
    const std::map<std::string, std::vector<std::string>>* groupsOf(const std::string& set) const;
    bool hasGroupColumn(const std::string& name) const;

    // Why the piece cannot be dealt; empty when it can.
    std::string fault(const Piece& piece) const;

    std::vector<std::string> attributeKeys, nameKeys, groupKeys;
    std::map<std::string, Shape> shapes;
    std::map<std::string, std::map<std::string, std::vector<std::string>>> shapeGroups;

private:
    // Answers where in the text the records begin, or nothing when the header cannot be read.
    std::size_t readShapes(std::istream& in);
};

using Worksheet = LevelData::Worksheet;

}  // namespace ShapeMatching
