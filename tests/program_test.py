#!/usr/bin/env python3
"""Runs the built korean-numeral as a user does: bytes in, bytes out, exit status."""

import argparse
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

# (what it shows, standard input, standard output)
CASES = [
    ("numeral and line end", "만이천삼백십\n".encode(), "만이천삼백십\n12310 \n".encode()),
    ("empty input", b"", b"\n0 \n"),
    ("whitespace only", b" \n\t \n", b"\n0 \n"),
    ("leading blanks, first word only", "  \n 삼십 사십\n".encode(), "삼십\n30 \n".encode()),
    ("skipped characters echoed whole", "칠abc십".encode(), "칠abc십\n70 \n".encode()),
    ("large value in full", "해".encode(), "해\n100000000000000000000 \n".encode()),
    ("largest numeral", LARGEST.encode(), (LARGEST + "\n999999999999999983222784 \n").encode()),
    ("digit after digit", "일이삼".encode(), "일이삼\n6 \n".encode()),
    ("native one", "하나만\n".encode(), "하나만\n10000 \n".encode()),
    ("word of 250 characters", ("십" * 250).encode(), ("십" * 199 + "\n1990 \n").encode()),
    ("four-byte character", "삼\U0001F600십".encode(), "삼\U0001F600십\n30 \n".encode()),
    # Ill-formed UTF-8: each maximal ill-formed subpart is one U+FFFD.
    ("invalid byte", b"\xec\x82\xbc\xff\xec\x8b\xad",
     "삼".encode() + REPLACEMENT + "십\n30 \n".encode()),
    ("lone continuation byte", b"\xec\x82\xbc\x80\xec\x8b\xad",
     "삼".encode() + REPLACEMENT + "십\n30 \n".encode()),
    ("character cut off by the end", b"\xeb\xa7\x8c\xea\xb3",
     "만".encode() + REPLACEMENT + b"\n10000 \n"),
    ("character cut off by another", b"\xeb\xa7\x8c\xea\xb3\xec\x8b\xad",
     "만".encode() + REPLACEMENT + "십\n10010 \n".encode()),
    ("overlong two-byte form", b"\xc0\xaf\xec\x8b\xad", REPLACEMENT * 2 + "십\n10 \n".encode()),
    ("overlong three-byte form", b"\xe0\x80\xaf", REPLACEMENT * 3 + b"\n0 \n"),
    ("encoded surrogate", b"\xed\xa0\x80\xec\x8b\xad", REPLACEMENT * 3 + "십\n10 \n".encode()),
    ("above U+10FFFF", b"\xf4\x90\x80\x80", REPLACEMENT * 4 + b"\n0 \n"),
    ("byte that never starts a character", b"\xf5\xec\x8b\xad", REPLACEMENT + "십\n10 \n".encode()),
]


def run(program, stdin=b"", args=(), env=None, **popen):
    """Returns (stdout, stderr, exit status) of one run."""
    if isinstance(stdin, bytes):
        popen["input"] = stdin
    else:
        popen["stdin"] = stdin
    popen.setdefault("stdout", subprocess.PIPE)
    done = subprocess.run([program, *args], stderr=subprocess.PIPE, env=env,
                          timeout=TIMEOUT, **popen)
    return done.stdout, done.stderr, done.returncode


def environment(locpath=None):
    env = {key: value for key, value in os.environ.items() if key != "LOCPATH"}
    if locpath:
        env["LOCPATH"] = locpath
    return env


class TableTest(unittest.TestCase):
    def check_table(self, program, args=(), locpath=None):
        for name, stdin, stdout in CASES:
            with self.subTest(name):
                out, err, status = run(program, stdin, args, environment(locpath))
                self.assertEqual(out, stdout)
                self.assertEqual(err, b"")
                self.assertEqual(status, 0)

    def test_arguments_are_ignored(self):
        out, err, status = run(ARGS.program, "삼십".encode(), ["--help", "만"], environment())
        self.assertEqual((out, err, status), ("삼십\n30 \n".encode(), b"", 0))

    def require_korean_locale(self):
        if not ARGS.locpath:
            self.skipTest("no compiled ko_KR.UTF-8 locale (install Debian's 'locales')")

    def test_in_c_utf8(self):
        self.check_table(ARGS.program)

    def test_in_ko_kr_utf8(self):
        self.require_korean_locale()
        self.check_table(ARGS.program, locpath=ARGS.locpath)

    def test_in_ko_kr_utf8_alone(self):
        # The Korean locale, with no fallback: shows it is found and used.
        self.require_korean_locale()
        self.check_table(ARGS.program_with_locales, ["ko_KR.UTF-8"], ARGS.locpath)


class LocaleTest(unittest.TestCase):
    def test_no_locale(self):
        # Nothing on standard output, one line naming the locales tried.
        out, err, status = run(ARGS.program_with_locales, "삼십".encode(),
                               ["xx_XX.UTF-8", "yy_YY.UTF-8"], environment())
        self.assertEqual(out, b"")
        self.assertEqual(
            err, b"korean-numeral: cannot make a Korean locale (tried xx_XX.UTF-8, yy_YY.UTF-8)\n")
        self.assertEqual(status, 1)


class ArrivalTest(unittest.TestCase):
    def test_character_split_between_reads(self):
        # 만 and 십 each arrive in two pieces, with the program waiting between.
        word = "만십".encode()
        child = subprocess.Popen([ARGS.program], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                 stderr=subprocess.PIPE, env=environment())
        for start, end in ((0, 1), (1, 4), (4, 5), (5, 6)):
            child.stdin.write(word[start:end])
            child.stdin.flush()
            time.sleep(0.05)
        out, err = child.communicate(timeout=TIMEOUT)
        self.assertEqual(out, "만십\n10010 \n".encode())
        self.assertEqual(err, b"")
        self.assertEqual(child.returncode, 0)

    def test_answers_before_the_input_ends(self):
        # An interactive user gets the answer after one line, input still open.
        with subprocess.Popen([ARGS.program], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                              env=environment()) as child:
            child.stdin.write("오백\n".encode())
            child.stdin.flush()
            self.assertEqual(child.wait(timeout=TIMEOUT), 0)
            out = child.stdout.read()
        self.assertEqual(out, "오백\n500 \n".encode())

    def test_at_a_terminal(self):
        # Standard input and output on a terminal: the answer comes after
        # one line, with the terminal's own line ends (CR LF) on output.
        controller, terminal = pty.openpty()
        child = subprocess.Popen([ARGS.program], stdin=terminal, stdout=terminal,
                                 stderr=subprocess.PIPE, env=environment())
        os.close(terminal)
        os.write(controller, "만이천삼백십\n".encode())
        seen = b""
        deadline = time.monotonic() + TIMEOUT
        while b"12310 " not in seen and time.monotonic() < deadline:
            ready, _, _ = select.select([controller], [], [], 1)
            if ready:
                try:
                    seen += os.read(controller, 1024)
                except OSError:
                    break
        self.assertEqual(child.wait(timeout=TIMEOUT), 0)
        while select.select([controller], [], [], 0.2)[0]:
            try:
                more = os.read(controller, 1024)
            except OSError:
                break
            if not more:
                break
            seen += more
        os.close(controller)
        child.stderr.close()
        # The terminal echoes the typed line first.
        self.assertTrue(seen.endswith("만이천삼백십\r\n12310 \r\n".encode()), seen)


def chars(count, char="십"):
    return (char * count).encode()


# Standard input or output that is not an ordinary pipe.
CLOSED, DIRECTORY, FULL, BROKEN_PIPE, BROKEN_PIPE_IGNORED = (
    "closed", "a directory", "/dev/full", "a pipe whose reader has gone",
    "a pipe whose reader has gone, SIGPIPE ignored")

# (what it shows, standard input, standard output, bytes on standard output
# (None where it is not a pipe), message on standard error (None for none),
# exit status (negative: killed by that signal))
HOSTILE = [
    ("input closed", CLOSED, None, b"", b"read error: Bad file descriptor", 1),
    ("input a directory", DIRECTORY, None, b"", b"read error: Is a directory", 1),
    ("output full", "삼십".encode(), FULL, None, b"write error: No space left on device", 1),
    ("output closed", "삼십".encode(), CLOSED, None, b"write error: Bad file descriptor", 1),
    ("output reader gone", "삼십".encode(), BROKEN_PIPE, None, None, -signal.SIGPIPE),
    ("output reader gone, SIGPIPE ignored", "삼십".encode(), BROKEN_PIPE_IGNORED, None,
     b"write error: Broken pipe", 1),
    ("NUL inside the word", "삼십\0사십".encode(), None, "삼십\n30 \n".encode(), None, 0),
    ("NUL before the word", "\0삼십".encode(), None, b"\n0 \n", None, 0),
    ("NUL after blanks", " \0 삼십".encode(), None, b"\n0 \n", None, 0),
    ("CRLF line end", "삼십\r\n사십\r\n".encode(), None, "삼십\n30 \n".encode(), None, 0),
    ("CRLF before the word", "\r\n삼십".encode(), None, "삼십\n30 \n".encode(), None, 0),
    # A byte-order mark is a character like any other: echoed, then skipped.
    ("byte-order mark", "\ufeff삼십".encode(), None, "\ufeff삼십\n30 \n".encode(), None, 0),
    ("ideographic space U+3000", "\u3000삼십\u3000사십".encode(), None,
     "삼십\n30 \n".encode(), None, 0),
    ("em space U+2003", "삼십\u2003사십".encode(), None, "삼십\n30 \n".encode(), None, 0),
    ("line separator U+2028", "삼십\u2028사십".encode(), None, "삼십\n30 \n".encode(), None, 0),
    ("no-break space U+00A0 does not separate", "삼십\u00a0사십".encode(), None,
     "삼십\u00a0사십\n70 \n".encode(), None, 0),
    ("word of 198 characters", chars(198), None, chars(198) + b"\n1980 \n", None, 0),
    ("word of 199 characters", chars(199), None, chars(199) + b"\n1990 \n", None, 0),
    ("word of 200 characters", chars(200), None, chars(199) + b"\n1990 \n", None, 0),
    ("word of 201 characters", chars(201), None, chars(199) + b"\n1990 \n", None, 0),
    ("three-byte character at position 199", b"x" * 198 + "만천".encode(), None,
     b"x" * 198 + "만\n10000 \n".encode(), None, 0),
    ("four-byte character at position 199", b"x" * 198 + "\U0001F600만".encode(), None,
     b"x" * 198 + "\U0001F600\n0 \n".encode(), None, 0),
    ("ill-formed byte at position 199", b"x" * 198 + b"\xff" + "만".encode(), None,
     b"x" * 198 + REPLACEMENT + b"\n0 \n", None, 0),
]


def run_hostile(stdin, stdout):
    """Returns (stdout or None, stderr, exit status) with the given kinds of streams."""
    popen = {}
    closing = []
    ignore_sigpipe = False
    if stdin == CLOSED:
        popen["stdin"] = subprocess.DEVNULL
        closing.append(0)
    elif stdin == DIRECTORY:
        popen["stdin"] = os.open("/", os.O_RDONLY)
    else:
        popen["input"] = stdin
    if stdout is None:
        popen["stdout"] = subprocess.PIPE
    elif stdout == FULL:
        popen["stdout"] = os.open("/dev/full", os.O_WRONLY)
    elif stdout == CLOSED:
        popen["stdout"] = subprocess.DEVNULL
        closing.append(1)
    else:
        reader, writer = os.pipe()
        os.close(reader)
        popen["stdout"] = writer
        ignore_sigpipe = stdout == BROKEN_PIPE_IGNORED

    def prepare_child():
        for fd in closing:
            os.close(fd)
        if ignore_sigpipe:
            signal.signal(signal.SIGPIPE, signal.SIG_IGN)

    try:
        done = subprocess.run([ARGS.program], stderr=subprocess.PIPE, env=environment(),
                              timeout=TIMEOUT, preexec_fn=prepare_child, **popen)
    finally:
        for stream in ("stdin", "stdout"):
            if isinstance(popen.get(stream), int) and popen[stream] >= 0:
                os.close(popen[stream])
    return done.stdout, done.stderr, done.returncode


class HostileInputTest(unittest.TestCase):
    def test_table(self):
        for name, stdin, stdout, out, message, status in HOSTILE:
            with self.subTest(name):
                got_out, got_err, got_status = run_hostile(stdin, stdout)
                if out is not None:
                    self.assertEqual(got_out, out)
                if message is None:
                    self.assertEqual(got_err, b"")
                else:
                    self.assertEqual(got_err, b"korean-numeral: " + message + b"\n")
                self.assertEqual(got_status, status)

    def test_huge_word_from_a_file(self):
        # 50 MB without whitespace: only the first 199 characters count, and
        # the program reads only what it needs.
        with tempfile.TemporaryFile() as huge:
            huge.write(chars(50_000_000 // 3))
            huge.seek(0)
            child = subprocess.Popen([ARGS.program], stdin=huge, stdout=subprocess.PIPE,
                                     stderr=subprocess.PIPE, env=environment())
            out, err = child.communicate(timeout=TIMEOUT)
            read = os.lseek(huge.fileno(), 0, os.SEEK_CUR)
        self.assertEqual(out, chars(199) + b"\n1990 \n")
        self.assertEqual(err, b"")
        self.assertEqual(child.returncode, 0)
        self.assertLess(read, 64 * 1024)

    def test_huge_word_from_a_pipe(self):
        child = subprocess.Popen([ARGS.program], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                 stderr=subprocess.PIPE, env=environment())
        written = 0

        def feed():
            nonlocal written
            block = chars(1 << 15)
            try:
                while written < 50_000_000:
                    child.stdin.write(block)
                    child.stdin.flush()
                    written += len(block)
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
        self.assertEqual(out, chars(199) + b"\n1990 \n")
        self.assertEqual(err, b"")
        self.assertEqual(status, 0)
        # It ends once it has its word: what it took is about what a pipe holds.
        self.assertLess(written, 1_000_000)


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
