"""The Python module's speed, as ratios against what Python users have:
parse() in a loop against int() on the same values in digits, the batch
calls (parse_many(), format_many(), to_written_many(), to_spoken_many())
on one thread and on four, format() against num2words (a black box), and
the Dask example on four workers against one.

Usage: benchmark.py [--dask-megabytes N] [--skip-dask]
"""
import argparse
import concurrent.futures
import csv
import os
import pathlib
import random
import subprocess
import sys
import tempfile
import time

import korean_numeral

ROOT = pathlib.Path(__file__).resolve().parents[2]
EXAMPLE = ROOT / "examples" / "dask" / "convert_numerals.py"


def best_of(runs, work):
    """The least time of `runs` runs of work(), in seconds."""
    best = float("inf")
    for _ in range(runs):
        start = time.perf_counter()
        work()
        best = min(best, time.perf_counter() - start)
    return best


def values_of_every_size(count, seed):
    """Whole numbers spread over every magnitude below 10^12, as data holds
    them: each number of digits equally often."""
    rng = random.Random(seed)
    return [rng.randrange(10 ** (d - 1), 10**d) for d in (rng.randint(1, 12) for _ in range(count))]


def report(name, value, unit, target=None):
    line = f"{name}: {value:.3g}{unit}"
    if target is not None:
        line += f" (target {target})"
    print(line, flush=True)


def parse_against_int(values):
    numerals = korean_numeral.format_many(values)
    digits = [str(v) for v in values]
    assert korean_numeral.parse_many(numerals) == values
    parse = korean_numeral.parse
    t_int = best_of(3, lambda: [int(s) for s in digits])
    t_parse = best_of(3, lambda: [parse(s) for s in numerals])
    t_parse_digits = best_of(3, lambda: [parse(s) for s in digits])
    report("parse() / int(), numerals in Hangul", t_parse / t_int, "x", "at most 3x")
    report("parse() / int(), the same digits", t_parse_digits / t_int, "x")
    report("parse() per call", t_parse / len(values) * 1e9, " ns")
    return numerals


def batch_rates(name, batch, items, unit, target=None):
    """batch(items) on one thread, and on four at once, each the whole of
    `items`."""
    rate = len(items) / best_of(3, lambda: batch(items))
    report(f"{name}, one thread", rate / 1e6, f" M {unit}/s", target)
    threads = 4
    with concurrent.futures.ThreadPoolExecutor(threads) as pool:
        def all_at_once():
            list(pool.map(batch, [items] * threads))

        rate_threads = threads * len(items) / best_of(3, all_at_once)
    report(f"{name}, {threads} threads", rate_threads / 1e6, f" M {unit}/s")
    report(f"{name}, {threads} threads / one", rate_threads / rate, "x")


def batch_calls(values, numerals):
    batch_rates("parse_many()", korean_numeral.parse_many, numerals, "numerals", "at least 5 M/s")
    batch_rates("format_many()", korean_numeral.format_many, values, "values")
    # Sentences of running text, a number or two in each, spoken and written.
    spoken = [f"사과 {korean_numeral.format(v % 100, counter='개')}와 배 {n}를 샀다"
              for v, n in zip(values[:200_000], numerals)]
    written = korean_numeral.to_written_many(spoken)
    batch_rates("to_written_many()", korean_numeral.to_written_many, spoken, "sentences")
    batch_rates("to_spoken_many()", korean_numeral.to_spoken_many, written, "sentences")


def format_against_num2words(values):
    from num2words import num2words

    fmt = korean_numeral.format
    t_format = best_of(3, lambda: [fmt(v, style="spaced") for v in values])
    t_num2words = best_of(1, lambda: [num2words(v, lang="ko") for v in values])
    report("num2words(n, lang='ko') / format(n)", t_num2words / t_format, "x", "at least 50x")
    report("format() per call", t_format / len(values) * 1e9, " ns")
    # Where the two write a number otherwise, by kind, with an example of each.
    kinds = {
        "cardinals (spaced style)": [(v, fmt(v, style="spaced"), {}) for v in values[:2000]]
        + [(v, fmt(v, style="spaced"), {}) for v in range(0, 2000)],
        # Both write the native tail from 100 on (백한 번째).
        "ordinals (번째, native style)": [
            (v, fmt(v, "native", counter="번째"), {"to": "ordinal"}) for v in range(1, 300)],
    }
    for kind, cases in kinds.items():
        differ = []
        for v, ours, options in cases:
            try:
                theirs = num2words(v, lang="ko", **options)
            except Exception as e:  # num2words is a black box: any failure is an output
                theirs = f"<{type(e).__name__}>"
            if theirs != ours:
                differ.append((v, ours, theirs))
        print(f"  {kind}: {len(differ)} of {len(cases)} differ", end="")
        print("".join(f"; {v}: {ours} / {theirs}" for v, ours, theirs in differ[:4]))


def write_corpus(folder, megabytes, seed):
    """CSV files of `megabytes` MB in all: an id, a number as Koreans write
    it (in every style, with counters, some no number at all), and a note."""
    rng = random.Random(seed)
    styles = ["hangul", "spaced", "mixed", "financial"]
    counters = [None, None, "개", "원", "명", "살", "번째"]
    notes = ["비고 없음", "확인 필요, 재검토", "서울특별시 중구 세종대로 110", ""]
    folder.mkdir(parents=True, exist_ok=True)
    written = 0
    part = 0
    while written < megabytes * 1e6:
        path = folder / f"corpus-{part:03}.csv"
        values = values_of_every_size(100_000, seed + part)
        texts = korean_numeral.format_many(
            values, style=styles[part % len(styles)], counter=counters[part % len(counters)])
        with open(path, "w", encoding="utf-8", newline="") as f:
            out = csv.writer(f)
            out.writerow(["id", "text", "note"])
            for i, text in enumerate(texts):
                if rng.random() < 0.01:
                    text = text + "쯤"
                out.writerow([f"{part}-{i}", text, notes[i % len(notes)]])
        written += path.stat().st_size
        part += 1
    return written


def dask_job(megabytes):
    """The example's job on a LocalCluster of 1 and of 4 worker processes:
    the job alone, on a cluster already up, and the example's whole run,
    its start and the cluster's with it."""
    from dask.distributed import Client, LocalCluster

    # The example is a module to the workers too, which import its function
    # by name.
    sys.path.insert(0, str(EXAMPLE.parent))
    os.environ["PYTHONPATH"] = os.pathsep.join(filter(None, [str(EXAMPLE.parent), os.environ.get("PYTHONPATH")]))
    from convert_numerals import convert

    with tempfile.TemporaryDirectory(prefix="korean-numeral-dask-") as work:
        work = pathlib.Path(work)
        size = write_corpus(work / "in", megabytes, seed=7)
        report("Dask corpus", size / 1e6, " MB")
        source = str(work / "in" / "*.csv")
        job = {}
        run = {}
        for workers in (1, 4):
            with LocalCluster(n_workers=workers, threads_per_worker=1) as cluster, Client(cluster):
                start = time.perf_counter()
                convert(source, "text", str(work / f"job-{workers}"))
                job[workers] = time.perf_counter() - start
            start = time.perf_counter()
            subprocess.run([sys.executable, str(EXAMPLE), source, "text", str(work / f"run-{workers}"),
                            str(workers)], check=True, stdout=subprocess.DEVNULL)
            run[workers] = time.perf_counter() - start
            report(f"Dask job, {workers} worker(s)", job[workers], " s")
            report(f"Dask example's whole run, {workers} worker(s)", run[workers], " s")
        report("Dask job, 4 workers / 1", job[1] / job[4], "x faster", "at least 3x")
        report("Dask example's whole run, 4 workers / 1", run[1] / run[4], "x faster")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dask-megabytes", type=int, default=220)
    parser.add_argument("--skip-dask", action="store_true")
    args = parser.parse_args()
    print(f"korean_numeral {korean_numeral.__version__}, Python {sys.version.split()[0]}, "
          f"{os.cpu_count()} CPUs")
    values = values_of_every_size(1_000_000, seed=1)
    numerals = parse_against_int(values)
    batch_calls(values, numerals)
    format_against_num2words(values[:20_000])
    if not args.skip_dask:
        dask_job(args.dask_megabytes)


if __name__ == "__main__":
    main()
