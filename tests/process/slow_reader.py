"""A reader of the event log that falls behind: it makes its pipe as small as a pipe gets,
reads the first three lines, says so in OUT.paused, stops reading for PAUSE seconds, then reads
on to the end. All it read goes to OUT.
    slow_reader.py PAUSE OUT
"""
import fcntl
import os
import sys
import time

F_SETPIPE_SZ = 1031
pause, out = float(sys.argv[1]), sys.argv[2]
pipe = sys.stdin.fileno()
try:
    fcntl.fcntl(pipe, F_SETPIPE_SZ, 4096)
except OSError:
    pass
with open(out, "wb") as saved:
    read = b""
    while read.count(b"\n") < 3:
        data = os.read(pipe, 1)
        if not data:
            break
        read += data
    saved.write(read)
    saved.flush()
    open(out + ".paused", "w").close()
    time.sleep(pause)
    while data := os.read(pipe, 65536):
        saved.write(data)
