-- A boleto number is stored once per company: a second terminal that drew the same is refused
-- and draws again. Titles without a number stay out of the key.
CREATE UNIQUE INDEX UQ_CRECEBER_EMPRESA_NBOLETO ON CRECEBER
  COMPUTED BY (IIF(NBOLETO IS NULL, NULL, COALESCE(FKEMPRESA, 0) * CAST(10000000000 AS BIGINT) + NBOLETO));
COMMIT;
