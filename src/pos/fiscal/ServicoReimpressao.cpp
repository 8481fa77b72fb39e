/*
 * Runs three read-only queries and copies their rows into plain structs, so callers never hold a
 * cursor. Fields are picked by position, which ties each q.value index to the column order of its
 * SELECT: adding or moving a column means renumbering the reads. A caller usually takes a number
 * from Lista and passes it to Nota for the XML and tax totals.
 */
#include "pos/fiscal/ServicoReimpressao.h"

#include "platform/data/Connection.h"
#include "platform/data/Query.h"

#include <QSqlError>
#include <QSqlQuery>

namespace qelt::pos {

namespace {

QSqlQuery consultaReimpressao(data::TConnection& banco, const QString& sql, const QVariantMap& params = {}) {
    return data::ExecQuery(banco, sql, params);
}

} // namespace

TServicoReimpressao::TServicoReimpressao(core::TSessao sessao) : sessao_(std::move(sessao)) {}

QList<TNfceLista> TServicoReimpressao::Lista(const QDate& inicio, const QDate& fim) const {
    QSqlQuery q = consultaReimpressao(
        sessao_.Banco(),
        "select VM.numero, vm.data_emissao, pes.razao, vm.total from NFCE_MASTER vm left join pessoa pes on "
        "pes.codigo=vm.id_cliente where (vm.data_emissao between :data1 and :data2) and (vm.situacao in "
        "('T','O')) order by vm.numero desc",
        {{"data1", inicio}, {"data2", fim}});
    QList<TNfceLista> r;
    // The left join keeps notes without a registered customer; their name comes out empty.
    while (data::ProximaLinha(q))
        r << TNfceLista{q.value(0).toInt(), q.value(1).toDate(), q.value(2).toString(),
                        q.value(3).toDouble()};
    return r;
}

std::optional<TNfceImpressao> TServicoReimpressao::Nota(int numero) const {
    QSqlQuery q = consultaReimpressao(
        sessao_.Banco(),
        "SELECT XML, SITUACAO, TRIB_FED, TRIB_MUN, TRIB_EST FROM NFCE_MASTER WHERE NUMERO=:ID",
        {{"ID", numero}});
    // No row gives nullopt, which lets the caller tell an unknown number from a note whose XML is
    // empty.
    if (!data::ProximaLinha(q)) return std::nullopt;
    return TNfceImpressao{q.value(0).toString(), q.value(1).toString(), q.value(2).toDouble(),
                          q.value(3).toDouble(), q.value(4).toDouble()};
}

QList<TTabelaPrecoPDV> TServicoReimpressao::TabelasAtivas() const {
    QSqlQuery q = consultaReimpressao(
        sessao_.Banco(), "select codigo, descricao from tabela_preco where ativo = 'S' order by codigo");
    // No active table gives an empty list, not an error.
    QList<TTabelaPrecoPDV> r;
    while (data::ProximaLinha(q))
        r << TTabelaPrecoPDV{q.value(0).toInt(), q.value(1).toString()};
    return r;
}

} // namespace qelt::pos
