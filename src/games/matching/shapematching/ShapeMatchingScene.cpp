/*
 * Takes one play from a drawn worksheet to its last solved problem. Entering the scene draws the
 * sheet for the level, and the end of the entrance deals the first problem through onStart. A
 * solved board comes back through onSolve, which either ends the game or goes by way of
 * advanceToNextProblem to onStart again. All of these steps share currentProblemID_, which moves
 * on only after a solve. The level has to be set before the scene is entered.
 */
#include "games/matching/shapematching/ShapeMatchingScene.h"

#include "base/Random.h"
#include "engine/Actions.h"
#include "engine/ColorLayer.h"
#include "locale/GameSoundManager.h"
#include "toolkit/Fonts.h"
#include "toolkit/matching/CardSlots.h"
#include "toolkit/matching/MatchingScene.h"

using namespace ShapeMatching;

namespace {

constexpr Seconds kPopupPause = 1;
constexpr Seconds kPopupDelay = 1.5f;
constexpr Seconds kNextProblemPause = 1.7f;
constexpr Seconds kDealPause = 0.2f;

// The text is drawn on a card scaled by 0.8, so a size of 50 counts as 40 here. Lowering
// kNormalScale or a text size too far stops the build.
static_assert(ShapeMatchingCard::kNameSize * ShapeMatchingScene::kNormalScale >= kSmallestTextSize);
static_assert(ShapeMatchingCard::kCountWordSize * ShapeMatchingScene::kNormalScale >=
              kSmallestTextSize);

}  // namespace

Json::Value ShapeMatchingProblemBank::generateParameters(int level) {
    Json::Value parameters(Json::objectValue);
    parameters["level"] = level;
    return parameters;
}

Ref<Scene> ShapeMatchingScene::createScene(int level) {
    const Ref<ShapeMatchingScene> game = create<ShapeMatchingScene>();
    game->setLevel(level);
    return sceneWith(game);
}

void ShapeMatchingScene::init() {
    add(ColorLayer::create(kTableColor));
    frame_ = addGameFrame(*this, {.background = kTable});
    setUpBoard();
}

void ShapeMatchingScene::onEnter() {
    // Only the data is made ready here; the cards wait for onEntranceFinished, which calls
    // onStart.
    prepareNewGameWithLevel();
}

void ShapeMatchingScene::prepareNewGameWithLevel() {
    LevelData data = LevelData::defaultData();
    // The sheet is drawn before data is moved into levelData_ below, since data can't be relied on
    // after the move.
    const auto [sheetID, worksheet] = data.draw(answerLog_.level);
    answerLog_.sheet = sheetID;
    worksheet_ = worksheet;
    durations_.loadDurationsheet();
    levelData_ = std::move(data);
    currentProblemID_ = worksheet_.beginProblemID();
    frame_.progress->setMax(worksheet_.size());
    // The option lists are renewed per play, not per problem: pickCards passes the same lists on
    // for each pair of each problem.
    options_ = OptionLists();
}

void ShapeMatchingScene::handleQuit() {
    // Drops the waits that onSolve and advanceToNextProblem run on this layer, so that no further
    // problem is dealt after quitting.
    stopAllActions();
    cancelAllTimers();
}

void ShapeMatchingScene::onStart() {
    advancing_ = false;
    problem_ = worksheet_.problemByID(currentProblemID_);
    frame_.progress->setCurrent(currentProblemID_);
    normalScale_ = kNormalScale;
    liftScale_ = kLiftScale;
    // Has to come before initCardList, which asks the board for its pair count. Only the first
    // piece of a problem is read, so a problem needs at least one.
    board_->beginProblem(problem_.pieces.front().pairCount,
                         {.normal = normalScale_, .touch = liftScale_});
    initCardList();
}

// Each half of the table takes one card of each pair, in places drawn at random.
void ShapeMatchingScene::initCardList() {
    const Piece& piece = problem_.pieces.front();
    const int pairCount = board_->pairCount();
    // Dealt apart, as the other matching games deal, so that no card covers another or lies under
    // the back button.
    const Rect room = matching::playAreaOf(frame_);
    const Size half{room.size.width / 2, room.size.height};
    const std::size_t count = std::size_t(pairCount);
    // Measured at the resting scale, not the lifted one, so the gaps hold for cards that lie on
    // the table.
    const Size card = ShapeMatchingCard::paperSize() * normalScale_;
    std::vector<Vec2> slots;
    for (const Rect& area :
         {Rect(room.origin, half), Rect(room.origin + Vec2(half.width, 0), half)}) {
        const std::vector<Vec2> points =
            matching::pointsApartInBoundary(count, area, card, matching::kDealingGap);
        for (const Vec2 point : zavedorovu::Random::sample(points, points.size())) {
            slots.push_back(point);
        }
    }
    // Chosen before the loop, because pickCards looks up the shape of each pair in this list.
    problemShapes_ = chooseProblemShapes(levelData_, piece.groupColumn);
    const std::string locale = LanguageManager::getInstance().getCurrentLocaleCode();
    for (int i = 0; i < pairCount; ++i) {
        const CardFaces faces = pickCards(piece, i);
        ShapeMatchingCard* a =
            createMatchingCard(slots[2 * i], i, 1, faces.filenameA, faces.rotationA, faces.scaleA);
        ShapeMatchingCard* b = createMatchingCard(slots[2 * i + 1], i, 2, faces.filenameB,
                                                  faces.rotationB, faces.scaleB);
        // pickCards has already read this index through at(), which throws if there are fewer
        // shapes than pairs, so the plain index stays in range.
        const Shape* shape = levelData_.shape(problemShapes_[i]);
        // Without a shape this is a blank iterator that must not be compared; the test of shape
        // below comes first for that reason.
        const auto name = shape ? shape->names.find(locale)
                                : std::map<std::string, std::string>::const_iterator();
        const std::string speech =
            shape && name != shape->names.end() ? soundPathForShape(name->second) : "";
        a->setSpeech(speech);
        b->setSpeech(speech);
        cards_.push_back(a);
        cards_.push_back(b);
    }
    fitNames();
}

CardFaces ShapeMatchingScene::pickCards(const Piece& piece, int index) {
    return ShapeMatching::pickCards(levelData_, piece, problemShapes_.at(index), options_);
}

ShapeMatchingCard* ShapeMatchingScene::createMatchingCard(Vec2 position, int pairIndex, int side,
                                                          const std::string& face, int rotation,
                                                          float scale) {
    std::string text;
    // A face need not be the key of a shape. The text stays empty then, and also when the shape
    // has no name in the current language.
    if (const Shape* shape = levelData_.shape(face)) {
        const auto name = shape->names.find(LanguageManager::getInstance().getCurrentLocaleCode());
        if (name != shape->names.end()) text = name->second;
    }
    auto card = create<ShapeMatchingCard>();
    card->setImage(side, pairIndex, face, text, rotation, scale);
    board_->addCard(card, position);
    // The plain pointer stays valid after the local reference ends, because the board is the
    // card's parent.
    return card.get();
}

// Each name as large as it is set, but no wider than the widest that the rules allow nor than its
// card's paper. One scale shared by all would shrink every name of the play below the least size
// of text for the sake of one long one.
void ShapeMatchingScene::fitNames() {
    for (ShapeMatchingCard* card : cards_) {
        // Paper with room for 500 limits the name to 500, paper with room for 700 to 580.
        card->fitName(std::min(kWidestName, card->nameRoom()));
    }
}

void ShapeMatchingScene::onSolve() {
    sounds().playEffectSound(SOLVE_EFFECT_SOUND);
    frame_.progress->setCurrent(currentProblemID_, /*done=*/true);
    if (isLastProblem()) {
        run(sequence(wait(kPopupPause), [] { completeGameAfter(kPopupDelay); }));
        return;
    }
    // The next deal comes 1.9 seconds after the solve: 1.7 here and 0.2 in advanceToNextProblem.
    run(sequence(wait(kNextProblemPause), [this] { advanceToNextProblem(); }));
}

void ShapeMatchingScene::advanceToNextProblem() {
    // Sets the flag and tests its old value in one step. A second call before onStart clears it
    // returns here, so the problem number can't rise twice for one solve.
    if (std::exchange(advancing_, true)) return;
    ++currentProblemID_;
    frame_.progress->setCurrent(currentProblemID_);
    run(sequence(wait(kDealPause), [this] { onStart(); }));
}
