from collections.abc import Iterable
from decimal import Decimal
from fractions import Fraction
from typing import Literal, TypeAlias

from ._types import NumeralError as NumeralError
from ._types import Reading as Reading

__version__: str

Number: TypeAlias = int | Decimal | Fraction
Style: TypeAlias = Literal["hangul", "spaced", "mixed", "financial", "native", "ordinal", "digits"]
Errors: TypeAlias = Literal["raise", "coerce", "ignore"]

def parse(text: str, /) -> Number: ...
def read(text: str, /) -> Reading: ...
def parse_prefix(text: str, start: int = 0) -> Reading: ...
def evaluate(text: str, /) -> int: ...
def evaluate_float(text: str, /) -> float: ...
def parse_many(texts: Iterable[str | None], errors: Errors = "raise") -> list[Number | None] | list[object]: ...
def format(
    value: Number | str | Reading,
    style: Style = "hangul",
    counter: str | None = None,
    *,
    counter_system: Literal["sino", "native"] | None = None,
    ordinal: Literal["jjae", "je"] | None = None,
) -> str: ...
def format_many(
    values: Iterable[Number | str | Reading],
    style: Style = "hangul",
    counter: str | None = None,
    *,
    counter_system: Literal["sino", "native"] | None = None,
    ordinal: Literal["jjae", "je"] | None = None,
) -> list[str]: ...
