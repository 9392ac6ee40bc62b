"""ARBEX from Python: stands simulated by the same model, checks and
messages as the ARBEX program and arbex-batch, with results as pandas
DataFrames whose columns are those of arbex-batch's CSV files.

Units: trees per acre (tpa), inches (DBH classes, top diameter), feet
(heights, stump, site index at base age 50), years, square feet of basal
area per acre, cubic feet of volume per acre, percent stocking.

    import arbex
    stand = arbex.Stand.from_entries([(120, "n.red oak", 8), (40, "ro", 14)])
    run = arbex.simulate(stand, age=60, site_index=70, thin_to=70, project=10)
    run.summary                     # one row per step

Settings are keywords with arbex-batch's defaults and ranges. A step the
program refuses raises arbex.Refused (a ValueError) with the program's own
message; an argument of a wrong type raises TypeError, one the program
cannot use ValueError, each naming the argument. Nothing is printed: what a
run said (its messages and the range questions it answered by keeping the
value) is in Run.messages. Runs let go of the interpreter's lock, so
several Python threads may run stands and inventories at once.
"""

import os
import tempfile

import pandas as pd

from . import _arbex
from ._arguments import (
    STEP_KEYWORDS,
    jobs_arguments,
    keyword_message,
    number_text,
    path_text,
    species_text,
    step_arguments,
    target_list,
    text_of,
)
from ._frames import read_csv_text

__all__ = [
    "Refused",
    "Run",
    "Stand",
    "compare_thinnings",
    "open_session",
    "read_stand_table",
    "run_inventory",
    "simulate",
]


class Refused(ValueError):
    """The program refused a step, a stand or a file; str() is its message."""


def _usage(error):
    """The command's usage error as the ValueError of the keyword it names."""
    return ValueError(keyword_message(str(error)))


class Stand:
    """A stand to simulate: stand table entries, or a stand table file.

    Make one with Stand.from_entries or arbex.read_stand_table.
    """

    def __init__(self, entries=None, path=None):
        if (entries is None) == (path is None):
            raise TypeError("a Stand has entries or a stand table file, not both or neither")
        self._entries = entries  # [(tpa text, species name, dbh text)]
        self._path = path

    @classmethod
    def from_entries(cls, entries):
        """A stand of stand table entries.

        entries: (tpa, species, dbh) tuples, or a DataFrame with columns
        species, dbh and tpa. tpa is trees per acre, dbh the DBH class in
        inches (1 to 30), species a name as the tables write it
        ("n.red oak"), a dialog label ("northern red oak"), a two-letter code
        ("no") or its number 1 to 13. The entries are checked when the stand
        is initialized, as the Initialize dialog checks them.
        """
        if isinstance(entries, pd.DataFrame):
            missing = [name for name in ("species", "dbh", "tpa") if name not in entries.columns]
            if missing:
                raise ValueError(f"entries: the DataFrame lacks the column(s) {', '.join(missing)}")
            rows = list(zip(entries["tpa"], entries["species"], entries["dbh"]))
        elif isinstance(entries, (str, bytes)) or not hasattr(entries, "__iter__"):
            raise TypeError("entries must be (tpa, species, dbh) tuples or a DataFrame")
        else:
            rows = list(entries)
        checked = []
        for row in rows:
            if not isinstance(row, (tuple, list)) or len(row) != 3:
                raise TypeError("entries must be (tpa, species, dbh) tuples")
            tpa, species, dbh = row
            checked.append(
                (number_text("entries", _plain(tpa)), species_text("entries", _plain(species)),
                 number_text("entries", _plain(dbh)))
            )
        if not checked:
            raise ValueError("entries: a stand needs at least one entry")
        return cls(entries=checked)

    @property
    def entries(self):
        """The entries as a DataFrame of species, dbh (in.) and tpa; None for a file's stand."""
        if self._entries is None:
            return None
        return pd.DataFrame(
            {
                "species": [species for _, species, _ in self._entries],
                "dbh": [float(dbh) for _, _, dbh in self._entries],
                "tpa": [float(tpa) for tpa, _, _ in self._entries],
            }
        )

    @property
    def path(self):
        """The stand table file, or None for entries."""
        return self._path

    def _arguments(self):
        if self._path is not None:
            return ["--stand", self._path]
        arguments = []
        for tpa, species, dbh in self._entries:
            arguments += ["--entry", f"{tpa}:{species}:{dbh}"]
        return arguments

    def __repr__(self):
        if self._path is not None:
            return f"arbex.Stand(path={self._path!r})"
        return f"arbex.Stand.from_entries({[(t, s, d) for t, s, d in self._entries]!r})"


def _plain(value):
    """A numpy scalar of a DataFrame as the Python value it holds."""
    return value.item() if hasattr(value, "item") and not isinstance(value, (str, bytes)) else value


def read_stand_table(path):
    """The stand of a stand table file (.stb), read when it is simulated.

    FileNotFoundError when there is no such file; a file the program cannot
    read is refused (arbex.Refused) when it is simulated.
    """
    path = path_text("path", path)
    if not os.path.isfile(path):
        raise FileNotFoundError(f"no stand table file {path!r}")
    return Stand(path=path)


class Run:
    """A stand's simulation: its steps' results and the stand it left.

    summary: DataFrame, one row per step, the summary CSV file's columns
             (basal_area sq ft/acre, trees_per_acre, volume cu ft/acre,
             qmd in., stocking percent, ...).
    tables:  DataFrame, one row per number of the output's tables, the
             table CSV file's columns (stand, table, kind, title,
             dbh_class, species, quantity, value).
    stand:   DataFrame of the stand after the last step: species,
             dbh_class (in.), tpa (trees per acre), volume (cu ft per acre).
    messages: what the run said, as arbex-batch says it on standard error.
    """

    def __init__(self, session):
        self._session = session
        self._summary = None
        self._tables = None

    @property
    def name(self):
        """The stand's name in the results."""
        return self._session.name

    @property
    def summary(self):
        if self._summary is None:
            self._summary = read_csv_text(self._session.summary_csv())
        return self._summary.copy()

    @property
    def tables(self):
        if self._tables is None:
            self._tables = read_csv_text(self._session.table_csv())
        return self._tables.copy()

    @property
    def stand(self):
        cells = self._session.cells()
        return pd.DataFrame(
            {
                "species": pd.Series([c[0] for c in cells], dtype=object),
                "dbh_class": pd.Series([c[1] for c in cells], dtype="int64"),
                "tpa": pd.Series([c[2] for c in cells], dtype="float64"),
                "volume": pd.Series([c[3] for c in cells], dtype="float64"),
            }
        )

    @property
    def messages(self):
        return self._session.said.splitlines()

    def save(self, path):
        """Writes the run as a session file (.abx) the program opens."""
        saved, why = self._session.save(path_text("path", path))
        if not saved:
            raise OSError(f"the session cannot be written to {path}: {why}")

    def __repr__(self):
        return f"<arbex.Run of {self.name!r}: {len(self.summary)} steps>"


def _stand_session(arguments):
    try:
        session = _arbex.StandSession(arguments)
    except _arbex.UsageError as error:
        raise _usage(error) from None
    if not session.succeeded:
        raise Refused(session.refusal)
    return session


def _source_arguments(stand, keyword="stand"):
    """--entry/--stand of a Stand, or --open of a Run's session saved for it
    (in a folder that the caller removes), which keeps the run's name."""
    if isinstance(stand, Stand):
        return stand._arguments(), None
    if isinstance(stand, Run):
        folder = tempfile.TemporaryDirectory(prefix="arbex-")
        path = os.path.join(folder.name, "stand.abx")
        stand.save(path)
        return ["--open", path], folder
    raise TypeError(f"{keyword} must be an arbex.Stand or an arbex.Run, not {type(stand).__name__}")


def simulate(stand, *, volume=None, top_diameter=None, top_height=None, stump=None, age=None,
             site_index=None, dominant_height=None, thinned=None, prior_ba=None, thin_to=None,
             thin_to_stocking=None, thin=None, project=None, biomass=False, name=None):
    """Simulates a stand: Initialize, then the thinning and projection asked for.

    stand: an arbex.Stand, or an arbex.Run to go on from its last step (as
        a saved session is continued; Initialize settings do not apply).
    volume: "ob" (outside bark, the default) or "ib" (inside bark).
    top_diameter: merchantable top diameter, in. (default 4); or
    top_height: merchantable height, ft.
    stump: stump height, ft (default 1).
    age: stand age, years.
    site_index: oak site index, ft at base age 50; or
    dominant_height: dominant height at the stand's age, ft.
    thinned: True for a stand entered after a thinning; prior_ba then is
        its basal area before the thinning, sq ft per acre (unknown if None).
    thin_to: thin automatically to this residual basal area, sq ft per acre.
    thin_to_stocking: thin to this percent stocking, or "b-line".
    thin: thin by hand: [(dbh_class, species, trees_per_acre_left), ...].
    project: project this many years (1 to 10) after the thinning.
    biomass: add the biomass tables.
    name: the stand's name in the results (default "stand").

    Returns an arbex.Run. Raises arbex.Refused with the program's message
    when a step is refused.
    """
    settings = dict(volume=volume, top_diameter=top_diameter, top_height=top_height, stump=stump,
                    age=age, site_index=site_index, dominant_height=dominant_height, thinned=thinned,
                    prior_ba=prior_ba, thin_to=thin_to, thin_to_stocking=thin_to_stocking, thin=thin,
                    project=project, biomass=biomass)
    arguments, folder = _source_arguments(stand)
    arguments += step_arguments(settings)
    if name is None and isinstance(stand, Run):
        name = stand.name
    if name is not None:
        arguments += ["--name", text_of("name", name)]
    try:
        return Run(_stand_session(arguments))
    finally:
        if folder is not None:
            folder.cleanup()


def open_session(path):
    """The run a session file (.abx) holds, as the program opens it."""
    return Run(_stand_session(["--open", path_text("path", path)]))


def compare_thinnings(stand, *, targets=None, stocking=None, project=None, name=None, **settings):
    """Thins copies of a stand to each target and projects each, as the
    Compare Thinnings window does.

    targets: residual basal areas, sq ft per acre (e.g. [60, 70, 80]); or
    stocking: percent stocking levels, each a number or "b-line".
    project: years each scenario is projected (1 to 10).
    settings: the Initialize settings of arbex.simulate (age, site_index,
        volume, top_diameter, ...).

    Returns a DataFrame, one row per scenario, with the comparison CSV
    file's columns; a scenario the program refuses has status "refused"
    and its message.
    """
    if (targets is None) == (stocking is None):
        raise TypeError("compare_thinnings takes targets or stocking, exactly one of them")
    initialize = {k: v for k, v in settings.items() if k not in ("thin_to", "thin", "thin_to_stocking")}
    for keyword in settings:
        if keyword not in initialize:
            raise TypeError(f"compare_thinnings thins to each target; it takes no {keyword}")
    arguments, folder = _source_arguments(stand)
    arguments += step_arguments(initialize)
    if name is None and isinstance(stand, Run):
        name = stand.name
    if project is not None:
        arguments += ["--project", number_text("project", project)]
    if targets is not None:
        arguments += ["--compare-thin-to", target_list("targets", targets)]
    else:
        arguments += ["--compare-stocking", target_list("stocking", stocking, words=("b-line",))]
    if name is not None:
        arguments += ["--name", text_of("name", name)]
    try:
        session = _stand_session(arguments)
    finally:
        if folder is not None:
            folder.cleanup()
    return read_csv_text(session.comparison_csv)


INVENTORY_KEYWORDS = tuple(k for k in STEP_KEYWORDS if k != "thin")


def _inventory_file(source, folder):
    """The inventory's path: the file given, or a DataFrame written as one."""
    if isinstance(source, pd.DataFrame):
        path = os.path.join(folder, "inventory.csv")
        source.to_csv(path, index=False)
        return path
    return path_text("source", source)


def run_inventory(source, *, jobs=None, tables=True, csv=None, summary_csv=None, out_db=None, **settings):
    """Runs every stand of an inventory, as arbex-batch --inventory does.

    source: an inventory file (a stand-table CSV file: one row per stand
        table entry, columns stand, species, dbh, tpa and optional
        settings; a tree-list CSV file; or an inventory database in the
        FVS input convention), or a DataFrame with a stand-table CSV
        file's columns.
    jobs: stands run at once (1 to 1024); None for one per core.
    tables: False to leave out the tables (summaries only), for
        inventories too big to hold every table in memory.
    csv, summary_csv: paths to write the table file and the summary file
        to, as arbex-batch's --csv and --summary-csv; what goes to a file
        is not returned.
    out_db: an SQLite file to add each stand's case and summary records
        to, as arbex-batch's --out-db (tables ARBEX_Cases and
        ARBEX_Summary); the summaries are returned as well.
    settings: the settings of arbex.simulate but thin (by hand) and name;
        a stand's own columns override them.

    Returns (summary, tables): DataFrames with the columns of the summary
    file (with the columns status and message: "ok", or "refused" and why)
    and the table file; None for what is not kept. A stand the program
    refuses is reported in the summary; a source or file that cannot be
    used raises arbex.Refused.
    """
    if not isinstance(tables, bool):
        raise TypeError(f"tables must be True or False, not {type(tables).__name__}")
    arguments = step_arguments(settings, INVENTORY_KEYWORDS) + jobs_arguments(jobs)
    table_output = path_text("csv", csv) if csv is not None else tables
    summary_output = path_text("summary_csv", summary_csv) if summary_csv is not None else True
    if out_db is not None:
        arguments += ["--out-db", path_text("out_db", out_db)]
    with tempfile.TemporaryDirectory(prefix="arbex-") as folder:
        arguments = ["--inventory", _inventory_file(source, folder)] + arguments
        try:
            table_text, summary_text, _, _ = _arbex.run_inventory(arguments, table_output, summary_output)
        except _arbex.UsageError as error:
            raise _usage(error) from None
        except _arbex.InventoryUnusable as error:
            raise Refused(str(error)) from None
    summary = read_csv_text(summary_text) if summary_output is True else None
    table_frame = read_csv_text(table_text) if table_output is True else None
    return summary, table_frame
