#!/usr/bin/env python3
"""Builds examples/small_inventory.db from examples/small_inventory.sql.

The database is committed beside its SQL so that the manual's commands run
from a checkout or an installed copy without a build step; this script makes
it again after the SQL changed (a test checks that the two agree):

    scripts/make_example_database.py
"""
import os
import sqlite3
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
EXAMPLES = os.path.join(HERE, os.pardir, "examples")


def main():
    sql_path = os.path.join(EXAMPLES, "small_inventory.sql")
    db_path = os.path.join(EXAMPLES, "small_inventory.db")
    with open(sql_path, encoding="utf-8") as sql_file:
        sql = sql_file.read()
    part = db_path + ".part"
    if os.path.exists(part):
        os.remove(part)
    connection = sqlite3.connect(part)
    try:
        connection.executescript(sql)
        connection.commit()
        connection.execute("VACUUM")
    finally:
        connection.close()
    os.replace(part, db_path)
    print(f"wrote {os.path.relpath(db_path)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
