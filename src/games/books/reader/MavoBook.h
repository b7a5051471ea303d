// One read-along book as its folder describes it: a title, a layout, and pages of paragraphs,
// sentences and timed words, closed by a page of credits. docs/formats/book.md has the files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class MVBookLayout { Portrait, PortraitTraditional, Landscape, Square };

// Whether a book lies open as two upright pages.
constexpr bool isPortrait(MVBookLayout layout) {
    return layout == MVBookLayout::Portrait || layout == MVBookLayout::PortraitTraditional;
}

// Times are in seconds. The words of a book without narration have only their text.
struct MavoWord {
    std::string text;
    double startTime = 0;  // from the start of its sentence
    double endTime = 0;
    double pageStartTime = 0;  // on the page's reading clock
    double pageEndTime = 0;
    std::string audioFilename;  // of the word spoken alone; "-" for none
    double audioDuration = 0;
};

struct MavoSentence {
    std::string audioFilename;
    double startTime = 0;  // on the page's reading clock
    std::vector<MavoWord> words;
};

struct MavoParagraph {
    std::vector<MavoSentence> sentences;
};

struct MavoPage {
    static constexpr float kNoFontSize = -1;

    // In reading order.
    std::vector<const MavoSentence*> sentences() const;
    std::vector<MavoWord> words() const;

    int pageNum = 0;
    std::string imageFilename;
    // On the credit page: the title, the credits and the licence, each line a one-word sentence.
    std::vector<MavoParagraph> paragraphs;
    bool wordWrap = false;
    bool isCreditPage = false;
    bool isLastPage = false;  // of the story: the one before the credits
    float fontSize = kNoFontSize;
};

struct MavoBook {
    static constexpr char kInfoFile[] = "bookinfo.csv";

    // `folder` ends in "/". A missing or empty file answers false and changes nothing.
    bool readFile(const std::string& folder, const std::string& filename);
    // Appends the pages of a book file's text.
    void readData(std::string_view text);
    // Appends the credit page.
    void readCredit(std::string_view text);

    // The book's own recording of a word, else the one that all books share, else empty.
    std::string getWordAudioPath(const std::string& filename) const;

    // For authors' tools.

    // One line for each file that the book names and lacks.
    std::string checkData() const;
    // Writes into the book's own folder, whatever `folder` says.
    bool writeFile(const std::string& folder, const std::string& filename) const;

    std::string title;
    std::string titleAudioFilename;
    std::string titleImageFilename;
    MVBookLayout bookLayout = MVBookLayout::Landscape;
    bool textOnly = false;
    float fontSize = MavoPage::kNoFontSize;
    std::string bookFolder;
    std::string commonFolder;
    std::string imageFolder;  // holds the narration too
    std::vector<MavoPage> pages;
};

// The files that a book may mean by a picture's path, whose extension it can leave out.
std::vector<std::string> picturePathsFor(const std::string& path);
