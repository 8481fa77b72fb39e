-- The till's closing report reads its session's rows only: each of its statements starts from
-- the session's sales, movements, receipts or closing entry by these indexes, so a closing costs
-- what one till's day holds, not what the shop's years do. The days' shifts are found by date.
CREATE INDEX IX_VENDAS_MASTER_LOTE ON VENDAS_MASTER (LOTE, FK_USUARIO);
CREATE INDEX IX_CRRECEBIMENTO_SUBCAIXA ON CRRECEBIMENTO (ID_SUBCAIXA, FKUSUARIO);
CREATE INDEX IX_CAIXA_RLOTE ON CAIXA (RLOTE, ID_USUARIO);
CREATE INDEX IX_CONTAS_MOVIMENTO_DATA ON CONTAS_MOVIMENTO (DATA, ID_USUARIO);
-- A till's opening takes the next session past the largest: read from the top of a descending
-- index, not by walking every movement.
CREATE DESCENDING INDEX IX_CONTAS_MOVIMENTO_LOTE_D ON CONTAS_MOVIMENTO (LOTE);
-- A remittance's snapshot rows found by the remittance, whichever company each title belongs
-- to: not every title ever sent read to clean one file's documents.
CREATE INDEX IX_CBR_REMESSA_TITULOS_REMESSA ON CBR_REMESSA_TITULOS (ID_CBR_REMESSA);
COMMIT;
