"""The word window's levels: story sums read aloud in each language, from small additions over
takings away, comparisons, rows and groups to equations with a missing number."""

import random
from collections.abc import Iterator
from dataclasses import dataclass

from content.core.lessons import MATH, game

LANGUAGES = {"en": "en-US", "sw": "sw-TZ", "hi": "hi-IN", "ur": "ur-IN", "bn": "bn-IN"}
WORKSHEETS = 3
PROBLEMS = 4

#: The things counted, by language.
THINGS = {
    "apple": {"en": "apples", "sw": "matofaa", "hi": "सेब", "ur": "سیب", "bn": "আপেল"},
    "fish": {"en": "fish", "sw": "samaki", "hi": "मछलियाँ", "ur": "مچھلیاں", "bn": "মাছ"},
    "bird": {"en": "birds", "sw": "ndege", "hi": "चिड़ियाँ", "ur": "چڑیاں", "bn": "পাখি"},
    "ball": {"en": "balls", "sw": "mipira", "hi": "गेंदें", "ur": "گیندیں", "bn": "বল"},
    "coin": {"en": "coins", "sw": "sarafu", "hi": "सिक्के", "ur": "سکے", "bn": "মুদ্রা"},
}

#: The same things, one of them.
ONE = {
    "apple": {"en": "apple", "sw": "tofaa", "hi": "सेब", "ur": "سیب", "bn": "আপেল"},
    "fish": {"en": "fish", "sw": "samaki", "hi": "मछली", "ur": "مچھلی", "bn": "মাছ"},
    "bird": {"en": "bird", "sw": "ndege", "hi": "चिड़िया", "ur": "چڑیا", "bn": "পাখি"},
    "ball": {"en": "ball", "sw": "mpira", "hi": "गेंद", "ur": "گیند", "bn": "বল"},
    "coin": {"en": "coin", "sw": "sarafu", "hi": "सिक्का", "ur": "سکہ", "bn": "মুদ্রা"},
}
ROWS = {
    "en": ("row", "rows"),
    "sw": ("safu", "safu"),
    "hi": ("पंक्ति", "पंक्तियाँ"),
    "ur": ("قطار", "قطاریں"),
    "bn": ("সারি", "সারি"),
}

#: The questions by problem type and language; "@" breaks the line. {oa} and {pb} are the things
#: in the number of {a} and {b}, {o} and {p} the things in general.
QUESTIONS = {
    1: {
        "en": "I see {a} {oa}.@I get {b} more.@How many {o} are there now?",
        "sw": "Naona {oa} {a}.@Napata {b} zaidi.@Sasa kuna {o} wangapi?",
        "hi": "मुझे {a} {oa} दिखते हैं।@मुझे {b} और मिलते हैं।@अब कितने {o} हैं?",
        "ur": "مجھے {a} {oa} نظر آتے ہیں۔@مجھے {b} اور ملتے ہیں۔@اب کتنے {o} ہیں؟",
        "bn": "আমি {a}টি {oa} দেখি।@আমি আরও {b}টি পাই।@এখন কতগুলি {o} আছে?",
    },
    2: {
        "en": "I see {a} {oa}.@I give away {b}.@How many {o} are left?",
        "sw": "Naona {oa} {a}.@Ninatoa {b}.@Wamebaki {o} wangapi?",
        "hi": "मुझे {a} {oa} दिखते हैं।@मैं {b} दे देता हूँ।@कितने {o} बचे?",
        "ur": "مجھے {a} {oa} نظر آتے ہیں۔@میں {b} دے دیتا ہوں۔@کتنے {o} بچے؟",
        "bn": "আমি {a}টি {oa} দেখি।@আমি {b}টি দিয়ে দিই।@কতগুলি {o} বাকি থাকে?",
    },
    3: {
        "en": "I see {a} {rows} of {o}.@Each row has {b} {o}.@How many {o} are there?",
        "sw": "Naona {rows} {a} za {o}.@Kila safu ina {o} {b}.@Kuna {o} wangapi?",
        "hi": "मुझे {o} की {a} {rows} दिखती हैं।@हर पंक्ति में {b} {o} हैं।@कुल कितने {o} हैं?",
        "ur": "مجھے {o} کی {a} {rows} نظر آتی ہیں۔@ہر قطار میں {b} {o} ہیں۔@کل کتنے {o} ہیں؟",
        "bn": "আমি {o}-এর {a}টি {rows} দেখি।@প্রতিটি সারিতে {b}টি {o}।@মোট কতগুলি {o}?",
    },
    4: {
        "en": "I see {a} {oa} and {b} {pb}.@How many more {m} are there?",
        "sw": "Naona {oa} {a} na {pb} {b}.@{m} wamezidi kwa wangapi?",
        "hi": "मुझे {a} {oa} और {b} {pb} दिखते हैं।@{m} कितने ज़्यादा हैं?",
        "ur": "مجھے {a} {oa} اور {b} {pb} نظر آتے ہیں۔@{m} کتنے زیادہ ہیں؟",
        "bn": "আমি {a}টি {oa} আর {b}টি {pb} দেখি।@{m} কতগুলি বেশি?",
    },
    5: {
        "en": "I see {a} {oa} and {b} {pb}.@How many are there in all?",
        "sw": "Naona {oa} {a} na {pb} {b}.@Kuna wangapi kwa jumla?",
        "hi": "मुझे {a} {oa} और {b} {pb} दिखते हैं।@कुल कितने हैं?",
        "ur": "مجھے {a} {oa} اور {b} {pb} نظر آتے ہیں۔@کل کتنے ہیں؟",
        "bn": "আমি {a}টি {oa} আর {b}টি {pb} দেখি।@মোট কতগুলি?",
    },
    6: {
        "en": "Which number is missing?@{e}",
        "sw": "Ni namba gani inakosekana?@{e}",
        "hi": "कौन सी संख्या छूटी है?@{e}",
        "ur": "کون سا عدد چھوٹ گیا ہے؟@{e}",
        "bn": "কোন সংখ্যাটি নেই?@{e}",
    },
}


@dataclass(frozen=True)
class Sum:
    """A problem: its type, the groups of stones, or an equation (left, sign, right, unknown)."""

    type: int
    counts: tuple[int, ...] = ()
    equation: tuple[int, str, int, str] | None = None


def _adds(*pairs: tuple[int, ...]) -> list[Sum]:
    return [Sum(1, pair) for pair in pairs]


def _takes(*pairs: tuple[int, int]) -> list[Sum]:
    return [Sum(2, pair) for pair in pairs]


LEVELS: list[list[Sum]] = [
    _adds(
        (3, 2),
        (4, 1),
        (2, 5),
        (6, 3),
        (1, 4),
        (5, 2),
        (2, 2),
        (4, 4),
        (3, 6),
        (7, 1),
        (2, 3),
        (5, 4),
    ),
    _adds(
        (12, 3),
        (10, 5),
        (6, 14),
        (11, 4),
        (13, 6),
        (4, 16),
        (14, 5),
        (10, 8),
        (5, 15),
        (15, 3),
        (12, 6),
        (3, 17),
    ),
    _adds(
        (15, 12),
        (20, 10),
        (18, 16),
        (14, 13, 5),
        (16, 15),
        (20, 9),
        (12, 11, 8),
        (17, 14),
        (19, 11),
        (13, 12, 9),
        (20, 15),
        (16, 14),
    ),
    _takes(
        (8, 3),
        (9, 5),
        (20, 12),
        (15, 15),
        (13, 5),
        (10, 3),
        (20, 15),
        (7, 2),
        (6, 6),
        (18, 9),
        (20, 20),
        (12, 4),
    ),
    [
        Sum(4, pair)
        for pair in (
            (7, 4),
            (3, 8),
            (14, 11),
            (12, 15),
            (5, 9),
            (9, 2),
            (16, 12),
            (11, 17),
            (6, 1),
            (2, 7),
            (13, 10),
            (10, 14),
        )
    ],
    [
        Sum(3, pair)
        for pair in (
            (1, 5),
            (2, 3),
            (3, 4),
            (4, 2),
            (3, 5),
            (2, 6),
            (4, 3),
            (1, 9),
            (2, 5),
            (3, 3),
            (4, 5),
            (2, 10),
        )
    ],
    [
        Sum(5, pair)
        for pair in (
            (3, 4),
            (6, 8),
            (2, 5),
            (7, 9),
            (4, 4),
            (5, 8),
            (1, 6),
            (8, 7),
            (3, 3),
            (9, 6),
            (2, 4),
            (6, 5),
        )
    ],
    [
        Sum(6, equation=e)
        for e in (
            (3, "+", 4, "C"),
            (7, "-", 2, "B"),
            (2, "*", 3, "A"),
            (8, "/", 2, "C"),
            (5, "+", 5, "C"),
            (9, "-", 4, "A"),
            (3, "*", 2, "B"),
            (6, "/", 3, "B"),
            (6, "+", 4, "A"),
            (10, "-", 3, "C"),
            (2, "*", 4, "C"),
            (9, "/", 3, "A"),
        )
    ],
]

LESSONS = [game("WordWindow", MATH, span=(2, 9), levels=range(1, len(LEVELS) + 1))]

_IMAGES = list(THINGS)


def _result(problem: Sum) -> int:
    if problem.type == 6:
        left, sign, right, unknown = problem.equation
        result = {"+": left + right, "-": left - right, "*": left * right, "/": left // right}[sign]
        return {"A": left, "B": right, "C": result}[unknown]
    a, b, *rest = problem.counts
    return {1: a + b + sum(rest), 2: a - b, 3: a * b, 4: abs(a - b), 5: a + b}[problem.type]


def _formula(problem: Sum, answer: int) -> str:
    if problem.type == 6:
        return ""
    a, b, *rest = problem.counts
    if problem.type == 1:
        return " + ".join(map(str, problem.counts)) + f" = <{answer}>"
    if problem.type == 2:
        return f"{a} - {b} = <{answer}>"
    if problem.type == 3:
        return f"{a} x {b} = <{answer}>"
    if problem.type == 4:
        return f"{max(a, b)} - {min(a, b)} = <{answer}>"
    return f"{a} + {b} = <{answer}>"


def _named(thing: str | None, count: int, language: str) -> str:
    """The word for `count` of `thing`, one of it or many; nothing for no thing."""
    if thing is None:
        return ""
    return (ONE if count == 1 else THINGS)[thing][language]


def _choices(dice: random.Random, answer: int) -> tuple[list[str], int]:
    near = [n for n in range(max(0, answer - 3), answer + 4) if n != answer]
    picked = dice.sample(near, 3)
    slot = dice.randrange(4)
    picked.insert(slot, answer)
    return [str(n) for n in picked], slot + 1


def _equation_text(problem: Sum) -> str:
    left, sign, right, unknown = problem.equation
    result = _result(Sum(6, equation=(left, sign, right, "C")))
    shown = {"*": "x", "/": "÷"}.get(sign, sign)
    items = [str(left), shown, str(right), "=", str(result)]
    items[{"A": 0, "B": 2, "C": 4}[unknown]] = "?"
    return " ".join(items)


def rows(language: str, dice_seed: int = 12) -> Iterator[tuple[object, ...]]:
    """The 29 cells of each problem, for one language."""
    dice = random.Random(dice_seed)
    for level, problems in enumerate(LEVELS, start=1):
        for index, problem in enumerate(problems):
            sheet, number = divmod(index, PROBLEMS)
            # Coins come in turn with the other things, so that the stories also count money.
            first, second = _IMAGES[index % len(_IMAGES)], _IMAGES[(index + 1) % len(_IMAGES)]
            if problem.type in (1, 2, 3):
                second = first
            answer = _result(problem)
            counts = list(problem.counts) + [0] * (4 - len(problem.counts))
            words = {"o": THINGS[first][language], "p": THINGS[second][language]}
            words["oa"] = (ONE if counts[0] == 1 else THINGS)[first][language]
            words["pb"] = (ONE if counts[1] == 1 else THINGS)[second][language]
            words["rows"] = ROWS[language][0 if counts[0] == 1 else 1]
            counted = first if counts[0] > counts[1] else second
            more = THINGS[counted][language]
            fields = {"a": counts[0], "b": counts[1], "m": more, **words}
            if problem.equation:
                fields["e"] = _equation_text(problem)
            text = QUESTIONS[problem.type][language].format(**fields)
            speech = text.split("@")[0] if problem.type == 6 else text.replace("@", " ")
            cards, right = _choices(dice, answer)
            # Each card's word agrees with its number: "1 ball", "2 balls".
            thing = {4: counted, 5: None, 6: None}.get(problem.type, first)
            captions = [_named(thing, int(card), language) for card in cards]
            left, sign, right_number, unknown = problem.equation or (0, "", 0, "")
            images = [
                f"wordwindow-stone-{name}.png" if count > 0 else ""
                for name, count in zip((first, second, first, second), counts)
            ]
            if problem.type == 1 and len(problem.counts) > 2:
                images[2] = f"wordwindow-stone-{first}.png"
            yield (
                LANGUAGES[language],
                level,
                sheet + 1,
                number + 1,
                problem.type,
                speech,
                text,
                *cards,
                *captions,
                _formula(problem, answer),
                right,
                *counts,
                left,
                right_number,
                sign,
                unknown,
                *images,
            )


def speeches(language: str) -> list[str]:
    return sorted({str(row[5]) for row in rows(language)})
