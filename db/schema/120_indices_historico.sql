-- Indexes for what grows with the shop's history: each statement a person waits on filters
-- these tables by the sale, so without them every closing would read the years of payment
-- lines and movements in full.
CREATE INDEX IX_VENDAS_FPG_VENDA ON VENDAS_FPG (VENDAS_MASTER);
CREATE INDEX IX_CONTAS_MOVIMENTO_VENDA ON CONTAS_MOVIMENTO (FKVENDA);
CREATE INDEX IX_PESSOA_CONTA_VENDA ON PESSOA_CONTA (FKVENDA);
-- The next note's and boleto's number is the largest so far: read from the top of a descending
-- index, not by walking every number of the series.
CREATE DESCENDING INDEX IX_NFCE_MASTER_NUMERO_D ON NFCE_MASTER (FKEMPRESA, SERIE, NUMERO);
CREATE DESCENDING INDEX IX_NFE_MASTER_NUMERO_D ON NFE_MASTER (FKEMPRESA, SERIE, NUMERO);
CREATE DESCENDING INDEX IX_CRECEBER_BOLETO_D ON CRECEBER (TIPO, NBOLETO);
COMMIT;
