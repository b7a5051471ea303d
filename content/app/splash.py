"""The splash in each language, and the picture shown while a play loads."""

from content.kit import *

SCHOOL_NAMES = {
    "en": "Tarsa School",
    "sw": "Shule ya Tarsa",
    "hi": "तारसा स्कूल",
    "ur": "تارسا اسکول",
    "bn": "তারসা স্কুল",
}


def _schoolhouse() -> Art:
    pane = rect(150, 170, lighter(SKY, 0.4), 20, CREAM, 16).holding(
        rect(10, 160, CREAM), rect(140, 10, CREAM)
    )
    door = path("M400 800V620A100 100 0 0 1 600 620V800Z", INK, CREAM, 18)
    return canvas(
        1000,
        800,
        line([(500, 150), (500, 14)], BARK, 14),
        polygon([(512, 18), (630, 52), (512, 86)], INDIGO, 6),
        polygon([(110, 440), (500, 170), (890, 440), (890, 800), (110, 800)], AMBER),
        rect(780, 46, darker(AMBER, 0.15)).at(500, 800, BOTTOM),
        line([(50, 460), (500, 160), (950, 460)], CORAL, 84),
        circle(170, CREAM).holding(emoji("bell", 116)).at(500, 370),
        (pane.at(x, 610) for x in (245, 755)),
        door,
        emoji("front-facing-baby-chick", 170).at(500, 795, BOTTOM),
    ).rounded(0)


def _block(face: str, colour: str, x: float, ground: float) -> Art:
    return standing(slab(170, 180, colour, text(face, 125, WHITE)), x, ground)


def _splash(name: str) -> Art:
    """Screens of other shapes crop its edges, so all that matters lies in the middle."""
    title = panel(1640, 380, WOOD, text(name, 210, max_width=1400))
    return scenery.meadow(horizon=0.62, seed=0).holding(
        emoji("sun", 330).at(250, 400),
        scenery.tree(720, 420, 1330),
        scenery.tree(520, 2220, 1260),
        standing(_schoolhouse().scaled(0.92), WIDTH / 2, 1440),
        title.at(WIDTH / 2, 450),
        map(_block, "abc", (CORAL, INDIGO, TEAL), (480, 670, 860), (1570, 1600, 1575)),
        map(_block, "123", (PLUM, CORAL, INDIGO), (1700, 1890, 2080), (1575, 1600, 1570)),
        standing(emoji("rooster", 290), 1910, 1350),
        standing(emoji("baby-chick", 120).flipped(), 1180, 1600),
        standing(emoji("baby-chick", 120), 1390, 1580),
        standing(emoji("tulip", 130), 200, 1590),
        standing(emoji("sunflower", 170), 2370, 1560),
        emoji("butterfly", 130).rotated(-20).at(1840, 860),
    )


def _loading_picture() -> Art:
    scene = scenery.meadow(640, 640, 0.6).holding(standing(emoji("hatching-chick", 400), 320, 540))
    return canvas(660, 660, scene.rounded(320), circle(660, None, stroke=CREAM, thickness=22))


def recipe(pack: Pack) -> None:
    for language, name in SCHOOL_NAMES.items():
        pack[f"System/tarsaschool_{language}.png"] = _splash(name)
    pack["System/fenlow_image_loading.png"] = _loading_picture()
