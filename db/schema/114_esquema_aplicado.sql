-- The schema files a database has had applied, by file name. A database made from the files
-- lists them all; the program's upgrade runs on an older one each file it lacks, then lists it.
CREATE TABLE ESQUEMA_APLICADO (
  ARQUIVO VARCHAR(63) NOT NULL PRIMARY KEY,
  APLICADO TIMESTAMP DEFAULT CURRENT_TIMESTAMP
);
COMMIT;
