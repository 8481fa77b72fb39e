-- The titles typed together on the receivables screen, one plan: the code of its first title,
-- so the plan can be made again from that screen.
EXECUTE PROCEDURE QELT_COLUNA('CRECEBER', 'FK_PLANO', 'INTEGER');
COMMIT;
