# Type stubs of the arbex package, for editors and type checkers.
import os
from typing import Iterable, Literal, Sequence, Tuple, Union, overload

import pandas as pd

_Number = Union[int, float]
_Species = Union[str, int]
_Path = Union[str, os.PathLike[str]]

class Refused(ValueError): ...

class Stand:
    @classmethod
    def from_entries(
        cls, entries: Union[Iterable[Tuple[_Number, _Species, _Number]], pd.DataFrame]
    ) -> Stand: ...
    @property
    def entries(self) -> pd.DataFrame | None: ...
    @property
    def path(self) -> str | None: ...

def read_stand_table(path: _Path) -> Stand: ...

class Run:
    @property
    def name(self) -> str: ...
    @property
    def summary(self) -> pd.DataFrame: ...
    @property
    def tables(self) -> pd.DataFrame: ...
    @property
    def stand(self) -> pd.DataFrame: ...
    @property
    def messages(self) -> list[str]: ...
    def save(self, path: _Path) -> None: ...

def simulate(
    stand: Union[Stand, Run],
    *,
    volume: Literal["ob", "ib"] | None = ...,
    top_diameter: _Number | None = ...,
    top_height: _Number | None = ...,
    stump: _Number | None = ...,
    age: _Number | None = ...,
    site_index: _Number | None = ...,
    dominant_height: _Number | None = ...,
    thinned: bool | None = ...,
    prior_ba: _Number | None = ...,
    thin_to: _Number | None = ...,
    thin_to_stocking: Union[_Number, Literal["b-line"], None] = ...,
    thin: Sequence[Tuple[int, _Species, _Number]] | None = ...,
    project: int | None = ...,
    biomass: bool = ...,
    name: str | None = ...,
) -> Run: ...
def open_session(path: _Path) -> Run: ...
def compare_thinnings(
    stand: Union[Stand, Run],
    *,
    targets: Sequence[_Number] | None = ...,
    stocking: Sequence[Union[_Number, Literal["b-line"]]] | None = ...,
    project: int | None = ...,
    name: str | None = ...,
    volume: Literal["ob", "ib"] | None = ...,
    top_diameter: _Number | None = ...,
    top_height: _Number | None = ...,
    stump: _Number | None = ...,
    age: _Number | None = ...,
    site_index: _Number | None = ...,
    dominant_height: _Number | None = ...,
    biomass: bool = ...,
) -> pd.DataFrame: ...
def run_inventory(
    source: Union[_Path, pd.DataFrame],
    *,
    jobs: int | None = ...,
    tables: bool = ...,
    csv: _Path | None = ...,
    summary_csv: _Path | None = ...,
    out_db: _Path | None = ...,
    volume: Literal["ob", "ib"] | None = ...,
    top_diameter: _Number | None = ...,
    top_height: _Number | None = ...,
    stump: _Number | None = ...,
    age: _Number | None = ...,
    site_index: _Number | None = ...,
    dominant_height: _Number | None = ...,
    thinned: bool | None = ...,
    prior_ba: _Number | None = ...,
    thin_to: _Number | None = ...,
    thin_to_stocking: Union[_Number, Literal["b-line"], None] = ...,
    project: int | None = ...,
    biomass: bool = ...,
) -> Tuple[pd.DataFrame | None, pd.DataFrame | None]: ...
