"""Turns SVG into pixels with librsvg, inside this process, and writes PNG and JPEG files."""

import ctypes
import io
import json
import os
import re
from dataclasses import dataclass
from functools import cache

from PIL import Image

from content.builder import cache as store
from content.builder.asset import Asset, fingerprint
from content.kit import illustrations, typefaces
from content.kit.native import Handle

#: Stands for an illustration in a drawing's SVG until it is rendered, which keeps drawings small.
ILLUSTRATION_MARK = '<illustration name="{}"/>'

JPEG_QUALITY = 90
PNG_COMPRESSION = 3
CAIRO_FORMAT_ARGB32 = 0
MEASURING_SIDE = 256
FAINTEST_INK = 16

Box = tuple[float, float, float, float]


@dataclass(frozen=True)
class Picture(Asset):
    """The part `box` (left, top, width, height) of a drawing, one pixel to the unit."""

    svg: str
    box: Box

    suffixes = (".png", ".jpg", ".jpeg")
    made_with = (illustrations.__name__, typefaces.__name__)

    def render(self, scale: float = 1) -> Image.Image:
        width, height = (max(1, round(side * scale)) for side in self.box[2:])
        mark = ILLUSTRATION_MARK.format('([^"]+)')
        elements = re.sub(mark, lambda found: illustrations.body(found[1]), self.svg)
        document = (
            '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{width}" height="{height}" preserveAspectRatio="none" '
            f'viewBox="{" ".join(map(str, self.box))}">{elements}</svg>'
        )
        return _rasterise(document.encode(), width, height)

    def encode(self, suffix: str) -> bytes:
        image, file = self.render(), io.BytesIO()
        if suffix == ".png":
            opaque = image.getchannel("A").getextrema()[0] == 255
            image = image.convert("RGB") if opaque else image
            image.save(file, "PNG", compress_level=PNG_COMPRESSION)
        else:
            paper = Image.new("RGB", image.size, "white")
            paper.paste(image, mask=image)
            paper.save(file, "JPEG", quality=JPEG_QUALITY, subsampling=0)
        return file.getvalue()

    def inked_box(self) -> Box:
        """The part of the box that is really drawn on."""
        measured = store.fetch(fingerprint(self, "ink"), lambda: json.dumps(self._ink()).encode())
        return tuple(json.loads(measured))

    def _ink(self) -> Box:
        scale = MEASURING_SIDE / max(self.box[2:])
        ink = self.render(scale).getchannel("A").point(lambda alpha: alpha >= FAINTEST_INK)
        if not ink.getbbox():
            return self.box
        left, top, right, bottom = (edge / scale for edge in ink.getbbox())
        return self.box[0] + left, self.box[1] + top, right - left, bottom - top


class _Error(ctypes.Structure):
    _fields_ = [("domain", ctypes.c_uint32), ("code", ctypes.c_int), ("text", ctypes.c_char_p)]


def _use_only_our_fonts() -> None:
    """Keeps the machine's other fonts and settings from changing a picture."""
    fonts = (typefaces.REGULAR, typefaces.BOLD, *typefaces.FALLBACKS)
    folder = store.folder() / f"fonts-{fingerprint(fonts)[:16]}"
    settings = folder / "fonts.conf"
    with store.locked(folder.with_suffix(".lock")):
        if not settings.exists():
            for font in fonts:
                store.write_whole(folder / "files" / font.name, font.read_bytes())
            places = f"<dir>{folder}/files</dir><cachedir>{folder}/index</cachedir>"
            store.write_whole(settings, f"<fontconfig>{places}</fontconfig>".encode())
    os.environ["FONTCONFIG_FILE"] = str(settings)


@cache
def _librsvg() -> ctypes.CDLL:
    """The library, through which cairo's and GObject's functions are reached too."""
    _use_only_our_fonts()
    os.environ["RAYON_NUM_THREADS"] = "1"
    library = ctypes.CDLL("librsvg-2.so.2")
    library.rsvg_handle_new_from_data.restype = Handle
    library.cairo_image_surface_create_for_data.restype = Handle
    library.cairo_create.restype = Handle
    return library


def _rasterise(document: bytes, width: int, height: int) -> Image.Image:
    library, error = _librsvg(), ctypes.POINTER(_Error)()
    length = ctypes.c_size_t(len(document))
    handle = library.rsvg_handle_new_from_data(document, length, ctypes.byref(error))
    if not handle:
        raise ValueError(error.contents.text.decode())
    pixels = ctypes.create_string_buffer(width * height * 4)
    surface = library.cairo_image_surface_create_for_data(
        pixels, CAIRO_FORMAT_ARGB32, width, height, width * 4
    )
    context = library.cairo_create(surface)
    viewport = (ctypes.c_double * 4)(0, 0, width, height)
    drawn = library.rsvg_handle_render_document(handle, context, viewport, ctypes.byref(error))
    library.cairo_destroy(context)
    library.cairo_surface_destroy(surface)
    library.g_object_unref(handle)
    if not drawn:
        raise ValueError(error.contents.text.decode())
    return Image.frombuffer("RGBA", (width, height), pixels, "raw", "BGRa", 0, 1)
