"""The air bubbles that a fish blows: "FishTank/nodeBubble.nodes", hung at the fish's mouth."""

from content.kit import *
from content.kit.keyframes import frames, key
from content.kit.nodes import Timeline, node_file, sprite

PICTURE = "FishTank/fishgame_bubble.png"
SIDE = 44

# Each bubble: when it leaves the mouth, how large it is, and where it drifts as it rises.
_BUBBLES = (
    (0, 0.7, -26),
    (12, 1.0, -8),
    (26, 0.55, -34),
)
_RISE = 190
_LIFE = frames(1.1)


def recipe(pack: Pack) -> None:
    pack[PICTURE] = bubble(SIDE, WHITE).padded(2)
    pack["FishTank/nodeBubble.nodes"] = bubble_node()


def bubble_node() -> str:
    """Three bubbles that rise one after the other, sway, grow and burst."""
    bubbles, tracks = [], {}
    for number, (start, size, drift) in enumerate(_BUBBLES, 1):
        name = f"bubble{number}"
        bubbles.append(sprite(name, PICTURE, at=(0, 0), scale=size * 0.4, opacity=0))
        end = start + _LIFE
        sway = drift * 0.4
        tracks[name] = {
            "position": [
                key(start, (0, 0), "sineOut"),
                key(start + _LIFE // 3, (drift, _RISE * 0.35), "sineInOut"),
                key(start + 2 * _LIFE // 3, (drift - sway, _RISE * 0.7), "sineInOut"),
                key(end, (drift + sway, _RISE)),
            ],
            "scale": [key(start, size * 0.4, "out"), key(end - 6, size), key(end, size * 1.4)],
            "opacity": [key(start, 0), key(start + 4, 230), key(end - 6, 210), key(end, 0)],
        }
    length = _BUBBLES[-1][0] + _LIFE
    return node_file(
        *bubbles,
        name="nodeBubble",
        timeline=Timeline(tracks, ranges={"ani1": (0, length)}, length=length),
    )
