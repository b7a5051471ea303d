"""The look of each course, which its coop has both outside and in."""

from dataclasses import dataclass

from content.kit import *


@dataclass(frozen=True)
class Course:
    letter: str
    name: str  #: as in the coop's file names
    subject: str  #: as in the eggs' file names
    signs: str
    wall: str
    roof: str
    board: str  #: dark enough for cream lettering


LITERACY = Course("L", "literacy", "english", "ABC", AMBER, CORAL, "#b23a30")
MATH = Course("M", "math", "math", "123", "#7cc4ea", INDIGO, "#45539c")
BOTH_COURSES = (LITERACY, MATH)
