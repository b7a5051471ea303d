/*
 * Turns the rows of a book's CSV file into nested pages, paragraphs, sentences and words, and
 * writes them back as rows. `readFile` sets the folders, lets `readData` hand the rows one by one
 * to `readRow`, then has `readCredit` append a closing page. Rows carry no ids: each joins
 * whatever was last added to `pages`, so their order is the book's structure. The title row has to
 * precede the pages, since later rows are read by its `textOnly` and `fontSize`. Writing helpers
 * use the same columns as the reading helpers, so both change together.
 */
#include "games/books/reader/MavoBook.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/ContentError.h"
#include "base/Log.h"
#include "base/MavoUtil.h"
#include "engine/Files.h"

namespace {

constexpr char kCreditFile[] = "credit.txt";
constexpr char kTextMedia[] = "text";
constexpr char kAudioMedia[] = "audio";
constexpr char kWordWrap[] = "wordwrap";
constexpr char kNoWordAudio[] = "-";

// In the order of `MVBookLayout`.
constexpr std::string_view kLayoutWords[] = {"portrait", "portrait_traditional", "landscape",
                                             "square"};

// A word without a length of its own lasts as long as in its sentence, and a little more.
constexpr double kShortestWordAudio = 0.001;
constexpr double kWordAudioTail = 0.2;

constexpr int kSmallestFontSize = 20;
constexpr int kLargestFontSize = 200;

// The word's index becomes the enum's value: "square" is at index 3, which is `Square`. An empty
// or unknown word gives `Landscape`.
MVBookLayout layoutNamed(std::string_view word) {
    const auto found = std::ranges::find(kLayoutWords, word);
    if (found == std::end(kLayoutWords)) return MVBookLayout::Landscape;
    return MVBookLayout(found - std::begin(kLayoutWords));
}

// A row of the book file. The cells that it lacks read as empty, or as 0.
struct Cells {
    std::string text(size_t index) const { return index < row.size() ? row[index] : ""; }
    // Text that is not empty proves that the index is within the row, so `row[index]` needs no
    // check of its own.
    int integer(size_t index) const { return text(index).empty() ? 0 : MavoUtil::stoi(row[index]); }
    double real(size_t index) const { return MavoUtil::stod(text(index)); }

    // Only a reference, so a `Cells` must not outlive the row that it was made from.
    const TableRow& row;
};

// The reference points into the vector, so it holds only until the next item is added there.
template <class Item>
Item& lastOf(std::vector<Item>& items, std::string_view kind) {
    if (items.empty()) throw ContentError("there is no {} for this row to belong to", kind);
    return items.back();
}

void readTitle(MavoBook& book, Cells cells) {
    constexpr size_t kFontSizeCell = 6;
    book.title = cells.text(1);
    book.titleAudioFilename = cells.text(2);
    book.titleImageFilename = cells.text(3);
    book.bookLayout = layoutNamed(cells.text(4));
    book.textOnly = cells.text(5) == kTextMedia;
    // A row without this cell leaves `fontSize` as `readData` set it, at `kNoFontSize`.
    if (cells.row.size() <= kFontSizeCell) return;
    const int size = cells.integer(kFontSizeCell);
    // Words of another size would not stand on the page. The rest of the row is kept.
    if (size < kSmallestFontSize || size > kLargestFontSize) {
        // Thrown after the other cells are stored, so the caller's catch loses nothing but the
        // size. Both limits are allowed: 20 and 200 pass, 19 and 201 do not.
        throw ContentError("a font size of {} is not from {} to {}, so the usual one is used", size,
                           kSmallestFontSize, kLargestFontSize);
    }
    book.fontSize = float(size);
}

MavoSentence readSentence(Cells cells, bool textOnly) {
    // A narrated sentence starts with no words, as the word rows after it bring them. A text-only
    // one has its whole text in cell 3 and is split into words here, without times or audio.
    if (!textOnly) return {.audioFilename = cells.text(1), .startTime = cells.real(2)};
    MavoSentence sentence;
    for (std::string& word : MavoUtil::split(cells.text(3), ' ')) {
        sentence.words.push_back({.text = std::move(word)});
    }
    return sentence;
}

// Cells 1 and 2 count from the sentence's start, and adding `sentenceStart` puts them on the
// page's clock. In a sentence that starts at 10, a word from 1.5 to 2 runs from 11.5 to 12 on the
// page. If its cell 5 is empty, its own audio is taken to last 2 - 1.5 + 0.2 = 0.7 seconds.
MavoWord readWord(Cells cells, double sentenceStart) {
    if (cells.text(3).empty()) throw ContentError("the word has no text");
    const double start = cells.real(1);
    const double end = cells.real(2);
    const double length = cells.real(5);
    return {.text = cells.text(3),
            .startTime = start,
            .endTime = end,
            .pageStartTime = sentenceStart + start,
            .pageEndTime = sentenceStart + end,
            .audioFilename = cells.text(4),
            .audioDuration = length < kShortestWordAudio ? end - start + kWordAudioTail : length};
}

// Throws `ContentError` for a row that cannot be used.
void readRow(MavoBook& book, Cells cells) {
    // These look up the open page and paragraph anew for each row, as a reference kept between
    // rows could dangle once a vector grows. They throw when a row comes before its parent.
    const auto paragraphs = [&]() -> auto& {
        return lastOf(book.pages, "page").paragraphs;
    };
    const auto sentences = [&]() -> auto& {
        return lastOf(paragraphs(), "paragraph").sentences;
    };

    const std::string kind = cells.text(0);
    if (kind == "title") {
        readTitle(book, cells);
    } else if (kind == "page") {
        book.pages.push_back({.pageNum = cells.integer(1),
                              .imageFilename = cells.text(2),
                              .wordWrap = cells.text(3) == kWordWrap,
                              .fontSize = book.fontSize});
    } else if (kind == "paragraph") {
        paragraphs().emplace_back();
    } else if (kind == "sentence") {
        // Word rows of a text-only book fall through and are ignored, as are rows of an unknown
        // kind.
        sentences().push_back(readSentence(cells, book.textOnly));
    } else if (kind == "word" && !book.textOnly) {
        MavoSentence& sentence = lastOf(sentences(), "sentence");
        sentence.words.push_back(readWord(cells, sentence.startTime));
    }
}

MavoSentence lineOfCredit(std::string line) {
    return {.words = {{.text = std::move(line)}}};
}

std::string lineOf(const TableRow& cells) {
    return MavoUtil::combineCSV(cells) + "\n";
}

std::string titleLine(const MavoBook& book) {
    TableRow cells{"title",
                   book.title,
                   book.titleAudioFilename,
                   book.titleImageFilename,
                   std::string(kLayoutWords[int(book.bookLayout)]),
                   book.textOnly ? kTextMedia : kAudioMedia};
    if (book.fontSize > 0) cells.push_back(MavoUtil::dtos(book.fontSize));
    return lineOf(cells);
}

// Page times are not written, because `readWord` derives them again from the sentence's start. A
// duration that it worked out is written as a plain number, so the next reading takes it as given.
std::string sentenceLines(const MavoSentence& sentence, bool textOnly) {
    using MavoUtil::dtos;
    if (textOnly) {
        std::string text;
        for (const MavoWord& word : sentence.words) text += word.text + " ";
        return lineOf({"sentence", "", "", MavoUtil::trim(text)});
    }
    std::string lines = lineOf({"sentence", sentence.audioFilename, dtos(sentence.startTime)});
    for (const MavoWord& word : sentence.words) {
        lines += lineOf({"word", dtos(word.startTime), dtos(word.endTime), word.text,
                         word.audioFilename, dtos(word.audioDuration)});
    }
    return lines;
}

std::string pageLines(const MavoPage& page, bool textOnly) {
    std::string lines = lineOf(
        {"page", MavoUtil::itos(page.pageNum), page.imageFilename, page.wordWrap ? kWordWrap : ""});
    for (const MavoParagraph& paragraph : page.paragraphs) {
        lines += "paragraph\n";
        for (const MavoSentence& sentence : paragraph.sentences) {
            lines += sentenceLines(sentence, textOnly);
        }
    }
    return lines;
}

}  // namespace

std::vector<std::string> picturePathsFor(const std::string& path) {
    return {path, path + ".jpg", path + ".png"};
}

// The pointers lead into this page's own paragraphs, and changing those vectors or destroying the
// page invalidates them. `words` returns copies instead.
std::vector<const MavoSentence*> MavoPage::sentences() const {
    std::vector<const MavoSentence*> all;
    for (const MavoParagraph& paragraph : paragraphs) {
        for (const MavoSentence& sentence : paragraph.sentences) all.push_back(&sentence);
    }
    return all;
}

std::vector<MavoWord> MavoPage::words() const {
    std::vector<MavoWord> all;
    for (const MavoSentence* sentence : sentences()) {
        all.insert(all.end(), sentence->words.begin(), sentence->words.end());
    }
    return all;
}

bool MavoBook::readFile(const std::string& folder, const std::string& filename) {
    const std::string text = files::read(folder + filename);
    if (!files::exists(folder + filename)) return false;

    bookFolder = folder;
    commonFolder = folder + "../Common/";
    imageFolder = folder + "page/";
    // The folders are set first because `readData` names `bookFolder` when it reports a skipped
    // row.
    readData(text);
    if (title.empty() && pages.empty()) {
        logWarning("{}{} has neither a title nor a page", folder, filename);
        return false;
    }
    // Has to happen before `readCredit`, which appends its page to the same vector and would
    // otherwise get the flag. A book with a title but no pages has no last page, only the credits.
    if (!pages.empty()) pages.back().isLastPage = true;
    readCredit(files::exists(folder + kCreditFile) ? files::read(folder + kCreditFile) : "");
    return true;
}

void MavoBook::readData(std::string_view text) {
    fontSize = MavoPage::kNoFontSize;
    int line = 0;
    for (const TableRow& row : MavoUtil::readCSV(text)) {
        ++line;
        // The try stands inside the loop, so a bad row costs only itself and the rows after it are
        // still read.
        try {
            readRow(*this, {row});
        } catch (const ContentError& fault) {
            reportSkippedRow(bookFolder + kInfoFile, line, fault.what());
        }
    }
}

void MavoBook::readCredit(std::string_view text) {
    MavoParagraph credits;
    MavoParagraph licence;
    // Lines before the first marker have no section and are dropped, as are empty lines and the
    // markers themselves.
    MavoParagraph* section = nullptr;
    for (const std::string& line : MavoUtil::linesOf(text)) {
        if (line.starts_with("#credit")) {
            section = &credits;
        } else if (line.starts_with("#license")) {
            section = &licence;
        } else if (section && !line.empty()) {
            section->sentences.push_back(lineOfCredit(line));
        }
    }
    // All three paragraphs are present even when a section is empty, so their positions stay
    // fixed: title, credits, licence. The page's number is the count of pages before it, so after
    // 12 pages it is 12.
    const MavoParagraph heading{.sentences = {lineOfCredit(title)}};
    pages.push_back({.pageNum = int(pages.size()),
                     .paragraphs = {heading, credits, licence},
                     .isCreditPage = true});
}

std::string MavoBook::getWordAudioPath(const std::string& filename) const {
    // The book's folder comes first, so its own recording wins over a common one of the same name.
    for (const std::string& folder : {bookFolder, commonFolder}) {
        const std::string path = folder + "word/" + filename;
        if (files::exists(path)) return path;
    }
    return {};
}

std::string MavoBook::checkData() const {
    std::string report;
    const auto check = [&](bool exists, std::string_view what, const std::string& name) {
        if (!exists) report += fmt::format("missing {} [{}]\n", what, name);
    };
    const auto checkPicture = [&](std::string_view what, const std::string& name) {
        // A picture counts as present if any of its possible paths exists, whereas narration has
        // to match its name exactly.
        check(std::ranges::any_of(picturePathsFor(imageFolder + name), files::exists), what, name);
    };
    const auto checkNarration = [&](std::string_view what, const std::string& name) {
        check(files::exists(imageFolder + name), what, name);
    };

    checkPicture("title image", titleImageFilename);
    checkNarration("title audio", titleAudioFilename);
    for (const MavoPage& page : pages) {
        checkPicture("page image", page.imageFilename);
        for (const MavoSentence* sentence : page.sentences()) {
            checkNarration("sentence audio", sentence->audioFilename);
            for (const MavoWord& word : sentence->words) {
                const std::string& name = word.audioFilename;
                check(name == kNoWordAudio || !getWordAudioPath(name).empty(), "word audio", name);
            }
        }
    }
    return report;
}

bool MavoBook::writeFile(const std::string&, const std::string& filename) const {
    std::string text = titleLine(*this);
    for (const MavoPage& page : pages) {
        // The credit page is made from the credit file at each reading. Written here, it would
        // come back as a page of the story.
        if (!page.isCreditPage) text += pageLines(page, textOnly);
    }
    return files::write(bookFolder + filename, text);
}
