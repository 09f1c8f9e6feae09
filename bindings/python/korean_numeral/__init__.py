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
evaluate_float(); the writer: format() and format_many(). A text that is
no number raises NumeralError, a ValueError whose message is the
korean-numeral program's.
"""
from ._core import (
    __version__,
    evaluate,
    evaluate_float,
    format,
    format_many,
    parse,
    parse_many,
    parse_prefix,
    read,
)
from ._types import NumeralError, Reading

# Shown, and pickled, as the module's own.
NumeralError.__module__ = Reading.__module__ = __name__

__all__ = [
    "NumeralError",
    "Reading",
    "__version__",
    "evaluate",
    "evaluate_float",
    "format",
    "format_many",
    "parse",
    "parse_many",
    "parse_prefix",
    "read",
]
