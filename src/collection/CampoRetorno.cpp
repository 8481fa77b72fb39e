#include "collection/CampoRetorno.h"

#include "collection/BoletoTipos.h"
#include "collection/BoletoUtil.h"

#include <algorithm>

namespace qelt::collection {

void RecusarRetorno(const QString& nome, qsizetype linha, const QString& motivo) {
    throw EVizeBoleto(QStringLiteral("Arquivo de retorno %1recusado: linha %2: %3")
                          .arg(nome.isEmpty() ? QString() : nome + u' ')
                          .arg(linha)
                          .arg(motivo));
}

namespace {

// The field's characters; what lies past the end of the line counts as blanks.
QString TrechoCampo(const QString& linha, int pos, int tamanho) {
    if (pos < 1 || tamanho <= 0) return {};
    return QStringView(linha).mid(pos - 1, tamanho).toString().leftJustified(tamanho, u' ');
}

[[noreturn]] void RecusarCampo(const TOrigemCampo& o, int pos, int tamanho, const QString& texto,
                               const QString& motivo) {
    RecusarRetorno(o.arquivo, o.linha,
                   QStringLiteral("campo %1 (posições %2 a %3) \"%4\": %5")
                       .arg(QString::fromUtf8(o.campo))
                       .arg(pos)
                       .arg(pos + tamanho - 1)
                       .arg(texto, motivo));
}

} // namespace

std::optional<qint64> NumeroRetorno(const QString& linha, int pos, int tamanho, const TOrigemCampo& origem) {
    const QString texto = TrechoCampo(linha, pos, tamanho);
    if (texto.trimmed().isEmpty()) return std::nullopt;
    // 18 digits still fit a qint64; no CNAB numeric field is wider.
    if (tamanho > 18 ||
        !std::all_of(texto.cbegin(), texto.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        RecusarCampo(origem, pos, tamanho, texto, QStringLiteral("não é um número (só dígitos, sem sinal)"));
    return texto.toLongLong();
}

double ValorRetornoEstrito(const QString& linha, int pos, int tamanho, const TOrigemCampo& origem) {
    return double(NumeroRetorno(linha, pos, tamanho, origem).value_or(0)) / 100.0;
}

QDate DataRetorno(const QString& linha, int pos, int tamanho, const TOrigemCampo& origem) {
    const std::optional<qint64> numero = NumeroRetorno(linha, pos, tamanho, origem);
    if (!numero || *numero == 0) return {};
    const QString texto = TrechoCampo(linha, pos, tamanho);
    const QDate data = tamanho == 6 ? DataDDMMYY(texto) : DataDDMMYYYY(texto);
    if (!data.isValid()) RecusarCampo(origem, pos, tamanho, texto, QStringLiteral("data inválida"));
    return data;
}

} // namespace qelt::collection
