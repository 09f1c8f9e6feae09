"""The shared tables of forms and errors, read through the module."""
import decimal

import pytest

import korean_numeral
from conftest import written_reading


def test_reads_every_form_of_the_table(read_forms):
    for row in read_forms:
        text, written = row[0], row[1]
        system = row[2] if len(row) > 2 else ""
        value, counter, ordinal = written_reading(written)
        reading = korean_numeral.read(text)
        assert reading.value == value, text
        assert type(reading.value) is type(value), text
        if isinstance(value, decimal.Decimal):
            # The digits as read, not the value alone: 1.30 is not 1.3.
            assert reading.value.as_tuple() == value.as_tuple(), text
        assert reading.counter == counter, text
        assert reading.ordinal == ordinal, text
        assert (reading.counter_system is None) == (counter is None), text
        if system:
            assert reading.counter_system == system, text
        assert text[reading.start : reading.end] == text.strip(" \t\u3000"), text
        assert korean_numeral.parse(text) == value, text


def test_says_why_each_text_of_the_table_is_no_number(read_errors):
    for row in read_errors:
        text, reason, position = row[0], row[1], int(row[2])
        suggestion = row[3] if len(row) > 3 and row[3] else None
        with pytest.raises(korean_numeral.NumeralError) as caught:
            korean_numeral.parse(text)
        error = caught.value
        assert (error.reason, error.position, error.suggestion) == (
            reason,
            position - 1,
            suggestion,
        ), text
        assert error.text == text
        expected = f"invalid numeral '{text}': character {position}: {error.description}"
        if suggestion is not None:
            expected += f": write {suggestion}"
        assert str(error) == expected


def test_read_raises_as_parse_does(read_errors):
    for row in read_errors:
        with pytest.raises(korean_numeral.NumeralError) as caught:
            korean_numeral.read(row[0])
        assert caught.value.reason == row[1]


def test_the_whole_table_in_one_batch(read_forms):
    texts = [row[0] for row in read_forms]
    assert korean_numeral.parse_many(texts) == [korean_numeral.parse(t) for t in texts]
