#!/usr/bin/env python3
"""Prints the Markdown tables of bench/README.md from one run of bench/run.sh.

Reads the Google Benchmark JSON files in the folder given, one per launch of
each program (NAME.LAUNCH.json, and before-NAME.LAUNCH.json for the earlier
build when there is one), and the start-up instruction counts when they are
there. Each launch gives its medians over the repetitions and the ratios
between its benchmarks; a table gives each figure's median over the launches
with its range, smallest to largest.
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

# A redraw's target as a multiple of its picture's own pixels (floor/PicturePixels).
PIXEL_TARGETS = {"thermometer/defaults": 2, "thermometer/heaviest": 2, "caliper/defaults": 2, "caliper/widest": 2}

PICTURES = [("ruler", "Ruler, 579 × 147"), ("cylinder", "Cylinder, 219 × 307"), ("balance", "Balance, 592 × 235"),
            ("thermometer", "Thermometer, 200 × 396"), ("caliper", "Vernier caliper, 467 × 102 (widest 1187 × 102)")]


FLOORS = ["floor/QImageFill", "floor/memset", "floor/RectangleClear"]


PIXEL_FLOOR = "floor/PicturePixels/"


def listed(run):
    """The floors first, then each picture's own pixels, then the other benchmarks by name."""
    if run in FLOORS:
        return (FLOORS.index(run), run)
    return (len(FLOORS) + (0 if run.startswith(PIXEL_FLOOR) else 1), run)


def pixel_floor(times, run):
    """The faster of the plain writers of the pixels of the picture that `run` draws, if measured."""
    if not (run in REDRAW_TARGETS or run in PIXEL_TARGETS or "AndReading" in run or run.startswith(PIXEL_FLOOR)):
        return None
    name = run[len(PIXEL_FLOOR):].split("/")[0] if run.startswith(PIXEL_FLOOR) else run.rsplit("/", 1)[-1]
    writers = [seconds for other, (seconds, _) in times.items() if other.startswith(f"{PIXEL_FLOOR}{name}/")]
    return min(writers) if writers else None


def medians(path, clock):
    """run name -> (seconds, counters) of the median aggregate, in listing order."""
    result = {}
    for entry in json.loads(path.read_text())["benchmarks"]:
        if entry.get("aggregate_name") == "median" and not entry.get("error_occurred"):
            counters = {k: v for k, v in entry.items() if k == "peak_rss_KiB"}
            result[entry["run_name"]] = (entry[clock] * UNIT[entry["time_unit"]], counters)
    return dict(sorted(result.items(), key=lambda item: listed(item[0])))


def launches(folder, name, clock="cpu_time"):
    """The medians of each launch of one program, in launch order."""
    paths = sorted(folder.glob(f"{name}.*.json"), key=lambda path: int(path.suffixes[-2][1:]))
    return [medians(path, clock) for path in paths]


def spread(values):
    """The median of the values and their range."""
    ordered = sorted(values)
    middle = len(ordered) // 2
    median = ordered[middle] if len(ordered) % 2 else (ordered[middle - 1] + ordered[middle]) / 2
    return median, ordered[0], ordered[-1]


def ratio(value):
    """Two decimals, or two significant digits for a ratio far below 1."""
    return f"{value:.2f}" if value >= 0.1 else f"{value:.2g}"


def ratio_cell(values):
    if not values:
        return ""
    median, low, high = spread(values)
    return f"{ratio(median)} ({ratio(low)}–{ratio(high)})" if len(values) > 1 else ratio(median)


def time_cell(values):
    median, low, high = spread(values)
    return f"{duration(median)} ({duration(low)}–{duration(high)})" if len(values) > 1 else duration(median)


def per_launch(runs, run):
    """The run's seconds in each launch that measured it."""
    return [times[run][0] for times in runs if run in times]


def ratios_of(runs, run, floor):
    """The run's time over `floor`'s, launch by launch; `floor` maps a launch's times to its floor."""
    return [times[run][0] / floor(times) for times in runs if run in times and floor(times)]


def duration(seconds):
    for unit, scale in (("s", 1), ("ms", 1e-3), ("µs", 1e-6)):
        if seconds >= scale:
            return f"{seconds / scale:.3g} {unit}"
    return f"{seconds / 1e-9:.3g} ns"


def verdict(ratio, target):
    return f"≤ {target} ×: {'met' if ratio <= target else 'missed'}"


def redraw_tables(folder):
    for name, title in PICTURES:
        runs = launches(folder, name)
        if not runs:
            continue
        print(f"### {title} (CPU time, {len(runs)} launches: median (range))\n")
        print("| benchmark | time | × QImage::fill | × memset | × its pixels | target |")
        print("|---|---|---|---|---|---|")
        for run in runs[0]:
            target = REDRAW_TARGETS.get(run)
            by_fill = ratios_of(runs, run, lambda times: times["floor/QImageFill"][0])
            by_memset = ratios_of(runs, run, lambda times: times["floor/memset"][0])
            by_pixels = ratios_of(runs, run, lambda times, run=run: pixel_floor(times, run))
            if run in PIXEL_TARGETS and by_pixels:
                judged = f"{verdict(spread(by_pixels)[0], PIXEL_TARGETS[run])} (its pixels)"
            else:
                judged = verdict(spread(by_fill)[0], target) if target else ""
            print(f"| `{run}` | {time_cell(per_launch(runs, run))} | {ratio_cell(by_fill)} | {ratio_cell(by_memset)} |"
                  f" {ratio_cell(by_pixels)} | {judged} |")
        print()


# Ratios of one program's benchmarks to others of the same launch:
# (numerator, denominator, what it says, target or None).
RATIOS = {
    "print": [(f"BM_SecondPaste/{page}_print", f"BM_PasteAsPng/{page}_print",
               f"{page}: a second paste ÷ the first", 0.05) for page in ("ruler", "cylinder", "balance")],
    "encode": [(f"BM_EncodePng/picture:{i}", f"BM_EncodeAsBefore/picture:{i}",
                f"{page} print copy: encodePng ÷ as before", None)
               for i, page in enumerate(("ruler", "cylinder", "balance"))]
    + [("BM_Worksheet/real_time", "BM_WorksheetAsBefore/iterations:1/repeats:3/real_time",
        "100 pictures drawn, encoded on all cores ÷ one by one as before", 0.3)],
}


def plain_table(folder, name, title, clock="cpu_time"):
    runs = launches(folder, name, clock)
    if not runs:
        return
    print(f"### {title} ({clock.replace('_', ' ')}, {len(runs)} launches: median (range))\n")
    print("| benchmark | time |")
    print("|---|---|")
    for run in runs[0]:
        print(f"| `{run}` | {time_cell(per_launch(runs, run))} |")
    print()
    if name in RATIOS:
        print("| ratio | median (range) | target |")
        print("|---|---|---|")
        for numerator, denominator, what, target in RATIOS[name]:
            values = ratios_of(runs, numerator, lambda times: times.get(denominator, (None,))[0])
            if values:
                verdict_cell = verdict(spread(values)[0], target) if target else ""
                print(f"| {what} | {ratio_cell(values)} | {verdict_cell} |")
        print()


def before_table(folder, names):
    """Each benchmark of this build against the same of the earlier build, launch by launch."""
    rows = []
    for name, clock in names:
        now, before = launches(folder, name, clock), launches(folder, f"before-{name}", clock)
        for run in (now[0] if now and before else {}):
            values = [a[run][0] / b[run][0] for a, b in zip(now, before) if run in a and run in b]
            if values:
                rows.append((name, run, per_launch(now, run), per_launch(before, run), values))
    if not rows:
        return
    print("### This build against the earlier one, launch by launch (median (range))\n")
    print("| program | benchmark | now | before | now ÷ before |")
    print("|---|---|---|---|---|")
    for name, run, now, before, values in rows:
        print(f"| {name} | `{run}` | {time_cell(now)} | {time_cell(before)} | {ratio_cell(values)} |")
    print()


def copy_for_print_table(folder):
    """The end-to-end Copy for Print times of bench/copyprint.sh, this build and the earlier one: each
    launch's median copy, and the ratio of the two builds' medians launch by launch."""
    path = folder / "copyprint.txt"
    if not path.exists():
        return
    times = {}
    for line in path.read_text().splitlines():
        build, page, seconds, launch = line.split()
        times.setdefault(page, {}).setdefault(build, {}).setdefault(launch, []).append(float(seconds))
    print("### Copy for Print, key to xclip holding the PNG (wall time, median over launches (range))\n")
    print("| page | now | before | now ÷ before | target |")
    print("|---|---|---|---|---|")
    for page, builds in times.items():
        now = {launch: spread(copies)[0] for launch, copies in builds.get("now", {}).items()}
        before = {launch: spread(copies)[0] for launch, copies in builds.get("before", {}).items()}
        by_before = [now[launch] / before[launch] for launch in now if launch in before]
        if by_before:
            print(f"| {page} | {time_cell(list(now.values()))} | {time_cell(list(before.values()))} |"
                  f" {ratio_cell(by_before)} | {verdict(spread(by_before)[0], 0.5)} |")
        elif now:
            print(f"| {page} | {time_cell(list(now.values()))} | | | |")
    print()


# A quiz bank's or the editable sheet's target as a multiple of drawing its
# pictures and encoding them as PNG on the same cores.
QUIZ_FLOOR = "BM_EncodePictures/real_time"
QUIZ_TARGETS = {"BM_MoodleBank/real_time": 1.5, "BM_QtiPackage/real_time": 1.5, "BM_OdtDocument/real_time": 1.5}


def quiz_table(folder):
    runs = launches(folder, "quiz", "real_time")
    if not runs:
        return
    print(f"### Quiz banks and the editable sheet of 150 exercises, pictures drawn and encoded"
          f" (wall time, {len(runs)} launches: median (range))\n")
    print("| benchmark | time | × its PNGs | target |")
    print("|---|---|---|---|")
    for run in runs[0]:
        target = QUIZ_TARGETS.get(run)
        values = ratios_of(runs, run, lambda times: times.get(QUIZ_FLOOR, (None,))[0])
        judged = verdict(spread(values)[0], target) if target and values else ""
        print(f"| `{run}` | {time_cell(per_launch(runs, run))} | {ratio_cell(values)} | {judged} |")
    print()


# The most the worksheet dialog may hold the window's thread at once.
DIALOG_TARGET_SECONDS = 0.1


def dialog_table(folder):
    runs = launches(folder, "dialog", "real_time")
    if not runs:
        return
    print(f"### Worksheet dialog at 150 exercises: the window's longest hold ({len(runs)} launches: median (range))\n")
    print("| benchmark | longest hold | target |")
    print("|---|---|---|")
    for run in runs[0]:
        held = per_launch(runs, run)
        met = "met" if spread(held)[0] <= DIALOG_TARGET_SECONDS else "missed"
        print(f"| `{run}` | {time_cell(held)} | ≤ {duration(DIALOG_TARGET_SECONDS)}: {met} |")
    print()


def startup_table(folder):
    runs = launches(folder, "startup", "real_time")
    by_platform = {}
    for launch, times in enumerate(runs):
        for run, value in times.items():
            match = re.match(r"StartupToFirstPaint/(\w+)/(\w+)/", run)
            by_platform.setdefault(match.group(1), {}).setdefault(match.group(2), {})[launch] = value
    print(f"### Start-up to first paint (wall time, {len(runs)} launches: median (range)) and peak resident memory\n")
    print("| platform | child | time | × minimal | × minimal_text | peak RSS | RSS × minimal |")
    print("|---|---|---|---|---|---|---|")
    for platform in ("xcb", "offscreen"):
        children = by_platform.get(platform, {})
        if "minimal" not in children:
            continue
        bare, text = children["minimal"], children["minimal_text"]
        for child, values in sorted(children.items()):
            seconds = [value[0] for value in values.values()]
            by_bare = [value[0] / bare[i][0] for i, value in values.items() if i in bare]
            by_text = [value[0] / text[i][0] for i, value in values.items() if i in text]
            rss = spread([value[1]["peak_rss_KiB"] for value in values.values()])[0]
            bare_rss = spread([value[1]["peak_rss_KiB"] for value in bare.values()])[0]
            print(f"| {platform} | {child} | {time_cell(seconds)} | {ratio_cell(by_bare)} | {ratio_cell(by_text)} |"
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
    """The sheet against its pictures' floor, and the command line against the program's start-up, launch by launch."""
    runs = launches(folder, "worksheet", "real_time")
    if not runs:
        return
    startup = launches(folder, "startup", "real_time")

    def first_paint(launch):
        times = startup[launch] if launch < len(startup) else {}
        return next((seconds for run, (seconds, _) in times.items()
                     if run.startswith("StartupToFirstPaint/xcb/pondaril/")), None)

    def command(times):
        return next((seconds for run, (seconds, _) in times.items() if run.startswith("BM_WorksheetCommand")), None)

    floor = "BM_PicturesAndIndexedDeflate/real_time"
    sheet = "BM_WorksheetPdf/real_time"
    pdf = ratios_of(runs, sheet, lambda times: times.get(floor, (None,))[0])
    by_start = [command(times) / first_paint(i) for i, times in enumerate(runs) if command(times) and first_paint(i)]
    print(f"### Worksheets (wall time, {len(runs)} launches: median (range))\n")
    print("| benchmark | time | compared with | ratio | target |")
    print("|---|---|---|---|---|")
    print(f"| `{floor}` (150 pictures drawn at scale 4, their indices deflated on all cores)"
          f" | {time_cell(per_launch(runs, floor))} | | | |")
    if pdf:
        print(f"| `{sheet}` (150 with the key) | {time_cell(per_launch(runs, sheet))} |"
              f" `{floor}` | {ratio_cell(pdf)} | {verdict(spread(pdf)[0], 1.2)} |")
    commands = [command(times) for times in runs if command(times)]
    if commands:
        print(f"| `BM_WorksheetCommand` (12, whole process) | {time_cell(commands)} | start-up to first paint, xcb |"
              f" {ratio_cell(by_start)} | {verdict(spread(by_start)[0], 2) if by_start else ''} |")
    print()


def main():
    folder = pathlib.Path(sys.argv[1])
    redraw_tables(folder)
    plain_table(folder, "canvas", "Agreement viewer scroll step")
    plain_table(folder, "copy", "Copy")
    plain_table(folder, "print", "Copy and Copy for Print from the File menu")
    plain_table(folder, "encode", "Encoding the print copies and a worksheet's pictures")
    copy_for_print_table(folder)
    before_table(folder, [(name, "cpu_time") for name in ("ruler", "cylinder", "balance", "canvas", "copy", "print")]
                 + [("startup", "real_time")])
    startup_table(folder)
    worksheet_table(folder)
    quiz_table(folder)
    dialog_table(folder)
    memory_table(folder)


if __name__ == "__main__":
    main()
