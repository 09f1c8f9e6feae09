"""Adds the value of the numerals in one column of a folder of CSV files, on
Dask: convert_numerals.py 'in/*.csv' COLUMN OUT [WORKERS | SCHEDULER]."""
import sys

import dask.dataframe as dd
import pandas as pd
from dask.distributed import Client, LocalCluster

import korean_numeral


def values(column):
    found = korean_numeral.parse_many(column.values, errors="coerce")
    return pd.Series(found, index=column.index, dtype=object)


def convert(source, name, out):
    frame = dd.read_csv(source, dtype=str, blocksize="16MB")
    frame["value"] = frame[name].map_partitions(values, meta=(name, object))
    frame.to_csv(f"{out}/part-*.csv", index=False)


if __name__ == "__main__":
    source, name, out, where = (sys.argv[1:] + ["4"])[:4]
    cluster = where if ":" in where else LocalCluster(n_workers=int(where), threads_per_worker=1)
    with Client(cluster):
        convert(source, name, out)
