"""The birds of the literacy course."""

from content.kit import *
from content.menus.brushwork import *
from content.menus.creatures.figure import Eye, Figure, Joint, Mouth, jaws, mirrored

ORANGE = "#f58a2b"
SLATE = "#3d4660"
SNOW = "#fffdf7"


def _legs(top: float, colour: str = ORANGE, xs: Point = (88, 110), thickness: float = 5) -> Layers:
    toes = "V196m-7 1.5l7 -1.5l13 1.5m-13 -1.5l9 -4"
    return [stroke(f"M{x} {top}{toes}", colour, thickness) for x in xs]


def _webbed_feet(colour: str, *xs: float) -> Layers:
    return [
        soft(f"M{x} 180V191L{x - 6} 198H{x + 18}Q{x + 12} 190 {x + 2} 190V180Z", colour) for x in xs
    ]


def _wing(x: float, y: float, colour: str, size: float = 1, tips: tuple[str, ...] = ()) -> Joint:
    """Folded along the side, from the shoulder at (x, y). `tips` colour it in bands."""
    outline = (
        "M108 98Q104 84 84 86Q62 88 44 96Q46 106 56 107Q54 117 68 117Q72 126 90 122Q110 118 108 98Z"
    )
    bands = [spot(30 - 15 * index, 112, 104, tip) for index, tip in enumerate(tips)]
    feathers = stroke("M57 107L76 104M69 117L85 112", darker(colour, 0.2), 2)
    wing = sheet(skin(outline, colour, bands, feathers)).squashed(size, size, CENTRE)
    return Joint(wing.nudged(x - 100, y - 100), (x, y), 42)


def _beak(x: float, y: float, length: float, colour: str = ORANGE) -> Mouth:
    upper = soft(f"M{x} {y - 7}q{length * 0.6} -1 {length} 7H{x}Z", colour, 3)
    lower = soft(f"M{x} {y}h{length * 0.8}q{-length * 0.3} 7 {-length * 0.8} 6Z", darker(colour), 3)
    return jaws(upper, lower, (x, y), 40)


def _front_beak(x: float, y: float, width: float, length: float, colour: str = ORANGE) -> Mouth:
    upper = soft(f"M{x - width / 2} {y}q{width / 2} -8 {width} 0L{x} {y + length}Z", colour)
    lower = f"M{x - width * 0.42} {y + 2}Q{x} {y + length * 2 + 16} {x + width * 0.42} {y + 2}Z"
    return Mouth(upper, [path(lower, MOUTH, darker(colour, 0.1), 3), upper])


def _chick() -> Figure:
    down = "#ffd93b"
    tuft = stroke("M104 58Q100 42 90 40M107 58Q108 42 112 36M110 58Q118 46 126 47", down, 7)
    return Figure(
        body=skin(oval(96, 146, 108, 84), down, spot(116, 156, 62, "#ffe98a", 54)),
        head=Joint(
            [tuft, skin(oval(106, 90, 88, 78), down), cheek(86, 104), cheek(139, 101, 11)],
            (104, 122),
        ),
        eyes=(Eye(96, 88), Eye(130, 86, 12)),
        mouth=_front_beak(115, 98, 15, 7),
        crown=(102, 56),
        legs=_legs(180),
        tail=Joint(soft("M56 146L30 112L44 118L42 104L70 128Z", "#ffc72b", 7), (60, 140)),
        limbs=(_wing(94, 142, "#ffc226", 0.8),),
    )


def _duck() -> Figure:
    green, bill = "#2a9d62", "#ffc22e"
    neck = "M106 140Q108 118 102 104Q88 90 94 68Q102 46 128 48Q154 52 154 80Q152 100 142 108Q138 122 145 140Q126 150 106 140Z"
    hull = "M26 122Q46 140 74 130Q110 116 142 130Q162 146 152 168Q138 188 96 188Q40 188 26 122Z"
    collar = [spot(124, 146, 80, "#9b5a3c", 44), stroke("M98 120Q122 132 150 119", SNOW, 7)]
    upper = soft("M146 76Q158 86 180 83Q189 88 181 93H144Z", bill)
    lower = soft("M144 94H176Q170 102 146 101Z", darker(bill, 0.14))
    return Figure(
        body=skin(hull, "#e9ddc8", spot(140, 146, 62, "#9b5a3c", 80)),
        head=Joint([skin(neck, green, collar), cheek(122, 94)], (124, 136)),
        eyes=(Eye(129, 73, 11, white=True),),
        mouth=jaws(upper, lower, (144, 93)),
        crown=(121, 52),
        legs=_webbed_feet(ORANGE, 80, 106),
        tail=Joint(stroke("M48 138Q30 120 40 112Q48 110 48 118", SLATE, 6), (48, 138)),
        limbs=(_wing(108, 148, "#b08a63", 0.95, ("#4a6fd0", "#7a5b40")),),
    )


def _rooster() -> Figure:
    red = "#e8433a"
    plumes = (
        stroke("M70 140Q30 116 24 158", "#1d6f7a", 14),
        stroke("M70 136Q34 84 16 126", "#27977f", 15),
        stroke("M72 132Q58 56 22 92", "#1d5f8a", 16),
    )
    comb = spots(red, 21, (110, 46), (124, 38), (139, 44))
    hackle = "M100 74Q102 46 126 46Q152 48 152 78Q152 104 158 128L144 124L138 140L126 128L114 140L108 126L92 130Q102 102 100 74Z"
    wattle = spot(147, 97, 14, red, 24)
    return Figure(
        body=skin(
            "M54 112Q76 128 104 110H150Q166 150 138 170Q108 186 78 170Q52 154 54 112Z", "#c4572d"
        ),
        head=Joint([comb, skin(hackle, "#fbb63c"), wattle, cheek(124, 86)], (126, 122)),
        eyes=(Eye(132, 70, 12),),
        mouth=_beak(149, 78, 19, "#ffd84d"),
        crown=(122, 40),
        legs=_legs(170, "#f0a82a", (94, 116)),
        tail=Joint(plumes, (70, 138)),
        limbs=(_wing(112, 144, "#8f3a22", 0.82),),
    )


def _owl() -> Figure:
    brown, buff = "#a06c44", "#f7e2bd"
    rows = "M80 146q5 8 10 0m5 0q5 8 10 0m5 0q5 8 10 0M87 161q5 8 10 0m6 0q5 8 10 0M95 175q5 8 10 0"
    skull = "M46 34Q62 46 76 46Q100 40 124 46Q138 46 154 34Q156 56 152 66Q166 128 100 130Q34 128 48 66Q44 56 46 34Z"
    discs = [spots(buff, 54, (77, 88), (123, 88)), spots("#ffc93c", 34, (78, 87), (122, 87))]
    wing = Joint(skin("M60 116Q30 132 42 180Q70 164 68 124Z", "#7d5033"), (60, 122), 80)
    return Figure(
        body=skin(
            oval(100, 144, 104, 100), brown, spot(100, 160, 68, buff, 70), stroke(rows, brown)
        ),
        head=Joint(skin(skull, brown, discs), (100, 120)),
        eyes=(Eye(79, 87, 19), Eye(121, 87, 19)),
        mouth=_front_beak(100, 99, 12, 11),
        crown=(100, 46),
        legs=[spot(x + toe, 194, 9, ORANGE, 13) for x in (82, 118) for toe in (-8, 0, 8)],
        limbs=(wing, mirrored(wing)),
    )


def _penguin() -> Figure:
    mask = spots(SNOW, 46, (83, 82), (117, 82)), spot(100, 104, 76, SNOW, 44)
    flipper = Joint(skin("M62 106Q28 128 34 168Q58 156 68 122Z", SLATE), (62, 114), 70)
    return Figure(
        body=skin(oval(100, 138, 106, 114), SLATE, spot(100, 144, 76, SNOW, 96)),
        head=Joint(
            [
                path(oval(100, 76, 92, 82), SLATE),
                sheet(mask).inside(spot(100, 78, 82, WHITE, 82)),
                cheek(74, 94),
                cheek(126, 94),
            ],
            (100, 112),
        ),
        eyes=(Eye(84, 80), Eye(116, 80)),
        mouth=_front_beak(100, 91, 18, 8),
        crown=(99, 40),
        legs=[spot(x, 193, 34, ORANGE, 15) for x in (78, 122)],
        far_limbs=(flipper, mirrored(flipper)),
    )


def _parrot() -> Figure:
    red, blue = "#ea4238", "#2f7fdc"
    streamers = stroke("M84 150Q56 178 24 180", blue, 13), stroke("M88 156Q62 188 34 193", red, 12)
    crest = stroke("M104 44Q92 34 84 38M110 42Q104 28 96 26", red, 8)
    face = skin(oval(116, 70, 72, 68), red, spot(133, 70, 40, SNOW, 42))
    upper = skin("M143 56Q172 52 173 80Q172 94 163 101Q162 84 143 82Z", "#fbe3b0")
    lower = soft("M144 82H158Q158 96 143 95Z", SLATE)
    return Figure(
        body=skin("M86 80Q64 130 72 166Q104 190 130 164Q152 132 142 84Z", red),
        head=Joint([crest, face, cheek(124, 85, 11)], (114, 98)),
        eyes=(Eye(130, 66, 12),),
        mouth=jaws(upper, lower, (143, 82), 36),
        crown=(115, 40),
        legs=_legs(170, "#7d7f8f", (94, 114), 6),
        tail=Joint(streamers, (86, 152)),
        limbs=(
            Joint(
                turned(_wing(106, 114, red, 1.1, (SUN, blue)).art, -42, (106, 114)), (106, 114), 62
            ),
        ),
    )


def _flamingo() -> Figure:
    pink, deep = "#fb93b3", "#ee628f"
    neck = stroke("M122 116Q150 104 128 76Q108 52 122 40", pink, 16)
    upper = skin("M144 32Q170 30 170 64Q160 48 142 48Z", "#ffe9dc", spot(172, 58, 26, SLATE, 30))
    lower = soft("M143 48Q158 48 166 62Q152 54 142 53Z", SLATE, 2)
    legs = stroke("M100 136V197h14M90 136L66 160L100 168l6 9", deep, 5), spot(100, 166, 8, deep)
    return Figure(
        body=skin("M42 126Q60 88 100 90Q138 94 136 120Q130 146 94 144Q68 142 42 126Z", pink),
        head=Joint([neck, skin(oval(128, 40, 44, 40), pink), cheek(125, 50, 10)], (124, 112)),
        eyes=(Eye(133, 37, 10),),
        mouth=jaws(upper, lower, (142, 48), 36),
        crown=(124, 23),
        legs=legs,
        tail=Joint(soft("M60 112L30 112L42 122L32 130L62 130Z", deep), (60, 122)),
        limbs=(_wing(106, 112, deep, 0.8),),
    )


def _toucan() -> Figure:
    bands = spot(190, 78, 40, CORAL, 60), stroke("M126 44V90", "#7ec944", 14)
    upper = skin("M122 50Q180 38 194 86Q160 76 122 80Z", "#ffa62b", bands)
    lower = skin("M122 80Q160 76 190 85Q160 100 122 96Z", "#f47b20", bands)
    bib = spot(112, 92, 56, "#fff3b0", 84)
    return Figure(
        body=skin(
            "M66 88Q46 140 64 168Q96 192 122 164Q140 136 126 92Z",
            SLATE,
            spot(114, 108, 50, "#fff3b0", 62),
        ),
        head=Joint([skin(oval(96, 76, 72, 72), SLATE, bib), spot(106, 69, 25, SKY)], (96, 104)),
        eyes=(Eye(107, 69, 12),),
        mouth=jaws(upper, lower, (122, 80), 20),
        crown=(92, 44),
        legs=_legs(172, "#58a8dd", (86, 106), 6),
        tail=Joint(
            [soft("M68 146L24 170L34 186L78 166Z", SLATE, 8), spot(72, 170, 24, CORAL, 16)],
            (70, 156),
        ),
        limbs=(Joint(turned(_wing(92, 122, "#59658a", 0.9).art, -35, (92, 122)), (92, 122), 58),),
    )


def _pelican() -> Figure:
    grey = "#dfe5ee"
    neck = stroke("M108 140Q116 116 100 96Q90 80 98 66", SNOW, 28)
    crest = stroke("M88 46Q76 38 68 42M84 54Q72 50 66 56", SNOW, 7)
    upper = soft("M124 56Q160 62 190 72Q194 78 190 82L186 76L122 68Z", ORANGE, 3)
    pouch = skin("M122 68L186 76Q170 116 136 108Q114 100 114 80Z", "#ffcf4a")
    return Figure(
        body=skin("M26 134Q56 112 100 118Q138 124 138 154Q132 188 88 186Q44 182 26 134Z", SNOW),
        head=Joint(
            [neck, crest, skin(oval(104, 62, 54, 50), SNOW), cheek(102, 74, 12)], (108, 134)
        ),
        eyes=(Eye(111, 57, 11),),
        mouth=jaws(upper, pouch, (121, 68), 22),
        crown=(102, 40),
        legs=_webbed_feet(ORANGE, 76, 102),
        tail=Joint(soft("M46 130L16 122L24 134L16 142L48 152Z", "#9aa6bb"), (46, 140)),
        limbs=(_wing(98, 146, grey, 1, ("#bcc6d6", SLATE)),),
    )


def _ostrich() -> Figure:
    flesh, dark = "#f3bfa5", "#4b4350"
    fluff = [spot(x, y, 34, dark) for x, y in ((62, 126), (82, 136), (106, 136))]
    legs = stroke("M86 140L80 168L86 196h15M108 140L104 168L112 196h15", darker(flesh, 0.1), 7)
    neck = stroke("M124 108Q136 80 130 46", flesh, 14), spots(
        SNOW, 16, (118, 99), (128, 104), (137, 101)
    )
    hair = stroke("M126 24l-5 -9M133 22v-10M140 24l4 -8", darker(flesh, 0.3), 2.5)
    plumes = [spot(x, y, 30, SNOW, 22) for x, y in ((38, 92), (30, 106), (40, 118))]
    return Figure(
        body=[fluff, skin(oval(92, 114, 96, 64), dark)],
        head=Joint([neck, hair, skin(oval(133, 39, 44, 38), flesh), cheek(123, 49, 9)], (124, 106)),
        eyes=(Eye(136, 35, 10, white=True),),
        mouth=_beak(150, 45, 22, "#f0905a"),
        crown=(130, 23),
        legs=legs,
        tail=Joint(plumes, (56, 110)),
        limbs=(_wing(104, 112, "#655b6b", 0.85, ("#655b6b", SNOW)),),
    )


def _peacock() -> Figure:
    blue, hub = "#2569cf", (100, 146)

    def feather(degrees: float, reach: float, colour: str) -> Art:
        tip = hub[1] - reach
        vane = path(f"M100 146L83 {tip + 20}a17 19 0 1 1 34 0Z", colour)
        eyespot = spot(100, tip + 17, 20, SUN, 23), spot(100, tip + 18, 12, "#1d4fa8", 14)
        return turned([vane, eyespot], degrees, hub)

    fan = [feather(degrees, 98, "#1f9468") for degrees in range(-100, 101, 25)]
    fan += [feather(degrees, 70, "#5cc67c") for degrees in (-88, -53, 53, 88)]
    crest = stroke("M100 70L89 55M100 70V51M100 70L111 55", blue, 2.5), spots(
        SKY, 8, (89, 55), (100, 51), (111, 55)
    )
    wing = Joint(skin("M80 136Q58 150 66 180Q86 170 88 144Z", "#2aa7c4"), (80, 142), 65)
    return Figure(
        body=skin("M88 100Q88 124 74 146Q66 186 100 186Q134 186 126 146Q112 124 112 100Z", blue),
        head=Joint([crest, skin(oval(100, 90, 52, 48), blue)], (100, 112)),
        eyes=(Eye(89, 87, 9, white=True), Eye(112, 87, 9, white=True)),
        mouth=_front_beak(100, 98, 10, 6, AMBER),
        crown=(100, 69),
        legs=_legs(180, AMBER, (90, 108), 4),
        tail=Joint(fan, hub),
        limbs=(wing, mirrored(wing)),
    )


CHICK, DUCK, ROOSTER, OWL = _chick(), _duck(), _rooster(), _owl()
PENGUIN, PARROT, FLAMINGO, TOUCAN = _penguin(), _parrot(), _flamingo(), _toucan()
PELICAN, OSTRICH, PEACOCK = _pelican(), _ostrich(), _peacock()
