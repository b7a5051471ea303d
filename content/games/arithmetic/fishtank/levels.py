"""The fish tank's levels: joining two tanks, first with the equation shown, then built; splitting
one tank into two, with a part of 0 and a part to find; taking away; and the equation written with
its result first."""

from content.core.lessons import MATH, paced
from content.kit.tables import json_text

UPPER, LOWER = "FishTank/Tanks/tank_upper.nodes", "FishTank/Tanks/tank_lower.nodes"
FROM, TO = "FishTank/Tanks/tank_from.nodes", "FishTank/Tanks/tank_to.nodes"


def _format(top: int, bottom: int, names: tuple[str, str], **flags: bool) -> dict:
    return {
        "TopTankCount": top,
        "BottomTankCount": bottom,
        "TopTankName": names[0],
        "BottomTankName": names[1],
        "IsAlreadyPhase2": flags.get("shown", False),
        "IsHideTankText": flags.get("hidden", False),
        "IsReversePhase2": flags.get("reversed", False),
    }


FORMATS = {
    "JoinShown": _format(2, 1, (UPPER, LOWER), shown=True),
    "Join": _format(2, 1, (UPPER, LOWER)),
    "JoinReversed": _format(2, 1, (UPPER, LOWER), reversed=True),
    "Split": _format(1, 2, (UPPER, LOWER)),
    "SplitHidden": _format(1, 2, (UPPER, LOWER), hidden=True),
    "SplitHiddenReversed": _format(1, 2, (UPPER, LOWER), hidden=True, reversed=True),
    "Minus": _format(1, 1, (FROM, TO)),
}


def _sums(*sums: tuple[int, int]) -> list[list[str]]:
    return [[str(a), "+", str(b), "=", str(a + b)] for a, b in sums]


def _differences(*differences: tuple[int, int]) -> list[list[str]]:
    return [[str(a), "-", str(b), "=", str(a - b)] for a, b in differences]


def _level(format_: str, problems: list, **options: bool) -> dict:
    return {
        "Format": format_,
        "Problems": problems,
        "IsRandom": options.get("random", True),
        "IsMinus": format_ == "Minus",
        "ShowAnswer": options.get("answer", False),
        "OnlyShowSubtrahend": options.get("subtrahend", False),
    }


LEVELS = [
    _level("JoinShown", _sums((1, 1), (2, 1), (1, 2), (2, 2), (3, 1)), random=False),
    _level("Join", _sums((1, 3), (2, 3), (3, 2), (4, 1), (1, 4), (2, 2))),
    _level("Join", _sums((4, 3), (5, 4), (6, 2), (3, 7), (5, 5), (6, 4))),
    _level("Split", _sums((2, 1), (3, 3), (4, 2), (1, 4), (2, 3), (3, 1))),
    _level("SplitHidden", _sums((5, 0), (3, 2), (4, 3), (2, 4), (0, 4), (6, 1))),
    _level("Minus", _differences((5, 2), (4, 1), (6, 3), (5, 1), (6, 2))),
    _level("Minus", _differences((7, 3), (8, 2), (9, 4), (7, 5), (8, 6)), subtrahend=True),
    _level("JoinReversed", _sums((3, 4), (5, 2), (2, 6), (4, 4), (6, 3))),
    _level("JoinReversed", _sums((5, 3), (4, 5), (6, 4), (7, 2), (3, 6)), answer=True),
    _level("SplitHiddenReversed", _sums((4, 2), (3, 5), (6, 3), (2, 7), (5, 4))),
    _level("Minus", _differences((9, 0), (10, 3), (8, 8), (7, 0), (10, 6), (9, 5))),
]

#: Joining from the first sums of the course, splitting with nothing as a number, and taking away.
LESSONS = paced("FishTank", MATH, {2: [1, 2], 3: [3, 4], 4: [5, 6], 5: [7, 8], 6: [9, 10, 11]})

#: Numbers for the extra cards: every equation lacks some of them.
WRONG = [str(number) for number in range(11)]


def files() -> dict[str, str]:
    made = {f"FT_{number}.json": json_text(level) for number, level in enumerate(LEVELS, 1)}
    made |= {f"FT_foramt_{name}.json": json_text(format_) for name, format_ in FORMATS.items()}
    made["FT_Wrong.json"] = json_text({"Problems": WRONG})
    return made
