"""The lenient evaluator: exact values as int, and as float bit for bit as
the value is defined, in doubles rounded at each step."""
import struct

import pytest
from hypothesis import given
from hypothesis import strategies as st

import korean_numeral

DIGITS = "일이삼사오육칠팔구"
SMALL = "십백천"
LARGE = "만억조경해"


def in_doubles(text):
    """The value as it is defined: each character read in turn, in double
    arithmetic, at most 200 of them, skipping any that is no digit or unit
    (the alphabet below holds no 하나, read by two characters)."""
    group = total = pending = 0.0
    for c in text[:200]:
        if c in DIGITS:
            group += pending
            pending = float(DIGITS.index(c) + 1)
        elif c in SMALL:
            worth = 10.0 ** (SMALL.index(c) + 1)
            group += worth * pending if pending != 0 else worth
            pending = 0.0
        elif c in LARGE:
            group += pending
            pending = 0.0
            worth = 10000.0 ** (LARGE.index(c) + 1)
            total += worth * group if group != 0 else worth
            group = 0.0
    return (group + total) + pending


def bits(x):
    return struct.pack("<d", x)


@given(st.text(alphabet=DIGITS + SMALL + LARGE + "x 😀", max_size=260))
def test_evaluate_float_is_the_defined_value_bit_for_bit(text):
    assert bits(korean_numeral.evaluate_float(text)) == bits(in_doubles(text))


@given(st.text(alphabet=DIGITS + SMALL + LARGE + "x", max_size=260))
def test_evaluate_is_exact_and_agrees_below_2_to_53(text):
    exact = korean_numeral.evaluate(text)
    assert isinstance(exact, int) and exact >= 0
    if exact < 2**53:
        assert korean_numeral.evaluate_float(text) == exact


# (text, exact value, float value) where doubles round.
CASES = [
    ("약 삼천 명", 3000, 3000.0),
    ("", 0, 0.0),
    ("사과", 4, 4.0),
    ("하나", 1, 1.0),
    ("삼십\x00사십", 30, 30.0),
    ("구천구백구십구해 구천구백구십구경 구천구백구십구조 구천구백구십구억 구천구백구십구만 구천구백구십구",
     10**24 - 1, 1e24),
    # (10^16 + 7) rounds to 10^16 + 8 before the 3 is added: not the double
    # nearest the exact value.
    ("경칠삼", 10**16 + 10, 1.0000000000000012e16),
]


@pytest.mark.parametrize("text, exact, rounded", CASES)
def test_values(text, exact, rounded):
    assert korean_numeral.evaluate(text) == exact
    assert korean_numeral.evaluate_float(text) == rounded


def test_a_lone_surrogate_is_one_character_skipped():
    assert korean_numeral.evaluate("삼\ud800십") == 30
    # It counts as one of the 200 characters, as any other character does.
    assert korean_numeral.evaluate("\ud800" * 199 + "삼십") == 3
