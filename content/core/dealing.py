"""Deals a course's strands of lessons into levels and days, within what the menus can show."""

import math
from collections.abc import Sequence
from dataclasses import replace
from itertools import cycle
from typing import TypeVar

from content.core.lessons import ORDINARY_LEVELS, Lesson, Quizzes, Strand

MOST_FREE_CHOICE_GAMES = 12  # The free-choice tab does not scroll.
MOST_DAYS = 35
FEWEST_GAME_DAYS = 6
FEWEST_GAMES_A_DAY = 2
USUAL_GAMES_A_DAY = 4
MOST_GAMES_A_DAY = 5

Day = list[Lesson]
Item = TypeVar("Item")


def ordinary_levels(strands: Sequence[Strand], quizzes: Quizzes | None) -> dict[int, list[Day]]:
    """The days of levels 0 to 9."""
    strands = _within_free_choice_limit(strands)
    taught = {level: _interleaved(_shares(strands, level)) for level in ORDINARY_LEVELS}
    levels = {}
    for level in ORDINARY_LEVELS:
        tests = [quizzes.mini.format(level), quizzes.final.format(level)] if quizzes else []
        levels[level] = _days(_with_review(taught, level), _quiz_days(quizzes, tests))
    return levels


def special_course(strands: Sequence[Strand], quizzes: Quizzes | None) -> list[Day]:
    """The hardest level of every game once more, with the special tests in between."""
    by_end = sorted(strands, key=lambda strand: strand.levels[-1])
    last = {lesson.game: lesson for strand in by_end for lesson in strand.lessons}
    review = [lesson for lesson in last.values() if lesson.is_free_choice]
    return _days(_filled(review, review), _quiz_days(quizzes, quizzes.special if quizzes else []))


def _cut(items: Sequence[Item], count: int) -> list[list[Item]]:
    """`count` runs of nearly equal length. The first is empty only when all are."""
    ends = [math.ceil(len(items) * run / count) for run in range(count + 1)]
    return [list(items[start:end]) for start, end in zip(ends, ends[1:])]


def _share(strand: Strand, level: int) -> list[Lesson]:
    """The lessons of a strand that fall to one level."""
    return dict(zip(strand.levels, _cut(strand.lessons, len(strand.levels)))).get(level, [])


def _shares(strands: Sequence[Strand], level: int) -> list[list[Lesson]]:
    """A run of lessons for each game, however many strands it has."""
    runs: dict[str, list[Lesson]] = {}
    for lesson in (lesson for strand in strands for lesson in _share(strand, level)):
        runs.setdefault(lesson.game, []).append(lesson)
    return list(runs.values())


def _free_choice_games(lessons: Sequence[Lesson]) -> set[str]:
    return {lesson.game for lesson in lessons if lesson.is_free_choice}


def _within_free_choice_limit(strands: Sequence[Strand]) -> list[Strand]:
    """Where a level has too many games, the one with the most other levels gives that one up."""
    strands = list(strands)
    while (level := _crowded_level(strands)) is not None:
        there = [strand for strand in strands if _free_choice_games(_share(strand, level))]
        widest = max(there, key=lambda strand: len(strand.levels))
        if len(widest.levels) == 1:
            raise ValueError(f"level {level} has too many games: widen the span of one of them")
        others = tuple(other for other in widest.levels if other != level)
        strands[strands.index(widest)] = replace(widest, levels=others)
    return strands


def _crowded_level(strands: Sequence[Strand]) -> int | None:
    def game_count(level: int) -> int:
        return len(_free_choice_games([run[0] for run in _shares(strands, level)]))

    fullest = max(ORDINARY_LEVELS, key=game_count)
    return fullest if game_count(fullest) > MOST_FREE_CHOICE_GAMES else None


def _interleaved(runs: Sequence[Sequence[Lesson]]) -> list[Lesson]:
    """One sequence in which each run keeps its order and is spread from start to end."""
    placed = [
        ((index + (number + 0.5) / len(runs)) / len(run), lesson)
        for number, run in enumerate(runs)
        for index, lesson in enumerate(run)
    ]
    return [lesson for _, lesson in sorted(placed, key=lambda pair: pair[0])]


def _with_review(taught: dict[int, list[Lesson]], level: int) -> list[Lesson]:
    """A level's lessons. Too few are played again; with none, those of the nearest level are."""
    earlier_first = sorted(taught, key=lambda other: (other > level, abs(other - level)))
    nearest = next((taught[other] for other in earlier_first if taught[other]), [])
    return _filled(taught[level], nearest)


def _filled(lessons: Sequence[Lesson], review: Sequence[Lesson]) -> list[Lesson]:
    lacking = range(FEWEST_GAME_DAYS * FEWEST_GAMES_A_DAY - len(lessons))
    return [*lessons, *(lesson for _, lesson in zip(lacking, cycle(review)))]


def _quiz_days(quizzes: Quizzes | None, tests: Sequence[str]) -> list[Day]:
    return [[Lesson(quizzes.game, 0, test)] for test in tests] if quizzes else []


def _days(lessons: Sequence[Lesson], quiz_days: Sequence[Day]) -> list[Day]:
    """Days of games, in as many stretches as there are quiz days to end them."""
    room = MOST_DAYS - len(quiz_days)
    if len(lessons) > room * MOST_GAMES_A_DAY:
        raise ValueError(f"{len(lessons)} lessons do not fit one level: widen their spans")
    count = min(room, max(FEWEST_GAME_DAYS, math.ceil(len(lessons) / USUAL_GAMES_A_DAY)))
    game_days = _cut(lessons, count)
    if not quiz_days:
        return game_days
    stretches = zip(_cut(game_days, len(quiz_days)), quiz_days)
    return [day for stretch, quiz_day in stretches for day in (*stretch, quiz_day)]
