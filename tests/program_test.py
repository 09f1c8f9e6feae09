#!/usr/bin/env python3
"""Runs the built korean-numeral as a user does: bytes in, bytes out, exit status."""

import argparse
import os
import subprocess
import sys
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


class FailureTest(unittest.TestCase):
    def assert_failure(self, result, message):
        out, err, status = result
        self.assertEqual(out, b"")
        self.assertEqual(err.count(b"\n"), 1, err)
        self.assertTrue(err.startswith(b"korean-numeral: "), err)
        self.assertIn(message, err)
        self.assertNotEqual(status, 0)

    def test_no_locale(self):
        result = run(ARGS.program_with_locales, "삼십".encode(),
                     ["xx_XX.UTF-8", "yy_YY.UTF-8"], environment())
        self.assert_failure(result, b"cannot make a Korean locale (tried xx_XX.UTF-8, yy_YY.UTF-8)")

    def test_full_output(self):
        with open("/dev/full", "wb") as full:
            result = run(ARGS.program, "삼십".encode(), stdout=full)
        self.assert_failure((b"", *result[1:]), b"write error: No space left on device")

    def test_directory_as_input(self):
        directory = os.open("/", os.O_RDONLY)
        try:
            result = run(ARGS.program, directory)
        finally:
            os.close(directory)
        self.assert_failure(result, b"read error: Is a directory")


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
