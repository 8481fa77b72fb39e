-- A terminal that runs the separate contingency monitor program: leaving the program there
-- never opens the monitor.
COMMIT;

-- The NFC-e list reads one company's notes of one situation over a period; the contingency
-- monitor looks for offline notes of earlier days at every exit of the program.
CREATE INDEX IX_NFCE_MASTER_LISTA ON NFCE_MASTER (FKEMPRESA, SITUACAO, DATA_EMISSAO);
CREATE INDEX IX_NFCE_MASTER_SITUACAO ON NFCE_MASTER (SITUACAO, DATA_EMISSAO);
COMMIT;
