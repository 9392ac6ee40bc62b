"""The module's results are arbex-batch's for the same stands: every record
of the table and summary files, texts equal and numbers equal."""

import os
import sqlite3

import pandas as pd
import pytest

import arbex
from conftest import (ENTRIES, EXAMPLES, INITIALIZE, INITIALIZE_OPTIONS, INVENTORY, STAND_FILE, assert_same_records,
                      read_batch_csv)

# (command-line stand source, the module's stand, settings as keywords, the same as options)
CASES = [
    pytest.param(
        ["--entry", "120:n.red oak:8", "--entry", "40:no:14"],
        lambda: arbex.Stand.from_entries(ENTRIES),
        dict(volume="ob", top_diameter=4, stump=1.0, age=60, site_index=70, thin_to=70, project=10, biomass=True),
        ["--volume", "ob", "--top-diameter", "4", "--stump", "1.0", "--age", "60", "--site-index", "70",
         "--thin-to", "70", "--project", "10", "--biomass"],
        id="entries-thinned-and-projected",
    ),
    pytest.param(
        ["--stand", STAND_FILE],
        lambda: arbex.read_stand_table(STAND_FILE),
        dict(volume="ib", top_height=40, age=45.5, dominant_height=62.25, thin_to_stocking=60, project=7),
        ["--volume", "ib", "--top-height", "40", "--age", "45.5", "--dominant-height", "62.25",
         "--thin-to-stocking", "60", "--project", "7"],
        id="stand-file-to-a-stocking",
    ),
    pytest.param(
        ["--entry", "200:white oak:6", "--entry", "80:yp:12", "--entry", "30:red maple:10"],
        lambda: arbex.Stand.from_entries([(200, "white oak", 6), (80, "yp", 12), (30, 12, 10)]),
        dict(volume="ob", top_diameter=5, stump=0.5, age=50, site_index=65,
             thin=[(6, "white oak", 120), (12, "yp", 40)], project=10),
        ["--volume", "ob", "--top-diameter", "5", "--stump", "0.5", "--age", "50", "--site-index", "65",
         "--thin", "6:white oak:120", "--thin", "12:yp:40", "--project", "10"],
        id="entries-thinned-by-hand",
    ),
]


@pytest.mark.parametrize("source, stand, settings, options", CASES)
def test_a_stand_gives_the_files_records(batch, tmp_path, source, stand, settings, options):
    status, _, err = batch(*source, *options, "--csv", str(tmp_path / "t.csv"), "--summary-csv",
                           str(tmp_path / "s.csv"), "--quiet")
    assert status == 0, err
    run = arbex.simulate(stand(), **settings)
    assert_same_records(run.summary, read_batch_csv(tmp_path / "s.csv"))
    assert_same_records(run.tables, read_batch_csv(tmp_path / "t.csv"))


def test_an_inventory_gives_the_files_records(batch, tmp_path):
    status, _, err = batch("--inventory", INVENTORY, "--top-diameter", "4", "--volume", "ob", "--age", "55", "--site-index", "68", "--project", "10",
                           "--jobs", "2", "--csv", str(tmp_path / "t.csv"), "--summary-csv",
                           str(tmp_path / "s.csv"), "--quiet")
    assert status in (0, 1), err
    summary, tables = arbex.run_inventory(INVENTORY, top_diameter=4, volume="ob", age=55, site_index=68,
                                          project=10, jobs=2)
    assert "ok" in set(summary["status"])
    assert_same_records(summary, read_batch_csv(tmp_path / "s.csv"))
    assert_same_records(tables, read_batch_csv(tmp_path / "t.csv"))


def test_a_comparison_gives_the_files_records(batch, tmp_path):
    status, _, err = batch("--entry", "120:n.red oak:8", "--entry", "40:no:14", *INITIALIZE_OPTIONS,
                           "--compare-thin-to", "60,70,80,200", "--project", "10", "--compare-csv",
                           str(tmp_path / "c.csv"), "--quiet")
    assert status == 1, err  # the target of 200 is refused
    comparison = arbex.compare_thinnings(arbex.Stand.from_entries(ENTRIES), targets=[60, 70, 80, 200],
                                         project=10, **INITIALIZE)
    assert comparison["status"].tolist()[-1] == "refused"
    assert_same_records(comparison, read_batch_csv(tmp_path / "c.csv"))


def test_an_inventory_database_gives_the_files_records_and_the_same_results_database(batch, tmp_path):
    database = os.path.join(EXAMPLES, "small_inventory.db")
    status, _, err = batch("--inventory", database, "--top-diameter", "4", "--volume", "ob", "--thin-to", "70",
                           "--project", "10", "--summary-csv", str(tmp_path / "s.csv"), "--out-db",
                           str(tmp_path / "batch.db"), "--quiet")
    assert status == 0, err
    summary, _ = arbex.run_inventory(database, top_diameter=4, volume="ob", thin_to=70, project=10,
                                     tables=False, out_db=tmp_path / "module.db")
    assert summary["stand"].unique().tolist() == ["Ridge 40", "Cove 7", "Flat 3"]
    assert_same_records(summary, read_batch_csv(tmp_path / "s.csv"))
    # The results databases hold the same summaries; the cases differ only by
    # their run (case id, time).
    query = "SELECT s.* FROM ARBEX_Summary s JOIN ARBEX_Cases c USING (case_id) ORDER BY c.stand_id, s.step"
    with sqlite3.connect(tmp_path / "batch.db") as one, sqlite3.connect(tmp_path / "module.db") as other:
        rows = [pd.read_sql_query(query, db).drop(columns="case_id") for db in (one, other)]
    assert len(rows[0]) == 9
    pd.testing.assert_frame_equal(rows[0], rows[1])
