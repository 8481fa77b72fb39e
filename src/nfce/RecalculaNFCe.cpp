// The recalculation the batch build and the resends run before a stored note is rebuilt.
#include "nfce/RecalculaNFCe.h"

#include "dfe/nfce/LinhasNFCe.h"
#include "dfe/nfce/ServicoNFCe.h"
#include "platform/data/Query.h"

namespace qelt::nfce {

// The LEFT JOIN returns the product even when its NCM has no IBPT row, so the separate IBPT read
// is what tells callers whether one exists. An unknown product gives an empty Produto, hence no
// NCM to match and an empty Ibpt as well, and both callers treat it as a missing IBPT row.
TProdutoTributosNFCe LeProdutoTributosNFCe(data::TConnection& banco, const QVariant& produto) {
    TProdutoTributosNFCe r;
    r.Produto = data::ExecRow(
        banco,
        "SELECT PRO.codigo, pro.descricao, pro.unidade, pro.pr_venda, pro.tipo, pro.csticms, pro.cfop "
        "cfop, "
        "pro.csosn, pro.aliq_icm, pro.cste, pro.csts, pro.cest, pro.aliq_pis, pro.aliq_cof, pro.ncm, "
        "ibpt.nacionalfederal, ibpt.importadosfederal, ibpt.estadual, ibpt.municipal, pro.codbarra FROM "
        "PRODUTO pro LEFT JOIN ibpt on pro.ncm = ibpt.codigo where pro.codigo=:ID",
        {{"ID", produto}});
    r.Ibpt =
        data::ExecRow(banco, "select * from IBPT WHERE CODIGO=:CODIGO", {{"CODIGO", r.Produto.value("NCM")}});
    return r;
}

// An unknown code returns without an error. The tax regime is read from the note's own company,
// not the session's.
void RecalculaNFCe(core::TSessao sessao, int codigo) {
    data::TConnection& banco = sessao.Banco();
    const QVariantMap m =
        data::ExecRow(banco, "SELECT * FROM NFCE_MASTER WHERE CODIGO=:ID", {{"ID", codigo}});
    if (m.isEmpty()) return;
    const int crt =
        data::ExecScalar(banco, "SELECT CRT FROM EMPRESA WHERE CODIGO = :E", {{"E", m.value("FKEMPRESA")}})
            .toInt();
    const auto itens =
        data::ExecRows(banco,
                       "SELECT ND.*, PRO.DESCRICAO FROM NFCE_DETALHE ND LEFT JOIN PRODUTO PRO ON "
                       "PRO.CODIGO=ND.ID_PRODUTO WHERE ND.FKVENDA=:NFE ORDER BY ND.ITEM, ND.CODIGO",
                       {{"NFE", codigo}});

    data::TTransactionGuard g(banco);
    int item = 1;
    // The lines come sorted by ITEM and then CODIGO, so renumbering keeps their order and closes
    // gaps: 1, 2, 4 become 1, 2, 3.
    for (const QVariantMap& linha : itens) {
        const TProdutoTributosNFCe lido = LeProdutoTributosNFCe(banco, linha.value("ID_PRODUTO"));
        const QVariantMap& produto = lido.Produto;
        const QString ncm = produto.value("NCM").toString();
        const QVariantMap& ibpt = lido.Ibpt;
        // The exception leaves the guard uncommitted, which drops the lines already rewritten in
        // this loop.
        if (ibpt.isEmpty())
            throw dfe::ENFCe(dfe::MensagemNCMSemIBPT(ncm, linha.value("ID_PRODUTO").toString(),
                                                     linha.value("DESCRICAO").toString()) +
                             QStringLiteral(" Depois envie a NFC-e novamente."));
        const QString cest = produto.value("CEST").toString();
        const QString unidade = linha.value("UNIDADE").toString().trimmed();
        const dfe::TTributosLinhaNFCe t =
            dfe::TributosLinhaNFCe(linha.value("TOTAL").toDouble(), crt, produto, ibpt);
        // The line keeps its own unit and takes the product's only when its own is blank. An NCM
        // shorter than 8 characters that does have an IBPT row is written as eight zeros.
        dfe::GravaTributosItemNFCe(
            banco,
            dfe::ComTributosNFCe(
                {{"ITEM", item},
                 {"BAR", produto.value("CODBARRA")},
                 {"NCM", ncm.size() < 8 ? QStringLiteral("00000000") : ncm},
                 {"CFOP", produto.value("CFOP")},
                 {"CST", produto.value("CSTICMS")},
                 {"CSTS", produto.value("CSTS")},
                 {"CSOSN", produto.value("CSOSN")},
                 {"TIPO", produto.value("TIPO")},
                 {"CEST", cest.size() == 7 ? QVariant(cest) : QVariant(QMetaType::fromType<QString>())},
                 {"UN", unidade.isEmpty() ? produto.value("UNIDADE") : linha.value("UNIDADE")},
                 {"C", linha.value("CODIGO")}},
                t));
        ++item;
    }

    // Runs after the last line and before the commit, so the header totals and the lines change
    // together.
    dfe::GravaTotaisNFCe(banco, codigo, crt, true);
    g.Commit();
}

} // namespace qelt::nfce
