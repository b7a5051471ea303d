"""The two speech synthesisers: Flite, inside this process, and eSpeak NG."""

import ctypes
import io
import os
import subprocess
import wave
from dataclasses import dataclass
from functools import cache
from pathlib import Path

import numpy as np

from content.builder import cache as store
from content.kit.native import Handle

ESPEAK_WORDS_PER_MINUTE = 150
ESPEAK_WOMAN = "+f3"
PAUSE = b"pau"
TOKEN_OF_SEGMENT = b"R:SylStructure.parent.parent.R:Token.parent"

Span = tuple[float, float]


@dataclass(frozen=True)
class Utterance:
    samples: np.ndarray
    rate: int
    #: When each word, or each phone, starts and ends; empty where the synthesiser does not say.
    spans: list[Span]


class _Wave(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_char_p),
        ("rate", ctypes.c_int),
        ("count", ctypes.c_int),
        ("channels", ctypes.c_int),
        ("samples", ctypes.POINTER(ctypes.c_short)),
    ]


class _Voice(ctypes.Structure):
    _fields_ = [("name", ctypes.c_char_p), ("features", Handle)]


@cache
def _flite() -> tuple[ctypes.CDLL, ctypes.POINTER(_Voice)]:
    library = ctypes.CDLL("libflite.so.1")
    for name in ("flite_synth_text", "flite_synth_phones", "flite_path_to_item"):
        getattr(library, name).restype = Handle
    for name in ("utt_relation", "relation_head", "item_next"):
        getattr(library, name).restype = Handle
    library.utt_wave.restype = ctypes.POINTER(_Wave)
    library.flite_ffeature_float.restype = ctypes.c_float
    library.flite_ffeature_string.restype = ctypes.c_char_p
    library.flite_init()
    register = ctypes.CDLL("libflite_cmu_us_slt.so.1").register_cmu_us_slt
    register.restype = ctypes.POINTER(_Voice)
    return library, register(None)


def flite(words: str, slowness: float, phones: bool = False) -> Utterance:
    """English text, or with `phones` a string of phones such as "k ae1 t"."""
    library, voice = _flite()
    stretch = ctypes.c_float(slowness)
    library.flite_feat_set_float(voice.contents.features, b"duration_stretch", stretch)
    library.srand(1)  # The voice's breath is random noise.
    if phones:
        utterance = library.flite_synth_phones(f"pau {words} pau".encode(), voice)
        spans = [span for _, span in _segments(utterance)]
    else:
        utterance = library.flite_synth_text(words.encode(), voice)
        spans = _word_spans(utterance)
    sound = library.utt_wave(utterance).contents
    spoken = Utterance(
        np.ctypeslib.as_array(sound.samples, (sound.count,)) / 32768, sound.rate, spans
    )
    library.delete_utterance(utterance)
    return spoken


def _items(utterance: Handle, relation: bytes) -> list[Handle]:
    library, _ = _flite()
    items, item = [], library.relation_head(library.utt_relation(utterance, relation))
    while item:
        items.append(item)
        item = library.item_next(item)
    return items


def _segments(utterance: Handle) -> list[tuple[Handle, Span]]:
    """Each phone that is not a pause, with its times."""
    library, _ = _flite()
    segments = _items(utterance, b"Segment")
    ends = [library.flite_ffeature_float(segment, b"end") for segment in segments]
    return [
        (segment, span)
        for segment, span in zip(segments, zip([0, *ends], ends))
        if library.flite_ffeature_string(segment, b"name") != PAUSE
    ]


def _word_spans(utterance: Handle) -> list[Span]:
    library, _ = _flite()
    spans: dict[int, Span] = {}
    for segment, (start, end) in _segments(utterance):
        token = library.flite_path_to_item(segment, TOKEN_OF_SEGMENT).value
        spans[token] = (spans.get(token, (start,))[0], end)
    return list(spans.values())


def espeak(words: str, slowness: float, language: str) -> Utterance:
    speed = str(round(ESPEAK_WORDS_PER_MINUTE / slowness))
    command = ["espeak-ng", "--stdout", "--stdin", "-s", speed, "-v", language + ESPEAK_WOMAN]
    environment = {**os.environ, "XDG_RUNTIME_DIR": str(_runtime_folder())}
    result = subprocess.run(
        command, input=words.encode(), capture_output=True, check=True, env=environment
    )
    with wave.open(io.BytesIO(result.stdout)) as reader:
        samples = np.frombuffer(reader.readframes(reader.getnframes()), "<i2") / 32768
        return Utterance(samples, reader.getframerate(), [])


def _runtime_folder() -> Path:
    """eSpeak NG connects to a sound server even when it writes a file. Where the server's client
    has to make itself a new runtime folder, it seeds the C library's random numbers afresh, and the
    breath of the voice is drawn from them. In a folder of our own, every run sounds the same."""
    folder = store.folder() / "runtime"
    folder.mkdir(mode=0o700, parents=True, exist_ok=True)
    return folder
