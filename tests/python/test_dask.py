"""An inventory on a Dask cluster of two worker processes equals one local
run: partitions of whole stands, in the stands' order."""

import pandas as pd
import pytest

import arbex
import arbex.dask
from conftest import INVENTORY

distributed = pytest.importorskip("dask.distributed")


def spread_inventory():
    """The example's stands under several names, with the rows of one stand
    apart in the file, so that partitions must gather a stand's rows."""
    base = pd.read_csv(INVENTORY, dtype=str, keep_default_na=False)
    copies = [base.assign(stand=base["stand"] + f" #{copy}") for copy in range(4)]
    frame = pd.concat(copies, ignore_index=True)
    moved = frame.index[frame["stand"] == "Ridge 12 #0"][-2:]
    return pd.concat([frame.drop(moved), frame.loc[moved]], ignore_index=True)


@pytest.fixture(scope="module")
def client():
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                                  dashboard_address=None) as cluster, distributed.Client(cluster) as client:
        yield client


def test_a_cluster_run_equals_the_local_run(client, tmp_path):
    frame = spread_inventory()
    path = tmp_path / "inventory.csv"
    frame.to_csv(path, index=False)
    settings = dict(age=55, site_index=68, project=10)
    local_summary, local_tables = arbex.run_inventory(path, **settings)

    summary, tables = arbex.dask.run_inventory(str(path), client, stands_per_partition=3, **settings)
    assert summary.npartitions == 6  # 16 stands, 3 a partition
    # Equal values; the categories of the words are listed in another order.
    pd.testing.assert_frame_equal(summary.compute().reset_index(drop=True), local_summary,
                                  check_categorical=False)
    pd.testing.assert_frame_equal(tables.compute().reset_index(drop=True), local_tables,
                                  check_categorical=False)
    workers = client.run(lambda: __import__("arbex").__file__)
    assert len(workers) == 2


def test_summaries_alone_from_a_data_frame(client):
    frame = spread_inventory()
    local_summary, _ = arbex.run_inventory(frame, project=10, tables=False)
    summary, tables = arbex.dask.run_inventory(frame, client, stands_per_partition=5, tables=False, project=10)
    assert tables is None
    pd.testing.assert_frame_equal(summary.compute().reset_index(drop=True), local_summary,
                                  check_categorical=False)


@pytest.mark.parametrize("per_partition, error", [(0, ValueError), (1.5, TypeError)])
def test_partitions_need_a_whole_number_of_stands(per_partition, error):
    with pytest.raises(error, match="stands_per_partition"):
        arbex.dask.run_inventory(INVENTORY, stands_per_partition=per_partition)
