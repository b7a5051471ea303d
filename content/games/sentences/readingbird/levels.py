"""The reading bird's levels: short words, longer words, little phrases and then sentences, two
worksheets of three a level. "_" joins words that are read as one; a sentence ends in a full
stop, which is written on the card but neither heard nor part of its file's name."""

from content.core.lessons import LITERACY, game

LANGUAGE = "en-US"
LEVELS = [
    (("cat", "dog", "sun"), ("hat", "pig", "bus")),
    (("fish", "frog", "duck"), ("milk", "nest", "ship")),
    (("rabbit", "garden", "basket"), ("yellow", "button", "kitten")),
    (("elephant", "umbrella", "dinosaur"), ("tomatoes", "sandwich", "mushroom")),
    (("a_red_hat", "big_dog", "my_cat"), ("the_sun", "a_bee", "hot_tea")),
    (("I see a cat.", "I can run.", "We like jam."), ("I am big.", "It is hot.", "We can hop.")),
    (
        ("The dog can run.", "The cat is fat.", "A fish can swim."),
        ("The sun is up.", "A bee can fly.", "The bus is red."),
    ),
    (
        ("I like my red hat.", "We play in the sun.", "The frog can jump."),
        ("My mum can bake.", "The duck is wet.", "I see a big ship."),
    ),
    (
        ("The bird is in the tree.", "We go to the park.", "The pig sits in mud."),
        ("My dog likes to run.", "The hen has six eggs.", "I read a good book."),
    ),
    (
        ("The little cat naps in the sun.", "We can see the moon at night."),
        ("The big bus stops at the school.", "My friend and I like to sing."),
    ),
]

LESSONS = [game("ReadingBird", LITERACY, span=(1, 6), levels=range(1, len(LEVELS) + 1))]

HEADER = ("#language", "level", "worksheet", "problem", "text", "sound")


def sound_file(text: str) -> str:
    return text.rstrip(".").lower().replace(" ", "_") + ".m4a"


def spoken(text: str) -> str:
    return text.rstrip(".").replace("_", " ")


def rows() -> list[tuple[object, ...]]:
    return [
        (LANGUAGE, level, sheet, number, text, sound_file(text))
        for level, sheets in enumerate(LEVELS, 1)
        for sheet, texts in enumerate(sheets, 1)
        for number, text in enumerate(texts, 1)
    ]


def texts() -> list[str]:
    return sorted({row[4] for row in rows()})
