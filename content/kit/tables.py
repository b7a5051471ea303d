"""The text of level tables and other data files."""

import json
from collections.abc import Iterable, Mapping, Sequence

from content.kit.sound import Sound

Rows = Iterable[Iterable[object]]

#: The locale of each language code.
LOCALES = {"en": "en-US", "sw": "sw-TZ", "hi": "hi-IN", "ur": "ur-IN", "bn": "bn-IN"}


def tsv(rows: Rows, header: Sequence[str] = ()) -> str:
    """Tab-separated lines. The header is written as it is given: start it with "#" if need be."""
    return "".join(_line(row, "\t") for row in ([header, *rows] if header else rows))


def csv(rows: Rows, header: Sequence[str] = ()) -> str:
    """Comma-separated lines; a field with a comma or a quotation mark is quoted."""
    lines = [header, *rows] if header else rows
    return "".join(",".join(_quoted(str(field)) for field in line) + "\n" for line in lines)


def json_text(value: object) -> str:
    return json.dumps(value, ensure_ascii=False, indent=1) + "\n"


def durations(sounds: Mapping[str, Sound], clock: bool = False) -> str:
    """A durations sheet: each name, a tab, and "1.25" or, with `clock`, "00:00:01.25"."""
    return tsv((name, _length(sound.seconds, clock)) for name, sound in sounds.items())


def _length(seconds: float, clock: bool) -> str:
    minutes, rest = divmod(round(seconds, 2), 60)
    return f"00:{minutes:02.0f}:{rest:05.2f}" if clock else f"{seconds:.2f}"


def _line(row: Iterable[object], separator: str) -> str:
    fields = [str(field) for field in row]
    if any(separator in field or "\n" in field for field in fields):
        raise ValueError(f"a field of {fields} would split its row")
    return separator.join(fields) + "\n"


def _quoted(field: str) -> str:
    return '"' + field.replace('"', '""') + '"' if "," in field or '"' in field else field
