/*
 * Fills one opening of a book, folds its halves and runs the clock of its narration. Filling
 * builds the halves, fits the picture into its box and turns the page's words into buttons, each
 * tagged with its word's index; that tag later leads from a button to its sound, its place and its
 * times. While reading, each frame either counts down a tapped word's sound or moves the reading
 * clock on, and the clock decides which sentence plays and which words are lit. The text and touch
 * sizes must be set before filling, and a page must be filled before its halves are folded or it
 * is read.
 */
#include "games/books/reader/BookPage.h"

#include "engine/Actions.h"
#include "engine/Files.h"
#include "games/books/reader/Bindery.h"
#include "games/books/reader/TextLayout.h"
#include "locale/GameSoundManager.h"
#include "toolkit/DeviceSpec.h"
#include "toolkit/Fonts.h"
#include "toolkit/video/SignLanguageVideoPlayer.h"

namespace {

constexpr Color kWordColor{79, 61, 24};
constexpr float kDefaultFontSize = 80;
constexpr float kOneLineMargin = 5;

constexpr float kFoldTilt = 10;
constexpr float kFoldRate = 1.4f;

constexpr Seconds kPauseBeforeReading = 0.5f;
constexpr char kReadingTimer[] = "reading";
constexpr char kTitleTimer[] = "titleAudio";

// Null when the book lacks it.
Ref<Sprite> loadPicture(const std::string& path) {
    // A candidate that exists but gives no sprite is passed over like an absent one. The path is
    // reported once all of them have failed.
    for (const std::string& candidate : picturePathsFor(path)) {
        if (!files::exists(candidate)) continue;
        if (const auto picture = Sprite::create(candidate)) return picture;
    }
    files::reportMissing(path);
    return nullptr;
}

// Of a box within the node that it was built in.
Rect boxIn(const Node& table, const Node& box) {
    // Both corners pass through world coordinates, so the places and scales of the nodes between
    // the box and the table are taken into account.
    const Vec2 low = table.toLocal(box.toWorld({}));
    const Vec2 high = table.toLocal(box.toWorld(box.contentSize().at(Anchor::TopRight)));
    return {low, {high.x - low.x, high.y - low.y}};
}

// The buttons must be in the order of the page's words and no fewer than its sentences hold: the
// iterator moves on one button per word and is not checked against the end.
MeasuredText measureWords(const MavoPage& page, const std::vector<Ref<WordButton>>& buttons,
                          float fontSize) {
    MeasuredText text{.fontSize = fontSize};
    auto button = buttons.begin();
    for (const MavoParagraph& paragraph : page.paragraphs) {
        MeasuredText::Paragraph& measured = text.paragraphs.emplace_back();
        for (const MavoSentence& sentence : paragraph.sentences) {
            for (Size& word : measured.emplace_back(sentence.words.size())) {
                word = (*button++)->contentSize();
            }
        }
    }
    return text;
}

}  // namespace

void BookPage::preload(const MavoBook& book, const MavoPage& page) {
    // The nodes are built for the loading this brings about; the scratch node is let go on return.
    const Ref<Node> scratch = create<Node>();
    if (page.isCreditPage) {
        buildCredits(*scratch, book.bookLayout, page, kSmallestTextSize);
    } else {
        buildStoryOpening(*scratch, book.bookLayout, page.pageNum, kSmallestTextSize);
        loadPicture(book.imageFolder + page.imageFilename);
    }
}

BookMeasures BookPage::measure(const MavoBook& book, float leastTextSize) {
    BookMeasures measures{.book = bindery::bookOnTable(book.bookLayout), .pageSize = kGameSize};
    // Adds the boxes rather than what fills them, so the result holds for a picture or text of
    // whatever size is fitted into them. An opening may lack either box.
    const auto addPrints = [&](const Opening& opening, const Node& table) {
        for (const Node* box : {opening.imageView, opening.textView}) {
            if (box) measures.prints.push_back(boxIn(table, *box));
        }
    };
    const MVBookLayout layout = book.bookLayout;
    const Ref<Node> cover = create<Node>(), story = create<Node>(), credits = create<Node>();
    const Opening front = buildCover(*cover, layout, book.title, leastTextSize);
    addPrints(front, *cover);
    // A square book's cover is a picture to its edges: its border is an alphabet.
    if (layout == MVBookLayout::Square) measures.prints.push_back(boxIn(*cover, *front.right.node));
    // One story opening, built as page 1, stands for all the story pages.
    addPrints(buildStoryOpening(*story, layout, 1, leastTextSize), *story);
    // The credits' box holds a column of lines, short and long.
    for (const MavoPage& page : book.pages) {
        if (!page.isCreditPage) continue;
        const Opening opening = buildCredits(*credits, layout, page, leastTextSize);
        // All credit pages are built into the same node, but only the lines of the opening just
        // built are read, so none is measured twice.
        for (const Ref<Node>& part : opening.textView->children()) {
            measures.prints.push_back(boxIn(*credits, *part));
        }
    }
    return measures;
}

std::vector<std::string> BookPage::wordSoundsOf(const MavoBook& book, const MavoPage& page) {
    std::vector<std::string> paths;
    for (const MavoWord& word : page.words()) {
        paths.push_back(book.getWordAudioPath(word.audioFilename));
    }
    return paths;
}

void BookPage::init() {
    setContentSize(kGameSize);
    contentView_ = add(create<Node>(), {.size = kGameSize});
}

// Leaves `page_` null, by which the folds know the cover. Without a sound for the title, neither
// the timer nor the sign language is started.
void BookPage::setTitle(const std::string& title, const std::string& imagePath,
                        const std::string& audioPath, MVBookLayout layout, Seconds audioDelay) {
    opening_ = buildCover(*contentView_, layout, title, leastTextSize_);
    addPicture(imagePath);
    sounds().stopAllEffects();
    if (audioPath.empty()) return;
    // The path is captured by value, since the caller's string may be gone when the timer fires.
    after(
        audioDelay, [audioPath] { sounds().playBGM(audioPath, /*loop=*/false); }, kTitleTimer);
    showSignLanguage();
}

void BookPage::setPage(const MavoBook* book, const MavoPage* page, MVBookLayout layout,
                       bool hasAudio) {
    book_ = book;
    page_ = page;
    layout_ = layout;
    hasAudio_ = hasAudio;
    // Credits return before any words are taken, so such a page has no word buttons to light.
    if (page->isCreditPage) return setCreditPage();

    opening_ = buildStoryOpening(*contentView_, layout, page->pageNum, leastTextSize_);
    addPicture(book->imageFolder + page->imageFilename);
    sounds().stopAllEffects();
    // Must come before the text view is built, which makes one button for each entry here.
    words_ = page->words();
    Node& textView = *opening_.textView;
    textView.add(createTextViewMultiLine(textView.contentSize(), page->fontSize));
}

void BookPage::setCreditPage() {
    opening_ = buildCredits(*contentView_, layout_, *page_, leastTextSize_);
}

void BookPage::addPicture(const std::string& path) {
    const Ref<Sprite> picture = loadPicture(path);
    // With no picture to be had, the box stays empty and the page is still usable.
    if (!picture) return;
    picture->setName("picture");
    Node& box = *opening_.imageView;
    box.add(picture,
            {.at = box.middle(), .scale = picture->contentSize().scaleToFit(box.contentSize())});
}

// The text

Ref<WordButton> BookPage::createWordButton(int index, float fontSize) {
    const MavoWord& word = words_[index];
    const auto button =
        create<WordButton>(word.text, TextStyle{.size = fontSize, .color = kWordColor});
    // The index into `words_`, by which taps, the layout's corners and the highlighting find the
    // word again.
    button->setTag(index);
    if (hasAudio_) sounds().preloadEffect(book_->getWordAudioPath(word.audioFilename));
    return button;
}

void BookPage::listenToWords(WordBlock& block, float least) {
    if (!hasAudio_) return;
    block.setOnWord([this](WordButton& tapped) {
        const MavoWord& word = words_[tapped.tag()];
        playWordSound(tapped, book_->getWordAudioPath(word.audioFilename),
                      Seconds(word.audioDuration));
    });
    block.reachAtLeast(least);
}

Ref<Node> BookPage::createTextViewMultiLine(Size box, float fontSize) {
    if (fontSize <= 0) fontSize = kDefaultFontSize;
    // Raised before the words are measured, so that the layout works with the size they are drawn
    // at.
    fontSize = std::max(fontSize, leastTextSize_);
    std::vector<Ref<WordButton>> buttons;
    for (int index = 0; index < std::ssize(words_); ++index) {
        buttons.push_back(createWordButton(index, fontSize));
    }
    const MeasuredText text = measureWords(*page_, buttons, fontSize);
    // How far the layout may shrink the text: with a least size of 60 and a font of 80 it is 0.75,
    // which brings the text down to 60. A font already at the least size gives 1, no shrinking.
    const float leastScale = leastTextSize_ / fontSize;
    const TextLayout layout = page_->wordWrap ? layOutWrapped(text, box, leastScale)
                                              : layOutBySentence(text, box, leastScale);

    const Ref<WordBlock> block = create<WordBlock>();
    block->apply(
        {.at = box.middle(), .anchor = Anchor::Middle, .size = layout.size, .scale = layout.scale});
    for (const Ref<WordButton>& button : buttons) {
        // The layout's corners are offsets from the block's top left, one for each word in page
        // order.
        const Vec2 corner = layout.size.at(Anchor::TopLeft) + layout.corners[button->tag()];
        block->add(button, {.at = corner, .anchor = Anchor::TopLeft});
        if (hasAudio_) wordButtons_.push_back(button.get());
    }
    // Divided by the scale because the block is itself scaled: at a scale of 0.5, a least size of
    // 100 becomes 200 in the block's units and 100 again on the page.
    listenToWords(*block, leastTouchSize_ / layout.scale);
    return block;
}

Ref<Node> BookPage::createTextViewOneLine(Size box, float fontSize) {
    // Without a given size the font follows the box: a height of 100 gives 95.
    if (fontSize <= 0) fontSize = box.height - kOneLineMargin;
    const Ref<WordBlock> line = create<WordBlock>();
    float pen = 0;
    for (int index = 0; index < std::ssize(words_); ++index) {
        const auto button = createWordButton(index, fontSize);
        line->add(button, {.at = {pen + button->middle().x, box.middle().y}});
        wordButtons_.push_back(button.get());
        pen += button->width() + spaceWidth(fontSize);
    }
    const float width = pen - fontSize;
    // Only ever shrinks: a line of 1250 in a box of 1000 gets 0.8, while a shorter one keeps its
    // size.
    const float scale = width > box.width ? box.width / width : 1;
    line->apply({.at = box.middle(),
                 .anchor = Anchor::Middle,
                 .size = {width, box.height},
                 .scale = scale});
    listenToWords(*line, leastTouchSize_ / scale);
    return line;
}

// The page turn

BookPage::Fold BookPage::leftFold() const {
    // The board turns with the left half on the first story page, and on the credits of a portrait
    // book. On the cover `page_` is null, which makes this false.
    const bool turnsBoard =
        page_ && (page_->isCreditPage ? isPortrait(layout_) : page_->pageNum == 1);
    return {opening_.left, -kFoldTilt, turnsBoard};
}

BookPage::Fold BookPage::rightFold() const {
    // A null page is the cover, whose right half takes its board along. Otherwise only the last
    // page of a portrait book does.
    return {opening_.right, kFoldTilt, !page_ || (page_->isLastPage && isPortrait(layout_))};
}

void BookPage::showHalf(const Fold& fold, bool animated) {
    Node* half = fold.half.node;
    Node* board = fold.half.background;
    half->setVisible(true);
    // A board that does not turn stays hidden during the unfolding, so that the paper moves alone;
    // the end of the sequence below shows it.
    board->setVisible(!animated || fold.turnsBoard);
    if (!animated) return;

    // Starts edge-on, with no width and full height, and slanted. Scale and skew then reach rest
    // together, within the one fold time.
    half->setScale(0, 1);
    half->setSkew({0, fold.tilt});
    half->run(sequence(easeIn(together(scaleTo(kFoldTime, 1), skewTo(kFoldTime, {})), kFoldRate),
                       [board] { board->setVisible(true); }));
}

void BookPage::hideHalf(const Fold& fold, bool animated) {
    Node* half = fold.half.node;
    if (!animated) return half->setVisible(false);

    // Hidden at once, before the paper folds. It stays hidden until the half is next shown.
    if (!fold.turnsBoard) fold.half.background->setVisible(false);
    half->setScale(1);
    // Only the width goes to 0. The slant grows to the same tilt from which an unfolding half
    // starts.
    const Action rise = together(scaleTo(kFoldTime, 0, 1), skewTo(kFoldTime, {0, fold.tilt}));
    half->run(sequence(easeOut(rise, kFoldRate), hide()));
}

// Reading aloud

void BookPage::startReading() {
    currentSentence_ = nullptr;
    // The clock starts below zero, which makes the pause: a sentence with a start time of 0 falls
    // due after half a second. Clearing the current sentence above lets the first one play again
    // on a second reading.
    readingTime_ = -kPauseBeforeReading;
    if (hasAudio_) {
        isReading_ = true;
        everyFrame([this](Seconds frameTime) { update(frameTime); }, kReadingTimer);
    }
    showSignLanguage();
}

void BookPage::stopReading() {
    isReading_ = false;
    cancelTimer(kReadingTimer);
    sounds().stopAllEffects();
    sounds().stopBGM();
    // Puts out whichever words the last frame left lit, as no further frame will do it.
    for (WordButton* button : wordButtons_) highlightWordButton(*button, false);
}

void BookPage::playWordSound(WordButton& button, const std::string& audioPath, Seconds duration) {
    sounds().pauseBGM();
    sounds().playEffectSound(audioPath);
    // With no reading under way there is no narration to hold back, so the word just sounds,
    // without light or wait.
    if (!isReading_) return;
    button.setLit(true);
    showSignLanguage();
    isPlayingWordSound_ = true;
    // A second tap during a word replaces the time left, so the narration waits for the newer word
    // in full.
    wordSoundTimeLeft_ = duration;
}

void BookPage::highlightWordButton(WordButton& button, bool on) {
    button.setLit(on);
    button.setTitleColor(on ? Color::Black : kWordColor);
}

void BookPage::update(Seconds frameTime) {
    if (isPlayingWordSound_) {
        wordSoundTimeLeft_ -= frameTime;
        // Returning here keeps the reading clock still and skips the highlighting, which would
        // otherwise put out the tapped word. Once the time has run out, the narration resumes and
        // the words are lit by the clock again, from where it stood.
        if (wordSoundTimeLeft_ >= 0) return;
        isPlayingWordSound_ = false;
        sounds().resumeBGM();
    } else {
        readingTime_ += frameTime;
        playDueSentence();
    }
    highlightSpokenWords();
}

void BookPage::playDueSentence() {
    // Starting from the current sentence means that `due` differs from it only when the loop has
    // found another, so it is not null below, even during the pause before the first sentence.
    const MavoSentence* due = currentSentence_;
    for (const MavoSentence* sentence : page_->sentences()) {
        // The last match in page order wins. With starts of 0, 2 and 5 and the clock at 5.1, the
        // third is due; a long frame that passes several starts plays just the last of them.
        if (sentence->startTime <= readingTime_) due = sentence;
    }
    if (due == currentSentence_) return;
    currentSentence_ = due;
    sounds().stopAllEffects();
    // Sentences that share one recording let it play on.
    sounds().playBGM(book_->imageFolder + due->audioFilename, /*loop=*/false);
}

void BookPage::highlightSpokenWords() {
    for (WordButton* button : wordButtons_) {
        const MavoWord& word = words_[button->tag()];
        // Times count from the start of the page, as the clock does, and both ends are included:
        // with words at 1.0 to 1.5 and 1.5 to 2.0, both are lit at exactly 1.5.
        highlightWordButton(*button,
                            word.pageStartTime <= readingTime_ && readingTime_ <= word.pageEndTime);
    }
}

void BookPage::showSignLanguage() {
    SignLanguageVideoPlayer::playVideoIfSignLanguageMode(this,
                                                         SignLanguageVideoPlayer::kGeneralClip);
}
