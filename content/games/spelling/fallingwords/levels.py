"""The falling-words game's levels: from single keys, over word families, to long words."""

from collections.abc import Iterable

from content.common.vocabulary import Word, words
from content.core.lessons import LITERACY, game
from content.kit import text

FONT_SIZE = 75
WIDEST_WORD = 270  # what a bubble holds

DEFAULTS = {
    "target_hit_count": 10,
    "prelude_duration": 0.5,
    "target_falling_duration": 16,
    "word_regen_cooltime": 4,
    "words": list("aeiou"),
}

#: Words that have no picture, and so are not in the vocabulary.
LITTLE_WORDS = "am an at go he in is it me no on up we".split()
SHORT_FORMS = "it's he's she's let's can't don't isn't we're".split()


def _texts(pool: Iterable[Word]) -> list[str]:
    return [word.text for word in pool if text(word.text, FONT_SIZE).width <= WIDEST_WORD]


def _level(pool: Iterable[str], fall: float = 0, pause: float = 0, hits: int = 0) -> dict:
    """What is not given is left to the defaults."""
    settings = {
        "target_hit_count": hits,
        "target_falling_duration": fall,
        "word_regen_cooltime": pause,
        "words": list(pool),
    }
    return {key: value for key, value in settings.items() if value}


LEVELS = [
    _level([], fall=12, pause=3, hits=8),
    _level("asdfghjkl", fall=12, pause=3),
    _level("qwertyuiop", fall=12, pause=3),
    _level("zxcvbnm", fall=10, pause=2.5),
    _level(LITTLE_WORDS),
    _level(_texts(words(pattern=".at")), hits=8),
    _level(_texts(words(pattern="(ca|ba|be).")), hits=8),
    _level(_texts(words(grade=1))),
    _level(_texts(words(grade=2, topic="animal")), fall=20, pause=5),
    _level(_texts(words(grade=2, pattern="....")), fall=18, pause=4.5, hits=12),
    _level(SHORT_FORMS, fall=22, pause=5.5, hits=8),
    _level(_texts(words(grade=3)), fall=22, pause=5.5),
    _level(_texts(words(grade=4)), fall=24, pause=6) | {"prelude_duration": 1},
]

LESSONS = [
    game("DoraVira", LITERACY, span=(1, 4), levels=range(1, 9)),
    game("DoraVira", LITERACY, span=(5, 9), levels=range(9, len(LEVELS) + 1)),
]


def level_file() -> dict:
    numbered = [{"level_number": number} | level for number, level in enumerate(LEVELS, 1)]
    return {"defaults": DEFAULTS, "levels": numbered}
