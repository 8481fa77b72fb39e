#include <QWidget>
#include <QSqlQuery>
