-- The last address an e-mail went to from a terminal, offered again where the document's
-- customer has none.
EXECUTE PROCEDURE QELT_COLUNA('VENDAS_TERMINAIS', 'ULTIMO_EMAIL', 'VARCHAR(200)');
COMMIT;
