-- When secrets of the older cipher were last sealed, by the server's clock: until the file is
-- rewritten (a restore makes a newer file), their old bytes may stay in its pages.
EXECUTE PROCEDURE QELT_COLUNA('CONFIG', 'SEGREDOS_SELADOS_EM', 'TIMESTAMP');
-- The accountant's keys, drawn so that two terminals never take the same.
CREATE SEQUENCE GEN_CONTADOR_ID;
COMMIT;
