#!/usr/bin/python3
"""A stand-in clipboard manager on $DISPLAY (Debian's python3-xlib), for one
hand-over: it owns the selection CLIPBOARD_MANAGER and, when a client that is
quitting asks it to SAVE_TARGETS, reads the clipboard's image/png from that
client into FILE and answers that it has saved it.

  clipboard_manager.py FILE

Prints "ready" once it owns the selection and "saved N bytes" after the
hand-over, then ends.
"""

import sys

from Xlib import X, display
from Xlib.protocol import event


def fetch(dpy, window, selection, target, into):
    """The bytes of `selection` as `target`, through the property `into`."""
    window.convert_selection(selection, target, into, X.CurrentTime)
    dpy.flush()
    while True:
        ev = dpy.next_event()
        if ev.type == X.SelectionNotify and ev.requestor == window:
            break
    if ev.property == X.NONE:
        return b""
    reply = window.get_full_property(into, X.AnyPropertyType)
    window.delete_property(into)
    return bytes(reply.value) if reply else b""


def answer(dpy, request, saved):
    """Tells the quitting client whether its clipboard was saved."""
    notify = event.SelectionNotify(
        time=request.time, requestor=request.requestor, selection=request.selection,
        target=request.target, property=request.property if saved else X.NONE)
    request.requestor.send_event(notify, event_mask=X.NoEventMask)
    dpy.flush()


def main():
    dpy = display.Display()
    window = dpy.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
    manager = dpy.intern_atom("CLIPBOARD_MANAGER")
    window.set_selection_owner(manager, X.CurrentTime)
    dpy.flush()
    if dpy.get_selection_owner(manager) != window:
        sys.exit("could not take CLIPBOARD_MANAGER")
    print("ready", flush=True)
    save_targets = dpy.intern_atom("SAVE_TARGETS")
    while True:
        ev = dpy.next_event()
        if ev.type == X.SelectionRequest and ev.selection == manager and ev.target == save_targets:
            break
    picture = fetch(dpy, window, dpy.intern_atom("CLIPBOARD"), dpy.intern_atom("image/png"),
                    dpy.intern_atom("_STAND_IN_MANAGER"))
    with open(sys.argv[1], "wb") as file:
        file.write(picture)
    answer(dpy, ev, bool(picture))
    print(f"saved {len(picture)} bytes", flush=True)


if __name__ == "__main__":
    main()
