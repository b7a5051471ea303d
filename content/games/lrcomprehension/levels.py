"""Levelled comprehension's worksheets: our own short stories, each told or shown and then asked
about. The levels grow with the length of their stories, and every kind of page is in them."""

import re
from collections.abc import Iterator
from dataclasses import dataclass, field

from content.core.lessons import LITERACY, game

LANGUAGE = "en-US"
HEADER = (
    "#language",
    "level",
    "worksheet",
    "problem",
    "type",
    "passage",
    "question",
    "question sound",
    "spare",
    "item 1",
    "item 2",
    "item 3",
    "item 4",
    "answer",
)


@dataclass(frozen=True)
class Page:
    type: str
    passage: str = ""
    question: str = ""
    spoken: str = ""  # what the question's speaker says; the question itself when empty
    items: tuple[str, ...] = field(default_factory=tuple)
    answer: str = ""

    def question_sound(self) -> str:
        """A gap is read as "blank", so that hearing the sentence does not give the word away."""
        return self.spoken or re.sub(r"\[[^\]]*\]", "blank", self.question)


def title(text: str) -> Page:
    return Page("title", passage=text)


def listen(story: str) -> Page:
    return Page("listeningonly", passage=story)


def read(story: str) -> Page:
    return Page("readingonly", passage=story)


def choose(question: str, answer: str, *others: str, spoken: str = "") -> Page:
    return Page(
        "multiplechoices", question=question, spoken=spoken, items=(answer, *others), answer=answer
    )


def listen_and_choose(story: str, question: str, answer: str, *others: str) -> Page:
    return Page("lcallinone", story, question, items=(answer, *others), answer=answer)


def read_and_choose(story: str, question: str, answer: str, *others: str) -> Page:
    return Page("rcallinone", story, question, items=(answer, *others), answer=answer)


def fill(sentence: str, *extra: str, spoken: str = "") -> Page:
    return Page("fillintheblank", question=sentence, spoken=spoken, items=extra)


def order(*events: str, spoken: str = "Put the story in order.") -> Page:
    return Page("ordering", spoken=spoken, items=events)


BALL = "Sam has a red ball. He kicks it to Mia. Mia kicks it back."
HEN = "The hen sat on her nest. One day the egg cracked. Out came a little chick."
RAIN = "Dark clouds came over the hill. Then the rain fell. Tom ran home with his kite."
FISH = "A small fish lived in the big blue sea. It swam under a boat and hid in the rocks."
GARDEN = (
    "Grandma and Lila planted beans in the garden. Every morning Lila gave them water. "
    "Soon green leaves came up, and then long beans that they cooked for supper."
)
MARKET = (
    "Baba took Juma to the market. They bought mangoes, rice and a bag of beans. "
    "On the way home it was hot, so they sat under a tree and ate a mango each."
)
LOST_GOAT = (
    "Amani had a little goat called Tiki. One evening Tiki was not in her pen. Amani looked "
    "behind the house and under the big tree, but Tiki was not there. Then she heard a soft "
    "sound from the school. Tiki was standing in the classroom, eating the flowers on the "
    "teacher's table! The teacher laughed, and Amani took Tiki home before it got dark."
)
BUS = (
    "The school bus was late. The children waited at the stop and sang songs. When the bus "
    "came, the driver said that a cow had stood in the road and would not move."
)

#: Each level's worksheets, each a list of pages in the order in which they are shown.
LEVELS: tuple[tuple[tuple[Page, ...], ...], ...] = (
    (
        (
            title("Sam and the Ball"),
            listen(BALL),
            choose("What colour is the ball?", "red", "blue"),
            fill("Sam has a [red] ball.", "blue, green"),
        ),
        (
            title("The Hen"),
            read(HEN),
            choose("Who sat on the nest?", "the hen", "the dog", "the cat"),
            read(HEN),
            order("The hen sat on her nest.", "Out came a little chick."),
        ),
    ),
    (
        (
            title("Rain"),
            listen_and_choose(
                RAIN, "Why did Tom run home?", "The rain fell.", "He was hungry.", "His kite broke."
            ),
            listen(RAIN),
            order("Dark clouds came.", "The rain fell.", "Tom ran home."),
        ),
        (
            title("The Little Fish"),
            read_and_choose(
                FISH, "Where did the fish hide?", "in the rocks", "in a boat", "in a tree"
            ),
            read(FISH),
            fill("A small fish lived in the [big blue] sea.", "green", "little"),
            choose("What did the fish swim under?", "a boat", "a bridge", "a tree"),
        ),
    ),
    (
        (
            title("The Bean Garden"),
            listen(GARDEN),
            choose(
                "What did Lila do every morning?",
                "She gave the beans water.",
                "She cooked supper.",
                "She picked flowers.",
                "She went to school.",
            ),
            listen_and_choose(
                GARDEN,
                "What came up first?",
                "green leaves",
                "long beans",
                "big red flowers",
                "a tall tree",
            ),
            listen(GARDEN),
            order(
                "They planted beans.",
                "Lila gave them water.",
                "Green leaves came up.",
                "They cooked the beans.",
            ),
        ),
        (
            title("At the Market"),
            read(MARKET),
            fill("They bought mangoes, [rice] and a bag of [beans].", "bread, milk", "eggs"),
            read_and_choose(
                MARKET,
                "Why did they sit under a tree?",
                "It was hot.",
                "It was raining.",
                "They were lost.",
                "The bag was heavy.",
            ),
            read(MARKET),
            order("Baba took Juma to the market.", "They bought food.", "They ate a mango."),
        ),
    ),
    (
        (
            title("Where Is Tiki?"),
            # Too long to stand beside its question at the size of the school's smallest words,
            # the story has a page of its own.
            read(LOST_GOAT),
            choose("Where was Tiki?", "in the classroom", "behind the house", "under the big tree"),
            choose("Tiki was eating the ___ on the table.", "flowers", "books", "beans"),
            read(LOST_GOAT),
            order(
                "Tiki was not in her pen.",
                "Amani looked behind the house.",
                "Amani heard a sound from the school.",
                "Amani took Tiki home.",
            ),
        ),
        (
            title("The Late Bus"),
            listen(BUS),
            fill("The children waited at the stop and [sang songs].", "ran", "slept"),
            listen_and_choose(
                BUS,
                "Why was the bus late?",
                "A cow stood in the road.",
                "The driver was asleep.",
                "It had no wheels.",
            ),
            listen(BUS),
            choose(
                "Who told the children why the bus was late?", "the driver", "the teacher", "a cow"
            ),
        ),
    ),
)

LESSONS = [game("LRComprehension", LITERACY, span=(3, 6), levels=range(1, len(LEVELS) + 1))]


def rows() -> Iterator[tuple[object, ...]]:
    for level, sheets in enumerate(LEVELS, 1):
        for sheet, pages in enumerate(sheets, 1):
            for number, page in enumerate(pages, 1):
                items = (*page.items, "", "", "", "")[:4]
                sound = (
                    page.question_sound()
                    if page.type not in ("title", "listeningonly", "readingonly")
                    else ""
                )
                yield (
                    LANGUAGE,
                    level,
                    sheet,
                    number,
                    page.type,
                    page.passage,
                    page.question,
                    sound,
                    "",
                    *items,
                    page.answer,
                )


def spoken_texts() -> list[str]:
    """Every text that a speaker says: the told stories and the questions."""
    texts: list[str] = []
    for row in rows():
        kind, passage, sound = row[4], row[5], row[7]
        for text in ((passage,) if kind in ("lcallinone", "listeningonly") else ()) + (sound,):
            if text and text not in texts:
                texts.append(text)
    return texts
