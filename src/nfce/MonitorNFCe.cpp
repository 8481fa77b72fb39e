/*
 * Finds the earliest offline note issued before today and from it decides whether leaving the
 * program opens the contingency monitor; the terminal's own setting is read first and can rule
 * that out.
 */
#include "nfce/MonitorNFCe.h"

#include "platform/data/Query.h"

namespace qelt::nfce {

// "Série", "Número", "Dt.Emissão", "Chave", "CPF", "Total", "Nº Pedido", "Codigo"
const int kColunasDoMonitorNFCe[kColunasMonitorNFCe] = {0, 1, 2, 3, 5, 9, 10, 11};

std::optional<QDate> InicioNFCeOffAnteriores(data::TConnection& banco) {
    const QVariant d = data::ExecScalar(
        banco, QStringLiteral("select MIN(DATA_EMISSAO) from nfce_master where situacao='O' and "
                              "data_emissao<current_date"));
    // MIN over no rows still answers one row holding null, so "no such note" arrives here as null.
    if (d.isNull() || !d.toDate().isValid()) return std::nullopt;
    return d.toDate();
}

bool MonitorNaSaidaNFCe(data::TConnection& banco, const QString& terminal) {
    const QString proprio =
        data::ExecScalar(
            banco, QStringLiteral("SELECT FIRST 1 MONITOR_CONTING FROM VENDAS_TERMINAIS WHERE NOME = :N"),
            {{QStringLiteral("N"), terminal}})
            .toString()
            .trimmed();
    // A terminal without a row gives an empty text, which is not "S", so the notes decide.
    if (proprio == QLatin1String("S")) return false;
    return InicioNFCeOffAnteriores(banco).has_value();
}

} // namespace qelt::nfce
