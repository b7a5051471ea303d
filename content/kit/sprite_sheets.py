"""Sprite sheets: many frames in one picture, with a .plist that says where each lies."""

import math
import plistlib
from collections.abc import Mapping
from pathlib import PurePosixPath

from content.builder.pack import Pack
from content.kit.art import TOP_LEFT, Art, canvas

GUTTER = 2
PLIST_FORMAT = 2


def add_sprite_sheet(pack: Pack, plist_path: str, frames: Mapping[str, Art]) -> None:
    """Adds the .plist and its .png. Frame names keep their case; equal frames share a place."""
    texture = PurePosixPath(plist_path.lower()).with_suffix(".png")
    poses = list(dict.fromkeys(frames.values()))
    cell_width = math.ceil(max(pose.width for pose in poses)) + GUTTER
    cell_height = math.ceil(max(pose.height for pose in poses)) + GUTTER
    columns = min(len(poses), math.ceil(math.sqrt(len(poses) * cell_height / cell_width)))
    corners = {
        pose: (index % columns * cell_width + GUTTER, index // columns * cell_height + GUTTER)
        for index, pose in enumerate(poses)
    }
    width = columns * cell_width + GUTTER
    height = math.ceil(len(poses) / columns) * cell_height + GUTTER
    cells = (pose.rounded(0).at(*corner, TOP_LEFT) for pose, corner in corners.items())
    pack[str(texture)] = canvas(width, height, cells)
    pack[plist_path] = plistlib.dumps(
        {
            "frames": {name: _entry(pose, *corners[pose]) for name, pose in frames.items()},
            "metadata": {
                "format": PLIST_FORMAT,
                "size": _pair(width, height),
                "textureFileName": texture.name,
            },
        }
    )


def _pair(first: object, second: object) -> str:
    return f"{{{first},{second}}}"


def _entry(pose: Art, x: int, y: int) -> dict[str, object]:
    size = _pair(round(pose.width), round(pose.height))
    return {
        "frame": _pair(_pair(x, y), size),
        "offset": _pair(0, 0),
        "rotated": False,
        "sourceColorRect": _pair(_pair(0, 0), size),
        "sourceSize": size,
    }
