-- Where a return's settlements go: the collection's bank account (CONTAS), the plan of the
-- bank's fee and whether the fee is taken off the credit ('S') or booked as an expense ('N').
EXECUTE PROCEDURE QELT_COLUNA('CBR_CONFIG', 'ID_CONTA', 'INTEGER');
EXECUTE PROCEDURE QELT_COLUNA('CBR_CONFIG', 'ID_PLANO_TARIFA', 'INTEGER');
EXECUTE PROCEDURE QELT_COLUNA('CBR_CONFIG', 'TARIFA_LIQUIDA', 'CHAR(1) DEFAULT ''N''');
COMMIT;
