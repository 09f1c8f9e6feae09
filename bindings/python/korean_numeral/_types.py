"""The module's Python types: the error that an invalid text raises, the
reading of a number with its counter, and a number found in running text.
The extension builds all three."""
from __future__ import annotations

import dataclasses
import decimal
import fractions

__all__ = ["FoundNumber", "NumeralError", "Reading"]

# A text shown in a message has at most this many characters, then "...",
# as the program shows it.
_SHOWN_CHARS = 40

_NAMED = {"\t": "\\t", "\n": "\\n", "\r": "\\r", "\0": "\\0", "\\": "\\\\"}

# Characters that show nothing, or move or end the line, shown by their
# code: the C1 controls, the soft hyphen, the Arabic letter mark, the
# zero-width and directional marks, the line and paragraph separators,
# the directional embeddings, overrides and isolates, the word joiner and
# invisible operators, and the byte order mark.
_BY_CODE = (
    (0x80, 0x9F), (0xAD, 0xAD), (0x61C, 0x61C), (0x200B, 0x200F), (0x2028, 0x202E),
    (0x2060, 0x2064), (0x2066, 0x2069), (0xFEFF, 0xFEFF),
)


def _shown_char(c: str) -> str:
    named = _NAMED.get(c)
    if named is not None:
        return named
    code = ord(c)
    if code < 0x20 or code == 0x7F:
        return f"\\x{code:02X}"
    if any(first <= code <= last for first, last in _BY_CODE):
        return f"\\u{code:04X}"
    if 0xD800 <= code <= 0xDFFF:
        # A lone surrogate is no character of UTF-8: shown as the program
        # shows an ill-formed part.
        return "\uFFFD"
    return c


def _shown(text: str) -> str:
    """`text` as the program's messages show an item: each character
    visible and countable, at most 40 of them, then "..."."""
    shown = "".join(_shown_char(c) for c in text[:_SHOWN_CHARS])
    return shown + "..." if len(text) > _SHOWN_CHARS else shown


class NumeralError(ValueError):
    """A text that is not a number.

    Its message is the program's: ``invalid numeral '천천': character 2: a
    small unit out of place``, counting characters from 1, with ``: write
    삼 원`` after it where the number has a better form.

    Attributes:
        text: the text read.
        position: the 0-based index in ``text`` of the first character
            that cannot stand where it does (``len(text)`` where the text
            ends too soon).
        reason: the reason's short name, such as ``'misplaced_small_unit'``.
        description: the reason as the message gives it.
        suggestion: the form to write instead (``'삼 원'`` for ``'세 원'``),
            or None.
        index: in a batch call, the index of the item; None otherwise.
    """

    text: str
    position: int
    reason: str
    description: str
    suggestion: str | None
    index: int | None

    def __init__(
        self,
        text: str,
        position: int,
        reason: str,
        description: str,
        suggestion: str | None = None,
        index: int | None = None,
    ) -> None:
        message = f"invalid numeral '{_shown(text)}': character {position + 1}: {description}"
        if suggestion is not None:
            message += f": write {suggestion}"
        super().__init__(message)
        self.text = text
        self.position = position
        self.reason = reason
        self.description = description
        self.suggestion = suggestion
        self.index = index
        if index is not None:
            self.add_note(f"item {index} of the batch")

    def __reduce__(self):
        # Whole across processes (a Dask worker's error reaches its client),
        # its notes with it.
        return (
            type(self),
            (self.text, self.position, self.reason, self.description, self.suggestion),
            self.__dict__,
        )


@dataclasses.dataclass(frozen=True, slots=True)
class Reading:
    """A number as read, with its counter and ordinal: ``read('스무 살')``
    is ``Reading(value=20, counter='살', counter_system='native',
    ordinal=None, start=0, end=4)``.

    Attributes:
        value: the number: an int, a decimal.Decimal with the digits as
            read, or a fractions.Fraction.
        counter: the counter word (``'개'``, ``'번째'``, ``'월'``), or None.
        counter_system: the numerals the counter's sense takes,
            ``'native'`` or ``'sino'`` (``'세 분'`` is the persons' 분,
            ``'삼 분'`` the minutes'); None without a counter.
        ordinal: ``'jjae'`` for the suffix 째 (첫째, 두 개째), ``'je'`` for
            the prefix 제 (제삼 장), or None.
        start, end: where the number stands in the text read, as a slice:
            ``text[start:end]`` is the number without blanks around it.
    """

    value: int | decimal.Decimal | fractions.Fraction
    counter: str | None = None
    counter_system: str | None = None
    ordinal: str | None = None
    start: int = 0
    end: int = 0

    @property
    def span(self) -> tuple[int, int]:
        """(start, end), as re.Match.span() gives it."""
        return (self.start, self.end)


@dataclasses.dataclass(frozen=True, slots=True)
class FoundNumber:
    """A number that find() found in running text: in ``'사과 세 개를 샀다'``,
    ``FoundNumber(value=3, kind='quantity', text='세 개', start=3, end=6,
    counter='개', unit=None, spoken=True)``.

    Attributes:
        value: the number, as parse() gives it: an int, a decimal.Decimal
            or a fractions.Fraction; for a time such as 14:05 the hour; for
            a digit string (010-1234-5678, 공일공 일이삼사 오육칠팔) a str of
            its digits, its leading zeros kept (``'01012345678'``).
        kind: what the number is: ``'cardinal'``, ``'ordinal'``,
            ``'decimal'``, ``'fraction'``, ``'date'`` (a year, month or
            day, each found on its own), ``'time'``, ``'digit_string'``,
            ``'money'``, ``'measure'`` or ``'quantity'``.
        text: the number as the text has it, ``text[start:end]`` of the
            text searched; a particle after it (세 개를) is left out.
        start, end: where it stands, as a slice of the text searched.
        counter: the counter or unit word after it (``'개'``, ``'원'``,
            ``'퍼센트'``), or None.
        unit: a unit's symbol written with the digits (``'km'``, ``'%'``,
            ``'℃'``, ``'₩'``), as the text has it, or None.
        spoken: True for a number in Hangul words, which to_written()
            writes with digits; False for one with digits, which
            to_spoken() spells out.
    """

    value: int | decimal.Decimal | fractions.Fraction | str
    kind: str
    text: str
    start: int
    end: int
    counter: str | None = None
    unit: str | None = None
    spoken: bool = False

    @property
    def span(self) -> tuple[int, int]:
        """(start, end), as re.Match.span() gives it."""
        return (self.start, self.end)
