"""The mango shop's levels: small sums, sums with a ten, sums past ten, differences taken onto
the tray (its tutorial at level 5), three numbers, and numbers up to twenty."""

from collections.abc import Iterator

from content.core.lessons import MATH, paced

HEADER = ("#language", "level", "worksheet", "problem", "type", "expression", "note", "extra")
ADD, SUB = "ADD", "SUB"
UNUSED = "-"

#: Each level's worksheets; a level of one worksheet plays five of its rows at random.
LEVELS: list[list[list[str]]] = [
    [["1+2", "2+2", "3+1", "2+4", "1+5", "3+3", "4+2", "2+5"]],
    [["3+4", "5+2", "6+3", "4+4", "5+5", "2+7", "6+4", "0+6", "8+1"]],
    [["10+3", "4+10", "10+7", "6+10", "10+0", "10+9", "2+10"]],
    [["8+5", "7+6", "9+4", "6+5"], ["9+9", "5+7", "8+6", "4+9"], ["7+4", "8+8", "6+6", "9+2"]],
    [
        ["15-7", "12-3", "14-6", "11-5"],
        ["13-8", "16-9", "12-4", "15-6"],
        ["14-7", "11-2", "17-8", "13-5"],
    ],
    [["5-2", "7-3", "9-4", "6-6", "8-5", "10-1", "4-4", "9-7"]],
    [["10-4", "12-2", "13-10", "15-5"], ["10-7", "14-4", "11-10", "16-6"]],
    [["3+4+2", "5+2+3", "1+6+2", "4+4+1"], ["2+3+5", "6+1+3", "3+3+3", "2+2+6"]],
    [["12+5", "13+4", "15+3", "11+7"], ["14+5", "16+2", "12+6", "11+11"]],
    [["17-12", "15-11", "19-13", "18-14"], ["16-12", "19-15", "17-11", "18-13"]],
    [["15+17", "18+12", "14+16", "19+13"], ["16+15", "17+17", "12+19", "20+13"]],
]

#: Small sums where the course adds within ten, sums past ten and the differences from them where it
#: works to twenty, and the longer sums later.
LESSONS = paced(
    "RovurAver", MATH, {3: [1, 2], 4: [3], 5: [4], 6: [5, 6, 7], 7: [8, 9], 8: [10, 11]}
)


def rows() -> Iterator[tuple[object, ...]]:
    for level, sheets in enumerate(LEVELS, 1):
        for sheet, expressions in enumerate(sheets, 1):
            for problem, expression in enumerate(expressions, 1):
                kind = SUB if "-" in expression else ADD
                yield "en-US", level, sheet, problem, kind, expression, UNUSED, UNUSED
