// The counting pictures above a picture sum: two groups for an addition, one group with the
// taken-away pictures crossed out for a subtraction.
#include "base/ContentError.h"
#include "games/arithmetic/equationmaker/CardLayout.h"
#include "games/arithmetic/equationmaker/EquationMakerScene.h"
#include "toolkit/GameFrame.h"

using Bank = EquationMakerProblemBank;

namespace {

// Kept between the pictures and the window's sides.
constexpr float kSideMargin = 80;
constexpr char kCupMinus[] = "EquationMaker/counting_cup_minus.png";
constexpr char kIceCreamMinus[] = "EquationMaker/counting_icecream_minus.png";

std::string countingPicture(const std::string& name) {
    return "EquationMaker/counting_" + name + ".png";
}

// Loads the picture just to measure it. A missing one stops with an error here, before any layout
// is worked out from it.
Size sizeOf(const std::string& picture) {
    const Ref<Sprite> probe = Sprite::create(picture);
    if (!probe) throw ContentError("A counting picture {} is missing", picture);
    return probe->contentSize();
}

}  // namespace

// Keeps the order of objectList, which the callers rely on: index 0 is the first number, 1 the
// sign and 2 the second number.
std::vector<int> EquationMakerScene::pictureValuesOf(const Json::Value& problem) {
    std::vector<int> values;
    for (const Json::Value& entry : problem["objectList"]) {
        if (entry["rowType"].asInt() == Bank::kPictureRow) values.push_back(entry["type"].asInt());
    }
    return values;
}

// One scale for the play's pictures, so that they do not change size from sum to sum. Taken-away
// pictures are drawn as large as added ones: at their own size they were 25 pixels high in a small
// window.
float EquationMakerScene::pictureSumScale() const {
    std::vector<equationmaker::PictureSum> sums;
    for (const Json::Value& problem : answers_) {
        const std::vector<int> values = pictureValuesOf(problem);
        // Fewer than three values make no sum, and values[2] would lie past the end.
        // createNoneSlotObject applies the same test, so a problem skipped here draws no pictures
        // either.
        if (values.size() < 3) continue;
        const std::string file = problem["file"].asString();
        const bool isMinus = values[1] == Bank::kMinus;
        const Size picture = sizeOf(countingPicture(file));
        sums.push_back({.first = values[0],
                        .isMinus = isMinus,
                        .second = values[2],
                        .picture = picture,
                        .other = isMinus
                                     ? picture
                                     : sizeOf(countingPicture(problem["fileOther"].asString()))});
    }
    // The margin comes off both sides, so the scale is worked out for a strip 160 narrower than
    // the area shown.
    const Rect shown = visibleArea(*board_);
    return equationmaker::pictureSumScale(sums, shown.minX() + kSideMargin,
                                          shown.maxX() - kSideMargin);
}

// Returns the height for whatever comes below: y = 900 and height = 200 give 700. Without a
// complete sum y comes back unchanged, so no empty row is left.
float EquationMakerScene::createNoneSlotObject(const std::vector<int>& values,
                                               const std::string& file,
                                               const std::string& fileOther, float y,
                                               float height) {
    if (values.size() < 3) return y;
    if (values[1] == Bank::kMinus) {
        createNoneSlotMinus(values[0], values[2], file, y);
    } else {
        createNoneSlotPlus(values[0], values[2], file, fileOther, y);
    }
    return y - height;
}

// Passes the pictures' own sizes and the scale separately, because additionPlaces multiplies them
// itself. The sprites must be drawn at that same scale to suit the spacing.
void EquationMakerScene::createNoneSlotPlus(int a, int b, const std::string& file,
                                            const std::string& fileOther, float y) {
    const std::string picture = countingPicture(file), other = countingPicture(fileOther);
    for (const auto& [at, isOther] :
         equationmaker::additionPlaces(a, b, sizeOf(picture), sizeOf(other), pictureScale_, y)) {
        // Each picture goes on the board and is also noted in placedNodes_, as it is for a
        // subtraction.
        placedNodes_.push_back(
            board_->add(Sprite::create(isOther ? other : picture),
                        {.at = at, .scale = pictureScale_, .name = "countingPicture"}));
    }
}

void EquationMakerScene::createNoneSlotMinus(int a, int b, const std::string& file, float y) {
    const std::string picture = countingPicture(file);
    // Chosen by the start of the file name: names beginning with "cup" get the crossed-out cup,
    // all others the ice cream.
    const std::string crossed = file.starts_with("cup") ? kCupMinus : kIceCreamMinus;
    // subtractionPlaces takes no scale, unlike additionPlaces, so the size is multiplied
    // beforehand: a picture 60 wide at a scale of 1.5 is laid out as 90. The plain picture's size
    // spaces the crossed-out ones too, which keeps both kinds on one grid.
    const Size size = sizeOf(picture) * pictureScale_;
    for (const auto& [at, isTaken] : equationmaker::subtractionPlaces(a, b, size, y)) {
        placedNodes_.push_back(
            board_->add(Sprite::create(isTaken ? crossed : picture),
                        {.at = at, .scale = pictureScale_, .name = "countingPicture"}));
    }
}
