#!/usr/bin/python3
"""Times Copy for Print from the key to xclip holding the PNG, COPIES times.

    bench/copyclock.py COPIES

The program's window has the keyboard focus. Each copy: this client takes
the clipboard and waits until the server names it the owner, so that what is
read next can only be the new copy; the clock starts as Ctrl+Shift+C is sent
(XTest, from this client, already connected); the server's notice that the
clipboard has a new owner starts xclip, which asks for image/png once; the
clock stops when xclip has ended with a PNG in hand. Prints the seconds of
each copy, one a line.
"""

import select
import subprocess
import sys
import time

from Xlib import X, XK, display
from Xlib.ext import xfixes, xtest

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def take_clipboard(conn, window, clipboard):
    """Owns the clipboard, waiting until the server says so."""
    window.set_selection_owner(clipboard, X.CurrentTime)
    conn.sync()
    while conn.get_selection_owner(clipboard) != window:
        time.sleep(0.001)
    # The notice of this client's own change of owner, read and dropped.
    while conn.pending_events():
        conn.next_event()


def press_copy_for_print(conn):
    keys = [conn.keysym_to_keycode(XK.string_to_keysym(name)) for name in ("Control_L", "Shift_L", "c")]
    for key in keys:
        xtest.fake_input(conn, X.KeyPress, key)
    for key in reversed(keys):
        xtest.fake_input(conn, X.KeyRelease, key)
    conn.flush()


def wait_for_new_owner(conn, window):
    deadline = time.monotonic() + 20
    while True:
        while not conn.pending_events():
            if not select.select([conn.fileno()], [], [], max(0, deadline - time.monotonic()))[0]:
                sys.exit("the clipboard had no new owner within 20 s of the key")
        event = conn.next_event()
        kind = (event.type, getattr(event, "sub_code", None))
        if kind == conn.extension_event.SetSelectionOwnerNotify and event.owner.id != window.id:
            return


def read_png():
    png = subprocess.run(["xclip", "-selection", "clipboard", "-t", "image/png", "-o"], capture_output=True).stdout
    if not png.startswith(PNG_SIGNATURE):
        sys.exit("xclip read no PNG from the clipboard")


def main():
    copies = int(sys.argv[1])
    conn = display.Display()
    if not conn.has_extension("XFIXES") or not conn.has_extension("XTEST"):
        sys.exit("the X server lacks XFIXES or XTEST")
    conn.xfixes_query_version()
    window = conn.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
    clipboard = conn.intern_atom("CLIPBOARD")
    conn.xfixes_select_selection_input(window, clipboard, xfixes.XFixesSetSelectionOwnerNotifyMask)
    conn.sync()
    for _ in range(copies):
        take_clipboard(conn, window, clipboard)
        start = time.perf_counter()
        press_copy_for_print(conn)
        wait_for_new_owner(conn, window)
        read_png()
        print(f"{time.perf_counter() - start:.6f}", flush=True)
        # The program back to idle before the next key.
        time.sleep(0.2)


main()
