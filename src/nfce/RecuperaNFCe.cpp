/*
 * Repairs notes already stored. One path compares each note's total with the sum of its lines and
 * rebuilds those that differ from their saved XML; another recomputes the change from the sale's
 * payments; the last asks the authority again through a callback supplied by the caller and then
 * adjusts the fiscal stock. The paths do not depend on one another and share just the session,
 * whose company limits the search for differing notes.
 */
#include "nfce/RecuperaNFCe.h"

#include "dfe/nfce/LinhasNFCe.h"
#include "nfce/RegravaNFCeXML.h"
#include "platform/Exception.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/Query.h"
#include "registers/produtos/ServicoEstoque.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace qelt::nfce {

namespace {

double ValorRecuperaNFCe(const QVariant& v) {
    return v.isNull() ? 0.0 : v.toDouble();
}

} // namespace

// Both dates are included. With lines of 10.00 and 5.00 a note totalling 15.50 is returned and one
// totalling 15.00 is not. A null total or SITUACAO makes its comparison unknown, so such a note is
// left out.
QList<TDivergenciaNFCe> TServicoRecuperaNFCe::Divergencias(const QDate& inicio, const QDate& fim) const {
    if (!inicio.isValid() || !fim.isValid()) throw Exception(QStringLiteral("Data inválida"));
    // the XML is read per note: a text blob is no grouping column
    QSqlQuery q = data::ExecQuery(
        sessao_.Banco(),
        "select NM.codigo, NM.total, sum(nd.TOTAL)as total FROM NFCE_MASTER NM left join nfce_detalhe nd on "
        "nd.fkvenda=nm.codigo WHERE NM.SITUACAO<>'I' AND NM.data_emissao between :DATA1 AND :DATA2 AND "
        "NM.FKEMPRESA=:EMP group by 1,2 having sum(nd.TOTAL)<> nm.total",
        {{"DATA1", inicio}, {"DATA2", fim}, {"EMP", sessao_.Empresa}});
    QList<TDivergenciaNFCe> r;
    while (data::ProximaLinha(q))
        r.append({q.value(0).toInt(), QString()});
    for (TDivergenciaNFCe& d : r)
        d.Xml = data::ExecScalar(sessao_.Banco(), "SELECT XML FROM NFCE_MASTER WHERE CODIGO = :C",
                                 {{"C", d.Codigo}})
                    .toString();
    return r;
}

// Notes skipped for lack of XML are absent from the returned codes. An exception while rewriting
// one note ends the loop, and the notes after it are not reached.
QList<int> TServicoRecuperaNFCe::CorrigeDivergencias(fiscal::nfe::TVizeNFe& comp, const QDate& inicio,
                                                     const QDate& fim) {
    QList<int> r;
    for (const TDivergenciaNFCe& d : Divergencias(inicio, fim)) {
        // a note kept without XML has nothing to be rebuilt from
        if (d.Xml.trimmed().isEmpty()) continue;
        RegravaNFCeXML(sessao_, comp, d.Codigo, d.Xml);
        r << d.Codigo;
    }
    return r;
}

double TServicoRecuperaNFCe::CorrigeTroco(int codigo) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard g(banco);
    QSqlQuery m =
        data::ExecQuery(banco, "select * from NFCE_MASTER vm where VM.CODIGO=:cod", {{"cod", codigo}});
    if (!data::ProximaLinha(m)) throw Exception(QStringLiteral("NFC-e não encontrada!"));
    const QSqlRecord nota = m.record();
    const QVariant venda = nota.value(QStringLiteral("FK_VENDA"));
    // A note without a sale looks for payments of sale 0; when there are none the sum is null,
    // counts as 0 and the change becomes 0.
    const double pago = ValorRecuperaNFCe(data::ExecScalar(
        banco, "select SUM(fpg.VALOR) VALOR from vendas_fpg  fpg where fpg.vendas_master=:CODIGO",
        {{"CODIGO", venda.isNull() ? QVariant(0) : venda}}));
    // what was due is the items less the discount plus the surcharge, not the bare items
    const double devido = ValorRecuperaNFCe(nota.value(QStringLiteral("SUBTOTAL"))) -
                          ValorRecuperaNFCe(nota.value(QStringLiteral("DESCONTO"))) +
                          ValorRecuperaNFCe(nota.value(QStringLiteral("OUTROS")));
    // Items 100.00, discount 10.00 and surcharge 5.00 make 95.00 due: 100.00 paid gives 5.00 of
    // change, and 90.00 paid gives 0 rather than -5.00.
    const double troco = std::max(0.0, br::ArredondaReais(pago - devido));
    dfe::GravaTrocoNFCe(banco, codigo, troco);
    g.Commit();
    return troco;
}

void TServicoRecuperaNFCe::Recupera(const QList<int>& codigos, bool todos,
                                    const TConsultaRecuperaNFCe& consulta) {
    data::TConnection& banco = sessao_.Banco();
    const QString exibe =
        data::ExecScalar(banco, "SELECT EXIBE_ESTOQUE_FISCAL FROM EMPRESA WHERE CODIGO = :E",
                         {{"E", sessao_.Empresa}})
            .toString();
    for (int codigo : codigos) {
        QSqlQuery q = data::ExecQuery(
            banco, "SELECT SITUACAO, XML, TRIB_FED, TRIB_EST, TRIB_MUN FROM NFCE_MASTER WHERE CODIGO = :C",
            {{"C", codigo}});
        if (!data::ProximaLinha(q)) continue;
        // Must be read before the callback, which may lead to the note being stored as "T"; read
        // afterwards, a newly authorised note would look like an old one and its stock would not
        // move.
        const QString antes = q.value(0).toString();
        const bool autorizada = consulta(codigo, q.value(1).toString(), ValorRecuperaNFCe(q.value(2)),
                                         ValorRecuperaNFCe(q.value(3)), ValorRecuperaNFCe(q.value(4)));
        // A single run ends here, before the stock step.
        if (!todos) return;
        // a note already authorised took its items out of the fiscal stock back then
        if (autorizada && antes != QLatin1String("T"))
            registers::TServicoEstoque(sessao_).AtualizaEstoqueFiscal(QStringLiteral("NFCE"), codigo,
                                                                      QStringLiteral("S"), exibe);
    }
}

} // namespace qelt::nfce
