#!/usr/bin/env python3
"""Prints the Markdown tables of bench/README.md from one run of bench/run.sh.

Reads the Google Benchmark JSON files (medians of the repetitions) in the
folder given, and the start-up instruction counts when they are there.
"""
import json
import pathlib
import re
import sys

UNIT = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}

# A redraw's target as a multiple of QImage::fill of its bitmap.
REDRAW_TARGETS = {
    "floor/RectangleClear": 1.2,
    "BM_Ruler/startup": 2, "BM_Ruler/heaviest": 4,
    "cylinder/defaults": 2, "cylinder/heaviest": 4,
    "BM_BalanceRedraw/startup": 2, "BM_BalanceRedraw/heaviest": 4,
}

PICTURES = [("ruler", "Ruler, 579 × 147"), ("cylinder", "Cylinder, 219 × 307"), ("balance", "Balance, 592 × 235")]


FLOORS = ["floor/QImageFill", "floor/memset", "floor/RectangleClear"]


PIXEL_FLOOR = "floor/PicturePixels/"


def listed(run):
    """The floors first, then each picture's own pixels, then the other benchmarks by name."""
    if run in FLOORS:
        return (FLOORS.index(run), run)
    return (len(FLOORS) + (0 if run.startswith(PIXEL_FLOOR) else 1), run)


def pixel_floor(times, run):
    """The fill and plain writes of the pixels of the picture that `run` draws, if measured."""
    if not (run in REDRAW_TARGETS or "AndReading" in run or run.startswith(PIXEL_FLOOR)):
        return None
    floor = times.get(PIXEL_FLOOR + run.rsplit("/", 1)[-1])
    return floor[0] if floor else None


def medians(path, clock):
    """run name -> (seconds, counters) of the median aggregate, in listing order."""
    result = {}
    for entry in json.loads(path.read_text())["benchmarks"]:
        if entry.get("aggregate_name") == "median":
            counters = {k: v for k, v in entry.items() if k == "peak_rss_KiB"}
            result[entry["run_name"]] = (entry[clock] * UNIT[entry["time_unit"]], counters)
    return dict(sorted(result.items(), key=lambda item: listed(item[0])))


def duration(seconds):
    for unit, scale in (("s", 1), ("ms", 1e-3), ("µs", 1e-6)):
        if seconds >= scale:
            return f"{seconds / scale:.3g} {unit}"
    return f"{seconds / 1e-9:.3g} ns"


def verdict(ratio, target):
    return f"≤ {target} ×: {'met' if ratio <= target else 'missed'}"


def redraw_tables(folder):
    for name, title in PICTURES:
        times = medians(folder / f"{name}.json", "cpu_time")
        fill = times["floor/QImageFill"][0]
        memset = times["floor/memset"][0]
        print(f"### {title} (median CPU time)\n")
        print("| benchmark | median | × QImage::fill | × memset | × its pixels | target |")
        print("|---|---|---|---|---|---|")
        for run, (seconds, _) in times.items():
            target = REDRAW_TARGETS.get(run)
            ratio = seconds / fill
            pixels = pixel_floor(times, run)
            print(f"| `{run}` | {duration(seconds)} | {ratio:.2f} | {seconds / memset:.2f} |"
                  f" {f'{seconds / pixels:.2f}' if pixels else ''} |"
                  f" {verdict(ratio, target) if target else ''} |")
        print()


def plain_table(folder, name, title):
    print(f"### {title} (median CPU time)\n")
    print("| benchmark | median |")
    print("|---|---|")
    for run, (seconds, _) in medians(folder / f"{name}.json", "cpu_time").items():
        print(f"| `{run}` | {duration(seconds)} |")
    print()


def startup_table(folder):
    runs = medians(folder / "startup.json", "real_time")
    by_platform = {}
    for run, value in runs.items():
        match = re.match(r"StartupToFirstPaint/(\w+)/(\w+)/", run)
        by_platform.setdefault(match.group(1), {})[match.group(2)] = value
    print("### Start-up to first paint (median wall time) and peak resident memory\n")
    print("| platform | child | median | × minimal | × minimal_text | peak RSS | RSS × minimal |")
    print("|---|---|---|---|---|---|---|")
    for platform in ("xcb", "offscreen"):
        children = by_platform.get(platform, {})
        if "minimal" not in children:
            continue
        bare, bare_counters = children["minimal"]
        text = children["minimal_text"][0]
        bare_rss = bare_counters["peak_rss_KiB"]
        for child, (seconds, counters) in sorted(children.items()):
            rss = counters["peak_rss_KiB"]
            print(f"| {platform} | {child} | {duration(seconds)} | {seconds / bare:.2f} | {seconds / text:.2f} |"
                  f" {rss / 1024:.1f} MiB | {rss / bare_rss:.2f} |")
    print()
    counts = folder / "startup-instructions.txt"
    if counts.exists() and counts.read_text().strip():
        instructions = {child: count for child, _, count in (line.split() for line in counts.read_text().splitlines())}
        bare, text = int(instructions["minimal"]), int(instructions["text"])
        print("### Start-up instructions (callgrind, xcb, one run each)\n")
        print("| child | instructions | × minimal | × minimal_text |")
        print("|---|---|---|---|")
        for child, count in instructions.items():
            print(f"| {child} | {int(count) / 1e6:.1f} M | {int(count) / bare:.2f} | {int(count) / text:.2f} |")
        print()
    phases = folder / "startup-phases.txt"
    if phases.exists() and phases.read_text().strip():
        names = {"QApplication::QApplication*": "application object", "Program::Program*": "windows made",
                 "QWidget::show*": "show()", "QApplication::exec*": "event loop to the first paint",
                 "*populateFontDatabase*": "of which: font database"}
        counted = {}
        for line in phases.read_text().splitlines():
            child, phase, count = line.split()
            counted.setdefault(phase, {})[child] = int(count)
        print("### Start-up instructions by phase (callgrind, xcb, one run each)\n")
        print("| phase | minimal_text | pondaril |")
        print("|---|---|---|")
        # What no phase holds: loading the libraries before main() and the exit.
        rest = {c: int(instructions[c]) - sum(counted[p].get(c, 0) for p in names if p in counted
                                              and p != "*populateFontDatabase*")
                for c in ("text", "pondaril")}
        rows = [(names.get(phase, phase), children) for phase, children in counted.items()]
        rows.insert(0, ("loading before main(), other set-up and the exit", rest))
        for name, children in rows:
            cells = " | ".join(f"{children[c] / 1e6:.1f} M" if children.get(c) else "–" for c in ("text", "pondaril"))
            print(f"| {name} | {cells} |")
        print()


def mapping_group(name):
    """The row of the memory table that a mapping of /proc/PID/smaps counts in."""
    base = name.rsplit("/", 1)[-1]
    if not name:
        return "anonymous (large blocks such as the pictures' bitmaps, thread stacks)"
    if name == "[heap]":
        return "heap (malloc)"
    if name.startswith("/memfd:xorg") or name.startswith("/SYSV"):
        return "shared with the X server (the window's pixels)"
    if base.endswith((".ttf", ".otf", ".pfb")) or name.startswith("/var/cache/fontconfig"):
        return "font files and fontconfig's caches"
    if "/qt6/plugins/" in name:
        return "Qt plugins"
    if name.startswith(("/usr/lib", "/lib")):
        return base.split(".so")[0]
    if name.startswith("["):
        return "other ([stack], [vdso], ...)"
    return "the child's own code"


def resident(path):
    """row -> resident KiB of one child's memory map."""
    rows = {}
    group = None
    for line in path.read_text().splitlines():
        header = re.match(r"^[0-9a-f]+-[0-9a-f]+ \S+ \S+ \S+ \S+\s*(.*)$", line)
        if header:
            group = mapping_group(header.group(1))
        elif line.startswith("Rss:"):
            rows[group] = rows.get(group, 0) + int(line.split()[1])
    return rows


def memory_table(folder):
    files = {child: folder / f"smaps-{child}.txt" for child in ("minimal", "text", "pondaril")}
    if not all(path.exists() for path in files.values()):
        return
    maps = {child: resident(path) for child, path in files.items()}
    groups = set().union(*maps.values())
    more = {g: maps["pondaril"].get(g, 0) - maps["minimal"].get(g, 0) for g in groups}
    shown = sorted((g for g in groups if abs(more[g]) >= 100), key=lambda g: -more[g])
    print("### Resident memory at the first paint, by mapping (xcb, one run each)\n")
    print("| mapping | minimal | minimal_text | pondaril | pondaril − minimal |")
    print("|---|---|---|---|---|")

    def row(name, values):
        cells = " | ".join(f"{values[c] / 1024:.2f} MiB" for c in ("minimal", "text", "pondaril"))
        print(f"| {name} | {cells} | {(values['pondaril'] - values['minimal']) / 1024:+.2f} MiB |")

    for g in shown:
        row(g, {c: maps[c].get(g, 0) for c in maps})
    row("everything else", {c: sum(v for g, v in maps[c].items() if g not in shown) for c in maps})
    row("**all**", {c: sum(maps[c].values()) for c in maps})
    print()


def worksheet_table(folder):
    """The sheet against its pictures' floor, and the command line against the program's start-up."""
    runs = medians(folder / "worksheet.json", "real_time")
    startup = medians(folder / "startup.json", "real_time")
    first_paint = next((seconds for run, (seconds, _) in startup.items()
                        if run.startswith("StartupToFirstPaint/xcb/pondaril/")), None)
    floor = runs["BM_PicturesAndZlib"][0]
    print("### Worksheets (median wall time)\n")
    print("| benchmark | median | compared with | ratio | target |")
    print("|---|---|---|---|---|")
    print(f"| `BM_PicturesAndZlib` (24 pictures at scale 4, zlib) | {duration(floor)} | | | |")
    pdf = runs["BM_WorksheetPdf"][0]
    print(f"| `BM_WorksheetPdf` (24 with the key) | {duration(pdf)} | `BM_PicturesAndZlib` |"
          f" {pdf / floor:.2f} | {verdict(pdf / floor, 1.5)} |")
    command = next(seconds for run, (seconds, _) in runs.items() if run.startswith("BM_WorksheetCommand"))
    if first_paint:
        print(f"| `BM_WorksheetCommand` (12, whole process) | {duration(command)} | start-up to first paint, xcb |"
              f" {command / first_paint:.2f} | {verdict(command / first_paint, 2)} |")
    print()


def main():
    folder = pathlib.Path(sys.argv[1])
    redraw_tables(folder)
    plain_table(folder, "canvas", "Agreement viewer scroll step")
    plain_table(folder, "copy", "Copy")
    plain_table(folder, "print", "Copy and Copy for Print from the File menu")
    startup_table(folder)
    worksheet_table(folder)
    memory_table(folder)


if __name__ == "__main__":
    main()
