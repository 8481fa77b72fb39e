-- The sales list's customer search reads the matching customers' sales of the period alone,
-- found by customer, company and date: not every sale of the period joined to its customer,
-- which on a shop's years is tens of thousands of rows before the first packet.
CREATE INDEX IX_VENDAS_MASTER_CLIENTE_DATA ON VENDAS_MASTER (ID_CLIENTE, FKEMPRESA, DATA_EMISSAO);
COMMIT;
