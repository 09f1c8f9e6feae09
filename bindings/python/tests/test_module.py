"""The module's face: its version, its stubs against what it holds, the help
it gives, and its errors' type."""
import ast
import inspect
import pathlib
import pydoc
import re

import korean_numeral
from conftest import ROOT

STUB = pathlib.Path(korean_numeral.__file__).with_name("__init__.pyi")


def test_the_version_is_the_librarys():
    cmake = (ROOT / "CMakeLists.txt").read_text(encoding="utf-8")
    assert korean_numeral.__version__ == re.search(r"project\(korean_numeral\s+VERSION\s+([0-9.]+)", cmake).group(1)


def stub_functions():
    tree = ast.parse(STUB.read_text(encoding="utf-8"))
    return {node.name: node for node in tree.body if isinstance(node, ast.FunctionDef)}


def parameters_of(node):
    a = node.args
    return (
        [p.arg for p in a.posonlyargs],
        [p.arg for p in a.args],
        [p.arg for p in a.kwonlyargs],
        len(a.defaults) + sum(d is not None for d in a.kw_defaults),
    )


def test_the_stubs_say_what_the_module_holds():
    assert STUB.with_name("py.typed").exists()
    functions = stub_functions()
    public = {n for n in korean_numeral.__all__ if callable(getattr(korean_numeral, n))}
    types = {n for n in public if inspect.isclass(getattr(korean_numeral, n))}
    assert types == {"FoundNumber", "NumeralError", "Reading"}
    assert set(functions) == public - types
    for name, node in functions.items():
        signature = inspect.signature(getattr(korean_numeral, name))
        kinds = inspect.Parameter
        positional_only = [p.name for p in signature.parameters.values() if p.kind == kinds.POSITIONAL_ONLY]
        either = [p.name for p in signature.parameters.values() if p.kind == kinds.POSITIONAL_OR_KEYWORD]
        keyword_only = [p.name for p in signature.parameters.values() if p.kind == kinds.KEYWORD_ONLY]
        defaults = sum(p.default is not p.empty for p in signature.parameters.values())
        assert parameters_of(node) == (positional_only, either, keyword_only, defaults), name


def test_help_shows_every_function_and_type():
    shown = pydoc.render_doc(korean_numeral, renderer=pydoc.plaintext)
    for name in korean_numeral.__all__:
        item = getattr(korean_numeral, name)
        if callable(item):
            assert item.__doc__ and item.__doc__.strip(), name
            first_line = inspect.getdoc(item).splitlines()[0]
            assert first_line in shown, name


def test_numeral_error_is_a_value_error():
    assert issubclass(korean_numeral.NumeralError, ValueError)
