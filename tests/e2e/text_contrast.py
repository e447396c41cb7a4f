"""Measures, in a screenshot, the contrast of every text that the showing
controls of an application draw, found over AT-SPI with their extents on the
screen: captions, check boxes, radio buttons, buttons, lists, page tabs and
menus. A region's background is its commonest colour and its ink the colour
that stands out from it most; a check box's or a radio button's indicator is
left out, so that the caption beside it is what counts.

  text_contrast.py APPLICATION SCREENSHOT.ppm LEAST

prints one line per text, "RATIO<TAB>ROLE<TAB>NAME", and exits 1 if any lies
below LEAST or off the screen, 2 if the application shows no text."""
import os
import sys
from collections import Counter

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from picture_check import read_ppm  # noqa: E402

ROLES = {"label", "check box", "radio button", "push button", "combo box", "page tab", "menu item", "menu"}
INDICATED = {"check box", "radio button"}


def luminance(colour):
    def channel(c):
        c /= 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = colour
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b)


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def region_contrast(shot, x, y, w, h):
    counts = Counter()
    for row in range(max(y, 0), min(y + h, shot.height)):
        for column in range(max(x, 0), min(x + w, shot.width)):
            counts[shot.pixel(column, row)] += 1
    if not counts:
        return None
    background = counts.most_common(1)[0][0]
    return max(contrast(background, colour) for colour in counts)


def showing_texts(node, out):
    if node is None:
        return
    states = node.getState()
    if not states.contains(pyatspi.STATE_SHOWING):
        return
    role = node.getRoleName()
    if role in ROLES and node.name.strip():
        extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        out.append((role, node.name, extents.x, extents.y, extents.width, extents.height))
    for index in range(node.childCount):
        showing_texts(node.getChildAtIndex(index), out)


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        candidate = desktop.getChildAtIndex(index)
        if candidate is not None and candidate.name == name:
            return candidate
    return None


def main(argv):
    if len(argv) != 4:
        raise SystemExit(__doc__)
    found = application(argv[1])
    texts = []
    if found is not None:
        for index in range(found.childCount):
            showing_texts(found.getChildAtIndex(index), texts)
    if not texts:
        return 2
    shot, least = read_ppm(argv[2]), float(argv[3])
    faint = False
    for role, name, x, y, w, h in texts:
        if role in INDICATED:
            x, w = x + h, w - h
        ratio = region_contrast(shot, x, y, w, h)
        if ratio is None:
            faint = True
            print(f"off the screen\t{role}\t{name}")
            continue
        faint |= ratio < least
        print(f"{ratio:.2f}\t{role}\t{name}")
    return 1 if faint else 0


sys.exit(main(sys.argv))
