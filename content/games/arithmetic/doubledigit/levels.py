"""Column sums from adding ones to a number of tens and ones, through carrying and borrowing,
to four digits. Each level is one row; its numbers and answers are ranges, lists or single
numbers, and the last column says how many sums a play has."""

from collections.abc import Iterator

from content.core.lessons import MATH, paced

PROBLEMS = 5
ANY = ""

#: First number, addition, subtraction, second number, answer, regrouping.
LEVELS = [
    ("10-19", True, False, "1-9", "0-99", "NO"),
    ("10-99", True, False, "1-9", "0-99", "NO"),
    ("20-99", False, True, "1-9", "0-99", "NO"),
    ("50", True, True, "10,20,30,40", "0-99", ANY),
    ("10-89", True, False, "10-89", "20,30,40,50,60,70,80,90", ANY),
    ("10-89", True, False, "10-89", "0-99", "NO"),
    ("20-99", False, True, "10-89", "0-99", "NO"),
    ("10-99", True, True, "10-99", "0-99", "NO"),
    ("10-89", True, False, "2-9", "0-99", "YES"),
    ("20-99", False, True, "2-9", "0-99", "YES"),
    ("10-89", True, False, "10-89", "0-99", "YES"),
    ("20-99", False, True, "10-89", "0-99", "YES"),
    ("10-99", True, True, "10-99", "0-99", ANY),
    ("11-89", True, False, "11-89", "100", "YES"),
    ("100-899", True, False, "10-99", "100-999", "YES"),
    ("1000-8999", True, True, "100-999", "1000-9999", ANY),
]

#: Sums in columns with the videos that explain them, carrying and borrowing with theirs, and the
#: longer sums last.
LESSONS = paced("DoubleDigit", MATH, {7: range(1, 9), 8: range(9, 13), 9: range(13, 17)})

HEADER = ("#level", "first", "plus", "minus", "second", "answer", "regrouping", "problems")


def _flag(allowed: bool) -> str:
    return "TRUE" if allowed else "FALSE"


def rows() -> Iterator[tuple[object, ...]]:
    for level, (first, plus, minus, second, answer, regrouping) in enumerate(LEVELS, 1):
        yield level, first, _flag(plus), _flag(minus), second, answer, regrouping, PROBLEMS
