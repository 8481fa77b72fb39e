/*
 * Replaces a stored note's lines with those of the fiscal document held in the component, and
 * brings the NFCE_MASTER row into line with it. The old lines are deleted first, then a block of
 * keys is reserved for the new ones, and each item is inserted with the next key. These are
 * separate statements, so only a transaction around the call keeps them together.
 */
#include "dfe/nfce/RegravaLinhasNFCe.h"

#include "fiscal/core/tabelas/ConversaoDFe.h"
#include "fiscal/nfe/NotaFiscal.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "platform/data/Chaves.h"
#include "platform/data/Query.h"

namespace qelt::dfe {

// Lines from every note in notas are stored under the one codigo, while the master row takes its
// values from the first note alone. With an empty notas the old lines are still deleted and the
// master row is left as it was.
void RegravaLinhasNFCe(data::TConnection& banco, fiscal::nfe::TNotasFiscais& notas, int codigo,
                       const QString& xml) {
    namespace fn = qelt::fiscal::nfe;
    data::ExecStatement(banco, "DELETE FROM NFCE_DETALHE WHERE FKVENDA=:ID", {{"ID", codigo}});
    // The lines of all notes are counted beforehand so that their keys can be reserved in one call
    // instead of one per insert.
    int linhas = 0;
    for (int n = 0; n < notas.Count(); ++n)
        linhas += notas.Items(n).NFe().Det.Count();
    // One less than the first reserved key, because the insert increments before use: if the block
    // starts at 501, chave starts at 500 and three lines get 501, 502 and 503.
    int chave = data::ReservaChaves(banco, "GEN_NFCE_DETALHE_ID", "NFCE_DETALHE", linhas) - 1;
    for (int n = 0; n < notas.Count(); ++n) {
        const fn::TNFe& nfe = notas.Items(n).NFe();
        const auto& t = nfe.Total.ICMSTot;
        if (n == 0)
            data::ExecStatement(
                banco,
                "UPDATE NFCE_MASTER SET DATA_EMISSAO = :D, DATA_SAIDA = :D, HORA_EMISSAO = :H, "
                "HORA_SAIDA = :H, SERIE = :S, SUBTOTAL = :SUB, DESCONTO = :DESC, TOTAL = :TOT, "
                "BASEICMS = :BC, TOTALICMS = :ICMS, TOTALICMSPIS = :PIS, TOTALICMSCOFINS = :COF, "
                "XML = :X WHERE CODIGO = :C",
                {{"D", nfe.Ide.dEmi.date()},
                 {"H", nfe.Ide.dEmi.time()},
                 {"S", QString::number(nfe.Ide.serie)},
                 {"SUB", t.vProd},
                 {"DESC", t.vDesc},
                 {"TOT", t.vNF},
                 {"BC", t.vBC},
                 {"ICMS", t.vICMS},
                 {"PIS", t.vPIS},
                 {"COF", t.vCOFINS},
                 {"X", xml},
                 {"C", codigo}});
        for (int i = 0; i < nfe.Det.Count(); ++i) {
            const auto& d = nfe.Det[i];
            const auto& p = d.Prod;
            const auto& icms = d.Imposto.ICMS;
            const auto& pis = d.Imposto.PIS;
            const auto& cof = d.Imposto.COFINS;
            bool ok = false;
            // The document carries the product code as text. "00123" gives 123, while a code such
            // as "A12" fails to convert and ID_PRODUTO is stored as null rather than as 0.
            const int produto = p.cProd.trimmed().toInt(&ok);
            // CST joins the origin digit and the ICMS code, so origin 0 with code 60 is stored as
            // "060". PIS and COFINS each keep their own CST here, unlike InsereItemNFCe, which
            // binds one value to both.
            data::ExecStatement(
                banco,
                "INSERT INTO NFCE_DETALHE (CODIGO, FKVENDA, ID_PRODUTO, ITEM, NCM, CFOP, PRECO, UNIDADE, "
                "QTD, "
                "VALOR_ITEM, COD_BARRA, VDESCONTO, OUTROS, CST, BASE_ICMS, VALOR_ICMS, ALIQ_ICMS, CST_PIS, "
                "BASE_PIS_ICMS, VALOR_PIS_ICMS, ALIQ_PIS_ICMS, CST_COFINS, BASE_COFINS_ICMS, "
                "ALIQ_COFINS_ICMS, "
                "VALOR_COFINS_ICMS) VALUES (:C, :M, :P, :I, :NCM, :CFOP, :PRECO, :UN, :QTD, :VI, :BAR, :VD, "
                ":OUT, "
                ":CST, :BI, :VIC, :AI, :CSTP, :BP, :VP, :AP, :CSTC, :BC, :AC, :VC)",
                {{"C", ++chave},
                 {"M", codigo},
                 {"P", ok ? QVariant(produto) : QVariant()},
                 {"I", p.nItem},
                 {"NCM", p.NCM},
                 {"CFOP", p.CFOP},
                 {"PRECO", p.vUnCom},
                 {"UN", p.uCom},
                 {"QTD", p.qCom},
                 {"VI", p.vProd},
                 {"BAR", p.cEAN},
                 {"VD", p.vDesc},
                 {"OUT", p.vOutro},
                 {"CST", fiscal::OrigToStr(icms.orig) + fiscal::CSTICMSToStr(icms.CST)},
                 {"BI", icms.vBC},
                 {"VIC", icms.vICMS},
                 {"AI", icms.pICMS},
                 {"CSTP", fiscal::CSTPISToStr(pis.CST)},
                 {"BP", pis.vBC},
                 {"VP", pis.vPIS},
                 {"AP", pis.pPIS},
                 {"CSTC", fiscal::CSTCOFINSToStr(cof.CST)},
                 {"BC", cof.vBC},
                 {"AC", cof.pCOFINS},
                 {"VC", cof.vCOFINS}});
        }
    }
}

} // namespace qelt::dfe
