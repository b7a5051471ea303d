"""The first video lesson of each course, and what every such lesson needs in the pack."""

from content.common.vocabulary import WORDS
from content.core.lessons import LITERACY, MATH, video_lesson
from content.kit import *
from content.toolkit.menu_pictures import icon

LESSONS = [
    video_lesson("letter_sounds.mp4", LITERACY, 2),
    video_lesson("count_to_five.mp4", MATH, 0),
]

LESSON_SIZE = (2560, 1440)
MIDDLE = LESSON_SIZE[0] / 2
TIME_TO_ANSWER = 1.6

#: Each letter, a word that starts with its sound, and its tile's colour.
FIRST_SOUNDS = (("s", "sun", INDIGO), ("u", "umbrella", CORAL), ("n", "nest", darker(TEAL)))
NUMBER_NAMES = ("One", "Two", "Three", "Four", "Five")


def _tile(face: object, colour: str) -> Art:
    return slab(300, 330, colour, text(face, 230, WHITE))


def _swimming_duck() -> Art:
    wake = ellipse(370, 64, lighter(WATER, 0.35)).at(180, 262)
    return canvas(370, 300, wake, emoji("duck", 350).cropped(0, 0, 350, 268).at(185, 0, TOP))


def _letter_row(film: Film, y: float) -> dict[str, Actor]:
    return {
        letter: film.show(_tile(letter, colour).at(MIDDLE + 520 * place, y))
        for place, (letter, _, colour) in enumerate(FIRST_SOUNDS, -1)
    }


def _meet_letter(film: Film, letter: str, word: str, colour: str) -> None:
    tile = film.show(_tile(letter, colour).scaled(1.5).at(MIDDLE - 400, 600))
    film.play("pop")
    sound = phonic(letter)
    film.say(f"This letter says /{letter}/.", voice=chain(say("This letter says"), 0.2, sound))
    picture = film.show(WORDS[word].picture(500).at(MIDDLE + 380, 600))
    film.say(f"/{letter}/, /{letter}/, {word}.", voice=chain(sound, 0.3, sound, 0.3, say(word)))
    film.say("Now you say it.")
    film.pulse(tile)
    film.wait(TIME_TO_ANSWER)
    film.hide(tile, picture)
    film.wait(0.4)


def letter_sounds() -> Film:
    """Three letters and their sounds, which then blend into a word."""
    teacher = standing(emoji("owl", 420), 250, 1330)
    film = Film(scenery.room(*LESSON_SIZE, 0.8).holding(panel(1700, 900).at(MIDDLE, 600), teacher))
    tiles = _letter_row(film, 600)
    film.wait(0.4)
    film.say("Every letter makes a sound. Listen!")
    film.hide(*tiles.values())
    film.wait(0.4)
    for letter, word, colour in FIRST_SOUNDS:
        _meet_letter(film, letter, word, colour)

    tiles = _letter_row(film, 780)
    film.say("Put the sounds together.")
    for letter, tile in tiles.items():
        film.point(tile.pose.x, tile.pose.y + 140)
        film.pulse(tile)
        film.say(f"/{letter}/", voice=phonic(letter))
    film.rest_hand()
    for place, tile in enumerate(tiles.values(), -1):
        film.move(tile, MIDDLE + 310 * place, 780)
    film.wait(0.8)
    film.show(WORDS["sun"].picture(370).at(MIDDLE, 410))
    film.play("right")
    film.say("Sun! You read a word.")
    return film


def count_to_five() -> Film:
    """Ducks arrive one by one; then they are counted, and the last number tells how many."""
    film = Film(scenery.pond(*LESSON_SIZE, 0.42))
    places = [MIDDLE + 400 * place for place in range(-2, 3)]
    film.wait(0.4)
    film.say("Here come the ducks. Let us count them.")
    ducks = []
    for number, (name, x) in enumerate(zip(NUMBER_NAMES, places), 1):
        ducks.append(film.show(_swimming_duck().at(LESSON_SIZE[0] + 200, 1130)))
        film.move(ducks[-1], x, 1130, 1.2)
        film.wait(1.2)
        film.show(slab(220, 240, CREAM, text(number, 170)).at(x, 800))
        film.play(scale_note(number + 6))
        film.say(f"{name} duck{'s' if number > 1 else ''}.")

    film.say("Now count with me. Point to each duck.")
    for step, (name, duck) in enumerate(zip(NUMBER_NAMES, ducks)):
        film.tap(duck.pose.x, duck.pose.y + 40, scale_note(step + 7))
        film.pulse(duck)
        film.say(f"{name}.")
    film.rest_hand()
    film.say("How many ducks are there?")
    film.wait(TIME_TO_ANSWER)
    film.show(star(560).holding(text(len(ducks), 250).at(280, 295)).at(MIDDLE, 360))
    film.play("right")
    film.say("Five! The last number tells how many.")
    return film


def lesson_icon(*showing: Layers) -> Art:
    """A screen with a play button, and on it what the lesson is about."""
    screen = card(186, 140, NIGHT, showing).at(125, 112)
    return icon(PLUM, screen, button(72, "play", CORAL).at(125, 190))


def add_lesson(pack: Pack, name: str, film: Film, own_icon: Art) -> None:
    pack[f"{name}.mp4"] = film
    pack[f"{name}.srt"] = film.subtitles()
    pack[f"icons/{name}.png"] = own_icon


def recipe(pack: Pack) -> None:
    pack["icons/game_icon_Video.png"] = lesson_icon(emoji("film-projector", 96))
    sun = row([text("s", 100, INDIGO), emoji("sun", 76)], 10)
    add_lesson(pack, "letter_sounds", letter_sounds(), lesson_icon(sun))
    ducks = row([text(5, 90, CORAL), emoji("duck", 76)], 10)
    add_lesson(pack, "count_to_five", count_to_five(), lesson_icon(ducks))
