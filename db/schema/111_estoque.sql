-- Stock tools: the stock journal and the inventory book draw their keys from generators.
CREATE SEQUENCE GEN_ACERTA_ESTOQUE_ID;
CREATE SEQUENCE GEN_INVENTARIO_ID;
CREATE INDEX IX_ACERTA_ESTOQUE_DATA ON ACERTA_ESTOQUE (DATA);
COMMIT;
