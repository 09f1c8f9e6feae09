"""The shared tables of tests/data, read as the C++ tests read them, and the
number a table's `written` field stands for, by the tests' own rules."""
from __future__ import annotations

import atexit
import decimal
import fractions
import pathlib
import shutil
import tempfile

import hypothesis
import hypothesis.configuration
import pytest

# Nothing of Hypothesis's left in the tree (its cache of Unicode's tables
# goes to a folder of its own), and the same examples on every run.
_hypothesis_home = tempfile.mkdtemp(prefix="korean-numeral-hypothesis-")
atexit.register(shutil.rmtree, _hypothesis_home, ignore_errors=True)
hypothesis.configuration.set_hypothesis_home_dir(_hypothesis_home)
hypothesis.settings.register_profile("tree", database=None, derandomize=True)
hypothesis.settings.load_profile("tree")

ROOT = pathlib.Path(__file__).resolve().parents[3]
DATA = ROOT / "tests" / "data"


def table(name: str) -> list[list[str]]:
    """The rows of a table: tab-separated fields, without its '#' lines and
    its header row."""
    rows = []
    header = True
    for line in (DATA / name).read_text(encoding="utf-8").splitlines():
        if not line or line.startswith("#"):
            continue
        if header:
            header = False
            continue
        rows.append(line.split("\t"))
    return rows


def lines(name: str) -> list[str]:
    """The sentences of a file of tests/data, one a line, without its '#'
    lines and empty ones."""
    return [
        line
        for line in (DATA / name).read_text(encoding="utf-8").splitlines()
        if line and not line.startswith("#")
    ]


def _take_digits(text: str) -> tuple[str, str]:
    n = 0
    while n < len(text) and text[n].isascii() and text[n].isdigit():
        n += 1
    return text[:n], text[n:]


def written_reading(written: str) -> tuple[object, str | None, str | None]:
    """(value, counter, ordinal) of a `written` field: 3개, 제3장, -5, 3.14,
    1/3, 2 1/3, 2개째."""
    ordinal = None
    if written.startswith("제"):
        ordinal = "je"
        written = written[1:]
    negative = written.startswith("-")
    if negative:
        written = written[1:]
    whole, rest = _take_digits(written)
    value: object
    if rest.startswith("."):
        digits, rest = _take_digits(rest[1:])
        value = decimal.Decimal(f"{'-' if negative else ''}{whole}.{digits}")
    elif rest.startswith("/"):
        denominator, rest = _take_digits(rest[1:])
        value = fractions.Fraction(int(whole), int(denominator))
    elif rest.startswith(" "):
        numerator, rest = _take_digits(rest[1:])
        denominator, rest = _take_digits(rest[1:])
        value = int(whole) + fractions.Fraction(int(numerator), int(denominator))
    else:
        value = int(whole)
    if negative and not isinstance(value, decimal.Decimal):
        value = -value
    counter: str | None = rest or None
    if counter == "째":
        ordinal, counter = "jjae", None
    elif counter is not None and counter.endswith("째") and counter != "번째":
        ordinal, counter = "jjae", counter[:-1]
    return value, counter, ordinal


def digits_form(value: object) -> str:
    """How a table's `value` field writes a Python number: -5, 3.14, 1/3,
    2 1/3."""
    if isinstance(value, fractions.Fraction) and value.denominator != 1:
        sign = "-" if value < 0 else ""
        whole, numerator = divmod(abs(value.numerator), value.denominator)
        return f"{sign}{f'{whole} ' if whole else ''}{numerator}/{value.denominator}"
    return str(value)


@pytest.fixture(scope="session")
def read_forms() -> list[list[str]]:
    rows = table("read_forms.tsv")
    assert len(rows) > 100
    return rows


@pytest.fixture(scope="session")
def read_errors() -> list[list[str]]:
    rows = table("read_errors.tsv")
    assert len(rows) > 20
    return rows


@pytest.fixture(scope="session")
def numbers() -> list[list[str]]:
    rows = table("numbers.tsv")
    assert len(rows) > 100
    return rows


@pytest.fixture(scope="session")
def numerals() -> list[list[str]]:
    rows = table("numerals.tsv")
    assert len(rows) > 50
    return rows


@pytest.fixture(scope="session")
def text_cases() -> list[list[str]]:
    rows = table("text_cases.tsv")
    assert len(rows) > 200
    return rows


@pytest.fixture(scope="session")
def no_numbers() -> list[str]:
    sentences = lines("no_numbers.txt")
    assert len(sentences) > 500
    return sentences
