"""All that levelled comprehension needs in the pack: its table, the lengths of what is spoken,
the reading table with its sheets, the story panel, the answer boxes, cards and tray."""

from content.games.lrcomprehension import drawings, levels
from content.kit import *
from content.toolkit.menu_pictures import add_menu_pictures, icon

#: A question's speaker, whose disc, 115 across, is 49 pixels at 1024 x 768, where a finger is 44
#: to 52: at 110 it was 90 across, 38 pixels.
SMALL_SPEAKER = 140


def _pictures() -> dict[str, Art]:
    pictures = {
        "comprehenson_background.png": drawings.table(),
        "comprehensive_papers_bottom.png": drawings.paper_stack(),
        "comprehensive_papers_top.png": drawings.sheet(),
        "comprehention_question_highlight.png": drawings.title_bar(),
        "comprehention-question-cover-highlight.png": drawings.title_highlight(),
        "comprehension-textbody-bg.png": drawings.story_panel(),
        "comprehension-textbody-prevbutton.png": drawings.edge_button("left"),
        "comprehension-textbody-nextbutton.png": drawings.edge_button("right"),
        "comprehension-textbody-listen.png": drawings.listening(),
        "comprehension-speaker-b-normal.png": drawings.speaker(380, pressed=False),
        "comprehension-speaker-b-active.png": drawings.speaker(380, pressed=True),
        "comprehension-speaker-normal.png": drawings.speaker(SMALL_SPEAKER, pressed=False),
        "comprehension-speaker-active.png": drawings.speaker(SMALL_SPEAKER, pressed=True),
        "comprehensivequiz-picture-box.png": drawings.story_box(),
        "comprehensivequiz_correct_check.png": symbol("tick", 68),
        "comprehention_filltheblank_tray.png": drawings.tray(),
        "comprehention_filltheblank_wordcard.png": drawings.loose_card(*drawings.WORD_CARD),
        "comprehention_filltheblank_wordcard_shadow.png": drawings.card_shadow(*drawings.WORD_CARD),
        "comprehensive_arrow_down.png": symbol("down", 56, AMBER),
        "fenlow_comprehention_quiz.png": symbol("right", 64, AMBER),
        "comprehensive_picture.png": drawings.loose_card(*drawings.ORDER_CARD),
        "comprehensive_shadow.png": drawings.card_shadow(*drawings.ORDER_CARD),
        "comprehention_multiplechoice_img.png": drawings.question_frame(),
        "comprehention_multiplechoice_img_border.png": drawings.question_frame(fill=None),
        "comprehensivequiz-multiple-choice-normal.png": drawings.answer_card("normal"),
        "comprehensivequiz-multiple-choice-wrong.png": drawings.answer_card("wrong"),
        "comprehensivequiz-multiple-choice-picture-correct-bg.png": drawings.answer_card("right"),
        "comprehensivequiz-multiple-choice-picture-correct.png": drawings.right_frame(),
    }
    for name, width in (("text", 1196), ("longtext", 2036)):
        for state, suffix in (("normal", ""), ("right", "_right"), ("wrong", "_wrong")):
            box = drawings.answer_box(width, state)
            pictures[f"comprehensivequiz_multiple_choice_{name}{suffix}.png"] = box
    return pictures


def _icon() -> Art:
    return icon(drawings.FELT, drawings.open_book())


def _page() -> Art:
    desk = drawings.table()
    return canvas(WIDTH, HEIGHT, desk.at(WIDTH / 2, HEIGHT / 2)).holding(
        drawings.sheet().at(WIDTH / 2, HEIGHT, BOTTOM),
        text("The Hen", 140, rgb(77, 77, 77)).at(WIDTH / 2, HEIGHT / 2),
    )


def recipe(pack: Pack) -> None:
    game = pack.folder("lrcomprehension")
    game["lrcomprehension_levels.tsv"] = tsv(levels.rows(), levels.HEADER)
    voices = {text: say(text) for text in levels.spoken_texts()}
    game["sounds/durations.tsv"] = durations(voices, clock=True)
    common = game.folder("common")
    for name, picture in _pictures().items():
        common[name] = picture
    common["card_move_right.m4a"] = effect("page")
    common["card_miss.m4a"] = effect("wrong").softer(0.7)
    add_menu_pictures(pack, "LRComprehension", _icon(), _page())
