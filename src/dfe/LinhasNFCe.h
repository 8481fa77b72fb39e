#pragma once
#include "platform/data/Connection.h"

#include <QDateTime>
#include <QString>

// The NFC-e and CF-e rows (NFCE_MASTER). Each function writes on the caller's connection,
// inside the transaction the caller already holds, so a unit of work stays one.
namespace qelt::dfe {

void GravaChaveXMLNFCe(data::TConnection& banco, int codigo, const QString& chave, const QString& xml);
void GravaTrocoNFCe(data::TConnection& banco, int codigo, double troco);
// the note the authority cancelled: situation C, nothing left to send
void GravaNFCeCancelada(data::TConnection& banco, int codigo, const QString& chave, const QString& protocolo,
                        const QString& xml);

// A sale's note closed by the authority's answer: its documents, the sale, and the moment.
struct TFechamentoNFCe {
    int Codigo = 0;
    int Venda = 0;
    QString Chave;
    QString Protocolo;
    QString XML;
    QDateTime Emissao;
};
void GravaNFCeAutorizadaVenda(data::TConnection& banco, const TFechamentoNFCe& f);
void GravaNFCeCanceladaVenda(data::TConnection& banco, const TFechamentoNFCe& f);
void GravaSituacaoNFCeVenda(data::TConnection& banco, const TFechamentoNFCe& f, const QString& situacao);

// The CF-e the SAT device issued, and its cancellation.
void GravaRetornoCFe(data::TConnection& banco, int codigo, const QString& chave, const QDateTime& emissao,
                     const QString& xml, const QString& protocolo, int nCFe, int nserieSAT);
void GravaCFeCancelado(data::TConnection& banco, int codigo, const QString& xmlCancelamento);

} // namespace qelt::dfe
