-- The till's closing report reads its session's rows only: each of its statements starts from
-- the session's sales, movements, receipts or closing entry by these indexes, so a closing costs
-- what one till's day holds, not what the shop's years do. The days' shifts are found by date.
CREATE INDEX IX_VENDAS_MASTER_LOTE ON VENDAS_MASTER (LOTE, FK_USUARIO);
CREATE INDEX IX_CRRECEBIMENTO_SUBCAIXA ON CRRECEBIMENTO (ID_SUBCAIXA, FKUSUARIO);
CREATE INDEX IX_CAIXA_RLOTE ON CAIXA (RLOTE, ID_USUARIO);
CREATE INDEX IX_CONTAS_MOVIMENTO_DATA ON CONTAS_MOVIMENTO (DATA, ID_USUARIO);
COMMIT;
