"""A video as an asset: pictures, each rendered once, and where they are in every frame."""

from collections.abc import Iterator, Sequence
from dataclasses import dataclass
from functools import lru_cache
from typing import NamedTuple

import numpy as np
from PIL import Image

from content.builder.asset import Asset
from content.kit import media
from content.kit.art import Art
from content.kit.media import FRAMES_PER_SECOND, RATE
from content.kit.picture import Picture
from content.kit.sound import Sound, silence

PICTURES_KEPT = 96


class Placing(NamedTuple):
    """One of a video's pictures in one frame, with its centre in the video's pixels."""

    picture: int
    x: float
    y: float
    scale: float = 1
    opacity: float = 1


@dataclass(frozen=True)
class Video(Asset):
    size: tuple[int, int]
    pictures: tuple[Picture, ...]
    frames: tuple[tuple[Placing, ...], ...]
    sound: Sound

    suffixes = (".m4v", ".mp4")
    made_with = (media.__name__,)

    def encode(self, suffix: str) -> bytes:
        length = len(self.frames) * RATE // FRAMES_PER_SECOND
        samples = self.sound.finished()[:length]
        return media.encode_video(
            self.size, self.images(), np.pad(samples, (0, length - len(samples)))
        )

    def images(self) -> Iterator[Image.Image]:
        rendered = lru_cache(PICTURES_KEPT)(lambda index, scale: self.pictures[index].render(scale))
        last_frame = image = None
        for frame in self.frames:
            if frame != last_frame:
                image, last_frame = Image.new("RGB", self.size), frame
                for placing in frame:
                    _paste(image, rendered(placing.picture, placing.scale), placing)
            yield image


def _paste(image: Image.Image, sprite: Image.Image, placing: Placing) -> None:
    mask = sprite
    if placing.opacity < 1:
        mask = sprite.getchannel("A").point(lambda alpha: round(alpha * placing.opacity))
    corner = round(placing.x - sprite.width / 2), round(placing.y - sprite.height / 2)
    image.paste(sprite, corner, mask)


def even_size(art: Art, scale: float) -> tuple[int, int]:
    """The size of a video of this drawing; the encoder needs even sides."""
    return int(art.width * scale) // 2 * 2, int(art.height * scale) // 2 * 2


def flip_book(frames: Sequence[Art], per_second: float = 10, sound: Sound | None = None) -> Video:
    """A video of whole drawn frames, at their own size."""
    width, height = even_size(frames[0], 1)
    poses = {pose: index for index, pose in enumerate(dict.fromkeys(frames))}
    count = round(len(frames) / per_second * FRAMES_PER_SECOND)
    shown = (frames[index * len(frames) // count] for index in range(count))
    placings = tuple((Placing(poses[pose], width / 2, height / 2),) for pose in shown)
    return Video(
        (width, height), tuple(pose.asset() for pose in poses), placings, sound or silence(0)
    )
