"""The word matrix's levels: a first sound and an ending make a word, from one cell to a board of
five rows or five columns. Every cell of every board is a real word."""

from collections.abc import Iterator

from content.core.lessons import LITERACY, game

Stage = tuple[list[str], list[str]]  # row heads, column heads

#: Each level's stages; the first half is worksheet 1, the second worksheet 2.
LEVELS: list[list[Stage]] = [
    [(["c"], ["at"]), (["h"], ["en"]), (["p"], ["ig"]), (["b"], ["ug"]), (["s"], ["un"]), (["m"], ["at"])],
    [(["p"], ["at", "an"]), (["b"], ["ig", "in"]), (["c"], ["at", "an"]), (["w"], ["ig", "in"]),
     (["f"], ["an", "at"]), (["m"], ["an", "at"])],
    [(["b", "c"], ["at"]), (["h", "p"], ["en"]), (["b", "r"], ["ug"]), (["d", "p"], ["ig"]),
     (["f", "r"], ["un"]), (["j", "n"], ["et"])],
    [(["b", "c"], ["at", "an"]), (["p", "w"], ["ig", "in"]), (["b", "r"], ["ag", "at"]),
     (["f", "m"], ["an", "at"]), (["h", "p"], ["ot", "it"]), (["b", "p"], ["in", "it"])],
    [(["h", "p", "t"], ["en"]), (["b", "f", "r"], ["un"]), (["b", "d", "w"], ["ig"]),
     (["j", "n", "w"], ["et"]), (["h", "m", "r"], ["ug"]), (["c", "h", "m"], ["at"])],
    [(["c", "m", "p"], ["at", "an"]), (["h", "p", "t"], ["op", "ot"]), (["b", "p", "w"], ["ig", "in"]),
     (["b", "f", "p"], ["an", "at"]), (["f", "p", "w"], ["in", "ig"]), (["b", "m", "r"], ["an", "at"])],
    [(["p", "h"], ["at", "it", "ot", "en"]), (["b", "p"], ["ig", "in", "it", "at"]),
     (["f", "w"], ["in", "it", "ig", "an"]), (["h", "p"], ["en", "ot", "it", "at"])],
    [(["b", "p", "w"], ["ig", "in", "it"]), (["c", "m", "r"], ["at", "an", "ap"]),
     (["b", "f", "p"], ["in", "ig", "it"]), (["r", "m", "c"], ["ap", "at", "an"])],
    [(["b", "f", "p", "w"], ["ig", "in"]), (["b", "c", "m", "p"], ["at", "an"]),
     (["b", "h", "m", "r"], ["ug", "at"]), (["p", "w", "f", "b"], ["in", "ig"])],
    [(["b", "c", "f", "m", "p"], ["an", "at"]), (["p"], ["at", "an", "en", "it", "ot"]),
     (["b", "d", "f", "p", "w"], ["ig", "in"]), (["p"], ["ot", "it", "en", "an", "at"])],
]  # fmt: skip

LESSONS = [game("WordMatrix", LITERACY, span=(4, 9), levels=range(1, len(LEVELS) + 1))]

HEADER = ("#language", "level", "worksheet", "problem", "rows", "columns")


def rows() -> Iterator[tuple[object, ...]]:
    for number, stages in enumerate(LEVELS, 1):
        half = len(stages) // 2
        for index, (heads, endings) in enumerate(stages):
            sheet, problem = divmod(index, half)
            yield "en-US", number, sheet + 1, problem + 1, ",".join(heads), ",".join(endings)


def heads() -> set[str]:
    return {head for stages in LEVELS for row_heads, _ in stages for head in row_heads}


def endings() -> set[str]:
    return {ending for stages in LEVELS for _, column_heads in stages for ending in column_heads}


def words() -> set[str]:
    return {h + e for stages in LEVELS for hs, es in stages for h in hs for e in es}
