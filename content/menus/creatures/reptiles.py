"""The reptiles of the math course, with a frog and a dragon for company."""

from content.kit import *
from content.menus.brushwork import *
from content.menus.creatures.figure import Eye, Figure, Joint, Mouth, jaws, mirrored, smile

IVORY = "#fff6dc"


def _leg(x: float, top: float, colour: str, width: float = 22) -> Layers:
    """A stout leg with three toenails."""
    half = width / 2
    outline = (
        f"M{x - half} {top}a{half} {half} 0 0 1 {width} 0V190q4 10 -4 10H{x - half + 5}q-5 0 -5 -6Z"
    )
    nails = spots(IVORY, 6, *((x + step * width / 3.4 + 2, 198) for step in (-1, 0, 1)))
    return skin(outline, colour, nails)


def _stamping(x: float, top: float, colour: str, width: float = 22) -> Joint:
    return Joint(_leg(x, top, colour, width), (x, top), -42)


def _far_legs(top: float, colour: str, *xs: float) -> Layers:
    return [_leg(x, top, darker(colour, 0.16), 20) for x in xs]


def _spikes(colour: str, size: float, *places: tuple[float, float, float]) -> Layers:
    """Each place is the middle of a spike's foot and its slant."""
    shape = f"m{-size * 0.55} 3l{size * 0.55} {-size}l{size * 0.55} {size}Z"
    return [turned(soft(f"M{x} {y}{shape}", colour), slant, (x, y)) for x, y, slant in places]


def _toes(x: float, y: float, colour: str) -> Layers:
    tips = (x - 10, y), (x, y + 2), (x + 11, y)
    return [[line([(x, y - 7), tip], colour, 5) for tip in tips], spots(colour, 8, *tips)]


def _arm(x: float, y: float, colour: str) -> Joint:
    return Joint(stroke(f"M{x} {y}q8 14 20 12m0 0l5 5m-5 -5l6 -3", colour, 8), (x, y), -70)


def _turtle() -> Figure:
    green, shell = "#9bd356", "#b9763a"
    seams = "M62 132L74 112H100L112 132L100 152H74ZM74 112L66 94M100 112L108 94M62 132H28M112 132H146M74 152L66 170M100 152L108 170"
    dome = skin("M28 170Q26 92 86 92Q146 92 144 170Z", shell, stroke(seams, "#e9b56a", 4))
    return Figure(
        body=[_leg(54, 170, green, 24), dome, stroke("M28 170H142", "#f3cf85", 12)],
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
        legs=_far_legs(170, green, 74, 134),
        tail=Joint(soft("M34 168L10 164Q18 180 36 180Z", green), (34, 174)),
        far_limbs=(_stamping(116, 172, green, 24),),
    )


def _frog() -> Figure:
    green, belly = "#5fc04a", "#e9f7b4"
    haunch = sheet(
        skin("M74 160Q44 128 32 154Q26 180 60 194H80Z", darker(green, 0.08)),
        _toes(44, 194, darker(green, 0.08)),
    )
    arm = Joint([stroke("M72 146Q68 168 78 188", green, 11), _toes(78, 194, green)], (72, 146), 105)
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
    hind = [stroke("M70 168L58 180L68 190", gold, 11), _toes(68, 194, gold)]
    far = [
        [stroke(f"M{x} 168V188", darker(gold), 9), _toes(x + 2, 193, darker(gold))]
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
                [stroke("M120 160L112 178L120 190", gold, 11), _toes(120, 194, gold)],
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
    ridge = _spikes(AMBER, 9, (58, 112, -55), (72, 99, -35), (89, 92, -12), (107, 92, 8))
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
        _spikes(scutes, 10, (22, 160, 20), (38, 166, 5), (54, 160, -25)),
        skin("M72 146Q40 180 6 144Q12 196 80 190Z", green),
    ]
    ribs = stroke("M100 132h40M98 148h44M98 164h44", darker(belly, 0.14), 2)
    return Figure(
        body=[
            _spikes(scutes, 11, (70, 116, -70), (63, 136, -75)),
            skin(
                "M76 96Q54 150 66 176Q96 200 126 178Q144 150 124 100Z",
                green,
                spot(122, 152, 46, belly, 84),
                ribs,
            ),
            _leg(84, 176, green, 26),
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
        mouth=jaws(snout, jaw, (106, 97), 24),
        crown=(102, 48),
        legs=_far_legs(176, green, 116),
        tail=Joint(tail, (72, 170)),
        limbs=(_arm(92, 130, darker(green, 0.12)),),
    )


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
        body=[skin(oval(86, 148, 104, 74), blue, back), _leg(58, 168, blue, 26)],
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
        legs=_far_legs(168, blue, 80, 126),
        tail=Joint(skin("M46 132Q26 146 6 134Q14 172 50 170Z", blue), (48, 152)),
        limbs=(_stamping(106, 170, blue, 24),),
    )


def _stegosaurus() -> Figure:
    sand, plate = "#e9c545", "#e2574c"
    places = (50, 132, -52), (68, 113, -28), (94, 106, -2), (119, 114, 28), (136, 130, 48)
    plates = [
        turned(skin(f"M{x - 8} {y + 6}l-7 -20l15 -19l15 19l-7 20Z", plate), slant, (x, y))
        for x, y, slant in places
    ]
    tail = [
        _spikes(IVORY, 11, (12, 146, -20), (22, 154, 14)),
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
            _leg(64, 170, sand, 25),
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
        legs=_far_legs(170, sand, 84, 134),
        tail=Joint(tail, (52, 160)),
        limbs=(_stamping(116, 170, sand, 23),),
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
            _leg(64, 168, rose, 25),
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
        legs=_far_legs(168, rose, 84, 130),
        tail=Joint(skin("M54 136Q22 146 12 108Q2 168 54 174Z", rose), (54, 154)),
        limbs=(_stamping(112, 168, rose, 24),),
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
            _leg(88, 180, rust, 28),
            skin(oval(86, 164, 44, 46), rust),
        ],
        head=Joint(spot(100, 86, 40, rust), (104, 100)),
        eyes=(Eye(119, 56, 13, white=True),),
        mouth=jaws([teeth, skull, spot(163, 58, 5, stripes), cheek(106, 76)], jaw, (104, 90), 20),
        crown=(112, 35),
        legs=_far_legs(172, rust, 118),
        tail=Joint(tail, (74, 156)),
        limbs=(_arm(108, 126, darker(rust, 0.12)),),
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
            _leg(74, 184, red, 26),
            _leg(124, 184, red, 26),
        ],
        head=Joint(
            [
                horns,
                _spikes(red, 13, (62, 72, -75), (138, 72, 75)),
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


TURTLE, FROG, GECKO, SNAKE = _turtle(), _frog(), _gecko(), _snake()
CHAMELEON, CROCODILE, TRICERATOPS = _chameleon(), _crocodile(), _triceratops()
STEGOSAURUS, LONGNECK, TYRANNOSAUR, DRAGON = _stegosaurus(), _longneck(), _tyrannosaur(), _dragon()
