#include "games/books/reader/BookView.h"

#include "base/Singleton.h"
#include "core/CCAppController.h"
#include "core/LogManager.h"
#include "engine/Actions.h"
#include "engine/ClippingNode.h"
#include "engine/Stage.h"
#include "engine/Store.h"
#include "engine/TextureCache.h"
#include "games/books/reader/Bindery.h"
#include "locale/GameSoundManager.h"
#include "toolkit/CompletePopup.h"
#include "toolkit/Fonts.h"
#include "toolkit/GameFrame.h"
#include "toolkit/Reach.h"

namespace {

constexpr char kBackground[] = "Books/book_vertical_bg.jpg";

constexpr char kSoundSettingKey[] = "SOUND_ENABLE_BOOK_GLOBAL";
constexpr char kFinishAction[] = "finish_read";

constexpr Seconds kFirstTitleDelay = 1;
constexpr Seconds kLaterTitleDelay = 0.5f;
constexpr int kWordSoundsPerFrame = 3;
constexpr char kWordSoundTimer[] = "wordSounds";
constexpr Seconds kArrowWait = 1;  // so that a child cannot rush through the pages
constexpr Seconds kArrowInTime = 0.2f;
constexpr Seconds kArrowOutTime = 0.1f;
constexpr Seconds kCreditsPause = 0.25f;
// The credits stand still this long, to be read, before the book closes and the closing popup
// comes.
constexpr Seconds kCreditsStandTime = 2;
constexpr float kBookSlideRate = 2;  // of the easing of a closed book that opens, or the reverse

constexpr int kTurningZ = 100;
constexpr int kLyingZ = 50;

// What outlives a view.
struct Shelf {
    bool isReadAll = false;
    std::string languageCode = "en";
    std::string currentBook;
};

Shelf& shelf() {
    return singleton<Shelf>();
}

void dropEffects() {
    sounds().stopAllEffects();
    sounds().unloadAllEffect();
}

// So that neither the first turn nor the last waits for a picture.
void preloadPictures() {
    textureCache().load(bindery::kPortraitGrain);
    CompletePopup::preloadPictures();
}

}  // namespace

Ref<Scene> BookView::createScene(const std::string& folder, const std::string& language,
                                 bool checkCompleteCondition) {
    shelf().languageCode = language;
    const auto view = create<BookView>(winSize(), folder, checkCompleteCondition);
    if (view) view->viewTitle(kFirstTitleDelay);
    return sceneWith(view);
}

bool BookView::isReadAll() {
    return shelf().isReadAll;
}

const std::string& BookView::languageCode() {
    return shelf().languageCode;
}

const std::string& BookView::getCurrentBook() {
    return shelf().currentBook;
}

void BookView::setCurrentBook(std::string name) {
    shelf().currentBook = std::move(name);
}

bool BookView::getSoundSetting() {
    return store::getBool(kSoundSettingKey, true);
}

void BookView::setSoundSetting(bool on) {
    store::setBool(kSoundSettingKey, on);
    store::flush();
}

bool BookView::init(Size size, std::string folder, bool checkCompleteCondition) {
    // First of all, or a book that cannot be opened would pass for as read as the one before.
    shelf().isReadAll = false;
    checkCompleteCondition_ = checkCompleteCondition;
    dropEffects();
    textureCache().removeUnused();

    if (!folder.ends_with('/')) folder += '/';
    MavoBook book;
    if (!book.readFile(folder, MavoBook::kInfoFile)) return false;
    setBook(std::move(book));

    setContentSize(size);
    add(createBackgroundSprite(kBackground));
    ClippingNode* pageHolder = add(ClippingNode::create(Rect{{}, size}), {.size = size});
    pageHolder_ = pageHolder;
    openBookAt_ = pageHolder->position();
    addBackButton();
    addDots();
    previousArrow_ = addArrow("left", Anchor::MiddleLeft, [this] { previousPage(); });
    nextArrow_ = addArrow("right", Anchor::MiddleRight, [this] { nextPage(); });
    layBook();
    // What lies beyond the book, as the landscape book's left page, shows only as it turns.
    pageHolder->setClipRect(placedBook_);
    preloadPictures();
    showPageButton();
    return true;
}

void BookView::onEnter() {
    LogManager::getInstance().tagScreen(book_.title);
}

void BookView::onExit() {
    dropEffects();
}

// The frame's back arrow, but leaving a book at its end completes it.
void BookView::addBackButton() {
    ZaveDorovuBackButton* back = ::addBackButton(*this);
    back->onBack = [this, back] { onBack(back->isByKey() ? "esc_pressed" : "back_pressed"); };
}

void BookView::addDots() {
    progressIndicator_ = addProgressIndicator(*this);
    progressIndicator_->setMax(int(book_.pages.size()));
}

BookView::Arrow BookView::addArrow(std::string_view side, Vec2 edge,
                                   std::function<void()> onClick) {
    ui::Button* button =
        add(ui::Button::create(fmt::format("Books/book_arrow_{}_normal.png", side),
                               fmt::format("Books/book_arrow_{}_active.png", side)),
            {.name = std::string(side)});
    button->setOnClick(std::move(onClick));
    const Vec2 outwards = button->contentSize().at(edge) - button->middle();
    const Vec2 border = contentSize().at(edge);
    // Clear of the window's side, where a finger cannot press well; but on a window so small that
    // this would push the arrows far onto the pages, no further in than half their width.
    const float inset = std::min(windowMarginInWorld(), button->width() / 2);
    const Vec2 margin = outwards * (inset / std::abs(outwards.x));
    return {button, border - outwards - margin, border + outwards};
}

Rect BookView::Arrow::restingBox() const {
    return Rect::around(rest, button->contentSize());
}

void BookView::Arrow::slideIn() const {
    button->stopAllActions();
    button->setPosition(away);
    button->run(sequence(wait(kArrowWait), ease(moveTo(kArrowInTime, rest), curve::bounceOut)));
}

void BookView::Arrow::slideOut() const {
    button->stopAllActions();
    button->setPosition(rest);
    button->run(moveTo(kArrowOutTime, away));
}

void BookView::showPageButton() {
    pageButtonsShown_ = true;
    previousArrow_.button->setVisible(currentPageIndex_ != kTitleIndex);
    previousArrow_.slideIn();
    nextArrow_.slideIn();
}

void BookView::hidePageButton() {
    pageButtonsShown_ = false;
    previousArrow_.slideOut();
    nextArrow_.slideOut();
}

// The book lies across the middle of the window, as large as keeps it whole inside the window's
// sides and below the dots, and what its pages print clear of the arrows and the back arrow. Its
// texts grow as much as it shrinks, so that none is read smaller than the least size: they are
// measured again at that size. A page arrow that the book's edge would run under then moves in
// onto the book, where its pages leave it room.
void BookView::layBook() {
    std::vector<Rect> covers = {previousArrow_.restingBox(), nextArrow_.restingBox()};
    for (const Ref<Node>& frame : children()) {
        if (frame->name() == "back") covers.push_back(frame->boundingBox());
    }
    const Table table{contentSize(), covers, progressIndicator_->boundingBox(),
                      windowMarginInWorld()};
    BookMeasures measures;
    for (float scale = kGameSize.scaleToFit(contentSize()), laid = 0; scale != laid;) {
        laid = scale;
        leastTextSize_ = kSmallestTextSize / scale;
        measures = BookPage::measure(book_, leastTextSize_);
        placement_ = placeBook(measures, table);
        scale = std::min(scale, placement_.scale);
    }
    for (Arrow* arrow : {&previousArrow_, &nextArrow_}) {
        arrow->rest = placeSideKey(measures, table, placement_, arrow->restingBox()).middle();
    }
    const auto placed = [this](const Rect& inPage) {
        return Rect::around(
            placement_.at + (inPage.middle() - kGameSize.middle()) * placement_.scale,
            inPage.size * placement_.scale);
    };
    placedBook_ = placed(bindery::bookOnTable(book_.bookLayout));
    // A portrait book lies open across both halves of the window; closed, its front cover would
    // lie on the right half alone, beside bare wood, and its back cover, which holds the
    // credits, on the left half.
    frontCoverAt_ = backCoverAt_ = openBookAt_;
    if (isPortrait(book_.bookLayout)) {
        const float middle = contentSize().width / 2;
        frontCoverAt_.x +=
            middle - placed({bindery::kPortraitSpine, bindery::kPortraitHalf}).midX();
        backCoverAt_.x += middle - placed({{}, bindery::kPortraitHalf}).midX();
    }
}

void BookView::restHolder() {
    pageHolder_->stopAllActions();
    const bool isBackCover = currentPageIndex_ != kTitleIndex && isOnLastPage() &&
                             book_.pages[currentPageIndex_].isCreditPage;
    pageHolder_->setPosition(currentPageIndex_ == kTitleIndex ? frontCoverAt_
                             : isBackCover                    ? backCoverAt_
                                                              : openBookAt_);
}

// A closed book slides to where it lies open as its cover turns, and to where it lies closed as
// it closes.
void BookView::slideHolderFrom(Vec2 from) {
    const Vec2 rest = pageHolder_->position();
    if (rest == from) return;
    pageHolder_->setPosition(from);
    pageHolder_->run(easeInOut(moveTo(2 * BookPage::kFoldTime, rest), kBookSlideRate));
}

BookPage& BookView::addFreshPage() {
    if (currentPage_) currentPage_->removeFromParent();
    const Ref<BookPage> page = create<BookPage>();
    page->setLeastTextSize(leastTextSize_);
    page->setLeastTouchSize(kLeastTouchSize / placement_.scale);
    currentPage_ = pageHolder_->add(
        page, {.at = placement_.at, .anchor = Anchor::Middle, .scale = placement_.scale});
    return *currentPage_;
}

void BookView::viewTitle(Seconds delay) {
    currentPageIndex_ = kTitleIndex;
    restHolder();
    progressIndicator_->setVisible(false);
    addFreshPage().setTitle(book_.title, book_.imageFolder + book_.titleImageFilename,
                            book_.imageFolder + book_.titleAudioFilename, book_.bookLayout, delay);
    if (pageButtonsShown_) preloadNextPage();
}

void BookView::viewPage(int index) {
    if (index < 0 || index >= std::ssize(book_.pages) || index == currentPageIndex_) return;
    currentPageIndex_ = index;
    if (isOnLastPage()) reachedLastPage_ = true;
    restHolder();
    progressIndicator_->setVisible(true);
    progressIndicator_->setCurrent(index + 1);
    addFreshPage().setPage(&book_, &book_.pages[index], book_.bookLayout, !book_.textOnly);
    if (pageButtonsShown_) preloadNextPage();
}

// Opening a sound takes about a tenth of a millisecond, so the next page's word sounds are opened a
// few in each frame while this page is read, lest the frame of the turn pay for them all. In a turn
// that waits until the page lies open: the frames of the turn have the page to build and to fold.
void BookView::preloadNextPage() {
    cancelTimer(kWordSoundTimer);
    if (isOnLastPage()) return;
    const MavoPage& next = book_.pages[currentPageIndex_ + 1];
    BookPage::preload(book_, next);
    if (book_.textOnly) return;
    everyFrame(
        [this, paths = BookPage::wordSoundsOf(book_, next), opened = size_t(0)](Seconds) mutable {
            for (int count = 0; count < kWordSoundsPerFrame && opened < paths.size(); ++count) {
                sounds().preloadEffect(paths[opened++]);
            }
            if (opened == paths.size()) cancelTimer(kWordSoundTimer);
        },
        kWordSoundTimer);
}

void BookView::nextPage() {
    if (!pageButtonsShown_ || isOnLastPage()) return;
    BookPage& oldPage = beginTurn();
    const Vec2 from = pageHolder_->position();
    viewPage(currentPageIndex_ + 1);
    slideHolderFrom(from);
    currentPage_->hideLeftHalf(/*animated=*/false);
    runTurn(oldPage, &BookPage::hideRightHalf, &BookPage::showLeftHalf);
}

void BookView::previousPage() {
    if (!pageButtonsShown_ || currentPageIndex_ == kTitleIndex) return;
    BookPage& oldPage = beginTurn();
    const Vec2 from = pageHolder_->position();
    if (currentPageIndex_ == 0) {
        viewTitle(kLaterTitleDelay);
    } else {
        viewPage(currentPageIndex_ - 1);
    }
    slideHolderFrom(from);
    currentPage_->hideRightHalf(/*animated=*/false);
    runTurn(oldPage, &BookPage::hideLeftHalf, &BookPage::showRightHalf);
}

// Answers the page that is turned away from, which stays on the table until the turn is over.
BookPage& BookView::beginTurn() {
    hidePageButton();
    currentPage_->stopReading();
    return *std::exchange(currentPage_, nullptr);
}

// The old page's half rises to the spine, and the new page's other half comes down from there.
void BookView::runTurn(BookPage& oldPage, HalfMove fold, HalfMove unfold) {
    const auto turn = [](BookPage* turning, HalfMove move, BookPage* lying) {
        return [=] {
            lying->setZOrder(kLyingZ);
            turning->setZOrder(kTurningZ);
            (turning->*move)(/*animated=*/true);
        };
    };
    oldPage.setZOrder(kTurningZ);
    oldPage.run(sequence(
        turn(&oldPage, fold, currentPage_), wait(BookPage::kFoldTime),
        turn(currentPage_, unfold, &oldPage), wait(BookPage::kFoldTime),
        wait(isOnLastPage() ? kCreditsPause : 0), [this] { onTurnEnded(); },
        wait(BookPage::kFoldTime), removeSelf()));
}

void BookView::onTurnEnded() {
    preloadNextPage();
    if (isOnLastPage()) {
        record(kFinishAction);
        closeBook();
        return;
    }
    showPageButton();
    if (getSoundSetting()) currentPage_->startReading();
}

// Once its credits have stood still a while, the book folds shut and leaves the table to the
// closing popup: over them, the popup's medal and done button would lie on their lines. The
// page's timers run it, so that leaving the book halts it with the page.
void BookView::closeBook() {
    BookPage* credits = currentPage_;
    credits->after(kCreditsStandTime, [this, credits] {
        credits->hideLeftHalf(/*animated=*/true);
        credits->hideRightHalf(/*animated=*/true);
        credits->after(BookPage::kFoldTime,
                       [this] { create<CompletePopup>()->show(0, [this] { onBookFinished(); }); });
    });
}

void BookView::onBookFinished() {
    if (!endOnce()) return;
    shelf().isReadAll = true;
    if (checkCompleteCondition_) {
        launcher().handleGameComplete();
    } else {
        launcher().handleGameQuit();
    }
}

void BookView::onBack(const char* action) {
    if (hasEnded_) return;
    record(action);
    popBookScene();
}

void BookView::popBookScene() {
    if (!endOnce()) return;
    if (reachedLastPage_) {
        record(kFinishAction);
        launcher().handleGameComplete();
    } else {
        launcher().handleGameQuit();
    }
}

// False when the play has ended already. The pages are halted, or as the screen fades they would
// read on, or put the closing popup on the next one.
bool BookView::endOnce() {
    if (std::exchange(hasEnded_, true)) return false;
    pageButtonsShown_ = false;
    for (const Ref<Node>& page : pageHolder_->children()) page->pause();
    sounds().stopBGM();
    return true;
}

void BookView::record(const char* action) const {
    LogManager::getInstance().logEvent(book_.title, action, "", currentPageIndex_);
}
