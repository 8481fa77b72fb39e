// QDate::currentDate() in a comment is no call
const QDate dia = QDate::currentDate(); // SONDA-1
const QDateTime instante = QDateTime::currentDateTimeUtc();
const QDateTime hora = QDateTime::currentDateTime(); // SONDA-2
const QTime agora = QTime :: currentTime (); // SONDA-3
