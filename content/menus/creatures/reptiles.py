"""The reptiles of the math course's first levels, with a frog for company."""

from content.kit import *
from content.menus.brushwork import *
from content.menus.creatures.figure import Eye, Figure, Joint, Mouth, jaws, mirrored, smile
from content.menus.creatures.limbs import *


def _turtle() -> Figure:
    green, shell = "#9bd356", "#b9763a"
    seams = "M62 132L74 112H100L112 132L100 152H74ZM74 112L66 94M100 112L108 94M62 132H28M112 132H146M74 152L66 170M100 152L108 170"
    dome = skin("M28 170Q26 92 86 92Q146 92 144 170Z", shell, stroke(seams, "#e9b56a", 4))
    return Figure(
        body=[stout_leg(54, 170, green, 24), dome, stroke("M28 170H142", "#f3cf85", 12)],
        head=Joint(
            [
                stroke("M140 158Q152 150 154 130", green, 26),
                skin(oval(158, 114, 66, 60), green),
                cheek(140, 124, 12),
            ],
            (140, 158),
        ),
        eyes=(Eye(149, 108, 12), Eye(176, 107, 11)),
        mouth=smile(164, 123, 18),
        crown=(154, 87),
        legs=far_legs(170, green, 74, 134),
        tail=Joint(soft("M34 168L10 164Q18 180 36 180Z", green), (34, 174)),
        far_limbs=(stamping_leg(116, 172, green, 24),),
    )


def _frog() -> Figure:
    green, belly = "#5fc04a", "#e9f7b4"
    haunch = sheet(
        skin("M74 160Q44 128 32 154Q26 180 60 194H80Z", darker(green, 0.08)),
        toes(44, 194, darker(green, 0.08)),
    )
    arm = Joint([stroke("M72 146Q68 168 78 188", green, 11), toes(78, 194, green)], (72, 146), 105)
    head = [spots(green, 42, (72, 76), (128, 76)), skin(oval(100, 106, 120, 72), green)]
    return Figure(
        body=skin(oval(100, 156, 84, 80), green, spot(100, 166, 52, belly, 56)),
        head=Joint(
            [
                head,
                cheek(58, 110),
                cheek(142, 110),
                spots(darker(green, 0.4), 3, (94, 98), (106, 98)),
            ],
            (100, 134),
        ),
        eyes=(Eye(74, 76, 17, white=True), Eye(129, 76, 17, white=True)),
        mouth=smile(100, 110, 56),
        crown=(101, 68),
        legs=[haunch, haunch.flipped()],
        limbs=(arm, mirrored(arm)),
    )


def _gecko() -> Figure:
    gold, dots = "#ffab3d", "#a8552a"
    tail = skin(
        "M70 150Q34 160 30 128Q30 108 44 94Q8 104 10 140Q16 184 74 178Z",
        gold,
        spots(dots, 9, (20, 126), (24, 150), (44, 168)),
    )
    freckles = spots(dots, 9, (70, 152), (88, 144), (104, 148), (120, 138), (86, 160))
    head = skin(
        "M116 116Q118 88 148 88Q176 90 190 114Q192 140 152 142Q120 142 116 116Z",
        gold,
        spots(dots, 6, (126, 112), (132, 126)),
    )
    hind = [stroke("M70 168L58 180L68 190", gold, 11), toes(68, 194, gold)]
    far = [
        [stroke(f"M{x} 168V188", darker(gold), 9), toes(x + 2, 193, darker(gold))]
        for x in (92, 140)
    ]
    return Figure(
        body=[
            skin(
                "M54 160Q66 134 124 124L150 134Q144 178 96 182Q62 182 54 160Z",
                gold,
                spot(112, 186, 100, IVORY, 34),
                freckles,
            ),
            hind,
        ],
        head=Joint([spot(170, 94, 26, gold), head, spot(144, 94, 32, gold)], (134, 136)),
        eyes=(Eye(145, 96, 13, white=True), Eye(172, 95, 11, white=True)),
        mouth=smile(164, 119, 32),
        crown=(150, 80),
        legs=far,
        tail=Joint(tail, (66, 164)),
        limbs=(
            Joint(
                [stroke("M120 160L112 178L120 190", gold, 11), toes(120, 194, gold)],
                (120, 160),
                -70,
            ),
        ),
    )


def _snake() -> Figure:
    violet, band = "#a673dc", "#ffd95a"

    def coil(y: float, width: float) -> Art:
        rings = [stroke(f"M{x} {y - 18}q9 18 0 36", band, 7) for x in range(44, 170, 26)]
        return skin(
            f"M{115 - width / 2} {y - 16}h{width - 30}a16 16 0 0 1 0 32h{30 - width}a16 16 0 0 1 0 -32Z",
            violet,
            rings,
        )

    neck = stroke("M104 140Q82 116 104 88", violet, 28), stroke(
        "M112 134Q94 116 112 96", "#f1dcff", 10
    )
    grin = smile(128, 82, 24)
    tongue = stroke("M128 88Q132 102 146 102m0 0l7 -5m-7 5l6 6", CORAL, 3.5)
    return Figure(
        body=[coil(184, 132), coil(158, 104)],
        head=Joint(
            [
                neck,
                skin(oval(118, 70, 78, 60), violet, spots(band, 8, (92, 58), (104, 48))),
                cheek(97, 81),
            ],
            (102, 144),
        ),
        eyes=(Eye(112, 64, 11, white=True), Eye(139, 63, 10, white=True)),
        mouth=Mouth([tongue, grin.shut], [grin.open, tongue]),
        crown=(114, 43),
        tail=Joint(
            [
                stroke("M48 186Q20 184 22 152", violet, 14),
                spots(band, 14, (22, 148), (23, 138)),
                spot(25, 130, 10, band),
            ],
            (46, 186),
        ),
    )


def _chameleon() -> Figure:
    teal, lime = "#26b9a4", "#c6ec5a"
    stripes = [stroke(f"M{x} 84q-10 30 2 56", lime, 8) for x in (72, 92, 112)]
    curl = stroke("M60 134Q22 128 18 162Q20 190 44 186Q60 180 54 164Q46 154 38 164", teal, 12)
    ridge = spikes(AMBER, 9, (58, 112, -55), (72, 99, -35), (89, 92, -12), (107, 92, 8))
    head = skin(
        "M120 124Q112 94 126 68Q170 78 188 120Q184 146 150 146Q126 144 120 124Z",
        teal,
        stroke("M126 68Q150 74 166 90", lime, 10),
    )
    branch = stroke("M62 194H168M150 194l22 -14", BARK, 11), turned(
        spot(182, 174, 26, LEAF, 13), -30, (182, 174)
    )
    return Figure(
        body=[
            ridge,
            skin(oval(94, 128, 96, 74), teal, stripes),
            stroke("M74 152L84 170L76 187m-6 1h13", darker(teal, 0.1), 10),
        ],
        head=Joint([head, spot(150, 108, 36, lime)], (128, 130)),
        eyes=(Eye(152, 108, 14, white=True),),
        mouth=smile(166, 129, 26),
        crown=(142, 78),
        legs=branch,
        tail=Joint(curl, (58, 134)),
        limbs=(
            Joint(
                stroke("M116 148L108 170L120 187m-6 1h13", darker(teal, 0.1), 10), (116, 148), -75
            ),
        ),
    )


def _crocodile() -> Figure:
    green, belly = "#4ea44f", "#e8efa8"
    scutes = darker(green, 0.3)
    teeth = [soft(f"M{x} 96l4 8l4 -8Z", WHITE, 1.5) for x in (130, 146, 162, 177)]
    snout = [
        teeth,
        spot(178, 75, 17, green),
        skin("M104 70Q140 78 180 74Q196 78 192 92Q190 98 180 98H104Z", green),
        spot(180, 75, 5, scutes),
    ]
    jaw = skin("M104 97H184Q186 112 168 113L104 116Z", belly)
    tail = [
        spikes(scutes, 10, (22, 160, 20), (38, 166, 5), (54, 160, -25)),
        skin("M72 146Q40 180 6 144Q12 196 80 190Z", green),
    ]
    ribs = stroke("M100 132h40M98 148h44M98 164h44", darker(belly, 0.14), 2)
    return Figure(
        body=[
            spikes(scutes, 11, (70, 116, -70), (63, 136, -75)),
            skin(
                "M76 96Q54 150 66 176Q96 200 126 178Q144 150 124 100Z",
                green,
                spot(122, 152, 46, belly, 84),
                ribs,
            ),
            stout_leg(84, 176, green, 26),
        ],
        head=Joint(
            [
                spots(green, 30, (94, 60), (118, 61)),
                skin(oval(98, 90, 60, 56), green),
                cheek(90, 94),
            ],
            (100, 112),
        ),
        eyes=(Eye(95, 61, 11, white=True), Eye(120, 62, 10, white=True)),
        mouth=jaws(snout, jaw, (106, 97), 24, 40),
        crown=(102, 48),
        legs=far_legs(176, green, 116),
        tail=Joint(tail, (72, 170)),
        limbs=(short_arm(92, 130, darker(green, 0.12)),),
    )


TURTLE, FROG, GECKO, SNAKE = _turtle(), _frog(), _gecko(), _snake()
CHAMELEON, CROCODILE = _chameleon(), _crocodile()
