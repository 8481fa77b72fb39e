-- The open sales of a terminal and screen, on columns the program's upgrade adds: an older
-- database gets the index from the upgrade, after those columns.
CREATE INDEX IX_VENDAS_MASTER_ABERTA ON VENDAS_MASTER (TERMINAL, SITUACAO, TELA);
COMMIT;
