-- A small inventory in the input convention of the Forest Vegetation Simulator (FVS):
-- three stands of Appalachian hardwoods, their plot designs in FVS_StandInit and
-- their tree records in FVS_TreeInit. examples/small_inventory.db is built from this
-- file by scripts/make_example_database.py; examples/small_inventory_trees.csv holds
-- the same stands as a tree-list CSV file.
CREATE TABLE FVS_StandInit (STAND_ID TEXT, VARIANT TEXT, INV_YEAR INTEGER, GROUPS TEXT,
  LATITUDE REAL, LONGITUDE REAL, AGE INTEGER, SITE_INDEX REAL, BASAL_AREA_FACTOR REAL,
  INV_PLOT_SIZE REAL, BRK_DBH REAL, NUM_PLOTS INTEGER, NONSTK_PLOTS INTEGER, STK_PCNT REAL);
CREATE TABLE FVS_TreeInit (STAND_ID TEXT, PLOT_ID INTEGER, TREE_ID INTEGER, TREE_COUNT REAL,
  HISTORY INTEGER, SPECIES TEXT, DIAMETER REAL, HT REAL);
CREATE INDEX FVS_TreeInit_Stand ON FVS_TreeInit (STAND_ID);
INSERT INTO FVS_StandInit VALUES ('Ridge 40', 'CS', 2021, 'All Ridge', 38.912, -79.834, 60, 70, 10, 300, 5, 4, 0, NULL);
INSERT INTO FVS_StandInit VALUES ('Cove 7', 'CS', 2021, 'All Cove', 38.874, -79.861, 45, 80, -20, 100, 5, 3, 0, NULL);
INSERT INTO FVS_StandInit VALUES ('Flat 3', 'CS', 2022, 'All', 38.951, -79.79, 0, NULL, 20, 300, 5, 5, 0, NULL);
INSERT INTO FVS_TreeInit VALUES ('Ridge 40', 1, 1, 4, 1, '802', 9.8, NULL);
INSERT INTO FVS_TreeInit VALUES ('Ridge 40', 1, 2, 3, 1, 'WO', 13.2, NULL);
INSERT INTO FVS_TreeInit VALUES ('Ridge 40', 1, 3, 2, 1, 'QURU', 15.1, NULL);
INSERT INTO FVS_TreeInit VALUES ('Ridge 40', 1, 4, 2, 1, '832', 11.6, NULL);
INSERT INTO FVS_TreeInit VALUES ('Ridge 40', 1, 5, 1, 1, 'RM', 7.4, NULL);
INSERT INTO FVS_TreeInit VALUES ('Ridge 40', 1, 6, 1, 1, 'ACRU', 3.1, NULL);
INSERT INTO FVS_TreeInit VALUES ('Ridge 40', 1, 7, 1, 8, '802', 12.0, NULL);
INSERT INTO FVS_TreeInit VALUES ('Ridge 40', 2, 8, 3, 1, 'QUPR2', 10.3, NULL);
INSERT INTO FVS_TreeInit VALUES ('Ridge 40', 2, 9, 3, 1, '802', 12.4, NULL);
INSERT INTO FVS_TreeInit VALUES ('Ridge 40', 2, 10, 2, 1, '833', 17.0, NULL);
INSERT INTO FVS_TreeInit VALUES ('Ridge 40', 2, 11, 1, 1, '806', 14.2, NULL);
INSERT INTO FVS_TreeInit VALUES ('Ridge 40', 2, 12, 2, 1, '316', 3.8, NULL);
INSERT INTO FVS_TreeInit VALUES ('Ridge 40', 3, 13, 4, 1, 'WO', 11.1, NULL);
INSERT INTO FVS_TreeInit VALUES ('Ridge 40', 3, 14, 2, 1, 'CO', 8.7, NULL);
INSERT INTO FVS_TreeInit VALUES ('Ridge 40', 3, 15, 2, 1, 'RO', 19.6, NULL);
INSERT INTO FVS_TreeInit VALUES ('Ridge 40', 3, 16, 1, 1, 'SO', 12.9, NULL);
INSERT INTO FVS_TreeInit VALUES ('Ridge 40', 3, 17, 1, 1, 'BG', 6.2, NULL);
INSERT INTO FVS_TreeInit VALUES ('Ridge 40', 4, 18, 3, 1, 'QUAL', 15.7, NULL);
INSERT INTO FVS_TreeInit VALUES ('Ridge 40', 4, 19, 3, 1, 'QUMO4', 9.4, NULL);
INSERT INTO FVS_TreeInit VALUES ('Ridge 40', 4, 20, 1, 1, 'BO', 16.3, NULL);
INSERT INTO FVS_TreeInit VALUES ('Ridge 40', 4, 21, 1, 1, '693', 7.9, NULL);
INSERT INTO FVS_TreeInit VALUES ('Ridge 40', 4, 22, 1, 6, '833', 14.0, NULL);
INSERT INTO FVS_TreeInit VALUES ('Cove 7', 1, 1, 2, 1, '621', 14.3, NULL);
INSERT INTO FVS_TreeInit VALUES ('Cove 7', 1, 2, 1, 1, 'LITU', 18.6, NULL);
INSERT INTO FVS_TreeInit VALUES ('Cove 7', 1, 3, 1, 1, '762', 11.2, NULL);
INSERT INTO FVS_TreeInit VALUES ('Cove 7', 1, 4, 2, 1, 'RM', 6.6, NULL);
INSERT INTO FVS_TreeInit VALUES ('Cove 7', 1, 5, 1, 1, 'BW', 12.8, NULL);
INSERT INTO FVS_TreeInit VALUES ('Cove 7', 1, 6, 3, 1, 'ACSA3', 2.7, NULL);
INSERT INTO FVS_TreeInit VALUES ('Cove 7', 2, 7, 2, 1, 'YP', 16.1, NULL);
INSERT INTO FVS_TreeInit VALUES ('Cove 7', 2, 8, 1, 1, 'PRSE2', 9.7, NULL);
INSERT INTO FVS_TreeInit VALUES ('Cove 7', 2, 9, 1, 1, 'CT', 13.5, NULL);
INSERT INTO FVS_TreeInit VALUES ('Cove 7', 2, 10, 2, 1, '371', 8.3, NULL);
INSERT INTO FVS_TreeInit VALUES ('Cove 7', 2, 11, 1, 1, 'TIAM', 10.9, NULL);
INSERT INTO FVS_TreeInit VALUES ('Cove 7', 2, 12, 1, 1, '531', 15.4, NULL);
INSERT INTO FVS_TreeInit VALUES ('Cove 7', 3, 13, 2, 1, '621', 12.2, NULL);
INSERT INTO FVS_TreeInit VALUES ('Cove 7', 3, 14, 1, 1, '833', 20.4, NULL);
INSERT INTO FVS_TreeInit VALUES ('Cove 7', 3, 15, 2, 1, '316', 7.8, NULL);
INSERT INTO FVS_TreeInit VALUES ('Cove 7', 3, 16, 1, 1, '901', 9.1, NULL);
INSERT INTO FVS_TreeInit VALUES ('Cove 7', 3, 17, 2, 1, 'BB', 4.2, NULL);
INSERT INTO FVS_TreeInit VALUES ('Cove 7', 3, 18, 1, 7, '621', 15.0, NULL);
INSERT INTO FVS_TreeInit VALUES ('Flat 3', 1, 1, 2, 1, '833', 13.4, NULL);
INSERT INTO FVS_TreeInit VALUES ('Flat 3', 1, 2, 2, 1, '802', 12.1, NULL);
INSERT INTO FVS_TreeInit VALUES ('Flat 3', 1, 3, 1, 1, 'RM', 8.8, NULL);
INSERT INTO FVS_TreeInit VALUES ('Flat 3', 1, 4, 1, 1, 'YP', 15.9, NULL);
INSERT INTO FVS_TreeInit VALUES ('Flat 3', 2, 5, 3, 1, 'QURU', 11.7, NULL);
INSERT INTO FVS_TreeInit VALUES ('Flat 3', 2, 6, 1, 1, '837', 14.8, NULL);
INSERT INTO FVS_TreeInit VALUES ('Flat 3', 2, 7, 1, 1, 'ACRU', 5.6, NULL);
INSERT INTO FVS_TreeInit VALUES ('Flat 3', 2, 8, 2, 1, 'ACRU', 2.4, NULL);
INSERT INTO FVS_TreeInit VALUES ('Flat 3', 3, 9, 2, 1, 'WO', 10.6, NULL);
INSERT INTO FVS_TreeInit VALUES ('Flat 3', 3, 10, 1, 1, 'ROPS', 7.3, NULL);
INSERT INTO FVS_TreeInit VALUES ('Flat 3', 3, 11, 2, 1, '833', 16.6, NULL);
INSERT INTO FVS_TreeInit VALUES ('Flat 3', 4, 12, 2, 1, '802', 9.2, NULL);
INSERT INTO FVS_TreeInit VALUES ('Flat 3', 4, 13, 1, 1, '621', 18.1, NULL);
INSERT INTO FVS_TreeInit VALUES ('Flat 3', 4, 14, 1, 1, 'BK', 6.9, NULL);
