#include "dfe/ValoresAssinadosNFe.h"

#include "dfe/ColunasImpostoItem.h"
#include "fiscal/core/tabelas/ConversaoDFe.h"
#include "fiscal/nfe/modelo/Cobr.h"
#include "fiscal/nfe/modelo/NFe.h"
#include "platform/Exception.h"
#include "platform/data/Query.h"

namespace qelt::dfe {

namespace fn = qelt::fiscal::nfe;

namespace {

bool simples(const fn::TNFe& nfe) {
    return nfe.Emit.CRT == fn::crtSimplesNacional;
}

// The ICMS situation the XML carries: origin digit and CST for a normal regime, the CSOSN under
// the Simples (the origin goes with it in the XML's orig).
QString cstIcms(const fn::TICMS& icms) {
    return fiscal::OrigToStr(icms.orig) + fiscal::CSTICMSToStr(icms.CST);
}

// The columns both item tables share, with the values the item was signed with.
QVariantMap comuns(const fn::TDetCollectionItem& det, bool sn) {
    const fn::TProd& p = det.Prod;
    const fn::TImposto& imp = det.Imposto;
    const fn::TICMS& icms = imp.ICMS;
    QVariantMap r = ColunasImpostoItem(imp);
    r.insert({{"ITEM", p.nItem},
              {"CFOP", p.CFOP},
              {"SITUACAO_ICMS", sn ? fiscal::CSOSNIcmsToStr(icms.CSOSN) : cstIcms(icms)},
              {"VICMSDESON", icms.vICMSDeson},
              {"OUTROS", p.vOutro}});
    return r;
}

// Under the Simples the situation is the CSOSN column's, else the CST column's.
QString colunaSituacao(bool sn) {
    return sn ? QStringLiteral("CSOSN") : QStringLiteral("CST");
}

void confere(int alterados, const char* tabela, int item, int nota) {
    if (alterados != 1)
        throw Exception(QStringLiteral("O item %1 da nota %2 não está em %3: a nota assinada não pode ser "
                                       "gravada com valores diferentes dos seus itens.")
                            .arg(item)
                            .arg(nota)
                            .arg(QLatin1String(tabela)));
}

} // namespace

void GravaValoresAssinadosNFe(data::TConnection& banco, int codigo, const fn::TNFe& nfe) {
    const bool sn = simples(nfe);
    for (int k = 0; k < nfe.Det.Count(); ++k) {
        const fn::TDetCollectionItem& det = nfe.Det[k];
        const fn::TProd& p = det.Prod;
        const fn::TICMS& icms = det.Imposto.ICMS;
        const fn::TIPI& ipi = det.Imposto.IPI;
        const fn::TICMSUFDest& uf = det.Imposto.ICMSUFDest;
        QVariantMap v = comuns(det, sn);
        v.insert({{"C", codigo},
                  {"TOTAL", p.vProd},
                  {"FRETE", p.vFrete},
                  {"SEGURO", p.vSeg},
                  {"DESCONTO", p.vDesc},
                  {"REDBC", icms.pRedBC},
                  {"BASE_ICMS_ST", icms.vBCST},
                  {"ALIQ_ICMS_ST", icms.pICMSST},
                  {"VALOR_ICMS_ST", icms.vICMSST},
                  {"PMVAST", icms.pMVAST},
                  {"PREDBCST", icms.pRedBCST},
                  {"VALOR_FCP_ST", icms.vFCPST},
                  {"VBCSTRET", icms.vBCSTRet},
                  {"VICMSSTRET", icms.vICMSSTRet},
                  {"CST_IPI", CSTIPIToStr(ipi.CST)},
                  {"BASE_IPI", ipi.vBC},
                  {"ALIQ_IPI", ipi.pIPI},
                  {"VALOR_IPI", ipi.vIPI},
                  // the row's VFCP is the destination state's FCP rate, as the builder reads it
                  {"VBCUFDEST", uf.vBCUFDest},
                  {"VFCP", uf.pFCPUFDest},
                  {"PICMSUFDEST", uf.pICMSUFDest},
                  {"PICMSINTER", uf.pICMSInter},
                  {"PICMSINTERPART", uf.pICMSInterPart},
                  {"VFCPUFDEST", uf.vFCPUFDest},
                  {"VICMSUFDEST", uf.vICMSUFDest},
                  {"VICMSUFREMET", uf.vICMSUFRemet}});
        // an item without IPI keeps its empty code: the XML carries no IPI group for it
        const QString cstIpi = ipi.pIPI == 0 && ipi.vIPI == 0
                                   ? QStringLiteral("CASE WHEN COALESCE(TRIM(CST_IPI), '') = '' THEN CST_IPI "
                                                    "ELSE :CST_IPI END")
                                   : QStringLiteral(":CST_IPI");
        const int n = data::ExecStatement(
            banco,
            QStringLiteral(
                "UPDATE NFE_DETALHE SET CFOP = :CFOP, %1 = :SITUACAO_ICMS, "
                "TOTAL = :TOTAL, FRETE = :FRETE, SEGURO = :SEGURO, OUTROS = :OUTROS, DESCONTO = :DESCONTO, "
                "BASE_ICMS = :BASE_ICMS, ALIQ_ICMS = :ALIQ_ICMS, VALOR_ICMS = :VALOR_ICMS, REDBC = :REDBC, "
                "VICMSDESON = :VICMSDESON, BASE_ICMS_ST = :BASE_ICMS_ST, ALIQ_ICMS_ST = :ALIQ_ICMS_ST, "
                "VALOR_ICMS_ST = :VALOR_ICMS_ST, PMVAST = :PMVAST, PREDBCST = :PREDBCST, "
                "VALOR_FCP_ST = :VALOR_FCP_ST, VBCSTRET = :VBCSTRET, VICMSSTRET = :VICMSSTRET, "
                "CST_IPI = %2, BASE_IPI = :BASE_IPI, ALIQ_IPI = :ALIQ_IPI, VALOR_IPI = :VALOR_IPI, "
                "CST_PIS = :CST_PIS, BASE_PIS_ICMS = :BASE_PIS_ICMS, ALIQ_PIS_ICMS = :ALIQ_PIS_ICMS, "
                "VALOR_PIS_ICMS = :VALOR_PIS_ICMS, CST_COFINS = :CST_COFINS, BASE_COFINS_ICMS = "
                ":BASE_COFINS_ICMS, "
                "ALIQ_COFINS_ICMS = :ALIQ_COFINS_ICMS, VALOR_COFINS_ICMS = :VALOR_COFINS_ICMS, "
                "VBCUFDEST = :VBCUFDEST, VFCP = :VFCP, PICMSUFDEST = :PICMSUFDEST, PICMSINTER = :PICMSINTER, "
                "PICMSINTERPART = :PICMSINTERPART, VFCPUFDEST = :VFCPUFDEST, VICMSUFDEST = :VICMSUFDEST, "
                "VICMSUFREMET = :VICMSUFREMET WHERE FKNFE = :C AND ITEM = :ITEM")
                .arg(colunaSituacao(sn), cstIpi),
            v);
        confere(n, "NFE_DETALHE", p.nItem, codigo);
    }
    const fn::TICMSTot& t = nfe.Total.ICMSTot;
    const QDateTime saida = nfe.Ide.dSaiEnt;
    QVariantMap m{{"PROD", t.vProd},
                  {"DESC", t.vDesc},
                  {"OUTRO", t.vOutro},
                  {"FRETE", t.vFrete},
                  {"SEG", t.vSeg},
                  {"NF", t.vNF},
                  {"BC", t.vBC},
                  {"ICMS", t.vICMS},
                  {"BCST", t.vBCST},
                  {"ST", t.vST},
                  {"IPI", t.vIPI},
                  {"PIS", t.vPIS},
                  {"COFINS", t.vCOFINS},
                  {"FCP", t.vFCP},
                  {"FCPST", t.vFCPST},
                  {"FCPUF", t.vFCPUFDest},
                  {"ICMSUF", t.vICMSUFDest},
                  {"REMET", t.vICMSUFRemet},
                  {"DESON", t.vICMSDeson},
                  {"D", nfe.Ide.dEmi.date()},
                  {"H", nfe.Ide.dEmi.time()},
                  {"C", codigo}};
    // a note without an exit date keeps the row's
    QString extras;
    if (saida.isValid()) {
        extras = QStringLiteral(", DATA_SAIDA = :DS, HORA_SAIDA = :HS");
        m.insert({{"DS", saida.date()}, {"HS", saida.time()}});
    }
    // the payment as the XML states it (a return or an adjustment goes "sem pagamento")
    if (nfe.pag.Count() > 0) {
        extras += QStringLiteral(", INDPAG = :IP, TPPAG = :TP");
        m.insert({{"IP", int(nfe.pag[0].indPag)}, {"TP", int(nfe.pag[0].tPag)}});
    }
    data::ExecStatement(
        banco,
        QStringLiteral(
            "UPDATE NFE_MASTER SET SUBTOTAL = :PROD, DESCONTO = :DESC, OUTROS = :OUTRO, FRETE = :FRETE, "
            "SEGURO = :SEG, TOTAL = :NF, BASEICMS = :BC, TOTALICMS = :ICMS, BASE_ST = :BCST, "
            "BASE_ICMS_ST = :BCST, TOTAL_ST = :ST, VALOR_ICMS_ST = :ST, TOTAL_IPI = :IPI, TOTALICMSPIS = "
            ":PIS, "
            "TOTALICMSCOFINS = :COFINS, VFCP = :FCP, VFCP_ST = :FCPST, VFCPUFDEST = :FCPUF, "
            "VICMSUFDEST = :ICMSUF, VICMSUFREMET = :REMET, TOTAL_DESONERACAO = :DESON, DATA_EMISSAO = :D, "
            "HORA_EMISSAO = :H%1 WHERE CODIGO = :C")
            .arg(extras),
        m);
}

void GravaValoresAssinadosNFCe(data::TConnection& banco, int master, const fn::TNFe& nfe) {
    const bool sn = simples(nfe);
    for (int k = 0; k < nfe.Det.Count(); ++k) {
        const fn::TDetCollectionItem& det = nfe.Det[k];
        QVariantMap v = comuns(det, sn);
        v.insert({{"C", master}, {"VALOR", det.Prod.vProd}, {"DESCONTO", det.Prod.vDesc}});
        // TOTAL is computed from these: the item's net amount
        const int n = data::ExecStatement(
            banco,
            QStringLiteral(
                "UPDATE NFCE_DETALHE SET CFOP = :CFOP, %1 = :SITUACAO_ICMS, "
                "VALOR_ITEM = :VALOR, VDESCONTO = :DESCONTO, OUTROS = :OUTROS, BASE_ICMS = :BASE_ICMS, "
                "ALIQ_ICMS = :ALIQ_ICMS, VALOR_ICMS = :VALOR_ICMS, VICMSDESON = :VICMSDESON, CST_PIS = "
                ":CST_PIS, "
                "BASE_PIS_ICMS = :BASE_PIS_ICMS, ALIQ_PIS_ICMS = :ALIQ_PIS_ICMS, VALOR_PIS_ICMS = "
                ":VALOR_PIS_ICMS, "
                "CST_COFINS = :CST_COFINS, BASE_COFINS_ICMS = :BASE_COFINS_ICMS, "
                "ALIQ_COFINS_ICMS = :ALIQ_COFINS_ICMS, VALOR_COFINS_ICMS = :VALOR_COFINS_ICMS "
                "WHERE FKVENDA = :C AND ITEM = :ITEM")
                .arg(colunaSituacao(sn)),
            v);
        confere(n, "NFCE_DETALHE", det.Prod.nItem, master);
    }
    const fn::TICMSTot& t = nfe.Total.ICMSTot;
    data::ExecStatement(
        banco,
        "UPDATE NFCE_MASTER SET SUBTOTAL = :PROD, DESCONTO = :DESC, OUTROS = :OUTRO, TOTAL = :NF, "
        "BASEICMS = :BC, TOTALICMS = :ICMS, TOTALICMSPIS = :PIS, TOTALICMSCOFINS = :COFINS, "
        "DATA_EMISSAO = :D, HORA_EMISSAO = :H WHERE CODIGO = :C",
        {{"PROD", t.vProd},
         {"DESC", t.vDesc},
         {"OUTRO", t.vOutro},
         {"NF", t.vNF},
         {"BC", t.vBC},
         {"ICMS", t.vICMS},
         {"PIS", t.vPIS},
         {"COFINS", t.vCOFINS},
         {"D", nfe.Ide.dEmi.date()},
         {"H", nfe.Ide.dEmi.time()},
         {"C", master}});
}

} // namespace qelt::dfe
