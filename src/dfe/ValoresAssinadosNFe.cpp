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

// An item table's columns with the values the item was signed with, and its situation code.
QVariantMap valoresItem(const TColunasNota<fn::TDetCollectionItem>& colunas,
                        const fn::TDetCollectionItem& det, bool sn) {
    const fn::TICMS& icms = det.Imposto.ICMS;
    QVariantMap r = ValoresColunas(colunas, det);
    r.insert({{"ITEM", det.Prod.nItem},
              {"SITUACAO_ICMS", sn ? fiscal::CSOSNIcmsToStr(icms.CSOSN) : cstIcms(icms)}});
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
        const fn::TIPI& ipi = det.Imposto.IPI;
        QVariantMap v = valoresItem(ColunasItemNFe(), det, sn);
        v.insert({{"C", codigo}, {"CST_IPI", CSTIPIToStr(ipi.CST)}});
        // an item without IPI keeps its empty code: the XML carries no IPI group for it
        const QString cstIpi = ipi.pIPI == 0 && ipi.vIPI == 0
                                   ? QStringLiteral("CASE WHEN COALESCE(TRIM(CST_IPI), '') = '' THEN CST_IPI "
                                                    "ELSE :CST_IPI END")
                                   : QStringLiteral(":CST_IPI");
        const int n = data::ExecStatement(
            banco,
            QStringLiteral(
                "UPDATE NFE_DETALHE SET %1, %2 = :SITUACAO_ICMS, CST_IPI = %3 WHERE FKNFE = :C AND "
                "ITEM = :ITEM")
                .arg(AtribuicoesColunas(ColunasItemNFe()), colunaSituacao(sn), cstIpi),
            v);
        confere(n, "NFE_DETALHE", det.Prod.nItem, codigo);
    }
    const fn::TICMSTot& t = nfe.Total.ICMSTot;
    const QDateTime saida = nfe.Ide.dSaiEnt;
    QVariantMap m = ValoresColunas(ColunasTotaisNFe(), t);
    m.insert({{"D", nfe.Ide.dEmi.date()}, {"H", nfe.Ide.dEmi.time()}, {"C", codigo}});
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
        QStringLiteral("UPDATE NFE_MASTER SET %1, DATA_EMISSAO = :D, HORA_EMISSAO = :H%2 WHERE CODIGO = :C")
            .arg(AtribuicoesColunas(ColunasTotaisNFe()), extras),
        m);
}

void GravaValoresAssinadosNFCe(data::TConnection& banco, int master, const fn::TNFe& nfe) {
    const bool sn = simples(nfe);
    for (int k = 0; k < nfe.Det.Count(); ++k) {
        const fn::TDetCollectionItem& det = nfe.Det[k];
        QVariantMap v = valoresItem(ColunasItemNFCe(), det, sn);
        v.insert(QStringLiteral("C"), master);
        const int n = data::ExecStatement(
            banco,
            QStringLiteral(
                "UPDATE NFCE_DETALHE SET %1, %2 = :SITUACAO_ICMS WHERE FKVENDA = :C AND ITEM = :ITEM")
                .arg(AtribuicoesColunas(ColunasItemNFCe()), colunaSituacao(sn)),
            v);
        confere(n, "NFCE_DETALHE", det.Prod.nItem, master);
    }
    QVariantMap m = ValoresColunas(ColunasTotaisNFCe(), nfe.Total.ICMSTot);
    m.insert({{"D", nfe.Ide.dEmi.date()}, {"H", nfe.Ide.dEmi.time()}, {"C", master}});
    data::ExecStatement(
        banco,
        QStringLiteral("UPDATE NFCE_MASTER SET %1, DATA_EMISSAO = :D, HORA_EMISSAO = :H WHERE "
                       "CODIGO = :C")
            .arg(AtribuicoesColunas(ColunasTotaisNFCe())),
        m);
}

} // namespace qelt::dfe
