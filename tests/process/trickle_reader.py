"""A reader of two programs' event logs on one pipe that takes less than they write: it makes the
pipe as small as a pipe gets and reads a little at a time, so that both programs find it full
and write as it drains. All it read goes to OUT, until the writers close the pipe.
    trickle_reader.py OUT
"""
import fcntl
import os
import sys
import time

F_SETPIPE_SZ = 1031
pipe = sys.stdin.fileno()
try:
    fcntl.fcntl(pipe, F_SETPIPE_SZ, 4096)
except OSError:
    pass
with open(sys.argv[1], "wb") as saved:
    while data := os.read(pipe, 300):
        saved.write(data)
        time.sleep(0.1)
