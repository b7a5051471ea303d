"""The shape matching game's table: the shapes, with their counts, names and groups, and the
levels, from two pictures of a shape to its count of sides or faces and the solids."""

from collections.abc import Iterator
from dataclasses import dataclass, field

from content.core.lessons import MATH, game

ATTRIBUTES = ("Sides", "Faces")
LOCALES = ("en-US",)
SETS = ("Basic", "Flat", "Names", "Things", "Sides", "Basic_3D", "Faces", "Advanced", "Advanced_3D")
NONE = "None"
WORKSHEETS = 3
PROBLEMS = 3


#: Each set's groups, and the shapes of each group. A problem deals one shape of each of its first
#: groups, so shapes that could be taken for each other share one: a square turned is a rhombus, and
#: two shapes of one count would give two alike count cards.
GROUPS: dict[str, dict[str, tuple[str, ...]]] = {
    "Basic": {"1": ("circle", "oval"), "2": ("triangle", "right_triangle"), "3": ("square", "rectangle")},
    "Flat": {
        "1": ("circle", "oval", "heart"), "2": ("triangle", "right_triangle", "star"),
        "3": ("square", "rhombus", "rectangle", "parallelogram"), "4": ("pentagon", "hexagon", "octagon"),
    },
    "Names": {
        "1": ("circle", "oval"), "2": ("triangle", "right_triangle"), "3": ("square", "rhombus"),
        "4": ("parallelogram",), "5": ("pentagon", "hexagon", "octagon", "star", "heart"),
    },
    "Things": {
        "1": ("circle", "oval", "heart"), "2": ("triangle", "right_triangle", "star"),
        "3": ("square", "rhombus", "rectangle"), "4": ("pentagon", "hexagon", "octagon"),
    },
    "Sides": {
        "1": ("circle", "oval"), "3": ("triangle", "right_triangle"),
        "4": ("square", "rhombus", "rectangle", "parallelogram"), "5": ("pentagon",), "6": ("hexagon",),
    },
    "Basic_3D": {
        "1": ("cube",), "2": ("sphere",), "3": ("cylinder", "cone"),
        "4": ("square_pyramid", "triangular_prism"),
    },
    "Faces": {
        "1": ("sphere",), "2": ("cone",), "3": ("cylinder",),
        "5": ("square_pyramid", "triangular_prism"), "6": ("cube",),
    },
    "Advanced": {
        "a": ("cube", "sphere"), "b": ("cylinder", "cone"), "c": ("square_pyramid", "triangular_prism"),
        "d": ("pentagon", "hexagon"), "e": ("octagon",),
    },
}  # fmt: skip
SIDES = {"circle": "1", "oval": "1", "triangle": "3", "right_triangle": "3", "square": "4",
         "rhombus": "4", "rectangle": "4", "parallelogram": "4", "pentagon": "5", "hexagon": "6",
         "octagon": "8", "star": "10"}  # fmt: skip
FACES = {"sphere": "1", "cone": "2", "cylinder": "3", "square_pyramid": "5",
         "triangular_prism": "5", "cube": "6"}  # fmt: skip
FLAT_KEYS = ("circle", "oval", "triangle", "right_triangle", "square", "rhombus", "rectangle",
             "parallelogram", "pentagon", "hexagon", "octagon", "star", "heart")  # fmt: skip
#: Any value in this column draws a shape of the mixed set without colour or size.
DIMENSIONS = "Advanced_3D"


@dataclass(frozen=True)
class Shape:
    key: str

    @property
    def sides(self) -> str:
        return SIDES.get(self.key, NONE)

    @property
    def faces(self) -> str:
        return FACES.get(self.key, NONE)

    @property
    def is_solid(self) -> bool:
        return self.key in FACES

    @property
    def name(self) -> str:
        return self.key

    def group(self, set_name: str) -> str:
        if set_name == DIMENSIONS:
            return ("3D" if self.is_solid else "2D") if self in ADVANCED else NONE
        found = [value for value, keys in GROUPS[set_name].items() if self.key in keys]
        return found[0] if found else NONE


SHAPES = tuple(Shape(key) for key in (*FLAT_KEYS, *FACES))
FLAT_SHAPES = [shape for shape in SHAPES if not shape.is_solid]
SOLIDS = [shape for shape in SHAPES if shape.is_solid]
ADVANCED = [
    shape for shape in SHAPES if any(shape.key in keys for keys in GROUPS["Advanced"].values())
]
OBJECT_SETS = ("Things", "Faces")
OBJECT_SHAPES = [
    shape for shape in SHAPES if any(shape.group(each) != NONE for each in OBJECT_SETS)
]


@dataclass(frozen=True)
class Card:
    kind: str = "Picture"
    variant: str = "1"
    size: str = "large"
    rotation: str = "0"

    def fields(self) -> tuple[str, str, str, str]:
        return self.kind, self.variant, self.size, self.rotation


@dataclass(frozen=True)
class Level:
    pairs: int
    set: str
    a: Card
    b: Card


RANDOM = "Random"
LEVELS = [
    Level(3, "Basic", Card(variant="1"), Card(variant="2")),
    Level(3, "Basic", Card(variant=RANDOM), Card(variant=RANDOM)),
    Level(4, "Flat", Card(size=RANDOM), Card(variant=RANDOM, size=RANDOM)),
    Level(4, "Flat", Card("Picture", RANDOM, RANDOM, RANDOM), Card("Picture", RANDOM, RANDOM, RANDOM)),
    Level(3, "Things", Card(variant=RANDOM), Card("Object")),
    Level(4, "Things", Card("Object"), Card(variant=RANDOM, size=RANDOM, rotation=RANDOM)),
    Level(3, "Basic", Card(variant=RANDOM, size="medium"), Card("Name")),
    Level(5, "Names", Card("Name"), Card(variant=RANDOM, rotation="45")),
    Level(5, "Sides", Card("Attribute"), Card(variant=RANDOM, size=RANDOM)),
    Level(4, "Basic_3D", Card(variant="N/A", size=RANDOM), Card(variant=RANDOM, size=RANDOM)),
    Level(5, "Faces", Card("Attribute"), Card("Object")),
    Level(5, "Advanced", Card(), Card("Name")),
]  # fmt: skip

LESSONS = [game("ShapeMatching", MATH, span=(1, 5), levels=range(1, len(LEVELS) + 1))]


def _shape_row(shape: Shape) -> list[str]:
    attributes = [shape.sides, shape.faces]
    names = [shape.name]
    groups = [shape.group(column) for column in SETS]
    return [shape.key, *attributes, *names, *groups]


def _records() -> Iterator[list[object]]:
    for number, level in enumerate(LEVELS, 1):
        for sheet in range(1, WORKSHEETS + 1):
            for problem in range(1, PROBLEMS + 1):
                head = ["en-US", number, sheet, problem, level.pairs, "NO", level.set]
                yield [*head, *level.a.fields(), *level.b.fields()]


def table() -> str:
    counts = [len(SHAPES), len(ATTRIBUTES), len(LOCALES), len(SETS)]
    lines = [
        "# shapes, attribute columns, locale columns, set columns; then their names",
        "\t".join(str(count) for count in counts),
        "\t".join(["Shape_Key", *ATTRIBUTES, *LOCALES, *SETS]),
        "# shape\t" + "\t".join([*ATTRIBUTES, *LOCALES, *SETS]),
        *("\t".join(_shape_row(shape)) for shape in SHAPES),
        "# language level worksheet problem pairs mark set, then kind variant size turn of A and B",
        *("\t".join(str(field) for field in record) for record in _records()),
    ]
    return "\n".join(lines) + "\n"
