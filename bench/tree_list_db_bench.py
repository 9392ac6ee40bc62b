#!/usr/bin/python3
"""Writes the inventory of bench/tree_list_db_bench.sh twice: as an inventory
database in the FVS input convention (FVS_StandInit, FVS_TreeInit indexed by
STAND_ID) and as the stand-table CSV file of the same stands.

    tree_list_db_bench.py STANDS DATABASE CSV

Every stand has 10 plots of 15 live tree records: fixed plots of 1/10 acre
above the break DBH of 5 inches and 1/100 acre below it, so every record's
trees per acre are a whole number (1 or 10 per tree counted) and the stand
table the database gives equals the CSV's to the last digit.
"""
import random
import sqlite3
import sys

# FVS alpha codes and the stand-table names of the same species groups.
SPECIES = [("WO", "white oak"), ("RO", "n.red oak"), ("CO", "chestnut oak"), ("SO", "sc.oak"),
           ("BO", "black oak"), ("YP", "yellow poplar"), ("RM", "red maple"), ("BC", "black cherry"),
           ("SM", "other")]
PLOTS, RECORDS_PER_PLOT = 10, 15
FIXED_PLOT_ACRES, SMALL_PLOT_SIZE, BREAK_DBH = 10.0, 100.0, 5.0


def main():
    stands, database, csv_path = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    rng = random.Random(1)
    db = sqlite3.connect(database)
    db.executescript("""
        CREATE TABLE FVS_StandInit (STAND_ID TEXT, INV_YEAR INTEGER, AGE INTEGER, SITE_INDEX REAL,
          BASAL_AREA_FACTOR REAL, INV_PLOT_SIZE REAL, BRK_DBH REAL, NUM_PLOTS INTEGER);
        CREATE TABLE FVS_TreeInit (STAND_ID TEXT, PLOT_ID INTEGER, TREE_COUNT REAL, HISTORY INTEGER,
          SPECIES TEXT, DIAMETER REAL);""")
    with open(csv_path, "w", newline="") as csv:
        csv.write("stand,species,dbh,tpa,age,site_index\r\n")
        for s in range(stands):
            name = "S%06d" % s
            age, site = rng.randint(40, 80), rng.randint(60, 80)
            db.execute("INSERT INTO FVS_StandInit VALUES (?, 2024, ?, ?, ?, ?, ?, ?)",
                       (name, age, site, -FIXED_PLOT_ACRES, SMALL_PLOT_SIZE, BREAK_DBH, PLOTS))
            table = {}
            rows = []
            for plot in range(1, PLOTS + 1):
                for _ in range(RECORDS_PER_PLOT):
                    code, species = rng.choice(SPECIES)
                    # Diameters well inside their class, so no edge decides a class.
                    dbh_class = rng.choice((2, 3, 4)) if rng.random() < 0.1 else int(rng.triangular(5, 22, 9))
                    diameter = dbh_class + rng.choice((-0.3, -0.1, 0.0, 0.2, 0.4))
                    count = rng.choice((1, 1, 1, 2))
                    per_tree = FIXED_PLOT_ACRES if diameter >= BREAK_DBH else SMALL_PLOT_SIZE
                    tpa = count * per_tree / PLOTS
                    table[(species, dbh_class)] = table.get((species, dbh_class), 0.0) + tpa
                    rows.append((name, plot, count, 1, code, diameter))
            db.executemany("INSERT INTO FVS_TreeInit VALUES (?, ?, ?, ?, ?, ?)", rows)
            for (species, dbh_class), tpa in sorted(table.items()):
                csv.write("%s,%s,%d,%.2f,%d,%d\r\n" % (name, species, dbh_class, tpa, age, site))
    db.execute("CREATE INDEX FVS_TreeInit_Stand ON FVS_TreeInit (STAND_ID)")
    db.commit()
    db.close()


if __name__ == "__main__":
    main()
