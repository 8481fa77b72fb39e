-- The supplier notes the purchase-invoice auditor staged ('A'); the purchase XML import's
-- note (keyed by the user's code) leaves it empty, so each screen discards only its own.
EXECUTE PROCEDURE QELT_COLUNA('XML_MASTER', 'ORIGEM', 'VARCHAR(1)');
COMMIT;
CREATE INDEX IX_XML_MASTER_USUARIO ON XML_MASTER (EMPRESA, FK_USUARIO);
COMMIT;
