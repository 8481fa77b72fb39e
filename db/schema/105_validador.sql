-- The payment validator's test key (a setting of the company, never in the code).
EXECUTE PROCEDURE QELT_COLUNA('VENDAS_PARAMETROS', 'MFE_CHAVE_ACESSO', 'VARCHAR(200)');
COMMIT;
