#!/usr/bin/python3
"""Builds the starter pack from the recipes in this folder. See docs/content.md."""

import sys
from pathlib import Path

if __name__ == "__main__":
    # Modules are imported as `content.…`, so that a folder here never hides one of Python's own.
    sys.path[0] = str(Path(__file__).resolve().parent.parent)
    from content.builder.command import main

    sys.exit(main())
