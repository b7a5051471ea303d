"""Bird phonics' levels: two sounds a level, from single letters over digraphs to vowel teams,
and at the end two that mix sounds met before. Every word shows its sound's letters marked."""

import random
from collections.abc import Iterator
from dataclasses import dataclass

from content.core.lessons import LITERACY, game

WORKSHEETS = 3
PROBLEMS = 3
BREADS = 4
KEYS = ("blue", "red")


@dataclass(frozen=True)
class Level:
    sounds: tuple[str, str]  # the blue bird's and the red bird's
    words: tuple[tuple[str, ...], tuple[str, ...]]

    def __post_init__(self) -> None:
        for own, other, words in ((0, 1, self.words[0]), (1, 0, self.words[1])):
            for word in words:
                if self.sounds[own] not in word or self.sounds[other] in word:
                    raise ValueError(f"{word} must hold {self.sounds[own]} alone")


def _level(blue: str, red: str, blue_words: str, red_words: str) -> Level:
    return Level((blue, red), (tuple(blue_words.split()), tuple(red_words.split())))


LEVELS = [
    _level("s", "m", "sun sit sock bus gas yes sad six", "map mop man jam ham mud mix hum"),
    _level("t", "p", "ten tub cat hat net tin sit bat", "pan pig pen cup lip cap map pod"),
    _level("a", "i", "cat bag hat jam van man ran pan", "pin big lid fin wig hit dig six"),
    _level("b", "d", "bat bus web bag cab tub bell bug", "dog dig lid red mud duck sad pod"),
    _level(
        "sh",
        "ch",
        "ship shop fish dish shell wish shed cash",
        "chip chin chop rich much chat chick lunch",
    ),
    _level(
        "th",
        "ng",
        "thin moth bath path thick with tenth thud",
        "ring king sing long wing song hang lung",
    ),
    _level(
        "ck",
        "ll",
        "duck sock kick back neck rock lock pack",
        "bell hill doll ball well fill tell pull",
    ),
    _level(
        "ee",
        "oo",
        "bee tree feet see sheep green seed jeep",
        "moon food spoon zoo boot pool roof room",
    ),
    _level(
        "ai",
        "oa",
        "rain tail snail mail paint sail wait train",
        "boat goat coat road soap toad loaf foam",
    ),
    _level(
        "ar",
        "or",
        "car star farm park jar card shark yard",
        "fork corn horn sort born torn storm cord",
    ),
    _level(
        "sh",
        "th",
        "shop fish dish wish shed cash ship shell",
        "thin moth bath path thick with thud tenth",
    ),
    _level(
        "ee",
        "ai",
        "bee tree feet sheep green seed jeep see",
        "rain tail snail mail paint sail wait train",
    ),
]

LESSONS = [game("BirdPhonics", LITERACY, span=(1, 4), levels=range(1, len(LEVELS) + 1))]

HEADER = ("#tag", "level", "worksheet", "-", "blue sound", "red sound") + tuple(
    f"word {n} {cell}"
    for n in range(1, BREADS + 1)
    for cell in ("text", "sound", "bird", "letters")
)


def sound_file(sound: str) -> str:
    return f"phonic_{sound}.m4a"


def word_file(word: str) -> str:
    return f"word_{word}.m4a"


def highlight(word: str, sound: str) -> str:
    """The 1-based places of the sound's letters, as "1,2"."""
    start = word.index(sound)
    return ",".join(str(place + 1) for place in range(start, start + len(sound)))


def _breads(level: Level, dice: random.Random) -> list[tuple[int, str]]:
    """Two, or now and then three, for one bird, and the rest for the other."""
    blue_count = dice.choice((2, 2, 1, 3))
    counts = (blue_count, BREADS - blue_count)
    return [
        (bird, word) for bird in (0, 1) for word in dice.sample(level.words[bird], counts[bird])
    ]


def rows() -> Iterator[tuple[object, ...]]:
    dice = random.Random(4)
    for number, level in enumerate(LEVELS, 1):
        for sheet in range(1, WORKSHEETS + 1):
            for _ in range(PROBLEMS):
                cells: list[object] = ["en", number, sheet, ""]
                cells += [sound_file(sound) for sound in level.sounds]
                for bird, word in _breads(level, dice):
                    sound = level.sounds[bird]
                    cells += [
                        word,
                        word_file(word),
                        KEYS[bird],
                        highlight(word, sound),
                    ]
                yield tuple(cells)
