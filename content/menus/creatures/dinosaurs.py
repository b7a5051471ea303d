"""The dinosaurs of the math course's last levels, and the dragon of its special course."""

from content.kit import *
from content.menus.brushwork import *
from content.menus.creatures.figure import Eye, Figure, Joint, jaws, mirrored, smile
from content.menus.creatures.limbs import *


def _triceratops() -> Figure:
    blue, frill = "#5fa8e8", "#f59b57"
    knobs = spots(frill, 19, *ring_points(11, 43, (134, 104)))
    horns = soft(
        "M126 100Q122 78 130 66Q134 84 140 96ZM154 96Q158 76 170 68Q166 86 166 102Z", IVORY, 3
    )
    face = skin(
        "M108 124Q108 92 142 92Q172 94 178 118Q194 128 188 144Q178 162 144 160Q110 156 108 124Z",
        blue,
    )
    back = spots(lighter(blue, 0.35), 12, (56, 134), (74, 124), (76, 142))
    return Figure(
        body=[skin(oval(86, 148, 104, 74), blue, back), stout_leg(58, 168, blue, 26)],
        head=Joint(
            [
                knobs,
                skin(oval(134, 104, 88, 88), frill, spot(136, 108, 68, "#ffc98a")),
                face,
                horns,
                soft("M172 124Q180 112 188 108Q188 122 184 130Z", IVORY, 3),
                cheek(126, 138),
            ],
            (122, 146),
        ),
        eyes=(Eye(136, 120, 12), Eye(162, 117, 11)),
        mouth=smile(158, 140, 24),
        crown=(136, 64),
        legs=far_legs(168, blue, 80, 126),
        tail=Joint(skin("M46 132Q26 146 6 134Q14 172 50 170Z", blue), (48, 152)),
        limbs=(stamping_leg(106, 170, blue, 24),),
    )


def _stegosaurus() -> Figure:
    sand, plate = "#e9c545", "#e2574c"
    places = (50, 132, -52), (68, 113, -28), (94, 106, -2), (119, 114, 28), (136, 130, 48)
    plates = [
        turned(skin(f"M{x - 8} {y + 6}l-7 -20l15 -19l15 19l-7 20Z", plate), slant, (x, y))
        for x, y, slant in places
    ]
    tail = [
        spikes(IVORY, 11, (12, 146, -20), (22, 154, 14)),
        skin("M52 140Q30 162 4 142Q12 182 58 178Z", sand),
    ]
    back = spots(darker(sand, 0.18), 10, (72, 134), (92, 126), (112, 134), (92, 146))
    return Figure(
        body=[
            plates,
            skin(
                "M40 164Q48 104 94 104Q138 106 146 164Q132 186 92 186Q52 186 40 164Z",
                sand,
                spot(94, 192, 100, IVORY, 34),
                back,
            ),
            stout_leg(64, 170, sand, 25),
        ],
        head=Joint(
            [
                stroke("M136 160Q150 160 160 148", sand, 28),
                skin(oval(168, 140, 56, 48), sand),
                cheek(152, 149, 11),
            ],
            (136, 160),
        ),
        eyes=(Eye(161, 135, 11), Eye(184, 134, 10)),
        mouth=smile(174, 148, 16),
        crown=(168, 119),
        legs=far_legs(170, sand, 84, 134),
        tail=Joint(tail, (52, 160)),
        limbs=(stamping_leg(116, 170, sand, 23),),
    )


def _longneck() -> Figure:
    rose = "#f28bb0"
    dapples = lighter(rose, 0.42)
    neck = path("M100 140Q122 110 118 52L144 56Q150 120 138 156Z", rose), spots(
        dapples, 9, (128, 88), (126, 108)
    )
    return Figure(
        body=[
            skin(oval(92, 152, 100, 66), rose, spots(dapples, 13, (66, 138), (86, 130), (84, 148))),
            stout_leg(64, 168, rose, 25),
        ],
        head=Joint(
            [
                neck,
                skin(
                    "M112 46Q114 22 140 22Q160 24 164 36Q180 42 176 56Q168 70 138 68Q114 66 112 46Z",
                    rose,
                ),
                cheek(127, 54, 11),
            ],
            (122, 146),
        ),
        eyes=(Eye(135, 41, 11), Eye(156, 39, 9)),
        mouth=smile(153, 54, 18),
        crown=(135, 25),
        legs=far_legs(168, rose, 84, 130),
        tail=Joint(skin("M54 136Q22 146 12 108Q2 168 54 174Z", rose), (54, 154)),
        limbs=(stamping_leg(112, 168, rose, 24),),
    )


def _tyrannosaur() -> Figure:
    rust, belly = "#ee7040", "#ffdfa8"
    stripes = darker(rust, 0.25)
    teeth = [soft(f"M{x} 90l4 8l4 -8Z", WHITE, 1.5) for x in (128, 142, 156)]
    skull = skin(
        "M80 66Q80 32 116 32Q136 32 146 42Q176 44 176 72Q176 92 162 92H104Q82 96 80 66Z",
        rust,
        stroke("M92 36l8 11M80 52l12 6", stripes, 6),
    )
    jaw = skin("M96 86H166Q168 110 140 112Q100 114 96 86Z", belly)
    tail = skin(
        "M74 128Q44 158 8 128Q14 186 80 180Z", rust, stroke("M30 140l-5 14M50 142v16", stripes, 6)
    )
    return Figure(
        body=[
            skin(
                "M86 84Q56 132 64 166Q92 196 124 174Q144 144 126 92Z",
                rust,
                spot(122, 146, 44, belly, 76),
                stroke("M68 110l14 5M62 128l14 4", stripes, 6),
            ),
            stout_leg(88, 180, rust, 28),
            skin(oval(86, 164, 44, 46), rust),
        ],
        head=Joint(spot(100, 86, 40, rust), (104, 100)),
        eyes=(Eye(119, 56, 13, white=True),),
        mouth=jaws(
            [teeth, skull, spot(163, 58, 5, stripes), cheek(106, 76)], jaw, (104, 90), 20, 50
        ),
        crown=(112, 35),
        legs=far_legs(172, rust, 118),
        tail=Joint(tail, (74, 156)),
        limbs=(short_arm(108, 126, darker(rust, 0.12)),),
    )


def _dragon() -> Figure:
    red, gold = "#d9435a", "#ffd873"
    web = "M80 130Q56 70 12 78Q24 94 18 112Q36 108 40 128Q54 120 62 142Z"
    wing = Joint(
        [
            skin(web, "#8a5fc9"),
            stroke("M80 130Q56 70 12 78M58 98L20 111M62 104L41 126", "#6741a3", 3.5),
        ],
        (78, 132),
        26,
    )
    horns = soft("M80 52Q66 40 70 22Q78 36 92 42ZM120 52Q134 40 130 22Q122 36 108 42Z", gold, 3)
    muzzle = spot(100, 98, 62, lighter(red, 0.3), 38), spots(
        darker(red, 0.4), 5, (91, 88), (109, 88)
    )
    ribs = stroke("M78 140h44M74 156h52M78 172h44", darker(gold, 0.16), 2)
    paw = Joint(stroke("M72 134q-2 16 10 20", darker(red, 0.12), 12), (72, 134), 120)
    return Figure(
        body=[
            skin(oval(100, 148, 82, 88), red, spot(100, 156, 50, gold, 70), ribs),
            stout_leg(74, 184, red, 26),
            stout_leg(124, 184, red, 26),
        ],
        head=Joint(
            [
                horns,
                spikes(red, 13, (62, 72, -75), (138, 72, 75)),
                skin(oval(100, 78, 82, 76), red, muzzle),
            ],
            (100, 112),
        ),
        eyes=(Eye(85, 67, 11, white=True), Eye(117, 67, 11, white=True)),
        mouth=smile(100, 98, 26),
        crown=(100, 43),
        tail=Joint(
            [stroke("M128 180Q168 190 168 160", red, 12), soft("M156 162L169 140L180 162Z", gold)],
            (130, 180),
        ),
        limbs=(paw, mirrored(paw)),
        far_limbs=(wing, mirrored(wing)),
    )


TRICERATOPS, STEGOSAURUS, LONGNECK = _triceratops(), _stegosaurus(), _longneck()
TYRANNOSAUR, DRAGON = _tyrannosaur(), _dragon()
