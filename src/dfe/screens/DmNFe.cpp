/*
 * Runs one NF-e component for the screens: it applies the company's settings, calls the tax
 * authority's web services, prints and e-mails notes, and stores the answers in the master rows.
 * Most operations follow one path: ConfiguraNFe, emptying the component's note list or event
 * batch, loading the given XML, the service or printout call, then the write through
 * servicoMaster. They share the component's loaded notes, event batch and attached printout, so
 * each operation clears or replaces what it uses and must finish before the next starts.
 * ImprimirNFCeRelatorio is the exception, working on a component of its own.
 */
#include "dfe/screens/DmNFe.h"

#include "dados/Dados.h"
#include "dados/SegredosConfiguracao.h"
#include "dfe/FabricaNFe.h"
#include "dfe/ParametrosNFe.h"
#include "dfe/screens/FrmStatus.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/eventos/EventoNFe.h"
#include "fiscal/nfe/ws/WebServices.h"
#include "platform/Exception.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <array>

namespace qelt::dfe {

// Points to the module constructed last, and is null before the first one and after that one is
// destroyed.
TdmNFe* dmNFe = nullptr;

namespace {

using posprinter::TPosPrinterModelo;
using namespace qelt::fiscal;
using namespace qelt::fiscal::nfe;

// Spaces around the number are ignored. With a default of 5, " 7 " gives 7, while "" and "abc"
// give 5. A typed "0" or a negative number counts as a number and does not fall back.
int NumeroOuPadraoNFe(const QString& texto, int padrao) {
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? n : padrao;
}

// Raises when the data module is not there, so callers can use the reference without testing for
// null.
core::TDados& DadosNFe() {
    if (!core::Dados) throw Exception(QStringLiteral("Módulo de dados não iniciado."));
    return *core::Dados;
}

// An empty result means the status has no message. VIZeNFeStatusChange relies on that to tell the
// statuses that show the window from those that do not.
QString TextoStatusNFe(TStatusVIZeNFe status) {
    switch (status) {
    case stNFeStatusServico:
        return QStringLiteral("Verificando Status do servico...");
    case stNFeRecepcao:
        return QStringLiteral("Enviando dados da NFe...");
    case stNFeRetRecepcao:
        return QStringLiteral("Recebendo dados da NFe...");
    case stNFeConsulta:
        return QStringLiteral("Consultando NFe...");
    case stNFeCancelamento:
        return QStringLiteral("Enviando cancelamento de NFe...");
    case stNFeInutilizacao:
        return QStringLiteral("Enviando pedido de Inutilização...");
    case stNFeRecibo:
        return QStringLiteral("Consultando Recibo de Lote...");
    case stNFeCadastro:
        return QStringLiteral("Consultando Cadastro...");
    case stNFeEmail:
        return QStringLiteral("Enviando Email...");
    case stNFeCCe:
        return QStringLiteral("Enviando Carta de Correção...");
    case stNFeEvento:
        return QStringLiteral("Enviando Evento...");
    default:
        return {};
    }
}

} // namespace

namespace {

// The first note of the list the XML was loaded into; an unreadable text loads none.
NotaFiscal& NotaCarregadaNFe(TVizeNFe& comp) {
    // Without this check, a load that produced no note would go on to index an empty list.
    if (comp.NotasFiscais().Count() == 0)
        throw Exception(QStringLiteral("Nenhuma Nota Fiscal Eletrônica Informada!"));
    return comp.NotasFiscais()[0];
}

} // namespace

// With a context the module works on the context's component; without one it creates and owns its
// own. proprio_ has to be initialised before VIZeNFe, because the second initialiser dereferences
// the first.
TdmNFe::TdmNFe(QObject* parent, core::TContextoAplicacao* contexto)
    : QObject(parent), proprio_(contexto ? nullptr : std::make_unique<TVizeNFe>()),
      VIZeNFe(contexto ? contexto->InstanciaNFe() : *proprio_) {
    dmNFe = this;
    TConfiguracoesNFe& cfg = VIZeNFe.Configuracoes();
    // The component receives the addresses of this object's members here and in the next lines,
    // and a callback that captures this. The destructor has to take every one of them back.
    VIZeNFe.SetMAIL(&VIZeMail1);
    VIZeNFe.SetIntegrador(&VIZeIntegrador1);
    // The receipt-roll printout is the starting choice. The Impressora methods attach another one
    // before printing.
    VIZeNFe.SetDANFE(&VIZeNFeDANFCeFortes1);
    VIZeNFe.OnStatusChange = [this](TVizeDFe& s) { VIZeNFeStatusChange(s); };
    cfg.Geral().ExibirErroSchema = false;
    cfg.Geral().SetFormatoAlerta(kFormatoAlertaPadrao);
    cfg.Geral().ValidarDigest = false;
    cfg.Geral().AtualizarXMLCancelado = true;
    cfg.Geral().VersaoQRCode = veqr000;
    cfg.Arquivos().SepararPorCNPJ = true;
    cfg.Arquivos().SetSepararPorMes(true);
    cfg.WebServices().SetUF(QStringLiteral("SP"));
    cfg.WebServices().AguardarConsultaRet = 0;
    cfg.WebServices().QuebradeLinha = QStringLiteral("|");
    cfg.RespTec().IdCSRT = 0;

    VIZeNFeDANFCeFortesA41.Layout.Formato = printouts::danfe::TFormatoDANFCe::fdA4;
    VIZeNFeDANFCeFortesA41.Layout.ImprimeTributos = false;
    VIZeNFeDANFCeFortesA41.Layout.QRCodeLateral = true;
    VIZeNFeDANFCeFortesA41.Layout.ItemUmaLinha = true;
    VIZeNFeDANFCeFortes1.Layout.Formato = printouts::danfe::TFormatoDANFCe::fdBobina80;
    VIZeNFeDANFCeFortes1.Layout.ImprimeNomeFantasia = true;
    VIZeNFeDANFCeFortes1.Layout.QRCodeLateral = true;
    VIZeNFeDANFCeFortes1.Layout.ItemUmaLinha = false;
    // Both ESC/POS printouts drive the same printer object, so a change to its port, model or
    // columns reaches both.
    for (printouts::danfe::TVizeNFeDANFeESCPOS* e : {&VIZeNFeDANFeESCPOS1, &VIZeNFeDANFeESCPOS2}) {
        e->PosPrinter = &VIZePosPrinter1;
        e->Opcoes.ImprimeNomeFantasia = true;
        e->Opcoes.ImprimeDescAcrescItem = false;
        e->Opcoes.EspacoFinal = 5;
        e->Opcoes.ItemUmaLinha = true;
        e->Opcoes.QRCodeLateral = true;
    }
    VIZePosPrinter1.Modelo = TPosPrinterModelo::ppEscPosEpson;
    // The same 42 that ImpressoraBobina falls back on when the terminal gives neither columns nor
    // a roll width.
    VIZePosPrinter1.ColunasFonteNormal = 42;
    VIZePosPrinter1.ConfigQRCode = posprinter::TConfigQRCode{2, 6, 0};
    VIZePosPrinter1.LinhasEntreCupons = 5;

    VIZeMail1.Mail.Tentativas = 3;
    VIZeMail1.Mail.Charset = QStringLiteral("UTF-8");
    VIZeMail1.Mail.OnMailProcess = [this](const net::TVizeMail& m, net::TMailStatus s) {
        VIZeMail1MailProcess(m, s);
    };
    VIZeIntegrador1.ArqLOG = QStringLiteral("LOG.TXT");
}

TdmNFe::~TdmNFe() {
    // the context's component outlives the module and its printouts
    VIZeNFe.OnStatusChange = nullptr;
    // These pointers lead to members that are destroyed as soon as this body ends, so a component
    // that lives on must hold none of them.
    VIZeNFe.SetDANFE(nullptr);
    VIZeNFe.SetMAIL(nullptr);
    VIZeNFe.SetIntegrador(nullptr);
    VIZeMail1.Mail.OnMailProcess = nullptr;
    // A module created later may have taken the global over; its pointer must survive this one's
    // end.
    if (dmNFe == this) dmNFe = nullptr;
}

TServicoNotaMaster TdmNFe::servicoMaster() const {
    return TServicoNotaMaster(core::TSessao(&DadosNFe().Conexao));
}

// Reads one settings column of the current company, or of idEmpresa when the current company is 0.
// ConfiguraNFe picks the company in the same way, so both look at the same row.
QString TdmNFe::campoConfig(const char* campo) {
    core::TDados& d = DadosNFe();
    core::TSessao sessao(&d.Conexao);
    sessao.Empresa = d.EmpresaAtual() ? d.EmpresaAtual() : d.idEmpresa;
    // as stored now: the settings may have changed since the data module's query was opened
    return CampoParametrosNFe(sessao, QLatin1String(campo));
}

// Reloads the company's parameter row and applies it to a component. When there is no row it
// either raises or, with AvisaSemParametros, shows the message and returns false before the
// component is touched. The remaining steps depend on the flags in op.
bool TdmNFe::ConfiguraNFe(const QString& Tipo, const TOpcoesConfiguraNFe& op) {
    core::TDados& d = DadosNFe();
    const int empresa = d.EmpresaAtual() ? d.EmpresaAtual() : d.idEmpresa;
    // Closing and opening again forces a fresh read, so settings changed since the last call take
    // effect now.
    d.qryConfig.Close();
    d.qryConfig.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(empresa);
    d.qryConfig.Open();
    d.qryConsulta.Close();
    d.qryConsulta.SetSQL(QStringLiteral("SELECT CONTINGENCIA, PORTA, MODELO, NVIAS, IMPRIME, USAGAVETA "
                                        "FROM VENDAS_TERMINAIS WHERE NOME = :NOME"));
    d.qryConsulta.ParamByName(QStringLiteral("NOME")).SetAsString(d.Getcomputer());
    d.qryConsulta.Open();
    if (d.qryConfig.IsEmpty()) {
        if (!op.AvisaSemParametros)
            throw Exception(QStringLiteral("Configure os parâmetros para emissão do NFe/NFCe!"));
        ui::ShowMessage(QStringLiteral("Configure os parametros para emissão do NFCe!"));
        return false;
    }

    // A caller can have another component set up from the same parameters. The integrator passed
    // below is this module's own in either case.
    TVizeNFe& comp = op.Componente ? *op.Componente : VIZeNFe;
    core::TSessao sessao(&d.Conexao);
    sessao.Empresa = empresa;
    // Secrets are kept enciphered; one stored before that reads as it stands.
    const TParametrosNFe p = ConfiguraNFeDaEmpresa(
        sessao, comp, Tipo, &VIZeIntegrador1, [](const QString& s) { return core::LeSegredoConfiguracao(s); },
        op);

    // One unset value among the three is enough to write all three, taken from what the component
    // holds after configuration. The query is then reopened so that qryConfig shows the stored
    // values.
    if (op.GravaPadroesVazios && (!p.Aguardar || !p.Intervalo || !p.Tentativas)) {
        const fiscal::TWebServicesConf& ws = comp.Configuracoes().WebServices();
        GravaPadroesParametrosNFe(DadosNFe().Conexao, empresa, int(ws.AguardarConsultaRet),
                                  int(ws.IntervaloTentativas()), ws.Tentativas());
        d.qryConfig.Close();
        d.qryConfig.Open();
    }
    // A missing certificate only warns. The configuration still counts as done and the method goes
    // on to return true.
    if (op.CarregaCertificado) {
        // a file, its data, an address or a serial number in the store: what signing goes by
        if (comp.SSL().TemCertificado())
            comp.SSL().CarregarCertificado();
        else
            ui::ShowMessage(QStringLiteral("Atenção\r\nNenhum certificado encontrado!\r\nA função de Gerar "
                                           "NFCe e NFe para o pedido não irá funcionar."));
    }
    if (op.TextosDANFE) {
        // the texts as they stand now, not as the module read them at start-up
        d.qryParametro.Close();
        d.qryParametro.Open();
        // The cast gives null when no printout is attached or when it is of another family, and
        // the texts are then skipped.
        if (auto* danfe = dynamic_cast<printouts::danfe::TVizeDANFeBase*>(comp.DANFE()))
            textosDoSistema(*danfe);
    }
    return true;
}

void TdmNFe::AtualizaNFeMaster(const QString& chave, const QString& protocolo, const QString& xml,
                               const QString& situacao, const QString& flag, int codigo) {
    servicoMaster().AtualizaNFeMaster({chave, protocolo, xml, situacao, flag}, codigo);
}

void TdmNFe::AtualizaNFCeMaster(const QString& chave, const QString& protocolo, const QString& xml,
                                const QString& situacao, const QString& flag, int codigo) {
    servicoMaster().AtualizaNFCeMaster({chave, protocolo, xml, situacao, flag}, codigo);
}

// Asks the authority about the given XML and brings the master row up to date when the note is
// authorised. Returns true when a row was written. Another Tipo still gets its XML saved and its
// PDF made, but the result is false.
bool TdmNFe::RecuperaNFe(int Codigo, const QString& XML, double TRIB_FED, double TRIB_EST, double TRIB_MUN,
                         const QString& Tipo) {
    ConfiguraNFe(Tipo);
    // Attaches the A4 NF-e printout for either type of note. The tax amounts set further down go
    // to that same object, so ImprimirPDF uses them.
    ImpressoraA4NFe(Tipo);
    VIZeNFe.NotasFiscais().Clear();
    VIZeNFe.NotasFiscais().LoadFromString(XML);
    VIZeNFe.Consultar();
    const TNFeConsulta& consulta = VIZeNFe.WebServices().Consulta();
    // 100 is the authority's code for an authorised note. Any other answer raises here, before a
    // row or a file is written.
    if (consulta.cStat() != 100)
        throw Exception(QStringLiteral("Status:\r") + QString::number(consulta.cStat()) + u'-' +
                        consulta.XMotivo());

    NotaFiscal& nota = NotaCarregadaNFe(VIZeNFe);
    bool resultado = false;
    if (Tipo == QLatin1String("NFe") || Tipo == QLatin1String("NFCe")) {
        const QString chave = nota.NumID();
        const QString protocolo = nota.NFe().procNFe.nProt;
        const QString xml = nota.XMLAssinado();
        // "2" for an NF-e and "T" for an NFC-e are the two situations that imprimir treats as
        // authorised, so the values written here decide whether a later print also makes a PDF.
        if (Tipo == QLatin1String("NFe"))
            AtualizaNFeMaster(chave, protocolo, xml, QStringLiteral("2"), QStringLiteral("N"), Codigo);
        else
            AtualizaNFCeMaster(chave, protocolo, xml, QStringLiteral("T"), QStringLiteral("N"), Codigo);
        resultado = true;
    }
    // Comes after the database write, so a failure to save the file or the PDF leaves the master
    // row already updated.
    nota.GravarXML();
    VIZeNFeDANFeRL1.vTribFed = TRIB_FED;
    VIZeNFeDANFeRL1.vTribEst = TRIB_EST;
    VIZeNFeDANFeRL1.vTribMun = TRIB_MUN;
    // Replaces the PATHPDF_NFE folder that ImpressoraA4NFe has just set, so a recovered note's PDF
    // goes to PATHPDF.
    VIZeNFeDANFeRL1.PathPDF = campoConfig("PATHPDF");
    VIZeNFe.NotasFiscais().ImprimirPDF();
    return resultado;
}

// Voids the range nInicial to nFinal. It returns true when the authority accepts the request or
// says the numbers are voided already, and raises in every other case, so it never returns false.
bool TdmNFe::Inutilizar(const QString& Justificativa, const QString& CNPJ, const QString& Ano,
                        const QString& Modelo, const QString& Serie, int nInicial, int nFinal,
                        const QString& Tipo) {
    ConfiguraNFe(Tipo);
    if (!JustificativaSuficiente(Justificativa))
        throw Exception(QStringLiteral("Justificativa de Inutilização deve ter mais de 15 caracteres!"));
    // Taken as a reference outside the try block, so the catch below can still read the code the
    // authority answered with after the call has raised.
    TNFeInutilizacao& servico = VIZeNFe.WebServices().Inutilizacao();
    servico.Clear(); // the code of an earlier call must not answer for this one
    try {
        // Year, model and series arrive as text. Surrounding spaces are dropped, and a text that
        // is not a number becomes 0.
        VIZeNFe.WebServices().Inutiliza(CNPJ, Justificativa, Ano.trimmed().toInt(), Modelo.trimmed().toInt(),
                                        Serie.trimmed().toInt(), nInicial, nFinal);
    } catch (const std::exception&) {
        const int cStat = servico.cStat();
        if (cStat == 256) return true; // the numbers are voided already
        // Refused before the authority answered: the refusal's own text says why.
        if (cStat == 0) throw;
        // Code and reason are joined by a bar, as in "563|" followed by the reason, both here and
        // for a refusal that came back without an exception.
        throw Exception(QString::number(cStat) + u'|' + servico.xMotivo());
    }
    // 563 (a voiding of that range was asked already) is a refusal: nothing was voided by this
    // request, and the caller must not record the range as if it had been.
    if (servico.cStat() != 102) throw Exception(QString::number(servico.cStat()) + u'|' + servico.xMotivo());
    return true;
}

namespace {

// The reason of the event answer: the event's own one, else the batch's.
QString MotivoEventoNFe(const TVizeNFe& comp) {
    // Goes from the most specific text to the most general: the events of the batch sent, the
    // events of the answer, the answer as a whole, and last the service itself. It can still
    // return an empty text, which ErroDoEventoNFe provides for.
    const TEventoNFe& lote = comp.EventoNFe();
    for (int i = 0; i < lote.Evento.Count(); ++i)
        if (!lote.Evento[i].RetInfEvento.xMotivo.isEmpty()) return lote.Evento[i].RetInfEvento.xMotivo;
    const TRetEventoNFe& ret = comp.WebServices().EnvEvento().EventoRetorno();
    for (int i = 0; i < ret.retEvento.Count(); ++i)
        if (!ret.retEvento[i].RetInfEvento.xMotivo.isEmpty()) return ret.retEvento[i].RetInfEvento.xMotivo;
    return ret.xMotivo.isEmpty() ? comp.WebServices().EnvEvento().xMotivo() : ret.xMotivo;
}

// A batch the authority processed may still hold a refused event: that is no success.
void ExigirEventoRegistradoNFe(const TVizeNFe& comp) {
    // 135, 136 and 155 are the codes of a registered event. An event still at 0, with no answer,
    // raises like a refused one. An empty batch passes without a check, so the caller must have
    // added its event first.
    const TEventoNFe& lote = comp.EventoNFe();
    for (int i = 0; i < lote.Evento.Count(); ++i) {
        const int cStat = lote.Evento[i].RetInfEvento.cStat;
        if (cStat != 135 && cStat != 136 && cStat != 155) throw Exception(MotivoEventoNFe(comp));
    }
}

// Prefers the authority's reason to the exception's text. It never returns, so code after a catch
// block that calls it can rely on the try block having completed. The reason belongs to this call
// only if the batch and the service were cleared beforehand.
[[noreturn]] void ErroDoEventoNFe(const TVizeNFe& comp, const std::exception& e) {
    QString motivo = MotivoEventoNFe(comp);
    if (motivo.isEmpty()) {
        // The platform's own exception carries its message as a QString; any other one offers
        // bytes, read here as UTF-8.
        const auto* q = dynamic_cast<const Exception*>(&e);
        motivo = q ? q->Message() : QString::fromUtf8(e.what());
    }
    throw Exception(QStringLiteral("Erro:\r\n") + motivo);
}

} // namespace

// Sends a correction letter for the note with this key and prints the event once it is registered.
// Every failure up to the registration leaves as "Erro:" plus the reason, so the method returns
// true or raises.
bool TdmNFe::CartaCorrecao(const QString& Chave, const QString& CNPJ, int Sequencia, const QString& Texto,
                           const QString& Tipo) {
    ConfiguraNFe(Tipo);
    core::TDados& d = DadosNFe();
    QString cnpj = LimpaDocumentoNFe(CNPJ);
    // For a company registered as a natural person, the eleven digits of a CPF are filled up to
    // the length of a CNPJ: 12345678901 becomes 00012345678901.
    if (d.qryEmpresa.Active() && !d.qryEmpresa.IsEmpty() &&
        d.qryEmpresa.FieldByName(QStringLiteral("TIPO")).AsString() == QStringLiteral("FÍSICA"))
        cnpj = QStringLiteral("000") + cnpj;
    // The letter names its note itself: a note left loaded by an earlier task must not
    // stand in its way.
    VIZeNFe.NotasFiscais().Clear();
    // Both the batch and the service's last answer are emptied, because MotivoEventoNFe reads from
    // both and would otherwise report the reason of an earlier event.
    VIZeNFe.EventoNFe().Evento.Clear();
    VIZeNFe.WebServices().EnvEvento().Clear();
    TInfEvento& ev = VIZeNFe.EventoNFe().Evento.New()->InfEvento;
    ev.chNFe = Chave;
    ev.CNPJ = cnpj;
    ev.dhEvento = VIZeNFe.Relogio();
    ev.tpEvento = teCCe;
    ev.nSeqEvento = Sequencia;
    ev.detEvento.xCorrecao = Texto;
    ev.detEvento.SetxCondUso({});
    try {
        // A false result is turned into an exception so that it meets the thrown failures in the
        // catch below and leaves with the same prefix.
        if (!VIZeNFe.EnviarEvento(1)) throw Exception(MotivoEventoNFe(VIZeNFe));
        ExigirEventoRegistradoNFe(VIZeNFe);
    } catch (const std::exception& e) {
        ErroDoEventoNFe(VIZeNFe, e);
    }
    // A letter the authority registered stays registered: a printer failure reports itself.
    VIZeNFe.ImprimirEvento();
    return true;
}

// Works in two stages: it sends the cancellation event, then queries the note for its updated XML.
// A newly registered event is recorded between the two and gives true even if the query fails. A
// duplicate is recorded only when the query confirms it. The method never returns false.
bool TdmNFe::CancelaNFe(const QString& XML, const QString& Justificativa, int Codigo, const QString& Tipo,
                        const QString& Situacao) {
    ConfiguraNFe(Tipo);
    if (!JustificativaSuficiente(Justificativa))
        throw Exception(QStringLiteral("Justificativa de cancelamento deve ter mais de 15 caracteres!"));
    // No reason of an earlier event may stand for this one's.
    VIZeNFe.EventoNFe().Evento.Clear();
    VIZeNFe.WebServices().EnvEvento().Clear();
    // Key and answer are kept outside the try block because the second stage empties the note list
    // and still needs both.
    QString chave;
    TRetInfEvento resposta;
    try {
        VIZeNFe.NotasFiscais().Clear();
        VIZeNFe.NotasFiscais().LoadFromString(XML);
        chave = NotaCarregadaNFe(VIZeNFe).NumID();
        VIZeNFe.EventoNFe().idLote = 1;
        TInfEvento& ev = VIZeNFe.EventoNFe().Evento.New()->InfEvento;
        ev.dhEvento = VIZeNFe.Relogio();
        ev.tpEvento = teCancelamento;
        ev.detEvento.xJust = Justificativa;
        // The return value is not tested. The event's own cStat decides below, so that a 573 can
        // be told apart from a real refusal.
        VIZeNFe.EnviarEvento(1);
        resposta = VIZeNFe.EventoNFe().Evento[0].RetInfEvento;
    } catch (const std::exception& e) {
        ErroDoEventoNFe(VIZeNFe, e);
    }
    const bool registrado = resposta.cStat == 135 || resposta.cStat == 136 || resposta.cStat == 155;
    // 573: this very event was registered before (an earlier try whose answer or record was lost)
    const bool duplicado = resposta.cStat == 573;
    // An answer with no code, where cStat is 0, also ends here, before any row is changed.
    if (!registrado && !duplicado) throw Exception(QStringLiteral("Erro:\r\n") + MotivoEventoNFe(VIZeNFe));
    // The authority's register is the record: the note is cancelled here before anything else
    // is asked of it, so a situation query that fails or lags cannot leave it authorised.
    if (registrado)
        servicoMaster().GravaCancelamentoRegistrado(
            Tipo, Codigo,
            {chave, resposta.nProt, QString::fromUtf8(resposta.XML), Situacao, QStringLiteral("N")});

    // the situation query brings the note's XML as the authority now holds it
    QString semConsulta;
    // Failures in this block are kept as text and not raised, because a cancellation already
    // recorded must still be reported as done. That covers the query as well as the row updates
    // made after it.
    try {
        VIZeNFe.NotasFiscais().Clear();
        VIZeNFe.NotasFiscais().LoadFromString(XML);
        VIZeNFe.Consultar();
        const TNFeConsulta& consulta = VIZeNFe.WebServices().Consulta();
        // 101 is the authority's code for a cancelled note. Any other answer is not yet a
        // confirmation.
        if (consulta.cStat() == 101) {
            NotaFiscal& nota = NotaCarregadaNFe(VIZeNFe);
            // In the duplicate case nothing has been recorded so far, so the record is made now
            // with the protocol and answer of the query. The update that follows is common to both
            // cases.
            if (duplicado)
                servicoMaster().GravaCancelamentoRegistrado(
                    Tipo, Codigo,
                    {nota.NumID(), consulta.Protocolo(), consulta.RetWS(), Situacao, QStringLiteral("N")});
            if (Tipo == QLatin1String("NFe"))
                AtualizaNFeMaster(nota.NumID(), nota.NFe().procNFe.nProt, nota.XMLAssinado(), Situacao,
                                  QStringLiteral("N"), Codigo);
            else if (Tipo == QLatin1String("NFCe"))
                AtualizaNFCeMaster(nota.NumID(), nota.NFe().procNFe.nProt, nota.XMLAssinado(), Situacao,
                                   QStringLiteral("N"), Codigo);
            return true;
        }
        // A note the authority still shows as authorised gives a text starting with "100 - ",
        // which goes to the log or into the message below.
        semConsulta = QString::number(consulta.cStat()) + QStringLiteral(" - ") + consulta.XMotivo();
    } catch (const std::exception& e) {
        const auto* q = dynamic_cast<const Exception*>(&e);
        semConsulta = q ? q->Message() : QString::fromUtf8(e.what());
    }
    // From here on only the duplicate case continues to the exception, since its cancellation has
    // not been recorded in this call.
    if (registrado) {
        // recorded: the note's XML is brought up to date by a later query
        qWarning("Cancelamento registrado; consulta da nota %s sem confirmação: %s", qPrintable(chave),
                 qPrintable(semConsulta));
        return true;
    }
    throw Exception(QStringLiteral("Erro:\r\nO cancelamento desta nota já consta na SEFAZ (evento em "
                                   "duplicidade), mas a consulta da nota não o trouxe: %1\r\nTente "
                                   "novamente em alguns minutos.")
                        .arg(semConsulta));
}

// Puts qryTerminal on this computer's row and tells whether there is one. It must run before
// campoTerminal, which reads whatever row is current. The query is reopened only when it is
// closed, empty or on another computer's name.
bool TdmNFe::posicionaTerminal() {
    core::TDados& d = DadosNFe();
    data::TQuery& t = d.qryTerminal;
    const QString nome = d.Getcomputer();
    if (!t.Active() || t.IsEmpty() || t.FieldByName(QStringLiteral("NOME")).AsString() != nome) {
        t.Close();
        t.ParamByName(QStringLiteral("NOME")).SetAsString(nome);
        t.Open();
    }
    d.AbreTerminal();
    // Tested again after AbreTerminal, so the answer describes the row the query stands on at the
    // end.
    return !t.IsEmpty() && t.FieldByName(QStringLiteral("NOME")).AsString() == nome;
}

// A closed or empty query, an unknown column and a null value all give an empty text. Together
// with NumeroOuPadraoNFe this is how an absent setting ends up as its default.
QString TdmNFe::campoTerminal(const char* campo) const {
    const data::TQuery& t = DadosNFe().qryTerminal;
    if (!t.Active() || t.IsEmpty()) return {};
    const data::TField* f = t.FindField(QLatin1String(campo));
    return f && !f->IsNull() ? f->AsString() : QString();
}

// The common path of ImprimirNFe and ImprimirNFeA4: load the note, choose the printout by type and
// terminal, set the note's figures on it, then print and perhaps make the PDF.
void TdmNFe::imprimir(const QString& XML, const QString& Situacao, const QString& Tipo, double TRIBF,
                      double TRIBM, double TRIBE, bool sempreComPDF) {
    VIZeNFe.NotasFiscais().Clear();
    VIZeNFe.NotasFiscais().LoadFromString(XML);
    const bool temTerminal = posicionaTerminal();
    // "1" is the A4 printer (whose authorised notes also go to PDF); any other value of a
    // terminal's row, the receipt printer
    const bool a4 = temTerminal && campoTerminal("TIPOIMPRESSORA").trimmed() == QLatin1String("1");
    // Without a terminal row both flags are false: an NFC-e then prints on the A4 layout, and a
    // PDF is made only if sempreComPDF asks for it.
    const bool bobina = temTerminal && !a4;
    if (Tipo == QLatin1String("NFe")) {
        ImpressoraA4NFe(Tipo);
    } else if (Tipo == QLatin1String("NFCe")) {
        if (bobina)
            ImpressoraBobina(Tipo);
        else
            ImpressoraA4NFCe(Tipo);
        // Called once the printout is attached, because ConfiguraNFe works on whatever
        // comp.DANFE() holds at that moment.
        ConfiguraNFe(QStringLiteral("NFCe"));
    }
    // The figures are set only now because each printout is a separate object, and setting them
    // before the choice could put them on the wrong one.
    auto* danfe = dynamic_cast<printouts::danfe::TVizeDANFeBase*>(VIZeNFe.DANFE());
    if (danfe) {
        // Assigned in both directions, so the mark of a cancelled note does not stay on the
        // printout for the next one.
        danfe->Cancelada = Situacao == QLatin1String("3") || Situacao == QLatin1String("C");
        danfe->vTribFed = TRIBF;
        danfe->vTribEst = TRIBE;
        danfe->vTribMun = TRIBM;
    }
    VIZeNFe.NotasFiscais().Imprimir();
    // An authorised "T" note on a receipt terminal gets no PDF through ImprimirNFe but does
    // through ImprimirNFeA4. A cancelled "C" note gets none through either.
    if (Situacao == QLatin1String("2") || Situacao == QLatin1String("T"))
        if (sempreComPDF || a4) VIZeNFe.NotasFiscais().ImprimirPDF();
}

void TdmNFe::ImprimirNFe(const QString& XML, const QString& Situacao, const QString& Tipo, double TRIBF,
                         double TRIBM, double TRIBE) {
    imprimir(XML, Situacao, Tipo, TRIBF, TRIBM, TRIBE, false);
}

void TdmNFe::ImprimirNFeA4(const QString& XML, const QString& Situacao, const QString& Tipo, double TRIBF,
                           double TRIBM, double TRIBE) {
    // The last argument only adds the PDF of an authorised note. The printer is still the one the
    // terminal's row names.
    imprimir(XML, Situacao, Tipo, TRIBF, TRIBM, TRIBE, true);
}

// Prints from a local component and printout, so the note loaded in the module and its attached
// printout stay as they are. Layout, PDF folder and system texts are still taken from the module.
void TdmNFe::ImprimirNFCeRelatorio(const QString& XML, double TRIBF, double TRIBM, double TRIBE, bool comPDF,
                                   bool visualizar) {
    printouts::danfe::TVizeNFeDANFCe danfe;
    fiscal::nfe::TVizeNFe nfe; // after its printout: it goes first
    nfe.Configuracoes().Geral().SetModeloDF(fiscal::nfe::moNFCe);
    nfe.SetDANFE(&danfe);
    danfe.Layout = VIZeNFeDANFCeFortes1.Layout;
    danfe.MostraPreview = visualizar;
    danfe.PathPDF = campoConfig("PATHPDF");
    textosDoSistema(danfe);
    danfe.vTribFed = TRIBF;
    danfe.vTribEst = TRIBE;
    danfe.vTribMun = TRIBM;
    nfe.NotasFiscais().LoadFromString(XML, false);
    nfe.NotasFiscais().Imprimir();
    if (comPDF) nfe.NotasFiscais().ImprimirPDF();
}

// Fills in the software line, site and logo of a printout. With EMPRESA "Loja" and phones "1111"
// and "2222" the line reads "Loja | 1111 2222". With no parameter row only the separators remain.
void TdmNFe::textosDoSistema(printouts::danfe::TVizeDANFeBase& danfe) {
    const data::TQuery& par = DadosNFe().qryParametro;
    const auto campo = [&par](const char* c) {
        if (!par.Active() || par.IsEmpty()) return QString();
        const data::TField* f = par.FindField(QLatin1String(c));
        return f && !f->IsNull() ? f->AsString() : QString();
    };
    danfe.Sistema = campo("EMPRESA") + QStringLiteral(" | ") + campo("FONE1") + u' ' + campo("FONE2");
    danfe.Site = campo("SITE");
    const QString logo = campoConfig("LOGOMARCA").trimmed();
    // A path that is blank or does not lead to a file clears the logo, so one set earlier on this
    // printout does not linger.
    danfe.Logo = !logo.isEmpty() && QFileInfo(logo).isFile() ? logo : QString();
}

// The folder is read again at each call, so a changed setting applies to the next print.
void TdmNFe::ImpressoraA4NFe(const QString&) {
    VIZeNFe.SetDANFE(&VIZeNFeDANFeRL1);
    VIZeNFeDANFeRL1.PathPDF = campoConfig("PATHPDF_NFE");
    textosDoSistema(VIZeNFeDANFeRL1);
}

// Takes its folder from PATHPDF, where the other two printer methods use PATHPDF_NFE.
void TdmNFe::ImpressoraA4NFCe(const QString&) {
    VIZeNFe.SetDANFE(&VIZeNFeDANFCeFortesA41);
    VIZeNFeDANFCeFortesA41.PathPDF = campoConfig("PATHPDF");
    textosDoSistema(VIZeNFeDANFCeFortesA41);
}

// Sets the receipt printer up from the terminal's row. The printer is deactivated first and
// activated only after all settings are in place. Without a row each setting gets its default,
// since campoTerminal then returns empty texts.
void TdmNFe::ImpressoraBobina(const QString&) {
    VIZePosPrinter1.Desativar();
    posicionaTerminal();
    VIZeNFe.SetDANFE(&VIZeNFeDANFeESCPOS1);
    VIZeNFeDANFeESCPOS1.PathPDF = campoConfig("PATHPDF_NFE");
    const QString modelo = campoTerminal("MODELO");
    VIZePosPrinter1.Modelo = posprinter::ModeloPorNome(modelo);
    // The port keeps its case: device and file paths are case-sensitive here.
    VIZePosPrinter1.Porta = campoTerminal("PORTA").trimmed();
    VIZePosPrinter1.Velocidade = NumeroOuPadraoNFe(campoTerminal("VELOCIDADE"), 0);
    PaginaCodigo = StrToPaginaCodigo(campoTerminal("PAGINA_CODIGO"));
    VIZePosPrinter1.PaginaCodigo = PaginaCodigo;
    VIZePosPrinter1.EspacoEntreLinhas = NumeroOuPadraoNFe(campoTerminal("ESPACO_ENTRE_LINHAS"), 0);
    VIZePosPrinter1.LinhasEntreCupons = NumeroOuPadraoNFe(campoTerminal("LINHAS_ENTRE_CUPOM"), 5);
    textosDoSistema(VIZeNFeDANFeESCPOS1);
    // without typed columns a said roll gives them
    VIZePosPrinter1.LarguraBobina = NumeroOuPadraoNFe(campoTerminal("LARGURA_BOBINA"), 0);
    // The roll width has to be set before this line. With COLUNAS blank, a width of 80 gives 0
    // columns, leaving the count to the roll, and no width gives 42. A typed 48 stays 48 in both
    // cases.
    VIZePosPrinter1.ColunasFonteNormal =
        NumeroOuPadraoNFe(campoTerminal("COLUNAS"), VIZePosPrinter1.LarguraBobina > 0 ? 0 : 42);
    // Reads the margin as a number straight from the field, not through text, so decimals are
    // kept. A missing value gives 0, and a negative one such as -2.5 is raised to 0.
    const auto milimetros = [](const char* campo) {
        const data::TQuery& t = DadosNFe().qryTerminal;
        const data::TField* f = t.Active() && !t.IsEmpty() ? t.FindField(QLatin1String(campo)) : nullptr;
        return f && !f->IsNull() ? qMax(0.0, f->AsFloat()) : 0.0;
    };
    VIZePosPrinter1.MargemEsquerda = milimetros("MARGEM_ESQUERDA");
    VIZePosPrinter1.MargemDireita = milimetros("MARGEM_DIREITA");
    // the note is laid out inside the roll and its margins
    VIZeNFeDANFeESCPOS1.Opcoes.Colunas = VIZePosPrinter1.ColunasUteis();
    VIZePosPrinter1.ConfigLogo.KeyCode1 = NumeroOuPadraoNFe(campoTerminal("L1"), 32);
    VIZePosPrinter1.ConfigLogo.KeyCode2 = NumeroOuPadraoNFe(campoTerminal("L2"), 32);
    VIZePosPrinter1.ConfigLogo.FatorX = NumeroOuPadraoNFe(campoTerminal("L3"), 1);
    VIZePosPrinter1.ConfigLogo.FatorY = NumeroOuPadraoNFe(campoTerminal("L4"), 1);
    // The logo is the printer's stored one; the receipt text leaves it out.
    VIZeNFeDANFeESCPOS1.Opcoes.IgnorarLogo = true;
    VIZeNFeDANFeESCPOS1.Opcoes.ViaConsumidor = true;
    // Only an exact "S" puts the QR code at the side. A blank setting turns off the default given
    // in the constructor.
    VIZeNFeDANFeESCPOS1.Opcoes.QRCodeLateral = campoTerminal("QRCODE_LATERAL") == QLatin1String("S");
    VIZePosPrinter1.Ativar();
    // The logo stored in the printer goes out once here, with this terminal's key codes
    // and factors; the receipt itself leaves it out.
    VIZePosPrinter1.Imprimir(QStringLiteral("</logo>"));
}

// Matches the stored name without regard to case or outer spaces: " PC850 " gives pc850. A blank
// or unknown name gives pcNone and no error.
TVizePosPaginaCodigo TdmNFe::StrToPaginaCodigo(const QString& AValor) {
    static const std::array<std::pair<const char*, TVizePosPaginaCodigo>, 7> nomes{{{"pcNone", pcNone},
                                                                                    {"pc437", pc437},
                                                                                    {"pc850", pc850},
                                                                                    {"pc852", pc852},
                                                                                    {"pc860", pc860},
                                                                                    {"pcUTF8", pcUTF8},
                                                                                    {"pc1252", pc1252}}};
    const QString v = AValor.trimmed();
    for (const auto& [nome, valor] : nomes)
        if (v.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0) return valor;
    return pcNone;
}

// Looks a taxpayer up in the state's register. Blank arguments, a failed call and an answer
// without records all give nullopt, and exceptions are only logged. motivo is written only once
// the service has run, so otherwise it keeps the caller's text.
std::optional<TdmNFe::TCadastroIE> TdmNFe::ConsultaCadastroIE(const QString& aDocumento, const QString& aUF,
                                                              QString* motivo) {
    if (aDocumento.trimmed().isEmpty() || aUF.trimmed().isEmpty()) return std::nullopt;
    try {
        ConfiguraNFe(QStringLiteral("NFe"));
        TNFeConsultaCadastro& cad = VIZeNFe.WebServices().ConsultaCadastro();
        // Removes the answer of an earlier lookup, which could otherwise be taken for this one's.
        cad.Clear();
        cad.UF = aUF;
        const QString doc = LimpaDocumentoNFe(aDocumento);
        // The length tells the documents apart: the eleven digits of a CPF fall below 12, the
        // fourteen of a CNPJ do not.
        if (doc.size() < 12)
            cad.SetCPF(doc);
        else
            cad.SetCNPJ(doc);
        const bool ok = cad.Executar();
        if (motivo) *motivo = cad.xMotivo();
        if (!ok || cad.RetConsCad().InfCad.Count() == 0) return std::nullopt;
        // When the register returns several records, only the first is used.
        const TInfCadCollectionItem& reg = cad.RetConsCad().InfCad.Items(0);
        return TCadastroIE{reg.IE, reg.xRegApur};
    } catch (const std::exception& e) {
        qWarning("Consulta de cadastro: %s", e.what());
    }
    return std::nullopt;
}

// Returns the authority's reason text, which stays empty if the lookup did not run. The person's
// record is filled in only while it is being edited or inserted, and posting it is left to the
// screen.
QString TdmNFe::ConsultaIE(const QString& aDocumento, const QString& aUF) {
    QString resultado;
    const std::optional<TCadastroIE> reg = ConsultaCadastroIE(aDocumento, aUF, &resultado);
    data::TQuery& pessoa = DadosNFe().qryPessoas;
    const bool editando =
        pessoa.State() == data::TDataSetState::dsEdit || pessoa.State() == data::TDataSetState::dsInsert;
    if (reg && editando) {
        // Any regime other than NORMAL, a blank one included, is stored as SIMPLES; " Normal "
        // still counts as NORMAL.
        pessoa.FieldByName(QStringLiteral("REGIME_TRIBUTARIO"))
            .SetAsString(reg->Regime.trimmed().toUpper() == QLatin1String("NORMAL")
                             ? QStringLiteral("NORMAL")
                             : QStringLiteral("SIMPLES"));
        pessoa.FieldByName(QStringLiteral("IE")).SetAsString(LimpaDocumentoNFe(reg->IE));
    }
    return resultado;
}

void TdmNFe::EnviarEmal(const QString& email, const QString& Numero, const QString& XML,
                        const QString& Cliente) {
    core::TDados& d = DadosNFe();
    const data::TField* emailEmpresa = d.qryEmpresa.Active() && !d.qryEmpresa.IsEmpty()
                                           ? d.qryEmpresa.FindField(QStringLiteral("EMAIL"))
                                           : nullptr;
    const QString daEmpresa = emailEmpresa ? emailEmpresa->AsString().trimmed() : QString();
    // Without an e-mail address for the company nothing is sent, and the caller gets no error.
    if (daEmpresa.isEmpty()) return;
    const QStringList corpo{QStringLiteral("SEGUE EM ANEXO XML e DANFE NFE nº ") + Numero};
    VIZeNFe.NotasFiscais().Clear();
    VIZeNFe.NotasFiscais().LoadFromString(XML);
    core::TEmail conta;
    d.CarregaConfigEmail(conta);
    net::TVizeMail& m = VIZeMail1.Mail;
    m.FromName = Cliente;
    m.Host = conta.servidor;
    // A blank or non-numeric port falls back to 587, the usual mail submission port.
    m.Port = NumeroOuPadraoNFe(conta.porta, 587);
    m.Username = conta.usuario.toLower();
    m.From = conta.usuario.toLower();
    m.Password = conta.Senha;
    m.Charset = QStringLiteral("UTF-8");
    m.IsHTML = false;
    m.SetSSL = conta.SSL;
    m.SetTLS = conta.TLS;
    m.ConfirmacaoLeitura = true;
    // A blank recipient sends the message to the company's own address. Either address is put in
    // lower case.
    const QString para = (email.trimmed().isEmpty() ? daEmpresa : email.trimmed()).toLower();
    NotaCarregadaNFe(VIZeNFe).EnviarEmail(para, QStringLiteral("NFE-") + Cliente, corpo, true);
}

// Called by the component at each change of status during a service call. A status with a text
// shows the window, stIdle hides it, and any other leaves it as it is.
void TdmNFe::VIZeNFeStatusChange(TVizeDFe& Sender) {
    // The handler is attached only to VIZeNFe, which is a TVizeNFe, so the downcast holds.
    const TStatusVIZeNFe status = static_cast<TVizeNFe&>(Sender).Status();
    const QString texto = TextoStatusNFe(status);
    if (!texto.isEmpty()) {
        // The window is created at the first message and reused afterwards.
        if (!frmStatus_) frmStatus_ = std::make_unique<TfrmStatus>();
        frmStatus_->lblstatus->setText(texto);
        frmStatus_->show();
        frmStatus_->raise();
    } else if (status == stIdle && frmStatus_) {
        frmStatus_->hide();
    }
    // The service call still occupies this thread, so without this the new text would not be
    // painted until the call ended.
    QApplication::processEvents();
}

void TdmNFe::VIZeMail1MailProcess(const net::TVizeMail&, net::TMailStatus) {
    // Keeps the screens repainting while a message is being sent; the mail's own status is not
    // used.
    QApplication::processEvents();
}

} // namespace qelt::dfe
