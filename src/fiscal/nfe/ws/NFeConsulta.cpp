/*
 * Asks for the situation of one note by its access key and brings the answer back into the
 * program. The address and the request are built from the key; TratarResposta then parses the
 * answer, settles which protocol, date and message count, and hands them to AtualizarNota when the
 * list holds that note. AtualizarNota validates before it writes, rebuilds the processed XML and
 * saves the files. The raw answer stays in FPRetWS because the events are cut from it as text.
 * Chave, environment and protocol are shared through members, so DefinirURL has to run before the
 * request is composed.
 */
#include "fiscal/nfe/ws/NFeConsulta.h"

#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/documentos/EventosDFe.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VizeNFe.h"
#include "fiscal/nfe/ws/NFeRecepcao.h"
#include "fiscal/nfe/ws/NotaProcessada.h"
#include "fiscal/nfe/xml/NFeW.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace qelt::fiscal::nfe {

namespace {

// Opens the combined text kept in retDFe_.
const QString kDeclaracaoSituacao = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

// The two families of status that TratarResposta counts as success.
bool SituacaoAutorizadaOuCancelada(int cStat) {
    return TVizeNFe::CstatProcessado(cStat) || TVizeNFe::CstatCancelada(cStat);
}

} // namespace

// The list is kept by reference and must outlive this object.
TNFeConsulta::TNFeConsulta(TVizeNFe* AOwner, TNotasFiscais& ANotasFiscais)
    : TNFeWebService(AOwner, &ServicoNFe(stNFeConsulta)), notas_(ANotasFiscais) {
    // Qualified because a virtual call inside a constructor would not reach a further derived
    // class anyway; it creates the three result objects that the accessors dereference.
    TNFeConsulta::Clear();
}

// Replaces the result objects, so references taken earlier from protNFe(), retCancNFe() or
// procEventoNFe() dangle after this call.
void TNFeConsulta::Clear() {
    TNFeWebService::Clear();
    protocolo_.clear();
    retDFe_.clear();
    LimparResposta(FPConfiguracoes);
    prot_ = std::make_unique<TProcNFe>();
    retCanc_ = std::make_unique<TRetCancNFe>();
    procEvento_ = std::make_unique<TRetEventoNFeCollection>();
}

// The value may carry separators or a prefix, since only its digits are validated and stored. A
// value equal to the stored one returns at once, without validation, and one that raises leaves
// the stored key as it was.
void TNFeConsulta::SetNFeChave(const QString& valor) {
    if (valor == chave_) return;
    const QString digitos = SomenteDigitos(valor);
    if (!ValidarChave(digitos))
        throw EVizeNFeException(QStringLiteral("Chave \"") + valor + QStringLiteral("\" inválida."));
    chave_ = digitos;
}

// Model and state come from the key itself and not from the configuration, so a note of another
// state is asked for at the right service.
void TNFeConsulta::DefinirURL() {
    const TpcnModeloDF modelo = ModeloDaChave(chave_);
    cUF_ = ExtrairUFChaveAcesso(chave_);
    // The first note of the list sets the environment, whichever note has the key; with an empty
    // list the configured one is used.
    tpAmb_ = notas_.Count() == 0 ? Conf().WebServices().Ambiente : notas_[0].NFe().Ide.tpAmb;
    FPLayout = LayNfeConsulta;
    LerServico(modelo, UFServico(cUF_), tpAmb_, FPLayout, VersaoDFToDbl(Conf().Geral().VersaoDF()));
}

// When BahiaAnterior holds, the service name is fixed and the SOAP action is the same text as the
// service; otherwise the base class decides.
void TNFeConsulta::DefinirServicoAnterior() {
    if (!BahiaAnterior(Conf().Geral().ModeloDF() == moNFe)) {
        TNFeWebService::DefinirServicoAnterior();
        return;
    }
    FPServico = GetUrlWsdl() + QStringLiteral("NfeConsulta");
    FPSoapAction = FPServico;
}

void TNFeConsulta::DefinirDadosMsg() {
    TConsSitNFe c;
    // Set by DefinirURL, which has to run first.
    c.tpAmb = tpAmb_;
    c.chNFe = chave_;
    c.Versao = FPVersaoServico;
    FPDadosMsg = c.GerarXML();
}

QString TNFeConsulta::GerarUFSoap() {
    return QStringLiteral("<cUF>") + QString::number(ExtrairUFChaveAcesso(chave_)) + QStringLiteral("</cUF>");
}

QString TNFeConsulta::GerarPrefixoArquivo() {
    return chave_.trimmed();
}

// Reads the answer in layers, each able to replace protocol, date and message: first the general
// reason, then the cancellation, then the cancellation events, and the authorisation protocol only
// if nothing cancelled the note. Returns false when the status is neither processed nor cancelled;
// the result objects are filled by then.
bool TNFeConsulta::TratarResposta() {
    ReceberRetorno();
    // Written back to FPRetWS because TextoEventos searches this same text later.
    FPRetWS = TextoRespostaDFe(FPRetWS);
    // Braces matter: with parentheses this line would declare a function.
    TRetConsSitNFe r{QString()};
    r.XmlRetorno = FPRetWS;
    r.LerXml();

    LerResposta(r);
    FPMsg = xMotivo_;

    bool cancelada = false;
    // A status above zero is what marks the cancellation group as present.
    if (r.retCancNFe.cStat > 0) {
        *retCanc_ = r.retCancNFe;
        cancelada = true;
        protocolo_ = r.retCancNFe.nProt;
        dhRecbto_ = r.retCancNFe.dhRecbto;
        FPMsg = r.xMotivo;
    }

    TProcNFe& p = *prot_;
    p.PathNFe = r.protNFe.PathDFe;
    p.PathRetConsReciNFe = r.protNFe.PathRetConsReciDFe;
    p.PathRetConsSitNFe = r.protNFe.PathRetConsSitDFe;
    CopiarProtocolo(r.protNFe, p);
    p.Versao = r.versao;

    // An answer without events leaves procEvento_ as it is.
    if (r.procEventoNFe() && r.procEventoNFe()->Count() > 0) {
        procEvento_->Clear();
        for (int i = 0; i < r.procEventoNFe()->Count(); ++i) {
            const TRetEventoNFe& origem = r.procEventoNFe()->Items(i).RetEventoNFe;
            TRetEventoNFe& destino = procEvento_->New()->RetEventoNFe;
            destino.idLote = origem.idLote;
            destino.versao = origem.versao;
            destino.tpAmb = origem.tpAmb;
            destino.verAplic = origem.verAplic;
            destino.cOrgao = origem.cOrgao;
            destino.cStat = origem.cStat;
            destino.xMotivo = origem.xMotivo;
            destino.XML = origem.XML;
            destino.XmlRetorno = origem.XmlRetorno;
            destino.InfEvento = origem.InfEvento;
            destino.signature.Assign(origem.signature);
            destino.retEvento = origem.retEvento;
            // Both plain cancellation and cancellation by substitution count. The loop does not
            // stop at the first, so with several the last one supplies protocol, date and message,
            // over those of retCancNFe too.
            for (int j = 0; j < origem.retEvento.Count(); ++j) {
                const TRetInfEvento& ret = origem.retEvento[j].RetInfEvento;
                if (ret.tpEvento != teCancelamento && ret.tpEvento != teCancSubst) continue;
                cancelada = true;
                protocolo_ = ret.nProt;
                dhRecbto_ = ret.dhRegEvento;
                FPMsg = ret.xMotivo;
            }
        }
    }

    // Reached by a note that is still valid; on a cancelled one this would put the authorisation's
    // number over the cancellation's.
    if (!cancelada && !r.protNFe.nProt.isEmpty()) {
        protocolo_ = r.protNFe.nProt;
        dhRecbto_ = r.protNFe.dhRecbto;
        FPMsg = r.protNFe.xMotivo;
    }

    if (!SituacaoAutorizadaOuCancelada(cStat_)) return false;

    // With notes in the list, a key that matches none of them changes and saves nothing, yet the
    // result is still true. The branch below serves queries made with an empty list, where events
    // are the only thing to save.
    if (notas_.Count() > 0) {
        if (NotaFiscal* nota = NotaDaChave(notas_, chave_)) AtualizarNota(*nota, r, cancelada);
    } else if (ExtrairEventos && Conf().Arquivos().SalvarEvento &&
               FPRetWS.contains(QLatin1String("<procEventoNFe"))) {
        SalvarEventos(TextoEventos());
    }
    return true;
}

// Cuts the answer from the first event up to the closing tag of the whole answer, so it counts on
// the events being the last elements there. Without that closing tag the rest of the text is
// returned, and without events an empty one.
QString TNFeConsulta::TextoEventos() const {
    const qsizetype a = FPRetWS.indexOf(QLatin1String("<procEventoNFe"));
    if (a < 0) return {};
    const qsizetype b = FPRetWS.indexOf(QLatin1String("</retConsSitNFe"), a);
    return b < 0 ? FPRetWS.mid(a) : FPRetWS.mid(a, b - a);
}

// Works in a strict order: decide, validate, write to the note, then save. Both exceptions are
// raised before the first write, so a refused answer leaves the note untouched.
void TNFeConsulta::AtualizarNota(NotaFiscal& nota, const TRetConsSitNFe& r, bool /*cancelada*/) {
    TConfiguracoesNFe& c = Conf();
    const bool respostaCancelada = TVizeNFe::CstatCancelada(cStat_);
    // A protocol in the answer calls for an update. A cancelled answer with AtualizarXMLCancelado
    // off withdraws it, but the next test restores it if the protocol itself is a processed one:
    // the note is then rebuilt from its authorisation and keeps the cancelled status.
    bool atualizar = !r.XMLprotNFe.isEmpty();
    if (respostaCancelada && !c.Geral().AtualizarXMLCancelado) atualizar = false;
    if (!atualizar && TVizeNFe::CstatProcessado(r.protNFe.cStat)) atualizar = true;

    // A processed note is built only from a protocol of this very key with its status, number and
    // time: an empty, cut-short or foreign answer raises and leaves the note as it was.
    auto protocoloValido = [&](const QString& chave, const QString& nProt, const QDateTime& dh, int cStat) {
        return cStat > 0 && !nProt.trimmed().isEmpty() && dh.isValid() &&
               SomenteDigitos(chave) == nota.NumID();
    };
    const bool atualizaCancelada = atualizar && respostaCancelada && c.Geral().AtualizarXMLCancelado;
    // A cancelled update is judged by the answer's own key and status with the protocol and date
    // chosen in TratarResposta; the other cases are judged by the authorisation protocol.
    const bool valido = atualizaCancelada ? protocoloValido(r.chNFe, protocolo_, dhRecbto_, r.cStat)
                                          : protocoloValido(r.protNFe.chDFe, r.protNFe.nProt,
                                                            r.protNFe.dhRecbto, r.protNFe.cStat);
    if ((atualizar || (TVizeNFe::CstatProcessado(cStat_) && !respostaCancelada)) && !valido)
        throw EVizeNFeException(
            QStringLiteral("Resposta da consulta da NF-e ") + nota.NumID() +
            QStringLiteral(" sem protocolo completo (cStat, nProt e dhRecbto desta chave); "
                           "a nota não foi alterada."));

    // Compared only when the option is on and both sides have a digest.
    const QString digestNota = nota.NFe().signature.DigestValue;
    if (c.Geral().ValidarDigest && !r.protNFe.digVal.isEmpty() && !digestNota.isEmpty() &&
        r.protNFe.digVal.toUpper() != digestNota.toUpper())
        throw EVizeNFeException(QStringLiteral("DigestValue do documento ") + nota.NumID() +
                                QStringLiteral(" não confere."));

    TProcNFe& p = nota.NFe().procNFe;
    // First write to the note; it happens even when nothing else is to be updated.
    p.cStat = cStat_;
    if (atualizar) {
        if (respostaCancelada && c.Geral().AtualizarXMLCancelado) {
            p.tpAmb = r.tpAmb;
            p.verAplic = r.verAplic;
            p.chNFe = r.chNFe;
            p.dhRecbto = dhRecbto_;
            p.nProt = protocolo_;
            p.digVal = r.protNFe.digVal;
            p.cStat = r.cStat;
            p.xMotivo = r.xMotivo;
            p.Versao = versao_;
            nota.GerarXML();
        } else {
            CopiarProtocolo(r.protNFe, p);
            p.Versao = versao_;
            QString prot = r.XMLprotNFe;
            prot.replace(u'\'', u'"');
            // The answer's version is preferred, and the service version fills in when the answer
            // brought none.
            const QString proc =
                GerarNFeProc(nota.XMLOriginal(), prot, versao_.isEmpty() ? FPVersaoServico : versao_);
            // An empty result keeps the XML the note already had.
            if (!proc.isEmpty()) nota.SetXMLOriginal(proc);
            // A cancelled note never reads as authorised: the processed form comes from the
            // authorisation, the status stays the cancellation's.
            if (respostaCancelada) p.cStat = cStat_;
        }
    }

    // Built after the note's XML was replaced, so the nfeProc copied into it carries the new
    // protocol. Without events it stays empty and no NFeDFe file is written.
    retDFe_.clear();
    const QString eventos = TextoEventos();
    if (!eventos.isEmpty()) {
        const QString proc = ConteudoElementoDFe(nota.XMLOriginal(), QStringLiteral("nfeProc"));
        retDFe_ = kDeclaracaoSituacao + QStringLiteral("<NFeDFe><procNFe versao=\"") + versao_ +
                  QStringLiteral("\">") + proc + QStringLiteral("</procNFe><procEventoNFe versao=\"") +
                  versao_ + QStringLiteral("\">") + eventos + QStringLiteral("</procEventoNFe></NFeDFe>");
    }

    // The note and retDFe_ are already up to date here; only the files are skipped.
    if (!c.Arquivos().Salvar || !atualizar) return;
    TArquivosConfNFe& a = c.Arquivos();
    // The date selects the folder: the note's issue date, or the current time.
    const QDateTime data = a.EmissaoPathNFe ? nota.NFe().Ide.dEmi : NFe().Relogio();
    QString pasta = a.GetPathNFe(data, nota.NFe().Emit.CNPJCPF, nota.NFe().Emit.IE, nota.NFe().Ide.modelo);
    if (!pasta.endsWith(u'/')) pasta += u'/';
    if (!retDFe_.isEmpty())
        NFe().GravarCopia(pasta + chave_ + QStringLiteral("-NFeDFe.xml"), retDFe_, QString(), true);
    GravarNotaProcessada(NFe(), nota);
    if (ExtrairEventos) SalvarEventos(eventos);
}

// Splits the text into single events and writes each as a document of its own. Each round removes
// the event it handled from resto, and an event with no closing tag ends the loop.
void TNFeConsulta::SalvarEventos(const QString& eventos) {
    TArquivosConfNFe& a = Conf().Arquivos();
    const QString abre = QStringLiteral("<procEventoNFe");
    const QString fecha = QStringLiteral("</procEventoNFe>");
    QString resto = eventos;
    for (qsizetype ini = resto.indexOf(abre); ini >= 0; ini = resto.indexOf(abre)) {
        const qsizetype fim = resto.indexOf(fecha, ini);
        if (fim < 0) break;
        const QString peca = resto.mid(ini, fim + fecha.size() - ini);
        resto = resto.mid(fim + fecha.size());
        const QString interno = ConteudoElementoDFe(peca, QStringLiteral("procEventoNFe"));
        // The event keeps its own layout version: the situation answer's would make the file
        // fail its schema.
        static const QRegularExpression versaoEvento(
            QStringLiteral("^<procEventoNFe[^>]*versao=\"([^\"]+)\""));
        const QRegularExpressionMatch v = versaoEvento.match(peca);
        const QString versao = v.hasMatch() ? v.captured(1) : NFe().LerVersaoDeParams(LayNFeEvento);
        // The tag is rebuilt with version and namespace, because an event cut out of the answer no
        // longer inherits them.
        const QString texto = QStringLiteral("<procEventoNFe versao=\"") + versao +
                              QStringLiteral("\" xmlns=\"") + QLatin1String(kNameSpaceNFe) +
                              QStringLiteral("\">") + interno + fecha;
        // The name comes from the answer: its digits only, so it cannot lead elsewhere.
        const qsizetype id = texto.indexOf(QLatin1String("Id="));
        // The offset of 6 skips Id=, the quote and the two letters before the digits; 52
        // characters are read from there. Without an Id the clock gives the name.
        const QString nome = (id >= 0 ? SomenteDigitos(texto.mid(id + 6, 52))
                                      : NFe().Relogio().toString(QStringLiteral("yyyyMMddhhmmss"))) +
                             QStringLiteral("-procEventoNFe.xml");
        bool ok = false;
        const TpcnTpEvento tipo =
            StrToTpEventoNFe(ok, ConteudoElementoDFe(peca, QStringLiteral("tpEvento")).trimmed());
        const QString cnpj = ConteudoElementoDFe(peca, QStringLiteral("CNPJ")).trimmed();
        QString pasta = a.GetPathEvento(tipo, cnpj);
        if (!pasta.endsWith(u'/')) pasta += u'/';
        // Tested here because AtualizarNota calls this method on ExtrairEventos alone.
        if (a.SalvarEvento) NFe().GravarCopia(pasta + nome, texto, QString(), true);
    }
}

QString TNFeConsulta::GerarMsgLog() {
    // The eleven values fill the placeholders by position, so a new label needs its value at the
    // same place. The key appears twice on purpose of the format, and an invalid date prints as an
    // empty text.
    return FormatarLogDFe(
        QStringLiteral(
            "Versão Layout: %s \r\nIdentificador: %s \r\nAmbiente: %s \r\nVersão Aplicativo: %s \r\n"
            "Status Código: %s \r\nStatus Descrição: %s \r\nUF: %s \r\nChave Acesso: %s \r\n"
            "Recebimento: %s \r\nProtocolo: %s \r\nDigest Value: %s \r\n"),
        {versao_, chave_, AmbienteLogDFe(tpAmb_), verAplic_, QString::number(cStat_), xMotivo_,
         CodigoUFToUF(cUF_), chave_, dhRecbto_.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")), protocolo_,
         prot_->digVal});
}

} // namespace qelt::fiscal::nfe
