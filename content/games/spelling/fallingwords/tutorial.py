"""The falling-words game's tutorial: a hand types "dog", and the firefly pops its bubble."""

from collections.abc import Iterator

from content.games.spelling.fallingwords import drawings
from content.games.spelling.foliage import corner_leaves
from content.kit import *

WORD = "dog"  # none of its keys is in the lowest row, where the hand would be cut off
ROWS = ("qwertyuiop", "asdfghjkl'", "zxcvbnm")
KEYS = {
    letter: (1280 + 212 * (place - (len(letters) - 1) / 2), 1278 + 208 * line_number)
    for line_number, letters in enumerate(ROWS)
    for place, letter in enumerate(letters)
}
BUBBLE_X, BUBBLE_START_Y, BUBBLE_END_Y = 860, 300, 640
FALL_TIME = 6
#: Where the typed text begins.
TEXT_START = (1216, 1060)


def _keys() -> Iterator[Art]:
    for letter, centre in KEYS.items():
        if letter in WORD:
            colour = drawings.VOWEL if letter in "aeiou" else drawings.LETTER
            yield drawings.key(WHITE, text(letter, 88, colour)).at(*centre)
        else:
            yield drawings.disabled_key().holding(text(letter, 88, BARK, bold=False)).at(*centre)


def _screen() -> Art:
    leaves = corner_leaves(drawings.NIGHT_LEAF)
    return drawings.night_sky().holding(
        leaves.at(0, 0, TOP_LEFT),
        leaves.flipped().at(WIDTH, 0, TOP_RIGHT),
        drawings.desk().at(WIDTH / 2, HEIGHT, BOTTOM),
        _keys(),
        drawings.screen().at(1280, 1150, BOTTOM),
    )


def film() -> Film:
    story = Film(_screen())
    firefly = story.show(drawings.firefly().at(1280, 955))
    bubble = drawings.word_bubble(SKY, text(WORD, 90, WHITE))
    falling = story.show(bubble.at(BUBBLE_X, BUBBLE_START_Y))
    story.move(falling, BUBBLE_X, BUBBLE_END_Y, FALL_TIME)
    story.say("Type the word in the bubble.")
    for length, letter in enumerate(WORD, 1):
        story.tap(*KEYS[letter], "key")
        story.show(text(WORD[:length], 75, drawings.LETTER).at(*TEXT_START, LEFT), pop=False)
        story.say(letter, voice=letter_name(letter))
    story.rest_hand()
    story.move(firefly, BUBBLE_X, BUBBLE_END_Y, 0.4)
    story.wait(0.4)
    story.hide(falling)
    story.play("pop")
    story.say("Dog!")
    story.wait(1)
    return story
