"""The quizzes of the books for beginners: mostly pictures, single words and spoken help.

Each function gives a book's two sets. The first follows the reading; the second, a little harder,
is a lesson of its own.
"""

from content.games.books.quiz.problems import *
from content.games.books.stories.hat import straw_hat


def cat(book: Story) -> list[list[Problem]]:
    first = [
        choice("Choose: cat", thing("cat"), things("dog", "long-drum", "bed")),
        matching(
            (scene(book, 2), thing("bed")),
            (scene(book, 3, 0.6), thing("long-drum")),
            (scene(book, 4, 0.6), thing("dog")),
        ),
        blanks(scene(book, 1), "Cat is on a [mat].", ["box"], spoken=True),
        tracing(thing("cat"), "cat"),
    ]
    second = [
        matching((thing("cat"), "cat"), (thing("dog"), "dog")),
        choice("Who is Cat’s pal?", thing("dog"), things("pig"), picture=thing("cat")),
        order(scene(book, 1), scene(book, 4, 0.6), scene(book, 7)),
        blanks(scene(book, 6), "Cat is in a [box].", ["bed", "drum"], spoken=True),
        spoken_tracing(scene(book, 2), "bed", "What is Cat on?", "Cat is on a bed."),
    ]
    return [first, second]


def seed(book: Story) -> list[list[Problem]]:
    rain, sun = things("cloud-with-rain", "sun")
    first = [
        choice("Who has a seed?", thing("mouse"), things("cat", "duck", "frog")),
        matching((rain, "rain"), (sun, "sun"), (thing("seedling"), "leaves")),
        blanks(scene(book, 3), "Down comes the [rain].", ["sun", "seed"], spoken=True),
        order(scene(book, 1), scene(book, 5), scene(book, 7, 0.4)),
        spoken_tracing(sun, "sun", "What comes out after the rain?"),
    ]
    second = [
        choice(
            None,
            "She digs a hole.",
            ["Down comes the rain.", "Out comes the sun.", "Up it grows."],
            picture=scene(book, 2),
        ),
        choice("Find two things that help the seed grow.", [rain, sun], things("drum", "bed")),
        order(scene(book, 2), scene(book, 3), scene(book, 5), scene(book, 6, 0.6)),
        blanks(scene(book, 7), "Now [Mouse] has lots of [seeds].", ["hole"], spoken=True),
        tracing(thing("mouse"), "mouse"),
    ]
    return [first, second]


def hat(book: Story) -> list[list[Problem]]:
    goat, cow, chick, bird = things("goat", "cow", "baby-chick", "bird")
    first = [
        choice("Who has a new hat?", goat, things("pig", "dog", "frog")),
        blanks(scene(book, 2), "Here comes the [wind]. Off goes the [hat].", ["rain"], spoken=True),
        matching(
            (cow, "The hat is too small."),
            (chick, "The hat is too big."),
            (bird, "The hat is just right."),
        ),
        order(scene(book, 1), scene(book, 3), scene(book, 4), scene(book, 6)),
        tracing(goat, "goat"),
    ]
    second = [
        choice(
            None,
            Pic("hat", straw_hat(400)),
            things("kite", "umbrella", "balloon"),
            picture=asking("wind-face", "What does\nthe wind take?"),
        ),
        blanks(scene(book, 3), "The hat is [too small] for Cow. It is [too big] for Chick.", []),
        choice("What does Goat find in his hat?", "eggs", ["nuts", "a frog", "a cake"], page=6),
        order("Goat has a new hat.", "The wind takes the hat.", "Bird keeps the hat."),
        spoken_tracing(bird, "bird", "Who keeps the hat?", "Bird keeps the hat."),
    ]
    return [first, second]


def mangoes(book: Story) -> list[list[Problem]]:
    zebra, giraffe, hippo, elephant = things("zebra", "giraffe", "hippopotamus", "elephant")
    first = [
        choice(
            "How many mangoes does Monkey pick?",
            "four",
            ["two", "three", "five"],
            picture=scene(book, 1),
        ),
        order(zebra, giraffe, hippo, elephant),
        blanks(
            scene(book, 2),
            "Monkey gives Zebra [one] mango. Now she has [three].",
            ["four", "none"],
        ),
        choice("Grandma says, “Your heart is _____.”", "full", ["empty", "hungry", "sorry"]),
        tracing(thing("mango"), "mango"),
    ]
    second = [
        choice("Find three who get a mango.", [zebra, hippo, elephant], things("lion")),
        matching(
            ("Zebra gets one.", "Three are left."),
            ("Giraffe gets one.", "Two are left."),
            ("Elephant gets one.", "None are left."),
        ),
        choice(
            "Why is the basket empty?",
            "Monkey gave them away.",
            ["Monkey ate the mangoes.", "The mangoes fell out.", "Grandma took them."],
            picture=scene(book, 6, 1),
        ),
        order(
            "Monkey picks the mangoes.",
            "She gives them to her friends.",
            "Grandma hugs her.",
            "They all have a feast.",
        ),
        spoken_tracing(whole_scene(book, 7), "feast", "What do the friends have at the end?"),
    ]
    return [first, second]
