-- What the upgrade's last pass found in place: the version and the program's schema, so a start
-- at the same version and with the same program skips the catalogue checks.
ALTER TABLE CONFIG ADD ESQUEMA_CONFERIDO VARCHAR(63);
COMMIT;
