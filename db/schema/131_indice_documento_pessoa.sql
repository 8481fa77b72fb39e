-- A person is found by the digits of the document, whatever punctuation the register stored (a
-- supplier's or customer's look-up for each imported note, the register's check of a document
-- already held): by an index on those digits, not by walking every person of the shop.
CREATE INDEX IX_PESSOA_DOCUMENTO ON PESSOA COMPUTED BY
  (REPLACE(REPLACE(REPLACE(REPLACE(TRIM(CNPJ), '.', ''), '-', ''), '/', ''), ' ', ''));
COMMIT;
