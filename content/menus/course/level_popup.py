"""The popup in front of a placement quiz or the fish bowl's quiz."""

from content.kit import *
from content.menus.courses import BOTH_COURSES
from content.menus.creatures import CREATURES, FISH_BOWL_ID, egg, portrait
from content.toolkit.rewards import coin

SIZE = (1626, 1210)
THUMBNAIL = 270
#: Dark enough for lettering in cream and in amber.
START_GREEN = "#176050"

GUIDES = {
    "guide": {
        "en": "Do you want to take a test on this egg?",
        "sw": "Unataka kufanya jaribio la yai hili?",
        "hi": "क्या आप इस अंडे का टेस्ट देंगे?",
        "ur": "کیا آپ اس انڈے کا امتحان دیں گے؟",
        "bn": "তুমি কি এই ডিমের পরীক্ষা দেবে?",
    },
    "takequiztoaddmeseaworld": {
        "en": "Take the quiz to add me to your sea world!",
        "sw": "Fanya jaribio uniweke kwenye dunia yako ya bahari!",
        "hi": "जवाब दो और मुझे अपनी समुद्री दुनिया में लाओ!",
        "ur": "جواب دو اور مجھے اپنی سمندری دنیا میں لاؤ!",
        "bn": "উত্তর দাও, আমাকে তোমার সাগরে নাও!",
    },
}


def _thumbnail(art: Art) -> Art:
    return circle(THUMBNAIL, HAZE, stroke=AMBER, thickness=14).holding(art.framed(THUMBNAIL * 0.72))


def _bubble() -> Art:
    """Its tail points up at the thumbnail."""
    width, height, body = 1220, 220, 160
    tail = polygon([(190, 80), (84, 12), (116, 90)], WHITE, 8)
    return canvas(width, height, tail, rect(width, body, WHITE, 60).at(0, height, BOTTOM_LEFT))


def _glimpse_frame() -> Art:
    pin = ball(36, CORAL).at(208, 30)
    return canvas(416, 370, slab(380, 350, WHITE, radius=24, depth=10).at(208, 194), pin)


def _priced_button(colour: str, pressed: bool = False) -> Art:
    return slab(420, 200, colour, pressed=pressed).holding(coin(56).at(174, 140))


def recipe(pack: Pack) -> None:
    pack = pack.folder("CoopScene/LevelOpenPopup")
    pack["popup_pretest_bg.png"] = panel(*SIZE, WOOD, paper="#fdeec8")
    pack["zavedorovu_pretest_saying.png"] = _bubble()
    pack["popup_pretest_screenshotbg.png"] = _glimpse_frame()
    pack["pretest-popup_image_paper.png"] = card(
        660, 390, WATER, scenery.underwater(624, 336).rounded(30)
    )
    pack["pretest_image_thumbnail_fishbowl.png"] = _thumbnail(
        portrait(CREATURES[FISH_BOWL_ID], 200)
    )
    for course in BOTH_COURSES:
        pack[f"zavedorovu_pretest_panel_{course.subject}.png"] = plank(760, 140, course.board)
        for level in range(1, 11):
            path = f"zavedorovu_pretest_egg_{course.subject}_{level}.png"
            pack[path] = _thumbnail(egg(course.letter, level))

    for name, pressed in (("normal", False), ("active", True)):
        pack[f"main_button_{name}.png"] = slab(440, 160, START_GREEN, pressed=pressed)
        pack[f"zavedorovu_pretest_button_close_{name}.png"] = button(150, "cross", CORAL, pressed)
    pack["pretest-popup_button_normal.png"] = _priced_button(START_GREEN)
    pack["pretest-popup_button_touch.png"] = _priced_button(START_GREEN, pressed=True)
    pack["pretest-popup_button_disabled.png"] = _priced_button("#2f2f2f")

    for name, lines in GUIDES.items():
        for language, words in lines.items():
            pack[f"Audio/{language}/{name}.m4a"] = say(words, language)
