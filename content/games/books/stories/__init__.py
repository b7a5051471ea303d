"""The school's books, one module each."""

from content.games.books.stories import bees, cat, crab, hat, kite, mangoes, rooster, seed, turtle

#: Easiest first.
STORIES = tuple(
    module.STORY for module in (cat, seed, hat, mangoes, turtle, rooster, crab, kite, bees)
)
