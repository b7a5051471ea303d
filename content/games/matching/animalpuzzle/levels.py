"""The animal puzzle's pictures and how each level cuts them: two pieces at first, sixteen at the
last level, two puzzles a level."""

from collections.abc import Callable, Iterator
from dataclasses import dataclass

from content.core.lessons import LITERACY, MATH, game
from content.games.matching.animalpuzzle.jigsaw import Jigsaw
from content.kit import *

PICTURE = (2407, 1296)


@dataclass(frozen=True)
class Animal:
    word: str
    illustration: str
    setting: Callable[[float, float, int], Art]
    text: str

    @property
    def folder(self) -> str:
        return self.word.capitalize() + "/"


ANIMALS = (
    Animal("cat", "cat", scenery.meadow, "The cat sits on the grass."),
    Animal("duck", "duck", scenery.pond, "The duck swims on the pond."),
    Animal("lion", "lion", scenery.savanna, "The lion rests in the sun."),
    Animal("frog", "frog", scenery.pond, "The frog jumps by the water."),
    Animal("fish", "tropical-fish", scenery.underwater, "The fish swims in the sea."),
    Animal("rabbit", "rabbit", scenery.meadow, "The rabbit hops in the field."),
    Animal("owl", "owl", scenery.forest, "The owl looks out of the wood."),
    Animal("elephant", "elephant", scenery.savanna, "The elephant walks to the water."),
    Animal("turtle", "turtle", scenery.beach, "The turtle walks on the sand."),
    Animal("cow", "cow", scenery.meadow, "The cow eats the green grass."),
    Animal("monkey", "monkey", scenery.forest, "The monkey climbs the tree."),
    Animal("pig", "pig", scenery.meadow, "The pig plays in the mud."),
)


@dataclass(frozen=True)
class Cut:
    columns: int
    rows: int
    stencil: bool = False  # the depth shows cut to the picture's own outline
    written_layers: bool = False  # the rows name each piece's depth and shadow

    @property
    def name(self) -> str:
        return f"{self.columns}x{self.rows}"

    def size(self) -> tuple[float, float]:
        width, height = PICTURE
        return width / self.columns, height / self.rows

    def jigsaw(self, animal: Animal) -> Jigsaw:
        """How the animal's picture is cut: the same for cuts of the same pieces."""
        return Jigsaw(self.columns, self.rows, *self.size(), seed=f"{animal.word}:{self.name}")

    @property
    def board(self) -> str:
        return f"board_{self.name}.png"  # its corners are round, and clear


#: Each level's two puzzles, as an animal and a cut.
LEVELS: list[tuple[tuple[int, Cut], tuple[int, Cut]]] = [
    ((0, Cut(2, 1)), (1, Cut(1, 2))),
    ((2, Cut(3, 1)), (3, Cut(2, 1, written_layers=True))),
    ((4, Cut(2, 2)), (5, Cut(3, 1))),
    ((6, Cut(2, 2, stencil=True)), (7, Cut(4, 1))),
    ((8, Cut(3, 2)), (9, Cut(2, 2, written_layers=True))),
    ((10, Cut(3, 2)), (11, Cut(2, 3))),
    ((0, Cut(3, 2, stencil=True)), (1, Cut(3, 2, written_layers=True))),
    ((2, Cut(4, 2)), (3, Cut(3, 2))),
    ((4, Cut(4, 2, written_layers=True)), (5, Cut(2, 4))),
    ((6, Cut(3, 3)), (7, Cut(4, 2, stencil=True))),
    ((8, Cut(3, 3, written_layers=True)), (9, Cut(5, 2))),
    ((10, Cut(5, 2)), (11, Cut(3, 3))),
    ((0, Cut(4, 3)), (1, Cut(4, 3, stencil=True))),
    ((2, Cut(4, 3, written_layers=True)), (3, Cut(5, 2))),
    ((4, Cut(4, 3)), (5, Cut(3, 4))),
    ((6, Cut(5, 3)), (7, Cut(5, 3, written_layers=True))),
    ((8, Cut(4, 4)), (9, Cut(4, 4, stencil=True))),
]  # fmt: skip

LESSONS = [
    game("AnimalPuzzle", MATH, span=(0, 6), levels=range(1, len(LEVELS) + 1)),
    game("AnimalPuzzle", LITERACY, span=(1, 7), levels=range(1, len(LEVELS) + 1)),
]


def cuts_of(index: int) -> list[Cut]:
    """Every cut of an animal's picture that some level plays."""
    found: list[Cut] = []
    for puzzles in LEVELS:
        for animal, cut in puzzles:
            if animal == index and cut not in found:
                found.append(cut)
    return found


def piece_name(cut: Cut, column: int, row: int) -> str:
    return f"piece_{cut.name}{'w' if cut.written_layers else ''}_{column}_{row}"


def layer_name(cut: Cut, column: int, row: int, kind: str) -> str:
    """The depth or shadow picture's name: the piece's name followed by the kind unless the rows
    write another."""
    name = piece_name(cut, column, row)
    return f"{kind}_{name}" if cut.written_layers else f"{name}{kind}"


def rows() -> Iterator[tuple[object, ...]]:
    width, height = PICTURE
    for level, puzzles in enumerate(LEVELS, 1):
        for index, cut in puzzles:
            animal = ANIMALS[index]
            stencil = "stencil.png" if cut.stencil else "x"
            count = cut.columns * cut.rows
            yield ("en-US", level, 0, animal.word, animal.folder, cut.board, count, stencil,
                   animal.text)  # fmt: skip
            piece_width, piece_height = cut.size()
            jigsaw = cut.jigsaw(animal)
            for row in range(cut.rows):
                for column in range(cut.columns):
                    name = piece_name(cut, column, row)
                    written = cut.written_layers
                    depth = layer_name(cut, column, row, "depth") if written else "x"
                    shadow = layer_name(cut, column, row, "shadow") if written else "x"
                    # The lower left corner of the piece's picture, which reaches past its cell.
                    left, _, _, bottom = jigsaw.reach(column, row)
                    x = column * piece_width - left
                    y = height - (row + 1) * piece_height - bottom
                    yield (0, name, f"{x:.1f}", f"{y:.1f}", depth, shadow)
