"""The dealing of lessons into levels and days, and the lessons that the readme points to."""

import re
import unittest
from pathlib import Path

from content.core import dealing
from content.core.curriculum import declared_lessons, levels_of
from content.core.lessons import (
    LITERACY,
    MATH,
    ORDINARY_LEVELS,
    Lesson,
    Strand,
    egg_quizzes,
    game,
    video_lesson,
)
from content.games.sentences.readingbird.levels import LEVELS as READING_BIRD_LEVELS

QUIZZES = egg_quizzes("EggQuizLiteracy", LITERACY, "MiniTest_{}", "Post_{}", ["specialtest_1"])
CROWD = [
    game(f"Game{number}", LITERACY, (number % 3, 7 + number % 3), range(1, 5 + number))
    for number in range(25)
]


class CurriculumTest(unittest.TestCase):
    def assert_within_limits(self, levels: dict) -> None:
        for number, days in levels.items():
            games = {lesson.game for day in days for lesson in day if lesson.is_free_choice}
            self.assertLessEqual(len(days), dealing.MOST_DAYS)
            self.assertTrue(all(len(day) <= dealing.MOST_GAMES_A_DAY for day in days))
            for day in days:
                self.assertEqual(len({lesson.activity for lesson in day}), len(day), day)
            if number in ORDINARY_LEVELS:
                self.assertLessEqual(len(games), dealing.MOST_FREE_CHOICE_GAMES)
                self.assertGreaterEqual(sum(len(day) >= 2 for day in days), 6)

    def test_the_starter_curriculum_holds_every_lesson_within_the_limits(self) -> None:
        declared = list(declared_lessons())
        dealt: set[Lesson] = set()
        for course in (LITERACY, MATH):
            levels = levels_of(course, declared)
            self.assert_within_limits(levels)
            dealt |= {lesson for days in levels.values() for day in days for lesson in day}
            for number in ORDINARY_LEVELS:
                tests = [day[0].parameter for day in levels[number] if len(day) == 1]
                self.assertEqual(tests, [f"MiniTest_{number}", f"PostTest_{number}"])
        for strand in (item for item in declared if isinstance(item, Strand)):
            self.assertLessEqual(set(strand.lessons), dealt)

    def test_a_crowd_of_games_is_taught_whole_in_order_and_within_its_spans(self) -> None:
        levels = levels_of(LITERACY, [*CROWD, QUIZZES])
        self.assert_within_limits(levels)
        for strand in CROWD:
            places = [
                (number, lesson)
                for number in ORDINARY_LEVELS
                for day in levels[number]
                for lesson in day
                if lesson in strand.lessons
            ]
            self.assertEqual(tuple(dict.fromkeys(lesson for _, lesson in places)), strand.lessons)
            self.assertLessEqual({number for number, _ in places}, set(strand.levels))

    def test_a_thin_course_is_filled_with_recent_review_between_its_quizzes(self) -> None:
        strands = [game(name, LITERACY, (0, 1), range(1, 7)) for name in "AB"]
        few = game("C", LITERACY, (2, 2), [1, 2, 3])
        levels = levels_of(LITERACY, [*strands, few, QUIZZES])
        self.assert_within_limits(levels)
        before_mini_test = {lesson for day in levels[2][:3] for lesson in day}
        self.assertLessEqual(set(few.lessons), before_mini_test)
        reviewed = {lesson.level for day in levels[4] for lesson in day if lesson.game == "A"}
        self.assertEqual(reviewed, {4, 5, 6})
        quizzes = [(at, day[0].parameter) for at, day in enumerate(levels[4], 1) if len(day) == 1]
        self.assertEqual(quizzes, [(4, "MiniTest_4"), (8, "Post_4")])
        self.assertEqual(levels[10][-1][0].parameter, "specialtest_1")

    def test_a_level_is_never_mostly_review_and_a_video_does_not_count_as_a_game(self) -> None:
        strands = [game(name, MATH, (0, 0), range(1, 6)) for name in "ABC"]
        levels = levels_of(MATH, [*strands, video_lesson("first.mp4", MATH, 0)])
        days = levels[0]
        entries = [lesson for day in days for lesson in day]
        self.assertGreaterEqual(2 * len(set(entries)), len(entries))
        self.assertEqual([lesson.is_video for lesson in days[0]], [True, False, False])

    def test_what_cannot_fit_is_refused(self) -> None:
        base = [game(name, MATH, (0, 0), [1]) for name in "AB"]
        too_many_games = [game(f"Game{number}", MATH, (3, 3), [1]) for number in range(13)]
        too_many_lessons = [game("Long", MATH, (3, 3), range(1, 200))]
        for strands, complaint in (
            (base + too_many_games, "too many games"),
            (base + too_many_lessons, "do not fit"),
            (base[:1], "nothing else"),
        ):
            self.assertRaisesRegex(ValueError, complaint, levels_of, MATH, strands)


class ReadmeTest(unittest.TestCase):
    def test_the_reading_that_the_readme_gives_is_the_first_card_of_its_level(self) -> None:
        """With every worksheet played, as the readme says to, a level begins with its first."""
        readme = (Path(__file__).resolve().parents[2] / "README.md").read_text()
        found = re.search(
            r"reading bird's\s+level (\d+): `flite -voice slt -t \"([^\"]+)\"", readme
        )
        assert found, "the readme gives no reading of the reading bird"
        level, reading = int(found[1]), found[2]
        first_card = READING_BIRD_LEVELS[level - 1][0][0]
        self.assertEqual(first_card.rstrip("."), reading)
