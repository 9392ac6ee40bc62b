"""The module's whole interface end to end, as a script would use it."""

import pandas as pd
import pytest

import arbex
from conftest import ENTRIES, INITIALIZE, INVENTORY, SETTINGS, STAND_FILE


@pytest.fixture(scope="module")
def run():
    return arbex.simulate(arbex.Stand.from_entries(ENTRIES), **SETTINGS)


def test_a_run_has_a_summary_row_per_step_with_numbers_as_numbers(run):
    summary = run.summary
    assert summary["operation"].tolist() == ["initialize", "thin", "project"]
    assert summary["stand"].tolist() == ["stand"] * 3
    for column in ("basal_area", "trees_per_acre", "volume", "qmd", "stocking"):
        assert pd.api.types.is_float_dtype(summary[column]), column
    assert summary["step"].tolist() == [1, 2, 3]
    assert pd.api.types.is_integer_dtype(summary["years"]) and summary["years"].isna().tolist() == [True, True,
                                                                                                  False]
    # Thinned to 70 sq ft, then grown for ten years.
    assert summary["basal_area"][1] == pytest.approx(70, abs=1.0)
    assert summary["basal_area"][2] > summary["basal_area"][1]
    assert summary["years"][2] == 10
    assert summary["trees_removed"][1] > 0


def test_a_run_has_its_tables_and_the_stand_it_left(run):
    tables = run.tables
    assert list(tables.columns) == ["stand", "table", "kind", "title", "dbh_class", "species", "quantity",
                                    "value"]
    assert pd.api.types.is_float_dtype(tables["value"])
    assert tables["kind"].nunique() > 3  # stand, stock, removed, biomass ... tables
    stand = run.stand
    assert list(stand.columns) == ["species", "dbh_class", "tpa", "volume"]
    assert set(stand["species"]) == {"n.red oak"}
    # The stand after projection holds the trees per acre the summary's last row totals.
    assert stand["tpa"].sum() == pytest.approx(run.summary["trees_per_acre"].iloc[-1], abs=0.05)
    assert (stand["volume"] > 0).all()


def test_entries_may_come_from_a_data_frame_with_any_species_code(run):
    frame = pd.DataFrame({"species": ["northern red oak", 2], "dbh": [8, 14], "tpa": [120, 40]})
    again = arbex.simulate(arbex.Stand.from_entries(frame), **SETTINGS)
    pd.testing.assert_frame_equal(again.summary, run.summary)


@pytest.mark.parametrize("code", ["RO", "ro", "833", "QURU"])
def test_entries_take_the_species_codes_of_inventories(run, code):
    entries = [(120, code, 8), (40, "no", 14)]
    again = arbex.simulate(arbex.Stand.from_entries(entries), **SETTINGS)
    pd.testing.assert_frame_equal(again.summary, run.summary)


def test_a_code_the_species_table_does_not_list_is_no_species():
    # "SM" (sugar maple) is an inventory's "other", and "zz" no code at all:
    # an entry names its species, so neither is taken as "other".
    for code in ("SM", "zz"):
        with pytest.raises(ValueError, match=code):
            arbex.Stand.from_entries([(10, code, 8)])


def test_a_saved_session_opens_as_the_same_run_and_goes_on(run, tmp_path):
    path = tmp_path / "oak.abx"
    run.save(path)
    opened = arbex.open_session(path)
    assert opened.name == "oak"
    pd.testing.assert_frame_equal(opened.summary.drop(columns="stand"), run.summary.drop(columns="stand"))
    pd.testing.assert_frame_equal(opened.tables.drop(columns="stand"), run.tables.drop(columns="stand"))
    pd.testing.assert_frame_equal(opened.stand, run.stand)
    # A run saved after its thinning goes on to the projection it left out.
    thinned = arbex.simulate(arbex.Stand.from_entries(ENTRIES), **INITIALIZE, thin_to=70, biomass=True)
    thinned.save(tmp_path / "thinned.abx")
    projected = arbex.simulate(arbex.open_session(tmp_path / "thinned.abx"), project=10, biomass=True)
    assert projected.name == "thinned"
    pd.testing.assert_frame_equal(projected.summary.drop(columns="stand"), run.summary.drop(columns="stand"))
    pd.testing.assert_frame_equal(projected.stand, run.stand)


def test_a_stand_table_file_runs_and_keeps_its_name():
    run = arbex.simulate(arbex.read_stand_table(STAND_FILE), **INITIALIZE, thin_to=80)
    assert run.name == "mixed_oak_before_thinning"
    assert run.summary["operation"].tolist() == ["initialize", "thin"]
    named = arbex.simulate(arbex.read_stand_table(STAND_FILE), **INITIALIZE, name="Ridge")
    assert named.summary["stand"].tolist() == ["Ridge"]


def test_compare_thinnings_has_a_row_per_target():
    stand = arbex.Stand.from_entries(ENTRIES)
    comparison = arbex.compare_thinnings(stand, targets=[50, 60, 70, 80], project=10, **INITIALIZE)
    assert comparison["target"].tolist() == ["50", "60", "70", "80"]
    assert comparison["status"].tolist() == ["ok"] * 4
    assert comparison["residual_basal_area"].is_monotonic_increasing
    by_stocking = arbex.compare_thinnings(stand, stocking=[60, "b-line"], project=5, **INITIALIZE)
    assert by_stocking["target"].tolist() == ["60", "b-line"]
    assert "residual_basal_area_target" in by_stocking.columns


def test_an_inventory_gives_summaries_and_tables_from_a_file_or_a_data_frame():
    summary, tables = arbex.run_inventory(INVENTORY, volume="ob", top_diameter=4, project=10)
    assert set(summary["status"]) == {"ok"}
    stands = list(dict.fromkeys(pd.read_csv(INVENTORY, dtype=str)["stand"]))
    assert list(dict.fromkeys(summary["stand"])) == stands
    assert list(dict.fromkeys(tables["stand"])) == stands
    assert summary.columns[-2:].tolist() == ["status", "message"]
    frame = pd.read_csv(INVENTORY, dtype=str, keep_default_na=False)
    again, again_tables = arbex.run_inventory(frame, volume="ob", top_diameter=4, project=10, jobs=1)
    pd.testing.assert_frame_equal(again, summary)
    pd.testing.assert_frame_equal(again_tables, tables)
    only_summary, no_tables = arbex.run_inventory(INVENTORY, tables=False, volume="ob", top_diameter=4,
                                                  project=10)
    assert no_tables is None
    pd.testing.assert_frame_equal(only_summary, summary)


def test_an_inventory_can_go_straight_to_files(tmp_path):
    from arbex._frames import read_csv_text

    summary, tables = arbex.run_inventory(INVENTORY, csv=tmp_path / "t.csv", project=10)
    assert tables is None
    kept, table_frame = arbex.run_inventory(INVENTORY, summary_csv=tmp_path / "s.csv", project=10)
    assert kept is None
    pd.testing.assert_frame_equal(read_csv_text((tmp_path / "t.csv").read_text()), table_frame)
    pd.testing.assert_frame_equal(read_csv_text((tmp_path / "s.csv").read_text()), summary)


def test_nothing_is_printed(capfd):
    questioned = arbex.simulate(arbex.Stand.from_entries(ENTRIES), **dict(INITIALIZE, age=200), thin_to=70)
    assert questioned.messages  # the range question it answered by keeping the age
    with pytest.raises(arbex.Refused):
        arbex.simulate(arbex.Stand.from_entries(ENTRIES), **INITIALIZE, thin_to=500)
    arbex.run_inventory(INVENTORY, tables=False)
    out, err = capfd.readouterr()
    assert out == "" and err == ""
