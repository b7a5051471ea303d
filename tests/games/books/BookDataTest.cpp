// The book's files and the layout of its text.
#include <gmock/gmock.h>

#include <set>

#include "engine/Files.h"
#include "games/books/reader/MavoBook.h"
#include "games/books/reader/TextLayout.h"
#include "rig/Rig.h"

namespace {

using namespace testing;

// It ends in a slash because the tests append file names to it as plain text.
const std::string kFolder = "Books/BookData/sample/";

// The 3 in the sentence row is added to the times of its words, so the word at 0.5 to 0.9 is
// spoken at 3.5 to 3.9. The quoting is part of the sample: a doubled quote inside a quoted field
// stands for one quote, and a backslash keeps the comma of "a,b" from ending its field. The
// comment, the blank line and the margin row must be passed over without a complaint.
constexpr char kNarrated[] = R"(# a comment
title,"Hop, Hop",title.m4a,cover,square,audio,52
page,1,one.jpg,wordwrap,
paragraph
sentence,one.m4a,3
word,0.5,0.9,"""Hop,",own.m4a
word,1,1.4,a\,b,shared.m4a,0.0005
word,2,2.5,far,lost.m4a,1.25
word,3,3.5,!,-
margin,note

page,2,two.jpg,,
)";

MavoBook parsed(std::string_view text) {
    MavoBook book;
    book.readData(text);
    return book;
}

// Flattens the page's paragraphs and sentences into one list in reading order, and copies the
// texts, so the result does not depend on the page living on.
std::vector<std::string> textsOf(const MavoPage& page) {
    std::vector<std::string> texts;
    for (const MavoWord& word : page.words()) texts.push_back(word.text);
    return texts;
}

// title.m4a, two.jpg and lost.m4a are left out on purpose, for checkData to list. own.m4a lies
// both in the book's folder and in Common, shared.m4a in Common alone, which tells the order of
// the search.
RigOptions sampleBook() {
    return {
        .files = {{kFolder + "bookinfo.csv", kNarrated},
                  {kFolder + "credit.txt", "lost\n#credits\nBy us\r\n\r\n#license\n Free\nTo all"},
                  {kFolder + "page/cover.png", "."},
                  {kFolder + "page/one.m4a", "."},
                  {kFolder + "page/one.jpg", "."},
                  {kFolder + "word/own.m4a", "."},
                  {"Books/BookData/Common/word/own.m4a", "."},
                  {"Books/BookData/Common/word/shared.m4a", "."}}};
}

TEST(BookData, ReadsPagesTimedWordsAndCredits) {
    const Rig rig(sampleBook());
    MavoBook book;
    ASSERT_TRUE(book.readFile(kFolder, "bookinfo.csv"));
    EXPECT_EQ(book.title, "Hop, Hop");
    EXPECT_EQ(book.bookLayout, MVBookLayout::Square);
    // The credits become a third page behind the two of the file, numbered 2 again and without a
    // picture. FieldsAre matches members by their order of declaration, so a member added to
    // MavoPage or moved within it has to be followed here.
    ASSERT_THAT(book.pages, ElementsAre(FieldsAre(1, "one.jpg", SizeIs(1), true, false, false, 52),
                                        FieldsAre(2, "two.jpg", SizeIs(0), false, false, true, 52),
                                        FieldsAre(2, "", SizeIs(3), false, true, false, _)));
    // A word keeps its own times beside those with the sentence's 3 added. Where the row gives no
    // length, or one as small as 0.0005, the length is the spoken time and 0.2 more: 0.9 - 0.5 +
    // 0.2 = 0.6, which is a computed sum and so is compared with DoubleEq.
    EXPECT_THAT(book.pages[0].words(),
                ElementsAre(FieldsAre("\"Hop,", 0.5, 0.9, 3.5, 3.9, "own.m4a", DoubleEq(0.6)),
                            FieldsAre("a,b", 1, 1.4, 4, 4.4, "shared.m4a", DoubleEq(0.6)),
                            FieldsAre("far", 2, 2.5, 5, 5.5, "lost.m4a", 1.25), _));
    // The book's title comes first. Of credit.txt, the line before the first heading, the headings
    // and the empty lines are dropped, and so are the carriage returns, while the space before
    // "Free" stays.
    EXPECT_THAT(textsOf(book.pages[2]), ElementsAre("Hop, Hop", "By us", " Free", "To all"));
    // The title is paragraph 0 and each heading opens another, so paragraph 2 is the licence, with
    // one sentence for each of its two lines.
    EXPECT_THAT(book.pages[2].paragraphs[2].sentences, SizeIs(2));
    // Reading does not complain of files that are absent; that is left to checkData.
    EXPECT_THAT(rig.complaints(), IsEmpty());
}

TEST(BookData, FindsWordsInItsOwnFolderFirstAndListsWhatIsMissing) {
    const Rig rig(sampleBook());
    MavoBook book;
    book.readFile(kFolder, "bookinfo.csv");
    EXPECT_EQ(book.getWordAudioPath("own.m4a"), kFolder + "word/own.m4a");
    // The path goes through the book's own folder and is not shortened, so it has to be compared
    // in this form.
    EXPECT_EQ(book.getWordAudioPath("shared.m4a"), kFolder + "../Common/word/shared.m4a");
    EXPECT_EQ(book.getWordAudioPath("lost.m4a"), "");

    book.pages.pop_back();
    // The cover is not listed although the title row names it without an extension, as
    // page/cover.png answers to it. Nor is the "-" of the last word, which names no recording.
    EXPECT_EQ(book.checkData(),
              "missing title audio [title.m4a]\n"
              "missing word audio [lost.m4a]\n"
              "missing page image [two.jpg]\n");
}

TEST(BookData, IsWrittenSoThatItReadsBack) {
    const Rig rig(sampleBook());
    MavoBook book;
    book.readFile(kFolder, "bookinfo.csv");
    // The copy lands in the folder the book was read from, as the next check shows, and not in the
    // one given here.
    ASSERT_TRUE(book.writeFile("elsewhere/", "copy.csv"));
    // What comes out is the data rather than the text that was read: the comment and the margin
    // row are gone, "a,b" is quoted instead of escaped, and the lengths worked out on reading are
    // written, such as 3.5 - 3 + 0.2 = 0.7 for the last word. The credits page is not written.
    EXPECT_EQ(files::read(kFolder + "copy.csv"),
              R"(title,"Hop, Hop",title.m4a,cover,square,audio,52,
page,1,one.jpg,wordwrap,
paragraph
sentence,one.m4a,3,
word,0.5,0.9,"""Hop,",own.m4a,0.6,
word,1,1.4,"a,b",shared.m4a,0.6,
word,2,2.5,far,lost.m4a,1.25,
word,3,3.5,!,-,0.7,
page,2,two.jpg,,
)");
    EXPECT_FALSE(book.writeFile("", "../../../../../../../../outside.csv"));
}

// The fourth field of a sentence row holds its text here. Two spaces in a row leave an empty word
// between them, and the word row that follows adds nothing.
TEST(BookData, ATextOnlyBookCutsItsSentencesAtEverySpace) {
    const MavoBook book =
        parsed("title,T,,,Portrait,text\npage,1,p,,\nparagraph\nsentence,,,a  b\nword,0,1,c,c.m4a");
    // "Portrait" with a capital is not taken for portrait, and the book comes out landscape.
    EXPECT_EQ(book.bookLayout, MVBookLayout::Landscape);
    EXPECT_EQ(book.fontSize, -1);
    EXPECT_THAT(textsOf(book.pages.at(0)), ElementsAre("a", "", "b"));
}

TEST(BookData, SkipsRowsThatBelongToNothingAndKeepsShortOnes) {
    const Rig rig;
    // Rows are counted from 1. Rows 1, 4 and 6 come before the page, paragraph or sentence they
    // would belong to, and row 8 lacks a word's text. The bare page and sentence rows are kept,
    // and the page gets the number 0.
    const MavoBook book = parsed(
        "paragraph\ntitle,T\npage\nsentence,s,0\nparagraph\nword,0,1,a\nsentence\nword,0\nword,0,1,"
        "b");
    EXPECT_EQ(book.pages.at(0).pageNum, 0);
    EXPECT_THAT(textsOf(book.pages[0]), ElementsAre("b"));
    EXPECT_THAT(rig.complaints(), ElementsAre(HasSubstr("bookinfo.csv:1:"), HasSubstr(":4:"),
                                              HasSubstr(":6:"), HasSubstr(":8:")));
}

TEST(BookData, AFontSizeThatNoPageHoldsIsReportedAndTheUsualOneIsUsed) {
    const Rig rig;
    for (const char* size : {"2147483647", "5", "-1"}) {
        const MavoBook book =
            parsed(fmt::format("title,T,t.m4a,c,square,audio,{}\npage,1,p", size));
        // A size that is turned down costs neither the title nor the page.
        EXPECT_EQ(book.title, "T");
        EXPECT_EQ(book.pages.at(0).fontSize, MavoPage::kNoFontSize);
    }
    EXPECT_THAT(rig.complaints(), Each(HasSubstr("bookinfo.csv:1: a font size of")));
    EXPECT_EQ(parsed("title,T,t.m4a,c,square,audio,52").fontSize, 52);
}

// With a font size of 20, a space is 10, lines are 30 apart and paragraphs 20 more.
constexpr Size kWord{100, 24};

// The outer list holds the paragraphs, and each number is the count of words in one sentence: {{2,
// 1}} is one paragraph with a sentence of two words and one of a single word.
MeasuredText textOfWords(std::vector<std::vector<int>> wordsInEachSentence) {
    MeasuredText text{.fontSize = 20};
    for (const auto& paragraph : wordsInEachSentence) {
        auto& sentences = text.paragraphs.emplace_back();
        for (const int count : paragraph) sentences.emplace_back(count, kWord);
    }
    return text;
}

TEST(TextLayout, GivesEachSentenceALineAndFitsOnlyTheWidth) {
    // The wider line takes 100 + 10 + 100 = 210, and 105 / 210 gives the scale of 0.5. The box's
    // height of 10 plays no part, though the text is 24 + 30 = 54 high. Lines run downwards from
    // 0, so their y is negative.
    const TextLayout single = layOutBySentence(textOfWords({{2, 1}}), {105, 10});
    EXPECT_THAT(single.corners, ElementsAre(Vec2(0, 0), Vec2(110, 0), Vec2(0, -30)));
    EXPECT_EQ(single.size, Size(210, 54));
    EXPECT_EQ(single.scale, 0.5f);
    EXPECT_THAT(layOutBySentence(textOfWords({}), {500, 10}), FieldsAre(IsEmpty(), Size(), 1));
}

TEST(TextLayout, RunsASentenceOnRatherThanShrinkItBelowTheLeast) {
    // At 0.8 the box holds 105 / 0.8 = 131 units, too few for two words with their space, so the
    // first sentence breaks after one word.
    const TextLayout layout = layOutBySentence(textOfWords({{2, 1}}), {105, 10}, 0.8f);
    EXPECT_THAT(layout.corners, ElementsAre(Vec2(0, 0), Vec2(0, -30), Vec2(0, -60)));
    EXPECT_EQ(layout.scale, 0.8f);
}

// A first line set in by a space's width reads as a line that starts with a stray space.
TEST(TextLayout, StartsEveryLineOfEveryParagraphAtTheLeftEdge) {
    const MeasuredText text = textOfWords({{1, 2}, {3}, {1}});
    for (const TextLayout& layout :
         {layOutBySentence(text, {500, 500}), layOutWrapped(text, {230, 500}),
          layOutWrapped(text, {500, 500})}) {
        std::set<float> lefts;
        for (std::size_t word = 0; word < layout.corners.size(); ++word) {
            // A change of height from the word before marks a new line, whether the text wrapped
            // there or a sentence or paragraph began.
            const bool startsALine =
                word == 0 || layout.corners[word].y != layout.corners[word - 1].y;
            if (startsALine) lefts.insert(layout.corners[word].x);
        }
        EXPECT_THAT(lefts, ElementsAre(0.0f));
    }
}

TEST(TextLayout, WrapsAtTheBoxWidth) {
    const struct {
        std::vector<std::vector<int>> words;
        float width;
        std::vector<Vec2> corners;
    } cases[] = {{{{2, 1}}, 320, {{0, 0}, {110, 0}, {220, 0}}},
                 {{{2, 1}}, 319, {{0, 0}, {110, 0}, {0, -30}}},
                 // A word wider than the line stands alone on it, and leaves no empty line.
                 {{{2, 1}}, 90, {{0, 0}, {0, -30}, {0, -60}}},
                 {{{2}, {1}}, 150, {{0, 0}, {0, -30}, {0, -80}}},
                 {{{1}, {1}}, 150, {{0, 0}, {0, -50}}}};
    for (const auto& [words, width, corners] : cases) {
        EXPECT_EQ(layOutWrapped(textOfWords(words), {width, 500}).corners, corners) << width;
    }
}

TEST(TextLayout, ALoneLastWordTakesTheWordBeforeItAlong) {
    // Four words fit a line of 440; the fifth would stand alone.
    EXPECT_THAT(layOutWrapped(textOfWords({{5}}), {440, 500}).corners,
                ElementsAre(Vec2(0, 0), Vec2(110, 0), Vec2(220, 0), Vec2(0, -30), Vec2(110, -30)));
    // Three words of a line of 330 share it with the fourth, two and two.
    EXPECT_THAT(layOutWrapped(textOfWords({{4}}), {330, 500}).corners,
                ElementsAre(Vec2(0, 0), Vec2(110, 0), Vec2(0, -30), Vec2(110, -30)));
    // A line of two keeps its words, and one word that does not fit beside another stays.
    EXPECT_THAT(layOutWrapped(textOfWords({{3}}), {220, 500}).corners,
                ElementsAre(Vec2(0, 0), Vec2(110, 0), Vec2(0, -30)));
}

TEST(TextLayout, WrapsATallTextWiderAndShrinksIt) {
    // Four lines of two words are 114 high: four times the box.
    const TextLayout layout = layOutWrapped(textOfWords({{8}}), {225, 28.5});
    // Four words a line make 430 by 54, which shrinks by 225 / 430 = 0.52 to fit. Three a line
    // would be only 320 wide but 84 high, and would need 28.5 / 84 = 0.34.
    EXPECT_EQ(layout.size, Size(430, 54));
    EXPECT_FLOAT_EQ(layout.scale, 225.0f / 430);
    // Never below the least: the block is wrapped no wider than the least lets it shrink to the
    // box's width, and stands out of the box below.
    const TextLayout least = layOutWrapped(textOfWords({{8}}), {225, 28.5}, 0.8f);
    // At 0.8 the box's width holds 225 / 0.8 = 281 units, room for two words of 210 but not for
    // three of 320.
    EXPECT_EQ(least.size, Size(210, 114));
    EXPECT_EQ(least.scale, 0.8f);
}

}  // namespace
