"""The labeling game's levels: one word on a picture, then up to seven, with long words that
shrink on their cards, and two or three pictures a level."""

from collections.abc import Iterator
from dataclasses import dataclass

from content.core.lessons import LITERACY, game

#: Pictures of things that belong together, the first word's label the large one.
THEMES = {
    "farm": ["cow", "pig", "hen", "duck", "goat", "horse", "sheep"],
    "fruit": ["apple", "pear", "banana", "grapes", "lemon", "cherry", "watermelon"],
    "body": ["hand", "foot", "nose", "ear", "eye", "lips", "tooth"],
    "road": ["car", "bus", "van", "truck", "bike", "train", "helicopter"],
    "home": ["bed", "lamp", "chair", "sofa", "clock", "door", "window"],
    "zoo": ["lion", "zebra", "giraffe", "monkey", "hippo", "elephant", "kangaroo"],
    "toys": ["ball", "kite", "drum", "robot", "teddy", "balloon", "xylophone"],
    "kitchen": ["cup", "pot", "spoon", "bowl", "knife", "mug", "jar"],
    "sea": ["fish", "crab", "shark", "octopus", "shell", "boat", "jellyfish"],
    "clothes": ["hat", "shoe", "dress", "coat", "shirt", "gloves", "scarf"],
}

#: The picture on the sheet, in the game's area (y up): left, top, width and height.
PICTURE = (250, 1450, 1610, 1360)
LARGE, SMALL = (557, 186), (442, 186)
#: How many things stand in each row of a picture of so many words, first row on top: never more
#: than three, and two in the row of the large label, so that the labels of a row do not touch.
ROWS = {1: [1], 2: [2], 3: [1, 2], 4: [2, 2], 5: [2, 3], 6: [2, 2, 2], 7: [2, 3, 2]}
THING_SIZE = {1: 440, 2: 330, 3: 215}  # by the number of rows
MAIN_THING = 1.2  # the first word's thing, which has the large label, stands out as large
LABEL_GAP = 30  # between a thing and its label
THING_INK = 0.9  # of a thing's square that its drawing fills


@dataclass(frozen=True)
class Place:
    """Where a thing stands, and its label's middle, in the game's area (y up)."""

    x: float
    y: float
    size: float
    label_y: float


def places(count: int) -> list[Place]:
    """Things spread over the whole picture in rows, each with its label below it: a row as tall
    as its largest thing and its label, the rows as far apart as the picture leaves room for."""
    left, top, width, height = PICTURE
    rows = ROWS[count]
    size = THING_SIZE[len(rows)]
    main = (size * MAIN_THING, LARGE[1])  # the first word's thing and label
    things = [[main if row == column == 0 else (size, SMALL[1]) for column in range(length)]
              for row, length in enumerate(rows)]  # fmt: skip
    talls = [max(THING_INK * thing + LABEL_GAP + label for thing, label in row) for row in things]
    spacing = (height - sum(talls)) / (len(rows) + 1)
    placed: list[Place] = []
    row_top = top - spacing
    for row, tall in zip(things, talls):
        for column, (thing, label) in enumerate(row):
            x = left + width * (column + 0.5) / len(row)
            ink_top = row_top + thing * (1 - THING_INK) / 2  # the square reaches past its drawing
            placed.append(Place(x, ink_top - thing / 2, thing, row_top - tall + label / 2))
        row_top -= tall + spacing
    return placed


@dataclass(frozen=True)
class Level:
    words: int
    themes: tuple[str, ...]


LEVELS = [
    Level(1, ("farm", "fruit")),
    Level(2, ("kitchen", "road")),
    Level(3, ("farm", "home", "sea")),
    Level(3, ("body", "toys")),
    Level(4, ("fruit", "kitchen")),
    Level(4, ("zoo", "road", "home")),
    Level(5, ("sea", "clothes")),
    Level(6, ("body", "farm")),
    Level(7, ("toys", "clothes")),
    Level(7, ("fruit", "zoo", "road")),
]

LESSONS = [game("Labeling", LITERACY, span=(3, 9), levels=range(1, len(LEVELS) + 1))]


def picture_file(theme: str, words: int) -> str:
    return f"{theme}_{words}.png"


def corner(index: int, count: int) -> str:
    """The label's top-left corner, as "x.y"."""
    width, height = LARGE if index == 0 else SMALL
    place = places(count)[index]
    return f"{place.x - width / 2:.0f}.{place.label_y + height / 2:.0f}"


def puzzles() -> Iterator[tuple[int, str, list[str]]]:
    for number, level in enumerate(LEVELS, 1):
        for theme in level.themes:
            yield number, theme, THEMES[theme][: level.words]


def rows() -> Iterator[tuple[object, ...]]:
    for number, theme, words in puzzles():
        triples = [
            cell
            for index, word in enumerate(words)
            for cell in (word, corner(index, len(words)), word)
        ]
        end = [""] if len(words) < 7 else []
        yield ("en-US", number, 1, picture_file(theme, len(words)), *triples, *end)


def speeches() -> set[str]:
    return {word for _, _, words in puzzles() for word in words}
