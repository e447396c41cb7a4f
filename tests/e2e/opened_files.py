#!/usr/bin/env python3
"""Notes every file opened in a folder, by any process, until it is ended.

opened_files.py FOLDER LOG: each time a file (not a folder) in FOLDER is
opened, its name goes on a line of LOG. LOG is created, empty, once the
watch is in place, so a caller waits for it before starting to open.
"""
import ctypes
import os
import struct
import sys

IN_OPEN = 0x20
IN_ISDIR = 0x40000000
EVENT = struct.Struct("iIII")


def main():
    folder, log = sys.argv[1], sys.argv[2]
    libc = ctypes.CDLL(None, use_errno=True)
    watch = libc.inotify_init()
    if watch < 0 or libc.inotify_add_watch(watch, os.fsencode(folder), IN_OPEN) < 0:
        sys.exit("opened_files.py: cannot watch %s: %s" % (folder, os.strerror(ctypes.get_errno())))
    with open(log, "w") as out:
        out.flush()
        while True:
            data = os.read(watch, 65536)
            offset = 0
            while offset < len(data):
                _, mask, _, length = EVENT.unpack_from(data, offset)
                name = data[offset + EVENT.size:offset + EVENT.size + length].rstrip(b"\0")
                offset += EVENT.size + length
                if name and not mask & IN_ISDIR:
                    out.write(os.fsdecode(name) + "\n")
                    out.flush()


if __name__ == "__main__":
    main()
