"""The questions about each level's book."""

from content.games.eggquiz.literacy_questions import *

CAT_WORDS = each(hear_word, "cat dog bed, mat box dog, bed cat box, dog mat cat, box bed mat")

SEED_WORDS = each(read_word, "mouse sun leaf, rain mouse leaf, sun rain mouse, leaf sun rain")

HAT_SENTENCES = [
    hear_sentence("Goat has a new hat.", "Cow has a new hat.", "Goat has a new cat."),
    hear_sentence("It is too big.", "It is too small.", "It is just right."),
    hear_sentence("The hat lands on Cow.", "The hat lands on Chick.", "The hat lands in a tree."),
    hear_sentence("Off goes the hat!", "Here comes the wind.", "He likes it a lot."),
]

MANGO_GAPS = [
    fill_blank("Monkey picks four ____.", "mangoes hats eggs"),
    fill_blank("Zebra is ____. He wants to eat.", "hungry sorry empty"),
    fill_blank("No mangoes are left. The basket is ____.", "empty full hungry"),
    fill_blank("Each friend brings ____ to eat.", "food hats rain"),
]

MANGO_ANSWERS = [
    reply("Who are the mangoes for?", "For Grandma.", "In a basket.", "There are four."),
    reply("How many does Monkey pick?", "She picks four.", "She is sorry.", "Off she goes."),
    reply("Why does Hippo get a mango?", "He is hungry.", "He has two.", "It is empty."),
    reply("What does Grandma do?", "She hugs Monkey.", "They are mangoes.", "It is full."),
]

TURTLE_PICTURES = [
    describe("turtle", "He is slow on land.", "He hops up the hill.", "He climbs a tree."),
    describe("rabbit", "She can hop.", "She can fly.", "She has a shell."),
    describe("hedgehog", "He can roll into a ball.", "He has long ears.", "He has two wings."),
    describe("rain", "It rains and rains.", "The sun is out.", "They run off to play."),
]

TURTLE_PASSAGES = [
    read_with_help(
        "Rabbit, Mouse and Hedgehog run off to play. Nobody waits for Turtle. He sits all alone.",
        *("Who is left alone?", "Turtle", "Rabbit", "Mouse"),
    ),
    read_with_help(
        "It rains and rains. The little stream grows into a wide river.",
        *("What grows wide?", "The stream", "The hill", "The tree"),
    ),
    read_with_help(
        "Turtle takes Mouse home first, then Hedgehog, and then Rabbit.",
        *("Who gets home last?", "Rabbit", "Mouse", "Hedgehog"),
    ),
    read_with_help(
        "The next day, they all walk to the hill together. Nobody runs ahead.",
        *("Where do they go?", "To the hill", "To the river", "To bed"),
    ),
]

ROOSTER_EVENTS = [
    missing_event(
        ("Rooster jumps on the fence.", "He crows.", "?"),
        *("The sun comes up.", "The moon comes up.", "The fence falls down."),
    ),
    missing_event(
        ("Rooster has a sore throat.", "He opens his beak.", "?"),
        *("Only a tiny squeak comes out.", "He crows his best crow.", "He lays an egg."),
    ),
    missing_event(
        ("cow.png", "?", "But the sky stays dark."),
        *("Cow moos to wake the sun.", "Cow quacks to wake the sun.", "The sun comes up."),
    ),
    missing_event(
        ("Rooster is ill.", "?", "Rooster is well again."),
        *("His friends bring him warm tea.", "His friends hide his food.", "He sits in the rain."),
    ),
]

ROOSTER_LISTENING = [
    listen(
        "Every morning Rooster crows. Then something big and bright comes up.",
        *("What comes up?", *pictures(["sun", "tree", "egg"])),
    ),
    listen(
        "Cow moos. Pig oinks. Duck quacks. But the sky stays dark.",
        *("Who oinks?", *pictures(["pig", "cow", "duck"])),
    ),
    listen(
        "Cow and Pig and Duck sleep until noon. They miss their breakfast.",
        *("What do they miss?", "Their breakfast", "The bus", "Their tea"),
    ),
    listen(
        "Rooster crows his very best crow. It is not for the sun. It is for his friends.",
        *("Who does he crow for?", "His friends", "The sun", "The farmer"),
    ),
]

CRAB_ORDER = [
    put_in_order("Crab dances with Octopus.", "He pinches her arms.", "She cries out in pain."),
    put_in_order("Whale is caught in a net.", "Crab cuts the ropes.", "Whale swims up to breathe."),
    put_in_order("Fish throws a bubble.", "Crab catches it.", "It goes pop in his claws."),
    put_in_order("Crab hides behind a rock.", "Crab sets Whale free.", "Whale thanks him."),
]

CRAB_PASSAGES = [
    read(
        "Crab crept behind a rock. He wished that he had soft fins, like everybody else.",
        *("Crab wished for ...", "soft fins.", "bigger claws.", "a new rock."),
    ),
    read(
        "Fish pushed the net. Octopus pulled it. It was no use. The ropes were too strong.",
        *("Who pulled the net?", "Octopus", "Fish", "Whale"),
    ),
    read_and_finish(
        "Crab looked at the ropes. Then he looked at his sharp claws, and he",
        *("cut the ropes.", "went to sleep.", "tied a knot."),
    ),
    read_and_finish(
        "At last the net fell open. Whale rushed up and",
        *("took a big breath.", "hid in the net.", "lost her claws."),
    ),
]

KITE_PASSAGES = [
    read(
        "Neema wanted a kite, but she had no money. She found two sticks, a paper bag and a ball "
        "of string.",
        *("Why make a kite?", "She could not buy one.", "Hers was lost.", "She wanted to sell it."),
    ),
    read(
        "The kite spun and dived into the mud. Neema looked at a bird for a long time. Then she "
        "tied strips of cloth to the bottom of her kite.",
        *("What did it need?", "A tail", "A beak", "More mud"),
    ),
    read_and_finish(
        "With its new tail the kite did not spin. It climbed over the huts until it was",
        *("the highest of all.", "stuck in the mud.", "under the ground."),
    ),
    read_and_finish(
        "A small boy wished that he had a kite too. Neema was kind, so she",
        *("let him hold the string.", "sent him away.", "hid her kite."),
    ),
]

KITE_ORDER = [
    put_in_order("Neema finds two sticks.", "She ties them into a cross.", "She sticks paper on."),
    put_in_order("Neema starts to run.", "The kite jumps up and spins.", "It dives into the mud."),
    put_in_order(
        "Grandma tears a cloth into strips.",
        "Neema knots the strips into a tail.",
        "The kite with the tail flies high.",
    ),
    put_in_order("Neema has no kite.", "She makes her own.", "She lets a boy hold its string."),
]

BEE_LISTENING = [
    listen(
        "Each hive has one queen. She lays all the eggs. The workers look for flowers.",
        *("Who lays the eggs?", "The queen", "The workers", "The flowers"),
    ),
    listen(
        "Deep inside each flower is a sweet juice called nectar. A bee sips it up.",
        *("What is nectar?", "A sweet juice", "Yellow dust", "A little room"),
    ),
    listen(
        "Back at the hive a bee has news to tell. But bees cannot talk. So she dances.",
        *("How does she tell her news?", "She dances.", "She talks.", "She sings."),
    ),
    listen(
        "The bees store the nectar in little rooms made of wax. Each room has six sides.",
        *("What are the rooms made of?", "Wax", "Wood", "Paper"),
    ),
]

BEE_PASSAGES = [
    read(
        "Yellow dust sticks to a bee's hairy body. It is called pollen. She carries it from "
        "flower to flower.",
        *("What is pollen?", "Yellow dust", "Sweet juice", "A bee's hair"),
    ),
    read(
        "The line of her dance shows which way to fly. The longer she waggles, the farther her "
        "sisters must go.",
        *("A long waggle says ...", "fly a long way.", "stay at home.", "it is dark."),
    ),
    read(
        "The bees fan the nectar with their wings until it is thick and golden. Now it is honey.",
        *("Why do they fan it?", "To make it thick", "To make it fly", "To make it blue"),
    ),
    read(
        "Bees eat their honey when there are no flowers. If they make more than they need, we can "
        "have some too.",
        *("Why store honey?", "To eat it later", "To feed flowers", "To build a hive"),
    ),
]
