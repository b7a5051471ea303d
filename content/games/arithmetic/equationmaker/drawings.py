"""The equation maker's setting: cards on a wooden shelf under an evening-blue sky, balloons that
carry the answer up, counting pictures of food and toys, and fish in bowls."""

from content.kit import *

CARD = (297, 383)
PICTURE = 80  # a counting picture: a card of ten holds four rows of three
#: As large as five rows of fish of a card of ten leave room for above its number.
FISH = (110, 44)
BOWL = (190, 170)
BOWL_FISH = 17  # high, a crowded school in a bowl
BOWL_FISH_PITCH = 24  # across, each fish's head over the tail of the next
BOWL_ROWS = (0.3, 0.38, 0.46, 0.54, 0.62, 0.7, 0.78, 0.86)  # shares of the bowl's height
BOWL_FAR_ROWS = (0, 3, 6)
BALLOON = (300, 1100)
BALLOON_TEXT_Y = 180  # from the top: the game writes at 920 and 900 from the bottom
#: Narrower than the 250 that the game sets the five balloons apart, less the 5 that each may
#: stray, so that none lies over its neighbour; a little taller than wide, as a balloon is.
BALLOON_BODY = (236, 300)
PANEL = (2560, 700)

#: Deep enough for the white numbers written straight on the sky.
SKY_TOP, SKY_BOTTOM = "#1f5592", "#3674b8"
CARD_COLOURS = {"": AMBER, "_5level": TEAL}
#: Deep enough for the light grey that the game writes on them.
BALLOON_COLOURS = [darker(CORAL, 0.45), darker(INDIGO, 0.2)]

#: Each picture name of the game and the illustration that shows it.
OBJECTS = {
    "carrot": "carrot",
    "corn": "ear-of-corn",
    "eggplant": "eggplant",
    "mushroom": "brown-mushroom",
    "pepper": "bell-pepper",
    "potato": "potato",
    "sweetpotato": "roasted-sweet-potato",
    "tomato": "tomato",
    "ball": "soccer-ball",
    "egg": "egg",
    "peanut": "peanuts",
    "pencil": "pencil",
    "apple": "red-apple",
    "grape": "grapes",
    "lemon": "lemon",
    "mango": "mango",
    "orange": "tangerine",
    "pear": "pear",
    "strawberry": "strawberry",
}
CUPS = {"cup_grapejuice": "cup-with-straw", "cup_milk": "glass-of-milk", "cup_tea": "hot-beverage"}
#: Six flavours of one ice cream, by the turn of its colour.
ICE_CREAM_TURNS = [0, 60, 120, 180, 240, 300]
#: Each kind of fish, deep enough to stand at 3:1 on a card's cream as a thing to count: a sun
#: yellow, an amber, a pink and a leaf green stood there at 1.4, 1.8, 2.1 and 2.8:1.
FISH_KINDS = [CORAL, darker(SUN, 0.45), INDIGO, darker(LEAF, 0.1), darker(PINK, 0.3), PLUM]


def sky() -> Art:
    heavens = rect(2560, 1800, vertical(SKY_TOP, SKY_BOTTOM))
    far = scenery.hills(2560, 1230, 1800, "#4f8a55", swell=50, bumps=3, seed=2)
    near = scenery.hills(2560, 1290, 1800, "#5f9c5c", swell=40, bumps=2, seed=5)
    clouds = scenery.clouds(2560, 500, seed=3, count=4).faded(0.3).at(1280, 330)
    return canvas(2560, 1800, heavens, clouds, far, near).rounded(0)


def panel() -> Art:
    return scenery.boards(*PANEL, colour=WOOD, count=3)


def pumpkin(size: float) -> Art:
    lobes = [
        ellipse(size * width, size * 0.78, darker(AMBER, shade))
        for width, shade in ((0.96, 0.12), (0.7, 0.02), (0.36, 0.08))
    ]
    stem = rect(size * 0.12, size * 0.2, BARK, size * 0.04).at(size / 2, size * 0.12)
    return canvas(size, size, (lobe.at(size / 2, size * 0.56) for lobe in lobes), stem)


#: A baked biscuit's gold, and the brown of its rim and holes.
CRACKER, CRACKER_RIM = "#e7b35c", "#9a5f22"


def cracker(size: float) -> Art:
    """A square cracker with its rows of pricked holes: the rice cracker's illustration, a brown
    disc under a square of seaweed, read at this size as an orange disc with a black square."""
    side = size * 0.86
    holes = [
        circle(size * 0.09, CRACKER_RIM).at(size * x, size * y)
        for x in (0.3, 0.5, 0.7)
        for y in (0.3, 0.5, 0.7)
    ]
    body = rect(side, side, CRACKER, size * 0.12, CRACKER_RIM, size * 0.05)
    return canvas(size, size, body.at(size / 2, size / 2), holes)


def counting(name: str) -> Art:
    if name == "pumpkin":
        return pumpkin(PICTURE)
    if name == "cracker":
        return cracker(PICTURE)
    return emoji(OBJECTS[name], PICTURE)


def ice_cream(turn: int) -> Art:
    return emoji("ice-cream", PICTURE).hue_turned(turn)


def cup(name: str) -> Art:
    return emoji(CUPS[name], PICTURE)


def crossed_out(thing: Art) -> Art:
    """One that has been taken away: grey and faded, whatever kind it was, with a red cross."""
    return thing.greyed(0).faded(0.55).holding(symbol("cross", PICTURE * 0.9, CORAL))


def card_face(colour: str) -> Art:
    return card(*CARD, colour, paper=CREAM)


def card_edge(colour: str) -> Art:
    return rect(*CARD, darker(colour, 0.35), 40)


def card_shadow() -> Art:
    return rect(*CARD, clear(INK, 0.25), 40)


def slot_outline() -> Art:
    return rect(*CARD, clear(WHITE, 0.12), 40, CREAM, 8, dash=28)


def fish(colour: str) -> Art:
    body = ellipse(FISH[0] * 0.72, FISH[1], colour)
    tail = polygon([(0, 4), (FISH[0] * 0.32, FISH[1] / 2), (0, FISH[1] - 4)], darker(colour, 0.2))
    eye = circle(FISH[1] / 5, INK).at(FISH[0] * 0.82, FISH[1] * 0.4)
    return canvas(*FISH, tail, body.at(FISH[0] * 0.62, FISH[1] / 2), eye)


def bowl(colour: str) -> Art:
    """A full bowl: the picture for more fish than a card can show one by one. It holds a school
    too crowded to count, each fish half behind the next, as the number under it tells how many:
    a few fish that stood apart would be counted, and read as a number other than the card's."""
    width, height = BOWL
    middle = (width / 2, height * 0.55)
    water_size = (width * 0.92, height * 0.8)
    water = ellipse(*water_size, clear(WATER, 0.7)).at(*middle)
    rim = ellipse(width * 0.6, height * 0.12, clear(WHITE, 0.8)).at(width / 2, height * 0.16)
    # Rows swim either way, far ones paler; each fish's head lies over the tail of the one ahead,
    # so that the bowl reads as a crowd rather than a striped wall or a few to count.
    school = []
    half = BOWL_FISH * FISH[0] / FISH[1] / 2
    for row, y in enumerate(BOWL_ROWS):
        leftwards = row % 2 == 1
        shade = lighter(colour, 0.35) if row in BOWL_FAR_ROWS else colour
        if row % 3 == 2:
            shade = darker(shade, 0.15)
        stagger = (row * 0.37) % 1 * BOWL_FISH_PITCH
        xs = []
        x = width * 0.08 + stagger
        while x < width * 0.92:
            ends = ((x - half, height * y), (x + half, height * y))
            if all(_inside_ellipse(end, middle, water_size, 0.94) for end in ends):
                xs.append(x)
            x += BOWL_FISH_PITCH
        for index, x in enumerate(xs if leftwards else reversed(xs)):
            one = fish(shade).scaled(BOWL_FISH / FISH[1])
            aside = (index * 7 + row * 3) % 5 - 2  # a little out of line, as a school swims
            at = (x + 2 * aside, height * y + aside)
            school.append((one.flipped() if leftwards else one).at(*at))
    outline = ellipse(width * 0.96, height * 0.84, None, stroke=clear(WHITE, 0.9), thickness=6)
    return canvas(width, height, water, school, outline.at(*middle), rim)


def _inside_ellipse(
    point: tuple[float, float], middle: tuple[float, float], size: tuple[float, float], share: float
) -> bool:
    """Whether `point` lies within `share` of the ellipse of `size` about `middle`."""
    across = (point[0] - middle[0]) / (size[0] / 2)
    down = (point[1] - middle[1]) / (size[1] / 2)
    return across * across + down * down <= share * share


def balloon(colour: str) -> Art:
    """A balloon on its string, its shine high on its shoulder, clear of what the game writes."""
    width, height = BALLOON
    across, high = BALLOON_BODY
    body = ellipse(across, high, colour).holding(
        ellipse(40, 70, clear(WHITE, 0.35)).rotated(-20).at(across * 0.26, high * 0.2)
    )
    bottom = BALLOON_TEXT_Y + high / 2
    knot = polygon([(138, bottom - 2), (162, bottom - 2), (150, bottom + 20)], darker(colour, 0.2))
    string = curve([(150, bottom + 16), (130, 600), (170, 850), (150, height - 4)], CREAM, 5)
    return canvas(width, height, string, knot, body.at(width / 2, BALLOON_TEXT_Y))
