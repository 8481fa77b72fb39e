-- Quotes (040_movimento.sql holds ORCAMENTO and ORCAMENTO_ITEM): the next key is the largest
-- plus one, read through a descending index instead of a scan of every row; the list reads a
-- company's quotes of a period.
CREATE DESCENDING INDEX IX_ORCAMENTO_CODIGO_D ON ORCAMENTO (CODIGO);
CREATE DESCENDING INDEX IX_ORCAMENTO_ITEM_CODIGO_D ON ORCAMENTO_ITEM (CODIGO);
CREATE INDEX IX_ORCAMENTO_EMPRESA_DATA ON ORCAMENTO (FKEMPRESA, DATA);
COMMIT;
