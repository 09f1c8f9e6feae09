"""Korean numerals in Hangul, read to exact Python values and written.

    >>> import korean_numeral
    >>> korean_numeral.parse('만이천삼백십')
    12310
    >>> korean_numeral.read('스무 살').counter
    '살'
    >>> korean_numeral.format(3, counter='개')
    '세 개'

The strict reader: parse(), read(), parse_prefix() and parse_many(); the
lenient evaluator, which skips what is no numeral: evaluate() and
evaluate_float(); the writer: format() and format_many(); numbers in
running text: find(), to_written(), to_spoken() and their batch forms
to_written_many() and to_spoken_many(). A text that is no number raises
NumeralError, a ValueError whose message is the korean-numeral program's.

    >>> korean_numeral.to_written('사과 세 개와 배 열두 개를 샀다')
    '사과 3개와 배 12개를 샀다'

"""
from ._core import (
    __version__,
    evaluate,
    evaluate_float,
    find,
    format,
    format_many,
    parse,
    parse_many,
    parse_prefix,
    read,
    to_spoken,
    to_spoken_many,
    to_written,
    to_written_many,
)
from ._types import FoundNumber, NumeralError, Reading

# Shown, and pickled, as the module's own.
FoundNumber.__module__ = NumeralError.__module__ = Reading.__module__ = __name__

__all__ = [
    "FoundNumber",
    "NumeralError",
    "Reading",
    "__version__",
    "evaluate",
    "evaluate_float",
    "find",
    "format",
    "format_many",
    "parse",
    "parse_many",
    "parse_prefix",
    "read",
    "to_spoken",
    "to_spoken_many",
    "to_written",
    "to_written_many",
]
