-- Keys of the people register's contact log, drawn apart from what other terminals hold.
CREATE SEQUENCE GEN_PESSOA_CONTATO_ID;
COMMIT;
