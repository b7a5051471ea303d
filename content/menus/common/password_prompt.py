"""The board, field and keys of the prompt that asks an adult for the manager's password."""

from content.kit import *

#: Wider than the prompt's own box, so that its placeholder lies on the paper.
BOARD_SIZE = (640, 480)
FIELD_SIZE = (540, 110)
KEY_SIZE = (220, 110)
KEY_DEPTH = 12
#: Dark enough for white lettering.
KEY_COLOURS = {"confirm": "#176050", "cancel": BARK}


def _field() -> Art:
    """A white hollow: its rim shows along the top, where the paper's edge casts a shadow."""
    width, height = FIELD_SIZE
    radius = height * 0.3
    sheet = rect(width, height - 6, WHITE, radius).at(width / 2, height, BOTTOM)
    return rect(width, height, blend(SAND, WOOD, 0.4), radius).holding(sheet)


def recipe(pack: Pack) -> None:
    prompt = pack.folder("Common/Controls/PasswordPrompt")
    prompt["board.png"] = panel(*BOARD_SIZE, WOOD, paper="#fdeec8")
    prompt["field.png"] = _field()
    for role, colour in KEY_COLOURS.items():
        for state, pressed in (("normal", False), ("pressed", True)):
            key = slab(*KEY_SIZE, colour, depth=KEY_DEPTH, pressed=pressed)
            prompt[f"key_{role}_{state}.png"] = key
