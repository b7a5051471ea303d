"""The fish bowl, whose goldfish strikes the same poses as the other creatures."""

from content.kit import *
from content.menus.brushwork import *
from content.menus.creatures.figure import REST, Eye, Figure, Joint, Pose, smile

GLASS = "M56 46C4 78 6 168 62 198H138C194 168 196 78 144 46Z"
GOLDFISH, FIN = "#ff8a2a", "#ffb85c"

_FISH = Figure(
    body=None,
    head=Joint(
        [
            soft("M84 104Q92 82 114 98Z", FIN),
            skin(oval(106, 122, 66, 52), GOLDFISH),
            cheek(114, 130, 10),
        ],
        (100, 122),
    ),
    eyes=(Eye(121, 115, 10, white=True),),
    mouth=smile(129, 128, 10),
    crown=(108, 98),
    tail=Joint(
        skin("M82 122Q66 96 46 98Q50 114 58 122Q50 130 46 146Q66 148 82 122Z", FIN), (82, 122)
    ),
    limbs=(Joint(soft("M102 126Q86 126 86 140Q100 142 102 126Z", FIN), (102, 126), 60),),
)


class FishBowl:
    def posed(self, pose: Pose = REST, crowned: bool = False) -> Art:
        rise = 14 + pose.stretch * 150 + pose.wag
        bubbles = [bubble(size).at(x, y - rise) for x, y, size in ((146, 116, 10), (138, 104, 7))]
        return self.holding(
            _FISH.posed(pose, crowned).nudged(pose.wag / 3, 0), bubbles, slosh=pose.nod
        )

    @staticmethod
    def holding(*inside: Layers, slosh: float = 0) -> Art:
        surface = f"M0 74Q50 {66 + slosh} 100 74T200 74V200H0Z"
        weeds = stroke(
            "M48 184Q36 166 46 152M152 184Q166 164 156 146M144 184Q138 170 144 160", "#2fa86f", 6
        )
        pebbles = spots(PINK, 12, (76, 180)), spots(CREAM, 10, (92, 184), (126, 181))
        contents = (
            path(surface, vertical("#8fdcf7", WATER)),
            weeds,
            spot(100, 204, 170, SAND, 50),
            pebbles,
        )
        return sheet(
            skin(GLASS, "#e2f6fd", contents),
            inside,
            stroke(GLASS, "#bfe6f5", 3),
            stroke("M32 126Q30 100 44 84", clear(WHITE, 0.75), 6),
            pill(108, 13, WHITE, stroke="#a9d9ee", thickness=3).at(100, 44),
        )
