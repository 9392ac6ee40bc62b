"""Refusals carry the program's exact message, which arbex-batch --quiet
says alone; wrong arguments raise TypeError or ValueError naming them."""

import threading

import pandas as pd
import pytest

import arbex
from conftest import ENTRIES, INITIALIZE, INVENTORY

STAND = ["--entry", "120:n.red oak:8", "--entry", "40:no:14"]

def options_of(settings):
    """The settings as arbex-batch's options, written out here by hand."""
    options = []
    for keyword, value in settings.items():
        option = "--" + keyword.replace("_", "-")
        if keyword == "thin":
            for dbh, species, trees in value:
                options += [option, f"{dbh}:{species}:{trees}"]
        else:
            options += [option, str(value)]
    return options


def changed(**changes):
    """The Initialize settings with changes; None leaves a setting out."""
    settings = dict(INITIALIZE, **changes)
    return {keyword: value for keyword, value in settings.items() if value is not None}


# Settings of a stand that the program refuses, each for another reason.
REFUSED_STANDS = [
    pytest.param(changed(age=0), id="age"),
    pytest.param(changed(site_index=0), id="site-index"),
    pytest.param(changed(volume=None), id="no-volume-type"),
    pytest.param(changed(top_diameter=None), id="no-limit"),
    pytest.param(changed(stump=-1), id="stump"),
    pytest.param(changed(thin_to=500), id="residual-unreachable"),
    pytest.param(changed(thin_to=70, project=11), id="years"),
    pytest.param(changed(thin_to_stocking=150), id="stocking-above"),
    pytest.param(changed(thin=[(8, "n.red oak", 500)]), id="trees-left"),
]


@pytest.mark.parametrize("settings", REFUSED_STANDS)
def test_a_refused_stand_raises_the_programs_message(batch, settings):
    status, _, err = batch(*STAND, *options_of(settings), "--quiet")
    assert status == 1, err
    with pytest.raises(arbex.Refused) as refused:
        arbex.simulate(arbex.Stand.from_entries(ENTRIES), **settings)
    assert str(refused.value) == err.rstrip("\n").removeprefix("arbex-batch: ")
    assert isinstance(refused.value, ValueError)


def test_unreadable_files_are_refused_with_the_programs_message(batch, tmp_path):
    missing = str(tmp_path / "none.abx")
    _, _, err = batch("--open", missing, "--quiet")
    with pytest.raises(arbex.Refused) as refused:
        arbex.open_session(missing)
    assert str(refused.value) == err.rstrip("\n").removeprefix("arbex-batch: ")

    damaged = tmp_path / "damaged.abx"
    damaged.write_bytes(b"not a session")
    _, _, err = batch("--open", str(damaged), "--quiet")
    with pytest.raises(arbex.Refused) as refused:
        arbex.open_session(damaged)
    assert str(refused.value) == err.rstrip("\n").removeprefix("arbex-batch: ")

    inventory = str(tmp_path / "none.csv")
    _, _, err = batch("--inventory", inventory, "--summary-csv", str(tmp_path / "s.csv"))
    with pytest.raises(arbex.Refused) as refused:
        arbex.run_inventory(inventory)
    assert str(refused.value) == err.rstrip("\n").removeprefix("arbex-batch: ")


def test_a_refused_inventory_stand_is_reported_in_the_summary():
    frame = pd.read_csv(INVENTORY, dtype=str, keep_default_na=False)
    frame.loc[frame["stand"] == "Ridge 12", "thin_to"] = "500"
    summary, _ = arbex.run_inventory(frame, project=10, volume="ob", top_diameter=4)
    ridge = summary[summary["stand"] == "Ridge 12"]
    assert set(ridge["status"]) == {"refused"}
    assert ridge["message"].str.len().min() > 0
    assert set(summary[summary["stand"] != "Ridge 12"]["status"]) == {"ok"}


# (call, the exception, a word its message must hold)
ARGUMENT_ERRORS = [
    pytest.param(lambda s: arbex.simulate(s, age="60"), TypeError, "age", id="number-as-text"),
    pytest.param(lambda s: arbex.simulate(s, age=True), TypeError, "age", id="bool-as-number"),
    pytest.param(lambda s: arbex.simulate(s, age=float("nan")), ValueError, "age", id="nan"),
    pytest.param(lambda s: arbex.simulate(s, **changed(volume="xb")), ValueError, "volume",
                 id="volume"),
    pytest.param(lambda s: arbex.simulate(s, **changed(top_height=30)),
                 ValueError, "top_height", id="two-limits"),
    pytest.param(lambda s: arbex.simulate(s, **changed(project=10)), ValueError, "thinned",
                 id="projected-unthinned"),
    pytest.param(lambda s: arbex.simulate(s, **changed(thin=[(40, "no", 1)])), ValueError, "thin",
                 id="class-out-of-range"),
    pytest.param(lambda s: arbex.simulate(s, **changed(thin=[(8, "pine", 1)])), ValueError, "thin",
                 id="unknown-species"),
    pytest.param(lambda s: arbex.simulate(s, site=70), TypeError, "site", id="unknown-keyword"),
    pytest.param(lambda s: arbex.simulate("oak.stb"), TypeError, "stand", id="stand-as-path"),
    pytest.param(lambda s: arbex.Stand.from_entries([(10, "pine", 8)]), ValueError, "pine", id="species"),
    pytest.param(lambda s: arbex.Stand.from_entries([(10, 14, 8)]), ValueError, "entries", id="species-number"),
    pytest.param(lambda s: arbex.Stand.from_entries([(10, "ro")]), TypeError, "entries", id="entry-shape"),
    pytest.param(lambda s: arbex.Stand.from_entries([]), ValueError, "entries", id="no-entries"),
    pytest.param(lambda s: arbex.Stand.from_entries(pd.DataFrame({"species": ["no"]})), ValueError, "dbh",
                 id="frame-columns"),
    pytest.param(lambda s: arbex.compare_thinnings(s, targets=[60], stocking=[60], project=5), TypeError,
                 "stocking", id="targets-and-stocking"),
    pytest.param(lambda s: arbex.compare_thinnings(s, targets=[60], **INITIALIZE), ValueError,
                 "project", id="comparison-without-years"),
    pytest.param(lambda s: arbex.compare_thinnings(s, targets=[60], thin_to=70, project=5), TypeError,
                 "thin_to", id="comparison-thins"),
    pytest.param(lambda s: arbex.run_inventory(INVENTORY, jobs=0), ValueError, "jobs", id="jobs"),
    pytest.param(lambda s: arbex.run_inventory(INVENTORY, jobs=1.5), TypeError, "jobs", id="jobs-type"),
    pytest.param(lambda s: arbex.run_inventory(INVENTORY, thin=[(8, "no", 1)]), TypeError, "thin",
                 id="inventory-by-hand"),
    pytest.param(lambda s: arbex.run_inventory(INVENTORY, tables="no"), TypeError, "tables",
                 id="tables-type"),
    pytest.param(lambda s: arbex.run_inventory(42), TypeError, "source", id="inventory-source"),
    pytest.param(lambda s: arbex.read_stand_table("no such file.stb"), FileNotFoundError, "no such file",
                 id="stand-file"),
]


@pytest.mark.parametrize("call, error, word", ARGUMENT_ERRORS)
def test_a_wrong_argument_raises_naming_it(call, error, word):
    with pytest.raises(error) as raised:
        call(arbex.Stand.from_entries(ENTRIES))
    assert word in str(raised.value)
    assert not isinstance(raised.value, arbex.Refused)
    assert "--" not in str(raised.value)  # options are named as keywords


def test_two_threads_run_inventories_at_once():
    settings = dict(volume="ob", top_diameter=4, age=55, site_index=68, project=10, jobs=2)
    alone = arbex.run_inventory(INVENTORY, **settings)
    results, failures = [None, None], []
    barrier = threading.Barrier(2)

    def run(slot):
        try:
            barrier.wait()
            for _ in range(3):
                results[slot] = arbex.run_inventory(INVENTORY, **settings)
        except Exception as error:  # handed to the test's thread
            failures.append(error)

    threads = [threading.Thread(target=run, args=(slot,)) for slot in (0, 1)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    assert failures == []
    for summary, tables in results:
        pd.testing.assert_frame_equal(summary, alone[0])
        pd.testing.assert_frame_equal(tables, alone[1])
