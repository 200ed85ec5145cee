#!/usr/bin/env python3
"""A terminal that answers the graphics queries late or never, for the tests: runs COMMAND on a
pseudo-terminal of its own inside the terminal it was started in, passing everything through
but the queries, which it takes out of the output. 'slow' answers them, as a sixel and kitty
terminal would, once they were asked and the file DONE.now is there (the test makes it when it
wants the answer to come), DELAY seconds later, and then touches DONE; 'none' never answers.
Images (sixel or kitty) are taken out of the output too; the first one touches DONE.image.

    answer_relay.py slow|none DELAY DONE COMMAND...
"""
import fcntl
import os
import pty
import select
import signal
import sys
import termios
import time
import tty

QUERIES = [b"\033[c", b"\033[14t", b"\033[16t", b"\033[?2;1;0S", b"\033[?2;4;0S"]
KITTY = (b"\033_G", b"\033\\")
SIXEL = (b"\033P", b"\033\\")
ANSWERS = (b"\033_Gi=31;OK\033\\\033[?2;0;880;765S\033[?2;0;1000;1000S"
           b"\033[4;765;880t\033[6;17;8t\033[?62;4;22c")


def take_queries(data):
    """The output without the queries and images, whether it asked and whether it held an image;
    what may be the start of one is held for the next read."""
    asked = image = False
    out = b""
    while data:
        at = data.find(b"\033")
        if at < 0:
            return out + data, b"", asked, image
        out += data[:at]
        data = data[at:]
        framed = [f for f in (KITTY, SIXEL) if data.startswith(f[0])]
        if framed:
            end = data.find(framed[0][1])
            if end < 0:
                return out, data, asked, image
            if framed[0] == SIXEL or b"a=q" not in data[:end]:
                image = True
            data = data[end + 2:]
            continue
        whole = [q for q in QUERIES if data.startswith(q)]
        if whole:
            asked = True
            data = data[len(whole[0]):]
            continue
        if any(q.startswith(data) for q in QUERIES + [KITTY[0], SIXEL[0]]):
            return out, data, asked, image
        out += data[:1]
        data = data[1:]
    return out, b"", asked, image


def main():
    mode, delay, done, command = sys.argv[1], float(sys.argv[2]), sys.argv[3], sys.argv[4:]
    size = fcntl.ioctl(0, termios.TIOCGWINSZ, b"\0" * 8)
    pid, master = pty.fork()
    if pid == 0:
        os.execvp(command[0], command)
    fcntl.ioctl(master, termios.TIOCSWINSZ, size)

    def resized(*_):
        fcntl.ioctl(master, termios.TIOCSWINSZ, fcntl.ioctl(0, termios.TIOCGWINSZ, b"\0" * 8))
        os.kill(pid, signal.SIGWINCH)

    signal.signal(signal.SIGWINCH, resized)
    saved = termios.tcgetattr(0)
    tty.setraw(0)
    held = b""
    asked_at = answer_at = None
    try:
        while True:
            if asked_at is not None and answer_at is None and os.path.exists(done + ".now"):
                answer_at = time.time() + delay
            if answer_at is not None:
                timeout = max(0.0, answer_at - time.time())
            else:
                timeout = None if asked_at is None else 0.1  # looks for DONE.now
            try:
                ready, _, _ = select.select([0, master], [], [], timeout)
            except InterruptedError:
                continue
            if answer_at is not None and time.time() >= answer_at:
                os.write(master, ANSWERS)
                open(done, "w").close()
                answer_at = asked_at = None
            if master in ready:
                try:
                    data = os.read(master, 65536)
                except OSError:
                    break
                if not data:
                    break
                out, held, asked, image = take_queries(held + data)
                os.write(1, out)
                if image and not os.path.exists(done + ".image"):
                    open(done + ".image", "w").close()
                if asked and mode == "slow" and asked_at is None and not os.path.exists(done):
                    asked_at = time.time()
            if 0 in ready:
                os.write(master, os.read(0, 4096))
    finally:
        termios.tcsetattr(0, termios.TCSADRAIN, saved)
    _, status = os.waitpid(pid, 0)
    sys.exit(os.waitstatus_to_exitcode(status))


main()
