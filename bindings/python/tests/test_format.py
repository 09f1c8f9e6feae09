"""format() and format_many(): round trips through the reader with Python's
own int, Decimal and Fraction, the shared table's forms written back, and
the values the formatter refuses."""
import decimal
import fractions
import math

import pytest
from hypothesis import given
from hypothesis import strategies as st

import korean_numeral
from conftest import digits_form, written_reading
from korean_numeral import format, parse, read

LIMIT = 10**24
WHOLE_STYLES = ["hangul", "spaced", "mixed", "financial", "native", "digits"]

wholes = st.integers(min_value=-(LIMIT - 1), max_value=LIMIT - 1)


def test_every_numeral_of_the_table(numerals):
    for value, style, text in numerals:
        assert format(int(value), style) == text, (value, style)
        assert format(value, style) == text, (value, style)


def test_every_number_of_the_table(numbers):
    for value, counter, system, ordinal, style, text in numbers:
        arguments = {
            "style": style,
            "counter": None if counter == "-" else counter,
            "counter_system": None if system == "-" else system,
            "ordinal": None if ordinal == "none" else ordinal,
        }
        # As digits, every one as the table gives it (5/100, 1.30).
        assert format(value, **arguments) == text, (value, arguments)
        # As Python's own number, where that holds the digits as given:
        # a Fraction is in its lowest terms.
        number = written_reading(value)[0]
        if digits_form(number) == value:
            assert format(number, **arguments) == text, (value, arguments)


@pytest.mark.parametrize("style", WHOLE_STYLES)
@given(n=wholes)
def test_whole_numbers_read_back_in_every_style(style, n):
    assert parse(format(n, style)) == n


@given(n=st.integers(min_value=1, max_value=LIMIT - 1))
def test_ordinals_read_back(n):
    reading = read(format(n, "ordinal"))
    assert (reading.value, reading.ordinal) == (n, "jjae")


@given(
    st.decimals(
        min_value=-(LIMIT - 1), max_value=LIMIT - 1, allow_nan=False, allow_infinity=False,
        places=None,
    ).filter(lambda d: -d.as_tuple().exponent <= 40)
)
def test_decimals_read_back_with_their_digits(d):
    back = parse(format(d))
    assert back == d
    if d.as_tuple().exponent < 0:
        assert back.as_tuple() == d.as_tuple() or (d.is_zero() and back.is_zero())


@given(
    st.fractions(max_denominator=10**12).filter(lambda f: abs(f.numerator) < LIMIT),
    st.sampled_from(["hangul", "spaced", "digits"]),
)
def test_fractions_read_back(f, style):
    assert parse(format(f, style)) == f


def test_every_form_of_the_table_is_written_back(read_forms):
    """A number read and written again reads the same; with digits it is
    the table's own `written` form."""
    for row in read_forms:
        text, written = row[0], row[1]
        reading = read(text)
        again = read(format(reading))
        assert (again.value, again.counter, again.counter_system, again.ordinal) == (
            reading.value, reading.counter, reading.counter_system, reading.ordinal), text
        # A Fraction is in its lowest terms, where the table keeps 5/100.
        if digits_form(reading.value) in written:
            assert format(reading, "digits") == written, text


# (value, arguments, numeral)
CASES = [
    (12310, {}, "만이천삼백십"),
    (12310, {"style": "spaced"}, "만 이천삼백십"),
    (12310, {"style": "mixed"}, "1만 2310"),
    (12310, {"style": "financial"}, "일만이천삼백일십"),
    (25, {"style": "native"}, "스물다섯"),
    (123, {"style": "native"}, "백스물셋"),
    (1, {"style": "ordinal"}, "첫째"),
    (12, {"style": "ordinal"}, "열두째"),
    (3, {"counter": "개"}, "세 개"),
    (20, {"counter": "살"}, "스무 살"),
    (20, {"counter": "세"}, "이십 세"),
    (1, {"counter": "번째"}, "첫 번째"),
    (3, {"counter": "분"}, "삼 분"),
    (3, {"counter": "분", "counter_system": "native"}, "세 분"),
    (3, {"counter": "장", "counter_system": "sino", "ordinal": "je"}, "제삼 장"),
    (3, {"counter": "개", "style": "digits"}, "3개"),
    (150000, {"counter": "원", "style": "digits"}, "150000원"),
    (-5, {}, "마이너스 오"),
    (decimal.Decimal("3.14"), {}, "삼 점 일사"),
    (decimal.Decimal("0.001"), {}, "영 점 영영일"),
    (decimal.Decimal("1.30"), {}, "일 점 삼영"),
    (decimal.Decimal("1E+3"), {}, "천"),
    (fractions.Fraction(1, 3), {}, "삼분의 일"),
    (fractions.Fraction(7, 3), {}, "이와 삼분의 일"),
    (fractions.Fraction(6, 3), {}, "이"),
    (fractions.Fraction(-1, 3), {}, "마이너스 삼분의 일"),
    ("12310", {}, "만이천삼백십"),
    ("3.10", {}, "삼 점 일영"),
    ("2 1/3", {}, "이와 삼분의 일"),
    ("1,234", {"counter": "원"}, "천이백삼십사 원"),
    (LIMIT - 1, {"style": "mixed"}, "9999해 9999경 9999조 9999억 9999만 9999"),
    (read("세 개"), {}, "세 개"),
    (read("세 개"), {"counter": "명"}, "세 명"),
    (read("제삼 장"), {"style": "digits"}, "제3장"),
]


@pytest.mark.parametrize("value, arguments, numeral", CASES)
def test_values(value, arguments, numeral):
    assert format(value, **arguments) == numeral


# (value, arguments, exception)
REFUSED = [
    (LIMIT, {}, ValueError),
    (-LIMIT, {}, ValueError),
    (2**200, {}, ValueError),
    (fractions.Fraction(1, LIMIT), {}, ValueError),
    (decimal.Decimal("1E+24"), {}, ValueError),
    (decimal.Decimal("0." + "1" * 41), {}, ValueError),
    (decimal.Decimal("NaN"), {}, ValueError),
    (decimal.Decimal("-Infinity"), {}, ValueError),
    ("삼", {}, ValueError),
    ("3개", {}, ValueError),
    ("", {}, ValueError),
    (True, {}, TypeError),
    (3.0, {}, TypeError),
    (None, {}, TypeError),
    (b"3", {}, TypeError),
    (3, {"style": "roman"}, ValueError),
    (3, {"style": None}, ValueError),
    (3, {"counter": "마일"}, ValueError),
    (3, {"counter": 3}, TypeError),
    (3, {"counter": "원", "counter_system": "native"}, ValueError),
    (3, {"counter_system": "native"}, ValueError),
    (3, {"ordinal": "th"}, ValueError),
]


@pytest.mark.parametrize("value, arguments, exception", REFUSED)
def test_what_it_refuses(value, arguments, exception):
    with pytest.raises(exception):
        format(value, **arguments)
    if value is not None:  # which format_many takes for a missing value
        with pytest.raises(exception):
            korean_numeral.format_many([1, value], **arguments)


def test_format_many_is_format_of_each():
    values = list(range(-50, 20_000, 7)) + [decimal.Decimal("3.14"), fractions.Fraction(1, 3), "12"]
    assert korean_numeral.format_many(values) == [format(v) for v in values]
    assert korean_numeral.format_many(iter(values), "digits", "개") == [
        format(v, "digits", "개") for v in values]
    assert korean_numeral.format_many([3, None, math.nan]) == ["삼", None, None]
    assert korean_numeral.format_many([]) == []


def test_format_many_names_the_item_it_refuses():
    with pytest.raises(ValueError) as caught:
        korean_numeral.format_many([1] * 10_000 + [LIMIT])
    assert caught.value.__notes__ == ["item 10000 of the batch"]


def test_a_counter_that_stands_only_after_je_asks_for_it():
    assert korean_numeral.format(2, counter="과", ordinal="je") == "제이 과"
    assert korean_numeral.format(2, "digits", "과", ordinal="je") == "제2과"
    for call in (lambda: korean_numeral.format(2, counter="과"),
                 lambda: korean_numeral.format_many([2], counter="과")):
        with pytest.raises(ValueError, match="with 과: it stands only after 제"):
            call()
