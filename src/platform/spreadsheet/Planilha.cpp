#include "platform/spreadsheet/Planilha.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <cmath>

namespace qelt::spreadsheet {

QString TPlanilha::Celula(int linha, int coluna) const {
    if (linha < 1 || linha > linhas_.size()) return {};
    const QStringList& l = linhas_[linha - 1];
    return coluna >= 1 && coluna <= l.size() ? l[coluna - 1] : QString();
}

void TPlanilha::Define(int linha, int coluna, const QString& texto) {
    if (linha < 1 || coluna < 1) return;
    if (texto.isEmpty() && (linha > linhas_.size() || coluna > colunas_)) return; // empty cells widen nothing
    while (linhas_.size() < linha)
        linhas_.append(QStringList());
    QStringList& l = linhas_[linha - 1];
    while (l.size() < coluna)
        l.append(QString());
    l[coluna - 1] = texto;
    colunas_ = std::max(colunas_, coluna);
}

QString TextoNumero(double valor) {
    if (std::isfinite(valor) && valor == std::floor(valor) && std::fabs(valor) < 1e15)
        return QString::number(static_cast<qint64>(valor));
    QString t = QString::number(valor, 'g', 15);
    t.replace('.', ',');
    return t;
}

QString TextoDataSerial(double serial, bool comHora) {
    const qint64 dias = static_cast<qint64>(std::floor(serial));
    const QDate d = QDate(1899, 12, 30).addDays(dias);
    if (!comHora) return d.toString(QStringLiteral("dd/MM/yyyy"));
    const int segundos = static_cast<int>(std::llround((serial - static_cast<double>(dias)) * 86400.0));
    return QDateTime(d, QTime(0, 0)).addSecs(segundos).toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

TPlanilha LePlanilha(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw EPlanilha("Não foi possível abrir " + arquivo + ": " + f.errorString());
    const QByteArray inicio = f.read(8);
    f.close();
    if (inicio.startsWith("PK")) return LeXlsx(arquivo);
    if (inicio.startsWith(QByteArray::fromHex("D0CF11E0A1B11AE1"))) return LeXls(arquivo);
    throw EPlanilha("O arquivo " + arquivo + " não é uma planilha do Excel (.xls ou .xlsx).");
}

} // namespace qelt::spreadsheet
