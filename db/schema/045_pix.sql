-- PIX charges paid through the payment gateway: one row per paid charge, tied to the
-- sale and to the payment line it paid.
CREATE TABLE PIX (
  CODIGO INTEGER NOT NULL PRIMARY KEY,
  FK_VENDA INTEGER,
  FK_VENDA_FPG INTEGER,
  ID_PIX VARCHAR(60)
);
