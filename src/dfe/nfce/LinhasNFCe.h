#pragma once
#include "platform/data/Connection.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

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
// a denied note keeps the authority's protocol and the denied document: its number is spent
void GravaNFCeDenegadaVenda(data::TConnection& banco, const TFechamentoNFCe& f);

// A stored note sent again (its sale, f.Venda, is not touched): the buyer's document goes with it.
void GravaProtocoloNFCe(data::TConnection& banco, int codigo, const QString& protocolo, const QString& xml,
                        const QVariant& cpf);
void GravaNFCeAutorizadaReenvio(data::TConnection& banco, const TFechamentoNFCe& f, const QVariant& cpf);
// the answer's situation, with the documents and the moment only where the answer brought them
void GravaRespostaNFCe(data::TConnection& banco, const TFechamentoNFCe& f, const QString& situacao,
                       bool comDocumento, bool comDatas);

// Numbers given up: a stored row that never went out loses its items; a missing number gets a row.
void GravaNFCeInutilizada(data::TConnection& banco, int codigo);
// A cancelled sale's note the authority never took (refused, or built and never sent): the
// document is dropped and its number waits for voiding ("G"), so it is neither reprinted nor
// sent as a note. A note authorised, cancelled, denied, duplicate, voided or issued offline
// stays as it is. Returns the number left to void, 0 when none.
int DeixaNFCeParaInutilizar(data::TConnection& banco, int venda);
void InsereNFCeInutilizada(data::TConnection& banco, int empresa, int numero, const QString& serie,
                           const QDate& dia);

// The columns a stored note may have changed by hand, and the change of one of them.
bool ColunaEditavelNFCe(const QString& coluna);
void GravaCampoNFCe(data::TConnection& banco, int codigo, const QString& coluna, const QVariant& valor);

// a correction letter, numbered by the caller within its note
void InsereCartaNFCe(data::TConnection& banco, int codigoNFCe, int sequencia, int empresa, const QDate& dia,
                     const QString& correcao);

// An item's recomputed taxes: p binds ITEM, BAR, NCM, CFOP, CST, CSTS, CSOSN, TIPO, CEST, UN, the
// tax amounts (AI, BI, VIC, AC, BC, VC, AP, BP, VP, TM, TE, TF, TI) and the row's CODIGO as C.
void GravaTributosItemNFCe(data::TConnection& banco, const QVariantMap& p);

} // namespace qelt::dfe
