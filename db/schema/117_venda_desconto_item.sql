-- An item's own discount (the item discount command, a pre-sale line's), kept apart from the
-- share of the sale's discount the closing adds to VDESCONTO, so a second closing of the same
-- sale starts again from it.
EXECUTE PROCEDURE QELT_COLUNA('VENDAS_DETALHE', 'DESCONTO_ITEM', 'NUMERIC(18,2)');
COMMIT;
