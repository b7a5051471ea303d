"""Balloon tapping's three levels: one balloon at a time to thirty, five at once to a hundred by
tens, and a hundred soap bubbles one by one."""

from content.core.lessons import MATH, game

LEVELS = 3
LESSONS = [game("Tapping", MATH, span=(0, 2), levels=range(1, LEVELS + 1))]
