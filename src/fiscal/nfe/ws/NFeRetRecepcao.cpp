/*
 * Queries the receipt of a sent batch, either once or repeatedly until it is no longer being
 * processed, and in the repeated form distributes the protocols to the notes. Both forms share
 * request and parsing and differ in the status that counts as true: 105 keeps the polling going,
 * 104 marks the single query as answered. The parsed answer stays in retorno_, from which the
 * final step, the log and the next clearing read.
 */
#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VizeNFe.h"
#include "fiscal/nfe/ws/NFeRecepcao.h"
#include "fiscal/nfe/ws/NotaProcessada.h"
#include "fiscal/nfe/xml/NFeW.h"

namespace qelt::fiscal::nfe {

namespace {

const QString kNsReciboNFe = QStringLiteral("xmlns=\"http://www.portalfiscal.inf.br/nfe\"");

} // namespace

void TNFeConsultaRecibo::Clear() {
    TNFeWebService::Clear();
    LimparRecibo(FPConfiguracoes);
    retorno_ = std::make_unique<TRetConsReciDFe>(QStringLiteral("NFe"));
}

void TNFeConsultaRecibo::DefinirURL() {
    tpAmb_ = Conf().WebServices().Ambiente;
    TNFeServicoLote::DefinirURL();
}

void TNFeConsultaRecibo::DefinirDadosMsg() {
    TConsReciDFe c(FPVersaoServico, kNsReciboNFe, QStringLiteral("NFe"));
    c.tpAmb = tpAmb_;
    c.nRec = NumeroRecibo();
    AjustarOpcoes(c.Gerador.Opcoes);
    c.GerarXML();
    FPDadosMsg = c.Gerador.ArquivoFormatoXML;
}

// The result only says whether the status is the one given at construction. For TNFeRetRecepcao
// true therefore means "ask again", not success.
bool TNFeConsultaRecibo::TratarResposta() {
    ReceberRetorno();
    LerRecibo(TextoRespostaDFe(FPRetWS));
    FPMsg = xMotivo_;
    return cStat_ == cStatAtendido_;
}

// Here an answered query is one still processing (105): the polling goes on.
TNFeRetRecepcao::TNFeRetRecepcao(TVizeNFe* AOwner, TNotasFiscais& ANotasFiscais)
    : TNFeConsultaRecibo(AOwner, ServicoNFe(stNFeRetRecepcao), ANotasFiscais, 105) {
    TNFeRetRecepcao::Clear();
}

// The notes are cleaned first, because the base Clear replaces retorno_ and with it the list of
// keys that tells which notes to clean. Notes the previous answer did not mention keep their data.
void TNFeRetRecepcao::Clear() {
    // The previous answer's protocols leave the notes: each query starts from none.
    if (retorno_) {
        for (int i = 0; i < retorno_->ProtDFe.Count(); ++i) {
            const QString chave = SomenteDigitos(retorno_->ProtDFe.Items(i).chDFe);
            for (int j = 0; j < notas_.Count(); ++j) {
                if (notas_[j].NumID() != chave) continue;
                TProcNFe& p = notas_[j].NFe().procNFe;
                p.verAplic.clear();
                p.chNFe.clear();
                p.dhRecbto = QDateTime();
                p.nProt.clear();
                p.digVal.clear();
                p.cStat = 0;
                p.xMotivo.clear();
                p.cMsg = 0;
                p.xMsg.clear();
            }
        }
    }
    TNFeConsultaRecibo::Clear();
}

bool TNFeRetRecepcao::Executar() {
    NFe().SetStatus(stNFeRetRecepcao);
    consultas_ = 0;
    try {
        const TWebServicesConf& ws = Conf().WebServices();
        os::TRelogio& relogio = *NFe().RelogioEspera;
        // One wait comes before the first query, separate from the interval between the repeated
        // ones.
        relogio.Esperar(int(ws.AguardarConsultaRet));
        // The interval never falls below 1000: a configured 200 becomes 1000, while 5000 stays.
        const int intervalo = int(std::max<quint32>(ws.IntervaloTentativas(), 1000));
        int tentativa = 0;
        ++consultas_;
        bool processando = TNFeWebService::Executar();
        // The first query is not counted as an attempt: with Tentativas at 3, up to 4 queries are
        // made and Consultas reports 4.
        while (processando && tentativa < ws.Tentativas()) {
            ++tentativa;
            relogio.Esperar(intervalo);
            ++consultas_;
            processando = TNFeWebService::Executar();
        }
    } catch (...) {
        // The status also has to return to idle when a wait or query throws; the exception then
        // goes on to the caller.
        NFe().SetStatus(stIdle);
        throw;
    }
    NFe().SetStatus(stIdle);
    // Any other status, including 105 after the last attempt, ends here without touching the
    // notes.
    if (cStat_ != 104) return false;
    return TratarRespostaFinal();
}

bool TNFeRetRecepcao::TratarRespostaFinal() {
    const TRetConsReciDFe& r = *retorno_;
    if (r.ProtDFe.Count() > 0) {
        xMotivo_ = r.ProtDFe.Items(0).xMotivo;
        FPMsg = xMotivo_;
    }
    // All protocols are applied before the notes are examined below, since Confirmada is asked of
    // each note in its updated state.
    for (int i = 0; i < r.ProtDFe.Count(); ++i) {
        const TProtDFeCollectionItem& prot = r.ProtDFe.Items(i);
        if (NotaFiscal* nota = NotaDaChave(notas_, prot.chDFe))
            AplicarProtocoloNFe(NFe(), *nota, prot, FPVersaoServico);
    }
    bool alguma = false;
    QString naoConfirmadas;
    for (int i = 0; i < notas_.Count(); ++i) {
        NotaFiscal& n = notas_[i];
        if (n.Confirmada()) {
            alguma = true;
            continue;
        }
        // Each unconfirmed note adds one line of number, status and message, for instance
        // "12->539-text". The collected list replaces the first protocol's reason in FPMsg.
        naoConfirmadas += QString::number(n.NFe().Ide.nNF) + QStringLiteral("->") +
                          QString::number(n.cStat()) + u'-' + n.Msg() + QStringLiteral("\r\n");
    }
    if (!naoConfirmadas.isEmpty()) FPMsg = QStringLiteral("Nota(s) não confirmadas:\r\n") + naoConfirmadas;
    if (r.ProtDFe.Count() > 0) {
        ChaveNFe = r.ProtDFe.Items(0).chDFe;
        Protocolo = r.ProtDFe.Items(0).nProt;
        // From here cStat_ holds the first note's status instead of the batch's 104, so the test
        // in Executar has to come before this method.
        cStat_ = r.ProtDFe.Items(0).cStat;
    }
    // One confirmed note is enough for true; callers find the remaining ones listed in FPMsg.
    return alguma;
}

// Restores the SSL type and header element itself and does not call the base step. The idle status
// is set by Executar, once the whole polling is over.
void TNFeRetRecepcao::FinalizarServico() {
    FPDFeOwner->SSL().SSLType = FPOldSSLType;
    FPHeaderElement = FPOldHeaderElement;
}

// Reads the status from the parsed answer, not from cStat_, so the log shows the batch's code even
// after the first protocol's has replaced it.
QString TNFeRetRecepcao::GerarMsgLog() {
    const TRetConsReciDFe& r = *retorno_;
    return FormatarLogDFe(
        QStringLiteral(
            "Versão Layout: %s \r\nAmbiente: %s \r\nVersão Aplicativo: %s \r\nRecibo: %s \r\n"
            "Status Código: %s \r\nStatus Descrição: %s \r\nUF: %s \r\ncMsg: %s \r\nxMsg: %s \r\n"),
        {r.versao, AmbienteLogDFe(r.tpAmb), r.verAplic, r.nRec, QString::number(r.cStat), r.xMotivo,
         CodigoUFToUF(r.cUF), QString::number(r.cMsg), r.xMsg});
}

QString TNFeRetRecepcao::GerarPrefixoArquivo() {
    return Recibo();
}

// ---------------------------------------------------------------------------------------

TNFeRecibo::TNFeRecibo(TVizeNFe* AOwner, TNotasFiscais& ANotasFiscais)
    : TNFeConsultaRecibo(AOwner, ServicoNFe(stNFeRecibo), ANotasFiscais, 104) {
    // This class adds no Clear of its own, so the shared one prepares the answer object, and the
    // notes are left alone.
    TNFeConsultaRecibo::Clear();
}

QString TNFeRecibo::GerarMsgLog() {
    const TRetConsReciDFe& r = *retorno_;
    return FormatarLogDFe(
        QStringLiteral("Versão Layout: %s \r\nAmbiente: %s \r\nVersão Aplicativo: %s \r\nRecibo: %s "
                       "\r\nStatus Código: %s \r\nStatus Descrição: %s \r\nUF: %s \r\n"),
        {r.versao, AmbienteLogDFe(r.tpAmb), r.verAplic, r.nRec, QString::number(r.cStat), r.xMotivo,
         CodigoUFToUF(r.cUF)});
}

} // namespace qelt::fiscal::nfe
