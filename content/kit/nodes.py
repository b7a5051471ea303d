"""Node files: a tree of named nodes, sprites and labels, and a timeline that animates it.

    bubble = node_file(
        sprite("bubble", "FishTank/bubble.png", at=(0, 0), opacity=0),
        timeline=Timeline({"bubble": {"opacity": [key(0, 0), key(10, 255), key(60, 0)]}}),
    )
    pack["FishTank/nodeBubble.nodes"] = bubble

Places are in the app's space, from the root's origin with y up. docs/formats/nodes.md has the file.
"""

from collections.abc import Mapping
from dataclasses import dataclass, field

from content.kit.keyframes import Tracks, last_frame, tracks_json
from content.kit.tables import json_text

Node = dict[str, object]

_NAMES = {
    "cascade_opacity": "cascadeOpacity",
    "cascade_color": "cascadeColor",
    "font_size": "fontSize",
    "text_color": "textColor",
}


def node(name: str, *children: Node, **properties: object) -> Node:
    """A plain node. Properties: at, anchor, size, scale, rotation, opacity, visible, z, tag,
    color ("#rrggbb"), cascade_opacity, cascade_color."""
    return _made("node", name, children, properties)


def sprite(name: str, picture: str, *children: Node, **properties: object) -> Node:
    return _made("sprite", name, children, {"picture": picture, **properties})


def label(name: str, text: str, font_size: float, *children: Node, **properties: object) -> Node:
    """A text label; also font, text_color and box (a width and height to wrap in)."""
    return _made("label", name, children, {"text": text, "font_size": font_size, **properties})


@dataclass(frozen=True)
class Timeline:
    """Tracks by the path of names from the root ("" is the root itself, "a/b" a grandchild)."""

    tracks: Mapping[str, Tracks]
    ranges: Mapping[str, tuple[int, int]] = field(default_factory=dict)
    length: int | None = None

    def json(self) -> dict[str, object]:
        length = self.length if self.length is not None else round(last_frame(self.tracks))
        for name, (start, end) in self.ranges.items():
            if not 0 <= start <= end <= length:
                raise ValueError(f"the range {name} lies outside the timeline")
        return {
            "length": length,
            "ranges": {name: list(frames) for name, frames in self.ranges.items()},
            "tracks": {
                path: tracks_json(keys, path or "the root") for path, keys in self.tracks.items()
            },
        }


def node_file(*children: Node, name: str = "", timeline: Timeline | None = None) -> str:
    whole: dict[str, object] = {"name": name} if name else {}
    whole["children"] = list(children)
    if timeline:
        _check_paths(timeline, list(children))
        whole["timeline"] = timeline.json()
    return json_text(whole)


def _made(
    kind: str, name: str, children: tuple[Node, ...], properties: Mapping[str, object]
) -> Node:
    made: Node = {"kind": kind, "name": name}
    for key, value in properties.items():
        made[_NAMES.get(key, key)] = list(value) if isinstance(value, tuple) else value
    if children:
        made["children"] = list(children)
    return made


def _check_paths(timeline: Timeline, children: list[Node]) -> None:
    """A track for a node that the tree lacks would silently do nothing."""
    for path in timeline.tracks:
        level = children
        for name in path.split("/") if path else []:
            found = next((child for child in level if child.get("name") == name), None)
            if found is None:
                raise ValueError(f"the timeline moves {path}, which the tree lacks")
            level = found.get("children", [])  # type: ignore[assignment]
