-- Hotel rooms live in MESAS beside the restaurant tables, marked EH_QUARTO = 'S'; the
-- check-in and check-out dates belong to the hotel sale. Each is added only where missing.
COMMIT;

-- The flyers print the offers' closing date kept in the settings row.
EXECUTE PROCEDURE QELT_COLUNA('CONFIG', 'DATA_SCRIPT', 'DATE');
COMMIT;
