/*
 * Turns a piece's rules into the faces of two cards. chooseProblemShapes picks the shapes;
 * pickCards then draws variants, sizes and turns for one of them and has generateCardImageFilename
 * write both faces; countFaceOf reads a count face back into number and word. possibleFaces lists
 * what the same rules can yield without drawing, so the two must change together. Draws reorder
 * the caller's OptionLists, which is the state shared from pair to pair.
 */
#include "games/matching/shapematching/Faces.h"

#include <charconv>

#include "base/Random.h"

namespace ShapeMatching {
namespace {

constexpr float kMediumScale = 0.7f;
constexpr float kSmallScale = 0.5f;

// "Random", the empty text, or degrees; what is no number turns by 0.
int fixedRotation(const std::string& text) {
    // from_chars leaves this 0 as it is when it finds no number, so "N/A" gives 0 and "45" gives
    // 45.
    int degrees = 0;
    std::from_chars(text.data(), text.data() + text.size(), degrees);
    return degrees;
}

// Under the advanced set, a shape with a value in the 3D column is drawn without variant or size.
bool isAdvancedShape(const LevelData& data, const Piece& piece, const std::string& shapeName) {
    if (piece.groupColumn != kAdvancedSet) return false;
    const Shape* shape = data.shape(shapeName);
    // at() throws when the table lacks this column; LevelData::fault turns such Advanced pieces
    // down beforehand.
    return shape && !shape->groups.at(kAdvanced3DColumn).empty();
}

template <class T>
T drawn(std::vector<T>& options) {
    // The whole list stays shuffled after the draw, so element 1 is then another option, free for
    // the second card. The list must not be empty.
    zavedorovu::Random::shuffle(options);
    return options.front();
}

// Card A's choice, and then card B's, which differs from A's when both are drawn.
std::pair<std::string, std::string> choosePair(const std::string& a, const std::string& b,
                                               std::vector<std::string>& options) {
    const std::string first = a == kRandom ? drawn(options) : a;
    if (b != kRandom) return {first, b};
    // With both "Random" and the colors shuffled to 2, 1, card A gets 2 and card B gets 1 without
    // a second shuffle. When only one side is "Random", its draw may equal the fixed value of the
    // other.
    return {first, a == kRandom ? options.at(1) : drawn(options)};
}

float scaleOfSize(const std::string& size) {
    if (size == "medium") return kMediumScale;
    return size == "small" ? kSmallScale : 1;
}

}  // namespace

std::vector<std::string> chooseProblemShapes(const LevelData& data, const std::string& set) {
    std::vector<std::string> shapes;
    if (const auto* groups = data.groupsOf(set)) {
        for (const auto& [value, members] : *groups) {
            if (!members.empty()) shapes.push_back(randomElement(members));
        }
    }
    return shapes;
}

CardFaces pickCards(const LevelData& data, const Piece& piece, const std::string& shapeName,
                    OptionLists& options) {
    const bool advanced = isAdvancedShape(data, piece, shapeName);
    auto [colorA, colorB] = advanced ? std::pair<std::string, std::string>(kNoValue, kNoValue)
                                     : choosePair(piece.variantA, piece.variantB, options.colors);
    auto [sizeA, sizeB] = advanced ? std::pair<std::string, std::string>(kNoValue, kNoValue)
                                   : choosePair(piece.sizeA, piece.sizeB, options.sizes);
    CardFaces faces;
    // In this set a size changes the scale and not the picture: "small" gives scale 0.5 and a file
    // name without a size part. It has to happen after the draw and before the names are built.
    if (piece.groupColumn == kBasic3DSet && sizeA != kNoValue) {
        faces.scaleA = scaleOfSize(sizeA);
        faces.scaleB = scaleOfSize(sizeB);
        sizeA = sizeB = kNoValue;
    }
    const bool bothTurn = piece.rotationA == kRandom && piece.rotationB == kRandom;
    // A's turn is drawn first because B's may rely on that shuffle: with the rotations shuffled to
    // 45, 0, 90, 30, A turns by 45 and B by 0.
    faces.rotationA =
        piece.rotationA == kRandom ? drawn(options.rotations) : fixedRotation(piece.rotationA);
    if (piece.rotationB != kRandom) {
        faces.rotationB = fixedRotation(piece.rotationB);
    } else {
        faces.rotationB = bothTurn ? options.rotations.at(1) : drawn(options.rotations);
    }
    faces.filenameA = generateCardImageFilename(data, shapeName, piece.kindA, colorA, sizeA);
    faces.filenameB = generateCardImageFilename(data, shapeName, piece.kindB, colorB, sizeB);
    return faces;
}

std::string generateCardImageFilename(const LevelData& data, const std::string& name,
                                      const std::string& kind, const std::string& color,
                                      const std::string& size) {
    if (kind == kNameKind) return name;
    if (kind == kObjectKind) return "matchinggame_" + name + "_object.png";
    if (kind == kAttributeKind) {
        std::string face;
        // An unknown shape, or one whose attributes are all "None", leaves the face empty, which
        // countFaceOf reports as no count.
        if (const Shape* shape = data.shape(name)) {
            for (const auto& [attribute, value] : shape->attributes) {
                if (value != kNone) face += value + " " + attribute;
            }
        }
        return face;
    }
    // Variant "2" with size "N/A" gives "matchinggame_<name>_2.png".
    std::string file = "matchinggame_" + name;
    if (color != kNoValue) file += "_" + color;
    if (size != kNoValue) file += "_" + size;
    return file + ".png";
}

std::vector<std::string> possibleFaces(const LevelData& data, const Piece& piece,
                                       const std::string& shapeName, int side) {
    const bool isA = side == 1;
    const std::string& kind = isA ? piece.kindA : piece.kindB;
    const std::string& variant = isA ? piece.variantA : piece.variantB;
    const std::string& size = isA ? piece.sizeA : piece.sizeB;
    // A fresh list holds every option, whatever a play has drawn so far.
    const OptionLists all;
    std::vector<std::string> colors{variant}, sizes{size};
    if (isAdvancedShape(data, piece, shapeName)) {
        colors = sizes = {kNoValue};
    } else {
        if (variant == kRandom) colors = all.colors;
        if (size == kRandom) sizes = all.sizes;
        // Tests size A for either side, as pickCards does, because there A's size decides whether
        // both sizes become scales.
        if (piece.groupColumn == kBasic3DSet && piece.sizeA != kNoValue) sizes = {kNoValue};
    }
    std::vector<std::string> faces;
    // Each variant is joined with each size: two colors and three sizes, both "Random", give six
    // faces.
    for (const std::string& color : colors) {
        for (const std::string& each : sizes) {
            faces.push_back(generateCardImageFilename(data, shapeName, kind, color, each));
        }
    }
    return faces;
}

std::string soundPathForShape(const std::string& name) {
    return name;
}

CountFace countFaceOf(const std::string& face) {
    const bool isFaces = face.find("Face") != std::string::npos;
    if (!isFaces && face.find("Side") == std::string::npos) return {};
    // From here on the face is a count, so 0 replaces the default of -1, which means none; a face
    // with the word but no leading number stays at 0.
    CountFace count{.number = 0};
    const auto [end, error] = std::from_chars(face.data(), face.data() + face.size(), count.number);
    if (error != std::errc()) count.number = 0;
    // "1 Sides" gives "side", while 0 and 4 take the plural.
    const bool one = count.number != 0 && count.number <= 1;
    count.word = isFaces ? (one ? "face" : "faces") : (one ? "side" : "sides");
    return count;
}

}  // namespace ShapeMatching
