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

#: Where the things stand on the game's area, y up; each label lies below its thing.
PLACES = [(440, 1390), (960, 1390), (1440, 1390), (440, 940), (960, 940), (1440, 940), (960, 490)]
LABEL_DROP = 215
LARGE, SMALL = (557, 186), (442, 146)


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


def label_centre(index: int) -> tuple[float, float]:
    x, y = PLACES[index]
    return x, y - LABEL_DROP


def corner(index: int) -> str:
    """The label's top-left corner, as "x.y"."""
    width, height = LARGE if index == 0 else SMALL
    x, y = label_centre(index)
    return f"{x - width / 2:.0f}.{y + height / 2:.0f}"


def puzzles() -> Iterator[tuple[int, str, list[str]]]:
    for number, level in enumerate(LEVELS, 1):
        for theme in level.themes:
            yield number, theme, THEMES[theme][: level.words]


def rows() -> Iterator[tuple[object, ...]]:
    for number, theme, words in puzzles():
        triples = [cell for index, word in enumerate(words) for cell in (word, corner(index), word)]
        end = [""] if len(words) < 7 else []
        yield ("en-US", number, 1, picture_file(theme, len(words)), *triples, *end)


def speeches() -> set[str]:
    return {word for _, _, words in puzzles() for word in words}
