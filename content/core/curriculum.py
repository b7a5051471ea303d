"""The curriculum files, made from the `LESSONS` that the games declare."""

import importlib
import re
from collections.abc import Iterator, Sequence
from pathlib import Path

from content.builder.pack import Pack
from content.builder.sources import Sources
from content.core.dealing import Day, ordinary_levels, special_course
from content.core.lessons import FISH_BOWL, LITERACY, MATH, SPECIAL_COURSE, Course, Quizzes, Strand
from content.core.titles import title
from content.kit.tables import LOCALES, tsv

DECLARATION = re.compile(r"^LESSONS\b", re.MULTILINE)
LESSON_LANGUAGE = "en-US"  # Whatever language the interface speaks.

Declared = Strand | Quizzes


def recipe(pack: Pack) -> None:
    declared = list(declared_lessons())
    courses = {course: levels_of(course, declared) for course in (LITERACY, MATH)}
    for language in LOCALES:
        pack[f"localized/curriculumdata_{language}.tsv"] = tsv(
            row for course, levels in courses.items() for row in _rows(course, levels, language)
        )


def declared_lessons() -> Iterator[Declared]:
    sources = Sources(Path(__file__).resolve().parent.parent)
    for path in sources.files():
        if path.suffix == ".py" and DECLARATION.search(path.read_text(encoding="utf-8")):
            module = sources.module_name(path.relative_to(sources.root).as_posix())
            yield from importlib.import_module(module).LESSONS


def levels_of(course: Course, declared: Sequence[Declared]) -> dict[int, list[Day]]:
    own = [item for item in declared if item.course == course]
    strands = [item for item in own if isinstance(item, Strand)]
    quizzes = next((item for item in own if isinstance(item, Quizzes)), None)
    levels = ordinary_levels(strands, quizzes)
    # The fish bowl lights only in a course of fewer than twelve levels, so neither has both.
    if course == LITERACY:
        levels[SPECIAL_COURSE] = special_course(strands, quizzes)
    else:
        levels[FISH_BOWL] = []
    return levels


def _rows(course: Course, levels: dict[int, list[Day]], language: str) -> Iterator[tuple]:
    for number, days in levels.items():
        name = title(course, number, language)
        yield "level", LESSON_LANGUAGE, name, course.letter, number, len(days)
        for ordinal, day in enumerate(days, 1):
            yield "day", ordinal, len(day)
            yield from (("game", lesson.game, lesson.level, lesson.parameter) for lesson in day)
