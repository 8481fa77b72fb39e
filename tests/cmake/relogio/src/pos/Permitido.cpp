const QDate dia = QDate::currentDate(); // allowed by the probe's list
