/*
 * Records on NFCE_MASTER what the SAT device answered, and keeps the session number of a send
 * still unsettled. Some functions find the row by its own CODIGO, others by the sale in FK_VENDA,
 * so the two integer keys must not be swapped. For a sale, the pending session is stored and read
 * back by one pair of functions, and GravaCFeSATVenda clears it in the same statement that records
 * the document.
 */
#include "dfe/LinhasCFe.h"

#include "platform/data/Query.h"

namespace qelt::dfe {

// One timestamp fills four columns: its date goes to both DATA columns and its time to both HORA
// columns.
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

// The cancellation XML has its own column, so the XML of the issued document stays in the row.
void GravaCFeCancelado(data::TConnection& banco, int codigo, const QString& xmlCancelamento) {
    data::ExecStatement(
        banco,
        QStringLiteral("UPDATE NFCE_MASTER SET SITUACAO = 'C', FLAG = 'N', XML_CANCELAMENTO = :XML "
                       "WHERE CODIGO = :CODIGO"),
        {{QStringLiteral("XML"), xmlCancelamento}, {QStringLiteral("CODIGO"), codigo}});
}

void GravaSessaoSatPendente(data::TConnection& banco, int venda, int sessao) {
    // Zero is stored as NULL, so "nothing pending" has a single form in the table.
    data::ExecStatement(banco, "UPDATE NFCE_MASTER SET SAT_SESSAO = :S WHERE FK_VENDA = :V",
                        {{"S", sessao ? QVariant(sessao) : QVariant()}, {"V", venda}});
}

int SessaoSatPendente(data::TConnection& banco, int venda) {
    // MAX skips NULLs and returns one row even when the sale has no note; a NULL result becomes 0.
    // A stored 345 reads back as 345, a cleared session as 0.
    return data::ExecScalar(banco, "SELECT MAX(SAT_SESSAO) FROM NFCE_MASTER WHERE FK_VENDA = :V",
                            {{"V", venda}})
        .toInt();
}

void GravaCFeSATVenda(data::TConnection& banco, int venda, const QString& protocolo, const QString& chave,
                      const QString& xml, const QDateTime& emissao, const QString& numeroCFe,
                      const QString& serieSAT) {
    data::ExecStatement(
        banco,
        "UPDATE NFCE_MASTER SET PROTOCOLO = :P, XML = :X, CHAVE = :K, SAT_NUMERO_CFE = :N, "
        "SAT_NUMERO_SERIE = :S, FLAG = 'N', ABERTO = 'N', SITUACAO = 'T', DATA_EMISSAO = :D, "
        "DATA_SAIDA = :D, HORA_EMISSAO = :H, HORA_SAIDA = :H, SAT_SESSAO = NULL WHERE FK_VENDA = :V",
        {{"P", protocolo},
         {"X", xml},
         {"K", chave},
         {"N", numeroCFe},
         {"S", serieSAT},
         {"D", emissao.date()},
         {"H", emissao.time()},
         {"V", venda}});
}

} // namespace qelt::dfe
