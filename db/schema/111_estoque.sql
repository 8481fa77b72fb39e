-- Stock tools: the inventory book draws its keys from a generator (the journal's is with the others).
CREATE SEQUENCE GEN_INVENTARIO_ID;
CREATE INDEX IX_ACERTA_ESTOQUE_DATA ON ACERTA_ESTOQUE (DATA);
COMMIT;
