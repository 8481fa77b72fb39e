-- A shop's third year: what 2 tills and a back office write in three years, on a copy of the
-- build's prepared database (scripts/gera-tres-anos.sh runs it once; the benches reuse the file).
-- 600,000 sales (about 550 a day) with 1,200,000 items and 750,000 payment lines, 600,000 NFC-e,
-- 300,000 cash rows and 300,000 till movements, 60,000 receivables with 50,000 settlements,
-- 30,000 account-card entries, 600,000 stock journal rows, 3,000 purchases; the kept cash balance
-- as 4 tills leave it when each is started 3 times a day and nothing folds it (13,000 rows).
-- Each till's day is one session (LOTE) of about 270 sales, opened with 100,00, and its
-- receipts are booked to it.
-- Every key of the history is above 100,000,000 (customers and products above 1,000,000), so
-- a bench's fixture with keys of its own never meets one; the generators end past them.
-- The search and balance triggers of the cash rows are off while they are written: their rows
-- are written here as the program leaves them.
SET TERM ^;
ALTER TRIGGER CAIXA_TRIGRAMA_AIU INACTIVE^
ALTER TRIGGER CAIXA_SALDO_AIUD INACTIVE^
COMMIT^

INSERT INTO CONTAS (CODIGO, EMPRESA, DESCRICAO, TIPO) SELECT 1, 1, 'CAIXA GERAL', 'X' FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM CONTAS WHERE CODIGO = 1)^
INSERT INTO CONTAS (CODIGO, EMPRESA, DESCRICAO, TIPO) SELECT 2, 1, 'BANCO', 'B' FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM CONTAS WHERE CODIGO = 2)^
COMMIT^

-- customers and products the history refers to
EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
BEGIN
  WHILE (I < 5000) DO BEGIN
    I = I + 1;
    INSERT INTO PESSOA (CODIGO, EMPRESA, RAZAO, CNPJ) VALUES (1000000 + :I, 1, 'CLIENTE ' || :I, '');
  END
  I = 0;
  WHILE (I < 3000) DO BEGIN
    I = I + 1;
    INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, PR_VENDA, QTD_ATUAL)
      VALUES (1000000 + :I, 1, 'PRODUTO HISTORICO ' || :I, 10, 1000);
  END
END^
COMMIT^

-- sales, items, payment lines, NFC-e, till movements, in day order over three years
EXECUTE BLOCK AS
DECLARE K INTEGER = 100000000;
DECLARE V INTEGER = 0;
DECLARE D DATE;
DECLARE DIA INTEGER = 0;
DECLARE L INTEGER;
DECLARE F INTEGER = 0;
DECLARE CM INTEGER = 0;
BEGIN
  D = CURRENT_DATE - 1095;
  WHILE (V < 600000) DO BEGIN
    V = V + 1;
    IF (MOD(V, 548) = 0) THEN BEGIN D = D + 1; DIA = DIA + 1; END
    -- a till's day: two tills, each opened with 100,00 before its day's first sale
    IF (V = 1 OR MOD(V, 548) = 0) THEN BEGIN
      CM = CM + 1;
      INSERT INTO CONTAS_MOVIMENTO (CODIGO, FKCONTA, FKVENDA, DATA, ENTRADA, SAIDA, LOTE, ID_USUARIO, HISTORICO)
        VALUES (:K + :CM, 1, 0, :D, 100, 0, :K + 2 * :DIA + 1, 1, 'ABERTURA DE CAIXA');
      CM = CM + 1;
      INSERT INTO CONTAS_MOVIMENTO (CODIGO, FKCONTA, FKVENDA, DATA, ENTRADA, SAIDA, LOTE, ID_USUARIO, HISTORICO)
        VALUES (:K + :CM, 1, 0, :D, 100, 0, :K + 2 * :DIA + 2, 1, 'ABERTURA DE CAIXA');
    END
    L = K + 2 * DIA + MOD(V, 2) + 1;
    INSERT INTO VENDAS_MASTER (CODIGO, FKEMPRESA, ID_CLIENTE, FK_VENDEDOR, SUBTOTAL, TOTAL, SITUACAO, TIPO,
                               FK_USUARIO, DATA_EMISSAO, LOTE, TERMINAL)
      VALUES (:K + :V, 1, IIF(MOD(:V, 10) = 0, 1000000 + MOD(:V, 5000) + 1, 1), 1, 20, 20, 'F', 'V', 1, :D,
              :L, 'CAIXA0' || (MOD(:V, 2) + 1));
    INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, PRECO, VALOR_ITEM)
      VALUES (:K + 2 * :V - 1, :K + :V, 1, 1000000 + MOD(:V, 3000) + 1, 1, 10, 10);
    INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, PRECO, VALOR_ITEM)
      VALUES (:K + 2 * :V, :K + :V, 2, 1000000 + MOD(:V * 7, 3000) + 1, 1, 10, 10);
    F = F + 1;
    INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, TIPO, VALOR, SITUACAO, FK_USUARIO)
      VALUES (:K + :F, :K + :V, 1, 'D', IIF(MOD(:V, 4) = 0, 10, 20), 'F', 1);
    IF (MOD(:V, 4) = 0) THEN BEGIN
      F = F + 1;
      INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, TIPO, VALOR, SITUACAO, FK_USUARIO)
        VALUES (:K + :F, :K + :V, 2, 'C', 10, 'F', 1);
    END
    -- the note's number as a busy shop's series reach it, seven digits from 1,000,001 (past the
    -- benches' own numbers): the engine misjudges a descending index whose last column holds
    -- numbers of eight digits or more, which few shops' series reach
    INSERT INTO NFCE_MASTER (CODIGO, FKEMPRESA, EMPRESA, FK_VENDA, NUMERO, SERIE, SITUACAO, DATA_EMISSAO)
      VALUES (:K + :V, 1, 1, :K + :V, 1000000 + :V, MOD(:V, 2) + 1, '2', :D);
    IF (MOD(:V, 2) = 0) THEN BEGIN
      CM = CM + 1;
      INSERT INTO CONTAS_MOVIMENTO (CODIGO, FKCONTA, FKVENDA, DATA, ENTRADA, LOTE, ID_USUARIO)
        VALUES (:K + :CM, 1, :K + :V, :D, 20, :L, 1);
      INSERT INTO CAIXA (CODIGO, EMPRESA, EMISSAO, FKCONTA, FKVENDA, ENTRADA, SAIDA, HISTORICO, TRANSFERENCIA)
        VALUES (:K + :CM, 1, :D, 1, :K + :V, 20, 0, 'VENDA ' || (:K + :V), 0);
      INSERT INTO ACERTA_ESTOQUE (CODIGO, FKPRODUTO, DATA, E_S, QTD_F, QTD_A, TRANSACAO)
        VALUES (:K + 2 * :CM - 1, 1000000 + MOD(:V, 3000) + 1, :D, 'S', 1, 1, 'VENDA ' || (:K + :V));
      INSERT INTO ACERTA_ESTOQUE (CODIGO, FKPRODUTO, DATA, E_S, QTD_F, QTD_A, TRANSACAO)
        VALUES (:K + 2 * :CM, 1000000 + MOD(:V * 7, 3000) + 1, :D, 'S', 1, 1, 'VENDA ' || (:K + :V));
    END
  END
END^
COMMIT^

-- the back office: receivables of the customers' sales with their settlements, account cards, purchases;
-- a settlement is booked to the first till's session of its day
EXECUTE BLOCK AS
DECLARE K INTEGER = 100000000;
DECLARE R INTEGER = 0;
DECLARE D DATE;
BEGIN
  WHILE (R < 60000) DO BEGIN
    R = R + 1;
    D = CURRENT_DATE - 1095 + R * 1095 / 60000;
    INSERT INTO CRECEBER (CODIGO, FKEMPRESA, FKCLIENTE, FK_VENDA, VALOR, VL_RESTANTE, SITUACAO, DTVENCIMENTO)
      VALUES (:K + :R, 1, 1000000 + MOD(:R, 5000) + 1, :K + 10 * :R, 20, IIF(:R <= 50000, 0, 20),
              IIF(:R <= 50000, 'T', 'A'), :D + 30);
    IF (R <= 50000) THEN
      INSERT INTO CRRECEBIMENTO (CODIGO, FKRECEBER, DATA, VALOR_RECEBIDO, FKUSUARIO, ID_SUBCAIXA)
        VALUES (:K + :R, :K + :R, :D + 30, 20, 1, :K + 2 * ((:D + 30) - (CURRENT_DATE - 1095)) + 1);
    IF (R <= 30000) THEN
      INSERT INTO PESSOA_CONTA (CODIGO, FKPESSOA, FKVENDA, ENTRADA, SAIDA)
        VALUES (:K + :R, 1000000 + MOD(:R, 5000) + 1, :K + 20 * :R, 0, 20);
    IF (R <= 3000) THEN
      INSERT INTO COMPRA (ID, EMPRESA, DTENTRADA, DTEMISSAO, NOME) VALUES (:K + :R, 1, :D, :D, 'FORNECEDOR');
  END
END^
COMMIT^

-- the kept balance as the tills leave it: a row per connection, account and day, 12 a day (4 tills
-- started 3 times), summing to the day's cash rows; connections 1 to 12, all ended
EXECUTE BLOCK AS
DECLARE D DATE;
DECLARE V NUMERIC(18,2);
DECLARE K INTEGER;
BEGIN
  FOR SELECT EMISSAO, SUM(ENTRADA - SAIDA) FROM CAIXA WHERE EMPRESA = 1 AND FKCONTA = 1 GROUP BY EMISSAO
      INTO :D, :V DO
  BEGIN
    INSERT INTO CAIXA_SALDO (EMPRESA, FKCONTA, DIA, CONEXAO, VALOR) VALUES (1, 1, :D, 1, :V - 0.11);
    K = 2;
    WHILE (K <= 12) DO BEGIN
      INSERT INTO CAIXA_SALDO (EMPRESA, FKCONTA, DIA, CONEXAO, VALOR) VALUES (1, 1, :D, :K, 0.01);
      K = K + 1;
    END
  END
END^
COMMIT^

ALTER TRIGGER CAIXA_TRIGRAMA_AIU ACTIVE^
ALTER TRIGGER CAIXA_SALDO_AIUD ACTIVE^
COMMIT^

-- every key generator past the keys its table now holds, as the upgrade leaves them
EXECUTE BLOCK AS
DECLARE G VARCHAR(63);
DECLARE T VARCHAR(63);
DECLARE M BIGINT;
BEGIN
  FOR SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS
      WHERE RDB$GENERATOR_NAME STARTING WITH 'GEN_' AND COALESCE(RDB$SYSTEM_FLAG, 0) = 0 INTO :G DO
  BEGIN
    T = SUBSTRING(G FROM 5 FOR CHAR_LENGTH(G) - 7);
    IF (G LIKE '%\_ID' ESCAPE '\' AND EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS
        WHERE RDB$RELATION_NAME = :T AND RDB$FIELD_NAME = 'CODIGO')) THEN BEGIN
      EXECUTE STATEMENT 'SELECT COALESCE(MAX(CODIGO), 0) FROM ' || T INTO :M;
      EXECUTE STATEMENT 'ALTER SEQUENCE ' || G || ' RESTART WITH ' || M;
    END
  END
END^
COMMIT^
SET TERM ;^

-- the indexes' statistics as the nightly maintenance leaves them
SET TERM ^;
EXECUTE BLOCK AS
DECLARE I VARCHAR(63);
BEGIN
  FOR SELECT TRIM(i.RDB$INDEX_NAME) FROM RDB$INDICES i JOIN RDB$RELATIONS r ON r.RDB$RELATION_NAME = i.RDB$RELATION_NAME
      WHERE COALESCE(r.RDB$SYSTEM_FLAG, 0) = 0 INTO :I DO
    EXECUTE STATEMENT 'SET STATISTICS INDEX "' || I || '"';
END^
COMMIT^
SET TERM ;^
