"""The ten kinds of insect. Their names, frame counts and sizes are those that the app asks for."""

from collections.abc import Callable
from dataclasses import dataclass

from content.games.counting.countfield import crawlers, fliers
from content.games.counting.countfield.anatomy import Look, Moment, figure
from content.kit import *

PLAIN, PRIME = 0, 1


@dataclass(frozen=True)
class Kind:
    folder: str
    stem: str
    rest_frames: int
    walk_frames: int
    size: tuple[int, int]
    draw: Callable[[Look, Moment], Layers]

    @property
    def name(self) -> str:
        """As a level table writes it."""
        return self.folder.replace("_", "")

    def picture(self, variant: int = PLAIN, moment: Moment = Moment()) -> Art:
        width, height = self.size
        insect = figure(self.draw(LOOKS[self.name][variant], moment))
        return canvas(width, height, insect.moved(width / 2, height / 2))

    def frames(self, variant: int, walking: bool) -> list[Art]:
        count = self.walk_frames if walking else self.rest_frames
        return posing.frames(count, lambda phase: self.picture(variant, Moment(phase, walking)))


KINDS = {
    kind.name: kind
    for kind in (
        Kind("Ant", "ant", 32, 13, (460, 570), crawlers.ant),
        Kind("Bee", "bee", 19, 2, (400, 338), fliers.bee),
        Kind("Beetle", "beetle", 35, 16, (430, 442), crawlers.beetle),
        Kind("Blue_Butterfly", "BF2", 30, 9, (400, 298), fliers.blue_butterfly),
        Kind("Cockroach", "cockroach", 37, 9, (678, 784), crawlers.cockroach),
        Kind("Ladybug", "ladybug", 50, 13, (438, 426), crawlers.ladybug),
        Kind("Moth", "moth", 23, 10, (400, 289), fliers.moth),
        Kind("Spider", "spider", 16, 13, (440, 485), crawlers.spider),
        Kind("Stag_Beetle", "SB", 36, 13, (440, 470), crawlers.stag_beetle),
        Kind("Yellow_Butterfly", "BF", 29, 9, (420, 290), fliers.yellow_butterfly),
    )
}

#: Plain and prime. They show the two groups of a sum, so they differ in shade as well as in hue.
LOOKS = {
    "Ant": (Look("#d9603b", AMBER), Look("#4d4f6b", "#9aa0c8")),
    "Bee": (Look(SUN, INK), Look("#e8663c", INK)),
    "Beetle": (Look(TEAL, "#c9f2b0"), Look("#7d3f9e", PINK)),
    "BlueButterfly": (Look("#2f86e0", WHITE), Look(PINK, "#8c2f62")),
    "Cockroach": (Look("#94502a", "#d9a05c"), Look("#8cc152", "#e2f2b4")),
    "Ladybug": (Look("#e23b32", crawlers.DARK), Look(SUN, crawlers.DARK)),
    "Moth": (Look("#a87a52", CREAM), Look("#8fdcc4", "#fffbd0")),
    "Spider": (Look("#6a4c9c", SUN), Look("#f29339", CREAM)),
    "StagBeetle": (Look("#b8622e", "#e09a4a"), Look("#3b4f9e", "#7fa8e8")),
    "YellowButterfly": (Look(SUN, WATER), Look("#e8582f", CREAM)),
}
