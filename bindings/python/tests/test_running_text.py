"""find(), to_written() and to_spoken() on running text: the shared tables
of sentences both ways, the sentences without numbers, what find() gives
for each kind of number, spans as the str's indexes whatever characters
stand before, the batch forms against the single calls, and threads."""
import concurrent.futures
import dataclasses
import decimal
import fractions
import math

import pytest
from hypothesis import given
from hypothesis import strategies as st

import korean_numeral
from conftest import lines, table
from korean_numeral import FoundNumber, find, to_spoken, to_spoken_many, to_written, to_written_many

REWRITE = {"written": to_written, "spoken": to_spoken}


def test_every_row_of_the_table(text_cases):
    for direction, text, expected, *_ in text_cases:
        assert REWRITE[direction](text) == expected, (direction, text)


def test_spoken_rows_come_back_written(text_cases):
    for direction, text, _, back in text_cases:
        if direction == "spoken":
            assert to_written(to_spoken(text)) == (back or text), text


def test_sentences_without_numbers_stay_as_they_are(no_numbers):
    for sentence in no_numbers:
        assert to_written(sentence) == sentence
        assert to_spoken(sentence) == sentence
        assert list(find(sentence)) == [], sentence
    assert to_written_many(no_numbers) == no_numbers
    assert to_spoken_many(no_numbers) == no_numbers


# (text, [(text, value, kind, counter, unit, spoken) of each number]).
FOUND = [
    ("사과 세 개를 샀다", [("세 개", 3, "quantity", "개", None, True)]),
    ("2024년에 졸업했다", [("2024년", 2024, "date", "년", None, False)]),
    ("오후 2시", [("2시", 2, "time", "시", None, False)]),
    ("14:05 출발", [("14:05", 14, "time", None, None, False)]),
    ("₩2,000", [("₩2,000", 2000, "money", None, "₩", False)]),
    ("값은 5,000원", [("5,000원", 5000, "money", "원", None, False)]),
    ("오천 원", [("오천 원", 5000, "money", "원", None, True)]),
    ("5km", [("5km", 5, "measure", None, "km", False)]),
    ("50%", [("50%", 50, "measure", None, "%", False)]),
    ("오십 퍼센트", [("오십 퍼센트", 50, "measure", "퍼센트", None, True)]),
    ("영하 오 도", [("영하 오 도", -5, "measure", "도", None, True)]),
    ("-3℃", [("-3℃", -3, "measure", None, "℃", False)]),
    ("010-1234-5678", [("010-1234-5678", "01012345678", "digit_string", None, None, False)]),
    ("공일공 일이삼사 오육칠팔로 전화", [
        ("공일공 일이삼사 오육칠팔", "01012345678", "digit_string", None, None, True)]),
    ("삼 점 일사", [("삼 점 일사", decimal.Decimal("3.14"), "decimal", None, None, True)]),
    ("3.14", [("3.14", decimal.Decimal("3.14"), "decimal", None, None, False)]),
    ("이분의 일", [("이분의 일", fractions.Fraction(1, 2), "fraction", None, None, True)]),
    ("1/2", [("1/2", fractions.Fraction(1, 2), "fraction", None, None, False)]),
    ("첫 번째", [("첫 번째", 1, "ordinal", "번째", None, True)]),
    ("제3장", [("제3장", 3, "ordinal", "장", None, False)]),
    ("삼백이십", [("삼백이십", 320, "cardinal", None, None, True)]),
    ("세 개와 다섯 개", [
        ("세 개", 3, "quantity", "개", None, True), ("다섯 개", 5, "quantity", "개", None, True)]),
    ("이천이십사 년 삼월 십오 일", [
        ("이천이십사 년", 2024, "date", "년", None, True), ("삼월", 3, "date", "월", None, True),
        ("십오 일", 15, "date", "일", None, True)]),
]


@pytest.mark.parametrize("text, expected", FOUND)
def test_what_find_gives(text, expected):
    found = list(find(text))
    assert [(f.text, f.value, f.kind, f.counter, f.unit, f.spoken) for f in found] == expected
    # 1 == Decimal(1) == Fraction(1): the types too.
    assert [type(f.value) for f in found] == [type(e[1]) for e in expected]
    for f in found:
        assert text[f.start : f.end] == f.text
        assert f.span == (f.start, f.end)


def test_a_found_number_is_immutable():
    found = next(find("세 개"))
    assert isinstance(found, FoundNumber)
    with pytest.raises(dataclasses.FrozenInstanceError):
        found.value = 4
    assert found == FoundNumber(3, "quantity", "세 개", 0, 3, "개", None, True)


def test_find_is_an_iterator():
    numbers = find("세 개와 다섯 개")
    assert iter(numbers) is numbers
    assert next(numbers).value == 3
    assert next(numbers).value == 5
    with pytest.raises(StopIteration):
        next(numbers)
    assert list(numbers) == []
    with pytest.raises(TypeError):
        type(numbers)()


# Characters of one code point each, however many UTF-8 bytes or UTF-16
# units they take: beyond the BMP, combining marks, lone surrogates.
ODD = ["😀", "𝟑", "\u0301", "e\u0301", "\ud800", "\udfff", "\u3000", "a"]


@pytest.mark.parametrize("before", ODD + ["😀\u0301\ud800" * 3])
def test_spans_are_the_strs_indexes(before):
    text = before + " 사과 세 개와 010-1234-5678 " + before + " 오천 원"
    found = list(find(text))
    assert [f.text for f in found] == ["세 개", "010-1234-5678", "오천 원"]
    for f in found:
        assert text[f.start : f.end] == f.text
    assert found[0].start == len(before) + 4


def test_lone_surrogates_stay_as_they_were():
    assert to_written("\ud800세 개\udfff") == "\ud8003개\udfff"
    assert to_spoken("\udfff3개 \ud800") == "\udfff세 개 \ud800"
    assert to_written_many(["\ud800 세 개", "\udfff"]) == ["\ud800 3개", "\udfff"]


# The table's inputs, and every twentieth sentence without numbers.
TABLE_PIECES = [row[1] for row in table("text_cases.tsv")] + lines("no_numbers.txt")[::20]


@st.composite
def running_texts(draw):
    """Sentences of the tables and odd characters, joined by blanks."""
    pieces = draw(st.lists(st.one_of(st.sampled_from(TABLE_PIECES), st.sampled_from(ODD)),
                           max_size=6))
    return " ".join(pieces)


@given(st.text(alphabet=[c for c in ODD if len(c) == 1] + [" "], max_size=8), running_texts())
def test_what_stands_before_moves_the_spans_by_its_length(before, text):
    """A number's span in a text with any characters and a blank before
    it is its span in the text alone, moved by their length."""
    alone = list(find(text))
    moved = list(find(before + " " + text))
    shift = len(before) + 1
    assert [(f.text, f.value, f.kind, f.start + shift, f.end + shift) for f in alone] == [
        (f.text, f.value, f.kind, f.start, f.end) for f in moved]


@given(st.lists(running_texts(), max_size=20))
def test_the_batch_forms_are_the_single_calls(texts):
    assert to_written_many(texts) == [to_written(t) for t in texts]
    assert to_spoken_many(texts) == [to_spoken(t) for t in texts]


def test_batches_across_chunks_are_the_single_calls():
    # More items than a chunk converts at a time, and more characters.
    texts = [f"사과 {korean_numeral.format(n)} 개와 {n}명 😀" for n in range(1, 20_000)]
    texts += ["세 개 " * 100_000, "3개 " * 300_000, "😀"]
    assert to_written_many(texts) == [to_written(t) for t in texts]
    assert to_spoken_many(texts) == [to_spoken(t) for t in texts]


@pytest.mark.parametrize("make", [list, tuple, iter, lambda t: (x for x in t), dict.fromkeys])
def test_the_batch_forms_take_any_iterable(make):
    texts = ["세 개", "3개", "없다"]
    assert to_written_many(make(texts)) == ["3개", "3개", "없다"]
    assert to_spoken_many(make(texts)) == ["세 개", "세 개", "없다"]


def test_missing_values_give_none():
    assert to_written_many(["세 개", None, math.nan]) == ["3개", None, None]
    assert to_spoken_many([None, "3개"]) == [None, "세 개"]


@pytest.mark.parametrize("function", [find, to_written, to_spoken])
@pytest.mark.parametrize("argument", [b"3", bytearray(b"3"), None, 3, ["세 개"]])
def test_what_is_no_str_is_a_type_error(function, argument):
    with pytest.raises(TypeError, match="takes a str"):
        function(argument)


@pytest.mark.parametrize("function", [to_written_many, to_spoken_many])
def test_a_batch_takes_strs(function):
    with pytest.raises(TypeError, match=r"not bytes \(item 1\)"):
        function(["세 개", b"3"])
    for single in ["세 개", b"3", None, 3]:
        with pytest.raises(TypeError):
            function(single)


def test_a_str_subclass_is_a_str():
    class Text(str):
        pass

    assert [f.text for f in find(Text("세 개"))] == ["세 개"]
    for rewritten in [to_written(Text("세 개")), to_written(Text("없다")), to_spoken(Text("3개")),
                      *to_written_many([Text("세 개"), Text("없다")])]:
        assert type(rewritten) is str


def test_threads_converting_at_once(text_cases):
    texts = [row[1] for row in text_cases] * 40
    written = [to_written(t) for t in texts]
    spoken = [to_spoken(t) for t in texts]
    found = [list(find(t)) for t in texts[:500]]
    with concurrent.futures.ThreadPoolExecutor(max_workers=8) as pool:
        batches = list(pool.map(to_written_many, [texts] * 8))
        spoken_batches = list(pool.map(to_spoken_many, [texts] * 8))
        singles = list(pool.map(to_written, texts))
        finds = list(pool.map(lambda t: list(find(t)), texts[:500]))
    assert all(batch == written for batch in batches)
    assert all(batch == spoken for batch in spoken_batches)
    assert singles == written
    assert finds == found
