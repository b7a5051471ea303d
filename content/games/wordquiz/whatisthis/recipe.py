"""All that the picture quiz needs in the pack."""

from content.games.wordquiz.whatisthis import drawings, levels
from content.kit import *
from content.toolkit.menu_pictures import add_menu_pictures, icon

IMAGE = "showandtel_image_card-"


def _card_pictures() -> dict[str, Art]:
    answer_picture, answer_text = drawings.ANSWER_PICTURE_CARD, drawings.ANSWER_TEXT_CARD
    return {
        "large_for-image": drawings.question_picture_card(),
        "large_for-image_wrong": drawings.question_picture_card(wrong=True),
        "large_for-image-mask": drawings.mask(drawings.QUESTION_MASK),
        "question-long_for-text": drawings.question_text_card(),
        "question-long_for-text_wrong": drawings.question_text_card(wrong=True),
        "answer_for-image_front": drawings.answer_front(answer_picture),
        "answer_for-image_front_wrong": drawings.answer_front(answer_picture, wrong=True),
        "answer_for-image-mask": drawings.mask(drawings.ANSWER_MASK),
        "answer_for-image_back": drawings.answer_back(answer_picture),
        "answer-long_for-text_front": drawings.answer_front(answer_text),
        "answer-long_for-text_front_wrong": drawings.answer_front(answer_text, wrong=True),
        "answer-long_for-text_back": drawings.answer_back(answer_text),
    }


def _still(pictures: dict[str, Art]) -> Art:
    """The first level as it is played: the word above, its picture among others below."""
    scene = drawings.classroom()
    question = drawings.question_text_card().holding(text("cat", 120, INK))
    answers = (
        drawings.answer_front(drawings.ANSWER_PICTURE_CARD).holding(pictures[name].scaled(0.8))
        for name in ("dog", "cat", "hen")
    )
    return scene.holding(question.at(1280, 566), row(answers, 98).at(1280, 1455))


def recipe(pack: Pack) -> None:
    game = pack.folder("Games/WhatIsThis")
    said = {
        text
        for level in levels.LEVELS
        for problem in level.problems
        for text in levels.spoken(level, problem)
        if text
    }
    voices = {text: say(text) for text in sorted(said)}
    game["WhatIsThis.tsv"] = tsv(
        levels.rows({text: voice.seconds for text, voice in voices.items()}), levels.HEADER
    )
    game["Sounds/Durations.tsv"] = durations(voices, clock=True)
    pack.optional("WhatIsThis/Sounds/Durations.tsv")  # the table's own lengths serve without it

    game["Images/showandtel_image_background.png"] = drawings.classroom()
    for name, art in _card_pictures().items():
        game[f"Images/{IMAGE}{name}.png"] = art
    pictures = {name: drawings.word_picture(shown) for name, shown in levels.pictures().items()}
    for word in ("dog", "cat", "hen"):
        pictures.setdefault(word, drawings.word_picture((word,)))
    for name, art in pictures.items():
        if name in levels.pictures():
            game[f"Images/{name}.png"] = art

    game["Sounds/ShowAndTell_SFX_Card_shuffle_short.m4a"] = effect("slide")
    game["Sounds/BlockSlotIn.m4a"] = effect("snap").softer(0.6)
    game["Sounds/showandtell_sfx_answer_right.m4a"] = effect("right")
    game["Sounds/SFX_Wood_Incorrect.m4a"] = effect("wrong")

    add_menu_pictures(pack, "WhatIsThis", icon(SKY, drawings.icon_motif()), _still(pictures))
