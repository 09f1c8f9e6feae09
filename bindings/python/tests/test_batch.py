"""parse_many: iterables of every kind, pandas' meaning of `errors`, missing
values, and threads converting at once."""
import concurrent.futures
import decimal
import fractions
import math

import pytest

import korean_numeral
from korean_numeral import NumeralError

TEXTS = ["만이천삼백십", "세 개", "삼 점 일사", "이와 삼분의 일", "마이너스 오", "1,234"]
VALUES = [12310, 3, decimal.Decimal("3.14"), fractions.Fraction(7, 3), -5, 1234]


@pytest.mark.parametrize("make", [list, tuple, iter, lambda t: (x for x in t), dict.fromkeys])
def test_takes_any_iterable_of_str(make):
    assert korean_numeral.parse_many(make(TEXTS)) == VALUES


def test_takes_a_data_frames_column():
    pandas = pytest.importorskip("pandas")
    column = pandas.Series(TEXTS + [None, math.nan])
    assert korean_numeral.parse_many(column.values) == VALUES + [None, None]
    assert korean_numeral.parse_many(column) == VALUES + [None, None]


def test_empty():
    assert korean_numeral.parse_many([]) == []


# (items, errors, what parse_many gives); an exception type where it raises.
ERRORS = [
    (["삼", "천천", "사"], "raise", NumeralError),
    (["삼", "천천", "사"], "coerce", [3, None, 4]),
    (["삼", "천천", "사"], "ignore", ["삼", "천천", "사"]),
    (["삼", None, math.nan], "raise", [3, None, None]),
    (["삼", b"4", "사"], "raise", TypeError),
    (["삼", b"4", "사"], "coerce", [3, None, 4]),
    (["삼", 4, "사"], "ignore", ["삼", 4, "사"]),
    (["삼", "사"], "ignore", [3, 4]),
]


@pytest.mark.parametrize("items, errors, expected", ERRORS)
def test_errors_as_pandas_to_numeric_takes_them(items, errors, expected):
    if isinstance(expected, type):
        with pytest.raises(expected):
            korean_numeral.parse_many(items, errors=errors)
    else:
        result = korean_numeral.parse_many(items, errors=errors)
        assert len(result) == len(expected)
        for got, want in zip(result, expected):
            assert got is want or got == want


def test_a_numeral_error_names_its_item():
    # Past the first of the batches that are converted at a time.
    texts = ["삼"] * 10_000 + ["세 원"] + ["사"] * 10
    with pytest.raises(NumeralError) as caught:
        korean_numeral.parse_many(texts)
    error = caught.value
    assert (error.index, error.position, error.reason, error.text) == (
        10_000, 2, "counter_takes_sino", "세 원")
    assert error.__notes__ == ["item 10000 of the batch"]


@pytest.mark.parametrize("errors", ["strict", None, 3])
def test_errors_is_one_of_three(errors):
    with pytest.raises(ValueError, match="'raise', 'coerce' or 'ignore'"):
        korean_numeral.parse_many(TEXTS, errors=errors)


@pytest.mark.parametrize("texts", ["삼십", b"30", None, 3])
def test_a_single_text_is_no_batch(texts):
    with pytest.raises(TypeError):
        korean_numeral.parse_many(texts)


def test_arguments_by_name():
    assert korean_numeral.parse_many(texts=["삼"], errors="coerce") == [3]
    with pytest.raises(TypeError):
        korean_numeral.parse_many(["삼"], texts=["사"])
    with pytest.raises(TypeError):
        korean_numeral.parse_many(["삼"], error="coerce")
    with pytest.raises(TypeError):
        korean_numeral.parse_many()


def test_batches_across_chunks_agree_with_one_at_a_time():
    texts = [f"{n}만 {n % 7}천{'😀' if n % 3 == 0 else ''}" for n in range(1, 30_000)]
    one_at_a_time = []
    for text in texts:
        try:
            one_at_a_time.append(korean_numeral.parse(text))
        except NumeralError:
            one_at_a_time.append(None)
    assert korean_numeral.parse_many(texts, errors="coerce") == one_at_a_time
    assert None in one_at_a_time


def test_threads_converting_at_once():
    numbers = range(1, 10_000)
    texts = [f"{n}억 {n % 9999 + 1}만 {n % 997 + 1}" for n in numbers]
    expected = [n * 10**8 + (n % 9999 + 1) * 10**4 + n % 997 + 1 for n in numbers]
    with concurrent.futures.ThreadPoolExecutor(max_workers=8) as pool:
        batches = list(pool.map(korean_numeral.parse_many, [texts] * 16))
        singles = list(pool.map(korean_numeral.parse, texts))
    assert all(batch == expected for batch in batches)
    assert singles == expected
