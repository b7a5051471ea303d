"""Spoken words, narration with the time of each word, and the sounds of letters."""

import io
from dataclasses import dataclass

import numpy as np

from content.builder import cache as store
from content.builder.asset import fingerprint
from content.kit import synthesisers
from content.kit.media import RATE
from content.kit.sound import Sound, faded, levelled, resampled

#: How much slower than an adult's talk the school speaks.
SLOWNESS = 1.2
#: What lies below this share of the peak at either end is trimmed, but for a margin in seconds.
QUIET = 0.012
MARGIN = 0.04
TYPOGRAPHY = str.maketrans("‘’“”–—", "''\"\"--")

#: Letter names, spelled so that the synthesiser cannot take them for words.
LETTER_NAMES = dict(
    zip(
        "abcdefghijklmnopqrstuvwxyz",
        "ey1,b iy1,s iy1,d iy1,iy1,eh1 f,jh iy1,ey1 ch,ay1,jh ey1,k ey1,eh1 l,eh1 m,eh1 n,ow1,"
        "p iy1,k y uw1,aa1 r,eh1 s,t iy1,y uw1,v iy1,d ah1 b ax l y uw0,eh1 k s,w ay1,z iy1".split(
            ","
        ),
    )
)

#: The phones of the sound that each letter, or group of letters, makes.
PHONICS = {
    **{letter: letter for letter in "bdfgklmnprstvwyz"},
    **{"a": "ae1", "e": "eh1", "i": "ih1", "o": "aa1", "u": "ah1"},
    **{"c": "k", "h": "hh", "j": "jh", "q": "k w", "x": "k s"},
    **{
        "ch": "ch",
        "sh": "sh",
        "th": "th",
        "ng": "ng",
        "ck": "k",
        "qu": "k w",
        "wh": "w",
        "ph": "f",
    },
    **{"ai": "ey1", "ay": "ey1", "ee": "iy1", "ea": "iy1", "igh": "ay1", "ie": "ay1", "oa": "ow1"},
    **{"oo": "uw1", "ue": "uw1", "ew": "uw1", "ow": "aw1", "ou": "aw1", "oi": "oy1", "oy": "oy1"},
    **{"ar": "aa1 r", "or": "ao1 r", "er": "er1", "ir": "er1", "ur": "er1", "aw": "ao1"},
    **{"ll": "l", "ss": "s", "ff": "f", "zz": "z"},
}

#: Phones that are heard only as they open into a vowel, and the seconds of it that are kept.
RELEASES = {
    **dict.fromkeys(("p", "t", "k", "ch", "hh"), 0.03),
    **dict.fromkeys(("b", "d", "g", "jh", "w", "y"), 0.11),
}
#: Phones without voice, which would be harsh at the level of a vowel.
HISSES = frozenset(("p", "t", "k", "ch", "hh", "f", "s", "sh", "th"))
HISS_LEVEL = 0.6
HELD_SLOWNESS = 2.4
RELEASED_SLOWNESS = 1.4


@dataclass(frozen=True)
class SpokenWord:
    text: str
    start: float
    end: float


@dataclass(frozen=True)
class Speech(Sound):
    """Something said, trimmed and levelled. It is spoken once and then kept in the cache."""

    text: str
    language: str = "en"
    slowness: float = SLOWNESS
    phones: bool = False
    #: If set, the seconds of the last phone after which the sound is cut off.
    release: float = 0

    made_with = (*Sound.made_with, synthesisers.__name__)

    def samples(self) -> np.ndarray:
        return self._recording()["samples"].astype(float)

    @property
    def words(self) -> list[SpokenWord]:
        """Each blank-separated word of English text, with its times from the synthesiser."""
        words, spans = self.text.split(), self._recording()["spans"].tolist()
        if len(words) != len(spans):
            raise ValueError(f"{self.text!r} was spoken as {len(spans)} words, not {len(words)}")
        return [SpokenWord(word, *span) for word, span in zip(words, spans)]

    def _recording(self) -> np.lib.npyio.NpzFile:
        return np.load(io.BytesIO(store.fetch(fingerprint(self, "recording"), self._record)))

    def _record(self) -> bytes:
        if self.language == "en":
            spoken = synthesisers.flite(self.text.translate(TYPOGRAPHY), self.slowness, self.phones)
        else:
            spoken = synthesisers.espeak(self.text, self.slowness, self.language)
        samples = resampled(spoken.samples, RATE / spoken.rate)
        if self.phones:  # A lone consonant is hardly louder than the breath around it.
            (start, _), (last_start, end) = spoken.spans[0], spoken.spans[-1]
            end = last_start + self.release if self.release else end + MARGIN
            samples = samples[: round(end * RATE)]
            samples[: round((start - MARGIN) * RATE)] = 0
        heard = np.flatnonzero(np.abs(samples) > QUIET * np.abs(samples).max())
        if not len(heard):
            raise ValueError(f"{self.text!r} gives no sound")
        first = max(0, heard[0] - round(MARGIN * RATE))
        samples = levelled(faded(samples[first : heard[-1] + round(MARGIN * RATE)], MARGIN, MARGIN))
        spans = np.clip(np.array(spoken.spans) - first / RATE, 0, len(samples) / RATE)
        file = io.BytesIO()
        np.savez(file, samples=samples.astype(np.float32), spans=spans.round(3))
        return file.getvalue()


def say(text: object, language: str = "en", slowness: float = SLOWNESS) -> Speech:
    """A word, number or sentence in "en", "sw", "hi", "ur" or "bn"."""
    return Speech(str(text), language, slowness)


def say_phones(phones: str, slowness: float = SLOWNESS) -> Speech:
    """English given as phones ("r eh1 d"), for a syllable or a word that `say` gets wrong."""
    return Speech(phones, slowness=slowness, phones=True)


def letter_name(letter: str) -> Speech:
    return say_phones(LETTER_NAMES[letter.lower()], 1.4)


def phonic(letters: str) -> Sound:
    """The sound of a letter, of a group in PHONICS, or of a blend or rime such as "bl" or "at"."""
    phones = _phones_of(letters.lower())
    return _sounded(phones).softer(HISS_LEVEL) if HISSES.issuperset(phones) else _sounded(phones)


def _sounded(phones: list[str]) -> Speech:
    if phones[-1] in RELEASES and not any(phone.endswith("1") for phone in phones):
        opened = " ".join((*phones, "ah1"))
        return Speech(opened, "en", RELEASED_SLOWNESS, True, RELEASES[phones[-1]])
    return say_phones(" ".join(phones), HELD_SLOWNESS if len(phones) == 1 else RELEASED_SLOWNESS)


def _phones_of(letters: str) -> list[str]:
    if not letters:
        return []
    spelling = max((known for known in PHONICS if letters.startswith(known)), key=len)
    return PHONICS[spelling].split() + _phones_of(letters[len(spelling) :])
