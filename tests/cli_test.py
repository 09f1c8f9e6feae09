#!/usr/bin/env python3
"""Runs the built korean-numeral with options and arguments: bytes in, bytes out, exit status."""

import argparse
import os
import pty
import re
import resource
import signal
import subprocess
import sys
import tempfile
import threading
import time
import unittest

ARGS = None
TIMEOUT = 60

LARGEST = "구천구백구십구".join(["", "해", "경", "조", "억", "만", ""])
TRY = "Try 'korean-numeral --help' for more information."


def invalid(kind, item, position):
    """The start of the message for an invalid item; the reason follows."""
    return f"korean-numeral: {kind} '{item}': character {position}: "


def numeral(item, position):
    return invalid("invalid numeral", item, position)


def number(item, position):
    return invalid("invalid number", item, position)


DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data")


def read_table(name):
    """The rows of tests/data/NAME: tab-separated fields; '#' lines, blank
    lines and the header row left out."""
    with open(os.path.join(DATA, name), encoding="utf-8") as table:
        lines = [line.rstrip("\n") for line in table
                 if line.strip() and not line.startswith("#")]
    return [line.split("\t") for line in lines[1:]]


# (text, written, system): the program prints `written` for `text`.
FORMS = [row[:2] for row in read_table("read_forms.tsv")]
# (text, error, position, suggestion)
ERRORS = read_table("read_errors.tsv")


def number_alone(written):
    """What -n prints for what is written as `written`: without 제, the
    counter and 째."""
    return re.match(r"(?:제)?(-?[0-9][0-9./ ]*)", written).group(1)


def environment(**extra):
    env = {key: value for key, value in os.environ.items() if key != "LOCPATH"}
    env.update(extra)
    return env


def run(args=(), stdin=b"", program=None, env=None, **popen):
    """Returns (stdout, stderr, exit status) of one run."""
    if isinstance(stdin, bytes):
        popen["input"] = stdin
    else:
        popen["stdin"] = stdin
    popen.setdefault("stdout", subprocess.PIPE)
    popen.setdefault("stderr", subprocess.PIPE)
    done = subprocess.run([program or ARGS.program, *args], env=env or environment(),
                          timeout=TIMEOUT, **popen)
    return done.stdout, done.stderr, done.returncode


def text(value):
    return value.encode() if isinstance(value, str) else value


class Checks(unittest.TestCase):
    def check_messages(self, err, messages):
        """Each line of standard error starts with the expected text (reasons
        are the library's own words), in order."""
        lines = err.decode().splitlines()
        self.assertEqual(len(lines), len(messages), err)
        for line, start in zip(lines, messages):
            self.assertTrue(line.startswith(start), (line, start))
            if start.endswith(": "):
                self.assertGreater(len(line), len(start), line)  # a reason follows
            elif ": character " in start:
                self.assertEqual(line, start)  # a whole message

    def check_rows(self, rows):
        for name, args, stdin, stdout, messages, status in rows:
            with self.subTest(name):
                out, err, got = run(args, text(stdin))
                self.assertEqual(out, text(stdout))
                self.check_messages(err, messages)
                self.assertEqual(got, status)


# (what it shows, arguments, standard output, messages, exit status)
ARGUMENT_ROWS = [
    ("one numeral", ["만이천삼백십"], "12310\n", [], 0),
    ("spaced numerals, one each", ["만 이천삼백십", "십이억 삼천사백오십육만 칠천팔백구십팔"],
     "12310\n1234567898\n", [], 0),
    ("digits for groups", ["12억 3456만 7898", "3조 2,000억", "2천3백"],
     "1234567898\n3200000000000\n2300\n", [], 0),
    ("exact past 2^53", [LARGEST], "999999999999999999999999\n", [], 0),
    ("zero three ways", ["영", "공", "0"], "0\n0\n0\n", [], 0),
    ("a bare large unit", ["만", "억오천만", "일억 만"], "10000\n150000000\n100010000\n", [], 0),
    ("abort: output before it kept", ["만", "천천", "일억"], "10000\n",
     [numeral("천천", 2)], 2),
    ("fail: passes, exit 2", ["--invalid=fail", "만", "천천", "일억"], "10000\n천천\n100000000\n",
     [numeral("천천", 2)], 2),
    ("warn: passes, exit 0", ["--invalid=warn", "만", "천천", "삼십 사십"], "10000\n천천\n삼십 사십\n",
     [numeral("천천", 2), numeral("삼십 사십", 5)], 0),
    ("ignore: no message", ["--invalid=ignore", "천천", "칠abc십"], "천천\n칠abc십\n", [], 0),
    ("skipped characters are errors", ["칠abc십"], "", [numeral("칠abc십", 2)], 2),
    ("an empty argument is an empty item", [""], "", [numeral("", 1)], 2),
    ("a newline is part of an argument", ["삼십\n사십"], "", [numeral("삼십\\n사십", 3)], 2),
    ("a CR is part of an argument", ["만\r"], "", [numeral("만\\r", 2)], 2),
    ("so is a byte order mark", ["\ufeff삼"], "", [numeral("\\uFEFF삼", 1)], 2),
    ("-- ends the options", ["--", "-5", "--5"], "-5\n", [numeral("--5", 1)], 2),
    ("options after numerals", ["삼십", "--lenient", "칠abc십"], "30\n70\n", [], 0),
    ("lenient: the skipping walk, exactly", ["--lenient", "칠abc십", "", "일이삼", LARGEST],
     "70\n0\n6\n999999999999999999999999\n", [], 0),
    ("lenient after --", ["--lenient", "--", "-삼십"], "30\n", [], 0),
    ("-z ends each with NUL", ["-z", "삼십", "사십"], "30\x0040\x00", [], 0),
    ("a field of an argument", ["--field=2", "a 삼십 b"], "a 30 b\n", [], 0),
    ("a long item is shortened", ["천" * 50], "", [numeral("천" * 40 + "...", 2)], 2),
    ("a number in words, written with digits",
     ["스물다섯", "세 개", "스무 살", "첫 번째", "첫째", "제삼 장", "마이너스 오", "삼 점 일사", "2.5억",
      "삼분의 일", "이와 삼분의 일", "15만 원"],
     "25\n3개\n20살\n1번째\n1째\n제3장\n-5\n3.14\n250000000\n1/3\n2 1/3\n150000원\n", [], 0),
    ("-n: the number alone", ["-n", "세 개", "제삼 장", "첫째", "두 개째", "15만 원", "만이천삼백십"],
     "3\n3\n1\n2\n150000\n12310\n", [], 0),
    ("--number-only, leniently: as ever", ["--number-only", "--lenient", "삼 개"], "3\n", [], 0),
    # The messages whole, byte for byte.
    ("the counter named, and the form to write", ["--invalid=warn", "세 원", "삼 개", "하나 개",
                                                   "한 번째", "스무"],
     "세 원\n삼 개\n하나 개\n한 번째\n스무\n",
     ["korean-numeral: invalid numeral '세 원': character 3: 원 takes Sino numerals: write 삼 원",
      "korean-numeral: invalid numeral '삼 개': character 3: 개 takes native numerals: write 세 개",
      "korean-numeral: invalid numeral '하나 개': character 4: a counter takes the attributive "
      "form: write 한 개",
      "korean-numeral: invalid numeral '한 번째': character 3: the first is 첫: write 첫 번째",
      "korean-numeral: invalid numeral '스무': character 3: it stands only before a counter"], 0),
    ("an argument is an item, as long as a line may be",
     ["--invalid=fail", "삼" + " " * 5000, "삼" + " " * 4000], "삼" + " " * 5000 + "\n3\n",
     ["korean-numeral: invalid numeral '삼" + " " * 39 + "...': longer than 4096 bytes"], 2),
]

# The other way: (what it shows, arguments, standard output, messages, status)
TO_ROWS = [
    ("hangul by default", ["--to", "12310", "1234567898", "100010000", "0"],
     "만이천삼백십\n십이억삼천사백오십육만칠천팔백구십팔\n일억일만\n영\n", [], 0),
    ("hangul by name", ["--to=hangul", "10000", "150000"], "만\n십오만\n", [], 0),
    ("spaced", ["--to=spaced", "12310", "1234567898", "100010000", "0"],
     "만 이천삼백십\n십이억 삼천사백오십육만 칠천팔백구십팔\n일억 일만\n영\n", [], 0),
    ("mixed", ["--to=mixed", "12310", "1234567898", "100010000", "0"],
     "1만 2310\n12억 3456만 7898\n1억 1만\n0\n", [], 0),
    ("financial", ["--to=financial", "12310", "1234567898", "100010000", "0"],
     "일만이천삼백일십\n일십이억삼천사백오십육만칠천팔백구십팔\n일억일만\n영\n", [], 0),
    ("separators and a plus sign", ["--to", "1,234,567", "+5", "007"],
     "백이십삼만사천오백육십칠\n오\n칠\n", [], 0),
    ("the largest", ["--to", "999999999999999999999999"], LARGEST + "\n", [], 0),
    ("not a digit", ["--to", "12a"], "", [number("12a", 3)], 2),
    # Placed where the strict parser places it: at the digit that reaches
    # 10^24, or the separator whose three digits would, whatever follows.
    ("too large", ["--to", "--invalid=warn", "1000000000000000000000000",
                   " 001000000000000000000000000", "1,000,000,000,000,000,000,000,000",
                   "1000000000000000000000000x", "1,000,000,000,000,000,000,000,000,00",
                   "000,000,000,000,000,000,000,000,000,000"],
     "1000000000000000000000000\n 001000000000000000000000000\n"
     "1,000,000,000,000,000,000,000,000\n1000000000000000000000000x\n"
     "1,000,000,000,000,000,000,000,000,00\n영\n",
     [number("1000000000000000000000000", 25), number(" 001000000000000000000000000", 28),
      number("1,000,000,000,000,000,000,000,000", 30),
      number("1000000000000000000000000x", 25),
      number("1,000,000,000,000,000,000,000,000,00", 30)], 0),
    ("too large, as a numeral", ["--invalid=warn", "1000000000000000000000000",
                                 "1,000,000,000,000,000,000,000,000", "1000000000000000000000000x",
                                 "1,000,000,000,000,000,000,000,000,00"],
     "1000000000000000000000000\n1,000,000,000,000,000,000,000,000\n"
     "1000000000000000000000000x\n1,000,000,000,000,000,000,000,000,00\n",
     [numeral("1000000000000000000000000", 25),
      numeral("1,000,000,000,000,000,000,000,000", 30),
      numeral("1000000000000000000000000x", 25),
      numeral("1,000,000,000,000,000,000,000,000,00", 30)], 0),
    ("a separator out of place", ["--to", "--invalid=warn", "1,2345", "12,34", "1234,567", ",1"],
     "1,2345\n12,34\n1234,567\n,1\n",
     [number("1,2345", 6), number("12,34", 6), number("1234,567", 5), number(",1", 1)], 0),
    ("empty, blank, plus alone", ["--to", "--invalid=fail", "", " ", "+"], "\n \n+\n",
     [number("", 1), number(" ", 2), number("+", 2)], 2),
    ("a numeral is not a number", ["--to", "만"], "", [number("만", 1)], 2),
    ("after a blank, a digit or separator is out of place",
     ["--to", "--invalid=warn", "1 2", "1 ,234", "1 x"], "1 2\n1 ,234\n1 x\n",
     [number("1 2", 3) + "a digit cannot follow a digit",
      number("1 ,234", 3) + "a thousands separator out of place",
      number("1 x", 3) + "not an ASCII digit"], 0),
    ("negative after --", ["--to", "--", "-5"], "마이너스 오\n", [], 0),
    ("what the other way writes", ["--to", "--", "3개", "20살", "20 살", "1번째", "-5", "3.14"],
     "세 개\n스무 살\n스무 살\n첫 번째\n마이너스 오\n삼 점 일사\n", [], 0),
    # Today's reader's messages, where the number is in words.
    ("words are no digits", ["--to", "--invalid=warn", "삼십", "세 개", "2.5억", "15만 원", "마이너스 5"],
     "삼십\n세 개\n2.5억\n15만 원\n마이너스 5\n",
     [number("삼십", 1) + "not an ASCII digit", number("세 개", 1) + "not an ASCII digit",
      number("2.5억", 2) + "not an ASCII digit", number("15만 원", 3) + "not an ASCII digit",
      number("마이너스 5", 1) + "not an ASCII digit"], 0),
    ("nor is a counter alone", ["--to", "개"], "", [number("개", 1) + "not an ASCII digit"], 2),
    ("native", ["--to=native", "25", "99", "123"], "스물다섯\n아흔아홉\n백스물셋\n", [], 0),
    ("ordinal", ["--to=ordinal", "1", "2", "12", "20"], "첫째\n둘째\n열두째\n스무째\n", [], 0),
    ("no ordinal below 1", ["--to=ordinal", "--invalid=warn", "--", "0", "-3", "2"],
     "0\n-3\n둘째\n",
     ["korean-numeral: invalid number '0': ordinals begin at 1",
      "korean-numeral: invalid number '-3': ordinals begin at 1"], 0),
    ("no ordinal below 1 fails", ["--to=ordinal", "0"], "",
     ["korean-numeral: invalid number '0': ordinals begin at 1"], 2),
    ("native shortened", ["--to=nat", "5"], "다섯\n", [], 0),
    ("ordinal shortened", ["--to=o", "5"], "다섯째\n", [], 0),
    ("a counter for bare numbers", ["--to", "--counter=명", "3", "1,000", "3개", "제3장", "1째"],
     "세 명\n천 명\n세 개\n제삼 장\n첫째\n", [], 0),
    ("a word's first sense", ["--to", "--counter=분", "3"], "삼 분\n", [], 0),
    ("a counter only after 제", ["--to", "--counter=과", "2", "제3과"], "제이 과\n제삼 과\n", [], 0),
    ("a counter in a style", ["--to=native", "--counter=개", "123"], "백스물세 개\n", [], 0),
    ("-n: spoken without the counter", ["--to", "-n", "3개", "제3장", "12"], "삼\n삼\n십이\n", [],
     0),
]

# Standard input, line by line: (what it shows, arguments, standard input,
# standard output, messages, exit status)
LINE_ROWS = [
    ("each line one item", ["--lines"], "만이천삼백십\n삼십\n", "12310\n30\n", [], 0),
    ("-l", ["-l"], "만 이천삼백십\n", "12310\n", [], 0),
    ("-- alone", ["--"], "삼십\n", "30\n", [], 0),
    ("a last line without its end", ["-l"], "삼십\n사십", "30\n40", [], 0),
    ("empty input", ["-l"], "", "", [], 0),
    ("blanks around the numeral", ["-l"], "  만\t\n", "10000\n", [], 0),
    ("a padded line and a fixed-width column", ["-l"],
     " " * 500 + "만 \t\u3000이천삼백십" + " " * 480 + "\n" + "%40s\n" % "삼십",
     "12310\n30\n", [], 0),
    # In characters: U+3000 is one, and a run of blanks is as many as it has.
    ("positions after runs of blanks", ["-l", "--invalid=warn"],
     "\u3000\u3000  \t 삼십 사십\n1,23    \t\n하\u3000\u3000나\n",
     "\u3000\u3000  \t 삼십 사십\n1,23    \t\n하\u3000\u3000나\n",
     [numeral("\u3000\u3000  \\t 삼십 사십", 11), numeral("1,23    \\t", 5),
      numeral("하\u3000\u3000나", 2)], 0),
    ("an empty line is invalid", ["-l"], "\n", "", [numeral("", 1)], 2),
    ("abort at the first invalid line", ["-l"], "만\n천천\n일\n", "10000\n",
     [numeral("천천", 2)], 2),
    ("fail", ["-l", "--invalid=fail"], "만\n천천\n일\n", "10000\n천천\n1\n",
     [numeral("천천", 2)], 2),
    ("warn", ["-l", "--invalid=warn"], "만\n천천\n일\n", "10000\n천천\n1\n",
     [numeral("천천", 2)], 0),
    ("ignore", ["-l", "--invalid=ignore"], "만\n천천\n일\n", "10000\n천천\n1\n", [], 0),
    # A line may end in CR LF: the CR is the line end's, not the item's.
    ("CR LF", ["-l"], "삼십\r\n사십\n오\r\n", "30\r\n40\n5\r\n", [], 0),
    ("CR LF: an invalid item passes whole", ["-l", "--invalid=fail"], "천천\r\n일\r\n",
     "천천\r\n1\r\n", [numeral("천천", 2)], 2),
    ("CR LF: an empty line is an empty item", ["-l", "--invalid=fail"], "\r\n", "\r\n",
     [numeral("", 1)], 2),
    ("CR LF: blanks before it", ["-l"], "삼십 \r\n", "30\r\n", [], 0),
    ("CR LF ends a last line only with its LF", ["-l", "--invalid=warn"], "삼\r십\n삼\r\r\n삼십\r",
     "삼\r십\n삼\r\r\n삼십\r",
     [numeral("삼\\r십", 2), numeral("삼\\r", 2), numeral("삼십\\r", 3)], 0),
    ("CR LF, blank-separated fields", ["--field=2-"], "a 삼 \r\nb 사\r\n\r\n",
     "a 3 \r\nb 4\r\n\r\n", [], 0),
    ("CR LF after a field that passes", ["--field=1"], "삼 x\r\n", "3 x\r\n", [], 0),
    ("CR LF, -d", ["-d", ",", "--field=2"], "a,삼\r\nb,사,c\r\nd,\r\n", "a,3\r\nb,4,c\r\nd,",
     [numeral("", 1)], 2),
    ("CR LF: a header", ["--header"], "값\r\n삼\r\n", "값\r\n3\r\n", [], 0),
    ("CR LF: --to", ["--to"], "12\r\n3개\r\n", "십이\r\n세 개\r\n", [], 0),
    ("CR LF: lenient", ["--lenient"], "칠abc십\r\n\r\n", "70\r\n0\r\n", [], 0),
    ("-z: a CR is the item's", ["-z", "--invalid=warn"], "삼\r\x00삼\r\n\x00",
     "삼\r\x00삼\r\n\x00", [numeral("삼\\r", 2), numeral("삼\\r\\n", 2)], 0),
    ("CR LF after a line too long", ["-l", "--invalid=fail"], "십" * 1400 + "\r\n삼\r\n",
     "십" * 1400 + "\r\n3\r\n", ["korean-numeral: invalid numeral '" + "십" * 40 +
                                 "...': longer than 4096 bytes"], 2),
    ("CR LF after a line too long, lenient", ["--lenient"], "십" * 2000 + "\r\n", "2000\r\n", [],
     0),
    ("CR LF after 4096 bytes", ["-l"], " " * 4093 + "삼\r\n", "3\r\n", [], 0),
    # A byte order mark that opens the input passes before the first line.
    ("a byte order mark", ["-l"], "\ufeff삼십\n사십\n", "\ufeff30\n40\n", [], 0),
    ("a byte order mark alone", ["-l"], "\ufeff", "\ufeff", [], 0),
    ("a byte order mark, a header", ["--header"], "\ufeff값\n삼십\n", "\ufeff값\n30\n", [], 0),
    ("a byte order mark, fields", ["-d", ",", "--field=1"], "\ufeff삼,x\r\n", "\ufeff3,x\r\n", [],
     0),
    ("a byte order mark, -z", ["-z"], "\ufeff삼\x00", "\ufeff3\x00", [], 0),
    ("a byte order mark, then abort", ["-l"], "\ufeff천천\n", "\ufeff", [numeral("천천", 2)], 2),
    ("a byte order mark elsewhere is a character", ["-l", "--invalid=warn"],
     "\ufeff\ufeff삼\n\ufeff삼\n", "\ufeff\ufeff삼\n\ufeff삼\n",
     [numeral("\\uFEFF삼", 1), numeral("\\uFEFF삼", 1)], 0),
    ("a byte order mark's start is not one", ["-l", "--invalid=warn"], b"\xef\xbb\n",
     b"\xef\xbb\n", [numeral("\ufffd", 1)], 0),
    # Numbers in every form, through the modes.
    ("every form in a CSV column", ["-d", ",", "--field=2"], "a,세 개,b\nc,삼분의 일\n",
     "a,3개,b\nc,1/3\n", [], 0),
    ("-n in a column", ["-n", "-d", ",", "--field=2"], "a,제삼 장,b\n", "a,3,b\n", [], 0),
    ("a blank ends a field, even before a counter", ["--field=1", "--invalid=warn"], "스무 살\n",
     "스무 살\n", [numeral("스무", 3)], 0),
    ("a new error, fail", ["-l", "--invalid=fail"], "세 원\n세 개\n", "세 원\n3개\n",
     [numeral("세 원", 3) + "원 takes Sino numerals: write 삼 원"], 2),
    ("lenient", ["--lenient"], "칠abc십\nxyz\n\n", "70\n0\n0\n", [], 0),
    ("to", ["--to"], "12310\n0\n", "만이천삼백십\n영\n", [], 0),
    ("a style by a prefix", ["--to=fin"], "12\n", "일십이\n", [], 0),
    ("a mode by a prefix", ["-l", "--invalid=ig"], "천천\n일\n", "천천\n1\n", [], 0),
    ("to, blanks around", ["--to=mixed"], " 1234567898 \n", "12억 3456만 7898\n", [], 0),
    ("to, invalid, fail", ["--to", "--invalid=fail"], "12a\n5\n", "12a\n오\n",
     [number("12a", 3)], 2),
    ("a CSV column", ["--field=2", "-d", ","], "a,만이천,b\nc,삼십,d\n", "a,12000,b\nc,30,d\n",
     [], 0),
    ("-d alone converts the first field", ["-d", ","], "삼십,x\n", "30,x\n", [], 0),
    ("-d: an empty field is an item", ["-d", ",", "--field=2", "--invalid=fail"], "a,,b\n",
     "a,,b\n", [numeral("", 1)], 2),
    ("-d: abort keeps the line's start", ["-d", ",", "--field=2"], "삼,천천,b\n", "삼,",
     [numeral("천천", 2)], 2),
    ("-d: blanks belong to the field", ["-d", ",", "--field=2"], "x, 만 이천 ,y\n", "x,12000,y\n",
     [], 0),
    ("a multibyte delimiter", ["-d", "·", "--field=2"], "a·삼십·b\n", "a·30·b\n", [], 0),
    ("U+FFFD as the delimiter", ["-d", "\ufffd", "--field=2"], "x\ufffd삼\n", "x\ufffd3\n",
     [], 0),
    ("blanks are kept as they were", ["--field=2"], "  x  삼십\t사십 \n", "  x  30\t사십 \n",
     [], 0),
    ("a list of fields", ["--field=1,3"], "일 이 삼\n", "1 이 3\n", [], 0),
    ("N-", ["--field=2-"], "x 일 이 삼\n", "x 1 2 3\n", [], 0),
    ("-M", ["--field=-2"], "일 이 삼\n", "1 2 삼\n", [], 0),
    ("all fields", ["--field=-"], "일 이\n", "1 2\n", [], 0),
    ("overlapping ranges", ["--field=3,1-2,2"], "일 이 삼 사\n", "1 2 3 사\n", [], 0),
    ("a missing field passes", ["--field=5"], "일 이\n\n", "일 이\n\n", [], 0),
    ("an invalid field, fail", ["--field=2", "--invalid=fail"], "1 천천 3\n", "1 천천 3\n",
     [numeral("천천", 2)], 2),
    ("a header line", ["--header"], "값\n삼십\n", "값\n30\n", [], 0),
    ("two header lines", ["--header=2"], "a\nb\n삼십\n", "a\nb\n30\n", [], 0),
    # As numfmt reads N: white space and a plus sign may come first.
    ("a header count with a sign", ["--header= +2"], "a\nb\n삼십\n", "a\nb\n30\n", [], 0),
    ("a header with fields", ["--header", "--field=2"], "이름 값\nx 삼십\n", "이름 값\nx 30\n",
     [], 0),
    ("-z", ["-z"], "삼십\x00사십\x00", "30\x0040\x00", [], 0),
    ("-z: a newline is no end", ["-z", "--lenient"], "삼\n십\x00", "30\x00", [], 0),
    ("-z with fields", ["-z", "--field=2"], "a 삼십\x00b 사십", "a 30\x00b 40", [], 0),
    ("too long for a numeral", ["-l", "--invalid=fail"], "십" * 1400 + "\n삼\n",
     "십" * 1400 + "\n3\n", ["korean-numeral: invalid numeral '" + "십" * 40 +
                             "...': longer than 4096 bytes"], 2),
    ("too long, lenient: the first 200 characters", ["--lenient"], "십" * 2000 + "\n",
     "2000\n", [], 0),
]

# Bad options: (what it shows, arguments, the first message)
USAGE_ROWS = [
    ("unknown option", ["--foo"], "korean-numeral: unrecognized option '--foo'"),
    ("unknown short option", ["-q"], "korean-numeral: invalid option -- 'q'"),
    ("missing argument", ["--field"], "korean-numeral: option '--field' requires an argument"),
    ("an argument where none goes", ["--lines=3"],
     "korean-numeral: option '--lines' doesn't allow an argument"),
    ("unknown style", ["--to=bad", "1"], "korean-numeral: invalid argument 'bad' for '--to'"),
    ("unknown mode", ["--invalid=x"], "korean-numeral: invalid argument 'x' for '--invalid'"),
    ("field 0", ["--field=0"], "korean-numeral: fields are numbered from 1"),
    ("not a field", ["--field=a"], "korean-numeral: invalid field list 'a'"),
    ("decreasing range", ["--field=3-1"], "korean-numeral: invalid decreasing range '3-1'"),
    ("empty field list", ["--field="], "korean-numeral: fields are numbered from 1 in ''"),
    ("an empty place in the list", ["--field=1,,2"],
     "korean-numeral: fields are numbered from 1 in '1,,2'"),
    ("a list ending in a comma", ["--field=1,"], "korean-numeral: fields are numbered from 1"),
    ("a range to 0", ["--field=2-0"], "korean-numeral: invalid decreasing range '2-0'"),
    ("an empty style, the start of every name", ["--to="],
     "korean-numeral: ambiguous argument '' for '--to'"),
    ("field number too large", ["--field=99999999999999999999999"],
     "korean-numeral: invalid field list"),
    ("header 0", ["--header=0"], "korean-numeral: invalid header value '0'"),
    ("header not a number", ["--header=x"], "korean-numeral: invalid header value 'x'"),
    ("header with a sign and a letter", ["--header=+1x"],
     "korean-numeral: invalid header value '+1x'"),
    ("header negative", ["--header=-1"], "korean-numeral: invalid header value '-1'"),
    ("delimiter of two characters", ["-d", "ab"], "korean-numeral: the delimiter must be"),
    ("empty delimiter", ["-d", ""], "korean-numeral: the delimiter must be"),
    # EF BF: the start of U+FFFD, which decodes as U+FFFD.
    ("an ill-formed delimiter", ["-d", "\udcef\udcbf"], "korean-numeral: the delimiter must be"),
    ("lenient and to", ["--lenient", "--to"], "korean-numeral: --lenient reads numerals"),
    ("an unknown counter", ["--to", "--counter=사과"], "korean-numeral: unknown counter '사과'"),
    ("an empty counter", ["--to", "--counter="], "korean-numeral: unknown counter ''"),
    ("a counter without --to", ["--counter=개", "3"],
     "korean-numeral: --counter writes numbers for a counter, and needs --to"),
    ("a counter and -n", ["--to", "-n", "--counter=개"],
     "korean-numeral: --number-only leaves counters out and --counter puts one in: choose one"),
    ("lines with a numeral", ["-l", "삼십"], "korean-numeral: --lines reads standard input"),
    ("an option's value quoted as items are", ["--field=1\t\x02"],
     "korean-numeral: invalid field list '1\\t\\x02'"),
]

# How a message quotes an item: (what it shows, the item, the item as the
# message shows it). Each item passes unchanged with --invalid=warn, as a
# line and as an argument (but a line holds no newline, an argument no NUL).
QUOTING_ROWS = [
    ("CR in the middle", "만\r십", "만\\r십"),
    ("tab at the start and end", "\t삼x\t", "\\t삼x\\t"),
    ("newline in the middle", "삼\n십", "삼\\n십"),
    ("NUL at the start", "\0삼십", "\\0삼십"),
    ("a backslash, doubled", "\\만\\", "\\\\만\\\\"),
    ("other ASCII controls and DEL in hexadecimal", "\x01삼\x1b\x1f\x7f",
     "\\x01삼\\x1B\\x1F\\x7F"),
    ("C1 controls by code", "\u0080삼\u0085\u009f", "\\u0080삼\\u0085\\u009F"),
    ("soft hyphen, zero-width and directional marks", "삼\u00ad\u200b\u200f",
     "삼\\u00AD\\u200B\\u200F"),
    ("separators, embeddings and overrides", "\u2028삼\u2029\u202a\u202e십",
     "\\u2028삼\\u2029\\u202A\\u202E십"),
    ("word joiner and invisible operators", "삼\u2060\u2064십", "삼\\u2060\\u2064십"),
    ("directional isolates and the Arabic letter mark", "삼\u2066\u2069\u061c십",
     "삼\\u2066\\u2069\\u061C십"),
    ("byte order mark", "삼\ufeff십", "삼\\uFEFF십"),
    # Each maximal ill-formed part is one U+FFFD: FF; ED A0 80, a surrogate,
    # is three; EC 82 cut off by the item's end is one.
    ("ill-formed bytes as U+FFFD", b"\xff" + "삼".encode() + b"\xed\xa0\x80\xec\x82",
     "\ufffd삼" + "\ufffd" * 4),
    ("next to the quoted ones, as they are", "x\u00a0\u00ae\u200a\u2010\u2027\u202f\u205f"
     "\u2065\ufefe\ufffd'", "x\u00a0\u00ae\u200a\u2010\u2027\u202f\u205f\u2065\ufefe\ufffd'"),
    ("other default-ignorable characters, as they are", "x\u034f\u115f\u3164\ufe0f\U000e0001",
     "x\u034f\u115f\u3164\ufe0f\U000e0001"),
    ("40 characters, each quoted one counted once", "\x01" * 40, "\\x01" * 40),
    ("cut after 40 characters", "천" + "\x01" * 60, "천" + "\\x01" * 39 + "..."),
    ("longer than 4096 bytes, cut", "\r" * 5000, "\\r" * 40 + "..."),
]


class ArgumentTest(Checks):
    def test_numerals(self):
        self.check_rows((n, a, b"", o, m, s) for n, a, o, m, s in ARGUMENT_ROWS)

    def test_numbers(self):
        self.check_rows((n, a, b"", o, m, s) for n, a, o, m, s in TO_ROWS)

    def test_standard_input_is_not_read(self):
        with tempfile.TemporaryFile() as stdin:
            stdin.write("사십\n".encode())
            stdin.seek(0)
            out, err, status = run(["삼십"], stdin)
            self.assertEqual(os.lseek(stdin.fileno(), 0, os.SEEK_CUR), 0)
        self.assertEqual((out, err, status), (b"30\n", b"", 0))


class LineTest(Checks):
    def test_lines(self):
        self.check_rows(LINE_ROWS)

    def test_round_trip(self):
        # korean-numeral --to=spaced 12310 | korean-numeral --lines
        out, err, status = run(["--to=spaced", "12310"])
        self.assertEqual((out, err, status), ("만 이천삼백십\n".encode(), b"", 0))
        self.assertEqual(run(["--lines"], out), (b"12310\n", b"", 0))

    def test_round_trip_of_many_values(self):
        values = [0, 1, 9, 10, 11, 100, 101, 1000, 9999, 10000, 10001, 12310, 100010000,
                  1234567898, 2 ** 53 + 1, 10 ** 20, 10 ** 24 - 1]
        values += [7 ** k for k in range(1, 29)]
        digits = "".join(f"{v}\n" for v in values).encode()
        for style in ("hangul", "spaced", "mixed", "financial"):
            with self.subTest(style):
                numerals, err, status = run([f"--to={style}"], digits)
                self.assertEqual((err, status), (b"", 0))
                self.assertEqual(numerals.count(b"\n"), len(values))
                self.assertEqual(run(["-l"], numerals), (digits, b"", 0))

    def test_answers_each_line_at_once(self):
        # Standard input stays open: each answer comes before the next line.
        with subprocess.Popen([ARGS.program, "-l"], stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, env=environment()) as child:
            for line, answer in (("삼십\n", b"30\n"), ("만\n", b"10000\n")):
                child.stdin.write(line.encode())
                child.stdin.flush()
                self.assertEqual(child.stdout.readline(), answer)
            child.stdin.close()
            self.assertEqual(child.wait(timeout=TIMEOUT), 0)

    def test_usage_errors(self):
        for name, args, first in USAGE_ROWS:
            with self.subTest(name):
                out, err, status = run(args, "삼십\n".encode())
                self.assertEqual(out, b"")
                lines = err.decode().splitlines()
                self.assertTrue(lines[0].startswith(first), lines)
                self.assertEqual(lines[-1], TRY)
                self.assertEqual(status, 1)

    def test_two_field_lists(self):
        # Refused as numfmt refuses them: one line, no hint.
        self.assertEqual(run(["--field=1", "--field=2"], "삼 사\n".encode()),
                         (b"", b"korean-numeral: multiple field specifications\n", 1))

    def test_help_and_version(self):
        out, err, status = run(["--help"])
        self.assertTrue(out.startswith(b"Usage: korean-numeral\n"), out)
        for option in (b"--lines", b"--lenient", b"--number-only", b"--to", b"--counter",
                       b"--field", b"--delimiter", b"--header", b"--invalid", b"--zero-terminated",
                       b"--version", b"native", b"ordinal"):
            self.assertIn(option, out)
        self.assertEqual((err, status), (b"", 0))
        out, err, status = run(["--version"])
        self.assertRegex(out.decode(), r"\Akorean-numeral \d+\.\d+\.\d+\n\Z")
        self.assertEqual((err, status), (b"", 0))


class FormsTest(Checks):
    """The tables of tests/data through the program's bytes."""

    def test_every_form(self):
        texts = [text for text, _ in FORMS]
        written = "".join(f"{w}\n" for _, w in FORMS)
        ways = [
            ("arguments", ["--", *texts], "", written),
            ("lines", ["-l"], "".join(f"{t}\n" for t in texts), written),
            ("CR LF lines", ["-l"], "".join(f"{t}\r\n" for t in texts),
             written.replace("\n", "\r\n")),
            ("NUL-terminated", ["-z"], "".join(f"{t}\0" for t in texts),
             written.replace("\n", "\0")),
            ("a field", ["-d", "\t", "--field=2"], "".join(f"x\t{t}\ty\n" for t in texts),
             "".join(f"x\t{w}\ty\n" for _, w in FORMS)),
            ("the number alone", ["-n", "--", *texts], "",
             "".join(f"{number_alone(w)}\n" for _, w in FORMS)),
        ]
        self.check_rows((name, args, stdin, stdout, [], 0) for name, args, stdin, stdout in ways)

    def test_to_reads_what_the_other_way_writes(self):
        # The spoken form of each is read back as it was written.
        written = "".join(f"{w}\n" for _, w in FORMS)
        for style in ("hangul", "spaced"):
            with self.subTest(style):
                spoken, err, status = run([f"--to={style}"], written.encode())
                self.assertEqual((err, status), (b"", 0))
                self.assertEqual(run(["-l"], spoken), (written.encode(), b"", 0))

    def test_errors(self):
        for text, error, position, suggestion in ERRORS:
            for way, args, stdin in (("an argument", ["--invalid=warn", "--", text], b""),
                                     ("a line", ["-l", "--invalid=warn"], f"{text}\n".encode())):
                with self.subTest(text, error=error, given_as=way):
                    out, err, status = run(args, stdin)
                    self.assertEqual((out, status), (f"{text}\n".encode(), 0))
                    start = numeral(text, int(position))
                    message = err.decode()
                    self.assertTrue(message.startswith(start), message)
                    self.assertEqual(message.count("\n"), 1, message)
                    if error in ("counter_takes_sino", "counter_takes_native"):
                        reason = message[len(start):]
                        self.assertTrue(reason.startswith(text.split()[-1] + " takes "), message)
                    if suggestion:
                        self.assertTrue(message.endswith(f": write {suggestion}\n"), message)
                    else:
                        self.assertNotIn(": write ", message)


class QuotingTest(unittest.TestCase):
    MESSAGE = re.compile(rb"korean-numeral: invalid numeral '(.*)': "
                         rb"(?:character \d+: [^\n]+|longer than 4096 bytes)\n", re.S)

    def test_items_are_quoted(self):
        for name, item, shown in QUOTING_ROWS:
            item = text(item)
            ways = []
            if b"\n" not in item:
                ways.append(("a line", ["-l", "--invalid=warn"], item + b"\n"))
            if b"\0" not in item:
                ways.append(("an argument", ["--invalid=warn", item], b""))
            for way, args, stdin in ways:
                with self.subTest(name, given_as=way):
                    out, err, status = run(args, stdin)
                    self.assertEqual((out, status), (item + b"\n", 0))
                    message = self.MESSAGE.fullmatch(err)
                    self.assertIsNotNone(message, err)
                    self.assertEqual(message.group(1), shown.encode())

    def test_the_example(self):
        self.assertEqual(run(["만\r"]),
                         (b"", "korean-numeral: invalid numeral '만\\r': character 2: "
                          "not a numeral character\n".encode(), 2))


def chars(count, char="십"):
    return (char * count).encode()


class ReadingTest(unittest.TestCase):
    """How the program reads: when it stops, where it leaves the input. (The
    no-argument run's cases are in program_test.py.)"""

    def test_199_characters_at_a_terminal(self):
        # End of file typed (^D) after 199 characters, no line end: the
        # answer comes without another read.
        controller, terminal = pty.openpty()
        child = subprocess.Popen([ARGS.program], stdin=terminal, stdout=subprocess.PIPE,
                                 stderr=subprocess.PIPE, env=environment())
        os.close(terminal)
        os.write(controller, chars(199) + b"\x04")
        try:
            out, err = child.communicate(timeout=TIMEOUT)
        finally:
            os.close(controller)
        self.assertEqual((out, err, child.returncode), (chars(199) + b"\n1990 \n", b"", 0))

    def test_an_item_of_the_longest_length_before_a_cut_delimiter(self):
        # The read ends inside the delimiter after an item of 4096 bytes,
        # which is valid: the delimiter's first bytes are not the item's.
        for args, first, answer, item, value in (
                ([], "일", "1", " " * 4090 + "삼십", "30"),
                (["--to"], "1", "일", " " * 4091 + "12345", "만이천삼백사십오")):
            with self.subTest(args=args):
                self.assertEqual(len(item.encode()), 4096)
                delimiter = "😀".encode()
                with subprocess.Popen([ARGS.program, "-d", "😀", "--field=1", *args],
                                      stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                      stderr=subprocess.PIPE, env=environment()) as child:
                    # Once the first line is answered, the program waits in
                    # a read, which then takes what comes before the pause.
                    child.stdin.write(f"{first}😀x\n".encode())
                    child.stdin.flush()
                    self.assertEqual(child.stdout.readline(), f"{answer}😀x\n".encode())
                    child.stdin.write(item.encode() + delimiter[:2])
                    child.stdin.flush()
                    time.sleep(0.2)
                    out, err = child.communicate(delimiter[2:] + b"x\n", timeout=TIMEOUT)
                self.assertEqual((out, err, child.returncode), (f"{value}😀x\n".encode(), b"", 0))

    def test_a_line_end_or_mark_cut_by_a_read(self):
        # The program waits in a read after each piece but the last.
        rows = [
            (["-l"], [b"\xef", b"\xbb", b"\xbf" + "삼십\n".encode()], "\ufeff30\n"),
            (["-l"], ["삼십\r".encode(), b"\n"], "30\r\n"),
            (["-l"], [(" " * 4093 + "삼\r").encode(), b"\n"], "3\r\n"),
            (["-l", "--invalid=warn"], [(" " * 4093 + "삼\r").encode(), b"x\n"],
             " " * 4093 + "삼\rx\n"),
            (["--lenient"], [chars(2000) + b"\r", b"\n"], "2000\r\n"),
            (["--field=2-"], ["a 삼 \r".encode(), b"\n"], "a 3 \r\n"),
            (["--text"], ["세 개\r".encode(), b"\n"], "3개\r\n"),
            (["--text"], ["세 개\n스무".encode(), " 살\n세 개".encode()], "3개\n20살\n3개"),
            (["--text", "--to"], ["3개\n".encode(), b"-5\n"], "세 개\n마이너스 오\n"),
        ]
        for args, pieces, stdout in rows:
            with self.subTest(args=args, pieces=[p[-8:] for p in pieces]):
                with subprocess.Popen([ARGS.program, *args], stdin=subprocess.PIPE,
                                      stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                      env=environment()) as child:
                    for piece in pieces[:-1]:
                        child.stdin.write(piece)
                        child.stdin.flush()
                        time.sleep(0.1)
                    out, _ = child.communicate(pieces[-1], timeout=TIMEOUT)
                self.assertEqual(out, stdout.encode())

    def rest_after(self, args, stdin):
        """Standard output of `(korean-numeral ARGS; cat) < file`."""
        with tempfile.TemporaryFile() as file:
            file.write(stdin)
            file.seek(0)
            done = subprocess.run(["sh", "-c", '"$@"; cat', "sh", ARGS.program, *args],
                                  stdin=file, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                  env=environment(), timeout=TIMEOUT)
        return done.stdout

    def test_the_rest_is_left_to_the_next_reader(self):
        rows = [
            # An aborted run leaves the input from the invalid item on.
            (["-l"], "만\n천천\n일\n".encode(), "10000\n천천\n일\n".encode()),
            (["-d", ",", "--field=2"], "1,2\n삼,천천,b\n".encode(),
             "1,2\n삼,천천,b\n".encode()),
        ]
        for args, stdin, stdout in rows:
            with self.subTest(stdin=stdin[:20], args=args):
                self.assertEqual(self.rest_after(args, stdin), stdout)

    def test_a_huge_line_from_a_file_is_not_read_to_its_end(self):
        # The invalid item is found long before the line ends.
        with tempfile.TemporaryFile() as file:
            file.write(b"x" * 50_000_000)
            file.seek(0)
            out, err, status = run(["-l"], file)
            offset = os.lseek(file.fileno(), 0, os.SEEK_CUR)
        self.assertEqual((out, status), (b"", 2))
        self.assertEqual(offset, 0)
        self.assertTrue(err.startswith(b"korean-numeral: invalid numeral 'xxx"), err)


class InterruptionTest(unittest.TestCase):
    """Signals caught without SA_RESTART interrupt the program's reads and
    writes (EINTR, or a write cut short); it goes on as if nothing happened."""

    def setUp(self):
        if ARGS.static:
            self.skipTest("a static program cannot preload the signal handler")

    def start(self, args, **popen):
        env = environment(LD_PRELOAD=ARGS.interrupting_handler)
        return subprocess.Popen([ARGS.program, *args], stdin=subprocess.PIPE,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env, **popen)

    def wait_for_handler(self, child):
        # A signal sent before the preloaded handler is installed would end
        # the program: wait until the kernel shows SIGUSR1 as caught.
        caught = 1 << (signal.SIGUSR1 - 1)
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            with open(f"/proc/{child.pid}/status", encoding="ascii") as status:
                for line in status:
                    if line.startswith("SigCgt:") and int(line.split()[1], 16) & caught:
                        return
            time.sleep(0.001)
        self.fail("the interrupting handler was never installed")

    def interrupt(self, child, times=20):
        self.wait_for_handler(child)
        for _ in range(times):
            time.sleep(0.01)
            child.send_signal(signal.SIGUSR1)

    def test_interrupted_reads(self):
        for args, stdin, stdout in (([], "삼십\n", "삼십\n30 \n"), (["-l"], "삼십\n", "30\n")):
            with self.subTest(args=args):
                child = self.start(args)
                self.interrupt(child)
                out, err = child.communicate(stdin.encode(), timeout=TIMEOUT)
                self.assertEqual((out, err, child.returncode), (stdout.encode(), b"", 0))

    def test_interrupted_writes(self):
        # Far more output than a pipe holds, with nobody reading for a while:
        # the program blocks in write(2) and is interrupted there.
        count = 100_000
        child = self.start(["--to"])
        feeder = threading.Thread(target=lambda: (child.stdin.write(b"99999999\n" * count),
                                                  child.stdin.close()))
        feeder.start()
        self.interrupt(child, 50)
        out, err = child.stdout.read(), child.stderr.read()
        feeder.join(TIMEOUT)
        self.assertEqual(child.wait(timeout=TIMEOUT), 0)
        self.assertEqual(err, b"")
        self.assertEqual(out, "구천구백구십구만구천구백구십구\n".encode() * count)


class OutputErrorTest(unittest.TestCase):
    def test_full_output(self):
        rows = [(["-l"], "삼십\n".encode()), (["삼십"], b""), (["--to", "5"], b""),
                (["--help"], b""), (["--version"], b""),
                (["-l"], "삼십\n".encode() * 200_000)]
        for args, stdin in rows:
            with self.subTest(args=args):
                with open("/dev/full", "wb") as full:
                    out, err, status = run(args, stdin, stdout=full)
                self.assertEqual(err, b"korean-numeral: write error: No space left on device\n")
                self.assertEqual(status, 1)

    def test_lost_messages(self):
        # A warning that cannot be written fails the run, as numfmt's does;
        # nothing to say leaves the status alone.
        rows = [(["-l", "--invalid=warn"], "천천\n", "천천\n", 1),
                (["-l", "--invalid=fail"], "천천\n", "천천\n", 1),
                (["-l", "--invalid=warn"], "삼십\n", "30\n", 0)]
        for args, stdin, expected, status in rows:
            for where in ("/dev/full", "closed"):
                with self.subTest(args=args, stdin=stdin, stderr=where):
                    if where == "closed":
                        out, _, code = run(args, stdin.encode(), stderr=None,
                                           preexec_fn=lambda: os.close(2))
                    else:
                        with open("/dev/full", "wb") as full:
                            out, _, code = run(args, stdin.encode(), stderr=full)
                    self.assertEqual((out, code), (expected.encode(), status))

    def test_closed_output(self):
        out, err, status = run(["-l"], "삼십\n".encode(), stdout=subprocess.DEVNULL,
                               preexec_fn=lambda: os.close(1))
        self.assertEqual(err, b"korean-numeral: write error: Bad file descriptor\n")
        self.assertEqual(status, 1)

    def test_read_errors(self):
        directory = os.open("/", os.O_RDONLY)
        try:
            out, err, status = run(["-l"], directory)
        finally:
            os.close(directory)
        self.assertEqual((out, status), (b"", 1))
        self.assertEqual(err, b"korean-numeral: read error: Is a directory\n")


def high_water_kib(pid):
    """The peak resident size of the running process `pid` (its own, since
    its last exec), or None once it has ended."""
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


def peak_kib_of(args, produce):
    """Runs the program on what `produce` writes to its standard input; gives
    (standard output's length, its last bytes, exit status, the last peak
    resident size seen while it ran)."""
    child = subprocess.Popen([ARGS.program, *args], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL, env=environment())
    feeder = threading.Thread(target=lambda: (produce(child.stdin), child.stdin.close()))
    feeder.start()
    length, tail, peak = 0, b"", None
    while block := child.stdout.read(1 << 16):
        length += len(block)
        tail = (tail + block)[-64:]
        peak = high_water_kib(child.pid) or peak
    feeder.join(TIMEOUT)
    return length, tail, child.wait(timeout=TIMEOUT), peak


class BoundedMemoryTest(unittest.TestCase):
    SIZE = 200 << 20

    def baseline_kib(self):
        """The peak resident size after one short line."""
        with subprocess.Popen([ARGS.program, "-l"], stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, env=environment()) as child:
            child.stdin.write("삼십\n".encode())
            child.stdin.flush()
            self.assertEqual(child.stdout.readline(), b"30\n")
            peak = high_water_kib(child.pid)
            child.stdin.close()
            self.assertEqual(child.wait(timeout=TIMEOUT), 0)
        return peak

    def test_memory_does_not_grow_with_the_input(self):
        small = self.baseline_kib()

        def one_line(f):
            block = b"x" * (1 << 20)
            for _ in range(self.SIZE >> 20):
                f.write(block)
            f.write(b"\n")

        length, tail, status, peak = peak_kib_of(["-l", "--invalid=ignore"], one_line)
        self.assertEqual((length, tail, status), (self.SIZE + 1, b"x" * 63 + b"\n", 0))
        self.assertLess(peak, small + 4096)

        block = "삼십\n".encode() * (1 << 16)
        blocks = (self.SIZE // 8) // len(block)
        length, tail, status, peak = peak_kib_of(
            ["-l"], lambda f: [f.write(block) for _ in range(blocks)])
        self.assertEqual((length, status), (3 * (blocks << 16), 0))
        self.assertLess(peak, small + 4096)


class LowMemoryTest(unittest.TestCase):
    """Under an address-space limit just large enough to start, no path
    aborts: the program works, or says why not (strerror) and exits 1."""

    def test_no_path_aborts(self):
        if ARGS.sanitized:
            self.skipTest("the sanitizers' and libFuzzer's runtimes reserve more address space "
                          "than any limit here")
        modes = [([], "삼십".encode(), "삼십\n30 \n".encode()),
                 (["-l"], "삼십\n".encode(), b"30\n"),
                 (["--to", "12310"], b"", "만이천삼백십\n".encode()),
                 # The largest buffers, for the rewriting of a whole text.
                 (["--text"], "세 개\n".encode(), "3개\n".encode()),
                 (["--text", "세 개"], b"", "3개\n".encode())]
        reasons_given = 0
        for args, stdin, expected in modes:
            outcomes = set()
            for kib in range(256, 16384, 128):
                def limit(kib=kib):
                    resource.setrlimit(resource.RLIMIT_AS, (kib << 10, kib << 10))
                # Below what the loader needs to start any program, nothing counts.
                if run(["--version"], preexec_fn=limit)[2] != 0:
                    continue
                out, err, status = run(args, stdin, preexec_fn=limit)
                with self.subTest(args=args, kib=kib):
                    self.assertIn(status, (0, 1), err)
                    if status == 0:
                        self.assertEqual((out, err), (expected, b""))
                        outcomes.add("works")
                    else:
                        self.assertRegex(err.decode(), r"\Akorean-numeral: [^\n]+: [^\n]+\n\Z")
                        outcomes.add("says why")
            self.assertIn("works", outcomes)
            reasons_given += "says why" in outcomes
        # The limits reach where the locale or the buffers cannot be had.
        self.assertGreaterEqual(reasons_given, 2)


COMPLETION = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "app",
                          "korean-numeral.bash-completion")


class CompletionTest(unittest.TestCase):
    def complete(self, line):
        """What bash completes at the end of `line`, as the shell splits it."""
        script = ('source "$1"; read -ra COMP_WORDS <<<"$2"; [[ $2 == *" " ]] && COMP_WORDS+=("");'
                  ' COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _korean_numeral;'
                  ' printf "%s\\n" "${COMPREPLY[@]}"')
        done = subprocess.run(["bash", "-c", script, "bash", COMPLETION, line],
                              stdout=subprocess.PIPE, check=True, timeout=TIMEOUT)
        return done.stdout.decode().split()

    def test_completion(self):
        rows = [
            ("korean-numeral --to=", ["--to=hangul", "--to=spaced", "--to=mixed",
                                      "--to=financial", "--to=native", "--to=ordinal"]),
            ("korean-numeral --to=n", ["--to=native"]),
            ("korean-numeral --c", ["--counter="]),
            ("korean-numeral --n", ["--number-only"]),
            # --counter takes any word of the table.
            ("korean-numeral --to --counter ", []),
            ("korean-numeral --to --counter=", []),
            ("korean-numeral --to = f", ["financial"]),
            ("korean-numeral --invalid w", ["warn"]),
            ("korean-numeral --inv", ["--invalid="]),
            ("korean-numeral --l", ["--lines", "--lenient"]),
            ("korean-numeral --field ", []),
            # Options as getopt takes them shortened.
            ("korean-numeral --inv = w", ["warn"]),
            ("korean-numeral --to = s", ["spaced"]),
            # --t is --to and --text, which getopt refuses as ambiguous.
            ("korean-numeral --t = s", []),
            ("korean-numeral --te", ["--text"]),
            ("korean-numeral --inv i", ["ignore"]),
            # --to takes a style only after '='; a word after it is a number.
            ("korean-numeral --to f", []),
            ("korean-numeral -- --l", []),
        ]
        for line, expected in rows:
            with self.subTest(line):
                self.assertEqual(self.complete(line), expected)
        with tempfile.TemporaryDirectory() as folder:
            open(os.path.join(folder, "numbers.txt"), "w").close()
            for redirection in ("<", ">", "2>"):
                with self.subTest(redirection):
                    self.assertEqual(self.complete(f"korean-numeral -l {redirection} {folder}/num"),
                                     [f"{folder}/numbers.txt"])
        # Every option of --help can be completed.
        usage = run(["--help"])[0].decode()
        options = set(re.findall(r"(?<![\w-])(--[a-z-]+)", usage))
        offered = {o.rstrip("=") for o in self.complete("korean-numeral -")}
        self.assertLessEqual(options, offered)


# Running text (--text): the numbers in it rewritten, every other byte as it
# was. (what it shows, arguments, standard input, standard output, messages,
# exit status)
LONG_TEXT = "세 개 " + "가" * 21900  # 65708 bytes
TOO_LONG = "korean-numeral: text '" + LONG_TEXT[:40] + "...': longer than 65536 bytes"
TEXT_ROWS = [
    ("spoken numbers to digits", ["--text"], "사과 세 개와 배 열두 개를 샀다\n",
     "사과 3개와 배 12개를 샀다\n", [], 0),
    ("--to: written numbers spelled out", ["--text", "--to"], "사과 3개와 배 12개를 샀다\n",
     "사과 세 개와 배 열두 개를 샀다\n", [], 0),
    ("-l changes nothing", ["--text", "-l"], "세 개\n", "3개\n", [], 0),
    ("a line without a number passes", ["--text"], "오늘은 일이 많다.\n", "오늘은 일이 많다.\n",
     [], 0),
    ("digits pass the spoken way", ["--text"], "3개와 12개\n", "3개와 12개\n", [], 0),
    ("words pass the written way", ["--text", "--to"], "세 개와 열두 개\n", "세 개와 열두 개\n",
     [], 0),
    ("empty lines", ["--text"], "\n세 개\n\n", "\n3개\n\n", [], 0),
    ("empty input", ["--text"], "", "", [], 0),
    ("a last line without its end", ["--text"], "세 개\n스무 살", "3개\n20살", [], 0),
    ("a last line without its end, --to", ["--text", "--to"], "3개\n20살", "세 개\n스무 살", [],
     0),
    ("CR LF kept", ["--text"], "세 개\r\n사과\r\n\r\n스무 살\n", "3개\r\n사과\r\n\r\n20살\n",
     [], 0),
    ("CR LF kept, --to", ["--text", "--to"], "3개\r\n\r\n", "세 개\r\n\r\n", [], 0),
    ("a CR elsewhere is the text's", ["--text"], "세 개\r스무 살\n", "3개\r20살\n", [], 0),
    # Each line is read alone, with the others in the same read.
    ("a sign begins each line", ["--text", "--to"], "3개\n-5\r\n-5\r-5\n",
     "세 개\n마이너스 오\r\n마이너스 오\r마이너스 오\n", [], 0),
    ("a number ends with its line", ["--text"], "이천\n이십사 년\r\n삼십\r\n사십\n",
     "이천\n24년\r\n30\r\n40\n", [], 0),
    ("a byte order mark passes", ["--text"], "\ufeff세 개\n세 개\n", "\ufeff3개\n3개\n", [], 0),
    ("a byte order mark, --to", ["--text", "--to"], "\ufeff3개\r\n", "\ufeff세 개\r\n", [], 0),
    ("a byte order mark alone", ["--text"], "\ufeff", "\ufeff", [], 0),
    ("-z", ["--text", "-z"], "세 개\x00스무 살\x00", "3개\x0020살\x00", [], 0),
    ("-z: a newline is the text's", ["--text", "-z", "--to"], "3개\n20살\x00", "세 개\n스무 살\x00",
     [], 0),
    ("a field, -d", ["--text", "-d", "\t", "--field=2"], "세 개\t세 개\t세 개\n",
     "세 개\t3개\t세 개\n", [], 0),
    ("fields, -d, --to", ["--text", "--to", "-d", ",", "--field=1,3"], "3개,3개,3개,3개\n",
     "세 개,3개,세 개,3개\n", [], 0),
    ("-d alone: the first field", ["--text", "-d", "·"], "세 개·세 개\n", "3개·세 개\n", [], 0),
    ("fields at blanks: each word a text", ["--text", "--to", "--field=2-"], "3개 3개  4개\n",
     "3개 세 개  네 개\n", [], 0),
    ("a header", ["--text", "--header"], "세 개\n세 개\n", "세 개\n3개\n", [], 0),
    # Nothing in running text is invalid: what cannot be converted stays.
    *((f"--invalid={mode}: nothing invalid", ["--text", f"--invalid={mode}"],
       "천천 원\n세 원\n\n세 개\n", "천천 원\n세 원\n\n3개\n", [], 0)
      for mode in ("abort", "fail", "warn", "ignore")),
    # A line longer than 65536 bytes, as in lines mode: too long to hold.
    ("a long line aborts", ["--text"], f"세 개\n{LONG_TEXT}\n세 개\n", "3개\n", [TOO_LONG], 2),
    ("a long line, fail", ["--text", "--invalid=fail"], f"{LONG_TEXT}\r\n세 개\n",
     f"{LONG_TEXT}\r\n3개\n", [TOO_LONG], 2),
    ("a long line, warn", ["--text", "--invalid=warn", "--to"], f"{LONG_TEXT}\n3개\n",
     f"{LONG_TEXT}\n세 개\n", [TOO_LONG], 0),
    ("a long line, ignore", ["--text", "--invalid=ignore"], f"{LONG_TEXT}\n세 개",
     f"{LONG_TEXT}\n3개", [], 0),
    ("4096 bytes are not too long", ["--text"], " " * 4089 + "세 개\r\n",
     " " * 4089 + "3개\r\n", [], 0),
    ("5096 bytes are not too long", ["--text"], LONG_TEXT[:1700] + "\n",
     "3개 " + LONG_TEXT[4:1700] + "\n", [], 0),
]

# The longest item by mode: (what it shows, arguments, the limit, an item of
# `size` bytes and what it becomes, the short item and what it becomes, the
# kind of item in messages)
ITEM_LIMITS = [
    ("a numeral", ["-l"], 4096, lambda size: (" " * (size - 3) + "삼", "3"), ("삼", "3"),
     "invalid numeral"),
    ("a number, --to", ["--to"], 4096, lambda size: (" " * (size - 2) + "12", "십이"),
     ("12", "십이"), "invalid number"),
    ("a text", ["--text"], 65536, lambda size: (" " * (size - 7) + "세 개", " " * (size - 7) + "3개"),
     ("세 개", "3개"), "text"),
    ("a text, --to", ["--text", "--to"], 65536,
     lambda size: (" " * (size - 4) + "3개", " " * (size - 4) + "세 개"), ("3개", "세 개"), "text"),
]


def item_limit_rows():
    """For each mode of ITEM_LIMITS, (what it shows, arguments, the items,
    standard output, messages, exit status): an item of the limit's size is
    converted, one of a byte more is too long, at each --invalid mode."""
    for name, args, limit, item_of, (short, short_out), kind in ITEM_LIMITS:
        item, converted = item_of(limit)
        assert len(item.encode()) == limit
        yield (f"{name}: {limit} bytes are not too long", args, [item, short],
               f"{converted}\n{short_out}\n", [], 0)
        long_item = " " + item
        message = f"korean-numeral: {kind} '{' ' * 40}...': longer than {limit} bytes"
        passed = f"{short_out}\n{long_item}\n{short_out}\n"
        for mode, stdout, messages, status in (("abort", f"{short_out}\n", [message], 2),
                                               ("fail", passed, [message], 2),
                                               ("warn", passed, [message], 0),
                                               ("ignore", passed, [], 0)):
            yield (f"{name}: {limit + 1} bytes, --invalid={mode}", [*args, f"--invalid={mode}"],
                   [short, long_item, short], stdout, messages, status)

# Each argument a text, ended with the terminator: (what it shows,
# arguments, standard output, messages, exit status)
TEXT_ARGUMENT_ROWS = [
    ("each argument a text", ["--text", "세 개", "오늘은 일이 많다.", ""], "3개\n오늘은 일이 많다.\n\n",
     [], 0),
    ("--to", ["--text", "--to", "사과 3개와 12개", "3개"], "사과 세 개와 열두 개\n세 개\n", [], 0),
    ("-z", ["--text", "-z", "세 개", "스무 살"], "3개\x0020살\x00", [], 0),
    ("a newline is the argument's", ["--text", "세 개\n스무 살"], "3개\n20살\n", [], 0),
    ("a field of an argument", ["--text", "-d", ",", "--field=2", "세 개,세 개"], "세 개,3개\n",
     [], 0),
    ("options after texts", ["세 개", "--text"], "3개\n", [], 0),
    ("an argument too long", ["--text", "--invalid=fail", LONG_TEXT, "세 개"],
     f"{LONG_TEXT}\n3개\n", [TOO_LONG], 2),
]

# Options that do not go with --text: (what it shows, arguments, message)
TEXT_USAGE_ROWS = [
    ("--lenient", ["--text", "--lenient"],
     "korean-numeral: --text finds numbers in running text and --lenient reads one numeral: "
     "choose one"),
    ("--number-only", ["-n", "--text"],
     "korean-numeral: --text keeps each number's counter and --number-only leaves it out: "
     "choose one"),
    ("--counter", ["--text", "--to", "--counter=개"],
     "korean-numeral: --text keeps each number's counter and --counter gives one: choose one"),
    ("--counter without --to", ["--text", "--counter=개"],
     "korean-numeral: --text keeps each number's counter and --counter gives one: choose one"),
    *((f"--to={style}", ["--text", f"--to={style}"],
       "korean-numeral: --text spells numbers out as running text does: --to takes no STYLE "
       "with it") for style in ("hangul", "spaced", "nat")),
    ("--lines and a text", ["--text", "-l", "세 개"],
     "korean-numeral: --lines reads standard input and takes no NUMERAL ('세 개')"),
]

MAN_PAGE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "man",
                        "korean-numeral.1")


class TextTest(Checks):
    """--text through the program's bytes."""

    def test_text(self):
        self.check_rows(TEXT_ROWS)

    def test_arguments(self):
        self.check_rows((n, a, b"", o, m, s) for n, a, o, m, s in TEXT_ARGUMENT_ROWS)

    def test_the_longest_item_by_mode(self):
        # Lines, and the same items as arguments.
        rows = list(item_limit_rows())
        self.check_rows((n, a, "".join(f"{i}\n" for i in items), o, m, s)
                        for n, a, items, o, m, s in rows)
        self.check_rows((f"{n}, arguments", [x for x in a if x != "-l"] + ["--", *items], b"", o,
                         m, s) for n, a, items, o, m, s in rows)

    def test_a_paragraph_a_line(self):
        # A line of 60,000 bytes: the rows of the table, a number at the
        # line's start and end and the rest spread through sentences without
        # any number. Each row but the last ends its sentence, so that no
        # number reads on into the next sentence's words.
        with open(os.path.join(DATA, "no_numbers.txt"), encoding="utf-8") as sentences:
            fillers = [line.rstrip("\n") for line in sentences
                       if line.strip() and not line.startswith("#")]
        rows = read_table("text_cases.tsv")
        size = 60_000
        for direction, args in (("written", ["--text"]), ("spoken", ["--text", "--to"])):
            cases = [(row[1], row[2]) for row in rows if row[0] == direction]
            ends = ["" if given[-1] in ".?!" else "." for given, _ in cases]
            ends[-1] = ""
            # Sentences go round the gaps between rows while they fit.
            gaps = [[] for _ in cases[1:]]
            used = sum(len(given.encode()) + len(end) + 1 for (given, _), end in zip(cases, ends))
            placed = 0
            while used + len(fillers[placed % len(fillers)].encode()) + 1 < size:
                filler = fillers[placed % len(fillers)]
                gaps[placed % len(gaps)].append(filler)
                used += len(filler.encode()) + 1
                placed += 1
            self.assertGreater(placed, 1000)
            # Blanks after the first sentence make up the rest.
            gaps[0].insert(0, " " * (size - used))

            def line(rewritten):
                parts = [rewritten[0] + ends[0]]
                for (i, gap), end in zip(enumerate(gaps, 1), ends[1:]):
                    parts += [*gap, rewritten[i] + end]
                return " ".join(parts)
            given = line([given for given, _ in cases])
            expected = line([expected for _, expected in cases])
            self.assertEqual(len(given.encode()), size)
            for given_as, argv, stdin in (("a line", args, f"{given}\n"),
                                          ("an argument", [*args, "--", given], "")):
                with self.subTest(direction, given_as=given_as):
                    self.assertEqual(run(argv, text(stdin)),
                                     (text(f"{expected}\n"), b"", 0))

    def test_every_case_of_the_table(self):
        # The rows of one direction in one run, a line each and an argument
        # each; the spoken ones' results written again give `back`.
        rows = [dict(zip(("direction", "input", "expected", "back"), row + [""]))
                for row in read_table("text_cases.tsv")]
        spoken = [row for row in rows if row["direction"] == "spoken"]
        ways = [
            ("written", ["--text"], [(r["input"], r["expected"]) for r in rows
                                     if r["direction"] == "written"]),
            ("spoken", ["--text", "--to"], [(r["input"], r["expected"]) for r in spoken]),
            ("spoken, written again", ["--text"],
             [(r["expected"], r["back"] or r["input"]) for r in spoken]),
        ]
        for name, args, cases in ways:
            self.assertGreater(len(cases), 50)
            inputs = [given for given, _ in cases]
            for given_as, argv, stdin in (("lines", args, "".join(f"{i}\n" for i in inputs)),
                                          ("arguments", [*args, "--", *inputs], "")):
                out, err, status = run(argv, text(stdin))
                self.assertEqual((err, status), (b"", 0), (name, given_as))
                lines = out.decode().split("\n")
                self.assertEqual(len(lines), len(cases) + 1, (name, given_as))
                for (given, expected), got in zip(cases, lines):
                    with self.subTest(name, given_as=given_as, input=given):
                        self.assertEqual(got, expected)

    def test_no_sentence_changes(self):
        with open(os.path.join(DATA, "no_numbers.txt"), "rb") as sentences:
            whole = sentences.read()
        self.assertGreater(whole.count(b"\n"), 700)
        for args in (["--text"], ["--text", "--to"]):
            with self.subTest(args=args):
                self.assertEqual(run(args, whole), (whole, b"", 0))
                self.assertEqual(run([*args, "-z"], whole.replace(b"\n", b"\0")),
                                 (whole.replace(b"\n", b"\0"), b"", 0))

    def test_lines_rewritten_as_their_arguments_are(self):
        # Whole lines are rewritten straight into the output; an argument
        # still goes the way of every item. Lines to the longest item's
        # size, with LF and with CR LF, the CR no part of the item.
        rows = read_table("text_cases.tsv")
        for direction, args, number, digits in (("written", ["--text"], "세 개", "3개"),
                                                ("spoken", ["--text", "--to"], "3개", "세 개")):
            items = [row[1] for row in rows if row[0] == direction]
            for size in (65534, 65535, 65536):
                items.append(" " * (size - len(number.encode())) + number)
            with self.subTest(direction):
                out, err, status = run([*args, "--", *items])
                self.assertEqual((err, status), (b"", 0))
                self.assertEqual(run(args, text("".join(f"{i}\n" for i in items))),
                                 (out, b"", 0))
                for size in (65534, 65535, 65536):
                    pad = " " * (size - len(number.encode()))
                    self.assertEqual(run(args, text(f"{pad}{number}\r\n{number}\r\n")),
                                     (text(f"{pad}{digits}\r\n{digits}\r\n"), b"", 0), size)

    def test_a_text_cut_by_reads(self):
        # The program waits in a read after each piece but the last.
        rows = [
            (["--text"], ["세 ".encode(), "개".encode()[:2], "개를\r".encode()[2:], b"\n"],
             "3개를\r\n"),
            (["--text", "--to"], [b"\xef", b"\xbb\xbf1", "2개 ".encode(), b"3\xea", b"\xb0\x9c\n"],
             "\ufeff열두 개 세 개\n"),
            (["--text"], [(" " * 4089 + "세 개").encode(), b"\r", b"\n"], " " * 4089 + "3개\r\n"),
            # A text of the longest, held back whole until its line ends.
            (["--text"], [(" " * 65529 + "세 개").encode(), b"\r", b"\n"], " " * 65529 + "3개\r\n"),
        ]
        for args, pieces, stdout in rows:
            with self.subTest(args=args, pieces=pieces[:2]):
                with subprocess.Popen([ARGS.program, *args], stdin=subprocess.PIPE,
                                      stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                      env=environment()) as child:
                    for piece in pieces[:-1]:
                        child.stdin.write(piece)
                        child.stdin.flush()
                        time.sleep(0.1)
                    out, err = child.communicate(pieces[-1], timeout=TIMEOUT)
                self.assertEqual((out, err, child.returncode), (stdout.encode(), b"", 0))

    def test_answers_each_line_at_once(self):
        with subprocess.Popen([ARGS.program, "--text"], stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, env=environment()) as child:
            for line, answer in (("세 개\n", "3개\n"), ("오늘은\n", "오늘은\n")):
                child.stdin.write(line.encode())
                child.stdin.flush()
                self.assertEqual(child.stdout.readline(), answer.encode())
            child.stdin.close()
            self.assertEqual(child.wait(timeout=TIMEOUT), 0)

    def test_full_output(self):
        rows = [(["--text"], "세 개\n".encode()), (["--text", "--to"], "3개\n".encode() * 100_000),
                (["--text", "세 개"], b""), (["--text", "--to", "오늘은"], b"")]
        for args, stdin in rows:
            with self.subTest(args=args):
                with open("/dev/full", "wb") as full:
                    out, err, status = run(args, stdin, stdout=full)
                self.assertEqual((err, status),
                                 (b"korean-numeral: write error: No space left on device\n", 1))

    def test_usage_errors(self):
        for name, args, message in TEXT_USAGE_ROWS:
            with self.subTest(name):
                self.assertEqual(run(args, "세 개\n".encode()),
                                 (b"", f"{message}\n{TRY}\n".encode(), 1))

    def test_help_and_man_page_tell_of_it(self):
        out, _, _ = run(["--help"])
        self.assertIn(b"--text [--to]", out)
        self.assertIn(b"      --text ", out)
        with open(MAN_PAGE, encoding="utf-8") as man:
            page = man.read()
        self.assertIn(".B \\-\\-text\n", page)  # its entry among the options
        self.assertIn(".B korean-numeral \\-\\-text", page)  # in the synopsis

    def test_memory_does_not_grow_with_the_input(self):
        small = BoundedMemoryTest.baseline_kib(self)
        size = BoundedMemoryTest.SIZE

        # One line of 200 MiB, which passes unchanged as too long.
        block = "세 개 ".encode() * (1 << 17)

        def one_line(f):
            for _ in range(size // len(block)):
                f.write(block)
            f.write(b"\n")

        length, tail, status, peak = peak_kib_of(["--text", "--invalid=ignore"], one_line)
        self.assertEqual((length, tail, status),
                         (len(block) * (size // len(block)) + 1, (block + b"\n")[-64:], 0))
        self.assertLess(peak, small + 4096)
        # Short lines, 50 MiB of them.
        lines = "사과 세 개와 배 열두 개를 샀다\n".encode() * (1 << 12)
        blocks = (size // 4) // len(lines)
        length, tail, status, peak = peak_kib_of(
            ["--text"], lambda f: [f.write(lines) for _ in range(blocks)])
        rewritten = "사과 3개와 배 12개를 샀다\n".encode()
        self.assertEqual((length, status), (len(rewritten) * (blocks << 12), 0))
        self.assertLess(peak, small + 4096)
        # Lines near the longest, each rewritten whole: 50 MiB of them.
        paragraph = "사과 세 개와 배 열두 개를 샀다. ".encode() * 1400 + b"\n"
        self.assertLess(len(paragraph), 65536)
        count = (size // 4) // len(paragraph)
        length, tail, status, peak = peak_kib_of(
            ["--text"], lambda f: [f.write(paragraph) for _ in range(count)])
        self.assertEqual((length, status), (len("사과 3개와 배 12개를 샀다. ".encode()) * 1400 * count
                                            + count, 0))
        self.assertLess(peak, small + 4096)


class LinkTest(unittest.TestCase):
    def test_needs_only_the_c_library(self):
        if ARGS.sanitized:
            self.skipTest("the sanitizers' and libFuzzer's runtimes need more libraries")
        dynamic = subprocess.run(["readelf", "-d", ARGS.program], stdout=subprocess.PIPE,
                                 check=True, timeout=TIMEOUT).stdout.decode()
        needed = set(re.findall(r"\(NEEDED\)\s+Shared library: \[([^\]]+)\]", dynamic))
        if ARGS.static:
            self.assertEqual(needed, set())
        else:
            self.assertIn("libc.so.6", needed)
            self.assertLessEqual(needed, {"libc.so.6", "libm.so.6"})


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--interrupting-handler", required=True)
    parser.add_argument("--sanitized", action="store_true")
    parser.add_argument("--static", action="store_true")
    ARGS, rest = parser.parse_known_args()
    ARGS.interrupting_handler = os.path.abspath(ARGS.interrupting_handler)
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)


if __name__ == "__main__":
    main()
