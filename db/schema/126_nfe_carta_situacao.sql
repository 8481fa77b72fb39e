-- A correction letter's state at the authority: 'P' sent and not yet answered (a retry sends the
-- same sequence again), 'R' registered, with the authority's protocol and the registered event,
-- 'X' refused. Letters written before have none.
EXECUTE PROCEDURE QELT_COLUNA('NFE_CARTA', 'SITUACAO', 'VARCHAR(1)');
EXECUTE PROCEDURE QELT_COLUNA('NFE_CARTA', 'PROTOCOLO', 'VARCHAR(20)');
EXECUTE PROCEDURE QELT_COLUNA('NFE_CARTA', 'XML', 'BLOB SUB_TYPE TEXT');
COMMIT;
