"""The wooden puzzles' levels: a few pieces lying about the board first, then ordered play from a
deck of three, then the same in a random order, from capitals to small letters and from digits to
numbers of two."""

import math
from collections.abc import Iterator
from dataclasses import dataclass

from content.core.lessons import LITERACY, MATH, game

LANGUAGES = ("en-US", "sw-TZ", "hi-IN", "ur-IN", "bn-IN")
FREE, ORDERED, RANDOM = "FreePuzzle", "OrderedPuzzle", "RandomOrderedPuzzle"

BOARD = {FREE: (1400, 1000), ORDERED: (1800, 1400)}
#: Kept clear at each side of a board, so that the outer holes stand as far from its edge as from
#: each other.
BOARD_BORDER = 36
#: The least room between two holes of a row, and between a hole and the board's side: 32 pixels
#: in a window of 1024 x 768, where an ordered board is shown at 0.4.
HOLE_GAP = 80
BOARD_FILE = {FREE: "board_free.png", ORDERED: "board_ordered.png"}


@dataclass(frozen=True)
class Kind:
    """The pieces of one folder: their motifs and their letter size in each play."""

    name: str
    size: dict[str, float]


CAPITALS = Kind("capitals", {FREE: 190, ORDERED: 270})
SMALL = Kind("small", {FREE: 190, ORDERED: 270})
DIGITS = Kind("digits", {FREE: 190, ORDERED: 270})
# Five numbers of two signs to a row of the ordered board stand HOLE_GAP apart at 190.
NUMBERS = Kind("numbers", {FREE: 170, ORDERED: 190})


@dataclass(frozen=True)
class Sheet:
    play: str
    kind: Kind
    motifs: tuple[str, ...]

    @property
    def layout(self) -> str:
        return FREE if self.play == FREE else ORDERED

    @property
    def folder(self) -> str:
        return f"{self.kind.name}_{self.layout.lower()}"

    @property
    def letter_size(self) -> float:
        return self.kind.size[self.layout]


def _sheets(play: str, kind: Kind, *groups: str) -> list[Sheet]:
    return [Sheet(play, kind, tuple(group.split())) for group in groups]


def _numbers(first: int, last: int, step: int = 1) -> str:
    return " ".join(str(n) for n in range(first, last + 1, step))


ALPHABET_LEVELS = [
    _sheets(FREE, CAPITALS, "A B C D E", "F G H I J", "K L M N O"),
    _sheets(FREE, CAPITALS, "P Q R S T", "U V W X Y Z", "A E I O U"),
    _sheets(ORDERED, CAPITALS, "A B C D E F G", "H I J K L M N"),
    _sheets(ORDERED, CAPITALS, "O P Q R S T U", "T U V W X Y Z"),
    _sheets(RANDOM, CAPITALS, "A B C D E F G H I J", "K L M N O P Q R S T"),
    _sheets(FREE, SMALL, "a b c d e", "f g h i j", "k l m n o"),
    _sheets(FREE, SMALL, "p q r s t", "u v w x y z", "b d p q"),
    _sheets(ORDERED, SMALL, "a b c d e f g", "h i j k l m n", "o p q r s t u"),
    _sheets(RANDOM, SMALL, "a b c d e f g h i j", "k l m n o p q r s t"),
    _sheets(RANDOM, SMALL, "q r s t u v w x y z", "m n u v w", "b d p q g"),
]

NUMBER_LEVELS = [
    _sheets(FREE, DIGITS, "1 2 3 4 5", "5 4 3 2 1"),
    _sheets(FREE, DIGITS, "6 7 8 9 0", "0 2 4 6 8", "1 3 5 7 9"),
    _sheets(ORDERED, DIGITS, "0 1 2 3 4 5", "4 5 6 7 8 9"),
    _sheets(ORDERED, DIGITS, _numbers(0, 9), _numbers(1, 9)),
    _sheets(RANDOM, DIGITS, _numbers(0, 9), _numbers(1, 9)),
    _sheets(FREE, NUMBERS, _numbers(10, 15), _numbers(15, 20)),
    _sheets(ORDERED, NUMBERS, _numbers(10, 17), _numbers(13, 20)),
    _sheets(RANDOM, NUMBERS, _numbers(10, 19), _numbers(11, 20)),
    _sheets(ORDERED, NUMBERS, _numbers(10, 90, 10), _numbers(20, 100, 10)[:-4]),
    _sheets(RANDOM, NUMBERS, "12 21 13 31 14 41", _numbers(10, 90, 10)),
]

LESSONS = [
    game("AlphabetPuzzle", LITERACY, span=(0, 3), levels=range(1, len(ALPHABET_LEVELS) + 1)),
    game("NumberPuzzle", MATH, span=(0, 3), levels=range(1, len(NUMBER_LEVELS) + 1)),
]

HEADER = ("#language", "level", "worksheet", "problem", "motif", "x", "y", "face", "depth")
UNUSED = "-"


def slot_places(count: int, layout: str) -> list[tuple[float, float]]:
    """Centres in a grid of one or two rows, in the board's pixels from its lower-left corner."""
    width, height = BOARD[layout]
    inner = width - 2 * BOARD_BORDER
    rows = 1 if count <= 3 else 2
    columns = math.ceil(count / rows)
    places = []
    for index in range(count):
        row, column = divmod(index, columns)
        in_row = min(columns, count - row * columns)
        x = BOARD_BORDER + inner * (column + 0.5) / in_row
        y = height * (1 - (row + 0.5) / rows)
        places.append((round(x), round(y)))
    return places


def file_names(motif: str) -> tuple[str, str, str, str]:
    stem = motif.lower()
    return f"{stem}_face.png", f"{stem}_depth.png", f"{stem}_shadow.png", f"{stem}_slot.png"


def rows(levels: list[list[Sheet]]) -> Iterator[tuple[object, ...]]:
    for language in LANGUAGES:
        for level, sheets in enumerate(levels, 1):
            for number, sheet in enumerate(sheets, 1):
                head = (language, level, number)
                yield *head, "__GAME_ID__", sheet.play, sheet.folder, BOARD_FILE[sheet.layout], *[
                    UNUSED
                ] * 4
                places = slot_places(len(sheet.motifs), sheet.layout)
                for problem, (motif, (x, y)) in enumerate(zip(sheet.motifs, places), 1):
                    yield *head, problem, motif, x, y, *file_names(motif)
