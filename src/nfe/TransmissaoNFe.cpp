/*
 * Takes one note from its database rows through building, signing and sending to a recorded
 * outcome. Transmite drives the steps, and the component's answer, or the status codes left in it
 * after an exception, decides which writer stores the situation. The component's web service
 * objects are the state these methods share, so order matters: desfechoDoErro reads the codes the
 * send left, and its key query can supply the answer that gravaAutorizada checks. Each writer
 * commits its own transaction, so the key and signed XML stored before the send stay stored when
 * the send fails.
 */
#include "nfe/TransmissaoNFe.h"

#include "dfe/LinhasNFe.h"
#include "dfe/ValoresAssinadosNFe.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VizeNFe.h"
#include "fiscal/nfe/ws/NFeConsulta.h"
#include "fiscal/nfe/ws/NFeRecepcao.h"
#include "fiscal/nfe/ws/WebServices.h"
#include "nfe/ServicoMontaNFe.h"
#include "platform/data/Query.h"
#include "registers/produtos/ServicoEstoque.h"

namespace qelt::nfe {

namespace fn = qelt::fiscal::nfe;

namespace {

// The processed batch's reason is preferred; the immediate answer to the send is used only when
// the batch gave no text.
QString motivoRetorno(fn::TVizeNFe& comp) {
    const QString m = comp.WebServices().Retorno().xMotivo();
    return m.isEmpty() ? comp.WebServices().Enviar().xMotivo() : m;
}

// A denial can arrive in the send's answer or in the batch return. The send's code wins only when
// it is itself a denial code; otherwise the return's code is given.
int denegacao(fn::TVizeNFe& comp) {
    const int envio = comp.WebServices().Enviar().cStat();
    return fn::TVizeNFe::CstatDenegado(envio) ? envio : comp.WebServices().Retorno().cStat();
}

} // namespace

// The signed values and the key, XML and situation are committed together, so the rows cannot hold
// the signed XML beside values from before signing. An empty situation is passed on as a null
// QVariant.
void TServicoTransmissaoNFe::gravaChave(int codigo, const QString& chave, const QString& xml,
                                        const QString& situacao, const fn::TNFe* assinada) {
    data::TTransactionGuard g(sessao_.Banco());
    if (assinada) dfe::GravaValoresAssinadosNFe(sessao_.Banco(), codigo, *assinada);
    dfe::GravaChaveXMLSituacaoNFe(sessao_.Banco(), codigo, chave, xml,
                                  situacao.isEmpty() ? QVariant() : situacao);
    g.Commit();
}

// A query that throws counts as not authorised, so the caller falls back on what the earlier codes
// said. On success it leaves its answer in Consulta, where gravaAutorizada reads it again.
bool TServicoTransmissaoNFe::consultaAutorizada(fn::TVizeNFe& comp) {
    try {
        comp.Consultar();
    } catch (const Exception&) {
        return false;
    }
    return comp.WebServices().Consulta().cStat() == 100;
}

// The send's code is examined first and the batch return's only when the first settles nothing.
// Must run before anything else reuses the component, because it judges by the codes the failed
// send left there.
TServicoTransmissaoNFe::TDesfecho TServicoTransmissaoNFe::desfechoDoErro(fn::TVizeNFe& comp) {
    const int envio = comp.WebServices().Enviar().cStat();
    switch (envio) {
    case 101:
        // The result is ignored: the code already settles the outcome as cancelled, whatever the
        // query says.
        consultaAutorizada(comp);
        return TDesfecho::Cancelada;
    case 204:
    case 539:
        // A duplicate may be this very note, accepted by an earlier send whose answer was lost.
        // The query by key tells the two apart: status 100 makes it Autorizada, anything else
        // Duplicada.
        return consultaAutorizada(comp) ? TDesfecho::Autorizada : TDesfecho::Duplicada;
    case 563:
        return TDesfecho::Inutilizada;
    default:
        if (fn::TVizeNFe::CstatDenegado(envio)) return TDesfecho::Denegada;
        break;
    }
    const int retorno = comp.WebServices().Retorno().cStat();
    switch (retorno) {
    case 101:
        return TDesfecho::Cancelada;
    case 204:
    case 539:
        return consultaAutorizada(comp) ? TDesfecho::Autorizada : TDesfecho::Duplicada;
    case 563:
        return TDesfecho::Inutilizada;
    default:
        // a denial answered in the processed batch is as final as one answered at once
        if (fn::TVizeNFe::CstatDenegado(retorno)) return TDesfecho::Denegada;
        break;
    }
    // no answer at all (time-out, refused connection): the note may have got through, so its
    // situation is asked by key before the failure is reported
    if (envio == 0 && retorno == 0 && consultaAutorizada(comp)) return TDesfecho::Autorizada;
    // A rejection with no case of its own ends here, and Transmite then leaves the stored
    // situation alone.
    return TDesfecho::Outra;
}

// Reached after a send that returned normally and after an error that a query settled as
// authorised. The database part is committed first; files, PDF and e-mail follow, and an Exception
// from the PDF or the e-mail only adds a warning to r.
void TServicoTransmissaoNFe::gravaAutorizada(fn::TVizeNFe& comp, int codigo, TResultadoTransmissao& r) {
    fn::NotaFiscal& nota = comp.NotasFiscais().Items(0);
    // Only an answer about this note files it as sent: the shared component keeps the last
    // situation query, which may have been about another note.
    const fn::TNFeConsulta& consulta = comp.WebServices().Consulta();
    const bool consultada = consulta.cStat() == 100 && consulta.NFeChave() == nota.NumID();
    // Returning here writes nothing and leaves r as it was, so the caller still reports the
    // situation read from the note.
    if (comp.WebServices().Retorno().cStat() != 100 && !consultada) return;
    data::TConnection& banco = sessao_.Banco();
    const QTime agora = sessao_.Hora();
    {
        data::TTransactionGuard g(banco);
        // Must be read before GravaRespostaNFe writes "2" to the note; read afterwards it would be
        // true every time and the fiscal stock below would never move.
        const bool jaAutorizada =
            data::ExecScalar(banco, "SELECT SITUACAO FROM NFE_MASTER WHERE CODIGO = :C", {{"C", codigo}})
                .toString() == QLatin1String("2");
        // The ID is the access key with the letters "NFe" in front, so mid(3) leaves the 44 digits
        // of the key.
        dfe::GravaRespostaNFe(banco, codigo, nota.NFe().infNFe.ID.mid(3), nota.XMLOriginal(),
                              nota.NFe().procNFe.nProt, QStringLiteral("2"), agora);
        const QVariant baixa = data::ExecScalar(
            banco, "SELECT BAIXAR_ESTOQUE_NFE FROM EMPRESA WHERE CODIGO = :E", {{"E", sessao_.Empresa}});
        data::TQuery n(&banco);
        n.SetSQL(QStringLiteral(
            "SELECT N.IMPORTOU, N.FKVENDA, N.MOVIMENTO, N.CFOP, N.FINALIDADE, F.MOV_ES FROM NFE_MASTER N "
            "LEFT JOIN CFOP F ON F.CODIGO = N.CFOP WHERE N.CODIGO = :C"));
        n.ParamByName(QStringLiteral("C")).Value = codigo;
        n.Open();
        // A null FKVENDA and a 0 both mean that the note did not come from a sale.
        const bool daVenda = !n.FieldByName("FKVENDA").IsNull() && n.FieldByName("FKVENDA").AsInteger() != 0;
        const bool mercadoria = registers::TServicoEstoque::NFeMoveMercadoria(
            n.FieldByName("FINALIDADE").AsString(), n.FieldByName("CFOP").AsString(),
            n.FieldByName("MOV_ES").AsString());
        // a note from a sale: its closing already moved the stock
        if (mercadoria && forma_ == TFormaNFe::Principal && baixa.toString() == "S" &&
            n.FieldByName("IMPORTOU").AsString() != "S" && !daVenda) {
            // Only "S" is an exit; any other value, null included, is handled as an entry.
            const QString movimento = n.FieldByName("MOVIMENTO").AsString() == "S" ? "S" : "E";
            registers::TServicoEstoque estoque(sessao_);
            data::TQuery itens(&banco);
            itens.SetSQL(QStringLiteral(
                "SELECT CODIGO, ID_PRODUTO, QTD FROM NFE_DETALHE WHERE FKNFE = :C ORDER BY ITEM"));
            itens.ParamByName(QStringLiteral("C")).Value = codigo;
            itens.Open();
            // The item codes are collected while the query is read, and the rows are marked only
            // after the loop has reached its end.
            QList<int> movidos;
            while (!itens.Eof()) {
                const int produto = itens.FieldByName("ID_PRODUTO").AsInteger();
                const double qtd = itens.FieldByName("QTD").AsFloat();
                estoque.AtualizaEstoque(produto, qtd, 0, movimento, QStringLiteral("R"));
                estoque.AtualizaComposicao(produto, qtd, 0, movimento, QStringLiteral("R"));
                movidos << itens.FieldByName("CODIGO").AsInteger();
                itens.Next();
            }
            for (int item : movidos)
                dfe::GravaGeraESItemNFe(banco, item, true);
        }
        // the fiscal stock follows the authorised document, once, whatever moved the real one;
        // a note that only accompanies an NFC-e or a receipt (CFOP x929) leaves it to that one
        if (!jaAutorizada && mercadoria &&
            !registers::TServicoEstoque::AcompanhaCupom(n.FieldByName("CFOP").AsString()))
            registers::TServicoEstoque(sessao_).AtualizaEstoqueFiscalEmpresa(
                QStringLiteral("NFE"), codigo, n.FieldByName("MOVIMENTO").AsString() == "S" ? "S" : "E");
        g.Commit();
    }
    r.Situacao = QStringLiteral("2");
    r.Mensagem = QStringLiteral("Nota Transmitida com sucesso!!");
    // the database holds the note now: its file and PDF are copies, made again from there
    comp.GravarCopia([&nota] { nota.GravarXML(); });
    // Transmite empties this list just before sending, so it holds the failures of the send as
    // well as those of the copy above.
    for (const auto& f : comp.FalhasGravacao())
        r.FalhaArquivo << QStringLiteral(
                              "A NF-e foi autorizada e gravada no banco de dados, mas o arquivo %1 "
                              "não pôde ser gravado: %2")
                              .arg(f.Arquivo, f.Causa);
    // The send and the copy may both fail on the same file for the same cause; the operator then
    // sees one line.
    r.FalhaArquivo.removeDuplicates();
    comp.LimparFalhasGravacao();
    if (comp.DANFE()) {
        try {
            comp.NotasFiscais().ImprimirPDF();
        } catch (const Exception& e) {
            r.FalhaArquivo << QStringLiteral("A NF-e foi autorizada e gravada no banco de dados, mas o PDF "
                                             "não pôde ser gerado: ") +
                                  e.Message();
        }
    }
    const QVariant email = data::ExecScalar(banco, "SELECT ENVIAR_EMAIL_NFE FROM EMPRESA WHERE CODIGO = :E",
                                            {{"E", sessao_.Empresa}});
    // EnviaEmail may have been left unset, and calling an empty std::function would throw.
    if (email.toString() == "S" && EnviaEmail) {
        try {
            EnviaEmail(codigo);
        } catch (const Exception& e) {
            r.FalhaEmail =
                QStringLiteral("A nota foi autorizada, mas o e-mail não foi enviado: ") + e.Message();
        }
    }
}

// Stores an outcome other than authorisation. With comProtocolo the XML and the protocol are saved
// too, as a denial needs; situation "4" also records the time, and the others change the situation
// alone.
void TServicoTransmissaoNFe::gravaSituacao(fn::TVizeNFe& comp, int codigo, const QString& situacao,
                                           bool comProtocolo) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard g(banco);
    if (comProtocolo) {
        fn::NotaFiscal& nota = comp.NotasFiscais().Items(0);
        dfe::GravaRespostaNFe(banco, codigo, nota.NFe().infNFe.ID.mid(3), nota.XMLOriginal(),
                              nota.NFe().procNFe.nProt, situacao, sessao_.Hora());
    } else if (situacao == "4") {
        dfe::GravaSituacaoHoraNFe(banco, codigo, situacao, sessao_.Hora());
    } else {
        dfe::GravaSituacaoNFe(banco, codigo, situacao);
    }
    g.Commit();
}

// Works on one note, held as item 0 of the component. Each early return leaves in r the situation
// that applies at that point, and Enviada stays false until a send is really attempted.
TResultadoTransmissao TServicoTransmissaoNFe::Transmite(fn::TVizeNFe& comp, int codigo,
                                                        const TOpcoesMontagem& op) {
    TResultadoTransmissao r;
    TServicoMontaNFe montagem(sessao_);
    const TDadosMontagem d = montagem.LeNota(codigo);
    r.Situacao = d.Nota.S("SITUACAO");
    // An empty text means the configuration was accepted; any other text stops here, before this
    // method has written to the note.
    r.Mensagem = ConfiguraMontagemNFe(comp, d);
    if (!r.Mensagem.isEmpty()) return r;
    const bool contingencia = d.Config.I("FORMAEMISSAO") != 0;
    // a denied number is spent at the authority: sending it again can only be refused
    if (r.Situacao == QLatin1String("6")) {
        r.Mensagem =
            QStringLiteral("Esta NF-e teve o uso denegado pela SEFAZ e não pode ser enviada de novo.");
        return r;
    }

    const QString chave = nfe::MontaNFe(comp, d, op);
    fn::NotaFiscal& nota = comp.NotasFiscais().Items(0);
    // The main form stores the newly built key and XML each time, while the older form does so
    // only for a note that has no key yet.
    if (forma_ == TFormaNFe::Principal || d.Nota.S("CHAVE").trimmed().isEmpty())
        gravaChave(codigo, chave, nota.XMLOriginal());
    // Contingency ends here without a question or a send: the signed XML is stored under situation
    // "7" and Enviada stays false.
    if (contingencia) {
        comp.NotasFiscais().Assinar();
        gravaChave(codigo, chave, nota.XMLAssinado(), QStringLiteral("7"), &nota.NFe());
        r.Situacao = QStringLiteral("7");
        return r;
    }
    // the older form offers the preview only where a printout is bound to show it
    if (forma_ == TFormaNFe::Antiga && Visualiza && Pergunta &&
        Pergunta(QStringLiteral("Deseja Visualizar a NFe?")))
        Visualiza();
    const QString pergunta = forma_ == TFormaNFe::Principal ? QStringLiteral("Deseja enviar a NFe?")
                                                            : QStringLiteral("Deseja Enviar a NFe?");
    // Refusing leaves the key stored but the note unsigned, with r holding the situation read at
    // the start. When Pergunta is unset the send goes ahead unasked.
    if (Pergunta && !Pergunta(pergunta)) return r;

    // the signed document is kept before anything leaves, so an unanswered send can be settled
    comp.NotasFiscais().Assinar();
    gravaChave(codigo, chave, nota.XMLAssinado(), {}, &nota.NFe());
    comp.LimparFalhasGravacao();
    // Set before the call, so an attempt that ends in an exception still counts as sent.
    r.Enviada = true;
    try {
        // A true result is not enough to file the note: gravaAutorizada checks the status codes
        // itself.
        if (comp.Enviar(std::int64_t(d.Nota.I("CODIGO")), false, false, false))
            gravaAutorizada(comp, codigo, r);
    } catch (const Exception& e) {
        const TDesfecho desfecho = desfechoDoErro(comp);
        switch (desfecho) {
        case TDesfecho::Autorizada:
            gravaAutorizada(comp, codigo, r);
            // Returns at once because gravaAutorizada has already filled in the situation and
            // message; the code after the switch would replace them and close the form.
            return r;
        case TDesfecho::Cancelada:
            gravaSituacao(comp, codigo, QStringLiteral("3"), false);
            break;
        case TDesfecho::Denegada: {
            // the denial is the authority's record: the row first, its file a copy
            gravaSituacao(comp, codigo, QStringLiteral("6"), true);
            fn::NotaFiscal& nota = comp.NotasFiscais().Items(0);
            comp.GravarCopia([&nota] { nota.GravarXML(); });
            for (const auto& f : comp.FalhasGravacao())
                r.FalhaArquivo << QStringLiteral(
                                      "A NF-e denegada foi gravada no banco de dados, mas o arquivo %1 "
                                      "não pôde ser gravado: %2")
                                      .arg(f.Arquivo, f.Causa);
            comp.LimparFalhasGravacao();
            break;
        }
        case TDesfecho::Duplicada:
            gravaSituacao(comp, codigo, QStringLiteral("4"), false);
            break;
        case TDesfecho::Inutilizada:
            gravaSituacao(comp, codigo, QStringLiteral("5"), false);
            break;
        // The note's situation is not rewritten and the form stays open, so the operator can
        // correct the note and send it again.
        case TDesfecho::Outra:
            // no status from the authority: "Retorno:0" would tell the operator nothing
            if (comp.WebServices().Retorno().cStat() == 0)
                r.Mensagem = QStringLiteral("A NF-e não foi enviada.\r\n") + e.Message();
            else
                r.Mensagem = QStringLiteral("Retorno:") +
                             QString::number(comp.WebServices().Retorno().cStat()) + QStringLiteral(" - ") +
                             comp.WebServices().Retorno().xMotivo() + QStringLiteral("\r\n") +
                             QStringLiteral("Erro: ") + e.Message();
            r.RelatorioErro = true;
            return r;
        }
        // Indexed by TDesfecho, so the entries must keep the enum's order and agree with the
        // values given to gravaSituacao: Denegada is 2 and picks "6". The first and last entries
        // are not reached, since Autorizada and Outra return inside the switch.
        static const char* const situacoes[] = {"2", "3", "6", "4", "5", "1"};
        r.Situacao = QLatin1String(situacoes[int(desfecho)]);
        r.FechaFormulario = true;
        if (desfecho == TDesfecho::Denegada)
            r.Mensagem = QStringLiteral("Uso denegado: %1 - %2\r\nA NF-e foi gravada como denegada, com o "
                                        "protocolo da SEFAZ; o número não pode ser usado de novo.")
                             .arg(denegacao(comp))
                             .arg(motivoRetorno(comp));
        else
            r.Mensagem = motivoRetorno(comp);
    }
    return r;
}

} // namespace qelt::nfe
