"""The small widgets that every screen shares: dots, dotted edges, hands, back arrow, glitter."""

from content.kit import *

DOT_SIZE = (46, 48)
BACK_BUTTON_SIZE = 200
EDGE_DOT = 8
CORNER_SIDE = 22
HAND_SIZE = 250
HAND_TILT = -32
#: The adults' tools stretch it round their titles, keeping its corners: white letters stand on it
#: at 5.3:1.
TOOL_KEY_SIDE = 120
TOOL_KEY_COLOUR = INDIGO


def dot(colour: str, rim: str = WHITE, mark: str = "") -> Art:
    """A thin dark edge around the rim keeps the dot in sight on a pale sky, page or cloud."""
    edge = circle(46, clear(INK, 0.55))
    face = circle(42, colour, stroke=rim, thickness=5).holding(symbol(mark, 22) if mark else None)
    return canvas(
        *DOT_SIZE, circle(46, clear(INK, 0.3)).at(23, 25), edge.at(23, 23), face.at(23, 23)
    )


def back_button(pressed: bool = False) -> Art:
    return button(BACK_BUTTON_SIZE, "left", AMBER, pressed)


def _dotted_corners() -> Art:
    """Each quarter holds the dot where two edges' middle lines meet."""
    places = (EDGE_DOT / 2, CORNER_SIDE - EDGE_DOT / 2)
    dots = (circle(EDGE_DOT, BARK).at(x, y) for x in places for y in places)
    return canvas(CORNER_SIDE, CORNER_SIDE, dots)


def _guide_hand(touching: bool) -> Art:
    """The fingertip lies near the top left corner, by which the app places the hand."""
    tip = (36, 36)
    finger = hand(HAND_SIZE).rotated(HAND_TILT, FINGERTIP).at(*tip, FINGERTIP)
    if touching:
        finger = finger.squashed(0.93, 0.93, FINGERTIP)
    ripple = circle(70, clear(SUN, 0.55), stroke=WHITE, thickness=6).at(*tip) if touching else None
    side = HAND_SIZE * 1.2
    return canvas(side, side, ripple, canvas(side, side, finger).outlined(6).shadowed(6))


def recipe(pack: Pack) -> None:
    controls = pack.folder("Common/Controls")
    controls["wm_progress_completed.png"] = dot(SUN)
    controls["wm_progress_level_current.png"] = dot(WHITE, CORAL)
    controls["wm_progress_level.png"] = dot(blend(WHITE, STONE, 0.25))
    controls["pretest_progress_level_pass.png"] = dot(LEAF, mark="tick")
    controls["pretest_progress_level_fail.png"] = dot(CORAL, mark="cross")
    controls["pretest_progress_level_current.png"] = dot(WHITE, INDIGO)
    controls["pretest_progress_level_notyet.png"] = dot(blend(WHITE, STONE, 0.5))

    controls["dotted_line_16_hori.png"] = canvas(2 * EDGE_DOT, EDGE_DOT, circle(EDGE_DOT, BARK))
    controls["dotted_line_16_vert.png"] = canvas(EDGE_DOT, 2 * EDGE_DOT, circle(EDGE_DOT, BARK))
    controls["dotted_line_16_corner.png"] = _dotted_corners()

    for state, pressed in (("normal", False), ("pressed", True)):
        key = slab(
            TOOL_KEY_SIDE, TOOL_KEY_SIDE, TOOL_KEY_COLOUR, radius=28, depth=14, pressed=pressed
        )
        controls[f"tool_key_{state}.png"] = key

    controls["back_arrow_inactive.png"] = back_button()
    controls["back_arrow_active.png"] = back_button(pressed=True)

    pack["tutorial_image_guideHand_normal.png"] = _guide_hand(touching=False)
    pack["tutorial_image_guideHand_touch.png"] = _guide_hand(touching=True)

    glitter = "Common/Effects/daily_window_beam_glitter_{}.png"
    pack[glitter.format(1)] = glow(64, lighter(SUN, 0.6)).holding(circle(14, WHITE))
    pack[glitter.format(2)] = glow(80, lighter(SUN, 0.6)).faded(0.6).holding(sparkle(64))

    # The book reader stretches these behind a word that is being read, and one that is not.
    pack["Common/lightblue.png"] = rect(32, 32, lighter(SKY, 0.5))
    pack["Common/transparent.png"] = canvas(32, 32)
