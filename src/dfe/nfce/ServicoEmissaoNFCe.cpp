// Sending a sale's NFC-e, acting on the answer, and the offline note when nothing answered.
#include "dfe/nfce/ServicoEmissaoNFCe.h"

#include "core/DireitosServicos.h"
#include "dfe/ValoresAssinadosNFe.h"
#include "dfe/nfce/FinalizacaoVendaNFCe.h"
#include "dfe/nfce/LinhasNFCe.h"
#include "dfe/nfce/MontagemNFCe.h"
#include "dfe/nfce/RegistroNFCe.h"
#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VizeNFe.h"
#include "fiscal/nfe/ws/NFeConsulta.h"
#include "fiscal/nfe/ws/NFeRecepcao.h"
#include "fiscal/nfe/ws/WebServices.h"
#include "platform/data/Chaves.h"
#include "platform/data/Query.h"
#include "registers/produtos/ServicoEstoque.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QTime>
#include <optional>

namespace qelt::dfe {

namespace fn = qelt::fiscal::nfe;

namespace {

const char* const kSemItensNFCe =
    "Não Existe Produto Cadastrado Para Venda!\rVá na tela cadastro de produtos\r e "
    "marque a opção Permitir Venda";

bool consultaAutorizadaNFCe(fn::TVizeNFe& comp) {
    try {
        comp.Consultar();
    } catch (const Exception&) {
        return false;
    }
    return comp.WebServices().Consulta().cStat() == 100;
}

// The instant the note was built with (its dhEmi), so that its row and its XML carry one date.
QDateTime instanteDaNota(fn::TVizeNFe& comp, const QDateTime& agora) {
    if (comp.NotasFiscais().Count() > 0 && comp.NotasFiscais().Items(0).NFe().Ide.dEmi.isValid())
        return comp.NotasFiscais().Items(0).NFe().Ide.dEmi;
    return agora;
}

QVariant parametroEmissao(data::TConnection& c, const char* coluna, int empresa) {
    return data::ExecScalar(
        c, QStringLiteral("SELECT %1 FROM VENDAS_PARAMETROS WHERE EMPRESA = :E").arg(QLatin1String(coluna)),
        {{"E", empresa}});
}

} // namespace

QStringList AvisosArquivosNFCe(fn::TVizeNFe& comp) {
    QStringList avisos;
    for (const auto& f : comp.FalhasGravacao()) {
        const QString arquivo = f.Arquivo.isEmpty() ? QString() : f.Arquivo + u' ';
        avisos << QStringLiteral(
                      "A NFC-e foi autorizada e gravada no banco de dados, mas o arquivo %1não pôde "
                      "ser gravado: %2")
                      .arg(arquivo, f.Causa);
    }
    avisos.removeDuplicates();
    comp.LimparFalhasGravacao();
    // one message for the operator, however many copies failed
    return avisos.isEmpty() ? QStringList() : QStringList{avisos.join(QStringLiteral("\r"))};
}

TDesfechoNFCe DespachaRespostaNFCe(fn::TVizeNFe& comp, bool semResposta, const QString& textoErro) {
    const int envio = comp.WebServices().Enviar().cStat();
    const int retorno = comp.WebServices().Retorno().cStat();
    auto consulta = [&comp] {
        return consultaAutorizadaNFCe(comp) ? TDesfechoNFCe::Autorizada : TDesfechoNFCe::Duplicada;
    };
    // the send's code decides first; the receipt's, where the send's said nothing final
    const auto desfecho = [&](int cStat, bool doEnvio) -> std::optional<TDesfechoNFCe> {
        switch (cStat) {
        case 100:
            if (doEnvio) return TDesfechoNFCe::Autorizada;
            break;
        case 101:
            return TDesfechoNFCe::Cancelada;
        case 204:
        case 539:
            return consulta();
        case 206:
        case 563:
            return TDesfechoNFCe::Duplicada;
        default:
            // a denial, at once or in the processed batch, spends the number for good
            if (fn::TVizeNFe::CstatDenegado(cStat)) return TDesfechoNFCe::Denegada;
            break;
        }
        return std::nullopt;
    };
    if (const auto d = desfecho(envio, true)) return *d;
    if (const auto d = desfecho(retorno, false)) return *d;
    if (textoErro.toUpper().contains(QLatin1String("DUPLICIDADE"))) return consulta();
    if (semResposta || (envio == 0 && retorno == 0)) {
        // the note may have got through before the line dropped: asked by its key first
        if (consultaAutorizadaNFCe(comp)) return TDesfechoNFCe::Autorizada;
        return TDesfechoNFCe::SemResposta;
    }
    return TDesfechoNFCe::Rejeitada;
}

QString TServicoEmissaoNFCe::ValidaRegrasNFCe(fn::TVizeNFe& comp) {
    QElapsedTimer t;
    t.start();
    QString erros;
    if (comp.NotasFiscais().ValidarRegrasdeNegocios(erros)) return {};
    // seconds as the shop reads them ("0,013 s"), not a clock face of zeros
    const QString tempo =
        QLocale(QLocale::Portuguese, QLocale::Brazil).toString(t.elapsed() / 1000.0, 'f', 3);
    return QStringLiteral("Erros encontrados\r") + erros + QStringLiteral("\r\n\rTempo: ") + tempo +
           QStringLiteral(" s");
}

void TServicoEmissaoNFCe::finalizaVenda(fn::TVizeNFe& comp, int venda) {
    // in the caller's unit of work, with the number the note was built from (its row's), not
    // read back
    data::TTransactionGuard g(sessao_.Banco());
    FinalizaVendaNFCe({sessao_, lote_, venda, comp.NotasFiscais().Items(0).NFe().Ide.nNF});
    g.Commit();
}

void TServicoEmissaoNFCe::finalizaAutorizada(fn::TVizeNFe& comp, int venda, int master,
                                             TResultadoEmissaoNFCe& r) {
    fn::NotaFiscal& nota = comp.NotasFiscais().Items(0);
    data::TConnection& banco = sessao_.Banco();
    // one clock: the row's issue is the signed XML's dhEmi
    const QDateTime agora = nota.NFe().Ide.dEmi;
    // the stock, the sale and its receivables are shared with the other terminals and the
    // settlements: a unit lost to one of them runs again whole
    data::RepeteEmConflito(banco, [&] {
        data::TTransactionGuard g(banco);
        GravaNFCeAutorizadaVenda(banco, {master, venda, nota.NFe().infNFe.ID.mid(3), nota.NFe().procNFe.nProt,
                                         nota.XMLOriginal(), agora});
        // out of the fiscal stock, only where the company keeps one
        registers::TServicoEstoque(sessao_).AtualizaEstoqueFiscalEmpresa(QStringLiteral("NFCE"), master,
                                                                         QStringLiteral("S"));
        finalizaVenda(comp, venda);
        g.Commit();
    });
    // the database holds the note now: its file is a copy, written again from there when it fails
    comp.GravarCopia([&nota] { nota.GravarXML(); });
    r.Mensagens << AvisosArquivosNFCe(comp);
    r.Situacao = QStringLiteral("T");
    r.Finalizou = true;
    r.Imprime = true;
}

void TServicoEmissaoNFCe::marca(fn::TVizeNFe& comp, int venda, int master, const QString& situacao,
                                TResultadoEmissaoNFCe& r) {
    data::TConnection& banco = sessao_.Banco();
    const QDateTime agora = instanteDaNota(comp, instante());
    data::RepeteEmConflito(banco, [&] {
        data::TTransactionGuard g(banco);
        if (situacao == "C") {
            fn::NotaFiscal& nota = comp.NotasFiscais().Items(0);
            GravaNFCeCanceladaVenda(banco, {master,
                                            venda,
                                            nota.NFe().infNFe.ID.mid(3),
                                            nota.NFe().procNFe.nProt,
                                            nota.XMLOriginal(),
                                            {}});
        } else if (situacao == "X") {
            fn::NotaFiscal& nota = comp.NotasFiscais().Items(0);
            GravaNFCeDenegadaVenda(banco, {master, venda, nota.NFe().infNFe.ID.mid(3),
                                           nota.NFe().procNFe.nProt, nota.XMLOriginal(), agora});
        } else {
            GravaSituacaoNFCeVenda(banco, {master, venda, {}, {}, {}, agora}, situacao);
        }
        finalizaVenda(comp, venda);
        g.Commit();
    });
    r.Situacao = situacao;
    r.Finalizou = true;
    const auto& ws = comp.WebServices();
    if (situacao == "X") {
        const bool doEnvio = fn::TVizeNFe::CstatDenegado(ws.Enviar().cStat());
        r.Mensagens << QStringLiteral("Uso denegado: %1 - %2\r\nA NFC-e foi gravada como denegada, com o "
                                      "protocolo da SEFAZ; o número não pode ser usado de novo.")
                           .arg(doEnvio ? ws.Enviar().cStat() : ws.Retorno().cStat())
                           .arg(doEnvio ? ws.Enviar().xMotivo() : ws.Retorno().xMotivo());
        return;
    }
    r.Mensagens << QStringLiteral("Retorno:") + QString::number(ws.Enviar().cStat()) + QStringLiteral(" - ") +
                       ws.Enviar().xMotivo();
}

// The signed note is kept before anything leaves, so an unanswered send can be settled later; a
// note the schema refuses stops here and never goes offline as "unanswered". The row holds the
// one document its number went out with: a retry replaces an earlier attempt's.
void TServicoEmissaoNFCe::guardaAssinada(fn::TVizeNFe& comp, int master) {
    fn::NotaFiscal& nota = comp.NotasFiscais().Items(0);
    comp.NotasFiscais().Assinar();
    comp.NotasFiscais().Validar();
    data::TTransactionGuard g(sessao_.Banco());
    GravaChaveXMLNFCe(sessao_.Banco(), master, nota.NFe().infNFe.ID.mid(3), nota.XMLAssinado());
    GravaValoresAssinadosNFCe(sessao_.Banco(), master, nota.NFe());
    g.Commit();
}

TResultadoEmissaoNFCe TServicoEmissaoNFCe::enviaAssinada(fn::TVizeNFe& comp, int venda, int master,
                                                         TVendaNFCe& lida) {
    comp.LimparFalhasGravacao();
    TResultadoEmissaoNFCe r;
    r.Master = master;
    r.Situacao = QStringLiteral("O");
    progresso(75);
    bool semResposta = false;
    QString texto;
    try {
        // signed and validated by guardaAssinada: the same bytes are not signed again
        if (comp.EnviarAssinadas(QStringLiteral("1"), true, false)) {
            if (comp.WebServices().Enviar().cStat() == 100) finalizaAutorizada(comp, venda, master, r);
            return r;
        }
        return r;
    } catch (const fiscal::EVizeDFeExceptionTimeOut& e) {
        semResposta = true;
        texto = e.Message();
    } catch (const Exception& e) {
        texto = e.Message();
    }
    switch (DespachaRespostaNFCe(comp, semResposta, texto)) {
    case TDesfechoNFCe::Autorizada:
        finalizaAutorizada(comp, venda, master, r);
        break;
    case TDesfechoNFCe::Cancelada:
        marca(comp, venda, master, QStringLiteral("C"), r);
        break;
    case TDesfechoNFCe::Denegada:
        marca(comp, venda, master, QStringLiteral("X"), r);
        break;
    case TDesfechoNFCe::Duplicada:
        marca(comp, venda, master, QStringLiteral("D"), r);
        break;
    case TDesfechoNFCe::Rejeitada: {
        // the authority answered: nothing goes offline, the operator mends the sale
        const auto& ws = comp.WebServices();
        const bool doRetorno = ws.Enviar().cStat() == 0 || ws.Enviar().cStat() == 103;
        const int cStat = doRetorno ? ws.Retorno().cStat() : ws.Enviar().cStat();
        const QString motivo = doRetorno ? ws.Retorno().xMotivo() : ws.Enviar().xMotivo();
        r.Mensagens << (cStat != 0 ? QStringLiteral("Retorno:") + QString::number(cStat) +
                                         QStringLiteral(" - ") + motivo
                                   : texto);
        break;
    }
    case TDesfechoNFCe::SemResposta: {
        r.Mensagens << QStringLiteral(
            "Falha na conexão com o servidor SEFAZ!\nNFCe será emitido em contingência!");
        // The unanswered online attempt is not filed: only a document the authority holds goes
        // to the folder of sent notes, and the offline note takes the number's place.
        TResultadoEmissaoNFCe off = emiteOffline(comp, venda, &lida);
        off.Mensagens = r.Mensagens + off.Mensagens;
        return off;
    }
    }
    return r;
}

int TServicoEmissaoNFCe::gravaLinhas(TVendaNFCe& venda, TResultadoEmissaoNFCe& r, TLinhasNFCe& linhas) {
    TServicoNFCe nfce(sessao_);
    nfce.ValidaNCM = ValidaNCM;
    const int master = nfce.GravaNFCe(venda, &linhas);
    r.Master = master;
    r.Situacao = linhas.Master.S("SITUACAO");
    return master;
}

int TServicoEmissaoNFCe::preparaLinhas(int venda, TVendaNFCe* lida, TResultadoEmissaoNFCe& r,
                                       TLinhasNFCe& linhas) {
    int master = 0;
    {
        // the reads and the rows in one unit of work, kept even with no line to send
        data::TTransactionGuard g(sessao_.Banco());
        TVendaNFCe propria;
        if (!lida) {
            propria = LeVendaNFCe(sessao_.Banco(), venda);
            lida = &propria;
        }
        master = gravaLinhas(*lida, r, linhas);
        g.Commit();
    }
    if (linhas.Itens.empty()) throw ENFCe(QString::fromUtf8(kSemItensNFCe));
    return master;
}

void TServicoEmissaoNFCe::preenche(TServicoNFCe& nfce, fn::TVizeNFe& comp, const TLinhasNFCe& linhas,
                                   const QString& tipo, const QDateTime& emissao) {
    // the document's reads in one transaction, not one each
    data::TTransactionGuard g(sessao_.Banco());
    nfce.PreencheNFCe(comp, linhas, tipo, emissao);
    g.Commit();
}

TResultadoEmissaoNFCe TServicoEmissaoNFCe::EmiteNFCe(fn::TVizeNFe& comp, int venda) {
    TResultadoEmissaoNFCe r;
    TServicoNFCe nfce(sessao_);
    nfce.GeraXml = false; // the signing below generates it
    TLinhasNFCe linhas;
    TVendaNFCe lida;
    int master = 0;
    {
        // everything before the send in one unit of work: the checks' reads, the note's rows, the
        // note's reads and the signed note on its row. The rows are kept even when no line is left
        // to send or the note cannot be built, signed or stored.
        data::TTransactionGuard g(sessao_.Banco());
        if (parametroEmissao(sessao_.Banco(), "VERSAODF", sessao_.Empresa).toInt() < 3)
            throw ENFCe(QStringLiteral("Informe a Versão do NFCE "));
        progresso(25);
        comp.NotasFiscais().Clear();
        comp.Configuracoes().Geral().SetModeloDF(fn::moNFCe);
        // A note already issued offline keeps its number with that document: it is sent as issued,
        // never replaced by a second, online document of the same number.
        lida = LeVendaNFCe(sessao_.Banco(), venda);
        const TLinhaDFe m = lida.Nota;
        master = gravaLinhas(lida, r, linhas);
        if (linhas.Itens.empty()) {
            g.Commit();
            throw ENFCe(QString::fromUtf8(kSemItensNFCe));
        }
        const QString chave = m.S("CHAVE").trimmed();
        progresso(50);
        try {
            if (chave.size() == 44 && chave.at(34) == u'9')
                preenche(nfce, comp, linhas, QStringLiteral("OFF"),
                         // the row's date and time are the shop's wall clock, not the machine's
                         QDateTime(m.V("DATA_EMISSAO").toDate(), m.V("HORA_EMISSAO").toTime(),
                                   sessao_.Agora().timeZone()));
            else {
                preenche(nfce, comp, linhas, QStringLiteral("ON"), instante());
                ExigeCestNFCe(comp.NotasFiscais().Items(0).NFe());
            }
            guardaAssinada(comp, master);
        } catch (...) {
            g.Commit();
            throw;
        }
        g.Commit();
    }
    return enviaAssinada(comp, venda, master, lida);
}

TResultadoEmissaoNFCe TServicoEmissaoNFCe::EmiteNFCeOffline(fn::TVizeNFe& comp, int venda) {
    return emiteOffline(comp, venda, nullptr);
}

TResultadoEmissaoNFCe TServicoEmissaoNFCe::emiteOffline(fn::TVizeNFe& comp, int venda, TVendaNFCe* lida) {
    TResultadoEmissaoNFCe r;
    if (parametroEmissao(sessao_.Banco(), "VERSAODF", sessao_.Empresa).toInt() < 3)
        throw ENFCe(QStringLiteral("Informe a Versão do NFCE "));
    progresso(25);
    comp.NotasFiscais().Clear();
    comp.Configuracoes().Geral().SetModeloDF(fn::moNFCe);
    // always this sale's rows and note, never what the component held before
    TLinhasNFCe linhas;
    const int master = preparaLinhas(venda, lida, r, linhas);
    progresso(50);
    TServicoNFCe nfce(sessao_);
    nfce.GeraXml = false; // the signing below generates it
    preenche(nfce, comp, linhas, QStringLiteral("OFF"), instante());
    ExigeCestNFCe(comp.NotasFiscais().Items(0).NFe());
    comp.NotasFiscais().Assinar();
    progresso(75);
    fn::NotaFiscal& nota = comp.NotasFiscais().Items(0);
    r.Situacao = QStringLiteral("O");
    // A document the rules refuse is not issued: it is not stored as the number's offline note.
    const QString erros = ValidaRegrasNFCe(comp);
    if (!erros.isEmpty()) {
        r.Mensagens << erros;
        return r;
    }
    data::RepeteEmConflito(sessao_.Banco(), [&] {
        data::TTransactionGuard g(sessao_.Banco());
        nfce.GravaNFCeOffline(venda, nota.NFe().infNFe.ID.mid(3), nota.XMLAssinado(), nota.NFe().Ide.dEmi);
        GravaValoresAssinadosNFCe(sessao_.Banco(), master, nota.NFe());
        finalizaVenda(comp, venda);
        g.Commit();
    });
    // The database holds the note; its file goes to the folder of the notes kept on this
    // computer (the sent notes' folder takes it once the authority authorises it, so a file
    // there always means sent). A failed write leaves the sale issued and says so.
    try {
        const QString pasta = comp.Configuracoes().Arquivos().PathSalvar().trimmed();
        if (!pasta.isEmpty() && !nota.GravarXML(QString(), pasta))
            r.Mensagens << QStringLiteral("NFC-e emitida em contingência e gravada no banco de dados, mas o "
                                          "arquivo XML não foi gravado na pasta %1. Confira a pasta nas "
                                          "configurações fiscais.")
                               .arg(pasta);
    } catch (const std::exception& e) {
        r.Mensagens << QStringLiteral(
                           "NFC-e emitida em contingência e gravada no banco de dados, mas o arquivo "
                           "XML não foi gravado: ") +
                           QString::fromUtf8(e.what());
    }
    progresso(100);
    r.Finalizou = true;
    r.Offline = true;
    r.Imprime = true;
    return r;
}

TResultadoEmissaoNFCe TServicoEmissaoNFCe::EmiteNFCeLista(fn::TVizeNFe& comp, int venda) {
    // the list's right, before any row of the note is written
    core::ExigeDireito(sessao_, QStringLiteral("Venda.GeraNFe"));
    TResultadoEmissaoNFCe r;
    data::TConnection& banco = sessao_.Banco();
    if (parametroEmissao(banco, "VERSAODF", sessao_.Empresa).toInt() < 3)
        throw ENFCe(QStringLiteral("Versão NFCe\r\nInforme a Versão do NFCE "));
    comp.NotasFiscais().Clear();
    comp.Configuracoes().Geral().SetModeloDF(fn::moNFCe);
    TServicoNFCe nfce(sessao_, TOpcoesNFCe::ListaVendas());
    nfce.ValidaNCM = ValidaNCM;
    TLinhasNFCe linhas;
    const int master = nfce.GravaNFCe(venda, &linhas); // the sale read once, with the rows
    r.Master = master;
    r.Situacao = QStringLiteral("G");
    if (linhas.Itens.empty()) {
        data::TTransactionGuard g(banco);
        ExcluiNFCeVenda(banco, master);
        g.Commit();
        throw ENFCe(QStringLiteral("Gerar NFCe\r\n") + QString::fromUtf8(kSemItensNFCe));
    }
    nfce.PreencheNFCe(comp, linhas, QStringLiteral("ON"), instante());
    ExigeCestNFCe(comp.NotasFiscais().Items(0).NFe());
    const QString erros = ValidaRegrasNFCe(comp);
    if (!erros.isEmpty()) {
        r.Mensagens << erros << QStringLiteral("Validação NFCe\r\nFalha ao Gerar NFCe.");
        return r;
    }
    fn::NotaFiscal& nota = comp.NotasFiscais().Items(0);
    guardaAssinada(comp, master);
    comp.LimparFalhasGravacao();
    bool semResposta = false;
    QString texto;
    try {
        if (comp.EnviarAssinadas(QStringLiteral("1"), true, false) &&
            comp.WebServices().Enviar().cStat() == 100) {
            finalizaAutorizada(comp, venda, master, r);
            return r;
        }
    } catch (const fiscal::EVizeDFeExceptionTimeOut& e) {
        semResposta = true;
        texto = e.Message();
    } catch (const Exception& e) {
        texto = e.Message();
    }
    const auto& ws = comp.WebServices();
    const int envio = ws.Enviar().cStat();
    const int retorno = ws.Retorno().cStat();
    // The list settles only an authorised note and an unconfirmed duplicate; any other answer
    // leaves the row "G" with its number for the next attempt.
    switch (DespachaRespostaNFCe(comp, semResposta, texto)) {
    case TDesfechoNFCe::Autorizada:
        finalizaAutorizada(comp, venda, master, r);
        return r;
    case TDesfechoNFCe::Cancelada:
        r.Mensagens << QStringLiteral("NFCe Cancelada.");
        return r;
    case TDesfechoNFCe::Denegada:
        r.Mensagens << QStringLiteral("NFCe Denegada.");
        return r;
    case TDesfechoNFCe::Duplicada: {
        if (envio == 563 || retorno == 563) {
            r.Mensagens << QStringLiteral("NFCe Inutilizada.");
            return r;
        }
        if (envio == 206 || retorno == 206) break;
        data::TTransactionGuard g(banco);
        GravaSituacaoNFCeVenda(banco, {master, venda, {}, {}, {}, nota.NFe().Ide.dEmi}, QStringLiteral("D"));
        g.Commit();
        r.Situacao = QStringLiteral("D");
        const bool doEnvio = envio == 204 || envio == 539 || retorno == 0;
        r.Mensagens << QStringLiteral("Retorno NFCe\r\nRetorno:") +
                           QString::number(doEnvio ? envio : retorno) + QStringLiteral("\r\n - ") +
                           (doEnvio ? ws.Enviar().xMotivo() : ws.Retorno().xMotivo())
                    << QStringLiteral("NFCe Duplicidade.");
        return r;
    }
    case TDesfechoNFCe::Rejeitada:
    case TDesfechoNFCe::SemResposta:
        break;
    }
    const bool doRetorno = retorno != 0;
    r.Mensagens << QStringLiteral("Retorno:") + QString::number(doRetorno ? retorno : envio) +
                       QStringLiteral(" - ") + (doRetorno ? ws.Retorno().xMotivo() : ws.Enviar().xMotivo()) +
                       QStringLiteral("\r\nErro: ") + texto;
    return r;
}

int TServicoEmissaoNFCe::GravaLinhas(int venda) {
    TServicoNFCe nfce(sessao_);
    nfce.ValidaNCM = ValidaNCM;
    return nfce.GravaNFCe(venda);
}

QVariantMap TServicoEmissaoNFCe::Nota(int master) const {
    return TServicoNFCe(sessao_).Master(master);
}

} // namespace qelt::dfe
