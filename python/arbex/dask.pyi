import os
from typing import Any, Tuple, Union

import dask.dataframe as dd
import pandas as pd

def run_inventory(
    source: Union[str, os.PathLike[str], pd.DataFrame],
    client: Any = ...,
    *,
    stands_per_partition: int = ...,
    tables: bool = ...,
    jobs: int = ...,
    **settings: Any,
) -> Tuple[dd.DataFrame, dd.DataFrame | None]: ...
