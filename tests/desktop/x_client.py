"""Requests to the X server of $DISPLAY. Usage: x_client.py close WINDOW | x_client.py watch | x_client.py clipboard

close: does what a window manager does for a window's close button.
watch: prints a line once it receives the mappings of windows, then the time.perf_counter() at which the next one is
mapped.
clipboard: prints the text on the clipboard, or nothing when nobody holds one.
"""

import contextlib
import ctypes
import sys
import time

x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XInternAtom.restype = ctypes.c_ulong
x11.XCreateSimpleWindow.restype = ctypes.c_ulong


@contextlib.contextmanager
def connection():
    if not (display := x11.XOpenDisplay(None)):
        sys.exit("x_client.py: cannot open the display")
    display = ctypes.c_void_p(display)
    try:
        yield display
    finally:
        x11.XCloseDisplay(display)


def close(window):
    client_message, bits_per_item = 33, 32
    window = int(window)
    with connection() as display:
        protocols, delete = (x11.XInternAtom(display, name, 0) for name in (b"WM_PROTOCOLS", b"WM_DELETE_WINDOW"))
        event = (ctypes.c_long * 24)(client_message, 0, 0, 0, window, protocols, bits_per_item, delete)
        x11.XSendEvent(display, ctypes.c_ulong(window), 0, ctypes.c_long(0), event)


def watch():
    substructure_notify_mask, map_notify = 1 << 19, 19
    with connection() as display:
        x11.XSelectInput(display, ctypes.c_ulong(x11.XDefaultRootWindow(display)),
                         ctypes.c_long(substructure_notify_mask))
        x11.XSync(display, 1)
        print("watching", flush=True)
        event = (ctypes.c_int * 48)()
        while event[0] != map_notify:
            x11.XNextEvent(display, event)
        print(time.perf_counter(), flush=True)


def clipboard():
    selection_notify, current_time, any_type = 31, 0, 0
    with connection() as display:
        def atom(name):
            return ctypes.c_ulong(x11.XInternAtom(display, name, 0))

        root = ctypes.c_ulong(x11.XDefaultRootWindow(display))
        black = ctypes.c_ulong(0)
        window = ctypes.c_ulong(x11.XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, black, black))
        x11.XConvertSelection(display, atom(b"CLIPBOARD"), atom(b"UTF8_STRING"), atom(b"X_CLIENT"), window,
                              ctypes.c_ulong(current_time))
        # An XSelectionEvent: type, serial, send_event, display, requestor, selection, target, property, time.
        event = (ctypes.c_ulong * 24)()
        while ctypes.cast(event, ctypes.POINTER(ctypes.c_int))[0] != selection_notify:
            x11.XNextEvent(display, event)
        if not (property := event[7]):
            return
        kind, format, items, left = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.c_void_p()
        x11.XGetWindowProperty(display, window, ctypes.c_ulong(property), ctypes.c_long(0), ctypes.c_long(1 << 20), 1,
                               ctypes.c_ulong(any_type), ctypes.byref(kind), ctypes.byref(format),
                               ctypes.byref(items), ctypes.byref(left), ctypes.byref(data))
        if data:
            sys.stdout.write(ctypes.string_at(data, items.value).decode())
            x11.XFree(data)


if __name__ == "__main__":
    {"close": close, "watch": watch, "clipboard": clipboard}[sys.argv[1]](*sys.argv[2:])
