"""Keyword settings as arbex-batch's command line.

Every setting becomes the option arbex-batch takes for it, so that the
module reads, defaults and checks each value exactly as the command does.
A wrong type is refused here, naming the keyword; a value the command
cannot use is refused by the command's own check, whose text is reworded
to name the keyword instead of the option.
"""

import decimal
import math
import numbers
import os
import re

# keyword -> option of a number typed into a dialog's field
NUMBER_OPTIONS = {
    "top_diameter": "--top-diameter",
    "top_height": "--top-height",
    "stump": "--stump",
    "prior_ba": "--prior-ba",
    "age": "--age",
    "site_index": "--site-index",
    "dominant_height": "--dominant-height",
    "thin_to": "--thin-to",
    "project": "--project",
}
FLAG_OPTIONS = {"thinned": "--thinned", "biomass": "--biomass"}

# The settings of a stand's Initialize, Thin and Project steps.
STEP_KEYWORDS = (
    ("volume",) + tuple(NUMBER_OPTIONS) + tuple(FLAG_OPTIONS) + ("thin_to_stocking", "thin")
)

# option -> keyword, for the command's messages
_KEYWORD_OF_OPTION = {option: keyword for keyword, option in NUMBER_OPTIONS.items()}
_KEYWORD_OF_OPTION.update({option: keyword for keyword, option in FLAG_OPTIONS.items()})
_KEYWORD_OF_OPTION.update(
    {
        "--volume": "volume",
        "--thin": "thin",
        "--thin-to-stocking": "thin_to_stocking",
        "--thin-to-b-line": 'thin_to_stocking="b-line"',
        "--compare-thin-to": "targets",
        "--compare-stocking": "stocking",
        "--jobs": "jobs",
        "--csv": "csv",
        "--summary-csv": "summary_csv",
        "--name": "name",
        "--entry": "entries",
        "--stand": "stand",
        "--open": "session",
        "--inventory": "source",
    }
)


def keyword_message(message):
    """The command's message with each option it names as its keyword."""
    return re.sub(r"--[a-z][a-z-]*", lambda m: _KEYWORD_OF_OPTION.get(m.group(0), m.group(0)), message)


def number_text(keyword, value):
    """A number as the text typed into its field, in full."""
    if isinstance(value, bool) or not isinstance(value, numbers.Real):
        raise TypeError(f"{keyword} must be a number, not {type(value).__name__}")
    if isinstance(value, numbers.Integral):
        return str(int(value))
    value = float(value)
    if not math.isfinite(value):
        raise ValueError(f"{keyword} must be a finite number, not {value!r}")
    # The shortest text that reads back to the number, without an exponent,
    # which a dialog's field does not read.
    return format(decimal.Decimal(repr(value)), "f")


def text_of(keyword, value):
    if not isinstance(value, str):
        raise TypeError(f"{keyword} must be a str, not {type(value).__name__}")
    return value


def species_text(keyword, value):
    """A species as a name, label, code or number 1..13, or an inventory's species code
    (FIA number, FVS alpha code, PLANTS symbol) that names one of the twelve named species,
    as its name."""
    from . import _arbex

    if isinstance(value, numbers.Integral) and not isinstance(value, bool):
        name = _arbex.species_name(int(value)) if 1 <= int(value) <= _arbex.species_count else ""
        if not name:
            raise ValueError(f"{keyword}: no species is numbered {value}; the species are numbered 1 to 13")
        return name
    value = text_of(keyword, value)
    number = _arbex.species_number(value) or _arbex.species_of_inventory_code(value)
    if number == 0:
        raise ValueError(
            f'{keyword}: no species of the table is called "{value}"; give a name as the tables write it '
            '("n.red oak"), a dialog label ("northern red oak"), a two-letter code ("no") or a number 1 to 13'
        )
    return _arbex.species_name(number)


def path_text(keyword, value):
    if isinstance(value, os.PathLike):
        value = os.fspath(value)
    if not isinstance(value, str):
        raise TypeError(f"{keyword} must be a path (str or os.PathLike), not {type(value).__name__}")
    return value


def _manual_thinning(value):
    """thin=[(dbh_class, species, trees_left), ...] as --thin options."""
    if isinstance(value, (str, bytes)) or not hasattr(value, "__iter__"):
        raise TypeError("thin must be a list of (dbh_class, species, trees_per_acre_left) tuples")
    arguments = []
    for cut in value:
        if not isinstance(cut, (tuple, list)) or len(cut) != 3:
            raise TypeError("thin must be a list of (dbh_class, species, trees_per_acre_left) tuples")
        dbh, species, trees = cut
        if isinstance(dbh, bool) or not isinstance(dbh, numbers.Integral):
            raise TypeError(f"thin: a DBH class must be a whole number, not {type(dbh).__name__}")
        arguments += [
            "--thin",
            f"{int(dbh)}:{species_text('thin', species)}:{number_text('thin', trees)}",
        ]
    return arguments


def step_arguments(settings, allowed=STEP_KEYWORDS):
    """The options of the settings; TypeError for an unknown keyword or a wrong type."""
    arguments = []
    for keyword, value in settings.items():
        if keyword not in allowed:
            raise TypeError(f"unexpected keyword argument {keyword!r}")
        if value is None:
            continue
        if keyword in NUMBER_OPTIONS:
            arguments += [NUMBER_OPTIONS[keyword], number_text(keyword, value)]
        elif keyword in FLAG_OPTIONS:
            if not isinstance(value, bool):
                raise TypeError(f"{keyword} must be True or False, not {type(value).__name__}")
            if value:
                arguments.append(FLAG_OPTIONS[keyword])
        elif keyword == "volume":
            arguments += ["--volume", text_of(keyword, value)]
        elif keyword == "thin_to_stocking":
            if isinstance(value, str) and value.lower() == "b-line":
                arguments.append("--thin-to-b-line")
            else:
                arguments += ["--thin-to-stocking", number_text(keyword, value)]
        elif keyword == "thin":
            arguments += _manual_thinning(value)
    return arguments


def jobs_arguments(jobs):
    if jobs is None:
        return []
    if isinstance(jobs, bool) or not isinstance(jobs, numbers.Integral):
        raise TypeError(f"jobs must be a whole number or None, not {type(jobs).__name__}")
    return ["--jobs", str(int(jobs))]


def target_list(keyword, values, words=()):
    """targets=[60, 70] as "60,70"; stocking levels may also be "b-line"."""
    if isinstance(values, (str, bytes)) or not hasattr(values, "__iter__"):
        raise TypeError(f"{keyword} must be a list of numbers")
    texts = []
    for value in values:
        if isinstance(value, str) and value.lower() in words:
            texts.append(value)
        else:
            texts.append(number_text(keyword, value))
    if not texts:
        raise ValueError(f"{keyword} must name at least one target")
    return ",".join(texts)
