"""The school's colours, as "#rrggbb", and ways to vary them."""

SKY = "#6ec6f0"
HAZE = "#d5effb"
GRASS = "#93cf5a"
LEAF = "#55a843"
WOOD = "#c8935a"
BARK = "#8d6238"
SAND = "#f3dca6"
CREAM = "#fff8e7"
INK = "#4a3428"
CORAL = "#e2574c"
AMBER = "#f6b04a"
SUN = "#ffd23f"
INDIGO = "#5566b8"
TEAL = "#2fb1a5"
WATER = "#3fa9dd"
PLUM = "#9a62b8"
PINK = "#f58fb1"
NIGHT = "#26305f"
STONE = "#a9a39b"
WHITE = "#ffffff"
BLACK = "#000000"

#: Colours that a child tells apart, for sets of things.
RAINBOW = (CORAL, AMBER, SUN, GRASS, TEAL, SKY, INDIGO, PLUM, PINK)


def rgb(red: float, green: float, blue: float) -> str:
    return f"#{round(red):02x}{round(green):02x}{round(blue):02x}"


def channels(colour: str) -> tuple[int, ...]:
    return tuple(bytes.fromhex(colour[1:]))


def blend(colour: str, other: str, amount: float = 0.5) -> str:
    """`colour` moved `amount` of the way to `other`."""
    return rgb(*(a + (b - a) * amount for a, b in zip(channels(colour), channels(other))))


def lighter(colour: str, amount: float = 0.3) -> str:
    return blend(colour, WHITE, amount)


def darker(colour: str, amount: float = 0.22) -> str:
    """A shade that stays warm: it leans to brown, not to grey."""
    return blend(colour, "#3a1c00", amount)


def contrast(colour: str, other: str) -> float:
    """The contrast ratio, 1 to 21. Text needs 4.5."""
    dark, light = sorted((_luminance(colour), _luminance(other)))
    return (light + 0.05) / (dark + 0.05)


#: Of red, green and blue, in a colour's relative luminance.
LUMINANCE_WEIGHTS = (0.2126, 0.7152, 0.0722)


def linear(channel: int) -> float:
    """A channel's value, 0 to 255, as the share of light that it gives."""
    share = channel / 255
    return share / 12.92 if share <= 0.04045 else ((share + 0.055) / 1.055) ** 2.4


def _luminance(colour: str) -> float:
    return sum(w * linear(channel) for w, channel in zip(LUMINANCE_WEIGHTS, channels(colour)))


#: The white under which CIELAB is taken: daylight, as sRGB's.
_WHITE_POINT = (0.95047, 1.0, 1.08883)
_SRGB_TO_XYZ = (
    (0.4124, 0.3576, 0.1805),
    (0.2126, 0.7152, 0.0722),
    (0.0193, 0.1192, 0.9505),
)


def _lab(colour: str) -> tuple[float, float, float]:
    light = [linear(channel) for channel in channels(colour)]
    x, y, z = (
        sum(weight * share for weight, share in zip(row, light)) / white
        for row, white in zip(_SRGB_TO_XYZ, _WHITE_POINT)
    )

    def bend(value: float) -> float:
        return value ** (1 / 3) if value > 216 / 24389 else (24389 / 27 * value + 16) / 116

    return 116 * bend(y) - 16, 500 * (bend(x) - bend(y)), 200 * (bend(y) - bend(z))


def difference(colour: str, other: str) -> float:
    """How far apart two colours look, as the distance between them in CIELAB: about 2 is the
    least that an eye sees side by side, and colours of one kind lie within some 10."""
    return sum((a - b) ** 2 for a, b in zip(_lab(colour), _lab(other))) ** 0.5
