"""Writes compressed sound and video with FFmpeg's libraries, the same bytes every time."""

import tempfile
from collections.abc import Iterable, Iterator
from contextlib import contextmanager
from fractions import Fraction
from pathlib import Path

import numpy as np
from PIL import Image

#: Samples a second of every sound.
RATE = 32000
SOUND_BITS_PER_SECOND = 64000
FRAMES_PER_SECOND = 20
VIDEO_OPTIONS = {"preset": "superfast", "tune": "animation", "crf": "22", "threads": "1"}


def encode_sound(samples: np.ndarray, suffix: str) -> bytes:
    container, codec = ("mp3", "libmp3lame") if suffix == ".mp3" else ("ipod", "aac")
    with tempfile.NamedTemporaryFile() as file:
        with _output(file.name, container) as output:
            _write_sound(output, _sound_track(output, codec), samples)
        return Path(file.name).read_bytes()


def encode_video(size: tuple[int, int], frames: Iterable[Image.Image], sound: np.ndarray) -> bytes:
    """A frame that is the same object as the one before it is converted only once."""
    import av

    with tempfile.NamedTemporaryFile() as file:
        with _output(file.name, "mp4") as output:
            track = output.add_stream("libx264", FRAMES_PER_SECOND, options=VIDEO_OPTIONS)
            track.width, track.height = size
            sound_track = _sound_track(output, "aac")
            _write_sound(output, sound_track, sound)
            last_image = frame = None
            for index, image in enumerate(frames):
                if image is not last_image:
                    frame = av.VideoFrame.from_ndarray(np.asarray(image), "rgb24")
                    frame, last_image = frame.reformat(format="yuv420p"), image
                frame.pts, frame.time_base = index, Fraction(1, FRAMES_PER_SECOND)
                output.mux(track.encode(frame))
            output.mux(track.encode(None))
        return Path(file.name).read_bytes()


@contextmanager
def _output(path: str, container: str) -> Iterator:
    import av  # Slow to import, and most builds make no sound.

    av.logging.set_level(av.logging.ERROR)
    options = {"fflags": "+bitexact", "max_interleave_delta": "0"}
    with av.open(path, "w", container, container_options=options) as output:
        yield output


def _sound_track(output, codec: str):
    track = output.add_stream(codec, RATE, options={"aac_coder": "fast"} if codec == "aac" else {})
    track.layout, track.bit_rate = "mono", SOUND_BITS_PER_SECOND
    return track


def _write_sound(output, track, samples: np.ndarray) -> None:
    import av

    frame = av.AudioFrame.from_ndarray(samples.astype(np.float32)[None, :], "fltp", "mono")
    frame.sample_rate, frame.pts, frame.time_base = RATE, 0, Fraction(1, RATE)
    output.mux(track.encode(frame))
    output.mux(track.encode(None))
