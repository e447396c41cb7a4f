"""Compares a window shrunk to a small screen, its pages scrolling inside it,
with the same window at its natural size (PNG captures of both).

  scrolled_window.py upper NATURAL SMALL SCALE   the upper half of SMALL,
                                                 scrolled to the top, is NATURAL's
  scrolled_window.py lower NATURAL SMALL SCALE   the lower half of SMALL,
                                                 scrolled to the end, is NATURAL's lower end

Columns are compared as far as NATURAL's width less one: at a fractional
scale a scroll bar beside the pages may share their last column, which holds
only the window's margin. The upper half must be NATURAL's to the pixel. In
the lower half each row is compared with NATURAL's row as far from the
window's bottom: at a whole SCALE it must be the same to the pixel. At a
fractional SCALE the pages scrolled to their end lie a fraction of a pixel
off the rows they have in NATURAL, so their lines may stand a row higher or
lower and their text is smoothed otherwise: each row is compared with the
best of the three rows about it, a pixel differs when a channel differs by
more than a quarter of its range, and at most 1 % of the pixels may differ
(a view not scrolled to the end differs in a tenth). Exits 1 when the
pictures differ, printing how."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from picture_check import read_png  # noqa: E402

CLEAR_DIFFERENCE = 64
FRACTIONAL_SHARE = 0.01


def differing(a, b, width, least):
    return sum(1 for i in range(0, 3 * width, 3)
               if max(abs(a[i] - b[i]), abs(a[i + 1] - b[i + 1]), abs(a[i + 2] - b[i + 2])) > least)


def upper(natural, small, width, _whole):
    for y in range(small.height // 2):
        if small.rows[y][:3 * width] != natural.rows[y][:3 * width]:
            return f"row {y} differs"
    return None


def lower(natural, small, width, whole):
    offset = natural.height - small.height
    rows = range(small.height // 2, small.height)
    if whole:
        for y in rows:
            if small.rows[y][:3 * width] != natural.rows[y + offset][:3 * width]:
                return f"row {y} differs from the natural window's row {y + offset}"
        return None
    count = 0
    for y in rows:
        near = [natural.rows[y + offset + shift] for shift in (-1, 0, 1) if 0 <= y + offset + shift < natural.height]
        count += min(differing(small.rows[y], row, width, CLEAR_DIFFERENCE) for row in near)
    share = count / (len(rows) * width)
    if share > FRACTIONAL_SHARE:
        return f"{100 * share:.2f} % of its pixels differ from the natural window's end"
    return None


def main(argv):
    if len(argv) != 5 or argv[1] not in ("upper", "lower"):
        raise SystemExit(__doc__)
    natural, small = read_png(argv[2]), read_png(argv[3])
    whole = float(argv[4]).is_integer()
    width = natural.width - 1
    if small.width < width:
        print(f"the window is {small.width} pixels wide, the pages {width}")
        return 1
    difference = (upper if argv[1] == "upper" else lower)(natural, small, width, whole)
    if difference:
        print(difference)
        return 1
    return 0


sys.exit(main(sys.argv))
