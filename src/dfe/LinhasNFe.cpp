/*
 * Writes NF-e headers, their items and their correction letters, mostly one parameterised
 * statement per function. No state is kept between calls, and the functions neither commit nor
 * look at how many rows matched, so a code that isn't there changes nothing and goes unreported.
 * The two inserts first take a new code from the generator of their table. Situations are
 * one-character texts: 2 authorised, 3 cancelled and 5 given up for notes, P for a letter still
 * waiting. A letter goes in first and its answer later updates it by note and sequence.
 */
#include "dfe/LinhasNFe.h"

#include "platform/data/Chaves.h"
#include "platform/data/Query.h"

namespace qelt::dfe {

// Leaves SITUACAO and FLAG alone, so storing the documents doesn't move the note to another state.
void GravaChaveXMLNFe(data::TConnection& banco, int codigo, const QString& chave, const QString& xml) {
    data::ExecStatement(banco, "UPDATE NFE_MASTER SET CHAVE = :K, XML = :X WHERE CODIGO = :C",
                        {{"K", chave}, {"X", xml}, {"C", codigo}});
}

// The argument xml goes to PATH_XML_WHATS, beside the PDF's path, and the note's own XML column is
// untouched. A second call for the same note replaces the earlier paths and number.
void GravaEnvioWhatsNFe(data::TConnection& banco, int codigo, const QString& pdf, const QString& numero,
                        const QString& xml) {
    data::ExecStatement(banco,
                        QStringLiteral("UPDATE NFE_MASTER SET ENVIO_WHATS_STATUS = 1, PATH_PDF_WHATS = :PDF, "
                                       "NUMERO_WHATSAPP = :FONE, PATH_XML_WHATS = :XML WHERE CODIGO = :C"),
                        {{QStringLiteral("PDF"), pdf},
                         {QStringLiteral("FONE"), numero},
                         {QStringLiteral("XML"), xml},
                         {QStringLiteral("C"), codigo}});
}

// Here the key is the item's own CODIGO in NFE_DETALHE, not the note's. All three fuel columns are
// replaced together, so an empty argument overwrites what was stored.
void GravaCombustivelItemNFe(data::TConnection& banco, int item, const QString& codigoANP,
                             const QString& descricao, const QString& uf) {
    data::ExecStatement(banco,
                        "UPDATE NFE_DETALHE SET COD_PROD_ANP_COMB = :C, DESC_ANP_COMB = :D, UF_CON_COMB = :U "
                        "WHERE CODIGO = :I",
                        {{"C", codigoANP}, {"D", descricao}, {"U", uf}, {"I", item}});
}

void GravaChaveXMLSituacaoNFe(data::TConnection& banco, int codigo, const QString& chave, const QString& xml,
                              const QVariant& situacao) {
    // COALESCE takes the first value that isn't null: with S null a row at '2' stays at '2', and
    // with S = '3' it becomes '3'. An empty string isn't a null QVariant, so a caller that wants
    // to keep the situation must pass QVariant().
    data::ExecStatement(banco,
                        "UPDATE NFE_MASTER SET CHAVE = :K, XML = :X, SITUACAO = COALESCE(:S, SITUACAO) "
                        "WHERE CODIGO = :C",
                        {{"K", chave}, {"X", xml}, {"S", situacao}, {"C", codigo}});
}

void GravaRespostaNFe(data::TConnection& banco, int codigo, const QString& chave, const QString& xml,
                      const QString& protocolo, const QString& situacao, const QTime& hora) {
    // One hour fills both the issue and the exit columns. FLAG goes to 'N' whatever the situation,
    // refusals included, so the caller's situation is what tells the outcomes apart.
    data::ExecStatement(
        banco,
        "UPDATE NFE_MASTER SET CHAVE = :K, XML = :X, PROTOCOLO = :P, FLAG = 'N', SITUACAO = :S, "
        "HORA_EMISSAO = :H, HORA_SAIDA = :H WHERE CODIGO = :C",
        {{"K", chave}, {"X", xml}, {"P", protocolo}, {"S", situacao}, {"H", hora}, {"C", codigo}});
}

// For a change of state that brings no documents: key, protocol, XML and FLAG stay as they were.
void GravaSituacaoHoraNFe(data::TConnection& banco, int codigo, const QString& situacao, const QTime& hora) {
    data::ExecStatement(
        banco, "UPDATE NFE_MASTER SET SITUACAO = :S, HORA_EMISSAO = :H, HORA_SAIDA = :H WHERE CODIGO = :C",
        {{"S", situacao}, {"H", hora}, {"C", codigo}});
}

// Sets the situation without any condition, even over an authorised or cancelled note. The guard
// against that exists only in GravaNFeInutilizada, so callers must know the current state.
void GravaSituacaoNFe(data::TConnection& banco, int codigo, const QString& situacao) {
    data::ExecStatement(banco, "UPDATE NFE_MASTER SET SITUACAO = :S WHERE CODIGO = :C",
                        {{"S", situacao}, {"C", codigo}});
}

void GravaNFeAutorizada(data::TConnection& banco, int codigo, const QString& chave, const QString& protocolo,
                        const QString& xml) {
    // Unlike GravaRespostaNFe, this fixes the situation itself and keeps the stored hours, since
    // the moment of the query isn't the moment of issue.
    data::ExecStatement(banco,
                        "UPDATE NFE_MASTER SET CHAVE = :K, PROTOCOLO = :P, XML = :X, SITUACAO = '2', FLAG = "
                        "'N' WHERE CODIGO = :C",
                        {{"K", chave}, {"P", protocolo}, {"X", xml}, {"C", codigo}});
}

void GravaNFeCancelada(data::TConnection& banco, int codigo, const QString& chave, const QString& protocolo,
                       const QString& xmlCancelamento) {
    // The cancellation document has its own column, so the XML of the authorised note survives
    // beside it. PROTOCOLO has no second column here: the protocol passed in takes the place of
    // the earlier one.
    data::ExecStatement(banco,
                        "UPDATE NFE_MASTER SET SITUACAO = '3', FLAG = 'N', CHAVE = :K, PROTOCOLO = :P, "
                        "XML_CANCELAMENTO = :X WHERE CODIGO = :C",
                        {{"K", chave}, {"P", protocolo}, {"X", xmlCancelamento}, {"C", codigo}});
}

// Records the flag only; no stock is moved here. Keeping it in the same transaction as the stock
// move stops the two from disagreeing after a rollback.
void GravaGeraESItemNFe(data::TConnection& banco, int item, bool movido) {
    data::ExecStatement(banco, "UPDATE NFE_DETALHE SET GERA_ES = :G WHERE CODIGO = :C",
                        {{"G", movido ? QStringLiteral("S") : QStringLiteral("N")}, {"C", item}});
}

void GravaNFeInutilizada(data::TConnection& banco, int codigo) {
    // an authorised, cancelled or denied note stays what the authority made it
    data::ExecStatement(banco,
                        "UPDATE NFE_MASTER SET SITUACAO = '5' WHERE CODIGO = :C AND "
                        "COALESCE(SITUACAO, '') NOT IN ('2', '3', '6')",
                        {{"C", codigo}});
}

// Gives a number that has no row a placeholder one, already at '5', with zero totals, no customer
// and a text in place of the key. It doesn't check whether the number exists, so the caller must
// have established that, or a second row for it may be asked for.
void InsereNFeInutilizada(data::TConnection& banco, int empresa, int numero, const QString& serie,
                          const QDate& dia) {
    const int codigo = data::ProximaChave(banco, "GEN_NFE_MASTER_ID", "NFE_MASTER");
    // The company goes in twice, as issuer and as owner of the row, and the day serves as both
    // issue and exit date.
    data::ExecStatement(
        banco,
        "INSERT INTO NFE_MASTER (CODIGO, NUMERO, CHAVE, MODELO, SERIE, DATA_EMISSAO, DATA_SAIDA, "
        "ID_EMITENTE, FKEMPRESA, ID_CLIENTE, FK_USUARIO, FK_CAIXA, FK_VENDEDOR, SUBTOTAL, TOTAL, SITUACAO) "
        "VALUES (:C, :N, 'CHAVE NÃO GERADA', '55', :S, :D, :D2, :E, :E2, 0, 0, 0, 0, 0, 0, '5')",
        {{"C", codigo},
         {"N", numero},
         {"S", serie},
         {"D", dia},
         {"D2", dia},
         {"E", empresa},
         {"E2", empresa}});
}

void ExcluiNFeNaoAutorizada(data::TConnection& banco, int codigo) {
    // The situation is tested inside the DELETE, so an authorised note stays even if the caller's
    // view of it is out of date.
    data::ExecStatement(banco, "DELETE FROM NFE_MASTER WHERE CODIGO=:N AND SITUACAO<>'2'", {{"N", codigo}});
}

// PROTOCOLO and XML are left out of the insert and are filled by GravaSituacaoCartaNFe when the
// answer comes. The generated code isn't returned; the note and sequence identify the letter from
// then on, so the sequence must not repeat within a note.
void InsereCartaNFe(data::TConnection& banco, int codigoNFe, int sequencia, int empresa, const QDate& dia,
                    const QString& correcao) {
    const int codigo = data::ProximaChave(banco, "GEN_NFE_CARTA_ID", "NFE_CARTA");
    data::ExecStatement(
        banco,
        "INSERT INTO NFE_CARTA (CODIGO, FK_NFE, SEQUENCIA, FK_EMPRESA, DATA, CORRECAO, SITUACAO) VALUES "
        "(:C, :N, :S, :E, :D, :T, 'P')",
        {{"C", codigo}, {"N", codigoNFe}, {"S", sequencia}, {"E", empresa}, {"D", dia}, {"T", correcao}});
}

void GravaSituacaoCartaNFe(data::TConnection& banco, int codigoNFe, int sequencia, const QString& situacao,
                           const QString& protocolo, const QString& xml) {
    // Empty texts are stored as NULL, so a refusal without protocol or event leaves no empty
    // strings behind. It also clears any earlier value: both columns are written on each call.
    data::ExecStatement(
        banco,
        "UPDATE NFE_CARTA SET SITUACAO = :SIT, PROTOCOLO = :P, XML = :X WHERE FK_NFE = :N AND "
        "SEQUENCIA = :S",
        {{"SIT", situacao},
         {"P", protocolo.isEmpty() ? QVariant() : QVariant(protocolo)},
         {"X", xml.isEmpty() ? QVariant() : QVariant(xml)},
         {"N", codigoNFe},
         {"S", sequencia}});
}

} // namespace qelt::dfe
