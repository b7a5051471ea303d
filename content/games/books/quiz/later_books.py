"""The quizzes of the books for readers: whole sentences, causes, feelings and longer sequences.

Each function gives a book's two sets, as in `first_books`.
"""

from content.games.books.quiz.problems import *
from content.games.books.stories.kite import ball_of_string


def turtle(book: Story) -> list[list[Problem]]:
    rabbit, mouse, hedgehog = things("rabbit", "mouse", "hedgehog")
    first = [
        choice(
            "Why does nobody wait for Turtle?",
            "He is too slow.",
            ["He is too big.", "He is too loud.", "He is too wet."],
            page=2,
        ),
        matching((rabbit, "can hop"), (mouse, "can climb"), (hedgehog, "can roll up")),
        blanks(scene(book, 3), "The little [stream] grows into a wide [river].", ["hill", "tree"]),
        order(
            "The friends run off to the hill.",
            "It rains and rains.",
            "Turtle takes his friends home.",
            "They all walk together.",
        ),
        tracing(thing("turtle"), "turtle"),
    ]
    second = [
        choice("Choose: Turtle takes this friend home first.", mouse, [rabbit, hedgehog]),
        order(scene(book, 1), scene(book, 3), scene(book, 7), scene(book, 8)),
        blanks(scene(book, 6), "On land Turtle is [slow]. In the water he is [fast].", ["cold"]),
        choice(
            "Why does nobody run ahead the next day?",
            "They want to stay with Turtle.",
            [
                "They are too tired to run.",
                "The river is too wide to cross.",
                "Turtle tells them not to run.",
            ],
        ),
        spoken_tracing(scene(book, 3), "river", "What does the stream grow into?"),
    ]
    return [first, second]


def rooster(book: Story) -> list[list[Problem]]:
    cow, pig, duck = things("cow", "pig", "duck")
    first = [
        choice(
            "Why can Rooster not crow?",
            "He has a sore throat.",
            ["He is fast asleep.", "He is eating.", "He has lost his way."],
            picture=scene(book, 2),
        ),
        matching(("Moo!", cow), ("Oink!", pig), ("Quack!", duck)),
        blanks(
            scene(book, 6, 1), "They bring him warm [tea] with [honey].", ["milk", "corn", "eggs"]
        ),
        order(
            "Rooster has a sore throat.",
            "His friends try to wake the sun.",
            "The sun comes up by itself.",
            "His friends bring him tea.",
            "Rooster is well again.",
        ),
        tracing(duck, "duck"),
    ]
    second = [
        choice("Find everyone who sleeps until noon.", [cow, pig, duck], things("rooster")),
        order(
            "Rooster can only squeak.",
            "The sky stays dark.",
            "Pig and Duck try to wake the sun.",
            "The sky stays dark.",
            "The sun comes up by itself.",
        ),
        choice(
            "How does Rooster feel when the sun comes up without him?",
            "sad",
            ["proud", "hungry", "glad"],
            picture=scene(book, 5),
        ),
        blanks(
            scene(book, 7, 0.8), "He does not crow for [the sun]. He crows for his [friends].", []
        ),
        spoken_tracing(
            scene(book, 1, 0.68), "fence", "What does Rooster jump on?", "He jumps on the fence."
        ),
    ]
    return [first, second]


def _claws() -> Pic:
    """A crab with an arrow at each claw."""
    arrows = symbol("right", 100, INDIGO).at(50, 125), symbol("left", 100, INDIGO).at(450, 125)
    return Pic("claws", emoji("crab", 500).holding(arrows))


def crab(book: Story) -> list[list[Problem]]:
    fish, octopus, whale = things("tropical-fish", "octopus", "whale")
    first = [
        choice(
            None,
            whale,
            [fish, octopus, thing("crab")],
            picture=asking("musical-notes", "Who sang a\ndeep, sad song?"),
        ),
        matching(
            (fish, "pushed the net"), (octopus, "pulled the net"), (thing("crab"), "cut the net")
        ),
        blanks(
            scene(book, 4, 0.3),
            "Whale was [caught] in an old fishing net. She had to swim up to [breathe].",
            ["sleep", "hidden", "dance"],
        ),
        order(
            "Crab popped the bubble.",
            "Crab crept behind a rock.",
            "Crab heard a sad song.",
            "Crab cut the ropes.",
            "Crab rode on Whale’s back.",
        ),
        choice(
            "How did Crab feel about his claws in the end?",
            "He was proud of them.",
            ["He wished for fins.", "He was afraid of them.", "He wanted to hide them."],
            picture=scene(book, 7),
        ),
        tracing(whale, "whale"),
    ]
    second = [
        choice(
            "Find two things that went wrong because of Crab’s claws.",
            ["The bubble went pop.", "Octopus was pinched."],
            ["Whale was caught in a net.", "The rock rolled away."],
        ),
        matching(
            ("“Ouch!”", "Octopus, at the dance"),
            ("“I cannot move.”", "Whale, in the net"),
            ("“What wonderful claws!”", "Whale, free at last"),
        ),
        choice(
            "Fish and Octopus could not free Whale, because the ropes were too ______.",
            "strong",
            ["soft", "short", "sharp"],
        ),
        blanks(
            scene(book, 6, 0.7),
            "He cut one [rope] and then [another] and [another] until the [net] fell open.",
            ["fin", "rock"],
        ),
        spoken_tracing(_claws(), "claws", "What did Crab cut the ropes with?"),
    ]
    return [first, second]


def kite(book: Story) -> list[list[Problem]]:
    first = [
        choice(
            "Why did Neema make her own kite?",
            "She had no money.",
            ["Her old kite was broken.", "Grandma told her to.", "It was a gift for a boy."],
            picture=scene(book, 1, 0.2),
        ),
        matching(
            ("two sticks", "the cross"),
            ("a yellow bag", "the paper"),
            ("a purple cloth", "the tail"),
        ),
        blanks(
            scene(book, 3),
            "The kite jumped up and [spun] round and round. Then it [dived] into the [mud].",
            ["climbed", "sky", "tore"],
        ),
        choice(
            "What gave Neema the idea of a tail?",
            thing("parrot"),
            things("palm-tree", "hut", "cloud"),
        ),
        order(
            "Neema saw the sky full of kites.",
            "Her kite dived into the mud.",
            "She looked at a bird.",
            "She gave her kite a tail.",
            "Her kite flew highest of all.",
        ),
        tracing(thing("kite"), "kite"),
    ]
    second = [
        choice(
            "Grandma said, “It is not good yet.” What did she mean?",
            "The kite could fly if Neema kept trying.",
            [
                "The kite would never fly.",
                "It was too early to fly a kite.",
                "Neema should buy a better kite.",
            ],
        ),
        blanks(
            scene(book, 5),
            "Neema tied [purple] strips to the [bottom] of the kite. It flew [highest] of all.",
            ["yellow", "top", "lowest"],
        ),
        order(
            "Neema found sticks, a bag and string.",
            "The kite came down again and again.",
            "“A tail!” she shouted.",
            "Grandma tore a cloth into strips.",
            "The kite climbed over the huts.",
        ),
        choice(
            "Why did Neema ask the boy to find two sticks?",
            "To help him make a kite.",
            ["To light a fire.", "To mend her broken kite.", "To make him go away."],
            picture=scene(book, 7, 0.3),
        ),
        spoken_tracing(
            Pic("string", ball_of_string(400)), "string", "What did Neema let the boy hold?"
        ),
    ]
    return [first, second]


def bees(book: Story) -> list[list[Problem]]:
    first = [
        choice(
            "Who lays all the eggs?",
            "the queen",
            ["the workers", "the dancers", "every bee"],
            picture=scene(book, 1, 0.6),
        ),
        matching(
            ("nectar", "a sweet juice"), ("pollen", "a yellow dust"), ("hive", "a home for bees")
        ),
        blanks(
            scene(book, 6, 0.5),
            "Bees store nectar in rooms made of [wax]. They fan it with their [wings] until it "
            "turns into [honey].",
            ["wood", "legs", "pollen"],
        ),
        choice(
            "How many sides does each little room have?",
            "six",
            ["three", "four", "eight"],
            picture=scene(book, 6, 0.5),
        ),
        order(
            "A bee flies out to look for flowers.",
            "She sips up the nectar.",
            "She takes it back to the hive.",
            "The bees fan it with their wings.",
            "Now it is honey.",
        ),
        tracing(thing("sunflower"), "sunflower"),
    ]
    second = [
        choice(
            "Find two things that a bee’s dance tells her sisters.",
            ["which way to fly", "how far to go"],
            ["when it will rain", "where the queen is"],
        ),
        matching(
            ("tongue", "sips the nectar"),
            ("wings", "fan the nectar"),
            ("feelers", "follow the dance"),
        ),
        blanks(
            scene(book, 3, 0.5),
            "A bee carries [pollen] from flower to flower. That helps the [plants] to make [seeds] "
            "and fruit.",
            ["wax", "bees", "honey"],
        ),
        choice(
            "It takes about ______ bees their whole lives to fill one small spoon.",
            "twelve",
            ["two", "five", "a hundred"],
        ),
        choice(
            "Why do bees make honey?",
            "To eat later.",
            [
                "To glue the hive.",
                "To feed the flowers.",
                "To sell in the town.",
            ],
            picture=scene(book, 7),
        ),
        spoken_tracing(thing("honey-pot"), "honey", "What do bees make from nectar?"),
    ]
    return [first, second]
