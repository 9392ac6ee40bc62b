"""Shared pieces of the module's tests: arbex-batch and the examples, as
CTest names them (tests/CMakeLists.txt), and arbex-batch's files read back."""

import os
import subprocess

import pandas as pd
import pytest

EXAMPLES = os.environ.get("ARBEX_EXAMPLES", os.path.join(os.path.dirname(__file__), "..", "..", "examples"))
INVENTORY = os.path.join(EXAMPLES, "small_inventory.csv")
STAND_FILE = os.path.join(EXAMPLES, "mixed_oak_before_thinning.stb")

# The sketch's stand and settings.
ENTRIES = [(120, "n.red oak", 8), (40, "no", 14)]
INITIALIZE = dict(volume="ob", top_diameter=4, stump=1.0, age=60, site_index=70)
SETTINGS = dict(INITIALIZE, thin_to=70, project=10, biomass=True)
# The same Initialize settings as arbex-batch's options.
INITIALIZE_OPTIONS = ["--volume", "ob", "--top-diameter", "4", "--stump", "1.0", "--age", "60",
                      "--site-index", "70"]


@pytest.fixture(scope="session")
def batch():
    """Runs arbex-batch with arguments; (exit status, standard output, standard error)."""
    program = os.environ.get("ARBEX_BATCH")
    if not program:
        pytest.skip("ARBEX_BATCH names no arbex-batch")

    def run(*arguments, cwd=None):
        done = subprocess.run([program, *arguments], capture_output=True, text=True, cwd=cwd)
        return done.returncode, done.stdout, done.stderr

    return run


def read_batch_csv(path):
    """A CSV file of arbex-batch as plain pandas reads it, for comparing numbers."""
    return pd.read_csv(path, keep_default_na=False, na_values=[""])


def assert_same_records(module_frame, batch_frame):
    """The module's frame holds the file's records: equal texts, equal numbers."""
    assert list(module_frame.columns) == list(batch_frame.columns)
    assert len(module_frame) == len(batch_frame)
    for name in batch_frame.columns:
        ours, theirs = module_frame[name], batch_frame[name]
        if pd.api.types.is_numeric_dtype(theirs) and pd.api.types.is_numeric_dtype(ours):
            pd.testing.assert_series_equal(ours.astype("float64"), theirs.astype("float64"),
                                           check_exact=True, check_names=False)
        else:
            assert ours.fillna("").astype(str).tolist() == theirs.fillna("").astype(str).tolist(), name
