#!/usr/bin/env python3
"""Runs the built korean-numeral as a user does: bytes in, bytes out, exit status.

One table, ROWS, and one runner. Each row gives the bytes on standard input,
how standard input and output are set up, the bytes expected on standard
output, the message expected on standard error (none for most rows) and the
exit status. A row about text (ordinary pipes, no arguments) runs in every
locale set-up (C.UTF-8, and ko_KR.UTF-8 through LOCPATH where it was
compiled); a row about the streams or the command line runs once.
"""

import argparse
import dataclasses
import os
import pty
import select
import signal
import subprocess
import sys
import tempfile
import threading
import time
import unittest

ARGS = None
TIMEOUT = 20

LARGEST = "구천구백구십구".join(["", "해", "경", "조", "억", "만", ""])
REPLACEMENT = "\ufffd".encode()


def chars(count, char="십"):
    return (char * count).encode()


def as_bytes(text):
    return text.encode() if isinstance(text, str) else text


# How standard input and output are set up. Each kind runs the program with
# the row's input and gives (standard output or None where it is not a pipe,
# standard error, exit status; a negative status is the signal that ended it).

class Fds:
    """Standard input and output each a pipe, or something else a program can meet."""

    def __init__(self, stdin="pipe", stdout="pipe"):
        self.stdin, self.stdout = stdin, stdout

    @property
    def plain(self):
        return self.stdin == "pipe" and self.stdout == "pipe"

    def __repr__(self):
        return f"input {self.stdin}, output {self.stdout}"

    def run(self, test, argv, env, data):
        popen = {}
        closing = []
        opened = []
        if self.stdin == "closed":
            popen["stdin"] = subprocess.DEVNULL
            closing.append(0)
        elif self.stdin == "a directory":
            popen["stdin"] = os.open("/", os.O_RDONLY)
            opened.append(popen["stdin"])
        else:
            popen["input"] = data
        if self.stdout == "pipe":
            popen["stdout"] = subprocess.PIPE
        elif self.stdout == "/dev/full":
            popen["stdout"] = os.open("/dev/full", os.O_WRONLY)
            opened.append(popen["stdout"])
        elif self.stdout == "closed":
            popen["stdout"] = subprocess.DEVNULL
            closing.append(1)
        else:  # a pipe whose reader has gone
            reader, writer = os.pipe()
            os.close(reader)
            popen["stdout"] = writer
            opened.append(writer)
        ignore_sigpipe = self.stdout == "a pipe whose reader has gone, SIGPIPE ignored"

        def prepare_child():
            for fd in closing:
                os.close(fd)
            if ignore_sigpipe:
                signal.signal(signal.SIGPIPE, signal.SIG_IGN)

        try:
            done = subprocess.run(argv, stderr=subprocess.PIPE, env=env, timeout=TIMEOUT,
                                  preexec_fn=prepare_child, **popen)
        finally:
            for fd in opened:
                os.close(fd)
        return done.stdout, done.stderr, done.returncode


PIPES = Fds()
BROKEN_PIPE = "a pipe whose reader has gone"
BROKEN_PIPE_IGNORED = "a pipe whose reader has gone, SIGPIPE ignored"


class Pieces:
    """Standard input arrives in pieces [start, end), the program waiting between."""

    def __init__(self, *bounds):
        self.bounds = bounds

    def __repr__(self):
        return f"input in pieces {self.bounds}"

    def run(self, test, argv, env, data):
        child = subprocess.Popen(argv, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                 stderr=subprocess.PIPE, env=env)
        for start, end in self.bounds:
            child.stdin.write(data[start:end])
            child.stdin.flush()
            time.sleep(0.05)
        out, err = child.communicate(timeout=TIMEOUT)
        return out, err, child.returncode


class KeptOpen:
    """Standard input stays open after the row's bytes: an interactive user."""

    def __repr__(self):
        return "input kept open"

    def run(self, test, argv, env, data):
        with subprocess.Popen(argv, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, env=env) as child:
            child.stdin.write(data)
            child.stdin.flush()
            status = child.wait(timeout=TIMEOUT)
            out, err = child.stdout.read(), child.stderr.read()
        return out, err, status


class Terminal:
    """Standard input and output on one terminal; output is what the program
    writes there after the terminal's echo of the typed input."""

    def __repr__(self):
        return "a terminal"

    def run(self, test, argv, env, data):
        controller, terminal = pty.openpty()
        child = subprocess.Popen(argv, stdin=terminal, stdout=terminal,
                                 stderr=subprocess.PIPE, env=env)
        os.close(terminal)
        os.write(controller, data)
        seen = b""
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            ready, _, _ = select.select([controller], [], [], 0.2)
            if not ready:
                if child.poll() is not None:
                    break
                continue
            try:
                more = os.read(controller, 1024)
            except OSError:
                break
            if not more:
                break
            seen += more
        status = child.wait(timeout=TIMEOUT)
        os.close(controller)
        err = child.stderr.read()
        child.stderr.close()
        echo = data.replace(b"\n", b"\r\n")
        test.assertTrue(seen.startswith(echo), seen)
        return seen[len(echo):], err, status


class FromFile:
    """Standard input a file holding the row's bytes; the program reads at most
    `most_read` bytes of it."""

    def __init__(self, most_read):
        self.most_read = most_read

    def __repr__(self):
        return f"input from a file, read no more than {self.most_read} bytes"

    def run(self, test, argv, env, data):
        with tempfile.TemporaryFile() as file:
            file.write(data)
            file.seek(0)
            child = subprocess.Popen(argv, stdin=file, stdout=subprocess.PIPE,
                                     stderr=subprocess.PIPE, env=env)
            out, err = child.communicate(timeout=TIMEOUT)
            read = os.lseek(file.fileno(), 0, os.SEEK_CUR)
        test.assertLess(read, self.most_read)
        return out, err, child.returncode


class Fed:
    """Standard input a pipe fed the row's bytes in blocks while the program
    runs; the program takes fewer than `most_taken` bytes before it ends."""

    def __init__(self, block, most_taken):
        self.block, self.most_taken = block, most_taken

    def __repr__(self):
        return f"input fed through a pipe, fewer than {self.most_taken} bytes taken"

    def run(self, test, argv, env, data):
        child = subprocess.Popen(argv, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                 stderr=subprocess.PIPE, env=env)
        written = 0

        def feed():
            nonlocal written
            try:
                while written < len(data):
                    child.stdin.write(data[written:written + self.block])
                    child.stdin.flush()
                    written += self.block
            except BrokenPipeError:
                pass  # the program has ended, leaving the rest unread
            finally:
                try:
                    child.stdin.close()
                except BrokenPipeError:
                    pass

        feeder = threading.Thread(target=feed)
        feeder.start()
        out, err = child.stdout.read(), child.stderr.read()
        status = child.wait(timeout=TIMEOUT)
        feeder.join(TIMEOUT)
        # It ends once it has its word: what it took is about what a pipe holds.
        test.assertLess(written, self.most_taken)
        return out, err, status


class NonBlocking:
    """Standard input a non-blocking pipe holding the row's bytes and kept
    open, so that any further read fails (EAGAIN)."""

    def __repr__(self):
        return "input a non-blocking pipe, a further read failing"

    def run(self, test, argv, env, data):
        reader, writer = os.pipe()
        try:
            os.write(writer, data)
            os.set_blocking(reader, False)
            done = subprocess.run(argv, stdin=reader, stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE, env=env, timeout=TIMEOUT)
        finally:
            os.close(reader)
            os.close(writer)
        return done.stdout, done.stderr, done.returncode


class ThenCat:
    """`(korean-numeral; cat) < file`: standard output is the program's,
    then what it left of the file."""

    def __repr__(self):
        return "input a file, then read by cat"

    def run(self, test, argv, env, data):
        with tempfile.TemporaryFile() as file:
            file.write(data)
            file.seek(0)
            done = subprocess.run(["sh", "-c", '"$@"; status=$?; cat; exit $status', "sh", *argv],
                                  stdin=file, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                  env=env, timeout=TIMEOUT)
        return done.stdout, done.stderr, done.returncode


@dataclasses.dataclass
class Row:
    name: str
    stdin: bytes
    streams: object  # how standard input and output are set up
    stdout: bytes | None  # None: standard output is not a pipe, so not read
    message: bytes | None  # on standard error after "korean-numeral: "; None: nothing
    status: int
    args: tuple = ()
    # Locale names for the test-only program that takes them as arguments;
    # None runs the program as built.
    locales: tuple | None = None

    @property
    def about_text(self):
        return isinstance(self.streams, Fds) and self.streams.plain and not self.args \
            and self.locales is None


def row(name, stdin, stdout, message=None, status=0, streams=PIPES, args=(), locales=None):
    return Row(name, as_bytes(stdin), streams, None if stdout is None else as_bytes(stdout),
               None if message is None else as_bytes(message), status, tuple(args),
               None if locales is None else tuple(locales))


ROWS = [
    row("numeral and line end", "만이천삼백십\n", "만이천삼백십\n12310 \n"),
    row("empty input", b"", b"\n0 \n"),
    row("whitespace only", b" \n\t \n", b"\n0 \n"),
    row("leading blanks, first word only", "  \n 삼십 사십\n", "삼십\n30 \n"),
    row("skipped characters echoed whole", "칠abc십", "칠abc십\n70 \n"),
    row("large value in full", "해", "해\n100000000000000000000 \n"),
    row("largest numeral", LARGEST, LARGEST + "\n999999999999999983222784 \n"),
    row("digit after digit", "일이삼", "일이삼\n6 \n"),
    row("native one", "하나만\n", "하나만\n10000 \n"),
    row("word of 250 characters", chars(250), chars(199) + b"\n1990 \n"),
    row("four-byte character", "삼\U0001F600십", "삼\U0001F600십\n30 \n"),
    # Ill-formed UTF-8: each maximal ill-formed subpart is one U+FFFD.
    row("invalid byte", b"\xec\x82\xbc\xff\xec\x8b\xad",
        "삼".encode() + REPLACEMENT + "십\n30 \n".encode()),
    row("lone continuation byte", b"\xec\x82\xbc\x80\xec\x8b\xad",
        "삼".encode() + REPLACEMENT + "십\n30 \n".encode()),
    row("character cut off by the end", b"\xeb\xa7\x8c\xea\xb3",
        "만".encode() + REPLACEMENT + b"\n10000 \n"),
    row("character cut off by another", b"\xeb\xa7\x8c\xea\xb3\xec\x8b\xad",
        "만".encode() + REPLACEMENT + "십\n10010 \n".encode()),
    row("overlong two-byte form", b"\xc0\xaf\xec\x8b\xad", REPLACEMENT * 2 + "십\n10 \n".encode()),
    row("overlong three-byte form", b"\xe0\x80\xaf", REPLACEMENT * 3 + b"\n0 \n"),
    row("encoded surrogate", b"\xed\xa0\x80\xec\x8b\xad", REPLACEMENT * 3 + "십\n10 \n".encode()),
    row("above U+10FFFF", b"\xf4\x90\x80\x80", REPLACEMENT * 4 + b"\n0 \n"),
    row("byte that never starts a character", b"\xf5\xec\x8b\xad",
        REPLACEMENT + "십\n10 \n".encode()),
    row("NUL inside the word", "삼십\0사십", "삼십\n30 \n"),
    row("NUL before the word", "\0삼십", b"\n0 \n"),
    row("NUL after blanks", " \0 삼십", b"\n0 \n"),
    row("CRLF line end", "삼십\r\n사십\r\n", "삼십\n30 \n"),
    row("CRLF before the word", "\r\n삼십", "삼십\n30 \n"),
    # A byte-order mark is a character like any other: echoed, then skipped.
    row("byte-order mark", "\ufeff삼십", "\ufeff삼십\n30 \n"),
    row("ideographic space U+3000", "\u3000삼십\u3000사십", "삼십\n30 \n"),
    row("em space U+2003", "삼십\u2003사십", "삼십\n30 \n"),
    row("line separator U+2028", "삼십\u2028사십", "삼십\n30 \n"),
    row("no-break space U+00A0 does not separate", "삼십\u00a0사십", "삼십\u00a0사십\n70 \n"),
    row("word of 198 characters", chars(198), chars(198) + b"\n1980 \n"),
    row("word of 199 characters", chars(199), chars(199) + b"\n1990 \n"),
    row("word of 200 characters", chars(200), chars(199) + b"\n1990 \n"),
    row("word of 201 characters", chars(201), chars(199) + b"\n1990 \n"),
    row("three-byte character at position 199", b"x" * 198 + "만천".encode(),
        b"x" * 198 + "만\n10000 \n".encode()),
    row("four-byte character at position 199", b"x" * 198 + "\U0001F600만".encode(),
        b"x" * 198 + "\U0001F600\n0 \n".encode()),
    row("ill-formed byte at position 199", b"x" * 198 + b"\xff" + "만".encode(),
        b"x" * 198 + REPLACEMENT + b"\n0 \n"),

    # The command line.
    # With an argument the program converts it and reads no input.
    row("an argument is a numeral, the input unread", "사십", "30\n", args=["삼십"]),
    # No Korean locale: nothing on standard output, one line naming the locales tried.
    row("no locale", "삼십", b"", "cannot make a Korean locale (tried xx_XX.UTF-8, yy_YY.UTF-8)",
        1, locales=["xx_XX.UTF-8", "yy_YY.UTF-8"]),

    # Standard input and output that are not ordinary pipes.
    row("input closed", b"", b"", "read error: Bad file descriptor", 1, Fds(stdin="closed")),
    row("input a directory", b"", b"", "read error: Is a directory", 1,
        Fds(stdin="a directory")),
    row("output full", "삼십", None, "write error: No space left on device", 1,
        Fds(stdout="/dev/full")),
    row("output closed", "삼십", None, "write error: Bad file descriptor", 1,
        Fds(stdout="closed")),
    row("output reader gone", "삼십", None, None, -signal.SIGPIPE, Fds(stdout=BROKEN_PIPE)),
    row("output reader gone, SIGPIPE ignored", "삼십", None, "write error: Broken pipe", 1,
        Fds(stdout=BROKEN_PIPE_IGNORED)),
    # 만 and 십 each arrive in two pieces.
    row("character split between reads", "만십", "만십\n10010 \n",
        streams=Pieces((0, 1), (1, 4), (4, 5), (5, 6))),
    # The answer comes after one line, the input still open.
    row("answers before the input ends", "오백\n", "오백\n500 \n", streams=KeptOpen()),
    # With the terminal's own line ends (CR LF) on output.
    row("at a terminal", "만이천삼백십\n", "만이천삼백십\r\n12310 \r\n", streams=Terminal()),
    # 50 MB without whitespace: only the first 199 characters count, and the
    # program reads only what it needs.
    row("huge word from a file", chars(50_000_000 // 3), chars(199) + b"\n1990 \n",
        streams=FromFile(most_read=64 * 1024)),
    row("huge word from a pipe", chars(50_000_000 // 3), chars(199) + b"\n1990 \n",
        streams=Fed(block=len(chars(1 << 15)), most_taken=1_000_000)),
    # The word is complete after 199 characters: the answer comes at once,
    # and a read that would fail after them is never made.
    row("199 characters, the input kept open", chars(199), chars(199) + b"\n1990 \n",
        streams=KeptOpen()),
    row("199 characters, a further read failing", chars(199), chars(199) + b"\n1990 \n",
        streams=NonBlocking()),
    row("a read failing before the word ends", "삼십", b"",
        "read error: Resource temporarily unavailable", 1, NonBlocking()),
    # The file is left just after the word, for the next reader.
    row("the rest left to the next reader", "삼십 사십\n", "삼십\n30 \n 사십\n", streams=ThenCat()),
    row("the rest after blank lines", "  \n삼십\n나머지", "삼십\n30 \n\n나머지", streams=ThenCat()),
    row("the rest of a long word", chars(250) + b"\n",
        chars(199) + b"\n1990 \n" + chars(51) + b"\n", streams=ThenCat()),
    row("the rest after a NUL", "만\0나머지", "만\n10000 \n\0나머지", streams=ThenCat()),
]


def environment(locpath=None):
    env = {key: value for key, value in os.environ.items() if key != "LOCPATH"}
    if locpath:
        env["LOCPATH"] = locpath
    return env


# (name, program and arguments, LOCPATH or None) of each locale set-up.
def c_utf8_setups():
    return [("C.UTF-8", [ARGS.program], None)]


def korean_setups():
    return [
        ("ko_KR.UTF-8 through LOCPATH", [ARGS.program], ARGS.locpath),
        # The Korean locale with no fallback: shows it is found and used.
        ("ko_KR.UTF-8 alone", [ARGS.program_with_locales, "ko_KR.UTF-8"], ARGS.locpath),
    ]


class ProgramTest(unittest.TestCase):
    def check(self, row, command, locpath):
        out, err, status = row.streams.run(self, command, environment(locpath), row.stdin)
        if row.stdout is not None:
            self.assertEqual(out, row.stdout)
        if row.message is None:
            self.assertEqual(err, b"")
        else:
            self.assertEqual(err, b"korean-numeral: " + row.message + b"\n")
        self.assertEqual(status, row.status)

    def check_text_rows(self, setups):
        for r in ROWS:
            if r.about_text:
                for setup, command, locpath in setups:
                    with self.subTest(r.name, locale=setup):
                        self.check(r, command, locpath)

    def test_text_in_c_utf8(self):
        self.check_text_rows(c_utf8_setups())

    def test_text_in_ko_kr_utf8(self):
        if not ARGS.locpath:
            self.skipTest("no compiled ko_KR.UTF-8 locale (install Debian's 'locales')")
        self.check_text_rows(korean_setups())

    def test_streams_and_command_line(self):
        for r in ROWS:
            if not r.about_text:
                with self.subTest(r.name, streams=r.streams):
                    if r.locales is None:
                        command = [ARGS.program, *r.args]
                    else:
                        command = [ARGS.program_with_locales, *r.locales, *r.args]
                    self.check(r, command, None)


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--program-with-locales", required=True)
    parser.add_argument("--locpath")
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)


if __name__ == "__main__":
    main()
