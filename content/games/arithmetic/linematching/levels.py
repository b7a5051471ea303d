"""Line matching's levels: first the same animal in two rows, then shapes matched by their colour
or their kind, variants of one family and what grows from what; then three columns joined from
numeral to dots to apples, and by colour.

A board's groups follow the order in which its objects are made, so only partners look alike."""

from content.core.lessons import MATH, game
from content.games.arithmetic.linematching import drawings
from content.kit.tables import json_text

FOLDER = "LineMatching"
COLOURS = [f"_{name}.png" for name in drawings.COLOURS]


def _animals() -> list[dict]:
    return [{"nor": f"{FOLDER}/Animals/{name}.png", "succ": ""} for name in drawings.ANIMALS]


def _shapes(names: tuple[str, ...] = drawings.SHAPES) -> list[dict]:
    return [{"nor": f"{FOLDER}/Shapes/{name}", "succ": ""} for name in names]


def _two_rows(**members: object) -> dict:
    board = {
        "LineMatchingRandom": True,
        "UseObjectCount": 4,
        "UseRandomCategory": True,
        "BasicCategory": [],
        "UseColorCount": 0,
        "Nor_Succ_Same": True,
        "UseColors": [],
        "UseOneObject": False,
        "UseOneColor": False,
        "MultipleCategory": [],
        "EssentialCategory": [],
        "IsSuccFullPath": False,
    }
    return board | members


def _family(name: str) -> dict:
    variants = {str(index): f"{FOLDER}/Family/{name}_{index}.png" for index in range(3)}
    return {"maxNum": 2, **variants, **{f"succ_{index}": "" for index in range(3)}}


def _growing() -> dict:
    stages = {
        str(index): f"{FOLDER}/Growing/{name}.png" for index, name in enumerate(drawings.GROWING)
    }
    return {**stages, "succ": ""}


def _colours_by_category() -> dict:
    colours = [{"nor": suffix, "succ": ""} for suffix in COLOURS]
    return {"Max": len(colours), "Choice": 4, "0": colours, "1": colours}


def _three_columns(left: list, centre: list, right: list, colours: list, **members: object) -> dict:
    return {
        "LineMatchingRandom": True,
        "MaxObjectCount": len(left),
        "UseObjectCount": 4,
        "MaxColorCount": len(colours),
        "UseColorCount": 4 if colours else 0,
        "LeftImages": left,
        "CenterImages": centre,
        "RightImages": right,
        "LeftColors": colours,
        "CenterColors": colours,
        "RightColors": colours,
    } | members


def _numbers(kind: str, last: int) -> list[dict]:
    return [{"nor": f"{FOLDER}/Numbers/{kind}_{n}.png", "succ": ""} for n in range(1, last + 1)]


def _columns_of(last: int, **members: object) -> dict:
    return _three_columns(
        _numbers("numeral", last), _numbers("dots", last), _numbers("apples", last), [], **members
    )


def _one_shape(name: str) -> list[dict]:
    return _shapes((name,) * 4)


def _level(count: int, first: dict, second: dict, tutorial: bool = False) -> dict:
    return {
        "ObjectCount": count,
        "ProblemCount": 8 if count == 8 else 16,
        "IsTutorial": tutorial,
        "Set_0": first,
        "Set_1": second,
    }


TEXT_COLOURS = COLOURS
OBJECT_COLOURS = [{"nor": suffix, "succ": ""} for suffix in COLOURS]

LEVELS = [
    _level(
        8,
        _two_rows(BasicCategory=_animals(), UseRandomCategory=False, LineMatchingRandom=False),
        _two_rows(BasicCategory=_animals(), UseRandomCategory=False),
        tutorial=True,
    ),
    _level(8, _two_rows(BasicCategory=_animals()), _two_rows(BasicCategory=_animals())),
    _level(
        8,
        *[_two_rows(BasicCategory=_shapes(), UseColorCount=4, UseColors=TEXT_COLOURS)] * 2,
    ),
    _level(
        8,
        *[
            _two_rows(
                BasicCategory=_shapes(), UseColorCount=2, UseColors=TEXT_COLOURS, UseOneColor=True
            )
        ]
        * 2,
    ),
    _level(
        8,
        *[
            _two_rows(
                BasicCategory=_shapes(),
                UseObjectCount=2,
                UseColorCount=4,
                UseColors=TEXT_COLOURS,
                UseOneObject=True,
            )
        ]
        * 2,
    ),
    _level(
        8,
        *[
            _two_rows(
                BasicCategory=_shapes(("circle", "square")),
                UseObjectCount=2,
                UseRandomCategory=False,
                UseColorCount=8,
                Nor_Succ_Same=False,
                UseColors=_colours_by_category(),
                UseOneObject=True,
            )
        ]
        * 2,
    ),
    _level(
        8,
        *[
            _two_rows(
                UseObjectCount=0, MultipleCategory=[_family(name) for name in drawings.FAMILIES]
            )
        ]
        * 2,
    ),
    _level(
        8,
        *[
            _two_rows(
                BasicCategory=_animals(),
                UseObjectCount=2,
                MultipleCategory=[_family("fish")],
                EssentialCategory=[_growing()],
            )
        ]
        * 2,
    ),
    _level(12, _columns_of(4, LineMatchingRandom=False), _columns_of(4), tutorial=True),
    _level(12, _columns_of(6), _columns_of(6)),
    _level(
        12,
        *[
            _three_columns(
                _one_shape("circle"), _one_shape("square"), _one_shape("star"), TEXT_COLOURS
            )
        ]
        * 2,
    ),
    _level(12, *[_three_columns(_shapes(), _shapes(), _shapes(), OBJECT_COLOURS)] * 2),
]

LESSONS = [game("LineMatching", MATH, span=(0, 5), levels=range(1, len(LEVELS) + 1))]


def files() -> dict[str, str]:
    return {f"LM_{number}.json": json_text(level) for number, level in enumerate(LEVELS, 1)}
