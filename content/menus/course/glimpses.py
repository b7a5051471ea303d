"""Three glimpses of each level's lessons, for the popup in front of its placement quiz."""

from content.kit import *
from content.menus.courses import LITERACY, MATH

SIZE = (300, 250)

#: From level 1: what each glimpse pictures, how many times, and what it says.
GLIMPSES = {
    "en/L": (
        (("red-apple", 1, "A a"), ("bus", 1, "B b")),
        (("sun", 1, "s"), ("fish", 1, "f"), ("tent", 1, "t")),
        (("cat", 1, "cat"), ("bed", 1, "bed"), ("pig", 1, "pig")),
        (("dog", 1, "d o g"), ("fox", 1, "f _ x"), ("bat", 1, "b _ t")),
        (("frog", 1, "fr og"), ("ship", 1, "sh ip"), ("drum", 1, "dr um")),
        (("rabbit", 1, "rabbit"), ("rocket", 1, "rocket"), ("monkey", 1, "monkey")),
        (("duck", 1, "I see a duck."), ("rooster", 1, "It can crow."), ("ant", 1, "It is small.")),
        (("honeybee", 1, "Who hums?"), ("snail", 1, "Who is slow?"), ("owl", 1, "Who hoots?")),
        (("open-book", 1, "Read a story."), ("ear", 1, "Listen."), ("pencil", 1, "Answer.")),
        (("books", 1, "stories"), ("memo", 1, "sentences"), ("trophy", 1, "the big test")),
    ),
    "math/M": (
        (("strawberry", 6, "6"), ("lady-beetle", 8, "8")),
        (("balloon", 4, "3 + 1"), ("tulip", 5, "3 + 2"), ("railway-car", 3, "11  12  13")),
        (("banana", 3, "3 − 1"), ("baby-chick", 4, "4 − 2"), ("railway-car", 3, "18  19  20")),
        (("mango", 7, "4 + 3"), ("cookie", 4, "4 − 4"), ("railway-car", 3, "21  22  23")),
        (("egg", 7, "7 − 2"), ("fish", 9, "5 + 4"), ("railway-car", 3, "39  40  41")),
        (("star", 9, "9 − 4"), ("honeybee", 8, "6 + 2"), ("railway-car", 3, "59  60  61")),
        (("ant", 8, "8 − 5"), ("butterfly", 7, "2 + 5"), ("railway-car", 3, "79  80  81")),
        (("cherries", 9, "6 + 3"), ("shamrock", 6, "6 − 4"), ("railway-car", 3, "98  99  100")),
        (("snail", 8, "4 + 4"), ("beetle", 9, "9 − 7"), ("railway-car", 2, "101  102")),
        (("abacus", 1, "sums"), ("pencil", 1, "numbers"), ("trophy", 1, "the big test")),
    ),
}


def _glimpse(colour: str, picture: str, count: int, words: str) -> Art:
    columns = count if count <= 3 else (count + 1) // 2
    things = grid([emoji(picture)] * count, columns, 10).fit(250, 136)
    caption = text(words, 56, max_width=270)
    return rect(*SIZE, lighter(colour, 0.7), 20).holding(things.at(150, 88), caption.at(150, 202))


def recipe(pack: Pack) -> None:
    pack = pack.folder("CoopScene/LevelOpenPopup/ScreenShot")
    for course, (series, levels) in zip((LITERACY, MATH), GLIMPSES.items()):
        for level, glimpses in enumerate(levels, 1):
            pictures = (_glimpse(course.wall, *glimpse) for glimpse in glimpses)
            pack.add_frames(f"{series}{level}_{{}}.png", pictures)
