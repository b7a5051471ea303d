"""The counting game's tutorial: a hand counts three stones and taps the 3."""

from content.games.counting.counting import drawings
from content.kit import *

STONE_PLACES = [(360, 560), (880, 820), (480, 1240)]
STONE_SCALE = 1.5
PAD_CENTRE = (1883, 900)
DIGIT_CENTRE = (1883, 662)


def _key_centre(digit: int) -> Point:
    line_number, place = divmod(digit - 1, 3)
    return PAD_CENTRE[0] + 316 * (place - 1), 1469 - 194 * line_number


def _screen() -> Art:
    stone = drawings.stone(1).scaled(STONE_SCALE)
    keys = (
        drawings.key(*drawings.KEY_SIZE, text(str(digit), 160, drawings.KEY_GREEN)).at(
            *_key_centre(digit)
        )
        for digit in range(1, 10)
    )
    return drawings.river_bank().holding(
        ([drawings.shadow_of(stone).at(*place), stone.at(*place)] for place in STONE_PLACES),
        drawings.pad().at(*PAD_CENTRE),
        text("How many?", 100, drawings.CHALK).at(1438, 260, LEFT),
        drawings.digit_box().at(*DIGIT_CENTRE),
        keys,
    )


def film() -> Film:
    story = Film(_screen())
    story.say("Touch each stone.")
    for number, (place, word) in enumerate(zip(STONE_PLACES, ("One", "Two", "Three")), 1):
        story.tap(*place, "pop")
        story.show(drawings.badge(text(str(number), 70, WHITE)).scaled(STONE_SCALE).at(*place))
        story.say(word, wait=False)
        story.wait(0.4)
    story.say("How many?")
    story.tap(*_key_centre(len(STONE_PLACES)), "key")
    story.show(text(str(len(STONE_PLACES)), 450, drawings.CHALK).at(*DIGIT_CENTRE).moved(0, 25))
    story.rest_hand()
    story.say("Three!")
    story.play("star")
    story.wait(1)
    return story
