/*
 * Stages whole supplier notes for the auditor's grid and writes back the items edited there.
 * InsereNota saves a header first, because its key goes into each item row; GravaItem later
 * updates one of those rows or adds a new one. The header's ORIGEM 'A' ties the routines together:
 * InsereNota writes it and DescartaNotas deletes by it. None of the routines here opens a
 * transaction, so a failure halfway is the caller's to undo.
 */
#include "purchases/AuditoriaXml.h"

#include "fiscal/nfe/NotaFiscal.h"
#include "platform/data/Query.h"
#include "purchases/Tabelas.h"

namespace qelt::purchases {

namespace {

// The item columns the auditor's grid edits, with those its rules derive.
const char* const kColunasAuditadas[] = {
    "CODBARRA",    "DESCRICAO_LOCAL",   "UND_S",     "QTD_TOTAL",      "FRETE",    "ALIQ_ICMS",
    "BASE_ICMS",   "VL_ICMS",           "VFCP",      "REDBC",          "ALIQ_ST",  "BASE_ST",
    "VL_ST",       "VFCP_ST",           "QUANT_S",   "ID_PRODUTO_LOC", "FK_GRUPO", "PRECO_S",
    "PR_ANTERIOR", "PR_VENDA_ANTERIOR", "PR_MARGEM", "PR_SUGESTAO",    "PR_VENDA", "CHECAR"};

// Uppercasing comes before the cut because it can lengthen the text: ß becomes SS, so cutting
// first could return more than `tamanho` characters.
QString caixaAlta(const QString& s, int tamanho) {
    return s.toUpper().left(tamanho);
}

// The next key below every auditor key (the purchase import's keys are the users' codes).
int insereAbaixoDeZero(data::TConnection& conn, const std::function<void(int)>& insere) {
    // With no negative key stored the COALESCE gives 0 and the first key is -1; with -1 and -4
    // stored the next is -5. Gaps are not filled, as only the minimum counts.
    for (int tentativa = 0;; ++tentativa) {
        const int chave =
            data::ExecScalar(conn, QStringLiteral("SELECT COALESCE(MIN(CODIGO), 0) - 1 FROM XML_MASTER WHERE "
                                                  "CODIGO < 0"))
                .toInt();
        try {
            insere(chave);
            return chave;
        } catch (const data::EDatabaseError& e) {
            // Only a key violation is tried again, with the minimum read afresh. The counter
            // starts at 0, so the sixth violation in a row goes up to the caller, as does any
            // other database error at once.
            if (!e.IsKeyViolation() || tentativa >= 5) throw; // another terminal took it meanwhile
        }
    }
}

} // namespace

int TStagingAuditor::InsereNota(const fiscal::nfe::NotaFiscal& nota) {
    const core::TSessao& s = xml_.Sessao();
    data::TConnection& conn = s.Banco();
    const auto& nfe = nota.NFe();
    QString uf;
    // The supplier is settled before the header is built, since the header row carries its code.
    const int fornecedor = xml_.FornecedorDaNota(nota, uf);
    const auto& t = nfe.Total.ICMSTot;
    QVariantMap cab{{"EMPRESA", s.Empresa},
                    {"FK_USUARIO", s.Usuario},
                    {"ORIGEM", "A"},
                    {"ID_FORNECEDOR", fornecedor},
                    {"DATA_ENTRADA", s.Hoje()},
                    {"DATA_EMISSAO_NF", nfe.Ide.dEmi.date()},
                    {"NOTA_FISCAL", QString::number(nfe.Ide.nNF)},
                    {"MODELO", QString::number(nfe.Ide.modelo)},
                    {"SERIE", QString::number(nfe.Ide.serie)},
                    {"CHAVE", nfe.procNFe.chNFe.left(44)},
                    {"XML", nota.XMLOriginal()},
                    {"BASE_PIS", 0},
                    {"BASE_COFINS", 0},
                    {"BASE_IPI", 0}};
    // BASE_FCP takes the FCP's value here too, matching its row in ColunasTotalCompra.
    const std::pair<const char*, double> totais[] = {
        {"SUB_TOTAL", t.vProd},        {"FRETE", t.vFrete},     {"SEGURO", t.vSeg},
        {"OUTRAS_DESPESAS", t.vOutro}, {"DESCONTO", t.vDesc},   {"TOTAL", t.vNF},
        {"BASE_ICMS", t.vBC},          {"TOTAL_ICMS", t.vICMS}, {"BASE_ST", t.vBCST},
        {"TOTAL_ST", t.vST},           {"TOTAL_IPI", t.vIPI},   {"TOTAL_PIS", t.vPIS},
        {"TOTAL_COFINS", t.vCOFINS},   {"BASE_FCP", t.vFCP}};
    for (const auto& [coluna, valor] : totais)
        cab.insert(QLatin1String(coluna), valor);
    // The lambda may run more than once: inserting CODIGO into the same map replaces the refused
    // key and leaves the other columns as they were.
    const int codigo = insereAbaixoDeZero(conn, [&](int chave) {
        cab.insert(QStringLiteral("CODIGO"), chave);
        InsereLinha(conn, QStringLiteral("XML_MASTER"), cab);
    });
    // TOTAL is net of the item's discount while VL_ITEM is not: vProd 100.00 with vDesc 10.00
    // stores VL_ITEM 100.00 and TOTAL 90.00. The supplier's unit fills both UND_E and UND_S, and
    // one description fills two columns cut at different lengths. A default margin of zero or less
    // is stored as 0.
    for (int i = 0; i < nfe.Det.Count(); ++i) {
        const auto& prod = nfe.Det[i].Prod;
        // the link is emptied before the prices: only the default margin survives it
        QVariantMap v{{"FK_XML_MASTER", codigo},
                      {"FKEMPRESA", s.Empresa},
                      {"ID_PRODUTO_LOC", QVariant()},
                      {"ID_PRODUTO_FOR", prod.cProd.left(20)},
                      {"DESCRICAO_FORNECEDOR", caixaAlta(prod.xProd, 150)},
                      {"DESCRICAO_LOCAL", caixaAlta(prod.xProd, 100)},
                      {"UND_E", caixaAlta(prod.uCom, 3)},
                      {"UND_S", caixaAlta(prod.uCom, 3)},
                      {"QUANT_E", prod.qCom},
                      {"QUANT_S", 1},
                      {"PRECO_E", prod.vUnCom},
                      {"VL_ITEM", prod.vProd},
                      {"TOTAL", prod.vProd - prod.vDesc},
                      {"CODBARRA", prod.cEAN.left(20)},
                      {"REFERENCIA", caixaAlta(prod.cProd, 20)},
                      {"CFOP", prod.CFOP.left(4)},
                      {"CFOP_E", QVariant()},
                      {"FK_GRUPO", 0},
                      {"PR_MARGEM", xml_.Config().LucroPadrao > 0 ? xml_.Config().LucroPadrao : 0.0},
                      {"PR_ANTERIOR", 0},
                      {"PR_VENDA_ANTERIOR", 0},
                      {"PRECO_S", 0},
                      {"PR_SUGESTAO", 0},
                      {"PR_VENDA", 0},
                      {"CHECAR", "S"}}; // unlinked
        // As with the header, the key is set inside the lambda so that each call writes the key it
        // was handed.
        InsereComChave(conn, QStringLiteral("XML_DETAIL"), QStringLiteral("CODIGO"), [&](int chave) {
            v.insert(QStringLiteral("CODIGO"), chave);
            InsereLinha(conn, QStringLiteral("XML_DETAIL"), v);
        });
    }
    return codigo;
}

// The notes are picked by company, user and origin together, so another user's audit in the same
// company is left alone.
void TStagingAuditor::DescartaNotas() {
    const core::TSessao& s = xml_.Sessao();
    const QVariantMap p{{"E", s.Empresa}, {"U", s.Usuario}};
    const QString notas =
        QStringLiteral("SELECT CODIGO FROM XML_MASTER WHERE EMPRESA = :E AND FK_USUARIO = :U AND "
                       "ORIGEM = 'A'");
    // Instalments and items go before the headers because both deletes find their rows through a
    // subselect on XML_MASTER. With the headers gone first, the subselect would be empty and the
    // child rows would stay behind.
    data::ExecStatement(
        s.Banco(), QStringLiteral("DELETE FROM XML_DUPLICATA WHERE FK_XML_MASTER IN (") + notas + ')', p);
    data::ExecStatement(s.Banco(),
                        QStringLiteral("DELETE FROM XML_DETAIL WHERE FK_XML_MASTER IN (") + notas + ')', p);
    data::ExecStatement(
        s.Banco(),
        QStringLiteral("DELETE FROM XML_MASTER WHERE EMPRESA = :E AND FK_USUARIO = :U AND ORIGEM = 'A'"), p);
}

void TStagingAuditor::GravaItem(TRegistro& item, int fornecedor) {
    data::TConnection& conn = xml_.Sessao().Banco();
    // The check mark is settled before the columns are copied below, because CHECAR is one of the
    // columns written.
    MarcaChecar(item, xml_.produto(item.I("ID_PRODUTO_LOC")));
    // A column that the row does not carry stays out of the map, so the update does not name it
    // and the stored value is kept.
    QVariantMap v;
    for (const char* c : kColunasAuditadas)
        if (item.Tem(QLatin1String(c))) v.insert(QLatin1String(c), item.V(QLatin1String(c)));
    // The test keeps a row without this column from gaining a blank description in the update.
    if (v.contains(QStringLiteral("DESCRICAO_LOCAL")))
        v.insert(QStringLiteral("DESCRICAO_LOCAL"), item.S("DESCRICAO_LOCAL").left(100));
    // A CODIGO of 0 means that the item is not in the table yet.
    if (item.I("CODIGO") != 0) {
        AtualizaLinha(conn, QStringLiteral("XML_DETAIL"), QStringLiteral("CODIGO"), item.I("CODIGO"), v);
    } else {
        // These columns tie the item to its header and keep the supplier's side of it. They are
        // written only when the row is created; an edit of a stored item does not touch them.
        for (const char* c : {"FK_XML_MASTER", "FKEMPRESA", "ID_PRODUTO_FOR", "UND_E", "CFOP_E", "PRECO_E",
                              "VL_ITEM", "DESCONTO"})
            if (item.Tem(QLatin1String(c))) v.insert(QLatin1String(c), item.V(QLatin1String(c)));
        InsereComChave(conn, QStringLiteral("XML_DETAIL"), QStringLiteral("CODIGO"), [&](int chave) {
            v.insert(QStringLiteral("CODIGO"), chave);
            InsereLinha(conn, QStringLiteral("XML_DETAIL"), v);
            // The new key goes back into the caller's row, so saving the same item again updates
            // it and does not insert a second one.
            item.Set("CODIGO", chave);
        });
    }
    xml_.gravaVinculo(fornecedor, item);
}

} // namespace qelt::purchases
