"""The words that all the word games draw from, each with its picture and its voice."""

import re
from dataclasses import dataclass
from pathlib import Path

from content.common.word_drawings import DRAWINGS
from content.kit import Art, Pack, Sound, emoji, say

TABLE = Path(__file__).with_suffix(".tsv")
OUR_OWN_DRAWING = "*"
#: Consonant, vowel, consonant, each making its plain sound: not as in "gem" or "cow".
SOUNDED_OUT = re.compile("(?![cg][ei])[^aeiou][aeiou][^aeiourwy]")
#: The longest word of grades 2, 3 and 4; grade 5 has the rest.
GRADE_LENGTHS = (4, 5, 6)
#: What is not counted, and so comes without "a": some milk, not a milk.
UNCOUNTED = frozenset(
    "ice tea corn milk rice meat salt soup honey juice bread cheese butter popcorn chocolate"
    " broccoli rain snow water yarn soap earth".split()
)


@dataclass(frozen=True)
class Word:
    text: str
    topic: str
    illustration: str

    @property
    def grade(self) -> int:
        """1 for three letters that can be sounded out one by one, then 2 to 5 by length."""
        if SOUNDED_OUT.fullmatch(self.text):
            return 1
        return 2 + sum(len(self.text) > longest for longest in GRADE_LENGTHS)

    @property
    def is_counted(self) -> bool:
        """Whether a sentence may say "a" or "an" before it."""
        return self.text not in UNCOUNTED

    @property
    def voice(self) -> Sound:
        return say(self.text)

    def picture(self, size: float) -> Art:
        """The thing itself, in a square, on a clear ground."""
        if self.illustration == OUR_OWN_DRAWING:
            return DRAWINGS[self.text]().fit(size)
        return emoji(self.illustration, size)


def _read_table() -> dict[str, Word]:
    rows = (Word(*line.split("\t")) for line in TABLE.read_text().splitlines()[1:])
    return {word.text: word for word in sorted(rows, key=lambda word: (word.grade, len(word.text)))}


#: Every word by its text, easiest first.
WORDS = _read_table()


def words(grade: int = 0, topic: str = "", pattern: str = ".*") -> list[Word]:
    """The words, easiest first, of a grade, of a topic, or that match a pattern such as ".at"."""
    return [
        word
        for word in WORDS.values()
        if grade in (0, word.grade)
        and topic in ("", word.topic)
        and re.fullmatch(pattern, word.text)
    ]


def share_word_voices(pack: Pack, *texts: str) -> None:
    """Gives any words, in the vocabulary or not, their file in WordVoice/."""
    for text in texts:
        pack.share(f"WordVoice/{text}.m4a", say(text.lower()))


def recipe(pack: Pack) -> None:
    share_word_voices(pack, *WORDS)
