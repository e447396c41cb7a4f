#!/usr/bin/python3
"""Asks a top-level window what a window manager would ask it, through the X
server on $DISPLAY (Debian's python3-xlib):

  ping WINDOW SECONDS   succeeds once WINDOW answers a _NET_WM_PING within SECONDS
  close WINDOW          asks WINDOW to close, as a title bar's close button does

WINDOW is a window id, decimal or 0x-hexadecimal. A client answers a ping from
its event loop, so the answer shows that the program still handles events.
"""

import select
import sys
import time

from Xlib import X, display
from Xlib.protocol import event


def send_protocol(dpy, window, protocol, serial):
    """Sends WM_PROTOCOLS `protocol` to `window`, stamped with `serial`."""
    message = event.ClientMessage(
        window=window,
        client_type=dpy.intern_atom("WM_PROTOCOLS"),
        data=(32, [dpy.intern_atom(protocol), serial, window.id, 0, 0]))
    window.send_event(message, event_mask=X.NoEventMask)
    dpy.flush()


def is_answer(dpy, ev, stamp, window):
    """True for the ping reply: the client sends the message back to the root."""
    return (ev.type == X.ClientMessage
            and ev.client_type == dpy.intern_atom("WM_PROTOCOLS")
            and ev.data[1][0] == dpy.intern_atom("_NET_WM_PING")
            and ev.data[1][1] == stamp
            and ev.data[1][2] == window.id)


def ping(dpy, window, seconds):
    root = dpy.screen().root
    # The answer goes to the root with the substructure masks; another client
    # (the window manager) may hold the redirect, so listen for the notify.
    root.change_attributes(event_mask=X.SubstructureNotifyMask | X.StructureNotifyMask)
    stamp = int(time.time() * 1000) & 0xFFFFFFFF
    send_protocol(dpy, window, "_NET_WM_PING", stamp)
    deadline = time.monotonic() + seconds
    while True:
        while dpy.pending_events():
            if is_answer(dpy, dpy.next_event(), stamp, window):
                return True
        left = deadline - time.monotonic()
        if left <= 0:
            return False
        select.select([dpy.fileno()], [], [], left)


def main(argv):
    dpy = display.Display()
    window = dpy.create_resource_object("window", int(argv[2], 0))
    if argv[1] == "ping":
        return 0 if ping(dpy, window, float(argv[3])) else 1
    if argv[1] == "close":
        send_protocol(dpy, window, "WM_DELETE_WINDOW", X.CurrentTime)
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
