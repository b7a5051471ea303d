"""What calls into C libraries share."""

import ctypes


class Handle(ctypes.c_void_p):
    """A pointer that stays one when it is returned, so that it can be passed on whole."""
