"""All that the sentence maker needs in the pack."""

from content.games.sentences.sentencemaker import drawings, levels
from content.kit import *
from content.toolkit.menu_pictures import add_menu_pictures, icon


def _word_file(word: str) -> str:
    return word.lower() + ".wav"


def _icon() -> Art:
    cards = [
        slab(90, 50, drawings.CARD, text(word, 30, WHITE)).at(x, 165)
        for word, x in (("I", 70), ("see", 125), ("a", 180))
    ]
    return icon(
        AMBER, rect(150, 100, CREAM, radius=12).holding(emoji("cat", 70)).at(125, 85), cards
    )


def _still() -> Art:
    first = levels.LEVELS[0][0]
    width, height = drawings.SKETCHBOOK
    picture = drawings.scene_picture(*first.picture).at(width / 2, height / 2 - 100)
    book = drawings.sketchbook().holding(picture)
    cards = [
        slab(260, 128, drawings.CARD, text(word, 80, WHITE)).at(900 + 300 * index, 1600)
        for index, word in enumerate(first.words.split("/"))
    ]
    return drawings.backdrop().holding(book.at(1280, 240, TOP), cards)


def recipe(pack: Pack) -> None:
    game = pack.folder("SentenceMaker")
    game["SentenceMaker.tsv"] = tsv(levels.rows(), levels.HEADER)
    game["sentencemaker_bg.jpg"] = drawings.backdrop()
    game["sentencemaker_sketchbook.png"] = drawings.sketchbook()
    game["sentencemaker_binding.png"] = drawings.binding()
    game["sentencemaker_wordtray.png"] = drawings.word_tray()
    game["sentencemaker_answerchoice.png"] = drawings.answer_choice()
    game["sentencemaker_answerchoice_shadow.png"] = drawings.answer_choice_shadow()
    game["Sentencemaker_image_block-guideline-left.png"] = drawings.guide_cap(left=True)
    game["Sentencemaker_image_block-guideline-right.png"] = drawings.guide_cap(left=False)
    game["Sentencemaker_image_block-guideline-center.png"] = drawings.guide_centre()
    for kind in ("hori", "vert", "corner"):
        game[f"dotted_line_16_{kind}.png"] = drawings.dotted(kind)
    for problem in levels.problems():
        game[f"images/{problem.image}"] = drawings.scene_picture(*problem.picture)

    sentences = {problem.sentence for problem in levels.problems()}
    words = {word.strip(".") for sentence in sentences for word in sentence.split()}
    game["sentence_sound_duraion.json"] = json_text(
        {sentence: round(say(sentence).seconds, 2) for sentence in sorted(sentences)}
    )
    game["word_sound_duraion_en.json"] = json_text(
        {_word_file(word): round(say(word).seconds, 2) for word in sorted(words)}
    )
    add_menu_pictures(pack, "SentenceMaker", _icon(), _still())
