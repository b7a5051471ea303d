"""Numbers in English words, spelt as the egg quiz hands them to the synthesiser."""

SMALL = (
    *("", "one ", "two ", "three ", "four ", "five ", "six ", "seven ", "eight ", "nine "),
    *("ten ", "eleven ", "twelve ", "thirteen ", "fourteen ", "fifteen ", "sixteen "),
    *("seventeen ", "eighteen ", "nineteen "),
)
TENS = (
    "",
    "",
    "twenty ",
    "thirty ",
    "forty ",
    "fifty ",
    "sixty ",
    "seventy ",
    "eighty ",
    "ninety ",
)


def number_words(number: int) -> str:
    """0 to 999, each word followed by a blank, as in "two hundred and fifteen "."""
    if number == 0:
        return "zero "
    link = "and " if number > 100 and number % 100 else ""
    return _below_hundred(number // 100, "hundred ") + link + _below_hundred(number % 100, "")


def _below_hundred(number: int, suffix: str) -> str:
    if number == 0:
        return ""
    if number < len(SMALL):
        return SMALL[number] + suffix
    return TENS[number // 10] + SMALL[number % 10] + suffix
