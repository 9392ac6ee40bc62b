"""One timed inventory run through the Python module, for
bench/python_inventory_bench.sh: prints its elapsed seconds.

    python_inventory_bench.py module INVENTORY JOBS [tables|summary|files FOLDER]
    python_inventory_bench.py dask INVENTORY WORKERS FOLDER
"""

import os
import sys
import time

import arbex

SETTINGS = dict(volume="ob", top_diameter=4, stump=1, project=10)


def module_run(inventory, jobs, what, folder=None):
    started = time.perf_counter()
    if what == "files":
        arbex.run_inventory(inventory, jobs=jobs, csv=os.path.join(folder, "tables.csv"),
                            summary_csv=os.path.join(folder, "summary.csv"), **SETTINGS)
    else:
        arbex.run_inventory(inventory, jobs=jobs, tables=what == "tables", **SETTINGS)
    return time.perf_counter() - started


def dask_run(inventory, workers, folder):
    from dask.distributed import Client, LocalCluster

    import arbex.dask

    with LocalCluster(n_workers=workers, threads_per_worker=1, dashboard_address=None) as cluster, \
            Client(cluster) as client:
        started = time.perf_counter()
        summary, tables = arbex.dask.run_inventory(inventory, client, stands_per_partition=500, **SETTINGS)
        # The tables go to one file per partition, written on the workers.
        tables.to_csv(os.path.join(folder, "tables-*.csv"), index=False)
        summary.compute()
        return time.perf_counter() - started


if __name__ == "__main__":
    mode, inventory, count = sys.argv[1], sys.argv[2], int(sys.argv[3])
    if mode == "module":
        seconds = module_run(inventory, count, sys.argv[4], sys.argv[5] if len(sys.argv) > 5 else None)
    else:
        seconds = dask_run(inventory, count, sys.argv[4])
    print(f"{seconds:.3f}")
