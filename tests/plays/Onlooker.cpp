#include "plays/Onlooker.h"

#include "plays/Marks.h"
#include "plays/Room.h"

namespace {

float pixelsPerUnitAt(const WindowShape& shape) {
    return float(shape.height) / winSize().height;
}

}  // namespace

Onlooker::Onlooker(Rig& rig, const WindowShape& shape)
    : rig_(rig),
      shape_(shapeName(shape)),
      pixelsPerUnit_(pixelsPerUnitAt(shape)),
      leastTextHeight_(::leastTextHeight(pixelsPerUnit_)) {}

testing::AssertionResult Onlooker::countingLabelsReachTheLeastHeight(const WindowShape& shape) {
    const float pixelsPerUnit = pixelsPerUnitAt(shape);
    float least = 0;
    Rig rig({.width = shape.width, .height = shape.height});
    rig.waitForTitle();
    rig.launch("Counting", 1);
    const Rests rests(rig, [&](const std::string& moment, bool isPopupUp, Standing) {
        const bool isBetween = moment.find("a new screen") != std::string::npos;
        const float height = isPopupUp || isBetween ? 0 : smallestTextHeight(pixelsPerUnit);
        if (height > 0) least = least > 0 ? std::min(least, height) : height;
    });
    rig.play();
    const float required = ::leastTextHeight(pixelsPerUnit);
    if (least + kHeightRounding >= required) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "the counting game's smallest label is drawn " << least
           << " pixels high, lower than the least height of a text, " << required;
}

std::vector<Finding> Onlooker::lookAt(std::string_view game, const OwnNodes& own, bool isPopupUp,
                                      Standing standing) {
    const bool isWaiting = standing == Standing::Waiting;
    const Painting painting;
    std::vector<Finding> findings = outOfReach(&painting);
    Node* popup = isPopupUp ? closingPopup() : nullptr;
    const auto add = [&](std::vector<Finding> more) {
        for (Finding& finding : more) findings.push_back(std::move(finding));
    };
    add(isPopupUp ? drawnAboveThePopup() : piecesOverOthers(&painting));
    add(nearTheSides(pixelsPerUnit_, &painting));
    add(frameNearTheSides(pixelsPerUnit_, &painting));
    // A text dimmed under a popup is drawn as high as it was, and some are seen only there, as
    // the credits that close a book.
    add(smallTexts(leastTextHeight_, pixelsPerUnit_));
    if (isWaiting && !isPopupUp) {
        add(smallToTouch(pixelsPerUnit_));
        add(crowdedPieces(pixelsPerUnit_, &painting));
    }
    if (!kDraws) return findings;
    add(contrast_.faintTexts(rig_, pixelsPerUnit_, popup, /*measuresSeeThrough=*/isWaiting));
    if (isPopupUp) return findings;
    // A chosen answer's look is measured wherever it stands whole: also where a move shows it on
    // its way to its rest, as a wrong answer's card before it leaves, and while the play shows it
    // without taking touches, as the course quiz's pressed card before the next problem. The other
    // marks once the play waits again, not in the change.
    add(contrast_.faintLooks(rig_, pixelsPerUnit_, markedLooks(game)));
    if (!isWaiting) return findings;
    add(contrast_.faintShapes(rig_, pixelsPerUnit_, own.shapesToTellApart));
    add(contrast_.faintShapes(rig_, pixelsPerUnit_, own.thinShapesToTellApart,
                              MarkWeight::ByItsCore));
    add(contrast_.faintMarks(rig_, pixelsPerUnit_, own.marksAsShapes, MarkWeight::AsAShape));
    add(contrast_.faintMarks(rig_, pixelsPerUnit_, own.marksByTheirCore, MarkWeight::ByItsCore));
    add(contrast_.coveredAtRest(rig_, pixelsPerUnit_, own.partsToCount));
    return findings;
}

void Onlooker::keepTheScreen(std::string_view game, std::string_view level,
                             std::string_view moment) {
    const char* folder = std::getenv("TARSA_SHOTS");
    if (!folder) return;
    const std::string file = fmt::format("{}/{}-{}-{}-{}.png", folder, game, level, shape_, moment);
    if (rig_.shot(file)) fmt::print("The screen is in {}\n", file);
}
