#include <QtWidgets>
#include <QImage>
#include <QSqlQuery>
#include <QDate>
