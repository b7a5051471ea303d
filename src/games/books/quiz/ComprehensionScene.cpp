/*
 * Runs a book's quiz from choosing the set to the closing popup. Once the scene has entered,
 * onStart either opens the choosers or goes to beginSet, which reads the problems and shows the
 * first on a sheet of paper. A problem's layer reports back through onSolve, which turns the sheet
 * away, advances currentProblem_ and shows the next sheet beneath it. That index drives the page,
 * the progress dots and the end of the quiz, so it has to move after the old page is turned and
 * before the new one is made.
 */
#include "games/books/quiz/ComprehensionScene.h"

#include <algorithm>

#include "base/ContentError.h"
#include "base/Log.h"
#include "base/MavoUtil.h"
#include "base/Singleton.h"
#include "core/CCAppController.h"
#include "engine/Actions.h"
#include "engine/Files.h"
#include "engine/TextureCache.h"
#include "games/books/quiz/CompTrace.h"
#include "games/books/quiz/FillTheBlanksScene.h"
#include "games/books/quiz/MatchingScene.h"
#include "games/books/quiz/MultipleChoicesScene.h"
#include "games/books/quiz/ReorderingScene.h"
#include "locale/GameSoundManager.h"
#include "toolkit/CompletePopup.h"
#include "toolkit/Fonts.h"
#include "toolkit/GameFrame.h"
#include "toolkit/ListPopup.h"
#include "toolkit/Sounds.h"
#include "toolkit/quiz/QuestionText.h"

using namespace ComprehensionTest;

namespace {

constexpr char kBackground[] = "ComprehensionTest/Common/_comprehenson_background.png";
constexpr char kPaperStack[] = "ComprehensionTest/Common/comprehensive_papers_bottom.png";
constexpr char kPaper[] = "ComprehensionTest/Common/comprehensive_papers_top.png";
constexpr char kSpeaker[] = "ComprehensionTest/Common/comprehension_speaker_normal.png";
constexpr char kPressedSpeaker[] = "ComprehensionTest/Common/comprehension_speaker_active.png";
constexpr char kTitleStrip[] = "ComprehensionTest/Common/comprehention_question_highlight.png";

constexpr const char* kPictureFolders[] = {
    "ComprehensionTest/Common",          "ComprehensionTest/CompTrace",
    "ComprehensionTest/FillTheBlanks",   "ComprehensionTest/Matching",
    "ComprehensionTest/MultipleChoices", "ComprehensionTest/Reordering"};

constexpr char kPageTurnEffect[] = "Common/Sounds/Effect/Card_Move_Right.m4a";

// At 16 above the screen's edge, the trays' rim stood 7 pixels above the window's at 1024 x 768.
constexpr quiz::TrayRoom kTrayRoom{.floor = ComprehensionScene::kPaperFoot};

// From a node's top-left corner.
// The title's strip and its speaker stand below the band of the back arrow, which the speaker at
// the strip's left end would reach at any window's shape.
constexpr Vec2 kSpeakerOffset{175, -235};
// Places the middle of the strip's left end; y grows upwards, so a negative value goes down from
// the corner.
constexpr Vec2 kTitleOffset{200, -350};
// The text starts this far into the strip's rounded end, or this far beyond the speaker that
// stands there.
constexpr float kTitlePad = 60;
constexpr float kSpeakerGap = 25;
constexpr float kTitleFontSize = kSmallestTextSize;
// drawQuestionTitle gives the label this name and findTitle looks for it, which is how a speaker
// drawn later finds the text it must push aside.
constexpr char kTitleName[] = "questionTitle";

constexpr Seconds kTurnDelay = 0.1f;
constexpr Seconds kTurnTime = 1.5f;
constexpr Seconds kPageFadeTime = 0.1f;
// Counted from onSolve, like the turn: the page needs 0.1 + 1.5 + 0.1 = 1.7 seconds to go, so the
// next dot lights halfway through.
constexpr Seconds kNextDotDelay = 0.85f;
constexpr Seconds kPopupDelay = 1;
// The popup waits for a page that is turning to be out of sight: coming while it still turned,
// it left a strip of the page along the window's left edge under the popup.
constexpr Seconds kPageGoneTime = kTurnDelay + kTurnTime + kPageFadeTime;

struct LastQuiz {
    bool isSolveAll = false;
};

std::string quizFileOf(const std::string& bookPath) {
    return bookPath + "/" + kQuizFile;
}

std::string folderName(const std::string& path) {
    const std::vector<std::string> pieces = MavoUtil::split(path, '/');
    return pieces.empty() ? "" : pieces.back();
}

// Looks exactly two levels down, since the label is a child of the strip and the strip a child of
// the node. Gives null when no title has been drawn on the node.
Label* findTitle(Node& node) {
    for (const Ref<Node>& strip : node.children()) {
        for (const Ref<Node>& child : strip->children()) {
            if (child->name() == kTitleName) return dynamic_cast<Label*>(child.get());
        }
    }
    return nullptr;
}

// Shrunk where it would run beyond the strip's other end.
void fitTitle(Label& title) {
    // The pad is kept free at the far end too. In a strip 1000 wide with the text starting at 60,
    // the room is 1000 - 60 - 60 = 880, so a text 1100 wide is scaled to 0.8, while one 500 wide
    // keeps its size.
    const float room = title.parent()->width() - kTitlePad - title.position().x;
    title.setScale(std::min(1.0f, room / title.width()));
}

// The speaker and the label have different parents, so the speaker's right edge goes through world
// coordinates into the strip's. With a speaker 120 wide it ends at 175 + 120 = 295 from the node's
// left, which is 95 in a strip starting at 200, and the text moves to 95 + 25 = 120.
void makeRoomForSpeaker(Label& title, const Node& speaker) {
    const Node& strip = *title.parent();
    const float speakerEnd =
        strip.toLocal(speaker.toWorld(speaker.contentSize().at(Anchor::MiddleRight))).x;
    // The max only ever moves the text to the right, so a narrow speaker, or a title already
    // shifted by its `x`, leaves it in place. Moving it takes room away, hence the new fit.
    title.setPosition({std::max(title.position().x, speakerEnd + kSpeakerGap), title.position().y});
    fitTitle(title);
}

// Shared by the stack and the sheets, so that each sheet lies in register with the pack below it.
Placement onLowerEdge() {
    return {.at = winSize().at(Anchor::MiddleBottom), .anchor = Anchor::MiddleBottom};
}

}  // namespace

Ref<Scene> ComprehensionScene::createScene(const std::string& bookPath, int set,
                                           bool checkComplete) {
    const Ref<ComprehensionScene> layer = create<ComprehensionScene>();
    // The book and the set have to be in place before the scene's entrance finishes, because
    // onStart picks its way by them.
    layer->setBookData(bookPath, set);
    layer->setCheckCompleteCondition(checkComplete);
    return sceneWith(layer);
}

bool& ComprehensionScene::isSolveAll() {
    // A reference, so init and the closing popup write through the same accessor that others read.
    return singleton<LastQuiz>().isSolveAll;
}

std::vector<std::string> ComprehensionScene::booksWithQuiz() {
    std::vector<std::string> books = files::list(kBooksFolder);
    std::erase_if(books, [](const std::string& book) { return !files::exists(book + kQuizFile); });
    return books;
}

int ComprehensionScene::getNumSet(const std::string& bookPath) {
    return countSets(files::read(quizFileOf(bookPath)));
}

void ComprehensionScene::init() {
    // Cleared for each new quiz, so one that is left early does not keep the result of the quiz
    // before it.
    isSolveAll() = false;
    for (const char* effect : {kSolveSound, kMissSound, kPageTurnEffect}) {
        sounds().preloadEffect(effect);
    }

    add(createBackgroundSprite(kBackground));
    paperStack_ = add(Sprite::create(kPaperStack), onLowerEdge());
    pageHolder_ = add(create<Layer>());
    // Added after the page holder, so that it lies over the pages, and before the back button,
    // which stays above it. It claims a touch only while a page is turning and otherwise lets it
    // pass.
    Node* touchBlocker = add(create<Layer>());
    touchBlocker->listen({.began = [this](const Touch&) { return isTurningPage(); }});
    addBackButton(*this);
    progressIndicator_ = addProgressIndicator(*this);
}

void ComprehensionScene::setBookData(std::string bookPath, int set) {
    bookPath_ = std::move(bookPath);
    problemSet_ = set;
    // Without a book there is no quiz folder to load; the book chooser calls this again with a
    // path.
    if (bookPath_.empty()) return;
    // Each page comes without a pause in which its pictures could be decoded.
    for (const char* folder : kPictureFolders) textureCache().loadFolder(folder);
    textureCache().loadFolder(bookPath_ + "/quiz");
}

std::string ComprehensionScene::getBookName() const {
    return folderName(bookPath_);
}

quiz::Assets ComprehensionScene::assets() const {
    return {.cardFolder = "ComprehensionTest/FillTheBlanks/",
            .orderFolder = "ComprehensionTest/Reordering/",
            .choiceFolder = "ComprehensionTest/MultipleChoices/",
            .missSound = "ComprehensionTest/MultipleChoices/sounds/card_miss.m4a",
            .problemFolders = {bookPath_ + "/quiz/", bookPath_ + "/page/"},
            .trayRoom = kTrayRoom};
}

ui::Button* ComprehensionScene::drawSoundButton(Node& node) {
    ui::Button* speaker = node.add(
        ui::Button::create(kSpeaker, kPressedSpeaker),
        {.at = node.contentSize().at(Anchor::TopLeft) + kSpeakerOffset, .anchor = Anchor::TopLeft});
    // The title has to be drawn before the speaker: a title added afterwards is not moved aside.
    if (Label* title = findTitle(node)) makeRoomForSpeaker(*title, *speaker);
    return speaker;
}

void ComprehensionScene::drawQuestionTitle(const std::string& text, Node& node, float x) {
    const Vec2 corner = node.contentSize().at(Anchor::TopLeft);
    Node* strip = node.add(Sprite::create(kTitleStrip),
                           {.at = corner + kTitleOffset, .anchor = Anchor::MiddleLeft});
    Label* title =
        strip->add(Label::create(text, {.size = kTitleFontSize, .color = quiz::kQuestionInk}),
                   {.at = {x + kTitlePad, strip->height() / 2},
                    .anchor = Anchor::MiddleLeft,
                    .name = kTitleName});
    fitTitle(*title);
}

void ComprehensionScene::onStart() {
    // The book is asked for first, since the number of sets depends on it. Sets count from 1, so 0
    // stands for one not yet chosen.
    if (bookPath_.empty()) return showBookChooser();
    if (problemSet_ == 0) return showSetChooser();
    beginSet();
}

void ComprehensionScene::beginSet() {
    currentProblem_ = 0;
    turningPages_ = 0;
    // Pages still turning are dropped here with the rest, which is why their count goes back to 0
    // as well.
    pageHolder_->removeAllChildren();
    selectProblem();
    showProblem();
    progressIndicator_->setMax(int(problems_.size()));
    progressIndicator_->setCurrent(currentProblem_ + 1);
}

void ComprehensionScene::selectProblem() {
    const std::string file = quizFileOf(bookPath_);
    problems_ = readSet(files::read(file), problemSet_);
    if (problems_.empty()) logWarning("{} has no problem in set {}", file, problemSet_);
    // Rows that cannot be solved are reported and dropped before play, so the progress dots count
    // only what is left: 5 rows with 2 faulty give a quiz of 3. A set without any rows gets past
    // the check below, as nothing was skipped, and goes straight to the closing popup.
    const auto skipped = std::erase_if(problems_, [&](const ComprehensionProblem& problem) {
        const std::string fault = faultOf(problem);
        if (!fault.empty()) reportSkippedRow(file, problem.lineNumber, fault);
        return !fault.empty();
    });
    // A book may come without a quiz, but a spoiled one must not count as solved.
    if (skipped > 0 && problems_.empty()) {
        throw ContentError("{}: no problem of set {} can be solved", file, problemSet_);
    }
}

void ComprehensionScene::showProblem() {
    // Also guards the index used in createProblemLayer, which must be below the number of
    // problems.
    if (isFinished()) return showCompletePopup();
    // Each new page gets a lower z than the one before, 0, then -1, then -2, so it lies under the
    // page that is curling away and is uncovered by it.
    currentPage_ = pageHolder_->add(createPageGrid(), {.z = pageZOrder_--});
    currentPage_->addIfAny(createProblemLayer());
}

Ref<GridNode> ComprehensionScene::createPageGrid() const {
    const Ref<GridNode> page = create<GridNode>();
    // As large as the scene, so that a problem's layer and the turning effect work over the whole
    // screen and not just the paper.
    page->setContentSize(contentSize());
    page->add(Sprite::create(kPaper), onLowerEdge());
    return page;
}

Ref<Node> ComprehensionScene::createProblemLayer() {
    using Kind = ComprehensionProblem::Kind;
    switch (problems_[currentProblem_].kind()) {
        case Kind::Matching:
            return Matching::MatchingScene::createLayer(this);
        case Kind::FillTheBlanks:
            return FillTheBlanks::FillTheBlanksScene::createLayer(this);
        case Kind::Reordering:
            return Reordering::ReorderingScene::createLayer(this);
        case Kind::MultipleChoices:
            return MultipleChoices::MultipleChoicesScene::createLayer(this);
        case Kind::Tracing:
            return CompTrace().createLayer(this);
        case Kind::Unknown:
            break;
    }
    // A null layer is left out by addIfAny, and the page then shows bare paper.
    return nullptr;
}

void ComprehensionScene::onSolve() {
    // Once the last problem is solved, a further call, such as from the skip button, would
    // otherwise turn the last page again and open a second popup.
    if (isFinished()) return;
    progressIndicator_->setCurrent(currentProblem_ + 1, /*done=*/true);
    // Must come before showProblem, which points currentPage_ at the next page and, at the end,
    // asks whether a page is still turning.
    turnAway(*currentPage_);
    ++currentProblem_;
    showProblem();
    sounds().playEffectSound(kPageTurnEffect);
    // The index is read when the delay ends, not now, so after quick skips the dot shown is that
    // of the latest problem.
    after(kNextDotDelay, [this] { progressIndicator_->setCurrent(currentProblem_ + 1); });
}

void ComprehensionScene::turnAway(GridNode& page) {
    // A count and not a flag, because onSolve does not wait for the previous page: with two pages
    // turning, the first to finish must not let touches through.
    ++turningPages_;
    page.run(sequence(wait(kTurnDelay), pageTurn(kTurnTime), fadeOut(kPageFadeTime), removeSelf(),
                      [this] { --turningPages_; }));
}

void ComprehensionScene::showCompletePopup() {
    // With the pack hidden, the last sheet uncovers the background and no further paper.
    paperStack_->setVisible(false);
    // After a solved problem its page is still turning, so the popup waits max(1, 1.7) = 1.7
    // seconds; for a set without problems nothing turns and it waits 1.
    const Seconds delay = isTurningPage() ? std::max(kPopupDelay, kPageGoneTime) : kPopupDelay;
    // The flag is copied, so the callback does not reach into the scene. The result is set before
    // the launcher is told, so that whoever it hands over to can already read it.
    create<CompletePopup>()->show(delay, [completesPlay = checkCompleteCondition_] {
        isSolveAll() = true;
        if (completesPlay) {
            launcher().handleGameComplete();
        } else {
            launcher().handleGameQuit();
        }
    });
}

void ComprehensionScene::showBookChooser() {
    const std::vector<std::string> books = booksWithQuiz();
    std::vector<std::string> names;
    std::ranges::transform(books, std::back_inserter(names), folderName);
    // The full paths are captured next to the shortened names shown, in the same order, so the
    // chosen index fits both.
    showListPopup(*this, kGameSize, names, [this, books](int index) {
        setBookData(books[index], /*set=*/0);
        showSetChooser();
    });
}

void ComprehensionScene::showSetChooser() {
    std::vector<std::string> numbers(getNumSet(bookPath_));
    // Fills the list with "1", "2" and so on; the chooser's index starts from 0, so picking the
    // first entry gives set 1.
    for (int set = 1; std::string & number : numbers) number = std::to_string(set++);
    showListPopup(*this, kGameSize, numbers, [this](int index) {
        problemSet_ = index + 1;
        // Comes after problemSet_ is stored, because the button's title is composed once, from the
        // book and the set. Only a quiz started through this chooser gets the button.
        addSkipButton();
        beginSet();
    });
}

void ComprehensionScene::addSkipButton() {
    const std::string title = fmt::format("[{} - {}] Skip", getBookName(), problemSet_);
    // Skipping takes the same path as solving, so skipped problems are marked done and lead to the
    // same closing popup.
    addTitledSkipButton(*this, title, [this] { onSolve(); });
}
