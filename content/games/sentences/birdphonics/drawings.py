"""Bird phonics' pictures: a stage at dusk with a branch for the two birds, the grass where the
breads lie, the spotlights, the birds in their four looks and the bread."""

from content.kit import *

WIDTH, HEIGHT = 2560, 1800
GROUND_LINE = 878  # from the bottom, where the birds stand
BIRD_SIZE = (400, 450)
BREAD_SIZE = (700, 300)
BIRD_COLOURS = {"B": ("#4f8ee0", "#d9ecff"), "A": ("#e2574c", "#ffe0c8")}  # body, belly
SHADE = "#2d2a45"
BEAK = AMBER


def backdrop() -> Art:
    """The sky over the branch, dark enough that the spotlights tell."""
    top = HEIGHT - GROUND_LINE
    sky_ = rect(WIDTH, HEIGHT, vertical("#2f3a78", "#7b6cb0", "#e7a0a8"))
    stars = [
        star(18 + 10 * (index % 3), "#fff3c4").at(80 + index * 211 % WIDTH, 60 + index * 97 % 480)
        for index in range(24)
    ]
    hills_ = scenery.hills(WIDTH, top * 0.72, top + 20, "#5b4f8e", swell=50, seed=3)
    return sky_.holding(stars, hills_)


def ground() -> Art:
    """The lawn below the branch on which the breads lie."""
    lawn = rect(WIDTH, GROUND_LINE, vertical("#7dbd4a", GRASS, "#6aa63c"))
    tufts = scenery.scattered(scenery.tuft(60), 26, (0, 80, WIDTH, GROUND_LINE - 20), seed=5)
    flowers = scenery.scattered(
        [circle(26, SUN), circle(22, PINK), circle(24, WHITE)], 14, (0, 60, WIDTH, GROUND_LINE), 7
    )
    branch = rect(WIDTH, 46, vertical(lighter(BARK, 0.15), BARK), radius=23).at(WIDTH / 2, 23)
    leaves = [
        ellipse(70, 34, LEAF).rotated(angle).at(x, 40)
        for x, angle in ((160, -20), (900, 25), (1280, -15), (1660, 30), (2400, -25))
    ]
    return lawn.holding(tufts, flowers, branch, leaves)


def spotlight() -> Art:
    """A cone of warm light from the top of the screen down to a bird's feet."""
    width, height = 760, HEIGHT - GROUND_LINE + 60
    cone = polygon([(width * 0.4, 0), (width * 0.6, 0), (width, height), (0, height)], "#fff6c8")
    pool = ellipse(width * 0.9, 90, "#fff6c8").at(width / 2, height - 30)
    return canvas(width, height, cone.faded(0.35), pool.faded(0.4))


def _eyes(happy: bool) -> str:
    eyes = ""
    for x in (165, 245):
        if happy:
            eyes += f'<path d="M{x - 24} 170Q{x} 146 {x + 24} 170" stroke="{INK}" stroke-width="9" fill="none" stroke-linecap="round"/>'
        else:
            eyes += f'<circle cx="{x}" cy="165" r="30" fill="white"/>'
            eyes += f'<circle cx="{x + 5}" cy="170" r="14" fill="{INK}"/><circle cx="{x + 10}" cy="163" r="5" fill="white"/>'
    return eyes


def _beak(openness: float) -> str:
    x, y, gap = 205, 200, 40 * openness
    mouth = (
        f'<ellipse cx="{x}" cy="{y + 10 + gap / 2}" rx="22" ry="{gap / 2}" fill="#7a2a1f"/>'
        if gap
        else ""
    )
    upper = f'<path d="M{x - 34} {y}L{x + 34} {y}L{x} {y + 30}Z" fill="{BEAK}"/>'
    lower = f'<path d="M{x - 24} {y + gap + 8}L{x + 24} {y + gap + 8}L{x} {y + gap + 30}Z" fill="{darker(BEAK, 0.15)}"/>'
    return mouth + lower + upper


def bird(kind: str, look: str) -> Art:
    """`look` is "silhouette", "normal", "active" (singing) or "correct" (fed and glad)."""
    width, height = BIRD_SIZE
    body, belly = BIRD_COLOURS[kind]
    dark = look == "silhouette"
    if dark:
        body = belly = SHADE
    wing = darker(body, 0.15)
    crest = (
        f'<path d="M190 40Q205 0 215 40Q240 10 232 52Z" fill="{darker(body, 0.1)}"/>'
        if kind == "B"
        else f'<path d="M170 45Q150 5 200 30Q230 0 240 50Z" fill="{darker(body, 0.1)}"/>'
    )
    parts = [
        f'<path d="M60 300L0 360L90 340Z" fill="{wing}"/>',  # tail
        f'<rect x="160" y="380" width="14" height="62" rx="6" fill="{FEET if not dark else SHADE}"/>',
        f'<rect x="230" y="380" width="14" height="62" rx="6" fill="{FEET if not dark else SHADE}"/>',
        crest,
        f'<ellipse cx="205" cy="235" rx="160" ry="160" fill="{body}"/>',
        f'<ellipse cx="215" cy="285" rx="100" ry="100" fill="{belly}"/>',
        f'<path d="M70 230Q60 330 160 320Q130 260 70 230Z" fill="{wing}"/>',
    ]
    if not dark:
        parts += [_eyes(look == "correct"), _beak({"active": 1, "correct": 0.5}.get(look, 0))]
        if look == "correct":
            parts += [
                f'<ellipse cx="135" cy="215" rx="22" ry="12" fill="{PINK}" opacity="0.7"/>',
                f'<ellipse cx="285" cy="215" rx="22" ry="12" fill="{PINK}" opacity="0.7"/>',
            ]
    figure = svg(width, height, "".join(parts))
    return (
        figure.holding(sparkle(70, SUN).at(350, 70), sparkle(50, SUN).at(60, 120))
        if look == "correct"
        else figure
    )


FEET = "#f08a2e"


def bread() -> Art:
    """A slice of bread lying flat: crust around a light crumb, room for a word of six letters."""
    width, height = BREAD_SIZE
    loaf = (
        "M40 270L660 270Q690 270 690 235L690 150Q690 62 585 52Q525 8 450 38Q350 -2 250 38"
        "Q175 8 115 52Q10 62 10 150L10 235Q10 270 40 270Z"
    )
    crust = svg(width, height, f'<path d="{loaf}" fill="#c98a3e"/>')
    crumb = crust.tinted("#fff1d2").scaled(0.9, 0.84).at(width / 2, height / 2 + 8)
    return canvas(width, height, shadow(width - 40, 40).at(width / 2, height - 22), crust, crumb)
