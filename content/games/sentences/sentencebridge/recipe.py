"""All that the sentence bridge needs in the pack."""

from content.games.sentences.sentencebridge import drawings, levels
from content.kit import *
from content.toolkit.menu_pictures import add_menu_pictures, icon


def _icon() -> Art:
    deck = drawings.body().fit(220, 60).at(125, 150)
    return icon(
        SKY,
        deck,
        drawings.car(1).fit(110).at(80, 105),
        drawings.slot("general").fit(50).at(170, 150),
    )


def _still() -> Art:
    deck = drawings.body().at(1280, 900)
    slots = [drawings.slot("general").at(x, 880) for x in (1100, 1400)]
    words = [text(word, 140, "#f5f6d3").at(x, 880) for word, x in (("The", 850), ("at", 1700))]
    keys = [
        drawings.block("general").holding(text(c, 100, "#f5f6d3")).at(400 + 154 * i, 1500)
        for i, c in enumerate("abcdefghijklmnop")
    ]
    return (
        drawings.sky()
        .cropped(0, 300, 2560, 1800)
        .holding(deck, slots, words, keys, drawings.car(3).at(400, 560))
    )


def recipe(pack: Pack) -> None:
    game = pack.folder("Games/SentenceBridge")
    game["sentencebridge_level.tsv"] = tsv(levels.rows(), levels.HEADER)

    art = pack.folder("SentenceBridge")
    art["Sound/Durations.tsv"] = durations(
        {text_: say(text_) for text_ in levels.speeches()}, clock=True
    )
    art["sky.png"] = drawings.sky()
    art["bridge-image-body.png"] = drawings.body()
    art["bridge-image-pillar-left.png"] = drawings.pillar()
    art["bridge-image-pillar-right.png"] = drawings.pillar()
    art["bridge-image-rail.png"] = drawings.rail()
    art["slot-1-row-general-bg.png"] = drawings.slot_background(70)
    art["slot-2-row-above-common-bg.png"] = drawings.slot_background(87)
    art["slot-2-row-bottom-common-bg.png"] = drawings.slot_background(-18)
    art["slot-common-general-normal.png"] = drawings.slot("general")
    art["slot-etc-normal.png"] = drawings.slot("etc")
    art["slot-common-general-selected-effect.png"] = drawings.slot("general", selected=True)
    art["slot-common-etc-selected-effect.png"] = drawings.slot("etc", selected=True)
    art["capital-mark.png"] = drawings.capital_mark()
    for number in range(1, 8):
        art[f"car-{number:02}.png"] = drawings.car(number)
    for number in (1, 2):
        art[f"car-sweat-{number:02}.png"] = drawings.sweat(number)
    for number in (1, 2, 3):
        art[f"car-heart-{number:02}.png"] = drawings.heart(number)
    art["button-small.png"] = drawings.key(capitals=False)
    art["button-capital.png"] = drawings.key(capitals=True)
    art["button-speaker-normal.png"] = drawings.speaker(playing=False)
    art["button-speaker-playing.png"] = drawings.speaker(playing=True)
    art["block-general.png"] = drawings.block("general")
    art["blocks-etc.png"] = drawings.block("etc")
    art["block-space-mark.png"] = drawings.space_mark()
    art["block-general-shadow.png"] = drawings.block_shadow()
    art["blocks-etc-shadow.png"] = drawings.block_shadow()

    add_menu_pictures(pack, "SentenceBridge", _icon(), _still())
