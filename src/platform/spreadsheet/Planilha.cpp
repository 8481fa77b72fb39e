/*
 * Holds the sheet that the readers fill, the texts for numbers and serial dates, and the entry
 * point that picks a reader by the file's first bytes. Cells live in a hash keyed by row and
 * column, with the highest row and column used kept beside it. Both readers store through Define,
 * which enforces the limits, so callers of Celula need not repeat them.
 */
#include "platform/spreadsheet/Planilha.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <cmath>

namespace qelt::spreadsheet {

namespace {

quint64 ChaveCelula(int linha, int coluna) {
    // The row takes the upper 32 bits and the column the lower, so two cells cannot share a key:
    // row 2, column 3 gives 2 * 2^32 + 3.
    return (static_cast<quint64>(linha) << 32) | static_cast<quint32>(coluna);
}

} // namespace

QString TPlanilha::Celula(int linha, int coluna) const {
    if (linha < 1 || linha > linhas_ || coluna < 1 || coluna > colunas_) return {};
    // A gap inside the used range has no entry and also gives an empty text.
    return celulas_.value(ChaveCelula(linha, coluna));
}

void TPlanilha::Define(int linha, int coluna, const QString& texto) {
    // Positions below 1 are ignored without an error, unlike those past the limits.
    if (linha < 1 || coluna < 1) return;
    if (linha > kMaxLinhasPlanilha || coluna > kMaxColunasPlanilha)
        throw EPlanilha(
            QStringLiteral("a célula da linha %1, coluna %2 está fora dos limites de uma planilha "
                           "(%3 linhas, %4 colunas)")
                .arg(linha)
                .arg(coluna)
                .arg(kMaxLinhasPlanilha)
                .arg(kMaxColunasPlanilha));
    const quint64 chave = ChaveCelula(linha, coluna);
    if (texto.isEmpty()) { // empty cells widen nothing
        // Clears an earlier value, but linhas_ and colunas_ do not shrink with it.
        celulas_.remove(chave);
        return;
    }
    // At the limit a cell already filled can still be replaced; only a new one is refused.
    if (celulas_.size() >= kMaxCelulasPlanilha && !celulas_.contains(chave))
        throw EPlanilha(
            QStringLiteral("a planilha tem mais de %1 células preenchidas").arg(kMaxCelulasPlanilha));
    celulas_.insert(chave, texto);
    linhas_ = std::max(linhas_, linha);
    colunas_ = std::max(colunas_, coluna);
}

QString TextoNumero(double valor) {
    // The bound keeps the cast to qint64 in range: 1234.0 gives "1234".
    if (std::isfinite(valor) && valor == std::floor(valor) && std::fabs(valor) < 1e15)
        return QString::number(static_cast<qint64>(valor));
    // Fifteen digits hide binary rounding: 0.30000000000000004 gives "0,3".
    QString t = QString::number(valor, 'g', 15);
    t.replace('.', ',');
    return t;
}

QString TextoDataSerial(double serial, bool comHora, bool sistema1904) {
    // The 1900 system counts from 31/12/1899 and keeps Lotus's 29/02/1900 as serial 60, so
    // from 61 on its days are one fewer than counted from 30/12/1899; the 1904 system counts
    // from 01/01/1904 with no such day.
    const QDate base = sistema1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
    const double ultimo = static_cast<double>(base.daysTo(QDate(9999, 12, 31)));
    // The bound is one day past the last date, so that a time on 31/12/9999 still passes.
    if (!std::isfinite(serial) || serial < 0 || serial >= ultimo + 1)
        throw EPlanilha(
            QStringLiteral("a data %1 está fora do intervalo aceito (%2 a 31/12/9999)")
                .arg(TextoNumero(serial),
                     (sistema1904 ? base : QDate(1899, 12, 31)).toString(QStringLiteral("dd/MM/yyyy"))));
    const qint64 dias = static_cast<qint64>(std::floor(serial));
    if (!sistema1904 && dias == 60)
        throw EPlanilha(
            QStringLiteral("a data %1 é 29/02/1900, dia que não existe").arg(TextoNumero(serial)));
    // Serial 1 adds 2 days to the base and gives 01/01/1900, 59 gives 28/02/1900, and 61 adds 61
    // and gives 01/03/1900.
    const QDate d = base.addDays(!sistema1904 && dias < 60 ? dias + 1 : dias);
    if (!comHora) return d.toString(QStringLiteral("dd/MM/yyyy"));
    // The fraction is rounded to whole seconds: .5 gives 43200, or 12:00:00. It can round up to
    // 86400, which addSecs carries into the next day.
    int segundos = static_cast<int>(std::llround((serial - static_cast<double>(dias)) * 86400.0));
    if (dias == static_cast<qint64>(ultimo)) segundos = std::min(segundos, 86399); // stays in 9999
    return QDateTime(d, QTime(0, 0)).addSecs(segundos).toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

TPlanilha LePlanilha(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw EPlanilha("Não foi possível abrir " + arquivo + ": " + f.errorString());
    // A shorter file gives fewer bytes and is refused unless it begins with "PK"; LeXlsx then
    // decides whether it can be read.
    const QByteArray inicio = f.read(8);
    f.close();
    if (inicio.startsWith("PK")) return LeXlsx(arquivo);
    if (inicio.startsWith(QByteArray::fromHex("D0CF11E0A1B11AE1"))) return LeXls(arquivo);
    throw EPlanilha("O arquivo " + arquivo + " não é uma planilha do Excel (.xls ou .xlsx).");
}

} // namespace qelt::spreadsheet
