#!/usr/bin/env python3
"""Splits an inventory file into parts for separate arbex-batch runs.

    scripts/split_inventory.py INVENTORY.csv PARTS FOLDER

Writes FOLDER/001.csv ... each with the header line and the rows of a block
of stands: every row of a stand goes to the same part, and the parts hold
the stands in the order of their first rows, so the outputs of the parts,
joined in the order of their names with the header once, are those of one
run of the whole inventory. Needs only Python's standard library.
"""
import csv
import math
import os
import sys


def stand_column(header):
    names = [name.strip().lower() for name in header]
    if "stand" not in names:
        sys.exit("split_inventory: the header has no column \"stand\"")
    return names.index("stand")


def main():
    if len(sys.argv) != 4 or not sys.argv[2].isdigit() or int(sys.argv[2]) < 1:
        sys.exit(__doc__)
    inventory, parts, folder = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    # utf-8-sig drops the byte order mark that arbex-batch also accepts.
    with open(inventory, newline="", encoding="utf-8-sig") as file:
        rows = csv.reader(file)
        header = next(rows)
        column = stand_column(header)
        order = {}
        for row in rows:
            if any(field.strip() for field in row):
                order.setdefault(row[column].strip(), len(order))
    per_part = max(1, math.ceil(len(order) / parts))
    os.makedirs(folder, exist_ok=True)
    writers, files = {}, []
    with open(inventory, newline="", encoding="utf-8-sig") as file:
        rows = csv.reader(file)
        next(rows)
        for row in rows:
            if not any(field.strip() for field in row):
                continue
            part = order[row[column].strip()] // per_part + 1
            if part not in writers:
                out = open(os.path.join(folder, "%03d.csv" % part), "w", newline="", encoding="utf-8")
                files.append(out)
                writers[part] = csv.writer(out, lineterminator="\r\n")
                writers[part].writerow(header)
            writers[part].writerow(row)
    for out in files:
        out.close()
    print("%d stands in %d parts of up to %d stands" % (len(order), len(writers), per_part))


if __name__ == "__main__":
    main()
