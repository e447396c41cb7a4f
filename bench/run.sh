#!/usr/bin/env bash
# Builds the benchmarks (Release, in build/ unless a folder is given), runs
# every benchmark program in several separate launches, interleaved (each
# launch runs every program once, in turn), and prints the machine, then the
# tables of medians over the launches, with their ranges, that
# bench/README.md shows.
#
#   bench/run.sh [BUILD-FOLDER]
#
# BENCH_LAUNCHES (default 5) sets the launches of each program,
# BENCH_REPETITIONS (default 5) the repetitions of each benchmark in one
# launch, BENCH_MIN_TIME (seconds, Google Benchmark's default 0.5 when unset)
# the least time each repetition runs for. BENCH_BEFORE names a build folder of earlier code (built with its
# benchmarks): its programs then run in the same launches, each right after
# this build's, and Copy for Print is timed end to end for both builds. The
# start-up benchmark needs an X server for its xcb rows: without DISPLAY it
# runs under a private Xvfb. With valgrind installed, the start-up children's
# instruction counts (callgrind, xcb) are added as a second, noise-free figure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
case $build in /*) ;; *) build=$root/$build ;; esac
launches=${BENCH_LAUNCHES:-5}
repetitions=${BENCH_REPETITIONS:-5}
min_time=${BENCH_MIN_TIME:-}
before=${BENCH_BEFORE:-}

"$root/scripts/build.sh" "${build#"$root"/}" -DPONDARIL_BENCHMARKS=ON >/dev/null

# The run's results stay in the build folder: `bench/table.py FOLDER` prints
# their tables again.
results=$build/bench-results
rm -rf "$results"
mkdir -p "$results"
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime

echo "## Machine"
echo
lscpu | sed -n 's/^\(Model name\|CPU(s)\|Thread(s) per core\|Hypervisor vendor\|L2 cache\):\s*/- \1: /p'
echo "- Qt $(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || echo '?'), $(c++ --version | head -1)"
echo "- load average at the start: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) CPUs"
echo "- $launches launches of $repetitions repetitions each${min_time:+, each repetition at least $min_time s}"
echo

# run_bench NAME LAUNCH PROGRAM [ARGS...]: one launch of a benchmark program,
# its repetitions as JSON in NAME.LAUNCH.json.
run_bench()
{
    local name=$1 launch=$2 program=$3; shift 3
    echo "running $name, launch $launch" >&2
    # Repetitions of the program's benchmarks run interleaved in random order,
    # so that a change in the machine's load weighs on a ratio's both sides.
    "$program" --benchmark_repetitions="$repetitions" --benchmark_enable_random_interleaving=true \
        --benchmark_report_aggregates_only=true ${min_time:+--benchmark_min_time="$min_time"} \
        --benchmark_out="$results/$name.$launch.json" --benchmark_out_format=json "$@" >/dev/null
}

# The programs, by the name their results carry and their path in a build.
programs=(ruler:ruler/bench_ruler cylinder:cylinder/bench_cylinder balance:balance/bench_balance
          thermometer:thermometer/bench_thermometer caliper:caliper/bench_caliper
          canvas:canvas/bench_canvas copy:export/bench_copy print:export/bench_print encode:export/bench_encode
          startup:startup/bench_startup worksheet:worksheet/bench_worksheet
          quiz:worksheet/bench_quiz dialog:worksheet/bench_dialog)

# instructions CHILD [FUNCTION]: the instructions a start-up child runs, or
# only those inside FUNCTION (a callgrind pattern) and what it calls. A
# process that Qt forks to look for a session bus is left out.
instructions()
{
    QT_QPA_PLATFORM=xcb valgrind --tool=callgrind --callgrind-out-file=/dev/null --child-silent-after-fork=yes \
        ${2:+--toggle-collect="$2"} "$build/bench/startup/startup_$1_child" 2>&1 |
        sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}

# The children's instructions in all, then the text window's and the
# program's by phase: making the application object (the display connection),
# making the windows, showing them, and the event loop up to the first paint;
# the font database, which the first text measured or drawn fills, is listed
# beside them as it falls within one of those phases.
startup_counts()
{
    command -v valgrind >/dev/null || return 0
    local child phase
    for child in minimal text pondaril; do
        echo "counting instructions of $child" >&2
        echo "$child all $(instructions "$child")"
    done >"$results/startup-instructions.txt"
    for child in text pondaril; do
        for phase in 'QApplication::QApplication*' 'Program::Program*' 'QWidget::show*' 'QApplication::exec*' \
            '*populateFontDatabase*'; do
            echo "$child $phase $(instructions "$child" "$phase")"
        done
    done >"$results/startup-phases.txt"
}

if [ -z "${DISPLAY:-}" ]; then
    # A private X server; it writes its display number once it accepts clients.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$results/display" 2>/dev/null &
    xvfb=$!
    trap 'kill "$xvfb" 2>/dev/null; rm -rf "$runtime"' EXIT
    for _ in $(seq 100); do
        [ -s "$results/display" ] && break
        sleep 0.1
    done
    export DISPLAY=:$(cat "$results/display")
fi

for launch in $(seq "$launches"); do
    for entry in "${programs[@]}"; do
        name=${entry%%:*} path=${entry#*:}
        run_bench "$name" "$launch" "$build/bench/$path"
        if [ -n "$before" ] && [ -x "$before/bench/$path" ]; then
            run_bench "before-$name" "$launch" "$before/bench/$path"
        fi
    done
done
if [ -n "$before" ]; then
    echo "timing Copy for Print end to end" >&2
    "$root/bench/copyprint.sh" "$results/copyprint.txt" "$build/src/app/pondaril" "$before/src/app/pondaril" \
        >/dev/null
fi
startup_counts
echo "measuring the writers' peak memory" >&2
"$root/bench/peakmemory.sh" "$build/src/app/pondaril" "$launches" >"$results/peakmemory.md"

# Where each child's resident memory is as its first paint leaves it, one run
# each: its memory map, with every mapping's resident size.
for child in minimal text pondaril; do
    echo "mapping the memory of $child" >&2
    PONDARIL_SMAPS_FILE=$results/smaps-$child.txt QT_QPA_PLATFORM=xcb "$build/bench/startup/startup_${child}_child"
done

python3 "$root/bench/table.py" "$results"
echo "### Peak memory of the command line's writers (/usr/bin/time -v, $launches launches)"
echo
cat "$results/peakmemory.md"
echo
echo "- load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
