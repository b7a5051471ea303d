"""The reader's own pictures: the table, and the covers, boards and paper of the four layouts.

The reader cuts most of them by fixed rectangles, so their sizes are not ours to choose.
"""

from content.kit import *

TALL = 1800
PAGE_WIDTH, COVER_EDGE = 1280, 20
#: The height of the middle of the credits' title on a portrait book's back cover, from its foot.
BACK_TITLE_MIDDLE = 1450
PAPER, PAPER_EDGE = "#fffdf6", "#d9c9a6"
#: Light enough for the brown credits, under a plate that is dark enough for the cream title.
YELLOW_CLOTH, TITLE_PLATE = "#f9c85a", "#b23a32"
BLUE_CLOTH = "#44549f"
SAGE_CLOTH, THREAD = "#cfe0b4", "#b23a32"
FOLD = "#5a4020"
ARROW_SIZE, ARROW_RADIUS = (108, 240), 48
#: Across the licence's logo and its picture: at 90 the logo stood 34 pixels across at 1024 x 768,
#: a speck under the lines of the credits; at 200 it stands about as high as two of them. Its rim
#: outlines the cream disc on a square book's white page.
LOGO_SIZE, LOGO_PICTURE_SIZE, LOGO_RIM = 200, 138, 6


def recipe(pack: Pack) -> None:
    books = pack.folder("Books")
    books["book_vertical_bg.jpg"] = scenery.boards(colour=darker(WOOD, 0.08))
    books["cc_logo.png"] = circle(LOGO_SIZE, CREAM, stroke=PAPER_EDGE, thickness=LOGO_RIM).holding(
        emoji("open-book", LOGO_PICTURE_SIZE)
    )
    for side in ("left", "right"):
        books[f"book_arrow_{side}_normal.png"] = _arrow(side, pressed=False)
        books[f"book_arrow_{side}_active.png"] = _arrow(side, pressed=True)
    _add_paper(books)
    _add_portrait(books)
    _add_traditional(books.folder("portrait_traditional"))
    _add_landscape(books)
    _add_square(books.folder("square"))


def _arrow(side: str, pressed: bool) -> Art:
    """A tall key that stands just inside its edge of the screen."""
    width, height = ARROW_SIZE
    sign = symbol(side, 92).at(width / 2, height * 0.46)
    return slab(width, height, CORAL, sign, radius=ARROW_RADIUS, pressed=pressed)


def _fold(width: float, height: float, depth: float = 0.3) -> Art:
    """The shadow on both sides of a spine."""
    rising = [clear(FOLD, depth * share) for share in (0, 0.1, 0.25, 0.5)]
    return rect(width, height, horizontal(*rising, clear(FOLD, depth), *reversed(rising)))


def _grain(width: int, height: int) -> Art:
    """Fibres so faint that they may lie over a picture."""
    fibres = [pill(12, 1.2, clear(FOLD, 0.07)).rotated(turn) for turn in (-35, 10, 60)]
    count = width * height // 4000
    return canvas(width, height, scenery.scattered(fibres, count, (0, 0, width, height)))


def _frame(width: float, height: float, colour: str, trim: str) -> Art:
    """For a cover picture of that size, whose edge it overlaps."""
    outer = rect(width + 40, height + 40, None, 56, colour, 44)
    return outer.holding(rect(width + 2, height + 2, None, 38, trim, 6, dash=20))


def _cloth(width: float, height: float, colour: str, step: float = 120) -> Art:
    """Book cloth with a quiet pattern of dots."""
    dot = circle(step * 0.12, lighter(colour, 0.1))
    dots = (
        dot.at(step * (across + down % 2 / 2), step * (down + 0.5))
        for across in range(round(width / step) + 1)
        for down in range(round(height / step))
    )
    return rect(width, height, colour).holding(dots)


def _add_paper(books: Pack) -> None:
    stack = (rect(120, 2, PAPER_EDGE).at(60, y) for y in (101, 107, 113, 119))
    sheet = rect(120, 120, PAPER).holding(stack)
    books["book_vertical_pagespread_1.png"] = sheet
    books["book_horizontal_inside_pagespread_1.png"] = sheet
    books["book_vertical_middleshadow_left_1.png"] = _fold(170, 30).cropped(0, 0, 85, 30)
    books["book_vertical_middleshadow_right_1.png"] = _fold(170, 30).cropped(85, 0, 85, 30)
    books["book_vertical_pagespread_texture.png"] = _grain(PAGE_WIDTH, 859)
    books["book_horizontal_inside_pagespread_texture.png"] = _grain(1240, 856)

    # The top sheet's corner curls, and asks to be turned.
    beneath = path("M1160 130L1280 10V130Z", blend(PAPER, PAPER_EDGE, 0.7))
    curl = path("M1160 130Q1190 90 1184 34Q1240 40 1280 10Z", WHITE, PAPER_EDGE, 3)
    books["book_vertical_toppage.png"] = canvas(PAGE_WIDTH, 150, beneath, curl)


def _add_portrait(books: Pack) -> None:
    books["book_vertical_yellowcover_bg_binding.png"] = rect(472, TALL, BARK).holding(
        _fold(472, TALL, 0.5)
    )
    portrait = books.folder("portrait")
    portrait["book_vertical_yellowcover_bg.jpg"] = _cloth(2 * PAGE_WIDTH, TALL, YELLOW_CLOTH)

    spine = rect(100, TALL, TITLE_PLATE).holding(_fold(60, TALL, 0.5).at(COVER_EDGE, TALL / 2))
    board = _cloth(PAGE_WIDTH + COVER_EDGE, TALL, YELLOW_CLOTH).holding(spine.at(0, 0, TOP_LEFT))
    portrait["fenlow_vertical_layout_cover.jpg"] = board.holding(_plate(1100, 340).at(690, 250))
    # The credits' title stands on the plate, and the rest hangs below it.
    portrait["fenlow_vertical_layout_cover_back.jpg"] = board.flipped().holding(
        _plate(1000, 200).at(610, TALL - BACK_TITLE_MIDDLE)
    )
    portrait["book_vertical_cover_illustration.png"] = rect(1020, 1170, PAPER)
    portrait["book_vertical_cover_illustration_texture.png"] = _grain(510, 585)
    portrait["fenlow_vertical_cover_illustration_frame.png"] = _frame(1020, 1170, CREAM, AMBER)


def _plate(width: float, height: float) -> Art:
    stitches = rect(width - 30, height - 30, None, 40, lighter(TITLE_PLATE), 4, dash=16)
    return rect(width, height, TITLE_PLATE, 54).holding(stitches)


def _add_traditional(folder: Pack) -> None:
    """A paper cover, sewn through five holes."""
    folder["koreanbook_coverplain.jpg"] = _cloth(PAGE_WIDTH, TALL, SAGE_CLOTH, 80)
    holes = [TALL * (index + 0.5) / 5 for index in range(5)]
    folder["koreanbook_cover.jpg"] = _cloth(PAGE_WIDTH + COVER_EDGE, TALL, SAGE_CLOTH, 80).holding(
        _fold(80, TALL, 0.4).at(0, TALL / 2),
        line([(80, 0), (80, TALL)], THREAD, 9),
        (line([(0, y), (80, y)], THREAD, 9) for y in holes),
        (circle(22, darker(THREAD, 0.5)).at(80, y) for y in holes),
    )
    folder["koreanbook_cover_illustration_blank.png"] = rect(1020, 1170, PAPER)
    folder["koreanbook_cover_illustration_frame.png"] = _frame(1020, 1170, BARK, SAND)


def _add_landscape(books: Pack) -> None:
    # The credits stand light on the cloth, whatever their length.
    books["book_horizontal_bg.jpg"] = _cloth(1280, 900, BLUE_CLOTH, 60)
    spine = darker(BLUE_CLOTH, 0.35)
    books["book_horizontal_cover_binding.png"] = rect(150, TALL, spine).holding(
        _fold(50, TALL, 0.7).at(85, TALL / 2)
    )
    books["book_horizontal_inside_bookbinding.png"] = rect(476, TALL, spine).holding(
        _fold(200, TALL, 0.6)
    )
    books["fenlow_horizontal_cover_illustration.png"] = rect(1560, 1090, PAPER)
    books["fenlow_horizontal_cover_illustration_texture.png"] = _grain(780, 545)
    books["fenlow_horizontal_cover_frame.png"] = _frame(1560, 1090, CREAM, INDIGO)


def _add_square(folder: Pack) -> None:
    """A board book, with a ring of letter blocks around its picture."""
    side, picture, near, far = 1520, 909, 170, 1350
    across, down = 7, 6  # twice their sum is the whole alphabet
    ring = [(near + (far - near) * step / across, near) for step in range(across)]
    ring += [(far, near + (far - near) * step / down) for step in range(down)]
    ring += [(side - x, side - y) for x, y in ring]
    colours = (CORAL, AMBER, INDIGO, LEAF, PLUM)
    blocks = (
        slab(142, 150, colours[index % len(colours)], text(chr(ord("a") + index), 96, WHITE))
        .rotated(6 * (-1) ** index)
        .at(*place)
        for index, place in enumerate(ring)
    )
    folder["_alphabet_book_border.jpg"] = _cloth(side, side, lighter(TEAL, 0.35)).holding(
        blocks, rect(picture + 70, picture + 70, CREAM, 40)
    )
    folder["book_abc_insidespread_binding.png"] = _fold(170, side)
