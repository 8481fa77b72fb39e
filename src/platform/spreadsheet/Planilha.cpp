#include "platform/spreadsheet/Planilha.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <cmath>

namespace qelt::spreadsheet {

namespace {

quint64 ChaveCelula(int linha, int coluna) {
    return (static_cast<quint64>(linha) << 32) | static_cast<quint32>(coluna);
}

// 31/12/9999, the last day the formats show.
constexpr double kUltimoSerial = 2958465.0;

} // namespace

QString TPlanilha::Celula(int linha, int coluna) const {
    if (linha < 1 || linha > linhas_ || coluna < 1 || coluna > colunas_) return {};
    return celulas_.value(ChaveCelula(linha, coluna));
}

void TPlanilha::Define(int linha, int coluna, const QString& texto) {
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
        celulas_.remove(chave);
        return;
    }
    if (celulas_.size() >= kMaxCelulasPlanilha && !celulas_.contains(chave))
        throw EPlanilha(
            QStringLiteral("a planilha tem mais de %1 células preenchidas").arg(kMaxCelulasPlanilha));
    celulas_.insert(chave, texto);
    linhas_ = std::max(linhas_, linha);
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
    // A negative serial, or one past 9999, is no date of the 1900 system.
    if (!std::isfinite(serial) || serial < 0 || serial >= kUltimoSerial + 1)
        throw EPlanilha(QStringLiteral("a data %1 está fora do intervalo aceito (30/12/1899 a 31/12/9999)")
                            .arg(TextoNumero(serial)));
    const qint64 dias = static_cast<qint64>(std::floor(serial));
    const QDate d = QDate(1899, 12, 30).addDays(dias);
    if (!comHora) return d.toString(QStringLiteral("dd/MM/yyyy"));
    int segundos = static_cast<int>(std::llround((serial - static_cast<double>(dias)) * 86400.0));
    if (dias == static_cast<qint64>(kUltimoSerial)) segundos = std::min(segundos, 86399); // stays in 9999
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
