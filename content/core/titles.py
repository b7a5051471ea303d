"""What the menus call each level, in the language of the host."""

from content.core.lessons import FISH_BOWL, LITERACY, MATH, SPECIAL_COURSE, Course

COURSES = {
    LITERACY: {"en": "English", "sw": "Kusoma", "hi": "अंग्रेज़ी", "ur": "انگریزی", "bn": "ইংরেজি"},
    MATH: {"en": "Math", "sw": "Hesabu", "hi": "गणित", "ur": "حساب", "bn": "গণিত"},
}

#: The levels whose rooms show no number.
UNNUMBERED = {
    0: {
        "en": "First Steps",
        "sw": "Hatua za Kwanza",
        "hi": "पहले कदम",
        "ur": "پہلے قدم",
        "bn": "প্রথম ধাপ",
    },
    SPECIAL_COURSE: {
        "en": "Special Course",
        "sw": "Somo Maalum",
        "hi": "खास पाठ",
        "ur": "خاص سبق",
        "bn": "বিশেষ পাঠ",
    },
    FISH_BOWL: {
        "en": "Fish Bowl",
        "sw": "Bakuli la Samaki",
        "hi": "मछलीघर",
        "ur": "مچھلی گھر",
        "bn": "মাছের পাত্র",
    },
}


def title(course: Course, level: int, language: str) -> str:
    if level in UNNUMBERED:
        return UNNUMBERED[level][language]
    return f"{COURSES[course][language]} {level}"
