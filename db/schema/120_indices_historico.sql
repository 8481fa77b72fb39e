-- Indexes for what grows with the shop's history: each statement a person waits on filters
-- these tables by the sale, so without them every closing would read the years of payment
-- lines and movements in full.
CREATE INDEX IX_VENDAS_FPG_VENDA ON VENDAS_FPG (VENDAS_MASTER);
CREATE INDEX IX_CONTAS_MOVIMENTO_VENDA ON CONTAS_MOVIMENTO (FKVENDA);
CREATE INDEX IX_PESSOA_CONTA_VENDA ON PESSOA_CONTA (FKVENDA);
COMMIT;
