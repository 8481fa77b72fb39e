/*
 * Writes the outcome of an NFC-e onto its NFCE_MASTER row: key and XML, change, authorisation,
 * cancellation or another situation. Every statement finds the row by CODIGO. The functions taking
 * a TFechamentoNFCe also write FK_VENDA, which ties the note to its sale, and set ABERTO to 'N'.
 * They differ in the columns they leave alone, so choosing the wrong one either overwrites data or
 * leaves old data behind.
 */
#include "dfe/LinhasNFCe.h"

#include "platform/data/Query.h"

namespace qelt::dfe {

// PROTOCOLO, SITUACAO and FLAG keep their values, so storing the key and XML does not by itself
// mark the note as authorised.
void GravaChaveXMLNFCe(data::TConnection& banco, int codigo, const QString& chave, const QString& xml) {
    data::ExecStatement(banco, "UPDATE NFCE_MASTER SET CHAVE = :K, XML = :X WHERE CODIGO = :C",
                        {{"K", chave}, {"X", xml}, {"C", codigo}});
}

void GravaTrocoNFCe(data::TConnection& banco, int codigo, double troco) {
    data::ExecStatement(banco, "UPDATE NFCE_MASTER SET TROCO = :T WHERE CODIGO = :C",
                        {{"T", troco}, {"C", codigo}});
}

// The given XML replaces the one in the row, unlike GravaCFeCancelado, which writes to
// XML_CANCELAMENTO. ABERTO and FK_VENDA are not touched.
void GravaNFCeCancelada(data::TConnection& banco, int codigo, const QString& chave, const QString& protocolo,
                        const QString& xml) {
    data::ExecStatement(
        banco,
        "UPDATE NFCE_MASTER SET CHAVE = :K, PROTOCOLO = :P, XML = :X, SITUACAO = 'C', FLAG = 'N' "
        "WHERE CODIGO = :C",
        {{"K", chave}, {"P", protocolo}, {"X", xml}, {"C", codigo}});
}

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

// f.Emissao is not used: the dates and times already in the row remain after the cancellation.
void GravaNFCeCanceladaVenda(data::TConnection& banco, const TFechamentoNFCe& f) {
    data::ExecStatement(
        banco,
        "UPDATE NFCE_MASTER SET CHAVE = :K, PROTOCOLO = :P, XML = :X, FLAG = 'N', ABERTO = 'N', "
        "SITUACAO = 'C', FK_VENDA = :V WHERE CODIGO = :C",
        {{"K", f.Chave}, {"P", f.Protocolo}, {"X", f.XML}, {"V", f.Venda}, {"C", f.Codigo}});
}

// Leaves CHAVE, PROTOCOLO and XML as they are and ignores those fields of f. The situation is
// stored exactly as passed, so the caller answers for its code.
void GravaSituacaoNFCeVenda(data::TConnection& banco, const TFechamentoNFCe& f, const QString& situacao) {
    data::ExecStatement(
        banco,
        "UPDATE NFCE_MASTER SET FLAG = 'N', ABERTO = 'N', SITUACAO = :S, DATA_EMISSAO = :D, "
        "DATA_SAIDA = :D, HORA_EMISSAO = :H, HORA_SAIDA = :H, FK_VENDA = :V WHERE CODIGO = :C",
        {{"S", situacao},
         {"D", f.Emissao.date()},
         {"H", f.Emissao.time()},
         {"V", f.Venda},
         {"C", f.Codigo}});
}

// The two SAT numbers are bound as text, and SAT_SESSAO is not among the columns written.
void GravaRetornoCFe(data::TConnection& banco, int codigo, const QString& chave, const QDateTime& emissao,
                     const QString& xml, const QString& protocolo, int nCFe, int nserieSAT) {
    data::ExecStatement(
        banco,
        QStringLiteral("UPDATE NFCE_MASTER SET PROTOCOLO = :PROTOCOLO, XML = :XML, CHAVE = :CHAVE, "
                       "SAT_NUMERO_CFE = :NCFE, SAT_NUMERO_SERIE = :NSERIE, FLAG = 'N', ABERTO = 'N', "
                       "SITUACAO = 'T', DATA_EMISSAO = :DATA, DATA_SAIDA = :DATA, "
                       "HORA_EMISSAO = :HORA, HORA_SAIDA = :HORA WHERE CODIGO = :CODIGO"),
        {{QStringLiteral("PROTOCOLO"), protocolo},
         {QStringLiteral("XML"), xml},
         {QStringLiteral("CHAVE"), chave},
         {QStringLiteral("NCFE"), QString::number(nCFe)},
         {QStringLiteral("NSERIE"), QString::number(nserieSAT)},
         {QStringLiteral("DATA"), emissao.date()},
         {QStringLiteral("HORA"), emissao.time()},
         {QStringLiteral("CODIGO"), codigo}});
}

// ABERTO, the key and the emission dates stay as the issue left them.
void GravaCFeCancelado(data::TConnection& banco, int codigo, const QString& xmlCancelamento) {
    data::ExecStatement(banco,
                        QStringLiteral("UPDATE NFCE_MASTER SET SITUACAO = 'C', FLAG = 'N', XML_CANCELAMENTO = :XML "
                                       "WHERE CODIGO = :CODIGO"),
                        {{QStringLiteral("XML"), xmlCancelamento}, {QStringLiteral("CODIGO"), codigo}});
}

} // namespace qelt::dfe
