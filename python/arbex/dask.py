"""Inventories larger than one machine, on Dask.

    from dask.distributed import Client, LocalCluster
    import arbex.dask
    client = Client(LocalCluster(n_workers=2))
    summary, tables = arbex.dask.run_inventory("district.csv", client, age=60, site_index=70)
    summary.compute()

The inventory is cut into partitions of whole stands, in the order of the
stands' first rows; each partition runs with arbex.run_inventory on a
worker, and the results are Dask DataFrames whose partitions follow the
stands in that order, so that computed they equal one local run of the
whole inventory. Each worker imports arbex, so every worker's machine
needs the module installed.
"""

import dask
import dask.dataframe as dd
import pandas as pd
from dask.dataframe.utils import clear_known_categories

from . import _arbex
from . import run_inventory as _run_inventory
from ._arguments import path_text
from ._frames import read_csv_text


def _inventory_rows(source):
    """The inventory's rows, every field as its text."""
    if isinstance(source, pd.DataFrame):
        frame = source.copy()
    else:
        path = path_text("source", source)
        # utf-8-sig drops a byte order mark, which arbex-batch also accepts.
        frame = pd.read_csv(path, dtype=str, keep_default_na=False, encoding="utf-8-sig")
    stand_columns = [name for name in frame.columns if str(name).strip().lower() == "stand"]
    if len(stand_columns) != 1:
        raise ValueError('source: an inventory needs one column "stand"')
    # A row a spreadsheet leaves with every field empty says nothing.
    empty = frame.astype(str).apply(lambda column: column.str.strip() == "").all(axis=1)
    return frame[~empty], stand_columns[0]


def _partitions(frame, stand_column, stands_per_partition):
    """Frames of whole stands, stands_per_partition each, in the order of the stands' first rows."""
    rows_of_stand = frame.groupby(frame[stand_column].astype(str), sort=False).indices
    stands = list(rows_of_stand)
    parts = []
    for first in range(0, len(stands), stands_per_partition):
        rows = [row for stand in stands[first : first + stands_per_partition] for row in rows_of_stand[stand]]
        parts.append(frame.iloc[sorted(rows)])
    return parts


def _meta(header):
    """An empty frame of a file's columns and types; its words' categories
    are left unknown, as each partition has its own."""
    return clear_known_categories(read_csv_text(header))


def _run_partition(part, tables, jobs, settings):
    summary, table_frame = _run_inventory(part, jobs=jobs, tables=tables, **settings)
    return summary, table_frame


def run_inventory(source, client=None, *, stands_per_partition=1000, tables=True, jobs=1, **settings):
    """Runs an inventory on Dask: arbex.run_inventory on partitions of whole stands.

    source: an inventory file (CSV, read here) or a pandas DataFrame with
        the inventory's columns.
    client: a dask.distributed Client; its cluster starts running the
        partitions at once and keeps the results (persisted). None: the
        results are lazy and run where dask.compute runs them (compute
        summary and tables together, dask.compute(summary, tables), to run
        each partition once).
    stands_per_partition: whole stands per partition (at least 1).
    tables: False for summaries only.
    jobs: stands each partition runs at once on its worker (default 1; the
        worker's threads run partitions side by side).
    settings: the settings of arbex.run_inventory.

    Returns (summary, tables) as Dask DataFrames with the columns of
    arbex.run_inventory's; tables is None with tables=False. A stand the
    program refuses is reported in the summary, as in a local run.
    """
    if isinstance(stands_per_partition, bool) or not isinstance(stands_per_partition, int):
        raise TypeError("stands_per_partition must be a whole number")
    if stands_per_partition < 1:
        raise ValueError("stands_per_partition must be at least 1")
    if not isinstance(tables, bool):
        raise TypeError(f"tables must be True or False, not {type(tables).__name__}")
    frame, stand_column = _inventory_rows(source)
    parts = _partitions(frame, stand_column, stands_per_partition)
    if not parts:
        raise ValueError("source: the inventory names no stand")
    runs = [
        dask.delayed(_run_partition, nout=2, pure=True)(part, tables, jobs, settings) for part in parts
    ]
    summary = dd.from_delayed([run[0] for run in runs], meta=_meta(_arbex.inventory_summary_header()))
    table_frame = None
    if tables:
        table_frame = dd.from_delayed([run[1] for run in runs], meta=_meta(_arbex.table_header()))
    if client is not None:
        if table_frame is None:
            summary = client.persist(summary)
        else:
            summary, table_frame = client.persist([summary, table_frame])
    return summary, table_frame
