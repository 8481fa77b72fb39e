-- The sale's next item number: the last item of the sale read through the index, not all of them.
CREATE DESCENDING INDEX IX_VENDAS_DETALHE_VENDA_ITEM_D ON VENDAS_DETALHE (FKVENDA, ITEM);
COMMIT;
