"""Texts as Python holds them: positions counted in code points, characters
outside the BMP, combining marks, lone surrogates, str subclasses, what is
no str, and very long texts."""
import pickle

import pytest
from hypothesis import given
from hypothesis import strategies as st

import korean_numeral
from korean_numeral import NumeralError


def error_of(text, start=None):
    with pytest.raises(NumeralError) as caught:
        if start is None:
            korean_numeral.parse(text)
        else:
            korean_numeral.parse_prefix(text, start)
    return caught.value


def test_the_message_is_the_programs():
    assert str(error_of("천천")) == "invalid numeral '천천': character 2: a small unit out of place"
    assert isinstance(error_of("천천"), ValueError)


# (text, position, message) where characters beyond the BMP, combining
# marks and surrogates stand before or at the place the reading stops.
POSITIONS = [
    ("😀천천", 0, "invalid numeral '😀천천': character 1: not a numeral character"),
    ("천😀", 1, "invalid numeral '천😀': character 2: not a numeral character"),
    ("천천😀", 1, "invalid numeral '천천😀': character 2: a small unit out of place"),
    ("삼\u0301십", 1, "invalid numeral '삼\u0301십': character 2: not a numeral character"),
    ("𝟑천천", 0, "invalid numeral '𝟑천천': character 1: not a numeral character"),
    # A lone surrogate is no character a number has; a message shows it as
    # the program shows an ill-formed part.
    ("삼\ud800", 1, "invalid numeral '삼\ufffd': character 2: not a numeral character"),
    ("\udfff", 0, "invalid numeral '\ufffd': character 1: not a numeral character"),
    ("", 0, "invalid numeral '': character 1: no numeral"),
    ("\u3000", 1, "invalid numeral '\u3000': character 2: no numeral"),
    # As the program shows them: controls, invisible characters and a
    # backslash quoted, at most 40 characters.
    ("a\tb", 0, "invalid numeral 'a\\tb': character 1: not a numeral character"),
    ("\\\x00\x1b", 0, "invalid numeral '\\\\\\0\\x1B': character 1: not a numeral character"),
    ("\u200b\u2067\ufeff\x85", 0,
     "invalid numeral '\\u200B\\u2067\\uFEFF\\u0085': character 1: not a numeral character"),
    ("삼" * 41, 1,
     f"invalid numeral '{'삼' * 40}...': character 2: a digit cannot follow a digit"),
]


@pytest.mark.parametrize("text, position, message", POSITIONS)
def test_positions_count_code_points(text, position, message):
    error = error_of(text)
    assert error.position == position
    assert str(error) == message


@given(
    st.text(alphabet="일이삼십백천만억 세개", min_size=1, max_size=12),
    st.lists(
        st.tuples(st.integers(min_value=0, max_value=12), st.sampled_from(["😀", "\u0301", "𝟑", "\ud800", "x"])),
        max_size=3,
    ),
)
def test_a_character_outside_the_bmp_is_one_position(text, inserted):
    """Whatever characters are put in, the reading stops where it stops for
    the same text with a plain 'x' in their places."""
    chars = list(text)
    plain = list(text)
    for at, c in inserted:
        chars.insert(at, c)
        plain.insert(at, "x")
    text, plain = "".join(chars), "".join(plain)
    try:
        korean_numeral.parse(plain)
    except NumeralError as expected:
        assert error_of(text).position == expected.position
    else:
        assert korean_numeral.parse(text) == korean_numeral.parse(plain)


def test_parse_prefix_counts_from_the_start_of_the_text():
    text = "😀 그는 세 개를 샀다"
    reading = korean_numeral.parse_prefix(text, 5)
    assert (reading.value, reading.counter, reading.span) == (3, "개", (5, 8))
    assert text[reading.start : reading.end] == "세 개"
    assert korean_numeral.parse_prefix("15만 원이다").span == (0, 5)
    error = error_of("😀 천천", 1)
    assert (error.position, error.reason) == (1, "empty")
    assert error_of("😀x", 1).position == 1
    assert korean_numeral.parse_prefix(text="삼십 사십", start=3).value == 40


@pytest.mark.parametrize("start", [-1, 6, 2**40])
def test_parse_prefix_starts_within_the_text(start):
    with pytest.raises(IndexError):
        korean_numeral.parse_prefix("삼십 사십", start)


def test_a_str_subclass_is_a_str():
    class Text(str):
        def __str__(self):
            return "사"

    assert korean_numeral.parse(Text("삼십")) == 30
    assert korean_numeral.read(Text("세 개")).counter == "개"
    assert korean_numeral.evaluate(Text("약 삼천")) == 3000
    assert korean_numeral.parse_many([Text("삼"), Text("십")]) == [3, 10]
    assert error_of(Text("천천")).text == "천천"


@pytest.mark.parametrize("function", [
    korean_numeral.parse, korean_numeral.read, korean_numeral.parse_prefix,
    korean_numeral.evaluate, korean_numeral.evaluate_float,
])
@pytest.mark.parametrize("argument", [b"3", bytearray(b"3"), None, 3, ["삼"]])
def test_what_is_no_str_is_a_type_error(function, argument):
    with pytest.raises(TypeError, match="takes a str"):
        function(argument)


def test_very_long_texts():
    blanks = " " * 1_000_000
    assert korean_numeral.parse(blanks + "만 이천삼백십" + blanks) == 12310
    reading = korean_numeral.read(blanks + "세 개" + blanks)
    assert reading.span == (1_000_000, 1_000_003)
    error = error_of(blanks + "천천")
    assert error.position == 1_000_001
    assert str(error).startswith("invalid numeral '" + " " * 40 + "...': character 1000002: ")
    assert error_of("삼" * 1_000_000).position == 1
    astral = "😀" * 1_000_000
    assert error_of("십" + astral).position == 1
    assert korean_numeral.parse_prefix(astral + "삼십", 1_000_000).value == 30
    # The evaluator examines only the first 200 characters.
    assert korean_numeral.evaluate("십" * 199 + "만" + astral) == 19_900_000
    assert korean_numeral.evaluate("십" * 200 + "만" + astral) == 2000
    assert korean_numeral.evaluate(astral + "삼") == 0


def test_a_numeral_error_survives_pickling():
    with pytest.raises(NumeralError) as caught:
        korean_numeral.parse_many(["삼", "천천"])
    error = caught.value
    again = pickle.loads(pickle.dumps(error))
    assert (str(again), again.position, again.reason, again.index, again.text) == (
        str(error), 1, "misplaced_small_unit", 1, "천천")
    assert again.__notes__ == ["item 1 of the batch"]
