"""The CSV files' texts, as arbex-batch writes them, read into data frames.

The C++ side writes the very records of the table, summary and comparison
files, so each column is defined once, by the code that writes the files.
Here they are only read: the columns that hold words are categoricals of
their texts (a stand named "12" stays "12", an empty message ""; a table
file repeats a few words millions of times, which categoricals hold once),
and every other column is a number: a float (an empty field, a value the
step has not, is NaN), or for the counts (step, table, years) a whole
number (an empty field is <NA>). A DBH class stays a word, since the
totals' records name it "all". Every frame of a kind has the same columns
and types, also an empty one, so the partitions of a Dask frame agree.
"""

import io

import pandas as pd

# The columns of the files that hold words rather than numbers.
TEXT_COLUMNS = frozenset(
    {"stand", "operation", "status", "message", "kind", "title", "dbh_class", "species", "quantity", "target"}
)
# The columns that count: whole numbers.
COUNT_COLUMNS = frozenset({"step", "table", "years"})


def _stream(text):
    return io.BytesIO(text) if isinstance(text, bytes) else io.StringIO(text)


def _dtype(name):
    if name in TEXT_COLUMNS:
        return "category"
    return "Int64" if name in COUNT_COLUMNS else "float64"


def read_csv_text(text):
    """A CSV file's text (str, or bytes in UTF-8; header first) as a DataFrame."""
    header = pd.read_csv(_stream(text), nrows=0).columns
    return pd.read_csv(
        _stream(text),
        dtype={name: _dtype(name) for name in header},
        keep_default_na=False,
        na_values={name: [""] for name in header if name not in TEXT_COLUMNS},
    )
