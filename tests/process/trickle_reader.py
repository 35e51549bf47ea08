"""A reader of two programs' event logs on one pipe that falls far behind and then catches up:
it makes the pipe as small as a pipe gets, says so in OUT.ready before anything is written,
stops reading for PAUSE seconds, so that both programs find the pipe full and have lines
waiting, then reads on as fast as they write, to the end. All it read goes to OUT; OUT.full is
made if the pipe was found full, or nearly: writes that take a pipe's free room whole leave less
than a few lines' room unused.
    trickle_reader.py PAUSE OUT
"""
import fcntl
import os
import sys
import time

F_SETPIPE_SZ = 1031
pause, out = float(sys.argv[1]), sys.argv[2]
pipe = sys.stdin.fileno()
size = fcntl.fcntl(pipe, F_SETPIPE_SZ, 4096)
open(out + ".ready", "w").close()
time.sleep(pause)
with open(out, "wb") as saved:
    data = os.read(pipe, 1 << 20)
    if len(data) >= size * 3 // 4:
        open(out + ".full", "w").close()
    while data:
        saved.write(data)
        data = os.read(pipe, 1 << 20)
