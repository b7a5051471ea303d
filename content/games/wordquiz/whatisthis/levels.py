"""The picture quiz's levels: from a word and two pictures, over three, to sentences read under a
picture, words on two lines, and longer words whose wrong pictures say nothing."""

import random
from collections.abc import Iterator, Sequence
from dataclasses import dataclass

from content.common.vocabulary import Word, words
from content.core.lessons import LITERACY, game

PROBLEMS = 5
PICTURE_MODE = "ChoosePicture"
SENTENCE_MODE = "ChooseSentense"  # the name that the game knows
LANGUAGE = "en-US"  # one table serves every language

HEADER = (
    "language",
    "level",
    "mode",
    "problem",
    *(
        f"{answer}{part}"
        for answer in ("answer", "wrong answer 1", "wrong answer 2")
        for part in ("", " pic", " sound", " sound duration")
    ),
)


@dataclass(frozen=True)
class Card:
    text: str  # "\n" starts a new line
    picture: str  # a name of `pictures()`
    spoken: str

    @property
    def cell(self) -> str:
        """As the table writes it: a backslash and an "n" start a new line."""
        return self.text.replace("\n", "\\n")


@dataclass(frozen=True)
class Level:
    mode: str
    #: Each problem's answer comes first, then its wrong answers.
    problems: list[list[Card]]
    #: The wrong cards say nothing, so that a child must read them.
    silent_wrongs: bool = False


def _article(noun: str) -> str:
    return "an" if noun[0] in "aeiou" else "a"


def _word_card(word: Word) -> Card:
    return Card(word.text, word.text, word.text)


def _sentence_card(pattern: str, word: Word) -> Card:
    sentence = pattern.format(a=_article(word.text), noun=word.text)
    return Card(sentence, word.text, sentence)


def _dealt(pool: Sequence[Word], wrongs: int, seed: int) -> list[list[Word]]:
    """Each problem's answer and as many others of the pool; no answer comes twice."""
    dice = random.Random(seed)
    answers = dice.sample(list(pool), PROBLEMS)
    return [[answer, *dice.sample([w for w in pool if w != answer], wrongs)] for answer in answers]


def _alike(pool: Sequence[Word], wrongs: int, seed: int) -> list[list[Word]]:
    """Wrong answers that share the most letters with the answer, so every letter must be read."""
    dice = random.Random(seed)

    def likeness(word: Word, answer: Word) -> tuple[int, float]:
        shared = sum(a == b for a, b in zip(word.text, answer.text))
        return shared + len(set(word.text) & set(answer.text)), dice.random()

    answers = dice.sample(list(pool), PROBLEMS)
    return [
        [
            answer,
            *sorted((w for w in pool if w != answer), key=lambda w: likeness(w, answer))[-wrongs:],
        ]
        for answer in answers
    ]


def _words(dealt: list[list[Word]]) -> list[list[Card]]:
    return [[_word_card(word) for word in problem] for problem in dealt]


def _sentences(pattern: str, dealt: list[list[Word]]) -> list[list[Card]]:
    return [[_sentence_card(pattern, word) for word in problem] for problem in dealt]


#: Two animals that are drawn together, and the pairs that differ from each in one animal.
PAIRS = [("cat", "dog"), ("hen", "pig"), ("fox", "hen"), ("bat", "rat"), ("dog", "fox")]
PAIR_ANIMALS = ("cat", "dog", "hen", "pig", "fox", "rat", "bat")


def pair_picture(first: str, second: str) -> str:
    return f"{first}_and_{second}"


def _pair_card(first: str, second: str) -> Card:
    text = f"{_article(first)} {first}\nand {_article(second)} {second}"
    return Card(text, pair_picture(first, second), text.replace("\n", " "))


def _pairs(seed: int) -> list[list[Card]]:
    dice = random.Random(seed)
    problems = []
    for first, second in PAIRS:
        others = [animal for animal in PAIR_ANIMALS if animal not in (first, second)]
        changed_second = (first, dice.choice(others))
        changed_first = (dice.choice(others), second)
        problems.append(
            [_pair_card(*pair) for pair in ((first, second), changed_second, changed_first)]
        )
    return problems


def _counted(pool: Sequence[Word]) -> list[Word]:
    """The words that "a" or "an" may come before."""
    return [word for word in pool if word.is_counted]


_ANIMALS = words(grade=1, topic="animal")
#: One thing each, for "a ...".
_SINGLE = "(?!.*s$).*"
_THINGS = [word for word in words(grade=1) if word.topic != "animal"]

LEVELS = [
    Level(PICTURE_MODE, _words(_dealt(_ANIMALS, 1, seed=1))),
    Level(PICTURE_MODE, _words(_dealt(_THINGS, 1, seed=2))),
    Level(PICTURE_MODE, _words(_dealt(words(grade=1), 2, seed=3))),
    Level(PICTURE_MODE, _words(_alike(words(grade=1), 2, seed=4))),
    Level(PICTURE_MODE, _words(_dealt(words(grade=2, pattern="...."), 2, seed=5))),
    Level(SENTENCE_MODE, _sentences("This is {a} {noun}.", _dealt(_ANIMALS, 1, seed=6))),
    Level(
        SENTENCE_MODE, _sentences("It is {a} {noun}.", _dealt(_counted(words(grade=1)), 1, seed=7))
    ),
    Level(
        SENTENCE_MODE,
        _sentences(
            "I can see {a} {noun}.", _dealt(_counted(words(grade=2, pattern=_SINGLE)), 2, seed=8)
        ),
    ),
    Level(PICTURE_MODE, _pairs(seed=9)),
    Level(PICTURE_MODE, _words(_alike(words(grade=3), 2, seed=10)), silent_wrongs=True),
    Level(
        SENTENCE_MODE,
        _sentences(
            "Look at the little {noun} over there.",
            _dealt(words(grade=3, topic="animal"), 2, seed=11),
        ),
        silent_wrongs=True,
    ),
]

LESSONS = [game("WhatIsThis", LITERACY, span=(0, 5), levels=range(1, len(LEVELS) + 1))]


def cards() -> Iterator[Card]:
    for level in LEVELS:
        for problem in level.problems:
            yield from problem


def pictures() -> dict[str, tuple[str, ...]]:
    """Each picture's name, and the words that it shows."""
    return {card.picture: tuple(card.picture.split("_and_")) for card in cards()}


def spoken(level: Level, problem: list[Card]) -> list[str]:
    """What each card says; a silent one says nothing."""
    return [
        card.spoken if index == 0 or not level.silent_wrongs else ""
        for index, card in enumerate(problem)
    ]


def rows(seconds: dict[str, float]) -> Iterator[tuple[object, ...]]:
    """`seconds` gives how long each spoken text lasts."""
    for number, level in enumerate(LEVELS, 1):
        for problem in level.problems:
            cells: list[object] = []
            for card, said in zip(problem, spoken(level, problem)):
                length = f"{seconds[said]:.2f}" if said else ""
                cells += [card.cell, f"{card.picture}.png", said, length]
            cells += [""] * (len(HEADER) - 4 - len(cells))
            yield LANGUAGE, number, level.mode, problem[0].spoken, *cells
