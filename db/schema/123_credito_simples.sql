-- The ICMS credit rate of the Simples Nacional bracket the shop is in this month: a CSOSN 101
-- sale states it and its value to the buyer.
EXECUTE PROCEDURE QELT_COLUNA('EMPRESA', 'ALIQ_CREDITO_SN', 'NUMERIC(18,4)');
COMMIT;
