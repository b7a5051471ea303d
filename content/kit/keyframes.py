"""Key frames, as node files' timelines and skeletons' movements hold them.

A track is a list of keys, each `key(frame, value)` or `key(frame, value, "sineOut")`: the easing
shapes the way from that key to the next. Frames count at 60 a second. Values are in the app's
space: y up, degrees clockwise, opacity from 0 to 255.
"""

from collections.abc import Mapping, Sequence

FRAMES_PER_SECOND = 60

#: The easings that the app knows; "linear" is the default.
EASINGS = frozenset(
    {
        "linear",
        "in",
        "out",
        "inOut",
        "cubicIn",
        "cubicOut",
        "cubicInOut",
        "sineIn",
        "sineOut",
        "sineInOut",
        "backIn",
        "backOut",
        "backInOut",
        "bounceOut",
        "elasticOut",
    }
)

#: What a track may animate, and whether it glides between keys or steps at them.
PROPERTIES = frozenset({"position", "scale", "rotation", "opacity", "visible", "picture", "z"})

Value = float | tuple[float, float] | bool | str
Key = tuple[float, Value] | tuple[float, Value, str]
Tracks = Mapping[str, Sequence[Key]]


def key(frame: float, value: Value, easing: str = "linear") -> Key:
    if easing not in EASINGS:
        raise ValueError(f"no easing is called {easing}")
    return (frame, value) if easing == "linear" else (frame, value, easing)


def frames(seconds: float) -> int:
    return round(seconds * FRAMES_PER_SECOND)


def tracks_json(tracks: Tracks, where: str) -> dict[str, list[list[object]]]:
    """Checks the tracks of one node or part and gives them as the file holds them."""
    written: dict[str, list[list[object]]] = {}
    for name, keys in tracks.items():
        if name not in PROPERTIES:
            raise ValueError(f"{where}: {name} cannot be animated")
        frames_seen = [frame for frame, *_ in keys]
        if frames_seen != sorted(set(frames_seen)) or (frames_seen and frames_seen[0] < 0):
            raise ValueError(f"{where}: the keys of {name} are out of order")
        written[name] = [[frame, _value(value), *easing] for frame, value, *easing in keys]
    return written


def last_frame(tracks: Mapping[str, Tracks]) -> float:
    return max(
        (keys[-1][0] for each in tracks.values() for keys in each.values() if keys), default=0
    )


def _value(value: Value) -> object:
    return list(value) if isinstance(value, tuple) else value
