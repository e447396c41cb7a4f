#!/usr/bin/env bash
# Heap growth: scripts/heapgrowth.sh [MINUTES [SEED]] runs the soak (default 10
# minutes, seed 31) on the Release build, or the program PONDARIL_SOAK_PROGRAM
# names, under heaptrack, and prints what was allocated and still held at the
# soak's end reading but not at its warm-up reading, by where it was
# allocated: the heap's growth between the soak's two compared readings,
# whoever's it is (the program's, Qt's, the font libraries'). Keeps the
# recording in heapgrowth.gz in the working directory.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
minutes=${1:-10}
seed=${2:-31}
program=$(realpath -m "${PONDARIL_SOAK_PROGRAM:-$root/build/src/app/pondaril}")
preload=/usr/lib/heaptrack/libheaptrack_preload.so
interpret=/usr/lib/heaptrack/libexec/heaptrack_interpret
for tool in heaptrack_print gzip python3; do
    command -v "$tool" >/dev/null || { echo "heapgrowth: $tool is not installed" >&2; exit 2; }
done
[ -f "$preload" ] && [ -x "$interpret" ] || { echo "heapgrowth: heaptrack is not installed" >&2; exit 2; }
[ -x "$program" ] || { echo "heapgrowth: no program at $program" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The program in heaptrack's hands, under its own process id (the soak reads
# its memory by that id): the recording goes through a pipe to heaptrack's
# interpreter and is compressed as it comes.
cat >"$work/program" <<WRAPPER
#!/usr/bin/env bash
date +%s.%N >"$work/started"
mkfifo "$work/pipe"
"$interpret" <"$work/pipe" | gzip -1 >"$PWD/heapgrowth.gz" &
exec env LD_PRELOAD="$preload" DUMP_HEAPTRACK_OUTPUT="$work/pipe" "$program" "\$@"
WRAPPER
chmod +x "$work/program"
PONDARIL_SOAK_PROGRAM=$work/program PONDARIL_SOAK_TRACE=$work/trace "$root/scripts/soak.sh" "$minutes" "$seed"
sleep 2 # the interpreter writes what is left in the pipe

# The recording as it stood at a moment, SECONDS after the program started:
# heaptrack's lines up to the first time stamp (milliseconds, in hex) past it.
cut_at()
{
    gzip -dc heapgrowth.gz | python3 -c '
import sys
limit = float(sys.argv[1]) * 1000
for line in sys.stdin:
    if line.startswith("c ") and int(line[2:], 16) > limit:
        break
    sys.stdout.write(line)' "$1" | gzip -1 >"$2"
}

mapfile -t readings < <(sed -n 's/^# compared reading at //p' "$work/trace")
((${#readings[@]} == 2)) || { echo "heapgrowth: the soak took ${#readings[@]} compared readings, not 2" >&2; exit 1; }
started=$(cat "$work/started")
warm=$(python3 -c "print(${readings[0]} - $started)")
end=$(python3 -c "print(${readings[1]} - $started)")
cut_at "$warm" "$work/warm.gz"
cut_at "$end" "$work/end.gz"
echo "heap growth from the warm-up reading (${warm%.*} s) to the end reading (${end%.*} s):"
# heaptrack's report of what is held at the end and was not at warm-up, a
# line per allocating function and, under it, its five largest call paths
# with their first seven named frames.
heaptrack_print -f "$work/end.gz" -d "$work/warm.gz" --print-peaks 0 --print-allocators 0 \
    --print-temporary 0 --print-leaks 1 2>/dev/null | python3 -c '
import re, sys
size = r"-?[0-9.]+[KMG]? leaked over \d+ calls from"
paths = []
def flush():
    for path in paths[:5]:
        print("  " + path[0] + (": " + " < ".join(path[1][:7]) if path[1] else ""))
    paths.clear()
for line in sys.stdin:
    line = line.rstrip()
    if re.fullmatch(size, line):
        flush()
        print(line)
    elif re.fullmatch(size + ":", line):
        paths.append((line[:-6].rstrip(), []))
    elif paths and line.startswith("    ") and not line.lstrip().startswith(("in ", "0x")):
        paths[-1][1].append(line.strip())
    elif line.startswith("total memory leaked"):
        flush()
        print("total held at the end beyond warm-up: " + line.split(": ")[1])
flush()
'
