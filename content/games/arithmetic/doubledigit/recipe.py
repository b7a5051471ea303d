"""All that the column sums need in the pack."""

from content.games.arithmetic.doubledigit import drawings, levels
from content.kit import *
from content.toolkit.menu_pictures import add_menu_pictures, icon


def _icon() -> Art:
    page = rect(150, 180, "#fffdf6", 16).holding(
        text("23", 62, drawings.PAPER_INK).at(112, 48, RIGHT),
        text("+ 4", 62, drawings.PAPER_INK).at(112, 104, RIGHT),
        rect(100, 8, drawings.PAPER_INK).at(116, 140, RIGHT),
    )
    return icon(drawings.COVER, page.at(125, 130))


def _still() -> Art:
    page = drawings.notebook().holding(drawings.sum_on_page(47, "+", 5), drawings.binding())
    return drawings.desk().holding(page.scaled(0.9).at(1920, 900))


def recipe(pack: Pack) -> None:
    game = pack.folder("DoubleDigit")
    game["DoubleDigit_Levels.tsv"] = tsv(levels.rows(), levels.HEADER)
    game["multidigit_background.png"] = drawings.desk()
    game["multidigit_notepad.png"] = drawings.notebook()
    game["multidigit_toppage.png"] = drawings.top_page()
    game["multidigit_binding.png"] = drawings.binding()
    game["multidigit_trashcan_normal.png"] = drawings.trash(pressed=False)
    game["multidigit_trashcan_touch.png"] = drawings.trash(pressed=True)
    game["button_inactive.png"] = drawings.key(pressed=False)
    game["button_active.png"] = drawings.key(pressed=True)
    game["multidigit_icon_clear.png"] = drawings.clear_icon()
    game["multidigit_icon_enter.png"] = drawings.enter_icon()
    add_menu_pictures(pack, "DoubleDigit", _icon(), _still())
