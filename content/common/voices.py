"""The voices of numbers, operators, letter names and letter sounds, with their lengths."""

from string import ascii_lowercase

from content.kit import *
from content.kit.voices import PHONICS

NUMBERS = (*range(121), *range(200, 1001, 100))
OPERATORS = {
    "Plus": "plus",
    "Minus": "minus",
    "Times": "times",
    "And": "and",
    "Equals": "equals",
    "equalsE": "is equal to",
    "equalsN": "makes",
}


def _add_voices(folder: Pack, voices: dict[str, Sound]) -> None:
    files = {f"{name.lower()}.m4a": voice for name, voice in voices.items()}
    for file, voice in files.items():
        folder[file] = voice
    folder["Durations.tsv"] = durations(files, clock=True)


def recipe(pack: Pack) -> None:
    numbers = {f"D_{number}": say(number) for number in NUMBERS}
    operators = {name: say(words) for name, words in OPERATORS.items()}
    _add_voices(pack.folder("NumberVoice"), numbers | operators)
    _add_voices(pack.folder("LetterVoice"), {name: letter_name(name) for name in ascii_lowercase})
    _add_voices(pack.folder("PhonicVoice"), {f"{name}_sound": phonic(name) for name in PHONICS})
    # The sound manager warms these up by their bare names, and plays them from NumberVoice/.
    pack.optional("Plus.m4a", "Minus.m4a", "Equals.m4a", "Times.m4a")
