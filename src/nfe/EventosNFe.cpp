/*
 * Sends cancellations, correction letters and number voidings to the tax authority and records
 * each outcome in the database, and can also recover an authorisation the database lacks. The
 * methods share one NF-e component: its loaded notes, event batch and service answers persist
 * between calls, so whatever a request relies on is cleared or reloaded before sending. The
 * authority is asked first and the result is then written in a transaction; correction letters
 * differ, as their row and sequence are committed before sending. Refusals reach the caller either
 * as a result with false or as an exception, depending on the operation.
 */
#include "nfe/EventosNFe.h"

#include "dfe/LinhasNFe.h"
#include "fiscal/nfe/NotaFiscal.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VizeNFe.h"
#include "fiscal/nfe/eventos/EventoNFe.h"
#include "fiscal/nfe/ws/WebServices.h"
#include "platform/Exception.h"
#include "platform/data/Query.h"
#include "registers/produtos/ServicoEstoque.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace qelt::nfe {

namespace {

// Strips blanks, parentheses, commas, hyphens, dots and slashes, so "00.000.000/0001-00" becomes
// "00000000000100". Other characters stay, letters included: this removes punctuation and does not
// validate.
QString digitosDocumentoEvento(QString texto) {
    texto.remove(QRegularExpression(QStringLiteral("[\\s(),\\-./]")));
    return texto;
}

// Clears the list before loading, so index 0 is the note of this XML and not one left by an
// earlier operation. The result refers to an entry of the component's list: do not hold it across
// another call of this function, which empties that list.
fiscal::nfe::NotaFiscal& notaDoEvento(fiscal::nfe::TVizeNFe& comp, const QString& xml) {
    comp.NotasFiscais().Clear();
    comp.NotasFiscais().LoadFromString(xml);
    if (comp.NotasFiscais().Count() == 0)
        throw Exception(QStringLiteral("Nenhuma Nota Fiscal Eletrônica Informada!"));
    return comp.NotasFiscais()[0];
}

// The key of an Id: the text after its three-letter prefix.
QString chaveDoId(const QString& id) {
    // An Id without the prefix comes back whole, so a bare key is accepted too.
    return id.startsWith(QLatin1String("NFe")) ? id.mid(3) : id;
}

} // namespace

TServicoEventosNFe::TServicoEventosNFe(core::TSessao sessao, fiscal::nfe::TVizeNFe& comp)
    : sessao_(std::move(sessao)), comp_(comp) {}

QString TServicoEventosNFe::MensagemJustificativaCancelamento() {
    return QStringLiteral("Justificativa de cancelamento deve ter mais de 15 caracteres!");
}

QString TServicoEventosNFe::MensagemJustificativaInutilizacao() {
    return QStringLiteral("Justificativa de Inutilização deve ter mais de 15 caracteres!");
}

// Blanks at both ends do not count: ten letters padded with spaces to twenty are refused. Blanks
// between words do count.
bool TServicoEventosNFe::JustificativaAceita(const QString& texto) {
    return texto.trimmed().size() >= 15;
}

// Tries the sources from the most specific to the most general: the events of the batch, the
// events in the service's answer, that answer's own message and last the service's message. The
// first text found wins. The result can still be empty, which Cancela allows for.
QString TServicoEventosNFe::motivoEvento() const {
    // the reason of a failure: a registered event's words ("Evento registrado...") are none
    const auto motivo = [](const fiscal::nfe::TRetInfEvento& r) {
        // These are the same three codes Cancela takes as a registered cancellation; keep both
        // lists in step, or a success message would be shown as the reason of a failure.
        const bool registrado = r.cStat == 135 || r.cStat == 136 || r.cStat == 155;
        return registrado ? QString() : r.xMotivo;
    };
    const fiscal::nfe::TEventoNFe& lote = comp_.EventoNFe();
    for (int i = 0; i < lote.Evento.Count(); ++i)
        if (const QString m = motivo(lote.Evento[i].RetInfEvento); !m.isEmpty()) return m;
    const fiscal::nfe::TRetEventoNFe& ret = comp_.WebServices().EnvEvento().EventoRetorno();
    for (int i = 0; i < ret.retEvento.Count(); ++i)
        if (const QString m = motivo(ret.retEvento[i].RetInfEvento); !m.isEmpty()) return m;
    return ret.xMotivo.isEmpty() ? comp_.WebServices().EnvEvento().xMotivo() : ret.xMotivo;
}

// Works in two stages: the event is sent, and only if its answer is not a registration is the
// note's situation queried. Returns true only after gravaCancelada has run; a refusal comes back
// as false with a text, while a short justification or a failed call raises.
TResultadoEventoNFe TServicoEventosNFe::Cancela(const QString& xml, const QString& justificativa,
                                                int codigo) {
    if (!JustificativaAceita(justificativa)) throw Exception(MensagemJustificativaCancelamento());
    // No answer of an earlier event may stand for this one's.
    comp_.EventoNFe().Evento.Clear();
    comp_.WebServices().EnvEvento().Clear();
    // Loading the note here is part of the request: unlike EnviaCarta, this method writes no key
    // or CNPJ into the event, so the note must stay loaded until it is sent.
    const QString chave = chaveDoId(notaDoEvento(comp_, xml).NumID());
    comp_.EventoNFe().idLote = 1;
    fiscal::nfe::TInfEvento& ev = comp_.EventoNFe().Evento.New()->InfEvento;
    ev.dhEvento = comp_.Relogio();
    ev.tpEvento = fiscal::teCancelamento;
    ev.detEvento.xJust = justificativa;
    // This lambda never returns, so the code after each try block runs only when the call
    // succeeded. The caught exception is kept nested inside the new one, which is why it must be
    // called from within a catch block.
    const auto falha = [this](const std::exception& e) {
        // The failure with the event answer's reason, when there is one.
        const auto* q = dynamic_cast<const Exception*>(&e);
        std::throw_with_nested(Exception((q ? q->Message() : QString::fromUtf8(e.what())) +
                                         QStringLiteral("\r\n") + motivoEvento()));
    };
    fiscal::nfe::TRetInfEvento resposta;
    try {
        comp_.EnviarEvento(1);
        // Copied by value, because the codes are still needed after the note is reloaded and
        // queried below. Index 0 is the single event added above.
        resposta = comp_.EventoNFe().Evento[0].RetInfEvento;
    } catch (const std::exception& e) {
        falha(e);
    }
    // The authority's register is the record: the note is cancelled here before anything else
    // is asked of it, so a situation query that fails or lags cannot leave it authorised.
    if (resposta.cStat == 135 || resposta.cStat == 136 || resposta.cStat == 155) {
        gravaCancelada(codigo, chave, resposta.nProt, QString::fromUtf8(resposta.XML));
        return {true, QStringLiteral("Cancelamento realizado com sucesso!")};
    }
    // Refused, or a duplicate of an event registered by an earlier try whose answer or record was
    // lost (573): the note's situation at the authority says whether it is cancelled.
    try {
        // The list is emptied and the same XML loaded again, so the query is about this note
        // alone.
        notaDoEvento(comp_, xml);
        comp_.Consultar();
    } catch (const std::exception& e) {
        falha(e);
    }
    const fiscal::nfe::TNFeConsulta& consulta = comp_.WebServices().Consulta();
    // 101 is the authority's code for a cancelled note. With no usable event answer, the protocol
    // and the XML recorded are those of the query.
    if (consulta.cStat() == 101) {
        gravaCancelada(codigo, chave, consulta.Protocolo(), consulta.RetWS());
        return {true, QStringLiteral("Cancelamento realizado com sucesso!")};
    }
    // Example: the event answers 573 and the query still answers 100. The two contradict each
    // other, so nothing is written and the user is told to try again.
    if (resposta.cStat == 573)
        return {false, QStringLiteral("O cancelamento desta nota já consta na SEFAZ (evento em duplicidade), "
                                      "mas a consulta da nota não o trouxe: %1 - %2\r\nTente novamente em "
                                      "alguns minutos.")
                           .arg(consulta.cStat())
                           .arg(consulta.XMotivo())};
    // For any other refusal the event's own reason comes first, as it explains why the request
    // failed; the query's text only fills in when there is none.
    const QString motivo = motivoEvento();
    return {false, motivo.isEmpty() ? consulta.XMotivo() : motivo};
}

// Marks the note cancelled and reverses its stock in one transaction. A codigo of 0 means the row
// is looked up by its key; if none is found, alvo stays 0 and nothing is written.
void TServicoEventosNFe::gravaCancelada(int codigo, const QString& chave, const QString& protocolo,
                                        const QString& xmlCancelamento) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard t(banco);
    int alvo = codigo;
    if (!codigo)
        alvo =
            data::ExecScalar(banco, "SELECT FIRST 1 CODIGO FROM NFE_MASTER WHERE CHAVE = :K", {{"K", chave}})
                .toInt();
    if (alvo) {
        // Read before GravaNFeCancelada: the decision below depends on the situation and
        // cancellation XML the row had until now, and the write would hide them.
        const QVariantMap antes = data::ExecRow(
            banco,
            "SELECT N.SITUACAO, N.CFOP, N.XML_CANCELAMENTO, N.FINALIDADE, F.MOV_ES FROM NFE_MASTER N "
            "LEFT JOIN CFOP F ON F.CODIGO = N.CFOP WHERE N.CODIGO = :C",
            {{"C", alvo}});
        // only what the authorisation moved comes back
        const bool autorizada = antes.value("SITUACAO").toString() == QLatin1String("2") &&
                                antes.value("XML_CANCELAMENTO").toString().isEmpty() &&
                                !registers::TServicoEstoque::AcompanhaCupom(antes.value("CFOP").toString()) &&
                                registers::TServicoEstoque::NFeMoveMercadoria(
                                    antes.value("FINALIDADE").toString(), antes.value("CFOP").toString(),
                                    antes.value("MOV_ES").toString());
        dfe::GravaNFeCancelada(banco, alvo, chave, protocolo, xmlCancelamento);
        // Runs whatever autorizada says, because this stock has a guard of its own: the GERA_ES
        // mark on each item.
        DevolveEstoque(alvo);
        // what the authorisation took from (or gave to) the fiscal stock, once
        if (autorizada) {
            const QString movimento =
                data::ExecScalar(banco, "SELECT MOVIMENTO FROM NFE_MASTER WHERE CODIGO = :C", {{"C", alvo}})
                    .toString();
            // The direction is the reverse of the note's: a note with MOVIMENTO "S" is given back
            // as "E".
            registers::TServicoEstoque(sessao_).AtualizaEstoqueFiscalEmpresa(
                QStringLiteral("NFE"), alvo, movimento == QLatin1String("S") ? "E" : "S");
        }
    }
    t.Commit();
}

// Reverses the stock of the items still marked GERA_ES = 'S' and then removes the mark.
// gravaCancelada calls it with its own transaction already open.
void TServicoEventosNFe::DevolveEstoque(int codigoNFe) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard t(banco);
    const QString movimento =
        data::ExecScalar(banco, "SELECT MOVIMENTO FROM NFE_MASTER WHERE CODIGO = :C", {{"C", codigoNFe}})
            .toString();
    // The opposite of what the note did: an outgoing note's items come back in.
    const QString volta = movimento == QLatin1String("E") ? QStringLiteral("S") : QStringLiteral("E");
    data::TQuery itens(&banco);
    itens.SetSQL(QStringLiteral("SELECT CODIGO, ID_PRODUTO, QTD FROM NFE_DETALHE WHERE FKNFE = :C AND "
                                "GERA_ES = 'S' ORDER BY ITEM"));
    itens.ParamByName(QStringLiteral("C")).Value = codigoNFe;
    itens.Open();
    registers::TServicoEstoque estoque(sessao_);
    // Item codes are collected here and their marks changed only after the query is closed, since
    // the query selects on that very mark.
    QList<int> devolvidos;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        const int produto = itens.FieldByName(QStringLiteral("ID_PRODUTO")).AsInteger();
        const double qtd = itens.FieldByName(QStringLiteral("QTD")).AsFloat();
        // Both calls take the same quantity and direction: one for the product itself, one for its
        // composition. Dropping either would leave part of the sale's movement standing.
        estoque.AtualizaEstoque(produto, qtd, 0, volta, QStringLiteral("R"));
        estoque.AtualizaComposicao(produto, qtd, 0, volta, QStringLiteral("R"));
        devolvidos << itens.FieldByName(QStringLiteral("CODIGO")).AsInteger();
    }
    itens.Close();
    // Given back once: a second cancellation of the row finds nothing left to return.
    for (int item : devolvidos)
        dfe::GravaGeraESItemNFe(banco, item, false);
    // The stock movements and the cleared marks are committed together; apart, a failure between
    // them could return the same item twice.
    t.Commit();
}

// Reserves the letter's sequence by inserting its row and returns that number. It is committed
// before anything is sent, so a lost answer still leaves a row to retry from.
int TServicoEventosNFe::GravaCarta(int codigoNFe, const QString& correcao, const QDate& dia) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard t(banco);
    const int empresa =
        data::ExecScalar(banco, "SELECT FKEMPRESA FROM NFE_MASTER WHERE CODIGO = :C", {{"C", codigoNFe}})
            .toInt();
    // Numbering is per note and starts at 1: no letters gives 0 + 1 = 1, and letters 1 and 2 give
    // 3. Refused letters keep their rows, so their numbers are not used again.
    const int sequencia = data::ExecScalar(banco,
                                           "SELECT COALESCE(MAX(SEQUENCIA), 0) + 1 FROM NFE_CARTA WHERE "
                                           "FK_NFE = :N",
                                           {{"N", codigoNFe}})
                              .toInt();
    dfe::InsereCartaNFe(banco, codigoNFe, sequencia, empresa, dia, correcao);
    t.Commit();
    return sequencia;
}

// Sends one letter and returns its protocol and XML. ECartaRecusada is kept for a refusal; other
// failures use other exceptions, because CorrigeNFe closes the letter only on a refusal.
TCartaRegistrada TServicoEventosNFe::EnviaCarta(const QString& chave, int sequencia,
                                                const QString& correcao) {
    data::TConnection& banco = sessao_.Banco();
    QString cnpj = digitosDocumentoEvento(
        data::ExecScalar(banco, "SELECT CNPJ FROM EMPRESA WHERE CODIGO = :E", {{"E", sessao_.Empresa}})
            .toString());
    // A company registered as a natural person has an 11-digit CPF; the three zeros bring it to
    // the 14 digits of a CNPJ field.
    if (data::ExecScalar(banco, "SELECT TIPO FROM EMPRESA WHERE CODIGO = :E", {{"E", sessao_.Empresa}})
            .toString() == QStringLiteral("FÍSICA"))
        cnpj = QStringLiteral("000") + cnpj;
    // The letter names its note itself: no note left loaded may stand in its way.
    comp_.NotasFiscais().Clear();
    comp_.EventoNFe().Evento.Clear();
    comp_.WebServices().EnvEvento().Clear();
    fiscal::nfe::TInfEvento& ev = comp_.EventoNFe().Evento.New()->InfEvento;
    ev.chNFe = chave;
    ev.CNPJ = cnpj;
    ev.dhEvento = comp_.Relogio();
    ev.tpEvento = fiscal::teCCe;
    ev.nSeqEvento = sequencia;
    ev.detEvento.xCorrecao = correcao;
    ev.detEvento.SetxCondUso({});
    if (!comp_.EnviarEvento(1)) throw ECartaRecusada(motivoEvento());
    const fiscal::nfe::TEventoNFe& lote = comp_.EventoNFe();
    // the answer must be about this letter: its note, type and sequence
    for (int i = 0; i < lote.Evento.Count(); ++i) {
        // Each path below returns or throws, so only the first event is judged; an empty batch
        // falls through to the exception after the loop.
        const fiscal::nfe::TRetInfEvento& r = lote.Evento[i].RetInfEvento;
        if (r.cStat == 573) return cartaDaConsulta(chave, sequencia);
        if (r.cStat != 135 && r.cStat != 136) throw ECartaRecusada(motivoEvento());
        // An empty key or a zero sequence in the answer counts as not informed and is accepted.
        // Only a value that is present and different is rejected, so another letter's protocol is
        // never stored for this one.
        if ((!r.chNFe.isEmpty() && r.chNFe != chave) || (r.nSeqEvento && r.nSeqEvento != sequencia))
            throw Exception(
                QStringLiteral("A SEFAZ respondeu por outro evento (nota %1, sequência %2), não pela "
                               "carta de correção %3 desta nota.")
                    .arg(r.chNFe)
                    .arg(r.nSeqEvento)
                    .arg(sequencia));
        // The last member tells the two origins apart: false for a direct answer, true for a
        // letter found by cartaDaConsulta.
        return {r.nProt, QString::fromUtf8(r.XML), false};
    }
    throw Exception(QStringLiteral("A SEFAZ não respondeu pela carta de correção %1.").arg(sequencia));
}

// A duplicate (573) is a letter an earlier try registered and whose answer was lost: the
// note's events at the authority hold it.
TCartaRegistrada TServicoEventosNFe::cartaDaConsulta(const QString& chave, int sequencia) {
    // Queries by key, as EnviaCarta has emptied the list of loaded notes.
    comp_.Consultar(chave, false);
    const auto& eventos = comp_.WebServices().Consulta().procEventoNFe();
    for (int i = 0; i < eventos.Count(); ++i) {
        const fiscal::nfe::TRetEventoNFe& proc = eventos[i].RetEventoNFe;
        for (int j = 0; j < proc.retEvento.Count(); ++j) {
            const fiscal::nfe::TRetInfEvento& r = proc.retEvento[j].RetInfEvento;
            // Sequence alone is not enough, since events of other types have sequences too: type,
            // sequence and key must all match, and the code must be one of a registered letter.
            if (r.tpEvento == fiscal::teCCe && r.nSeqEvento == sequencia && r.chNFe == chave &&
                (r.cStat == 135 || r.cStat == 136))
                return {r.nProt, proc.XmlRetorno.isEmpty() ? QString::fromUtf8(proc.XML) : proc.XmlRetorno,
                        true};
        }
    }
    throw Exception(QStringLiteral("A carta de correção %1 já consta na SEFAZ (evento em duplicidade), mas a "
                                   "consulta da nota não a trouxe.\r\nTente novamente em alguns minutos.")
                        .arg(sequencia));
}

// Full path of a letter: reuse or reserve a sequence, send, then record "R" with the protocol or
// "X" on a refusal. Returns the sequence used.
int TServicoEventosNFe::CorrigeNFe(int codigoNFe, const QString& chave, const QString& correcao,
                                   const QDate& dia) {
    data::TConnection& banco = sessao_.Banco();
    // a letter sent before without a known answer goes again under its own sequence, so the
    // authority's duplicate tells it was registered
    int sequencia = 0;
    data::TQuery q(&banco);
    q.SetSQL(QStringLiteral("SELECT SEQUENCIA, CORRECAO FROM NFE_CARTA WHERE FK_NFE = :N AND SITUACAO = 'P' "
                            "ORDER BY SEQUENCIA"));
    q.ParamByName(QStringLiteral("N")).Value = codigoNFe;
    q.Open();
    // Only an identical text is reused; an edited correction is a new letter. The rows come in
    // ascending order and the last match wins: with the same text pending as 2 and 4, 4 is sent
    // again.
    for (; !q.Eof(); q.Next())
        if (q.FieldByName("CORRECAO").AsString() == correcao)
            sequencia = q.FieldByName("SEQUENCIA").AsInteger();
    q.Close();
    // 0 can stand for "none found" because GravaCarta numbers from 1.
    if (!sequencia) sequencia = GravaCarta(codigoNFe, correcao, dia);
    TCartaRegistrada carta;
    try {
        carta = EnviaCarta(chave, sequencia, correcao);
    } catch (const ECartaRecusada&) {
        // Committed before the rethrow, so the refusal stays recorded while the caller still gets
        // the reason. Any other exception skips this block and leaves the row's situation as it
        // was, so a pending letter can be retried.
        data::TTransactionGuard t(banco);
        dfe::GravaSituacaoCartaNFe(banco, codigoNFe, sequencia, QStringLiteral("X"), {}, {});
        t.Commit();
        throw;
    }
    data::TTransactionGuard t(banco);
    dfe::GravaSituacaoCartaNFe(banco, codigoNFe, sequencia, QStringLiteral("R"), carta.Protocolo, carta.XML);
    t.Commit();
    return sequencia;
}

// Raises when this company has a note with that number and series in situation 'O'. The query
// filters on 'O' itself, so it yields either that value or nothing.
void TServicoEventosNFe::exigeSemOffline(int numero, const QString& serie) {
    const QVariant situacao =
        data::ExecScalar(sessao_.Banco(),
                         "SELECT FIRST 1 SITUACAO FROM NFE_MASTER WHERE NUMERO = :N AND "
                         "SERIE = :S AND FKEMPRESA = :E AND SITUACAO = 'O'",
                         {{"N", numero}, {"S", serie}, {"E", sessao_.Empresa}});
    if (situacao.toString() == QLatin1String("O"))
        throw Exception(QStringLiteral("Não é possível initulizar NFCe OFFLINE!"));
}

// Validates the request, sends it, and records the range only when the authority confirms it or
// says it was already voided. Other outcomes raise with the text "code|reason", or with the
// exception's own message when no code arrived.
TResultadoEventoNFe TServicoEventosNFe::Inutiliza(const TPedidoInutilizacaoNFe& pedido, const QDate& dia) {
    if (!JustificativaAceita(pedido.Justificativa)) throw Exception(MensagemJustificativaInutilizacao());
    TPedidoInutilizacaoNFe p = pedido;
    bool serieOk = false;
    const int serie = p.Serie.trimmed().toInt(&serieOk);
    if (!serieOk || serie < 0) throw Exception(QStringLiteral("Serie invalida, digite uma Serie valida."));
    // The number is written back as text so that "001" becomes "1", the form then used to search
    // and insert rows by SERIE.
    p.Serie = QString::number(serie);
    if (p.CNPJ.isEmpty())
        p.CNPJ = data::ExecScalar(sessao_.Banco(), "SELECT CNPJ FROM EMPRESA WHERE CODIGO = :E",
                                  {{"E", sessao_.Empresa}})
                     .toString();
    // The whole range is checked before the authority is called, since a voiding cannot be taken
    // back by a local rollback. For 10 to 12 this makes three queries.
    for (int n = p.Inicial; p.Final >= p.Inicial && n <= p.Final; ++n)
        exigeSemOffline(n, p.Serie);
    fiscal::nfe::TNFeInutilizacao& servico = comp_.WebServices().Inutilizacao();
    servico.Clear(); // the code of an earlier call must not answer for this one
    try {
        comp_.WebServices().Inutiliza(p.CNPJ, p.Justificativa, p.Ano, p.Modelo, serie, p.Inicial, p.Final);
    } catch (const std::exception& e) {
        // Thanks to the Clear above, a non-zero code was set by this call; 0 means it failed
        // before an answer was read.
        const int cStat = servico.cStat();
        const auto* q = dynamic_cast<const Exception*>(&e);
        const QString texto = cStat ? QString::number(cStat) + u'|' + servico.xMotivo()
                                    : (q ? q->Message() : QString::fromUtf8(e.what()));
        // Already voided at the authority: the range is recorded all the same.
        if (cStat == 563) GravaInutilizacao(p, dia);
        // Raised even after recording a 563, so the user still sees the authority's answer.
        throw Exception(texto);
    }
    // 102 is the code for an accepted voiding; a call that ends without an exception is not proof
    // enough.
    if (servico.cStat() != 102) throw Exception(QString::number(servico.cStat()) + u'|' + servico.xMotivo());
    GravaInutilizacao(p, dia);
    // The request's own copy is not kept; the authority's answer is.
    const QString id = servico.ID.startsWith(QLatin1String("ID")) ? servico.ID.mid(2) : servico.ID;
    const QString pasta = comp_.Configuracoes().Arquivos().GetPathInu(digitosDocumentoEvento(p.CNPJ));
    // Without an id or a folder there is no definite file to remove. The result of the removal is
    // ignored, so a missing file does not undo a voiding already recorded.
    if (!id.isEmpty() && !pasta.isEmpty())
        QFile::remove(QDir(pasta).filePath(id + QStringLiteral("-inu.xml")));
    return {true, QStringLiteral("Inutilizado com sucesso!")};
}

// One transaction covers the range, so the commit is reached only when every number was handled.
// The offline check is repeated here because a note may have changed since Inutiliza made it.
void TServicoEventosNFe::GravaInutilizacao(const TPedidoInutilizacaoNFe& p, const QDate& dia) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard t(banco);
    for (int numero = p.Inicial; numero <= p.Final; ++numero) {
        exigeSemOffline(numero, p.Serie);
        const QVariant achado =
            data::ExecScalar(banco,
                             "SELECT FIRST 1 CODIGO FROM NFE_MASTER WHERE NUMERO = :N AND SERIE = :S AND "
                             "FKEMPRESA = :E",
                             {{"N", numero}, {"S", p.Serie}, {"E", sessao_.Empresa}});
        // A number that already has a row is marked in place; only a gap gets a new row, which
        // avoids two rows for the same number and series.
        if (!achado.isNull()) {
            dfe::GravaNFeInutilizada(banco, achado.toInt());
            continue;
        }
        dfe::InsereNFeInutilizada(banco, sessao_.Empresa, numero, p.Serie, dia);
    }
    t.Commit();
}

// Queries the note of the given XML and, if the authority has it authorised, stores key, protocol
// and signed XML in the row codigo.
TResultadoEventoNFe TServicoEventosNFe::Recupera(int codigo, const QString& xml) {
    fiscal::nfe::NotaFiscal& nota = notaDoEvento(comp_, xml);
    comp_.Consultar();
    const int cStat = comp_.WebServices().Consulta().cStat();
    // Only 100, authorised, goes on; any other code is returned as "code-reason" and the database
    // is left alone.
    if (cStat != 100)
        return {false, QString::number(cStat) + u'-' + comp_.WebServices().Consulta().XMotivo()};
    {
        data::TTransactionGuard t(sessao_.Banco());
        // The protocol is read from the loaded note after Consultar, so this write must stay
        // behind the query.
        dfe::GravaNFeAutorizada(sessao_.Banco(), codigo, chaveDoId(nota.NumID()), nota.NFe().procNFe.nProt,
                                nota.XMLAssinado());
        t.Commit();
    }
    // recovered into the database: the file is its copy, and a failed copy only warns
    comp_.LimparFalhasGravacao();
    // The failure list was emptied just before, so when the copy fails its first entry belongs to
    // this file. The result stays true, with the warning as its text.
    if (comp_.GravarCopia([&nota] { nota.GravarXML(); })) return {true, {}};
    const auto& f = comp_.FalhasGravacao().constFirst();
    const QString aviso =
        QStringLiteral("A NF-e foi autorizada e gravada no banco de dados, mas o arquivo %1 não "
                       "pôde ser gravado: %2")
            .arg(f.Arquivo, f.Causa);
    // Emptied again once the warning is built, so this failure is not reported by a later
    // operation.
    comp_.LimparFalhasGravacao();
    return {true, aviso};
}

} // namespace qelt::nfe
