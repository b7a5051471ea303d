"""The sentence bridge's levels: a missing last letter, a first one, two side by side, capitals,
marks, spaces, two lines, bridges without letters and, at the end, all of these together. Each
level has two worksheets of three bridges. The lessons are in English whatever language the menus
speak, so every language has the same rows; no slot needs a q or an x, which the Swahili keyboard
lacks."""

from content.core.lessons import LITERACY, game
from content.kit import LOCALES

#: For each level, the worksheets' sentences in the table's markup: "[x]" is left out, "@" starts
#: the second line. A sentence whose markup holds a capital shows the capital key.
EN = [
    (
        ("The ca[t] sat.", "I see a do[g].", "A pig is bi[g]."),
        ("The su[n] is hot.", "I can ru[n].", "A hen is re[d]."),
    ),
    (
        ("[t]he cat ran.", "I see a [b]ee.", "a [f]ish can swim."),
        ("[m]y dog is fat.", "we [h]op and run.", "a [c]ow eats."),
    ),
    (
        ("The d[og] ran.", "I like j[am].", "A c[ow] ate."),
        ("The b[us] is red.", "I s[ee] a bird.", "We h[op] on one leg."),
    ),
    (
        ("[T]he sun is up.", "[I] like my cat.", "[W]e can jump."),
        ("[M]y hat is red.", "[A] bee can fly.", "[T]he frog hops."),
    ),
    (
        ("I see a cat[.]", "Can you run[?]", "Look at me[!]"),
        ("We like jam[.]", "Is it hot[?]", "Run to me[!]"),
    ),
    (
        ("I[ ]like[ ]jam.", "The[ ]cat naps.", "We run[ ]fast."),
        ("My[ ]dog[ ]barks.", "A[ ]bee is small.", "The sun[ ]is hot."),
    ),
    (
        (
            "The big dog@ran to the par[k].",
            "My cat likes@to nap in the su[n].",
            "We can see@a red b[us].",
        ),
        (
            "A little fish@swims in the se[a].",
            "The hen sat@on her eg[g].",
            "I like to play@in the mu[d].",
        ),
    ),
    (
        ("Cats[,] dogs and hens[.]", "Is it a cat[?]", "Yes[,] it is[!]"),
        ("Run[,] jump and hop[.]", "Can you see it[?]", "Oh[,] a frog[!]"),
    ),
    (
        (
            "[T]he bird can@fly up hig[h][.]",
            "[I]s the cat@in the box[?]",
            "[W]e have a@big red b[a]ll[.]",
        ),
        (
            "[M]y mum can@bake a cak[e][.]",
            "[D]o you like@green pea[s][?]",
            "[T]he dog ran@to the pa[r]k[!]",
        ),
    ),
    (
        (
            "[T]he s[u]n is@up in the sk[y][.]",
            "[C]an a f[i]sh@swim fast[?]",
            "[L]ook[,] a b[i]g@red car[!]",
        ),
        (
            "[I] s[ee] a@frog on a lo[g][.]",
            "[A] h[e]n has@six chicks[.]",
            "[W]e can r[u]n@and jump[!]",
        ),
    ),
]
LESSONS = [game("SentenceBridge", LITERACY, span=(3, 9), levels=range(1, len(EN) + 1))]

HEADER = ("#language", "level", "worksheet", "problem", "sentence", "speech", "capitals")


def speech(markup: str) -> str:
    return markup.replace("[", "").replace("]", "").replace("@", " ")


def _bracketed_upper(markup: str) -> bool:
    bracketed, inside = False, False
    for c in markup:
        if c == "[":
            inside = True
        elif c == "]":
            inside = False
        elif inside and c.isupper():
            bracketed = True
    return bracketed


def rows() -> list[tuple[object, ...]]:
    table = []
    for language in LOCALES.values():
        for level, sheets in enumerate(EN, 1):
            for sheet, sentences in enumerate(sheets, 1):
                for number, markup in enumerate(sentences, 1):
                    capitals = "y" if _bracketed_upper(markup) else "n"
                    table.append((language, level, sheet, number, markup, speech(markup), capitals))
    return table


def speeches() -> list[str]:
    return sorted({row[5] for row in rows()})
