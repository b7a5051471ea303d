"""Literacy questions that go a step beyond what a level teaches. Only the fish tests ask them."""

from content.games.eggquiz.literacy_questions import *

PICTURES = [
    *each(same_picture, "cat fish bus, sun tree cow, ball cake hen, star duck car"),
    *each(hear_picture, "dog apple bed, banana pig hat, house fish key, moon frog cup"),
]

FIRST_LETTERS = each(hear_first_letter, "ant t l, cat o i, dog e l, goat c i, tiger a o")

BLENDS = each(hear_and_blend, "at in up, up on it, on at us, it am ox, us if an")

RHYMES = each(rhyme, "cat hat cup can, log dog leg lot, pen hen pin pet, bug rug bag bus")

STEPS = each(
    missing_step,
    "egg hatching-chick hen car fish, chestnut seedling tree shoe cake,"
    "baby boy man pig boat, crescent-moon first-quarter-moon full-moon apple duck",
)

EVERYDAY_SENTENCES = [
    describe("apple", "The apple is red.", "The apple is blue.", "The ant is red."),
    describe("fish", "It can swim.", "It can run.", "It can read."),
    reply("How old are you?", "I am seven.", "I am at home.", "It is blue."),
    reply("Where is the cat?", "It is under the bed.", "It is black.", "Yes, it is."),
]

OPPOSITES_AND_RIDDLES = [
    *each(opposite, "hot cold warm red, big small tall old, day night sun noon, up down top high"),
    listen(
        "Ben is hungry. He picks a long yellow fruit and peels it.",
        *("What does Ben eat?", *pictures(["banana", "apple", "carrot"])),
    ),
    listen(
        "The wind is strong today. Asha holds the string and looks up.",
        *("What is Asha playing with?", *pictures(["kite", "ball", "drum"])),
    ),
]

GRAMMAR = [
    fill_blank("Yesterday we ____ to the market.", "went go going"),
    fill_blank("The two goats ____ hungry.", "are is am"),
    fill_blank("I wore my coat ____ it was cold.", "because but or"),
    fill_blank("An elephant is ____ than a dog.", "bigger big biggest"),
]

STORY_ENDINGS = [
    missing_event(
        ("chestnut.png", "seedling.png", "?"),
        *("It grows into a tree.", "It flies away.", "It turns into a stone."),
    ),
    missing_event(
        ("Ali writes a letter.", "He puts a stamp on it.", "?"),
        *("He sends it to his friend.", "He eats it for lunch.", "He washes it with soap."),
    ),
    read_and_finish(
        "The sky grew dark, and the first drops fell. The washing was still outside, so Mother",
        *("ran to bring it in.", "watered the garden.", "hung out some more."),
    ),
    read_and_finish(
        "Asha's bean plant was drooping. Its soil was as dry as dust, so she",
        *("gave it water.", "gave it a hat.", "hid it in a box."),
    ),
]

INFERENCES = [
    read(
        "Mia's tooth had been loose all week. At lunch she bit into an apple. Then she smiled, "
        "and there was a gap!",
        *("What happened?", "Her tooth came out.", "She lost her apple.", "She got a cold."),
    ),
    listen(
        "Ben left his ice in the sun and went to play. When he came back he found a puddle.",
        *("What happened to the ice?", "It melted.", "It grew.", "It flew away."),
    ),
    listen(
        "Grandmother could not find her glasses. Tom laughed and pointed to her head.",
        *("Where were the glasses?", "On her head", "In her bag", "On the table"),
    ),
    listen(
        "The lamp went out and the room was dark. Father lit a candle and went on reading.",
        *("Why did he light a candle?", "To see his book", "To cook rice", "To dry his socks"),
    ),
]
