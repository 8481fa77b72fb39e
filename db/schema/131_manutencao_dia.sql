-- The day on which the maintenance last ran a once-a-day task, by task: the first start of the
-- shop's day claims the day by moving its row, so every other terminal starting that day finds
-- it taken. The row is here from the start, so a claim is an UPDATE that one terminal wins.
SET TERM ^ ;
EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS(SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'MANUTENCAO_DIA')) THEN
    EXECUTE STATEMENT 'CREATE TABLE MANUTENCAO_DIA (TAREFA VARCHAR(30) NOT NULL PRIMARY KEY, DIA DATE)';
END^
SET TERM ; ^
COMMIT;
UPDATE OR INSERT INTO MANUTENCAO_DIA (TAREFA) VALUES ('ESTATISTICAS') MATCHING (TAREFA);
COMMIT;
