-- The sales list by date walks one of these within the period in either direction, sales of
-- the same day by number, and stops at its first packet of rows.
CREATE INDEX IX_VENDAS_LISTA_DATA_A ON VENDAS_MASTER (FKEMPRESA, DATA_EMISSAO, CODIGO);
CREATE DESCENDING INDEX IX_VENDAS_LISTA_DATA_D ON VENDAS_MASTER (FKEMPRESA, DATA_EMISSAO, CODIGO);
COMMIT;
