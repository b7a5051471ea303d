"""The progress bar."""

import sys
from collections.abc import Iterable, Iterator
from typing import TypeVar

Item = TypeVar("Item")

BAR_WIDTH = 40
STEPS_IN_A_LOG = 4


def with_progress(title: str, items: Iterable[Item], total: int) -> Iterator[Item]:
    """Yields the items, redrawing a bar on a terminal and writing a few lines anywhere else."""
    terminal = sys.stderr.isatty()
    for done, item in enumerate(items, 1):
        new_step = done * STEPS_IN_A_LOG // total > (done - 1) * STEPS_IN_A_LOG // total
        if terminal or done == total or (new_step and total > BAR_WIDTH):
            bar = ("#" * (done * BAR_WIDTH // total)).ljust(BAR_WIDTH, ".")
            end = "\r" if terminal and done < total else "\n"
            print(f"{title:8} [{bar}] {done}/{total}", end=end, file=sys.stderr, flush=True)
        yield item
