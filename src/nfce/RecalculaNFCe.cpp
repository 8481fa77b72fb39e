// The recalculation the batch build and the resends run before a stored note is rebuilt.
#include "nfce/RecalculaNFCe.h"

#include "platform/brasil/Arredondamento.h"
#include "platform/data/Query.h"
#include "pos/ServicoNFCe.h"

namespace qelt::nfce {

namespace {

QList<QVariantMap> linhasRecalculo(data::TConnection& banco, const QString& sql, const QVariantMap& p) {
    QSqlQuery q = data::ExecQuery(banco, sql, p);
    QList<QVariantMap> r;
    while (q.next()) {
        QVariantMap v;
        const QSqlRecord rec = q.record();
        for (int i = 0; i < rec.count(); ++i)
            v.insert(rec.fieldName(i).toUpper(), q.value(i));
        r << v;
    }
    return r;
}

QVariantMap linhaRecalculo(data::TConnection& banco, const QString& sql, const QVariantMap& p) {
    const auto r = linhasRecalculo(banco, sql, p);
    return r.isEmpty() ? QVariantMap() : r.front();
}

double centavosRecalculo(const QVariant& v) {
    return br::ArredondarMeioAcima(v.toDouble(), 2);
}

} // namespace

void RecalculaNFCe(core::TSessao sessao, int codigo) {
    data::TConnection& banco = sessao.Banco();
    const QVariantMap m =
        linhaRecalculo(banco, "SELECT * FROM NFCE_MASTER WHERE CODIGO=:ID", {{"ID", codigo}});
    if (m.isEmpty()) return;
    const int crt =
        data::ExecScalar(banco, "SELECT CRT FROM EMPRESA WHERE CODIGO = :E", {{"E", m.value("FKEMPRESA")}})
            .toInt();
    const auto itens =
        linhasRecalculo(banco,
                        "SELECT ND.*, PRO.DESCRICAO FROM NFCE_DETALHE ND LEFT JOIN PRODUTO PRO ON "
                        "PRO.CODIGO=ND.ID_PRODUTO WHERE ND.FKVENDA=:NFE ORDER BY ND.ITEM, ND.CODIGO",
                        {{"NFE", codigo}});

    data::TTransactionGuard g(banco);
    int item = 1;
    for (const QVariantMap& linha : itens) {
        const QVariantMap produto = linhaRecalculo(
            banco,
            "SELECT PRO.codigo, pro.descricao, pro.unidade, pro.pr_venda, pro.tipo, pro.csticms, pro.cfop "
            "cfop, "
            "pro.csosn, pro.aliq_icm, pro.cste, pro.csts, pro.cest, pro.aliq_pis, pro.aliq_cof, pro.ncm, "
            "ibpt.nacionalfederal, ibpt.importadosfederal, ibpt.estadual, ibpt.municipal, pro.codbarra FROM "
            "PRODUTO pro LEFT JOIN ibpt on pro.ncm = ibpt.codigo where pro.codigo=:ID",
            {{"ID", linha.value("ID_PRODUTO")}});
        const QString ncm = produto.value("NCM").toString();
        const QVariantMap ibpt = linhaRecalculo(banco, "select * from IBPT WHERE CODIGO=:CODIGO",
                                                {{"CODIGO", produto.value("NCM")}});
        if (ibpt.isEmpty()) throw pos::ENFCe(QStringLiteral("NCM Informado não foi encontrado!"));
        const QString cest = produto.value("CEST").toString();
        const QString unidade = linha.value("UNIDADE").toString().trimmed();
        const pos::TTributosLinhaNFCe t =
            pos::TributosLinhaNFCe(linha.value("TOTAL").toDouble(), crt, produto, ibpt);
        data::ExecStatement(
            banco,
            "UPDATE NFCE_DETALHE SET ITEM = :ITEM, COD_BARRA = :BAR, NCM = :NCM, CFOP = :CFOP, CST = :CST, "
            "CST_PIS = :CSTS, CST_COFINS = :CSTS, CSOSN = :CSOSN, TIPO = :TIPO, CEST = :CEST, UNIDADE = :UN, "
            "ALIQ_ICMS = :AI, BASE_ICMS = :BI, VALOR_ICMS = :VI, ALIQ_COFINS_ICMS = :AC, BASE_COFINS_ICMS = "
            ":BC, "
            "VALOR_COFINS_ICMS = :VC, ALIQ_PIS_ICMS = :AP, BASE_PIS_ICMS = :BP, VALOR_PIS_ICMS = :VP, "
            "BASE_ISS = 0, ALIQ_ISS = 0, VALOR_ISS = 0, TRIB_MUN = :TM, TRIB_EST = :TE, TRIB_FED = :TF, "
            "TRIB_IMP = :TI WHERE CODIGO = :C",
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
             {"AI", t.AliqIcms},
             {"BI", t.BaseIcms},
             {"VI", t.ValorIcms},
             {"AC", t.AliqCofins},
             {"BC", t.BaseCofins},
             {"VC", t.ValorCofins},
             {"AP", t.AliqPis},
             {"BP", t.BasePis},
             {"VP", t.ValorPis},
             {"TM", t.TribMun},
             {"TE", t.TribEst},
             {"TF", t.TribFed},
             {"TI", t.TribImp},
             {"C", linha.value("CODIGO")}});
        ++item;
    }

    const QVariantMap s = linhaRecalculo(
        banco,
        "select SUM(vd.valor_item) TOTAL, SUM(vd.base_icms) BASE_ICMS, SUM(vd.valor_icms) VALOR_ICMS, "
        "SUM(vd.base_pis_icms) BASE_PIS_ICMS, SUM(vd.valor_pis_icms) VALOR_PIS_ICMS, "
        "SUM(vd.base_cofins_icms) "
        "BASE_COF_ICMS, SUM(vd.valor_cofins_icms) VALOR_COF_ICMS, SUM(vd.base_iss) BASE_ISS, "
        "SUM(vd.valor_iss) "
        "VALOR_ISS, SUM(vd.trib_mun) TOTALMUN, SUM(vd.trib_fed) TOTALFED, SUM(vd.trib_est) TOTALEST, "
        "SUM(vd.trib_imp) TOTALIMP, sum(vd.vdesconto) descontos, sum(vd.outros) outros FROM nfce_detalhe vd "
        "where vd.FKVENDA=:CODIGO",
        {{"CODIGO", codigo}});
    auto n = [&s](const char* c) { return centavosRecalculo(s.value(QLatin1String(c))); };
    data::ExecStatement(
        banco,
        "UPDATE NFCE_MASTER SET SUBTOTAL = :SUB, DESCONTO = :DESC, OUTROS = :OUT, TOTAL = :TOT, "
        "BASEICMS = :BI, TOTALICMS = :VI, BASEISS = :BS, TOTALISS = :VS, BASEICMSPIS = :BP, "
        "TOTALICMSPIS = :VP, BASEICMSCOF = :BC, TOTALICMSCOFINS = :VC, TRIB_MUN = :TM, TRIB_EST = :TE, "
        "TRIB_FED = :TF, TRIB_IMP = :TI WHERE CODIGO = :C",
        {{"SUB", n("TOTAL")},
         {"DESC", n("DESCONTOS")},
         {"OUT", n("OUTROS")},
         {"TOT", br::ArredondarMeioAcima(n("TOTAL") - n("DESCONTOS") + n("OUTROS"), 2)},
         {"BI", n("BASE_ICMS")},
         {"VI", n("VALOR_ICMS")},
         {"BS", n("BASE_ISS")},
         {"VS", n("VALOR_ISS")},
         {"BP", n("BASE_PIS_ICMS")},
         {"VP", n("VALOR_PIS_ICMS")},
         {"BC", n("BASE_COF_ICMS")},
         {"VC", n("VALOR_COF_ICMS")},
         {"TM", n("TOTALMUN")},
         {"TE", n("TOTALEST")},
         {"TF", n("TOTALFED")},
         {"TI", n("TOTALIMP")},
         {"C", codigo}});
    g.Commit();
}

} // namespace qelt::nfce
