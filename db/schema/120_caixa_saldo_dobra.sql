-- Folds the kept cash balance: the rows of connections that have ended are summed into the day's
-- CONEXAO 0 row, so CAIXA_SALDO keeps about one row per company, account and day instead of one
-- per terminal start. Only connections older than the folding one are folded (a newer one may have
-- started after the look at the live ones) and a live connection's rows are left alone, so no till
-- ever waits on a fold; only another fold of the same day can meet this one, and that day is then
-- left to the next fold. Each row is summed as its own delete found it.
-- Run in a short transaction (the program's start, the upgrade). The rows still to fold are found
-- by their connection, so a start with nothing to fold reads none.
CREATE INDEX IX_CAIXA_SALDO_CONEXAO ON CAIXA_SALDO (CONEXAO);
COMMIT;
SET TERM ^;
CREATE OR ALTER PROCEDURE CAIXA_SALDO_DOBRA
RETURNS (DOBRADAS INTEGER)
AS
DECLARE E INTEGER;
DECLARE C INTEGER;
DECLARE D DATE;
DECLARE K BIGINT;
DECLARE X NUMERIC(18,2);
DECLARE V NUMERIC(18,2);
DECLARE N INTEGER;
DECLARE TODAS SMALLINT;
DECLARE VIVAS BLOB SUB_TYPE TEXT;
BEGIN
  DOBRADAS = 0;
  -- a user without the administrator's view sees only its own connections among the live ones:
  -- it folds the days before today, which no till is writing
  TODAS = IIF(CURRENT_USER = 'SYSDBA' OR CURRENT_ROLE = 'RDB$ADMIN', 1, 0);
  -- the live connections read once (the monitoring snapshot is the transaction's anyway): a
  -- look-up per row of the monitoring tables costs more than the fold itself
  VIVAS = ',' || COALESCE((SELECT LIST(MON$ATTACHMENT_ID, ',') FROM MON$ATTACHMENTS), '') || ',';
  FOR SELECT DISTINCT S.EMPRESA, S.FKCONTA, S.DIA FROM CAIXA_SALDO S
      WHERE S.CONEXAO > 0 AND S.CONEXAO < CURRENT_CONNECTION AND (:TODAS = 1 OR S.DIA < CURRENT_DATE)
        AND POSITION(',' || S.CONEXAO || ',' IN :VIVAS) = 0
      INTO :E, :C, :D DO
  BEGIN
    V = 0;
    N = 0;
    FOR SELECT S.CONEXAO FROM CAIXA_SALDO S
        -- the day's rows by the key (CONEXAO + 0: not by the connection's index, which would
        -- walk every day's rows for each day)
        WHERE S.EMPRESA = :E AND S.FKCONTA = :C AND S.DIA = :D AND S.CONEXAO + 0 > 0
          AND S.CONEXAO + 0 < CURRENT_CONNECTION AND POSITION(',' || S.CONEXAO || ',' IN :VIVAS) = 0
        INTO :K DO
    BEGIN
      X = NULL;
      DELETE FROM CAIXA_SALDO S
        WHERE S.EMPRESA = :E AND S.FKCONTA = :C AND S.DIA = :D AND S.CONEXAO = :K
        RETURNING S.VALOR INTO :X;
      IF (X IS NOT NULL) THEN
      BEGIN
        V = V + X;
        N = N + 1;
      END
    END
    IF (N > 0) THEN
    BEGIN
      UPDATE CAIXA_SALDO S SET S.VALOR = S.VALOR + :V
        WHERE S.EMPRESA = :E AND S.FKCONTA = :C AND S.DIA = :D AND S.CONEXAO = 0;
      IF (ROW_COUNT = 0) THEN
        INSERT INTO CAIXA_SALDO (EMPRESA, FKCONTA, DIA, CONEXAO, VALOR) VALUES (:E, :C, :D, 0, :V);
      DELETE FROM CAIXA_SALDO S
        WHERE S.EMPRESA = :E AND S.FKCONTA = :C AND S.DIA = :D AND S.CONEXAO = 0 AND S.VALOR = 0;
      DOBRADAS = DOBRADAS + N;
    END
    -- another fold holds this day: its rows stay for the next one, this block's changes undone
    WHEN ANY DO
    BEGIN
    END
  END
  SUSPEND;
END^
SET TERM ;^
COMMIT;
EXECUTE PROCEDURE CAIXA_SALDO_DOBRA;
COMMIT;
