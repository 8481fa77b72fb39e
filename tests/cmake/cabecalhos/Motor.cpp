#include "platform/Exception.h"
#include <QtSql/QSqlQuery>
#include <qpainter.h>
#include <QLabel>
#include <QString>
