"""NumeralError's message is the korean-numeral program's, word for word,
for every text of the error table and those of test_text.py that a command
line can hold: where KOREAN_NUMERAL_PROGRAM names a built program."""
import os
import subprocess

import pytest

import korean_numeral
from conftest import table
from test_text import POSITIONS

PROGRAM = os.environ.get("KOREAN_NUMERAL_PROGRAM")

pytestmark = pytest.mark.skipif(not PROGRAM, reason="KOREAN_NUMERAL_PROGRAM names no program")


def test_the_messages_are_the_programs():
    texts = [row[0] for row in table("read_errors.tsv")]
    # An argument holds no NUL, and no lone surrogate, which UTF-8 cannot.
    texts += [t for t, _, _ in POSITIONS if "\0" not in t and not any(0xD800 <= ord(c) <= 0xDFFF for c in t)]
    run = subprocess.run(
        [PROGRAM, "--invalid=warn", "--", *texts], capture_output=True, encoding="utf-8",
        check=True, timeout=60)
    program = [line.removeprefix("korean-numeral: ") for line in run.stderr.splitlines()]
    ours = []
    for text in texts:
        with pytest.raises(korean_numeral.NumeralError) as caught:
            korean_numeral.parse(text)
        ours.append(str(caught.value))
    assert program == ours
