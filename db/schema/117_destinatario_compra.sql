-- A supplier's note addressed to another CNPJ/CPF is taken in only when a user accepts it:
-- the staging and the purchase keep who did.
EXECUTE PROCEDURE QELT_COLUNA('XML_MASTER', 'DEST_ACEITO_POR', 'INTEGER');
EXECUTE PROCEDURE QELT_COLUNA('COMPRA', 'DEST_ACEITO_POR', 'INTEGER');
-- The issuer as the note names it, shown while it is not yet registered (at the finish).
EXECUTE PROCEDURE QELT_COLUNA('XML_MASTER', 'EMITENTE_RAZAO', 'VARCHAR(100)');
EXECUTE PROCEDURE QELT_COLUNA('XML_MASTER', 'EMITENTE_CNPJ', 'VARCHAR(18)');
EXECUTE PROCEDURE QELT_COLUNA('XML_MASTER', 'EMITENTE_UF', 'VARCHAR(2)');
COMMIT;
