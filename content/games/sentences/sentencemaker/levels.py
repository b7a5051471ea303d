"""The sentence maker's levels: from three words in order to long sentences with extra cards, a
word that comes twice, a card of two words and a card of a whole phrase."""

from dataclasses import dataclass

from content.core.lessons import LITERACY, game
from content.kit import LOCALES


#: An illustration, its size and its place on the picture.
Thing = tuple[str, float, float, float]


@dataclass(frozen=True)
class Problem:
    words: str  # the cards of the sentence, "/" between them
    extras: tuple[str, ...]
    picture: tuple[Thing, ...]

    @property
    def sentence(self) -> str:
        return " ".join(self.words.split("/")) + "."

    @property
    def image(self) -> str:
        return "_".join(self.words.lower().replace(" ", "_").split("/")) + ".png"


def _p(words: str, extras: str, *picture: Thing) -> Problem:
    return Problem(words, tuple(extras.split(",")) if extras else (), picture)


def _one(name: str) -> Thing:
    return (name, 420, 500, 320)


LEVELS = [
    [
        _p("The/cat/naps", "", _one("cat")),
        _p("The/dog/runs", "", _one("dog")),
        _p("A/fish/swims", "", _one("fish")),
    ],
    [
        _p("The/sun/is/hot", "", _one("sun")),
        _p("I/see/a/bee", "", _one("honeybee")),
        _p("The/pig/is/pink", "", _one("pig")),
    ],
    [
        _p("The/frog/hops", "cat", _one("frog")),
        _p("A/duck/quacks", "dog", _one("duck")),
        _p("The/cow/eats", "bus", _one("cow")),
    ],
    [
        _p("I/like/my/red/hat", "big", _one("top-hat")),
        _p(
            "The/bird/is/in/the/tree",
            "sun",
            ("deciduous-tree", 520, 500, 330),
            ("bird", 140, 600, 200),
        ),
        _p("We/ride/the/bus", "sit", _one("bus")),
    ],
    [
        # The two things of a sentence cannot change places: "a cat and a dog" could as well be
        # "a dog and a cat", which the blanks would not take.
        _p("I/see/a/frog/on/a/rock", "", ("rock", 460, 500, 450), ("frog", 240, 500, 250)),
        _p("I/see/a/bird/on/a/nest", "", ("empty-nest", 420, 500, 430), ("bird", 250, 500, 250)),
        _p("The/bug/is/on/the/leaf", "", _one("bug")),
    ],
    [
        _p("The/big dog/runs", "cat", _one("dog")),
        _p("My/little cat/sleeps", "dog", _one("cat")),
        _p("A/red apple/is/sweet", "bee", _one("red-apple")),
    ],
    [
        _p(
            "The/girl/kicks/the/ball",
            "boy,hat",
            ("girl", 340, 380, 320),
            ("soccer-ball", 200, 720, 420),
        ),
        _p(
            "The/boy/reads/a/book",
            "girl,bed",
            ("boy", 340, 380, 320),
            ("closed-book", 220, 720, 380),
        ),
        _p(
            "The/monkey/eats/a/banana",
            "cake,tree",
            ("monkey", 340, 380, 320),
            ("banana", 220, 720, 380),
        ),
    ],
    [
        _p("I/can/see/the very hungry caterpillar", "cat", _one("bug")),
        _p("Look/at/the big yellow school bus", "dog", _one("bus")),
        _p("We/play/in/the warm summer sunshine", "bed", _one("sun")),
    ],
    [
        _p("The/rabbit/hops/to/the/house", "", ("rabbit", 280, 330, 380), ("house", 360, 700, 330)),
        _p("The/kite/flies/in/the/sky", "", _one("kite")),
        _p(
            "The/bear/sits/under/the/tree",
            "",
            ("deciduous-tree", 500, 620, 320),
            ("bear", 260, 340, 400),
        ),
    ],
    [
        _p("The/elephant/drinks/from/the/river", "cake,runs", _one("elephant")),
        _p("My/mum/bakes/a/birthday/cake", "bus,sing", _one("birthday-cake")),
        _p("We/take/an/umbrella/in/the/rain", "hot,kite", _one("umbrella-with-rain-drops")),
    ],
]

LESSONS = [game("SentenceMaker", LITERACY, span=(3, 7), levels=range(1, len(LEVELS) + 1))]

HEADER = ("#language", "level", "problem", "words", "extra words", "picture", "sentence")


def problems() -> list[Problem]:
    return [problem for level in LEVELS for problem in level]


def rows() -> list[tuple[object, ...]]:
    """The lessons are in English whatever language the menus speak: every language has them."""
    return [
        (
            language,
            number,
            index,
            problem.words,
            ",".join(problem.extras),
            problem.image,
            problem.sentence,
        )
        for language in LOCALES.values()
        for number, level in enumerate(LEVELS, 1)
        for index, problem in enumerate(level, 1)
    ]
