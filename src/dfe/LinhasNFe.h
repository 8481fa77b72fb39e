#pragma once
#include "platform/data/Connection.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>

// The NF-e rows (NFE_MASTER, NFE_DETALHE). Each function writes on the caller's connection,
// inside the transaction the caller already holds, so a unit of work stays one.
namespace qelt::dfe {

void GravaChaveXMLNFe(data::TConnection& banco, int codigo, const QString& chave, const QString& xml);
// the note handed to the messaging queue: the files sent and the number they went to
void GravaEnvioWhatsNFe(data::TConnection& banco, int codigo, const QString& pdf, const QString& numero,
                        const QString& xml);
void GravaCombustivelItemNFe(data::TConnection& banco, int item, const QString& codigoANP,
                             const QString& descricao, const QString& uf);

// The documents of a note being sent; a null situation keeps the row's own.
void GravaChaveXMLSituacaoNFe(data::TConnection& banco, int codigo, const QString& chave, const QString& xml,
                              const QVariant& situacao);
// The authority's answer: the documents, the situation and the hour it came.
void GravaRespostaNFe(data::TConnection& banco, int codigo, const QString& chave, const QString& xml,
                      const QString& protocolo, const QString& situacao, const QTime& hora);
void GravaSituacaoHoraNFe(data::TConnection& banco, int codigo, const QString& situacao, const QTime& hora);
void GravaSituacaoNFe(data::TConnection& banco, int codigo, const QString& situacao);
// an authorised note found again by a query: situation 2, nothing left to send
void GravaNFeAutorizada(data::TConnection& banco, int codigo, const QString& chave, const QString& protocolo,
                        const QString& xml);
void GravaNFeCancelada(data::TConnection& banco, int codigo, const QString& chave, const QString& protocolo,
                       const QString& xmlCancelamento);
// whether an item's stock move was made (S) or given back (N)
void GravaGeraESItemNFe(data::TConnection& banco, int item, bool movido);

// Numbers given up: a row the authority never made anything of is marked; a missing number gets a row.
void GravaNFeInutilizada(data::TConnection& banco, int codigo);
void InsereNFeInutilizada(data::TConnection& banco, int empresa, int numero, const QString& serie,
                          const QDate& dia);

// a note that never reached the authority's approval, dropped with the sale that made it
void ExcluiNFeNaoAutorizada(data::TConnection& banco, int codigo);

// a correction letter, numbered by the caller within its note; it starts sent and unanswered ('P')
void InsereCartaNFe(data::TConnection& banco, int codigoNFe, int sequencia, int empresa, const QDate& dia,
                    const QString& correcao);
// what the authority said of the letter: 'R' registered (its protocol and event), 'X' refused
void GravaSituacaoCartaNFe(data::TConnection& banco, int codigoNFe, int sequencia, const QString& situacao,
                           const QString& protocolo, const QString& xml);

} // namespace qelt::dfe
