"""Deals a course's strands of lessons into levels and days, within what the menus can show."""

import math
from collections import Counter
from collections.abc import Iterable, Sequence
from dataclasses import replace
from typing import TypeVar

from content.core.lessons import ORDINARY_LEVELS, Lesson, Quizzes, Strand

MOST_FREE_CHOICE_GAMES = 12  # The free-choice tab does not scroll.
MOST_DAYS = 35
FEWEST_GAME_DAYS = 6
USUAL_GAME_DAYS = 12  # With the two quizzes, two full rows of the day board.
FEWEST_GAMES_A_DAY = 2
USUAL_GAMES_A_DAY = 3
MOST_GAMES_A_DAY = 5
#: Of each activity, only the lessons that were taught last come back.
REVIEW_DEPTH = 3
USUAL_PLAYS_A_LEVEL = 2
#: Of a level's entries, at most one review for each new lesson.
MOST_REVIEW_SHARES = 2

Day = list[Lesson]
Item = TypeVar("Item")


def ordinary_levels(strands: Sequence[Strand], quizzes: Quizzes | None) -> dict[int, list[Day]]:
    """The days of levels 0 to 9."""
    strands = _within_free_choice_limit(strands)
    played: list[Lesson] = []
    levels = {}
    for level in ORDINARY_LEVELS:
        days = _game_days(_interleaved(_runs(_taught(strands, level))), played)
        played += [lesson for day in days for lesson in day]
        tests = [quizzes.mini.format(level), quizzes.final.format(level)] if quizzes else []
        levels[level] = _with_quizzes(days, quizzes, tests)
    return levels


def special_course(strands: Sequence[Strand], quizzes: Quizzes | None) -> list[Day]:
    """The hardest levels of every game once more, with the special tests in between."""
    taught = [lesson for level in ORDINARY_LEVELS for lesson in _taught(strands, level)]
    hardest = [run[-1] for run in _runs(taught) if run[-1].is_free_choice]
    return _with_quizzes(_game_days(hardest, taught), quizzes, quizzes.special if quizzes else [])


# Lessons into levels


def _cut(items: Sequence[Item], count: int) -> list[list[Item]]:
    """`count` runs of nearly equal length. The first is empty only when all are."""
    ends = [math.ceil(len(items) * run / count) for run in range(count + 1)]
    return [list(items[start:end]) for start, end in zip(ends, ends[1:])]


def _share(strand: Strand, level: int) -> list[Lesson]:
    """The lessons of a strand that fall to one level."""
    return dict(zip(strand.levels, _cut(strand.lessons, len(strand.levels)))).get(level, [])


def _taught(strands: Sequence[Strand], level: int) -> list[Lesson]:
    """The lessons of one book stay together."""
    lessons = [lesson for strand in strands for lesson in _share(strand, level)]
    parameters = [lesson.parameter for lesson in lessons]
    return sorted(lessons, key=lambda lesson: parameters.index(lesson.parameter))


def _free_choice_games(lessons: Iterable[Lesson]) -> set[str]:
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
        return len(_free_choice_games(_taught(strands, level)))

    fullest = max(ORDINARY_LEVELS, key=game_count)
    return fullest if game_count(fullest) > MOST_FREE_CHOICE_GAMES else None


# A level's lessons into days


def _runs(lessons: Iterable[Lesson]) -> list[list[Lesson]]:
    """The lessons of each activity, in their order."""
    runs: dict[str, list[Lesson]] = {}
    for lesson in lessons:
        runs.setdefault(lesson.activity, []).append(lesson)
    return list(runs.values())


def _interleaved(runs: Sequence[Sequence[Lesson]]) -> list[Lesson]:
    """Each run keeps its order and is spread from the start. A video explains what the games then
    practise, so the videos come first, one a day, each followed by the lesson that practises it,
    which brings along the lessons before it in its run."""
    videos = [lesson for run in runs for lesson in run if lesson.is_video]
    practised = {video.practice: order for order, video in enumerate(videos) if video.practice}
    placed = []
    for run in runs:
        places = [
            (0, videos.index(lesson), 0) if lesson.is_video else (index / len(run), len(videos), 0)
            for index, lesson in enumerate(run)
        ]
        for index, lesson in enumerate(run):
            if (lesson.game, lesson.level) in practised:
                places[index] = min(places[index], (0, practised[lesson.game, lesson.level], 1))
        for index in reversed(range(len(run) - 1)):
            places[index] = min(places[index], places[index + 1])
        placed += zip(places, run)
    placed.sort(key=lambda pair: pair[0])
    return [lesson for _, lesson in placed]


def _game_days(new: Sequence[Lesson], earlier: Sequence[Lesson]) -> list[Day]:
    """Each day takes its share of the new lessons, and is filled up with review."""
    # No more days than leave at least half of a level's entries new, so that it is not mostly review.
    most_for_new = len(new) * MOST_REVIEW_SHARES // USUAL_GAMES_A_DAY
    count = max(
        FEWEST_GAME_DAYS,
        min(len(new), USUAL_GAME_DAYS, most_for_new),
        math.ceil(len(new) / (MOST_GAMES_A_DAY - 1)),
    )
    # A level with little to learn teaches it all before its mini test, and then practises it.
    is_thin = sum(not lesson.is_video for lesson in new) < FEWEST_GAME_DAYS
    teaching_days = count // 2 if is_thin else count
    reviewed = _activities_to_review(new, earlier)
    waiting = list(new)
    days: list[Day] = []
    while waiting or len(days) < count:
        day: Day = []
        share = math.ceil(len(waiting) / max(teaching_days - len(days), 1))
        _take_new(day, waiting, min(share, MOST_GAMES_A_DAY))
        _take_review(day, reviewed, earlier, [lesson for past in days for lesson in past])
        # A video explains a game: it does not count as one.
        _take_new(day, waiting, FEWEST_GAMES_A_DAY + sum(lesson.is_video for lesson in day))
        if len(day) < FEWEST_GAMES_A_DAY:
            raise ValueError(f"nothing else has been taught that could go with {day}")
        days.append(day)
    return days


def _activities_to_review(new: Sequence[Lesson], earlier: Sequence[Lesson]) -> set[str]:
    """The level's own and, if those are too few for a day, the ones that were taught last."""
    chosen = {lesson.activity for lesson in new if not lesson.is_video}
    for lesson in reversed(dict.fromkeys(earlier)):
        if len(chosen) < USUAL_GAMES_A_DAY and not lesson.is_video:
            chosen.add(lesson.activity)
    return chosen


def _adds_variety(lesson: Lesson, day: Day) -> bool:
    return all(lesson.activity != other.activity for other in day)


def _take_new(day: Day, waiting: list[Lesson], size: int) -> None:
    for lesson in list(waiting):
        if len(day) < size and _adds_variety(lesson, day):
            day.append(lesson)
            waiting.remove(lesson)


def _take_review(
    day: Day, activities: set[str], earlier: Sequence[Lesson], in_level: Sequence[Lesson]
) -> None:
    """First what this level has played least, and of that what has rested longest."""
    last_played = {lesson: time for time, lesson in enumerate([*earlier, *in_level])}
    plays = Counter(in_level)
    recent = [lesson for run in _runs(last_played) for lesson in run[-REVIEW_DEPTH:]]
    for lesson in sorted(recent, key=lambda lesson: (plays[lesson], last_played[lesson])):
        size = USUAL_GAMES_A_DAY if plays[lesson] < USUAL_PLAYS_A_LEVEL else FEWEST_GAMES_A_DAY
        if len(day) < size and lesson.activity in activities and _adds_variety(lesson, day):
            day.append(lesson)


def _with_quizzes(days: list[Day], quizzes: Quizzes | None, tests: Sequence[str]) -> list[Day]:
    """The days in as many stretches as there are tests to end them."""
    if len(days) + len(tests) > MOST_DAYS:
        raise ValueError(f"{len(days)} days of games do not fit one level: widen their spans")
    if not quizzes or not tests:
        return days
    stretches = zip(_cut(days, len(tests)), tests)
    return [
        day for stretch, test in stretches for day in (*stretch, [Lesson(quizzes.game, 0, test)])
    ]
