"""What a book is made from: its text, page by page, and the picture of each page."""

import re
from collections.abc import Callable, Iterable
from dataclasses import dataclass
from functools import cached_property

from content.kit import Art

BOOKS_FOLDER = "Books/BookData"
SENTENCE = re.compile(r"\S.*?[.!?]”?(?= [“A-Z]|$)")


@dataclass(frozen=True)
class Layout:
    """A kind of binding: its word in the book file, and the sizes of its pictures in the pack."""

    word: str
    picture_size: tuple[int, int]
    cover_size: tuple[int, int]


SQUARE = Layout("square", (1200, 1000), (909, 909))
LANDSCAPE = Layout("landscape", (1820, 1138), (1560, 1090))
PORTRAIT = Layout("portrait", (1110, 1498), (1020, 1170))
TRADITIONAL = Layout("portrait_traditional", PORTRAIT.picture_size, PORTRAIT.cover_size)


@dataclass(frozen=True)
class Page:
    #: A line break starts a new paragraph.
    text: str
    picture: Art

    @property
    def paragraphs(self) -> list[list[str]]:
        """The sentences of each paragraph."""
        paragraphs = [SENTENCE.findall(paragraph) for paragraph in self.text.split("\n")]
        if "\n".join(map(" ".join, paragraphs)) != self.text:
            raise ValueError(f"{self.text!r} is not made of whole sentences")
        return paragraphs


@dataclass(frozen=True)
class Story:
    #: What follows the first "_" names the book's icons.
    folder: str
    title: str
    layout: Layout
    #: The curriculum level at which it is read.
    level: int
    #: Draws the pages, which is put off until they are wanted.
    tell: Callable[[], Iterable[Page]]
    #: The number of the page whose picture is on the cover.
    cover_page: int
    #: The illustration that stands for the book on its icons.
    emblem: str
    #: 0 leaves the size to the reader.
    font_size: int = 0
    #: Otherwise every sentence is a line of its own.
    wraps: bool = False
    narrated: bool = True
    #: What the cover keeps of that picture, which is taller: 0 its top, 1 its foot.
    cover_keep: float = 0.6

    @cached_property
    def pages(self) -> list[Page]:
        return list(self.tell())

    @property
    def path(self) -> str:
        return f"{BOOKS_FOLDER}/{self.folder}"

    def picture(self, page_number: int) -> Art:
        return self.pages[page_number - 1].picture


def picture_file(page_number: int) -> str:
    """A page's picture in the book's "page/" folder. Pages count from 1."""
    return f"page_{page_number}.jpg"
