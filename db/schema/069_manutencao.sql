-- Maintenance: the update's date on each terminal and the columns the spreadsheet imports
-- write that no register defines yet.
EXECUTE PROCEDURE QELT_COLUNA('VENDAS_TERMINAIS', 'DT_VERSAO', 'VARCHAR(50)');
EXECUTE PROCEDURE QELT_COLUNA('CRECEBER', 'ENVIO_WHATS_STATUS', 'SMALLINT');
COMMIT;
