/*
 * Sends signed CT-e documents and brings the resulting protocols back into them. TCTeRecepcao
 * sends either a batch, answered with a receipt, or one document, answered with its protocol at
 * once. For a batch, TCTeRetRecepcao then queries the receipt until processing ends and applies
 * the protocols, while TCTeRecibo only queries it once. The services work on the caller's document
 * list by reference and match protocols to documents by key. Both ways of applying a protocol
 * check the digest first, then fill procCTe, and end in GerarProcessado for the processed ones.
 */
#include "fiscal/cte/ws/CTeRecepcao.h"

#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/documentos/Descompactar.h"
#include "fiscal/cte/CTe.h"
#include "fiscal/cte/ws/Conhecimentos.h"
#include "fiscal/cte/ws/VizeCTe.h"
#include "fiscal/cte/xml/CTeW.h"

#include <algorithm>

namespace qelt::fiscal::cte {

namespace {

// 500 × 1024. Compared with the text as it will travel, so after compression and Base64 where
// these apply.
constexpr qsizetype kTamanhoMaximoDados = 512000;

const QString kNsRecepcao = QLatin1String(kNameSpaceCTeW);

// The first document decides for the whole list. The configured version serves when the list is
// empty or the document's version is not a known one.
TVersaoCTe VersaoDaLista(const TConhecimentos& lista, TVersaoCTe configurada) {
    if (lista.Count() == 0) return configurada;
    bool ok = false;
    const TVersaoCTe v = DblToVersaoCTe(ok, lista[0].CTe().infCTe.versao);
    return ok ? v : configurada;
}

// The document's root element as its signed text holds it, declaration and trailing text
// left out.
QString ElementoDocumento(const QString& assinado) {
    // The first tag in this order that occurs wins, with plain CTe tried last. Text with none of
    // them gives an empty string.
    for (const char* tag : {"CTeOS", "CTeSimp", "GTVe", "CTe"}) {
        const QStringList achados = ElementosBrutosCTe(assinado, QLatin1String(tag));
        if (!achados.isEmpty()) return achados.first();
    }
    return {};
}

QString MaximoExcedido(TModeloCTe modelo, int quantidade) {
    QString texto;
    switch (modelo) {
    case moCTeOS:
        texto = QStringLiteral("ERRO: Conjunto de CT-e OS transmitidos (máximo de 1 CT-e OS) excedido. ");
        break;
    case moCTeSimp:
        texto = QStringLiteral(
            "ERRO: Conjunto de CT-e Simplificado transmitidos (máximo de 1 CT-e Simplificado) excedido. ");
        break;
    case moGTVe:
        texto = QStringLiteral("ERRO: Conjunto de GTV-e transmitidos (máximo de 1 GTV-e) excedido. ");
        break;
    default:
        texto = QStringLiteral("ERRO: Conjunto de CT-e transmitidos (máximo de 1 CT-e) excedido. ");
        break;
    }
    return texto + QStringLiteral("Quantidade atual: ") + QString::number(quantidade);
}

// Raised only after every protocol of the answer was checked against its document, so that a
// mismatch leaves the whole list as it was.
void ConferirDigest(const TConfiguracoesCTe& conf, const Conhecimento& doc, const QString& digVal) {
    const QString digest = doc.CTe().signature.DigestValue;
    // Checked only when the setting asks for it and the answer carries a digest; a protocol
    // without one passes.
    if (conf.Geral().ValidarDigest && !digVal.isEmpty() && digVal != digest)
        throw EVizeCTeException(QStringLiteral("DigestValue do documento ") + doc.NumID() +
                                QStringLiteral(" não confere."));
}

// The processed document of a protocol becomes the document's text and is saved as the
// settings say.
void GerarProcessado(TVizeCTe& comp, Conhecimento& doc, const QString& xmlProt, const QString& versao,
                     const TGeradorOpcoes& opcoes) {
    TProcCTe proc;
    // The signed text is preferred, the original being used only when there is none. The
    // declaration goes because the text is placed inside another root element.
    proc.XML_CTe = XmlCTeSemDeclaracao(doc.XMLAssinado().isEmpty() ? doc.XMLOriginal() : doc.XMLAssinado());
    proc.XML_prot = xmlProt;
    proc.Versao = versao;
    proc.Gerador.Opcoes = opcoes;
    proc.GerarXML();
    // If nothing was generated the document keeps its former text, and that is what gets saved
    // below.
    if (!proc.Gerador.ArquivoFormatoXML.isEmpty()) doc.SetXMLOriginal(proc.Gerador.ArquivoFormatoXML);
    GravarConhecimentoProcessado(comp, doc);
}

QString LogRecibo(const TRetConsReciDFe& r, bool completo) {
    QString modelo = QStringLiteral(
        "Versão Layout: %s \r\nAmbiente: %s \r\nVersão Aplicativo: %s \r\nRecibo: %s \r\nStatus Código: %s "
        "\r\nStatus Descrição: %s \r\nUF: %s \r\n");
    if (completo) modelo += QStringLiteral("cMsg: %s \r\nxMsg: %s \r\n");
    // The values follow the order of the placeholders; the last two have a placeholder only when
    // completo is set.
    return FormatarLogDFe(modelo,
                          {r.versao, AmbienteLogDFe(r.tpAmb), r.verAplic, r.nRec, QString::number(r.cStat),
                           r.xMotivo, CodigoUFToUF(r.cUF), QString::number(r.cMsg), r.xMsg});
}

} // namespace

// Looks up the address for a list by its first document and hands the environment and the state
// back through tpAmb and cUF. An empty list falls back to the configured model and state.
void TCTeWebService::LerServicoDoLote(const TConhecimentos& lista, TVersaoCTe AVersao,
                                      TpcnTipoAmbiente& tpAmb, int& cUF) {
    TConfiguracoesCTe& c = Conf();
    TModeloCTe modelo = c.Geral().ModeloDF();
    if (lista.Count() == 0) {
        cUF = c.WebServices().UFCodigo();
    } else {
        const TCTe& cte = lista[0].CTe();
        bool ok = false;
        const TModeloCTe m = StrToModeloCTe(ok, QString::number(cte.ide.modelo));
        if (ok) modelo = m;
        // The CT-e type outranks the model number, so both the simplified CT-e and its substitute
        // go to the simplified service.
        if (cte.ide.tpCTe == tcCTeSimp || cte.ide.tpCTe == tcSubstCTeSimpl) modelo = moCTeSimp;
        cUF = cte.ide.cUF;
        // Stops a test document from reaching the production address, or the reverse. Only the
        // first document of the list is compared.
        if (cte.ide.tpAmb != c.WebServices().Ambiente)
            throw EVizeCTeException(
                QStringLiteral("Ambiente do XML (tpAmb) é diferente do configurado no Componente "
                               "(Configuracoes.WebServices.Ambiente)"));
    }
    tpAmb = c.WebServices().Ambiente;
    LerServico(ModeloCTeToPrefixo(modelo), UFServico(cUF), tpAmb, FPLayout, VersaoCTeToDbl(AVersao));
}

// ---------------------------------------------------------------------------------------

TCTeRecepcao::TCTeRecepcao(TVizeCTe* AOwner, TConhecimentos& AConhecimentos)
    : TCTeWebService(AOwner), conhecimentos_(AConhecimentos) {
    TCTeRecepcao::Clear();
}

void TCTeRecepcao::Clear() {
    TCTeWebService::Clear();
    FPStatus = stCTeRecepcao;
    FPLayout = LayCTeRecepcao;
    FPArqEnv = QStringLiteral("env-lot");
    FPArqResp = QStringLiteral("rec");
    LimparLote(FPConfiguracoes);
    // Fresh answer objects for each run, so that no field of an earlier answer shows through in
    // the next one. References to the old ones end here.
    retLote_ = std::make_unique<TretEnvDFe>();
    retSincrono_ = std::make_unique<TRetConsSitCTe>(FPVersaoServico);
}

// The one switch between batch and single sending: the message form, the SOAP header, the reading
// of the answer, the log and the file names all follow it. Sincrono must therefore not change
// between the request and its answer.
bool TCTeRecepcao::Lote3() const {
    return Conf().Geral().ModeloDF() == moCTe && !Sincrono;
}

void TCTeRecepcao::InicializarServico() {
    // Layout 4.00 has no batch here. This comes first because Lote3, DefinirURL and
    // DefinirServicoEAction depend on Sincrono.
    if (Layout400()) Sincrono = true;
    // Has to be set before DefinirURL runs, which looks up the address with this version.
    versaoDF_ = VersaoDaLista(conhecimentos_, Conf().Geral().VersaoDF());
    TCTeWebService::InicializarServico();
    // Batch and CT-e OS keep the header before layout 4.00; the single-document kinds never
    // have one.
    const TModeloCTe modelo = Conf().Geral().ModeloDF();
    const bool cabecalho = !Layout400() && (Lote3() || modelo == moCTeOS);
    // Assigned after the base call, so the choice made here stands. A synchronous CT-e before
    // 4.00, for example, gets no header.
    FPHeaderElement = cabecalho ? QStringLiteral("cteCabecMsg") : QString();
}

// The layout is chosen first because LerServicoDoLote looks the address up with FPLayout.
void TCTeRecepcao::DefinirURL() {
    switch (Conf().Geral().ModeloDF()) {
    case moCTeOS:
        FPLayout = LayCTeRecepcaoOS;
        break;
    case moCTeSimp:
        FPLayout = LayCTeRecepcaoSimp;
        break;
    case moGTVe:
        FPLayout = LayCTeRecepcaoGTVe;
        break;
    default:
        FPLayout = Sincrono ? LayCTeRecepcaoSinc : LayCTeRecepcao;
        break;
    }
    LerServicoDoLote(conhecimentos_, versaoDF_, tpAmb_, cUF_);
}

// Service and action names are spelled exactly as each service has them, including CTe against Cte
// and cteRecepcaoOS against cteOSRecepcao. The simplified CT-e has the same V4 name whatever the
// layout.
void TCTeRecepcao::DefinirServicoEAction() {
    const bool v4 = Layout400();
    switch (Conf().Geral().ModeloDF()) {
    case moCTeOS:
        if (v4)
            DefinirServico(QStringLiteral("CTeRecepcaoOSV4"), QStringLiteral("cteRecepcaoOS"));
        else
            DefinirServico(QStringLiteral("CteRecepcaoOS"), QStringLiteral("cteOSRecepcao"));
        break;
    case moCTeSimp:
        DefinirServico(QStringLiteral("CTeRecepcaoSimpV4"), QStringLiteral("cteRecepcaoSimp"));
        break;
    case moGTVe:
        DefinirServico(v4 ? QStringLiteral("CTeRecepcaoGTVeV4") : QStringLiteral("CTeRecepcaoGTVe"),
                       QStringLiteral("cteRecepcaoGTVe"));
        break;
    default:
        if (!Sincrono)
            DefinirServico(QStringLiteral("CteRecepcao"), QStringLiteral("cteRecepcaoLote"));
        else if (v4)
            DefinirServico(QStringLiteral("CTeRecepcaoSincV4"), QStringLiteral("cteRecepcao"));
        else
            DefinirServico(QStringLiteral("CteRecepcaoSinc"), QStringLiteral("cteRecepcaoSinc"));
        break;
    }
}

void TCTeRecepcao::DefinirDadosMsg() {
    const TModeloCTe modelo = Conf().Geral().ModeloDF();
    const TArquivosConfCTe& a = Conf().Arquivos();
    // The signed text is on disk before it leaves: an answer lost on the way is settled by
    // querying the key against this file, never by sending again.
    for (int i = 0; i < conhecimentos_.Count(); ++i) {
        Conhecimento& doc = conhecimentos_[i];
        // Skipped when the settings want processed documents only, and for a document not signed
        // yet.
        if (a.Salvar && !a.SalvarApenasCTeProcessados && !doc.XMLAssinado().isEmpty())
            CTe().GravarCopia(doc.CalcularNomeArquivoCompleto(), doc.XMLAssinado(), QString(), true);
    }
    if (Lote3()) {
        QString documentos;
        // The elements are joined as their signed texts hold them; writing them anew could break
        // the signatures.
        for (int i = 0; i < conhecimentos_.Count(); ++i)
            documentos += ElementoDocumento(conhecimentos_[i].XMLAssinado());
        FPDadosMsg = QStringLiteral("<enviCTe xmlns=\"") + kNsRecepcao + QStringLiteral("\" versao=\"") +
                     FPVersaoServico + QStringLiteral("\"><idLote>") + Lote() + QStringLiteral("</idLote>") +
                     documentos + QStringLiteral("</enviCTe>");
    } else {
        // A single-document service takes one document per call, so two or more are refused and
        // not cut down to the first.
        if (conhecimentos_.Count() > 1) GerarException(MaximoExcedido(modelo, conhecimentos_.Count()));
        FPDadosMsg =
            conhecimentos_.Count() > 0 ? ElementoDocumento(conhecimentos_[0].XMLAssinado()) : QString();
        // CT-e OS and the simplified CT-e are compressed only from layout 4.00 on; CT-e and GTV-e
        // are compressed whenever they travel alone.
        const bool compactar = modelo == moGTVe || modelo == moCTe || Layout400();
        if (compactar) {
            // Keeps the readable request, since FPDadosMsg holds only Base64 of the compressed
            // bytes from here on.
            msgUnZip_ = FPDadosMsg;
            FPDadosMsg = QString::fromLatin1(CompactarGZip(FPDadosMsg.toUtf8()).toBase64());
        }
    }
    // The message gives whole kilobytes: 600000 characters are reported as 585.
    if (FPDadosMsg.size() > kTamanhoMaximoDados)
        GerarException(QStringLiteral("Tamanho do XML de Dados superior a 500 Kbytes. Tamanho atual: ") +
                       QString::number(FPDadosMsg.size() / 1024) + QStringLiteral(" Kbytes"));
    // Drops the receipt of an earlier sending; otherwise GerarPrefixoArquivo would name the new
    // files after it.
    recibo_.clear();
}

bool TCTeRecepcao::TratarResposta() {
    // Each reception service wraps its answer in an element of its own name, so all of them are
    // offered here.
    FPRetWS =
        ExtrairRetorno({QStringLiteral("cteRecepcaoLoteResult"), QStringLiteral("cteRecepcaoOSResult"),
                        QStringLiteral("cteOSRecepcaoResult"), QStringLiteral("cteRecepcaoOSCTResult"),
                        QStringLiteral("cteRecepcaoSincResult"), QStringLiteral("CTeRecepcaoGTVeResult"),
                        QStringLiteral("cteRecepcaoSimpResult"), QStringLiteral("cteRecepcaoResult")});
    VerificarSemResposta();
    FPRetWS = TextoRespostaDFe(FPRetWS);
    // A batch answer brings only the receipt. The documents stay as they are until TCTeRetRecepcao
    // fetches their protocols.
    if (Lote3()) {
        const bool recebido = LerLoteRecebido(*retLote_, FPRetWS);
        FPMsg = xMotivo_;
        return recebido;
    }

    QStringList raizes;
    switch (Conf().Geral().ModeloDF()) {
    case moCTeOS:
        raizes = {QStringLiteral("retCTeOS"), QStringLiteral("retEnviOS"), QStringLiteral("retConsReciCTe")};
        break;
    case moCTeSimp:
        raizes = {QStringLiteral("retCTeSimp")};
        break;
    case moGTVe:
        raizes = {QStringLiteral("retGTVe")};
        break;
    default:
        raizes = {QStringLiteral("retCTe")};
        break;
    }
    QString texto = FPRetWS;
    // The first root that occurs in the answer is renamed, opening and closing tags alike, so that
    // the reader of situation answers can parse it. The change is made on a copy, and FPRetWS
    // keeps the answer as received.
    for (const QString& raiz : raizes) {
        if (!texto.contains(raiz)) continue;
        texto.replace(raiz, QStringLiteral("retConsSitCTe"), Qt::CaseInsensitive);
        break;
    }
    TRetConsSitCTe& r = *retSincrono_;
    r.XmlRetorno = texto;
    r.LerXml();
    LerResposta(r);
    // The protocol's status outranks the one around it: an outer 104 with a protocol of 100 leaves
    // 100 in cStat_.
    cStat_ = r.protCTe.cStat > 0 ? r.protCTe.cStat : r.cStat;
    xMotivo_ = r.protCTe.xMotivo.isEmpty() ? r.xMotivo : r.protCTe.xMotivo;
    FPMsg = xMotivo_;
    // Without a processed protocol no document is touched; the status and reason above tell why.
    if (!TVizeCTe::cStatProcessado(r.protCTe.cStat)) return false;

    protocolo_ = r.protCTe.nProt;
    Conhecimento* doc = conhecimentos_.DaChave(r.protCTe.chDFe);
    // The authority processed a document that is not in the list: still a success, with nothing to
    // update.
    if (!doc) return true;
    // Must come before the fields below are filled, so that a mismatch raises while the document
    // is unchanged.
    ConferirDigest(Conf(), *doc, r.protCTe.digVal);
    TProcCTe& p = doc->CTe().procCTe;
    p.cStat = r.protCTe.cStat;
    p.tpAmb = r.tpAmb;
    p.verAplic = r.verAplic;
    p.chCTe = r.protCTe.chDFe;
    p.dhRecbto = r.protCTe.dhRecbto;
    p.nProt = r.protCTe.nProt;
    p.digVal = r.protCTe.digVal;
    p.xMotivo = r.protCTe.xMotivo;
    TGeradorOpcoes opcoes;
    AjustarOpcoes(opcoes);
    // The protocol goes in as the answer's own text, not rebuilt from the fields read above.
    GerarProcessado(CTe(), *doc, r.XMLprotCTe, FPVersaoServico, opcoes);
    return true;
}

QString TCTeRecepcao::GerarMsgLog() {
    if (Lote3()) {
        const TretEnvDFe& r = *retLote_;
        return FormatarLogDFe(
            QStringLiteral(
                "Versão Layout: %s \r\nAmbiente: %s \r\nVersão Aplicativo: %s \r\nStatus Código: %s "
                "\r\nStatus Descrição: %s \r\nUF: %s \r\nRecibo: %s \r\nRecebimento: %s \r\n"
                "Tempo Médio: %s \r\n"),
            {r.versao, AmbienteLogDFe(r.tpAmb), r.verAplic, QString::number(r.cStat), r.xMotivo,
             CodigoUFToUF(r.cUF), r.infRec.nRec, DataHoraLogDFe(r.infRec.dhRecbto),
             QString::number(r.infRec.tMed)});
    }
    const TRetConsSitCTe& r = *retSincrono_;
    // The protocol's status and reason are logged for the plain CT-e model only; the other models
    // log those of the answer's root.
    const bool sincrono = Conf().Geral().ModeloDF() == moCTe;
    const int cStat = sincrono && r.protCTe.cStat > 0 ? r.protCTe.cStat : r.cStat;
    const QString motivo = sincrono ? r.protCTe.xMotivo : r.xMotivo;
    return FormatarLogDFe(
        QStringLiteral(
            "Versão Layout: %s \r\nAmbiente: %s \r\nVersão Aplicativo: %s \r\nStatus Código: %s \r\n"
            "Status Descrição: %s \r\nUF: %s \r\ndhRecbto: %s \r\nchCTe: %s \r\n"),
        {r.versao, AmbienteLogDFe(r.tpAmb), r.verAplic, QString::number(cStat), motivo, CodigoUFToUF(r.cUF),
         DataHoraLogDFe(r.protCTe.dhRecbto), r.chCTe});
}

// Besides giving the prefix it sets FPArqResp, so that name is right only after this call. For
// single sending it is "pro-rec" when there is a receipt and "pro-lot" otherwise.
QString TCTeRecepcao::GerarPrefixoArquivo() {
    if (Lote3()) return Lote();
    if (!Recibo().isEmpty()) {
        FPArqResp = QStringLiteral("pro-rec");
        return Recibo();
    }
    FPArqResp = QStringLiteral("pro-lot");
    return Lote();
}

// ---------------------------------------------------------------------------------------

TCTeReciboBase::TCTeReciboBase(TVizeCTe* AOwner, TConhecimentos& AConhecimentos)
    : TCTeWebService(AOwner), conhecimentos_(AConhecimentos) {
    TCTeReciboBase::Clear();
}

void TCTeReciboBase::Clear() {
    TCTeWebService::Clear();
    FPLayout = LayCTeRetRecepcao;
    FPArqEnv = QStringLiteral("ped-rec");
    FPArqResp = QStringLiteral("pro-rec");
    LimparRecibo(FPConfiguracoes);
    retorno_ = std::make_unique<TRetConsReciDFe>(QStringLiteral("CTe"));
}

void TCTeReciboBase::InicializarServico() {
    // Read before the base initialisation for the same reason as in TCTeRecepcao: DefinirURL needs
    // it.
    versaoDF_ = VersaoDaLista(conhecimentos_, Conf().Geral().VersaoDF());
    TCTeWebService::InicializarServico();
}

void TCTeReciboBase::DefinirURL() {
    FPLayout = LayCTeRetRecepcao;
    LerServicoDoLote(conhecimentos_, versaoDF_, tpAmb_, cUF_);
}

void TCTeReciboBase::DefinirServicoEAction() {
    DefinirServico(QStringLiteral("CteRetRecepcao"), QStringLiteral("cteRetRecepcao"));
}

void TCTeReciboBase::DefinirDadosMsg() {
    TConsReciDFe c(FPVersaoServico, QStringLiteral("xmlns=\"") + kNsRecepcao + u'"', QStringLiteral("CTe"));
    // The environment comes from a hook the derived services fill; TCTeRetRecepcao answers with
    // the configured one.
    c.tpAmb = AmbientePedido();
    c.nRec = Recibo();
    AjustarOpcoes(c.Gerador.Opcoes);
    c.GerarXML();
    FPDadosMsg = c.Gerador.ArquivoFormatoXML;
}

// The part both receipt services share. It leaves the status in cStat_, and each TratarResposta
// then judges it by its own rule.
void TCTeReciboBase::LerResposta() {
    FPRetWS = ExtrairRetorno({QStringLiteral("cteRetRecepcaoResult")});
    VerificarSemResposta();
    FPRetWS = TextoRespostaDFe(FPRetWS);
    LerRecibo(FPRetWS);
    FPMsg = xMotivo_;
}

// ---------------------------------------------------------------------------------------

TCTeRetRecepcao::TCTeRetRecepcao(TVizeCTe* AOwner, TConhecimentos& AConhecimentos)
    : TCTeReciboBase(AOwner, AConhecimentos) {
    // The base constructor has already run its own Clear, so retorno_ exists here and holds no
    // protocols yet. This call adds the status of this service.
    TCTeRetRecepcao::Clear();
}

void TCTeRetRecepcao::Clear() {
    // The documents the previous answer matched lose its protocol data.
    if (retorno_) {
        // Has to happen before the base Clear, which replaces retorno_ and with it the keys that
        // tell which documents to reset.
        for (int i = 0; i < retorno_->ProtDFe.Count(); ++i) {
            Conhecimento* doc = conhecimentos_.DaChave(retorno_->ProtDFe.Items(i).chDFe);
            if (!doc) continue;
            TProcCTe& p = doc->CTe().procCTe;
            p.verAplic.clear();
            p.chCTe.clear();
            p.dhRecbto = QDateTime();
            p.nProt.clear();
            p.digVal.clear();
            p.xMotivo.clear();
            p.cStat = 0;
        }
    }
    TCTeReciboBase::Clear();
    FPStatus = stCTeRetRecepcao;
}

TpcnTipoAmbiente TCTeRetRecepcao::AmbientePedido() const {
    return Conf().WebServices().Ambiente;
}

bool TCTeRetRecepcao::TratarResposta() {
    LerResposta();
    // True means that the batch is still being processed and should be asked for again, not that
    // it succeeded. Executar repeats on this value.
    return cStat_ == 105;
}

bool TCTeRetRecepcao::Executar() {
    CTe().SetStatus(stCTeRetRecepcao);
    bool emProcessamento = false;
    try {
        const TWebServicesConf& ws = Conf().WebServices();
        os::TRelogio& relogio = *CTe().RelogioEspera;
        relogio.Esperar(int(ws.AguardarConsultaRet));
        // Intervals below 1000 are raised to 1000: a setting of 500 waits 1000.
        const int intervalo = int(std::max<quint32>(ws.IntervaloTentativas(), 1000));
        emProcessamento = TCTeWebService::Executar();
        // The repetitions come on top of the first query, so with Tentativas at 5 the receipt is
        // queried up to 6 times.
        for (int repeticoes = 0; emProcessamento && repeticoes < ws.Tentativas(); ++repeticoes) {
            relogio.Esperar(intervalo);
            emProcessamento = TCTeWebService::Executar();
        }
    } catch (...) {
        // The component must not stay marked as busy when a query raises; the exception then goes
        // on to the caller.
        CTe().SetStatus(stCTeIdle);
        throw;
    }
    CTe().SetStatus(stCTeIdle);
    // Protocols are applied only for 104. A batch still at 105 after the last attempt gives false
    // and leaves the documents alone.
    return cStat_ == 104 ? AplicarProtocolos() : false;
}

bool TCTeRetRecepcao::AplicarProtocolos() {
    const TProtDFeCollection& prots = retorno_->ProtDFe;
    if (prots.Count() > 0) {
        xMotivo_ = prots.Items(0).xMotivo;
        FPMsg = xMotivo_;
    }
    // A separate pass before the one that writes: checking inside the second loop could raise with
    // some documents already updated and saved.
    for (int i = 0; i < prots.Count(); ++i)
        if (const Conhecimento* doc = conhecimentos_.DaChave(prots.Items(i).chDFe))
            ConferirDigest(Conf(), *doc, prots.Items(i).digVal);
    for (int i = 0; i < prots.Count(); ++i) {
        const TProtDFeCollectionItem& prot = prots.Items(i);
        Conhecimento* doc = conhecimentos_.DaChave(prot.chDFe);
        if (!doc) continue;
        TProcCTe& p = doc->CTe().procCTe;
        p.tpAmb = prot.tpAmb;
        p.verAplic = prot.verAplic;
        p.chCTe = prot.chDFe;
        p.dhRecbto = prot.dhRecbto;
        p.nProt = prot.nProt;
        p.digVal = prot.digVal;
        p.cStat = prot.cStat;
        p.xMotivo = prot.xMotivo;
        // A refused document has its status and reason recorded above, but only a processed one
        // gets new XML and a file.
        if (TVizeCTe::cStatProcessado(prot.cStat)) {
            TGeradorOpcoes opcoes;
            AjustarOpcoes(opcoes);
            GerarProcessado(CTe(), *doc, prot.XMLprotDFe, FPVersaoServico, opcoes);
        }
    }
    bool algumConfirmado = false;
    QString pendentes;
    // Goes through the whole list, not the protocols, so a document the answer did not mention is
    // reported as pending too.
    for (int i = 0; i < conhecimentos_.Count(); ++i) {
        const Conhecimento& doc = conhecimentos_[i];
        if (doc.Confirmado()) {
            algumConfirmado = true;
            continue;
        }
        // A document numbered 12 with status 204 gives a line beginning "12->204-", followed by
        // its message.
        pendentes += QString::number(doc.CTe().ide.nCT) + QStringLiteral("->") +
                     QString::number(doc.cStat()) + u'-' + doc.Msg() + QStringLiteral("\r\n");
    }
    if (!pendentes.isEmpty()) FPMsg = QStringLiteral("Conhecimento(s) não confirmados:\r\n") + pendentes;
    if (prots.Count() > 0) {
        // The service takes over the data of the first protocol, so after this cStat_ no longer
        // holds the 104 of the batch. Executar has tested that value before calling.
        chaveCTe_ = prots.Items(0).chDFe;
        protocolo_ = prots.Items(0).nProt;
        cStat_ = prots.Items(0).cStat;
    }
    // One confirmed document is enough for true; the others are then named in FPMsg.
    return algumConfirmado;
}

QString TCTeRetRecepcao::GerarMsgLog() {
    return LogRecibo(*retorno_, true);
}

QString TCTeRetRecepcao::GerarPrefixoArquivo() {
    return Recibo();
}

// ---------------------------------------------------------------------------------------

TCTeRecibo::TCTeRecibo(TVizeCTe* AOwner, TConhecimentos& AConhecimentos)
    : TCTeReciboBase(AOwner, AConhecimentos) {
    TCTeRecibo::Clear();
}

void TCTeRecibo::Clear() {
    TCTeReciboBase::Clear();
    FPStatus = stCTeRecibo;
}

bool TCTeRecibo::TratarResposta() {
    LerResposta();
    // Here the finished batch is the success, the reverse of TCTeRetRecepcao, whose true asks for
    // another query. The protocols stay in retorno_ and are not applied to the documents.
    return cStat_ == 104;
}

QString TCTeRecibo::GerarMsgLog() {
    return LogRecibo(*retorno_, false);
}

} // namespace qelt::fiscal::cte
