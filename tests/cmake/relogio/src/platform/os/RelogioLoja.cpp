const QDateTime agora = QDateTime::currentDateTime(); // the clock's own file
