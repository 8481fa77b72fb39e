#include "collection/webservices/ValoresRestWS.h"

#include <cmath>

namespace qelt::collection::webservices::valores {

QString DataISO(const QDate& data) {
    return data.toString(QStringLiteral("yyyy-MM-dd"));
}

QDate LerDataISO(const QString& texto) {
    if (texto.size() < 10) return {};
    bool a = false, m = false, d = false;
    const int ano = texto.mid(0, 4).toInt(&a);
    const int mes = texto.mid(5, 2).toInt(&m);
    const int dia = texto.mid(8, 2).toInt(&d);
    if (!a || !m || !d) return {};
    const QDate data(ano, mes, dia);
    return data.isValid() ? data : QDate();
}

QString LerHoraISO(const QString& texto) {
    return texto.mid(11, 2) + u':' + texto.mid(14, 2) + u':' + texto.mid(17, 2);
}

double Moeda(double valor) {
    return std::round(valor * 10000.0) / 10000.0;
}

double LerMoeda(const json::TJson& o, const char* nome) {
    return Moeda(json::Numero(o, nome));
}

json::TJson Reais(double valor) {
    return json::TJson(Moeda(valor));
}

} // namespace qelt::collection::webservices::valores
