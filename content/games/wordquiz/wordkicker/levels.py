"""The kicker games' levels. The word kicker: a heard sentence with one word missing, then little
words, lines of two, sentences read alone, a clock, and long words. The math kicker: sums to five,
to ten, take-aways, a missing part, sums read alone against the clock, and sums past ten."""

import random
from collections.abc import Callable, Iterator, Sequence
from dataclasses import dataclass

from content.common.vocabulary import words
from content.core.lessons import LITERACY, MATH, game
from content.kit import LOCALES

WORKSHEETS = 3
PROBLEMS = 4
HEADER = (
    "#language",
    "level",
    "worksheet",
    "problem",
    "text",
    "speech",
    "wrong 1",
    "wrong 2",
    "wrong 3",
    "seconds",
)


@dataclass(frozen=True)
class Problem:
    text: str  # the answer between "[" and "]"; an "@" starts the second line
    speech: str  # what the goalkeeper says; empty for one that the child reads alone
    wrongs: tuple[str, str, str]
    seconds: int = 0  # 0 is no limit

    def __post_init__(self) -> None:
        answer = self.text[self.text.index("[") + 1 : self.text.index("]")]
        if answer in self.wrongs or len(set(self.wrongs)) < 3 or "@" in answer:
            raise ValueError(f"{self} needs one answer and three other choices")


@dataclass(frozen=True)
class Level:
    #: Each worksheet's problems, dealt from the level's own.
    make: Callable[[random.Random], Iterator[Problem]]
    seconds: int = 0


# The word kicker

NOUNS = words(grade=1) + words(grade=2, pattern="(?!.*s$)....")
LITTLE = "a an the is can see my we go up".split()
SIZES = ("big", "small", "little", "fat")
COLOURS = ("brown", "green", "red", "black", "yellow", "white")
ANIMALS = [word.text for word in words(topic="animal", pattern="[a-z]{3,5}")]


def _others(dice: random.Random, pool: Sequence[str], answer: str) -> tuple[str, str, str]:
    return tuple(dice.sample([word for word in pool if word != answer], 3))


def _article(noun: str) -> str:
    return "an" if noun[0] in "aeiou" else "a"


def _noun_sentences(patterns: Sequence[str]):
    says_a = any("{a}" in pattern for pattern in patterns)

    def make(dice: random.Random) -> Iterator[Problem]:
        pool = [word.text for word in NOUNS if word.is_counted or not says_a]
        for pattern, noun in zip(patterns, dice.sample(pool, len(patterns))):
            text = pattern.format(a=_article(noun), noun=f"[{noun}]")
            yield Problem(text, _spoken(text), _others(dice, pool, noun))

    return make


def _spoken(text: str) -> str:
    return text.replace("[", "").replace("]", "").replace("@", " ").replace("  ", " ")


LITTLE_SENTENCES = [
    ("I [can] run.", "can"),
    ("We [go] up.", "go"),
    ("I [see] a cat.", "see"),
    ("It [is] my dog.", "is"),
    ("[The] sun is up.", "The"),
    ("I like [my] hat.", "my"),
    ("We [can] hop.", "can"),
    ("Look [at] me!", "at"),
]
LITTLE_CHOICES = "can go see is The my at up we it".split()

TWO_LINES = [
    "The cat sat@ on the [mat].",
    "I have a [hat]@ and a bag.",
    "A big [dog]@ ran to me.",
    "Mum has a red@ [cup] of tea.",
    "My [bus] is@ very big.",
    "I can see@ a [fox] in the box.",
    "The [hen] sat@ on her eggs.",
    "Dad put the pot@ on the [bed].",
]

READ_ALONE = [
    "A [pig] is pink.",
    "The [sun] is hot.",
    "A [cat] can nap.",
    "The [bus] is red.",
    "A [bee] can buzz.",
    "My [cup] is full.",
    "The [fish] can swim.",
    "A [frog] can hop.",
    "The [moon] is up.",
    "A [duck] can quack.",
]

#: Long sentences, on two rows that are still set a little smaller to fit the balloon (on one,
#: they were set too small to read), with phrases that widen the cards.
LONG_SENTENCES = [
    "This morning on the way to school@ we saw a [{}] near the river.",
    "My grandmother told me a story@ about a [{}] that lived in the forest.",
    "When we went to the market on Saturday@ we met a [{}] with a hat.",
    "At the end of the long road@ there was a [{}] sitting on a wall.",
]


def _from_texts(texts: Sequence[str], pool: Sequence[str], spoken: bool = True):
    def make(dice: random.Random) -> Iterator[Problem]:
        for text in dice.sample(list(texts), PROBLEMS):
            answer = text[text.index("[") + 1 : text.index("]")]
            choices = [word for word in pool if word.lower() != answer.lower()]
            yield Problem(text, _spoken(text) if spoken else "", tuple(dice.sample(choices, 3)))

    return make


def _little(dice: random.Random) -> Iterator[Problem]:
    for text, answer in dice.sample(LITTLE_SENTENCES, PROBLEMS):
        choices = [word for word in LITTLE_CHOICES if word.lower() != answer.lower()]
        yield Problem(text, _spoken(text), tuple(dice.sample(choices, 3)))


def _phrase(dice: random.Random) -> str:
    return f"{dice.choice(SIZES)} {dice.choice(COLOURS)} {dice.choice(ANIMALS)}"


def _long(dice: random.Random) -> Iterator[Problem]:
    for pattern in LONG_SENTENCES:
        phrases = []
        while len(phrases) < 4:
            phrase = _phrase(dice)
            if phrase not in phrases:
                phrases.append(phrase)
        text = pattern.format(phrases[0])
        yield Problem(text, _spoken(text), tuple(phrases[1:]))


NOUN_PATTERNS = [
    "I see {a} {noun}.",
    "Here is {a} {noun}.",
    "I have {a} {noun}.",
    "It is {a} {noun}.",
]
ALL_NOUNS = [word.text for word in NOUNS]

WORD_LEVELS = [
    Level(_noun_sentences(NOUN_PATTERNS)),
    Level(
        _noun_sentences(
            [
                "This is my {noun}.",
                "Look at the {noun}.",
                "I like the {noun}.",
                "Where is the {noun}?",
            ]
        )
    ),
    Level(_little),
    Level(_from_texts(TWO_LINES, ALL_NOUNS)),
    Level(_from_texts(READ_ALONE, ALL_NOUNS, spoken=False)),
    Level(_noun_sentences(NOUN_PATTERNS), seconds=20),
    Level(_long),
    Level(_from_texts(TWO_LINES, ALL_NOUNS, spoken=False), seconds=25),
]

# The math kicker

NUMBER_WORDS = "zero one two three four five six seven eight nine ten".split()


def _near(dice: random.Random, answer: int, highest: int) -> tuple[str, str, str]:
    near = [n for n in range(max(0, answer - 3), min(highest, answer + 3) + 1) if n != answer]
    return tuple(str(n) for n in dice.sample(near, 3))


def _sums(low: int, high: int, sign: str, missing: str = "result", spoken: bool = True):
    """`missing` is "result" (2 + 3 = ?) or "part" (2 + ? = 5)."""

    def make(dice: random.Random) -> Iterator[Problem]:
        seen = set()
        while len(seen) < PROBLEMS:
            total = dice.randint(low, high)
            first = dice.randint(0, total)
            if sign == "-":
                first, second, result = total, first, total - first
            else:
                second, result = total - first, total
            if (first, second) in seen or result > high or min(first, second) == 0 and high > 5:
                continue
            seen.add((first, second))
            word = "plus" if sign == "+" else "take away"
            if missing == "part":
                text = f"{first} {sign} [{second}] = {result}"
                speech = f"{first} {word} what makes {result}?"
                answer = second
            else:
                text = f"{first} {sign} {second} = [{result}]"
                speech = f"{first} {word} {second}"
                answer = result
            yield Problem(text, speech if spoken else "", _near(dice, answer, high + 3))

    return make


def _stories(dice: random.Random) -> Iterator[Problem]:
    things = ["apples", "birds", "balls", "cups", "hats"]
    for thing in dice.sample(things, PROBLEMS):
        first, second = dice.randint(2, 6), dice.randint(1, 4)
        text = f"{first} {thing} and {second} more@ make [{first + second}] {thing}."
        yield Problem(
            text,
            _spoken(text).replace(f"{first + second}", "how many"),
            _near(dice, first + second, 12),
        )


MATH_LEVELS = [
    Level(_sums(1, 5, "+")),
    Level(_sums(4, 10, "+")),
    Level(_sums(3, 10, "-")),
    Level(_sums(3, 10, "+", missing="part")),
    Level(_stories),
    Level(_sums(5, 10, "+", spoken=False), seconds=20),
    Level(_sums(11, 20, "+")),
    Level(_sums(11, 20, "-", spoken=False), seconds=25),
]

LESSONS = [
    game("WordKicker", LITERACY, span=(3, 9), levels=range(1, len(WORD_LEVELS) + 1)),
    game("VuzuZarira", MATH, span=(2, 8), levels=range(1, len(MATH_LEVELS) + 1)),
]


def problems(levels: Sequence[Level], seed: int) -> Iterator[tuple[int, int, int, Problem]]:
    dice = random.Random(seed)
    for number, level in enumerate(levels, 1):
        for sheet in range(1, WORKSHEETS + 1):
            for index, problem in enumerate(level.make(dice), 1):
                if level.seconds:
                    problem = Problem(problem.text, problem.speech, problem.wrongs, level.seconds)
                yield number, sheet, index, problem


def rows(levels: Sequence[Level], seed: int) -> Iterator[tuple[object, ...]]:
    """The lessons are in English, whatever language the menus speak, and the table has no
    fallback: every locale has the same rows."""
    dealt = list(problems(levels, seed))
    for locale in LOCALES.values():
        for number, sheet, index, problem in dealt:
            yield locale, number, sheet, index, problem.text, problem.speech, *problem.wrongs, problem.seconds


def speeches(levels: Sequence[Level], seed: int) -> list[str]:
    return sorted({problem.speech for *_, problem in problems(levels, seed) if problem.speech})
