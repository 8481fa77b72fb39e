/*
 * Sends the component's notes as one batch and puts the returned protocol into its note, and
 * supplies the version, address and protocol handling that the receipt queries share. The batch
 * version is fixed first, the address step then chooses between the authorisation and the older
 * reception layout, and the service name and message steps depend on that choice. The answer takes
 * one of two paths: a receipt to be queried later, or a protocol that is applied at once. The
 * first note speaks for the whole batch in version, model, state and environment.
 */
#include "fiscal/nfe/ws/NFeRecepcao.h"

#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/core/documentos/Descompactar.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/core/xml/Leitor.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VizeNFe.h"
#include "fiscal/nfe/ws/NotaProcessada.h"
#include "fiscal/nfe/xml/NFeW.h"

namespace qelt::fiscal::nfe {

namespace {

constexpr int kMaximoNFe = 50;
constexpr int kMaximoNFCe = 1;
// Compared with the length of the finished message, after any compression: 512000 characters are
// 500 times 1024.
constexpr qsizetype kTamanhoMaximoDados = 512000;

const QString kDeclaracaoLote = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

// The batch and receipt texts name files: a separator or any other sign outside letters,
// digits, '-' and '_' must not lead the file elsewhere.
QString LoteNoNomeDeArquivo(const QString& texto) {
    // Works on a copy and keeps the length, replacing sign by sign: "12/3" becomes "12_3".
    QString r = texto;
    for (QChar& c : r)
        if (!c.isLetterOrNumber() && c != u'-' && c != u'_') c = u'_';
    return r;
}

} // namespace

// Only the first note is consulted, so a batch is expected to hold notes of a single layout
// version.
TpcnVersaoDF VersaoDoLoteNFe(TNotasFiscais& notas, TpcnVersaoDF configurada) {
    if (notas.Count() == 0) return configurada;
    return VersaoNumeroToVersaoDF(notas[0].NFe().infNFe.Versao);
}

TDestinoLoteNFe DestinoDoLoteNFe(TNotasFiscais& notas, const TConfiguracoesNFe& conf) {
    TDestinoLoteNFe d;
    if (notas.Count() == 0) {
        d.modelo = conf.Geral().ModeloDF();
        d.cUF = conf.WebServices().UFCodigo();
        return d;
    }
    const TNFe& nfe = notas[0].NFe();
    // Model 65 gives NFC-e; every other number is treated as NF-e.
    d.modelo = nfe.Ide.modelo == 65 ? moNFCe : moNFe;
    d.cUF = nfe.Ide.cUF;
    // The check reads the first note alone and throws before an address is looked up, so a batch
    // whose first note is for another environment is not sent.
    if (nfe.Ide.tpAmb != conf.WebServices().Ambiente)
        throw EVizeNFeException(
            QStringLiteral("Ambiente do XML (tpAmb) é diferente do configurado no Componente "
                           "(Configuracoes.WebServices.Ambiente)"));
    return d;
}

void AplicarProtocoloNFe(TVizeNFe& comp, NotaFiscal& nota, const TProtDFeCollectionItem& prot,
                         const QString& versao) {
    // This comes before any change, so a mismatch leaves the note as it was. A protocol without a
    // digest passes, as does every protocol when ValidarDigest is off.
    if (comp.Configuracoes().Geral().ValidarDigest && !prot.digVal.isEmpty() &&
        prot.digVal != nota.NFe().signature.DigestValue)
        throw EVizeNFeException(QStringLiteral("DigestValue do documento ") + nota.NumID() +
                                QStringLiteral(" não confere."));
    TProcNFe& p = nota.NFe().procNFe;
    // The fields are copied for every status, so a rejected note also carries its code and reason,
    // while its XML stays unchanged.
    CopiarProtocolo(prot, p);
    p.XML_prot = prot.XMLprotDFe;
    if (TVizeNFe::CstatDenegado(prot.cStat)) {
        // the denied note with its protocol is what must be kept; it is filed by the caller,
        // never among the authorised ones
        const QString proc = GerarNFeProc(nota.XMLAssinado(), prot.XMLprotDFe, versao);
        if (!proc.isEmpty()) nota.SetXMLOriginal(proc);
        return;
    }
    if (!TVizeNFe::CstatProcessado(prot.cStat)) return;
    const QString proc = GerarNFeProc(nota.XMLAssinado(), prot.XMLprotDFe, versao);
    if (proc.isEmpty()) return;
    // The processed text must be in the note before the saving step, which is handed only the
    // note. When no processed text could be built, the method has already returned and nothing is
    // saved.
    nota.SetXMLOriginal(proc);
    GravarNotaProcessada(comp, nota);
}

void TNFeServicoLote::InicializarServico() {
    // Set before the base step, because VersaoDoLayout answers with this field and would otherwise
    // still report the previous batch's version.
    versaoDF_ = VersaoDoLoteNFe(notas_, Conf().Geral().VersaoDF());
    TNFeWebService::InicializarServico();
    // The else branch matters when the same object sends a ve400 batch and then an older one: the
    // header element emptied for the first has to come back.
    if (versaoDF_ == ve400)
        FPHeaderElement.clear();
    else
        FPHeaderElement = FPOldHeaderElement;
}

// FPLayout is decided here and read by DefinirServicoAnterior and by the batch message, so this
// step has to run before both.
void TNFeServicoLote::DefinirURL() {
    const TDestinoLoteNFe d = DestinoDoLoteNFe(notas_, Conf());
    FPLayout = NFe().EhAutorizacao(versaoDF_, d.modelo, d.cUF) ? layoutAutorizacao_ : layoutRecepcao_;
    LerServico(d.modelo, UFServico(d.cUF), Conf().WebServices().Ambiente, FPLayout, VersaoDFToDbl(versaoDF_));
}

// Only the reception layout has a service name of its own, with the action equal to the service;
// the authorisation layout follows the base rule.
void TNFeServicoLote::DefinirServicoAnterior() {
    if (FPLayout != layoutRecepcao_) {
        TNFeWebService::DefinirServicoAnterior();
        return;
    }
    FPServico = GetUrlWsdl() + QLatin1String(servicoRecepcao_);
    FPSoapAction = FPServico;
}

TNFeRecepcao::TNFeRecepcao(TVizeNFe* AOwner, TNotasFiscais& ANotasFiscais)
    : TNFeServicoLote(AOwner, ServicoNFe(stNFeRecepcao), ANotasFiscais, LayNfeAutorizacao, "NfeRecepcao2") {
    TNFeRecepcao::Clear();
}

// Both answer objects are recreated, so neither pointer is null after construction and GerarMsgLog
// can read either one even before an answer was parsed.
void TNFeRecepcao::Clear() {
    TNFeWebService::Clear();
    LimparLote(FPConfiguracoes);
    retSincrono_ = std::make_unique<TRetConsSitNFe>(QString());
    retAssincrono_ = std::make_unique<TretEnvDFe>();
}

void TNFeRecepcao::InicializarServico() {
    const int n = notas_.Count();
    // The limit follows the configured model, not the notes' own. NFC-e also switches Sincrono on,
    // which overrides what the caller had set.
    if (Conf().Geral().ModeloDF() == moNFCe) {
        Sincrono = true;
        if (n > kMaximoNFCe)
            GerarExceptionSempre(
                QStringLiteral(
                    "ERRO: Conjunto de NFC-e transmitidas (máximo de 1 NFC-e) excedido. Quantidade atual: ") +
                QString::number(n));
    } else if (n > kMaximoNFe) {
        GerarExceptionSempre(
            QStringLiteral(
                "ERRO: Conjunto de NF-e transmitidas (máximo de 50 NF-e) excedido. Quantidade atual: ") +
            QString::number(n));
    }
    TNFeServicoLote::InicializarServico();
}

void TNFeRecepcao::DefinirURL() {
    tpAmb_ = Conf().WebServices().Ambiente;
    TNFeServicoLote::DefinirURL();
}

void TNFeRecepcao::DefinirServicoEAction() {
    TNFeServicoLote::DefinirServicoEAction();
    if (Zipado) {
        // The suffix is appended to the action the base step has just set: "ZIP" for ve400,
        // "LoteZip" for older versions. The else branch resets the body element in case the
        // previous sending was zipped.
        FPSoapAction += versaoDF_ == ve400 ? QStringLiteral("ZIP") : QStringLiteral("LoteZip");
        FPBodyElement = QStringLiteral("nfeDadosMsgZip");
    } else {
        FPBodyElement = QStringLiteral("nfeDadosMsg");
    }
}

void TNFeRecepcao::DefinirParamsIntegrador() {
    TNFeServicoLote::DefinirParamsIntegrador();
    if (UsaIntegrador() && notas_.Count() > 0) ParametrosNFCeIntegrador(notas_[0].NFe());
}

void TNFeRecepcao::DefinirDadosMsg() {
    // The indSinc element is left out only for a batch on the reception layout, of a model other
    // than NFC-e, whose version is not above ve300.
    const bool indSinc =
        FPLayout == LayNfeAutorizacao || Conf().Geral().ModeloDF() == moNFCe || versaoDF_ > ve300;
    QString notas;
    for (int i = 0; i < notas_.Count(); ++i) {
        NotaFiscal& n = notas_[i];
        const QString assinado = n.XMLAssinado();
        // The folder of sent notes gets a note only as the settings ask (its signing already
        // wrote it there then): an unanswered or refused note is no note sent. Callers keep the
        // signed note they send in their own store.
        const TArquivosConfNFe& arquivos = Conf().Arquivos();
        if (arquivos.Salvar && !arquivos.SalvarApenasNFeProcessadas)
            NFe().GravarCopia(n.CalcularNomeArquivoCompleto(), assinado, QString(), true);
        // Cuts the note out of whatever surrounds it, such as a declaration or a processed
        // wrapper. "<NFe" has 4 characters, so with a = 10 and b = 50 the slice starts at 14 and
        // takes 36 characters. The note's own attributes and signature are copied untouched, which
        // the signature needs to remain valid.
        const qsizetype a = assinado.indexOf(QLatin1String("<NFe"));
        const qsizetype b = a < 0 ? -1 : assinado.indexOf(QLatin1String("</NFe>"), a);
        if (a < 0 || b < 0) continue;
        notas += QStringLiteral("<NFe") + assinado.mid(a + 4, b - a - 4) + QStringLiteral("</NFe>");
    }
    FPDadosMsg =
        QStringLiteral("<enviNFe xmlns=\"") + QLatin1String(kNameSpaceNFe) + QStringLiteral("\" versao=\"") +
        FPVersaoServico + QStringLiteral("\"><idLote>") + Lote() + QStringLiteral("</idLote>") +
        (indSinc ? QStringLiteral("<indSinc>") + (Sincrono ? u'1' : u'0') + QStringLiteral("</indSinc>")
                 : QString()) +
        notas + QStringLiteral("</enviNFe>");
    // The declaration is added only here, since the compressed text is a document of its own.
    // Base64 turns the binary result into text that can stand inside the XML body.
    if (Zipado)
        FPDadosMsg = QString::fromLatin1(CompactarGZip((kDeclaracaoLote + FPDadosMsg).toUtf8()).toBase64());
    // The division drops the remainder: 512001 characters are refused although the message shows
    // 500 Kbytes.
    if (FPDadosMsg.size() > kTamanhoMaximoDados)
        GerarExceptionSempre(
            QStringLiteral("Tamanho do XML de Dados superior a 500 Kbytes. Tamanho atual: ") +
            QString::number(FPDadosMsg.size() / 1024) + QStringLiteral(" Kbytes"));
    // A receipt from an earlier sending must not be taken for this one's.
    recibo_.clear();
}

// Setting Sincrono is not enough: an NF-e batch older than ve310 is still answered with a receipt.
// Parsing, log and file prefix all ask here, so they agree on which answer object is in use.
bool TNFeRecepcao::CaminhoAssincrono() const {
    return !Sincrono || (Conf().Geral().ModeloDF() == moNFe && versaoDF_ < ve310);
}

bool TNFeRecepcao::TratarResposta() {
    ReceberRetorno();
    const QString texto = TextoRespostaDFe(FPRetWS);
    if (CaminhoAssincrono()) {
        const bool recebido = LerLoteRecebido(*retAssincrono_, texto);
        FPMsg = xMotivo_;
        return recebido;
    }

    // The synchronous answer is read with the reader of the status query, so its root is renamed
    // to the one that reader is given. The replacement covers the opening and closing tags alike.
    QString sit = texto;
    if (sit.contains(QLatin1String("retEnviNFe"), Qt::CaseInsensitive))
        sit.replace(QLatin1String("retEnviNFe"), QLatin1String("retConsSitNFe"), Qt::CaseInsensitive);
    else
        sit.replace(QLatin1String("retConsReciNFe"), QLatin1String("retConsSitNFe"), Qt::CaseInsensitive);
    retSincrono_ = std::make_unique<TRetConsSitNFe>(QString());
    TRetConsSitNFe& r = *retSincrono_;
    r.XmlRetorno = sit;
    r.LerXml();
    LerResposta(r);
    dhRecbto_ = r.dhRecbto;
    recibo_ = r.nRec;
    // The note's own status wins over the batch's: with 104 for the batch and 100 in the protocol,
    // cStat_ becomes 100. Without a protocol status the batch's code stays, which is how a refused
    // batch is reported.
    cStat_ = r.protNFe.cStat > 0 ? r.protNFe.cStat : r.cStat;
    xMotivo_ = !r.protNFe.xMotivo.isEmpty() ? r.protNFe.xMotivo : r.xMotivo;
    FPMsg = xMotivo_;
    const bool ok = r.cStat == 104 && TVizeNFe::CstatProcessado(r.protNFe.cStat);
    // A denied note goes on to receive its number and protocol, but the method still returns false
    // for it.
    const bool denegada = r.cStat == 104 && TVizeNFe::CstatDenegado(r.protNFe.cStat);
    if (!ok && !denegada) return false;
    protocolo_ = r.protNFe.nProt;
    // A key that matches no note in the list skips this block, without changing the result.
    if (NotaFiscal* nota = NotaDaChave(notas_, r.protNFe.chDFe)) {
        TProtDFeCollectionItem prot;
        CopiarProtocolo(r.protNFe, prot);
        // The synchronous answer states its environment and application once, for the batch.
        prot.tpAmb = r.tpAmb;
        prot.verAplic = r.verAplic;
        prot.XMLprotDFe = r.XMLprotNFe;
        AplicarProtocoloNFe(NFe(), *nota, prot, FPVersaoServico);
    }
    return ok;
}

QString TNFeRecepcao::GerarMsgLog() {
    if (!CaminhoAssincrono()) {
        const TRetConsSitNFe& r = *retSincrono_;
        return FormatarLogDFe(
            QStringLiteral(
                "Versão Layout: %s \r\nAmbiente: %s \r\nVersão Aplicativo: %s \r\nStatus Código: %s "
                "\r\nStatus Descrição: %s \r\nUF: %s \r\ndhRecbto: %s \r\nchNFe: %s \r\n"),
            {r.versao, AmbienteLogDFe(r.tpAmb), r.verAplic, QString::number(r.protNFe.cStat),
             r.protNFe.xMotivo, CodigoUFToUF(r.cUF),
             r.dhRecbto.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")), r.chNFe});
    }
    const TretEnvDFe& r = *retAssincrono_;
    return FormatarLogDFe(
        QStringLiteral(
            "Versão Layout: %s \r\nAmbiente: %s \r\nVersão Aplicativo: %s \r\nStatus Código: %s \r\n"
            "Status Descrição: %s \r\nUF: %s \r\nRecibo: %s \r\nRecebimento: %s \r\nTempo Médio: %s \r\n"),
        {r.versao, AmbienteLogDFe(r.tpAmb), r.verAplic, QString::number(r.cStat), r.xMotivo,
         CodigoUFToUF(r.cUF), r.infRec.nRec, DataHoraLogDFe(r.infRec.dhRecbto),
         QString::number(r.infRec.tMed)});
}

// Also sets FPArqResp, so calling it has an effect beyond the returned name. In the synchronous
// case a receipt number, when there is one, names the file in place of the batch number; the
// receipt path leaves FPArqResp alone.
QString TNFeRecepcao::GerarPrefixoArquivo() {
    if (CaminhoAssincrono()) return LoteNoNomeDeArquivo(Lote());
    if (!Recibo().isEmpty()) {
        FPArqResp = QStringLiteral("pro-rec");
        return LoteNoNomeDeArquivo(Recibo());
    }
    FPArqResp = QStringLiteral("pro-lot");
    return LoteNoNomeDeArquivo(Lote());
}

} // namespace qelt::fiscal::nfe
