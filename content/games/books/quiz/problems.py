"""The five kinds of problem: each function gives a block of "compquiz.txt" and the files it names.

A `Pic` is drawn anew in the shape of each place where it is used.
"""

import re
from collections.abc import Sequence
from dataclasses import dataclass, field

from content.games.books.props import filling
from content.games.books.story import Story, picture_file
from content.kit import *

#: Each place for a picture: its size, and the clear margin that the place's frame needs.
PLACES = {
    "answer": (452, 452, 0),
    "question": (776, 800, 0),
    "match": (510, 364, 2),
    "order": (460, 330, 8),
    "blanks": (928, 768, 0),
    "trace": (800, 600, 0),
}
FIGURE_MARGIN = 0.06


@dataclass(frozen=True)
class Pic:
    name: str
    art: Art
    #: A scene fills its place and keeps this part: 0 is its top, 1 its foot. A figure has none.
    keep: float | None = None

    def drawn_for(self, place: str) -> Art:
        width, height, margin = PLACES[place]
        if self.keep is None:
            return self.art.framed(width, height, height * FIGURE_MARGIN)
        view = filling(self.art, width - 2 * margin, height - margin, self.keep)
        return canvas(width, height, view.rounded(16).at(width / 2, height, BOTTOM))


def thing(illustration: str) -> Pic:
    return Pic(illustration.replace("-", "_"), emoji(illustration))


def things(*illustrations: str) -> list[Pic]:
    return [thing(name) for name in illustrations]


def scene(story: Story, page: int, keep: float = 0.85) -> Pic:
    return Pic(f"scene_{page}", story.picture(page), keep)


def whole_scene(story: Story, page: int) -> Pic:
    """For a page that loses someone wherever it is cut."""
    return Pic(f"scene_{page}", story.picture(page).rounded(40))


def asking(illustration: str, question: str) -> Pic:
    """A question in a picture, for a page whose four answers leave no room for a text."""
    art = column([emoji(illustration, 440), text(question, 66, INK)], 40)
    return Pic(f"asking_{thing(illustration).name}", art)


Item = str | Pic


@dataclass
class Problem:
    lines: list[str]
    #: For the book's "quiz/" folder.
    files: dict[str, Art | Sound] = field(default_factory=dict)
    #: Words whose voices must be in "WordVoice/", and in the books' shared folder.
    common_words: list[str] = field(default_factory=list)
    shared_words: list[str] = field(default_factory=list)

    def add(self, items: Sequence[Item], place: str = "") -> None:
        """Adds a comma-separated line."""
        self.lines.append(csv([[self._name(item, place) for item in items]]).strip())

    def add_sound(self, name: str, words: str) -> None:
        self.files[name] = say(words)
        self.lines.append(name)

    def _name(self, item: Item, place: str) -> str:
        if isinstance(item, str):
            return item
        name = f"{item.name}_{place}.png"
        self.files[name] = item.drawn_for(place)
        return name


def choice(
    question: str | None,
    right: Item | list[Item],
    wrong: Sequence[Item],
    page: int = 0,
    picture: Pic | None = None,
) -> Problem:
    """The question's picture is a page of the book, or `picture`."""
    rights = right if isinstance(right, list) else [right]
    problem = Problem(["multiple choices", *([question] if question else [])])
    if page:
        problem.lines.append(picture_file(page))
    if picture:
        problem.add([picture], "question")
    problem.add([*rights, *wrong], "answer")
    problem.add(rights, "answer")
    return problem


def matching(*pairs: tuple[Item, Item]) -> Problem:
    problem = Problem(["matching"])
    for items in zip(*pairs):
        problem.add(items, "match")
    return problem


#: More sentences to order than this stand apart on a 4:3 screen only in cards too small to read.
MOST_SENTENCES_TO_ORDER = 5


def order(*items: Item) -> Problem:
    if len(items) > MOST_SENTENCES_TO_ORDER and all(isinstance(item, str) for item in items):
        raise ValueError(f"{len(items)} sentences to put in order: {items[0]!r}...")
    problem = Problem(["reordering"])
    problem.add(items, "order")
    return problem


def blanks(picture: Pic, sentence: str, extras: Sequence[str], spoken: bool = False) -> Problem:
    if re.search(r"\][^ .]", sentence):
        raise ValueError(f"what follows a bracket would join the answer: {sentence!r}")
    problem = Problem(["fill the blanks"])
    problem.add([picture], "blanks")
    problem.lines.append(sentence)
    if extras:
        problem.add(extras)
    if spoken:
        problem.add_sound(f"{picture.name}_sentence.m4a", re.sub(r"[][]", "", sentence))
    return problem


def tracing(picture: Pic, word: str) -> Problem:
    """The word is spoken once."""
    problem = Problem(["tracing"], common_words=[word])
    problem.add([picture], "trace")
    problem.lines.append(word)
    return problem


def spoken_tracing(picture: Pic, word: str, question: str, answer: str = "") -> Problem:
    """The word answers a spoken question. Once traced, `answer` is heard, or the word alone."""
    problem = Problem(["sound tracing"])
    problem.add_sound(f"{word}_question.m4a", question)
    problem.add([picture], "trace")
    problem.lines.append(word)
    if answer:
        problem.add_sound(f"{word}_answer.m4a", answer)
    else:
        problem.shared_words.append(word)
        problem.lines.append(f"{word}.m4a")
    return problem
