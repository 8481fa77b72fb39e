-- Correction letters of NFC-e notes: one row per letter, its event sequence counted per note.
-- A row is stored before its letter goes out and stays when the letter fails.
EXECUTE PROCEDURE QELT_COLUNA('NFCE_CARTA', 'CODIGO', 'INTEGER');
COMMIT;
EXECUTE PROCEDURE QELT_COLUNA('NFCE_CARTA', 'FK_NFCE', 'INTEGER');
EXECUTE PROCEDURE QELT_COLUNA('NFCE_CARTA', 'SEQUENCIA', 'INTEGER');
EXECUTE PROCEDURE QELT_COLUNA('NFCE_CARTA', 'FK_EMPRESA', 'INTEGER');
EXECUTE PROCEDURE QELT_COLUNA('NFCE_CARTA', 'DATA', 'DATE');
EXECUTE PROCEDURE QELT_COLUNA('NFCE_CARTA', 'CORRECAO', 'BLOB SUB_TYPE TEXT');
COMMIT;

-- Two letters of one note never share a sequence, whichever terminal writes them.
CREATE UNIQUE INDEX UX_NFCE_CARTA_SEQUENCIA ON NFCE_CARTA (FK_NFCE, SEQUENCIA);
COMMIT;
