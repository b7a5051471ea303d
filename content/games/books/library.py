"""Each book's folder: its text and timing, pictures, narration, words and credits."""

import re
from collections import Counter
from collections.abc import Iterator

from content.core.lessons import book
from content.games.books.props import filling
from content.games.books.stories import STORIES
from content.games.books.story import BOOKS_FOLDER, SQUARE, Page, Story, picture_file
from content.kit import *

COVER_FILE, TITLE_SOUND_FILE = "cover.jpg", "title.m4a"
#: Seconds of quiet after a sentence, and more after a paragraph.
SENTENCE_PAUSE, PARAGRAPH_PAUSE = 0.45, 0.3
#: A book up to this curriculum level is read out more slowly.
LAST_BEGINNER_LEVEL, BEGINNER_SLOWNESS = 4, 1.4

#: Short lines, since the last page sets them as large as the story's words.
CREDITS = """\
#credit
Made for Tarsa School
Pictures: Noto Emoji
{voice}
#license
Noto Emoji © Google, Apache 2.0
Licences: see "licences"
"""

LESSONS = [
    book(story.folder, story.level, with_quiz) for with_quiz in (False, True) for story in STORIES
]
# Children who do not read yet have the two easiest stories read to them.
LESSONS += [book(story.folder, level) for level, story in enumerate(STORIES[:2])]


def recipe(pack: Pack) -> None:
    narrated = [story for story in STORIES if story.narrated]
    books_with = Counter(word for story in narrated for word in _vocabulary(story))
    for story in STORIES:
        _add_book(pack.folder(story.path), story)
    for story in narrated:
        for word in _vocabulary(story):
            folder = story.path if books_with[word] == 1 else f"{BOOKS_FOLDER}/Common"
            pack.share(f"{folder}/word/{_word_file(word)}", say(word))


def _add_book(folder: Pack, story: Story) -> None:
    voice = "Voice: Flite" if story.narrated else ""
    folder["credit.txt"] = CREDITS.format(voice=voice)
    folder[f"page/{COVER_FILE}"] = _cover(story)
    folder[f"page/{TITLE_SOUND_FILE}"] = _narration(story, story.title)
    media = "audio" if story.narrated else "text"
    size = [story.font_size] if story.font_size else []
    rows = [("title", story.title, TITLE_SOUND_FILE, COVER_FILE, story.layout.word, media, *size)]
    for number, page in enumerate(story.pages, 1):
        folder[f"page/{picture_file(number)}"] = filling(page.picture, *story.layout.picture_size)
        # The reader drops an empty last cell, so one more follows the wrap word.
        rows.append(("page", number, picture_file(number), "wordwrap" if story.wraps else "", ""))
        rows += _narrated_rows(folder, story, number) if story.narrated else _text_rows(page)
    folder["bookinfo.csv"] = csv(rows)


def _text_rows(page: Page) -> Iterator[tuple]:
    for paragraph in page.paragraphs:
        yield ("paragraph",)
        yield from (("sentence", "", "", sentence) for sentence in paragraph)


def _narrated_rows(folder: Pack, story: Story, page_number: int) -> Iterator[tuple]:
    """A page's rows, with the synthesiser's own times. Adds the recordings that they name."""
    clock, count = 0.0, 0
    for paragraph in story.pages[page_number - 1].paragraphs:
        yield ("paragraph",)
        for sentence in paragraph:
            count += 1
            file, speech = f"page_{page_number}_{count}.m4a", _narration(story, sentence)
            folder[f"page/{file}"] = speech
            yield "sentence", file, round(clock, 3)
            for word in speech.words:
                alone = _bare(word.text)
                length = round(say(alone).seconds, 3)
                yield "word", word.start, word.end, word.text, _word_file(alone), length
            clock += speech.seconds + SENTENCE_PAUSE
        clock += PARAGRAPH_PAUSE


def _narration(story: Story, words: str) -> Sound:
    is_for_beginners = story.level <= LAST_BEGINNER_LEVEL
    return say(words, slowness=BEGINNER_SLOWNESS) if is_for_beginners else say(words)


def _vocabulary(story: Story) -> list[str]:
    return sorted({_bare(word) for page in story.pages for word in page.text.split()})


def _bare(word: str) -> str:
    """A word as it is spoken alone: without its punctuation."""
    return re.sub(r"^\W+|\W+$", "", word).lower()


def _word_file(word: str) -> str:
    return re.sub(r"\W", "", word) + ".m4a"


def _cover(story: Story) -> Art:
    """A square book's cover has no lettering from the reader, so its picture bears the title."""
    width, height = story.layout.cover_size
    picture = filling(story.picture(story.cover_page), width, height, keep=story.cover_keep)
    if story.layout != SQUARE:
        return picture
    title = ribbon(width - 40, 160, CORAL, text(story.title, 84, WHITE, max_width=width - 260))
    return picture.holding(title.at(width / 2, 24, TOP))
