"""The examples of the module's docstrings and of its README hold."""
import doctest
import pathlib

import korean_numeral
import korean_numeral._core
import korean_numeral._types

README = pathlib.Path(__file__).resolve().parents[1] / "README.md"


def test_the_docstrings_examples():
    attempted = 0
    for module in (korean_numeral, korean_numeral._core, korean_numeral._types):
        result = doctest.testmod(module, optionflags=doctest.ELLIPSIS)
        assert result.failed == 0, module.__name__
        attempted += result.attempted
    assert attempted >= 10


def test_the_readmes_examples():
    result = doctest.testfile(str(README), module_relative=False, optionflags=doctest.ELLIPSIS)
    assert result.failed == 0 and result.attempted >= 5
