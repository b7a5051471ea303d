"""The starter curriculum as it has been built, read as a teacher would: every game has its place,
a day holds several games, each game's levels come in order, a level teaches more than it reviews,
and what a quiz asks has been taught by a game before it."""

import re
import unittest
from collections.abc import Iterator
from dataclasses import dataclass
from pathlib import Path

from content.games.matching.shapematching.levels import FLAT_KEYS

PACK = Path(__file__).resolve().parents[2] / "build/content"
CURRICULUM = PACK / "localized/curriculumdata_en.tsv"
QUIZZES = {
    "L": PACK / "eggquiz/eggquizliteracy_levels_en.tsv",
    "M": PACK / "eggquiz/eggquizmath_levels_en.tsv",
}

EGG_QUIZZES = ("EggQuizLiteracy", "EggQuizMath")
BOOKS = ("Book", "BookWithQuiz", "Comprehension")
NOT_GAMES = (*BOOKS, "Video", *EGG_QUIZZES)
#: Every game that a child meets in the curriculum: all but the timed assessment, which the host
#: starts.
GAMES = set(
    "AlphabetPuzzle AnimalPuzzle BirdPhonics Counting DoraVira DoubleDigit EquationMaker "
    "FeedingTime FishTank HundredPuzzle Labeling LetterMatching LetterTrace LetterTracingCard "
    "LineMatching LRComprehension MissingNumber MovingInsects MultiplicationBoard NumberMatching "
    "NumberPuzzle NumberTracing NumberTracingExt NumberTrain PatternTrain PlaceValue QuickFacts "
    "ReadingBird RovurAver SentenceBridge SentenceMaker ShapeMatching SoundTrain Spelling Tapping "
    "ThirtyPuzzle TutorialTrace VaduVazEzado VuzuZarira WhatIsThis WordKicker WordMachine "
    "WordMatrix WordNote WordTracing WordWindow".split()
)
ORDINARY_LEVELS = range(10)
FISH_BOWL = 11
FEWEST_ENTRIES_A_DAY = 3
FEWEST_GAMES_A_DAY = 2
#: The share of a level's entries that must be new to the child.
LEAST_NEW_SHARE = 0.5

#: Which lessons teach each skill that a quiz asks about: any of these games at this level or a
#: later one.
TEACHERS: dict[str, tuple[tuple[str, int], ...]] = {
    # math
    "numbers to 10": (("Counting", 1), ("NumberTracing", 1), ("NumberMatching", 1)),
    "numbers to 20": (("Counting", 9), ("NumberTracing", 8), ("NumberMatching", 9)),
    "numbers to 30": (("ThirtyPuzzle", 5), ("NumberTrain", 11), ("PlaceValue", 2)),
    "numbers to 50": (("NumberTrain", 11), ("HundredPuzzle", 1), ("PlaceValue", 2)),
    "numbers to 100": (("HundredPuzzle", 1), ("PlaceValue", 2), ("NumberTrain", 16)),
    "numbers past 100": (("PlaceValue", 4), ("MissingNumber", 9), ("ThirtyPuzzle", 11)),
    "comparing groups": (("FeedingTime", 1),),
    "comparing numbers": (("FeedingTime", 3), ("NumberTrain", 1)),
    "ordering numbers": (("NumberTrain", 1),),
    "signs": (("FeedingTime", 1),),
    "missing numbers to 10": (("MissingNumber", 1), ("ThirtyPuzzle", 1)),
    "missing numbers to 20": (("MissingNumber", 5), ("ThirtyPuzzle", 3)),
    "missing numbers to 30": (("ThirtyPuzzle", 5), ("HundredPuzzle", 1)),
    "missing numbers to 50": (("MissingNumber", 8), ("ThirtyPuzzle", 8), ("HundredPuzzle", 1)),
    "missing numbers to 100": (("MissingNumber", 8), ("ThirtyPuzzle", 9), ("HundredPuzzle", 1)),
    "missing numbers past 100": (("MissingNumber", 9), ("ThirtyPuzzle", 11)),
    "counting back": (("MissingNumber", 3),),
    "counting in steps": (("MissingNumber", 4), ("NumberTrain", 9)),
    "shapes": (("ShapeMatching", 1), ("LineMatching", 2)),
    "shape names": (("ShapeMatching", 7),),
    "adding": (("MovingInsects", 1), ("FishTank", 1), ("EquationMaker", 1), ("RovurAver", 1)),
    "taking away": (("MovingInsects", 3), ("FishTank", 6), ("EquationMaker", 4), ("RovurAver", 6)),
    "nothing": (("MovingInsects", 5), ("FishTank", 5)),
    "adding past ten": (("RovurAver", 4), ("EquationMaker", 9), ("QuickFacts", 4)),
    "taking away past ten": (("RovurAver", 5), ("EquationMaker", 10), ("QuickFacts", 4)),
    "making ten": (("FishTank", 3), ("RovurAver", 2)),
    "column sums": (("DoubleDigit", 1),),
    "tens and ones": (("PlaceValue", 1),),
    "subtracting in columns": (("DoubleDigit", 3),),
    "carrying": (("DoubleDigit", 9), ("PlaceValue", 5)),
    "borrowing": (("DoubleDigit", 10),),
    "times": (("MultiplicationBoard", 1), ("QuickFacts", 5), ("EquationMaker", 11)),
    "story sums": (("WordWindow", 1),),
    "money": (("WordWindow", 1),),
    # literacy
    "capitals": (
        ("AlphabetPuzzle", 1),
        ("LetterTrace", 1),
        ("LetterMatching", 1),
        ("LetterTracingCard", 1),
    ),
    "small letters": (("AlphabetPuzzle", 6), ("LetterTrace", 6), ("LetterTracingCard", 10)),
    "first sounds": (("BirdPhonics", 1), ("SoundTrain", 1)),
    "blending": (("SoundTrain", 1), ("BirdPhonics", 1)),
    "missing letters": (("Spelling", 1), ("WordMachine", 1)),
    "words": (("WhatIsThis", 1), ("VaduVazEzado", 1), ("WordTracing", 1), ("Spelling", 1)),
    "the level's book": (),  # any book, book quiz or book comprehension of the level
}
#: What each video lesson explains, which a game of its level must also teach.
VIDEO_SUBJECTS = {
    "count_to_five.mp4": "numbers to 10",
    "letter_sounds.mp4": "first sounds",
    "tens_and_ones.mp4": "tens and ones",
    "make_ten.mp4": "making ten",
    "adding_in_columns.mp4": "column sums",
    "subtracting_in_columns.mp4": "subtracting in columns",
    "carrying.mp4": "carrying",
    "borrowing.mp4": "borrowing",
    "times.mp4": "times",
}


@dataclass(frozen=True)
class Entry:
    game: str
    level: int
    parameter: str


@dataclass(frozen=True)
class Day:
    course: str
    level: int
    number: int
    entries: tuple[Entry, ...]

    @property
    def test(self) -> str | None:
        only = self.entries[0] if len(self.entries) == 1 else None
        return only.parameter if only and only.game in EGG_QUIZZES else None


@dataclass(frozen=True)
class Curriculum:
    days: list[Day]
    levels: set[tuple[str, int]]  # course and number, of every level, even one without days


@dataclass(frozen=True)
class Template:
    type: str
    fields: tuple[str, ...]  # param1 to param5, answer and choices

    def field(self, name: str) -> str:
        names = ("param1", "param2", "param3", "param4", "param5", "answer", "choices")
        return self.fields[names.index(name)]


# Reading


def read_curriculum(text: str) -> Curriculum:
    """The days of every level, in the order of the file."""
    tokens = iter(field for line in text.splitlines() for field in line.split("\t") if field)
    curriculum = Curriculum([], set())
    days = curriculum.days
    for word in tokens:
        if word != "level":
            continue
        _, _, course, level, count = (next(tokens) for _ in range(5))
        curriculum.levels.add((course, int(level)))
        for _ in range(int(count)):
            _, number, games = (next(tokens) for _ in range(3))
            entries = []
            for _ in range(int(games)):
                _, game, game_level, parameter = (next(tokens) for _ in range(4))
                entries.append(Entry(game, int(game_level), parameter))
            days.append(Day(course, int(level), int(number), tuple(entries)))
    return curriculum


def read_quizzes(text: str) -> dict[str, list[list[Template]]]:
    """Each test's sets, lower-cased by name, as the templates that they may draw."""
    rows = [line.split("\t") for line in text.splitlines() if line and not line.startswith("#")]
    templates = {
        int(row[3]): Template(row[4], tuple((row + [""] * 12)[5:12])) for row in rows if not row[0]
    }
    tests: dict[str, list[list[Template]]] = {}
    for name, _, references, *_ in (row for row in rows if row[0]):
        drawn = [
            templates[number]
            for reference in references.split(",")
            for number in _numbers(reference)
        ]
        tests.setdefault(name.lower(), []).append(drawn)
    return tests


def _numbers(reference: str) -> range:
    first, _, last = reference.partition("~")
    return range(int(first), int(last or first) + 1)


# What a question asks


def _highest(pattern: str) -> int:
    return max(int(number) for number in re.findall(r"\d+", pattern))


def _band(highest: int) -> str:
    bands = ((10, "to 10"), (20, "to 20"), (30, "to 30"), (50, "to 50"), (100, "to 100"))
    return next((name for limit, name in bands if highest <= limit), "past 100")


def skill_of(template: Template) -> str:
    kind, field = template.type, template.field
    if kind in (
        "single_digit_numbers",
        "2digit_numbers",
        "3digit_numbers",
        "recognize_number",
        "number_identification",
    ):
        return "numbers " + _band(_highest(field("answer")))
    if kind == "bigger_and_smaller":
        return "comparing groups" if field("param2") == "image" else "comparing numbers"
    if kind in ("biggest_and_smallest", "compare_number_magnitudes"):
        return "ordering numbers"
    if kind == "use_magnitude_symbols":
        return "signs"
    if kind.startswith("missing_number"):
        if field("choices"):
            return "counting in steps"
        if field("param3") == "descending":
            return "counting back"
        return "missing numbers " + _band(_highest(field("answer")))
    if kind == "shapes":
        return "shape names" if field("param1") == "what" else "shapes"
    if kind.startswith("operations"):
        return _operation(template)
    if kind == "word_problem":
        story = field("param1")
        return "money" if "coins" in story else "times" if "ach" in story else "story sums"
    return _literacy_skill(template)


def _operation(template: Template) -> str:
    formula, regrouping = template.field("param1"), template.field("param2")
    if "x" in formula:
        return "times"
    adding = "+" in formula
    if regrouping == "regroupingtrue":
        return "carrying" if adding else "borrowing"
    if template.field("param3") == "vertical":
        return "column sums"
    if template.field("choices") == "fixed10":
        return "making ten"
    if template.field("answer") == "0" or "+0" in formula:
        return "nothing"
    if adding:
        return "adding past ten" if _highest(template.field("answer")) > 10 else "adding"
    return "taking away past ten" if _highest(formula.split("-")[0]) > 10 else "taking away"


def _literacy_skill(template: Template) -> str:
    kind, field = template.type, template.field
    answer, prompt = field("answer"), field("param5")
    if kind.endswith("_sentence") or kind == "imageseq_image":
        return "the level's book"
    if "_" in field("param1"):
        return "missing letters"
    if "+" in answer:
        return "blending"
    if "first letter" in prompt or "starts like" in prompt:
        return "first sounds"
    if len(answer) == 1:
        return "small letters" if answer.islower() else "capitals"
    return "words"


# The rules


Quizzes = dict[str, dict[str, list[list[Template]]]]


def faults(curriculum: Curriculum, quizzes: Quizzes) -> list[str]:
    days = curriculum.days
    return [
        *_missing_games(days),
        *_thin_days(days),
        *_levels_out_of_order(days),
        *_levels_mostly_review(days),
        *_videos_alone(days),
        *_untaught_by_quiz_days(days, quizzes),
        *_untaught_by_fish_tests(curriculum, quizzes),
        *_unknown_shapes(quizzes),
    ]


def _missing_games(days: list[Day]) -> Iterator[str]:
    placed = {entry.game for day in days for entry in day.entries}
    yield from (f"{game} has no place" for game in sorted(GAMES - placed))


def _thin_days(days: list[Day]) -> Iterator[str]:
    for day in days:
        games = [entry for entry in day.entries if entry.game not in NOT_GAMES]
        if not day.test and (
            len(day.entries) < FEWEST_ENTRIES_A_DAY or len(games) < FEWEST_GAMES_A_DAY
        ):
            names = ", ".join(entry.game for entry in day.entries)
            yield f"{day.course}{day.level} day {day.number} holds only {names}"


def _levels_out_of_order(days: list[Day]) -> Iterator[str]:
    """A game's levels come in order, and none is left out."""
    reached: dict[tuple[str, str], int] = {}
    for day in days:
        for entry in day.entries:
            if entry.game in NOT_GAMES:
                continue
            key = (day.course, entry.game)
            if entry.level > reached.get(key, 0) + 1:
                place = f"{day.course}{day.level}"
                yield f"{entry.game} {entry.level} comes before {entry.level - 1} in {place}"
            reached[key] = max(reached.get(key, 0), entry.level)


def _levels_mostly_review(days: list[Day]) -> Iterator[str]:
    met: set[tuple[str, Entry]] = set()
    for course in sorted({day.course for day in days}):
        for level in ORDINARY_LEVELS:
            entries = [
                entry
                for day in days
                if (day.course, day.level) == (course, level) and not day.test
                for entry in day.entries
            ]
            new = [entry for entry in dict.fromkeys(entries) if (course, entry) not in met]
            met |= {(course, entry) for entry in entries}
            if entries and len(new) < LEAST_NEW_SHARE * len(entries):
                yield f"{course}{level} is mostly review: {len(new)} new of {len(entries)}"


def _videos_alone(days: list[Day]) -> Iterator[str]:
    """What a video shows is practised by a game on its day or the next."""
    for day in days:
        for entry in day.entries:
            if entry.game == "Video":
                soon = [
                    other
                    for other in days
                    if (other.course, other.level) == (day.course, day.level)
                    and day.number <= other.number <= day.number + 1
                ]
                if not _taught(VIDEO_SUBJECTS[entry.parameter], day.level, soon):
                    place = f"{day.course}{day.level} day {day.number}"
                    yield f"{entry.parameter} of {place} is not practised that day or the next"


def _untaught_by_quiz_days(days: list[Day], quizzes: Quizzes) -> Iterator[str]:
    for at, day in enumerate(days):
        if not day.test:
            continue
        asked = quizzes[day.course].get(day.test.lower(), [])
        for skill in sorted({skill_of(template) for each in asked for template in each}):
            if not _taught(skill, day.level, days[:at]):
                yield f"{day.test} of {day.course}{day.level} asks about {skill}, not yet taught"


def _untaught_by_fish_tests(curriculum: Curriculum, quizzes: Quizzes) -> Iterator[str]:
    """A fish-bowl test asks what the curriculum level before its number has taught."""
    days = curriculum.days
    for course in sorted(course for course, level in curriculum.levels if level == FISH_BOWL):
        for name, sets in quizzes[course].items():
            if not name.startswith("fishtest_"):
                continue
            level = int(name.split("_")[1]) - 1
            before = [day for day in days if day.course == course and day.level <= level]
            for skill in sorted({skill_of(template) for asked in sets for template in asked}):
                if not _taught(skill, level, before):
                    yield f"{name} of {course} asks about {skill}, not taught by level {level}"


def _unknown_shapes(quizzes: Quizzes) -> Iterator[str]:
    """A shape is asked for by the name under which the shape matching game shows it."""
    for course, tests in quizzes.items():
        asked = {t for sets in tests.values() for each in sets for t in each if t.type == "shapes"}
        for template in asked:
            offered = ",".join((template.field("answer"), template.field("choices")))
            for shape in set(offered.split(",")) - {""}:
                if shape not in FLAT_KEYS:
                    yield f"{course} asks for the shape {shape}, which no game shows"


def _taught(skill: str, level: int, before: list[Day]) -> bool:
    entries = [(day.level, entry) for day in before for entry in day.entries]
    if skill == "the level's book":
        # The special course asks about the books of the levels that it goes through again.
        return any(
            entry.game in BOOKS and (at == level or level > ORDINARY_LEVELS[-1])
            for at, entry in entries
        )
    return any(
        entry.game == game and entry.level >= lowest
        for _, entry in entries
        for game, lowest in TEACHERS[skill]
    )


# The tests

#: A course of two levels and a fish bowl, with a fault of each kind.
BAD_CURRICULUM = """
level	en-US	Math 0	M	0	4
day	1	3
game	Video	0	carrying.mp4
game	Counting	1	-
game	NumberTracing	1	-
day	2	2
game	Counting	3	-
game	Video	0	count_to_five.mp4
day	3	1
game	EggQuizMath	0	MiniTest_0
day	4	3
game	FeedingTime	1	-
game	Counting	1	-
game	NumberTracing	1	-
level	en-US	Math 1	M	1	2
day	1	3
game	FeedingTime	1	-
game	Counting	1	-
game	Counting	3	-
day	2	1
game	EggQuizMath	0	PostTest_1
level	en-US	Fish Bowl	M	11	0
"""
#: Every test asks about groups, counting or shapes.
BAD_QUIZZES = """
MiniTest_0	1	1
PostTest_1	1	1,2
fishtest_1_1	1	1
fishtest_2_1	1	2,3
			1	bigger_and_smaller	bigger	image				1~5
			2	single_digit_numbers	How many are there?					1~5
			3	shapes	which	Which one is the star?				star	circle,star,half_circle
"""


class StarterCurriculumTest(unittest.TestCase):
    def test_it_is_graded_as_a_teacher_would_have_it(self) -> None:
        curriculum = read_curriculum(CURRICULUM.read_text(encoding="utf-8"))
        quizzes = {
            course: read_quizzes(path.read_text(encoding="utf-8"))
            for course, path in QUIZZES.items()
        }
        self.assertTrue(curriculum.days)
        self.assertEqual(faults(curriculum, quizzes), [])

    def test_each_fault_of_a_bad_one_is_found(self) -> None:
        found = faults(read_curriculum(BAD_CURRICULUM), {"M": read_quizzes(BAD_QUIZZES)})
        for fault in (
            "Spelling has no place",
            "M0 day 2 holds only Counting, Video",
            "Counting 3 comes before 2 in M0",
            "M1 is mostly review: 0 new of 3",
            "carrying.mp4 of M0 day 1 is not practised that day or the next",
            "MiniTest_0 of M0 asks about comparing groups, not yet taught",
            "fishtest_2_1 of M asks about shapes, not taught by level 1",
            "M asks for the shape half_circle, which no game shows",
        ):
            self.assertIn(fault, found)
        # Groups are taught on the last day of the first level, in time for the later tests.
        for fault in found:
            self.assertNotRegex(fault, "PostTest_1|fishtest_1|fishtest_2_1 .* (groups|numbers)")
            self.assertNotIn("count_to_five.mp4 of", fault)
        self.assertEqual(sum("has no place" not in fault for fault in found), 7)

    def test_a_video_is_practised_on_its_day_or_the_next(self) -> None:
        def faults_with_practice_on(practice_day: int) -> list[str]:
            days = [["Video\t0\tcount_to_five.mp4", "FeedingTime\t1\t-"]]
            days += [["FeedingTime\t1\t-", "NumberTrain\t1\t-"] for _ in range(3)]
            days[practice_day - 1].append("Counting\t1\t-")
            text = f"level\ten-US\tMath 0\tM\t0\t{len(days)}\n"
            for number, entries in enumerate(days, 1):
                text += f"day\t{number}\t{len(entries)}\n"
                text += "".join(f"game\t{entry}\n" for entry in entries)
            return list(_videos_alone(read_curriculum(text).days))

        self.assertEqual(faults_with_practice_on(2), [])
        self.assertEqual(
            faults_with_practice_on(3),
            ["count_to_five.mp4 of M0 day 1 is not practised that day or the next"],
        )

    def test_what_a_question_asks_about(self) -> None:
        for kind, fields, skill in (
            (
                "operations_without_objects",
                {"param1": "15~69+15~29=?", "param2": "regroupingtrue"},
                "carrying",
            ),
            (
                "operations_drag",
                {"param1": "41~95-12~39=?", "param2": "regroupingtrue"},
                "borrowing",
            ),
            ("operations_drag", {"param1": "2~9x2,5,10=?"}, "times"),
            ("operations_with_objects", {"param1": "1+9=?", "choices": "fixed10"}, "making ten"),
            (
                "operations_without_objects",
                {"param1": "11~20-2~9=?", "answer": "2~15"},
                "taking away past ten",
            ),
            ("operations_with_objects", {"param1": "1~4+1=?", "answer": "2~5"}, "adding"),
            ("word_problem", {"param1": "Ali has 30 coins. He buys a ball."}, "money"),
            (
                "missing_number",
                {"param1": "10", "answer": "10~50", "choices": "10"},
                "counting in steps",
            ),
            ("number_identification", {"answer": "101~110"}, "numbers past 100"),
            ("shapes", {"param1": "what"}, "shape names"),
            ("soundonly_word", {"answer": "l", "param5": "Find the letter L."}, "small letters"),
            (
                "soundonly_word",
                {"answer": "b", "param5": "What is the first letter of bus?"},
                "first sounds",
            ),
            ("image_word", {"param1": "c_t", "answer": "a"}, "missing letters"),
            ("paragraph_sentence", {"answer": "Turtle"}, "the level's book"),
        ):
            names = ("param1", "param2", "param3", "param4", "param5", "answer", "choices")
            template = Template(kind, tuple(fields.get(name, "") for name in names))
            self.assertEqual(skill_of(template), skill, (kind, fields))


if __name__ == "__main__":
    unittest.main()
