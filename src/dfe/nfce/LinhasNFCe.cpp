#include "dfe/nfce/LinhasNFCe.h"

#include "platform/Exception.h"
#include "platform/data/Chaves.h"
#include "platform/data/Query.h"

#include <QStringList>

namespace qelt::dfe {

void GravaChaveXMLNFCe(data::TConnection& banco, int codigo, const QString& chave, const QString& xml) {
    data::ExecStatement(banco, "UPDATE NFCE_MASTER SET CHAVE = :K, XML = :X WHERE CODIGO = :C",
                        {{"K", chave}, {"X", xml}, {"C", codigo}});
}

void GravaTrocoNFCe(data::TConnection& banco, int codigo, double troco) {
    data::ExecStatement(banco, "UPDATE NFCE_MASTER SET TROCO = :T WHERE CODIGO = :C",
                        {{"T", troco}, {"C", codigo}});
}

// Leaves ABERTO, FK_VENDA and the dates as they are; GravaNFCeCanceladaVenda is the variant that
// also closes the row and ties it to its sale.
void GravaNFCeCancelada(data::TConnection& banco, int codigo, const QString& chave, const QString& protocolo,
                        const QString& xml) {
    data::ExecStatement(
        banco,
        "UPDATE NFCE_MASTER SET CHAVE = :K, PROTOCOLO = :P, XML = :X, SITUACAO = 'C', FLAG = 'N' "
        "WHERE CODIGO = :C",
        {{"K", chave}, {"P", protocolo}, {"X", xml}, {"C", codigo}});
}

// One moment fills both the issue and the exit columns: an Emissao of 10 May 14:30 gives 10 May in
// both dates and 14:30 in both hours.
void GravaNFCeAutorizadaVenda(data::TConnection& banco, const TFechamentoNFCe& f) {
    data::ExecStatement(
        banco,
        "UPDATE NFCE_MASTER SET CHAVE = :K, PROTOCOLO = :P, XML = :X, FLAG = 'N', ABERTO = 'N', "
        "SITUACAO = 'T', DATA_EMISSAO = :D, DATA_SAIDA = :D, HORA_EMISSAO = :H, HORA_SAIDA = :H, "
        "FK_VENDA = :V WHERE CODIGO = :C",
        {{"K", f.Chave},
         {"P", f.Protocolo},
         {"X", f.XML},
         {"D", f.Emissao.date()},
         {"H", f.Emissao.time()},
         {"V", f.Venda},
         {"C", f.Codigo}});
}

// f.Emissao is not read here, so the row keeps the dates it already had.
void GravaNFCeCanceladaVenda(data::TConnection& banco, const TFechamentoNFCe& f) {
    data::ExecStatement(
        banco,
        "UPDATE NFCE_MASTER SET CHAVE = :K, PROTOCOLO = :P, XML = :X, FLAG = 'N', ABERTO = 'N', "
        "SITUACAO = 'C', FK_VENDA = :V WHERE CODIGO = :C",
        {{"K", f.Chave}, {"P", f.Protocolo}, {"X", f.XML}, {"V", f.Venda}, {"C", f.Codigo}});
}

void GravaNFCeDenegadaVenda(data::TConnection& banco, const TFechamentoNFCe& f) {
    data::ExecStatement(
        banco,
        "UPDATE NFCE_MASTER SET CHAVE = :K, PROTOCOLO = :P, XML = :X, FLAG = 'N', ABERTO = 'N', "
        "SITUACAO = 'X', DATA_EMISSAO = :D, DATA_SAIDA = :D, HORA_EMISSAO = :H, HORA_SAIDA = :H, "
        "FK_VENDA = :V WHERE CODIGO = :C",
        {{"K", f.Chave},
         {"P", f.Protocolo},
         {"X", f.XML},
         {"D", f.Emissao.date()},
         {"H", f.Emissao.time()},
         {"V", f.Venda},
         {"C", f.Codigo}});
}

// CHAVE, PROTOCOLO and XML are not touched, so whatever documents the row holds outlive the change
// of situation.
void GravaSituacaoNFCeVenda(data::TConnection& banco, const TFechamentoNFCe& f, const QString& situacao) {
    data::ExecStatement(
        banco,
        "UPDATE NFCE_MASTER SET FLAG = 'N', ABERTO = 'N', SITUACAO = :S, DATA_EMISSAO = :D, "
        "DATA_SAIDA = :D, HORA_EMISSAO = :H, HORA_SAIDA = :H, FK_VENDA = :V WHERE CODIGO = :C",
        {{"S", situacao}, {"D", f.Emissao.date()}, {"H", f.Emissao.time()}, {"V", f.Venda}, {"C", f.Codigo}});
}

// Changes neither SITUACAO nor CHAVE, so the note stays in the state it was in.
void GravaProtocoloNFCe(data::TConnection& banco, int codigo, const QString& protocolo, const QString& xml,
                        const QVariant& cpf) {
    data::ExecStatement(banco,
                        "UPDATE NFCE_MASTER SET PROTOCOLO = :P, XML = :X, CPF_NOTA = :CPF WHERE CODIGO = :C",
                        {{"P", protocolo}, {"X", xml}, {"CPF", cpf}, {"C", codigo}});
}

// FK_VENDA is left out on purpose of the resend: f.Venda may stay 0 without cutting the row's link
// to its sale.
void GravaNFCeAutorizadaReenvio(data::TConnection& banco, const TFechamentoNFCe& f, const QVariant& cpf) {
    data::ExecStatement(
        banco,
        "UPDATE NFCE_MASTER SET CHAVE = :K, PROTOCOLO = :P, XML = :X, CPF_NOTA = :CPF, FLAG = 'N', "
        "ABERTO = 'N', SITUACAO = 'T', DATA_EMISSAO = :D, DATA_SAIDA = :D, HORA_EMISSAO = :H, "
        "HORA_SAIDA = :H WHERE CODIGO = :C",
        {{"K", f.Chave},
         {"P", f.Protocolo},
         {"X", f.XML},
         {"CPF", cpf},
         {"D", f.Emissao.date()},
         {"H", f.Emissao.time()},
         {"C", f.Codigo}});
}

// The statement grows with the two switches; with both false only FLAG, ABERTO and SITUACAO
// change, and the stored documents and dates remain.
void GravaRespostaNFCe(data::TConnection& banco, const TFechamentoNFCe& f, const QString& situacao,
                       bool comDocumento, bool comDatas) {
    QString sql = QStringLiteral("UPDATE NFCE_MASTER SET FLAG = 'N', ABERTO = 'N', SITUACAO = :S");
    // Holds just the parameters the text always names; each optional block adds its columns and
    // its values together, so the two stay in step.
    QVariantMap p{{"S", situacao}, {"C", f.Codigo}};
    if (comDocumento) {
        sql += QStringLiteral(", CHAVE = :K, PROTOCOLO = :P, XML = :X");
        p.insert("K", f.Chave);
        p.insert("P", f.Protocolo);
        p.insert("X", f.XML);
    }
    if (comDatas) {
        sql += QStringLiteral(", DATA_EMISSAO = :D, DATA_SAIDA = :D, HORA_EMISSAO = :H, HORA_SAIDA = :H");
        p.insert("D", f.Emissao.date());
        p.insert("H", f.Emissao.time());
    }
    // WHERE is joined last because the optional assignments must still fall inside the SET list.
    data::ExecStatement(banco, sql + QStringLiteral(" WHERE CODIGO = :C"), p);
}

// NFCE_DETALHE.FKVENDA holds the note's CODIGO, not the sale's, so the same codigo serves both
// statements.
void GravaNFCeInutilizada(data::TConnection& banco, int codigo) {
    data::ExecStatement(banco,
                        "UPDATE NFCE_MASTER SET SITUACAO = 'I', CHAVE = 'CHAVE NÃO GERADA' WHERE CODIGO = :C",
                        {{"C", codigo}});
    data::ExecStatement(banco, "DELETE FROM NFCE_DETALHE WHERE FKVENDA = :C", {{"C", codigo}});
}

// For example, a note in situation "E" with number 120 becomes "G" and 120 is returned; one in "T"
// is left alone and gives 0.
int DeixaNFCeParaInutilizar(data::TConnection& banco, int venda) {
    const QVariantMap m = data::ExecRow(
        banco, "SELECT CODIGO, NUMERO, SITUACAO, CHAVE FROM NFCE_MASTER WHERE FK_VENDA = :V", {{"V", venda}});
    if (m.isEmpty()) return 0;
    // Trimmed so that padding around the stored letter cannot defeat the comparisons below.
    const QString situacao = m.value("SITUACAO").toString().trimmed();
    // The offline test needs exactly 44 characters, and index 34, counted from zero, is the key's
    // 35th digit. An "O" note with a shorter key or another digit there goes on to be voided.
    const QString chave = m.value("CHAVE").toString().trimmed();
    if (QStringList{"T", "C", "X", "D", "I"}.contains(situacao)) return 0;
    // tpEmis 9: a document handed over offline, which the contingency road sends and cancels
    if (situacao == "O" && chave.size() == 44 && chave.at(34) == u'9') return 0;
    // Only the XML is emptied; CHAVE stays in the row. The row is addressed by the CODIGO just
    // read, not by the sale.
    data::ExecStatement(banco, "UPDATE NFCE_MASTER SET SITUACAO = 'G', XML = NULL WHERE CODIGO = :C",
                        {{"C", m.value("CODIGO")}});
    return m.value("NUMERO").toInt();
}

// Gives the number a row with the same "I" and key text that GravaNFCeInutilizada sets, with zero
// totals and 0 for customer, user, till and seller, as no sale stands behind it.
void InsereNFCeInutilizada(data::TConnection& banco, int empresa, int numero, const QString& serie,
                           const QDate& dia) {
    const int codigo = data::ProximaChave(banco, "GEN_NFCE_MASTER_ID", "NFCE_MASTER");
    data::ExecStatement(
        banco,
        "INSERT INTO NFCE_MASTER (CODIGO, NUMERO, CHAVE, MODELO, SERIE, DATA_EMISSAO, DATA_SAIDA, "
        "ID_EMITENTE, FKEMPRESA, ID_CLIENTE, FK_USUARIO, FK_CAIXA, FK_VENDEDOR, SUBTOTAL, TOTAL, "
        "SITUACAO) VALUES (:C, :N, 'CHAVE NÃO GERADA', '65', :S, :D, :D2, :E, :E2, 0, 0, 0, 0, "
        "0, 0, 'I')",
        {{"C", codigo},
         {"N", numero},
         {"S", serie},
         {"D", dia},
         {"D2", dia},
         {"E", empresa},
         {"E2", empresa}});
}

// The match is exact and case-sensitive: "SERIE" passes, "serie" does not. A name added here
// becomes writable through GravaCampoNFCe at once.
bool ColunaEditavelNFCe(const QString& coluna) {
    static const QStringList colunas{QStringLiteral("NUMERO"), QStringLiteral("SERIE"),
                                     QStringLiteral("CPF_NOTA"), QStringLiteral("SITUACAO")};
    return colunas.contains(coluna);
}

// Makes the column check itself, so a refused name raises before any SQL runs. The value is bound
// but not checked: a SITUACAO is stored just as given.
void GravaCampoNFCe(data::TConnection& banco, int codigo, const QString& coluna, const QVariant& valor) {
    // the column name reaches the SQL text only from the fixed list above
    if (!ColunaEditavelNFCe(coluna))
        throw Exception(QStringLiteral("Este campo da NFC-e não pode ser alterado!"));
    data::ExecStatement(banco, QStringLiteral("UPDATE NFCE_MASTER SET %1 = :V WHERE CODIGO = :C").arg(coluna),
                        {{QStringLiteral("V"), valor}, {QStringLiteral("C"), codigo}});
}

// The row's own key comes from the generator, while sequencia is stored as received.
void InsereCartaNFCe(data::TConnection& banco, int codigoNFCe, int sequencia, int empresa, const QDate& dia,
                     const QString& correcao) {
    const int codigo = data::ProximaChave(banco, "GEN_NFCE_CARTA_ID", "NFCE_CARTA");
    data::ExecStatement(
        banco,
        "INSERT INTO NFCE_CARTA (CODIGO, FK_NFCE, SEQUENCIA, FK_EMPRESA, DATA, CORRECAO) VALUES "
        "(:C, :N, :S, :E, :D, :T)",
        {{"C", codigo}, {"N", codigoNFCe}, {"S", sequencia}, {"E", empresa}, {"D", dia}, {"T", correcao}});
}

// C is the item row's CODIGO, not the note's, which is why ITEM itself can be rewritten. CSTS
// feeds both CST_PIS and CST_COFINS, and the ISS columns are set to zero whatever they held.
void GravaTributosItemNFCe(data::TConnection& banco, const QVariantMap& p) {
    data::ExecStatement(
        banco,
        "UPDATE NFCE_DETALHE SET ITEM = :ITEM, COD_BARRA = :BAR, NCM = :NCM, CFOP = :CFOP, CST = :CST, "
        "CST_PIS = :CSTS, CST_COFINS = :CSTS, CSOSN = :CSOSN, TIPO = :TIPO, CEST = :CEST, UNIDADE = :UN, "
        "ALIQ_ICMS = :AI, BASE_ICMS = :BI, VALOR_ICMS = :VIC, ALIQ_COFINS_ICMS = :AC, BASE_COFINS_ICMS = "
        ":BC, "
        "VALOR_COFINS_ICMS = :VC, ALIQ_PIS_ICMS = :AP, BASE_PIS_ICMS = :BP, VALOR_PIS_ICMS = :VP, "
        "BASE_ISS = 0, ALIQ_ISS = 0, VALOR_ISS = 0, TRIB_MUN = :TM, TRIB_EST = :TE, TRIB_FED = :TF, "
        "TRIB_IMP = :TI WHERE CODIGO = :C",
        p);
}

} // namespace qelt::dfe
