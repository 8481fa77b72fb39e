-- The schema files' helper procedure goes once they have all run.
COMMIT;
DROP PROCEDURE QELT_COLUNA;
COMMIT;
