-- Correction letters of the NF-e list: one row per letter, its event sequence counted per
-- note. A row is stored before its letter goes out and stays when the letter fails.
EXECUTE PROCEDURE QELT_COLUNA('NFE_CARTA', 'CODIGO', 'INTEGER');
COMMIT;
EXECUTE PROCEDURE QELT_COLUNA('NFE_CARTA', 'FK_NFE', 'INTEGER');
EXECUTE PROCEDURE QELT_COLUNA('NFE_CARTA', 'SEQUENCIA', 'INTEGER');
EXECUTE PROCEDURE QELT_COLUNA('NFE_CARTA', 'FK_EMPRESA', 'INTEGER');
EXECUTE PROCEDURE QELT_COLUNA('NFE_CARTA', 'DATA', 'DATE');
EXECUTE PROCEDURE QELT_COLUNA('NFE_CARTA', 'CORRECAO', 'BLOB SUB_TYPE TEXT');
COMMIT;

-- Two letters of one note never share a sequence, whichever terminal writes them.
CREATE UNIQUE INDEX UX_NFE_CARTA_SEQUENCIA ON NFE_CARTA (FK_NFE, SEQUENCIA);
-- The list reads one company's notes of one situation over a period.
CREATE INDEX IX_NFE_MASTER_LISTA ON NFE_MASTER (FKEMPRESA, SITUACAO, DATA_EMISSAO);
CREATE INDEX IX_NFE_MASTER_CHAVE ON NFE_MASTER (CHAVE);
COMMIT;
