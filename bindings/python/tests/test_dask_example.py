"""examples/dask/convert_numerals.py on a corpus made of the shared tables:
each row's value is what parse() gives its text, or empty."""
import csv
import subprocess
import sys

import pytest

import korean_numeral
from conftest import ROOT, table

pytest.importorskip("dask.dataframe")
pytest.importorskip("distributed")


def expected(text):
    try:
        return str(korean_numeral.parse(text))
    except korean_numeral.NumeralError:
        return ""


def test_the_example_converts_a_column_of_a_folder_of_files(tmp_path):
    texts = [row[0] for row in table("read_forms.tsv") + table("read_errors.tsv")] + [""]
    source = tmp_path / "in"
    source.mkdir()
    rows = 0
    for part in range(3):
        with open(source / f"corpus-{part}.csv", "w", encoding="utf-8", newline="") as f:
            out = csv.writer(f)
            out.writerow(["id", "text", "note"])
            for i, text in enumerate(texts[part::3] * 50):
                out.writerow([f"{part}-{i}", text, "비고, \"따옴표\""])
                rows += 1
    subprocess.run(
        [sys.executable, str(ROOT / "examples" / "dask" / "convert_numerals.py"),
         str(source / "*.csv"), "text", str(tmp_path / "out"), "2"],
        check=True, timeout=300,
    )
    converted = []
    for path in sorted((tmp_path / "out").glob("part-*.csv")):
        with open(path, encoding="utf-8", newline="") as f:
            converted.extend(csv.DictReader(f))
    assert len(converted) == rows
    for row in converted:
        assert row["value"] == expected(row["text"]), row
        assert row["note"] == "비고, \"따옴표\""
