-- The SAT session of a sale sent to the device whose answer never settled it: the device may
-- hold its CF-e, so that session is asked for before the sale is sent again. Zero or null: none.
EXECUTE PROCEDURE QELT_COLUNA('NFCE_MASTER', 'SAT_SESSAO', 'INTEGER');
COMMIT;
