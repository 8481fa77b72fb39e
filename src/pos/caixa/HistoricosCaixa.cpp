/*
 * Writes and recognises a refund's history text through one shared prefix, so the writer and the
 * test cannot drift apart.
 */
#include "pos/caixa/HistoricosCaixa.h"

namespace qelt::pos {

namespace {
QString prefixoDevolucao() {
    return QStringLiteral("DEVOLUÇÃO DA VENDA Nº");
}
} // namespace

QString HistoricoDevolucaoCaixa(int venda) {
    return (prefixoDevolucao() + QString::number(venda)).left(50);
}

bool EhDevolucaoCaixa(const QString& historico) {
    return historico.startsWith(prefixoDevolucao());
}

} // namespace qelt::pos
