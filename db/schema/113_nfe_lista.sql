-- The NF-e list in ascending number, key or protocol order starts its walk at the smallest
-- value of the period: each day's smallest is the first key of that day here, so finding it
-- reads one row per day instead of walking every older note.
CREATE INDEX IX_NFE_LISTA_DIA_NUMERO ON NFE_MASTER (FKEMPRESA, SITUACAO, DATA_EMISSAO, NUMERO);
CREATE INDEX IX_NFE_LISTA_DIA_CHAVE ON NFE_MASTER (FKEMPRESA, SITUACAO, DATA_EMISSAO, CHAVE);
CREATE INDEX IX_NFE_LISTA_DIA_PROTOCOLO ON NFE_MASTER (FKEMPRESA, SITUACAO, DATA_EMISSAO, PROTOCOLO);
COMMIT;

SET TERM ^;
-- The smallest non-null value of one list column (0 number, 4 key, 5 protocol) over the notes
-- of a company, situation and emission period that start with PREFIXO (digits of the number,
-- or the text's beginning); NULL when none does. Over a long period the day-by-day probes
-- would cost more than the walk they spare: the least possible value is returned instead.
CREATE PROCEDURE NFE_LISTA_PISO (EMPRESA INTEGER, SITUACAO VARCHAR(1), INICIO DATE, FIM DATE,
  COLUNA SMALLINT, PREFIXO VARCHAR(50))
RETURNS (NUMERO INTEGER, TEXTO VARCHAR(50))
AS
DECLARE D DATE;
DECLARE N INTEGER;
DECLARE MENOR INTEGER;
DECLARE MAIOR INTEGER;
DECLARE T VARCHAR(50);
DECLARE BASE BIGINT;
DECLARE FAIXA BIGINT;
BEGIN
  IF (FIM - INICIO > 100) THEN
  BEGIN
    IF (COLUNA = 0) THEN NUMERO = -2147483648; ELSE TEXTO = '';
    SUSPEND;
    EXIT;
  END
  PREFIXO = COALESCE(PREFIXO, '');
  IF (COLUNA = 0) THEN
  BEGIN
    D = INICIO;
    WHILE (D <= FIM) DO
    BEGIN
      N = NULL;
      SELECT FIRST 1 NUMERO FROM NFE_MASTER
        WHERE FKEMPRESA = :EMPRESA AND SITUACAO = :SITUACAO AND DATA_EMISSAO = :D AND NUMERO IS NOT NULL
        PLAN (NFE_MASTER ORDER IX_NFE_LISTA_DIA_NUMERO)
        ORDER BY FKEMPRESA, SITUACAO, DATA_EMISSAO, NUMERO INTO N;
      IF (N < NUMERO OR NUMERO IS NULL) THEN NUMERO = N;
      D = D + 1;
    END
    IF (PREFIXO <> '' AND NUMERO IS NOT NULL) THEN
    BEGIN
      -- The numbers that start with the digits are one range per count of digits, in
      -- ascending order: the first range holding a note of the period gives the smallest;
      -- ranges outside the period's smallest and largest numbers are passed over unread.
      MENOR = NUMERO;
      NUMERO = NULL;
      SELECT FIRST 1 NUMERO FROM NFE_MASTER
        WHERE FKEMPRESA = :EMPRESA AND SITUACAO = :SITUACAO AND DATA_EMISSAO >= :INICIO AND DATA_EMISSAO <= :FIM
        PLAN (NFE_MASTER ORDER IX_NFE_LISTA_NUMERO_D INDEX (IX_NFE_MASTER_LISTA))
        ORDER BY FKEMPRESA DESC, SITUACAO DESC, NUMERO DESC INTO MAIOR;
      BASE = CAST(PREFIXO AS BIGINT);
      FAIXA = 1;
      WHILE (NUMERO IS NULL AND BASE <= MAIOR) DO
      BEGIN
        IF (BASE + FAIXA - 1 >= MENOR) THEN
        BEGIN
          D = INICIO;
          WHILE (D <= FIM) DO
          BEGIN
            N = NULL;
            SELECT FIRST 1 NUMERO FROM NFE_MASTER
              WHERE FKEMPRESA = :EMPRESA AND SITUACAO = :SITUACAO AND DATA_EMISSAO = :D
                AND NUMERO >= :BASE AND NUMERO <= MINVALUE(:BASE + :FAIXA - 1, 2147483647)
              PLAN (NFE_MASTER ORDER IX_NFE_LISTA_DIA_NUMERO)
              ORDER BY FKEMPRESA, SITUACAO, DATA_EMISSAO, NUMERO INTO N;
            IF (N < NUMERO OR NUMERO IS NULL) THEN NUMERO = N;
            D = D + 1;
          END
        END
        BASE = BASE * 10;
        FAIXA = FAIXA * 10;
      END
    END
  END
  ELSE
  BEGIN
    D = INICIO;
    WHILE (D <= FIM) DO
    BEGIN
      T = NULL;
      IF (COLUNA = 4) THEN
        SELECT FIRST 1 CHAVE FROM NFE_MASTER
          WHERE FKEMPRESA = :EMPRESA AND SITUACAO = :SITUACAO AND DATA_EMISSAO = :D AND CHAVE STARTING WITH :PREFIXO
          PLAN (NFE_MASTER ORDER IX_NFE_LISTA_DIA_CHAVE)
          ORDER BY FKEMPRESA, SITUACAO, DATA_EMISSAO, CHAVE INTO T;
      ELSE
        SELECT FIRST 1 PROTOCOLO FROM NFE_MASTER
          WHERE FKEMPRESA = :EMPRESA AND SITUACAO = :SITUACAO AND DATA_EMISSAO = :D AND PROTOCOLO STARTING WITH :PREFIXO
          PLAN (NFE_MASTER ORDER IX_NFE_LISTA_DIA_PROTOCOLO)
          ORDER BY FKEMPRESA, SITUACAO, DATA_EMISSAO, PROTOCOLO INTO T;
      IF (T < TEXTO OR TEXTO IS NULL) THEN TEXTO = T;
      D = D + 1;
    END
  END
  SUSPEND;
END^
SET TERM ;^
COMMIT;
