"""Deals a course's skills into its tests, and writes them as an egg-quiz table."""

import re
from collections.abc import Iterator, Sequence
from dataclasses import dataclass

from content.kit import tsv

HEADER = (
    *("# level", "set", "templates", "template", "type"),
    *("param1", "param2", "param3", "param4", "param5", "answer", "choices"),
)
MINI_TEST, FINAL_TEST = "MiniTest_{}", "PostTest_{}"

#: A level has five skills that its days teach, and then a challenge that goes beyond them.
CHALLENGE = 5
#: Each set of a test, as the places of its questions among the skills of a level. The mini test
#: comes half-way through the level, so it keeps to the first three.
MINI_SETS = ((0, 0, 1, 1, 2), (0, 1, 1, 2, 2))
FINAL_SETS = ((0, 0, 1, 1, 2, 2, 3, 3, 4, 4), (0, 1, 2, 3, 4, 0, 1, 2, 3, 4))
#: The two tests of each fish level, which has the skills of the curriculum level before its number.
#: Their pass mark forgives one wrong answer, so the second can end with the challenge.
FISH_TESTS = ((0, 1, 2, 3, 4), (1, 2, 3, 4, CHALLENGE))
#: The two levels whose skills each special test goes through.
SPECIAL_TESTS = {"specialtest_1": (4, 5), "specialtest_2": (6, 7), "specialtest_3": (8, 9)}


@dataclass(frozen=True)
class Template:
    """A row's type and fields; docs/formats/egg-quiz.md says what each type makes of them."""

    type: str
    param1: str = ""
    param2: str = ""
    param3: str = ""
    param4: str = ""
    param5: str = ""
    answer: str = ""
    choices: str = ""

    @property
    def fields(self) -> tuple[str, ...]:
        return tuple(vars(self).values())[1:]


class Speech(str):
    """A field that a speaker says: one item for each sentence, since a comma ends an item."""

    def __new__(cls, text: str) -> "Speech":
        sentences = re.split(r"(?<=[.?!]) ", text.replace(",", ""))
        return super().__new__(cls, ",".join(sentences))

    @property
    def items(self) -> list[str]:
        return self.split(",")


#: One template whose values the app draws, or several fixed questions of which it draws one.
Skill = list[Template]
#: A course: the skills of each curriculum level in teaching order, and its challenge.
Levels = Sequence[Sequence[Skill]]


def templates_of(levels: Levels) -> Iterator[Template]:
    return (template for level in levels for skill in level for template in skill)


def level_table(levels: Levels) -> str:
    numbered = _numbered(levels)
    level_rows = [
        (name, number, ",".join(_references(skills)))
        for name, sets in _tests(numbered)
        for number, skills in enumerate(sets, 1)
    ]
    template_rows = [
        ("", "", "", number, template.type, *template.fields)
        for number, template in enumerate(templates_of(levels), 1)
    ]
    return tsv([*level_rows, *template_rows], HEADER)


def _numbered(levels: Levels) -> list[list[range]]:
    """The template numbers of every skill."""
    numbered, first = [], 1
    for level in levels:
        numbered.append([])
        for skill in level:
            numbered[-1].append(range(first, first + len(skill)))
            first += len(skill)
    return numbered


def _tests(levels: list[list[range]]) -> Iterator[tuple[str, list[list[range]]]]:
    """Each test's name and the skills of each of its sets."""
    for number, skills in enumerate(levels):
        for name, sets in ((MINI_TEST, MINI_SETS), (FINAL_TEST, FINAL_SETS)):
            yield name.format(number), [[skills[place] for place in places] for places in sets]
    for name, (first, second) in SPECIAL_TESTS.items():
        yield name, [levels[first][:CHALLENGE] + levels[second][:CHALLENGE]]
    for number, skills in enumerate(levels, 1):
        for index, places in enumerate(FISH_TESTS, 1):
            yield f"fishtest_{number}_{index}", [[skills[place] for place in places]]


def _references(skills: list[range]) -> Iterator[str]:
    """A skill that is asked twice gives each question its own half, so that none is repeated."""
    for place, skill in enumerate(skills):
        if len(skill) == 1:
            yield str(skill.start)
            continue
        turn, turns = skills[:place].count(skill), skills.count(skill)
        share = skill[len(skill) * turn // turns : len(skill) * (turn + 1) // turns]
        yield f"{share[0]}~{share[-1]}" if len(share) > 1 else str(share[0])
