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

QStringList RetornosRecibo() {
    return {QStringLiteral("nfeRetAutorizacaoResult"), QStringLiteral("nfeRetAutorizacaoLoteResult"),
            QStringLiteral("nfeResultMsg"), QStringLiteral("nfeRetRecepcao2Result")};
}

} // namespace

void TNFeConsultaRecibo::InicializarServico() {
    versaoDF_ = VersaoDoLoteNFe(notas_, Conf().Geral().VersaoDF());
    TNFeWebService::InicializarServico();
    if (versaoDF_ == ve400)
        FPHeaderElement.clear();
    else
        FPHeaderElement = FPOldHeaderElement;
}

void TNFeConsultaRecibo::DefinirURL() {
    const TDestinoLoteNFe d = DestinoDoLoteNFe(notas_, Conf());
    tpAmb_ = Conf().WebServices().Ambiente;
    FPLayout = NFe().EhAutorizacao(versaoDF_, d.modelo, d.cUF) ? LayNfeRetAutorizacao : LayNfeRetRecepcao;
    LerServico(d.modelo, UFServico(d.cUF), tpAmb_, FPLayout, VersaoDFToDbl(versaoDF_));
}

void TNFeConsultaRecibo::DefinirServicoEAction() {
    if (FPLayout == LayNfeRetRecepcao) {
        FPServico = GetUrlWsdl() + QStringLiteral("NfeRetRecepcao2");
        FPSoapAction = FPServico;
    } else if (versaoDF_ != ve400) {
        FPServico = GetUrlWsdl() + QStringLiteral("NfeRetAutorizacao");
        FPSoapAction = FPServico;
    } else {
        DefinirServico4(QStringLiteral("NFeRetAutorizacao4"), QStringLiteral("nfeRetAutorizacaoLote"));
    }
}

void TNFeConsultaRecibo::DefinirParamsIntegrador() {
    ParametrosIntegrador(QStringLiteral("NfeRetAutorizacaoLote12"), VersaoDFToStr(Conf().Geral().VersaoDF()));
}

TNFeRetRecepcao::TNFeRetRecepcao(TVizeNFe* AOwner, TNotasFiscais& ANotasFiscais)
    : TNFeConsultaRecibo(AOwner, ANotasFiscais) {
    TNFeRetRecepcao::Clear();
}

void TNFeRetRecepcao::Clear() {
    TNFeWebService::Clear();
    FPStatus = stNFeRetRecepcao;
    FPLayout = LayNfeRetRecepcao;
    FPArqEnv = QStringLiteral("ped-rec");
    FPArqResp = QStringLiteral("pro-rec");
    LimparRecibo(FPConfiguracoes);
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
    retorno_ = std::make_unique<TRetConsReciDFe>(QStringLiteral("NFe"));
}

void TNFeRetRecepcao::DefinirDadosMsg() {
    TConsReciDFe c(FPVersaoServico, kNsReciboNFe, QStringLiteral("NFe"));
    c.tpAmb = tpAmb_;
    c.nRec = Recibo();
    AjustarOpcoes(c.Gerador.Opcoes);
    c.GerarXML();
    FPDadosMsg = c.Gerador.ArquivoFormatoXML;
}

bool TNFeRetRecepcao::TratarResposta() {
    FPRetWS = ExtrairRetorno(RetornosRecibo());
    VerificarSemResposta();
    LerRecibo(TextoRespostaDFe(FPRetWS));
    FPMsg = xMotivo_;
    return cStat_ == 105;
}

bool TNFeRetRecepcao::Executar() {
    NFe().SetStatus(stNFeRetRecepcao);
    consultas_ = 0;
    try {
        const TWebServicesConf& ws = Conf().WebServices();
        os::TRelogio& relogio = *NFe().RelogioEspera;
        relogio.Esperar(int(ws.AguardarConsultaRet));
        const int intervalo = int(std::max<quint32>(ws.IntervaloTentativas(), 1000));
        int tentativa = 0;
        ++consultas_;
        bool processando = TNFeWebService::Executar();
        while (processando && tentativa < ws.Tentativas()) {
            ++tentativa;
            relogio.Esperar(intervalo);
            ++consultas_;
            processando = TNFeWebService::Executar();
        }
    } catch (...) {
        NFe().SetStatus(stIdle);
        throw;
    }
    NFe().SetStatus(stIdle);
    if (cStat_ != 104) return false;
    return TratarRespostaFinal();
}

bool TNFeRetRecepcao::TratarRespostaFinal() {
    const TRetConsReciDFe& r = *retorno_;
    if (r.ProtDFe.Count() > 0) {
        xMotivo_ = r.ProtDFe.Items(0).xMotivo;
        FPMsg = xMotivo_;
    }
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
        naoConfirmadas += QString::number(n.NFe().Ide.nNF) + QStringLiteral("->") +
                          QString::number(n.cStat()) + u'-' + n.Msg() + QStringLiteral("\r\n");
    }
    if (!naoConfirmadas.isEmpty()) FPMsg = QStringLiteral("Nota(s) não confirmadas:\r\n") + naoConfirmadas;
    if (r.ProtDFe.Count() > 0) {
        ChaveNFe = r.ProtDFe.Items(0).chDFe;
        Protocolo = r.ProtDFe.Items(0).nProt;
        cStat_ = r.ProtDFe.Items(0).cStat;
    }
    return alguma;
}

void TNFeRetRecepcao::FinalizarServico() {
    FPDFeOwner->SSL().SSLType = FPOldSSLType;
    FPHeaderElement = FPOldHeaderElement;
}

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
    : TNFeConsultaRecibo(AOwner, ANotasFiscais) {
    TNFeRecibo::Clear();
}

void TNFeRecibo::Clear() {
    TNFeWebService::Clear();
    FPStatus = stNFeRecibo;
    FPLayout = LayNfeRetRecepcao;
    FPArqEnv = QStringLiteral("ped-rec");
    FPArqResp = QStringLiteral("pro-rec");
    LimparRecibo(FPConfiguracoes);
    retorno_ = std::make_unique<TRetConsReciDFe>(QStringLiteral("NFe"));
}

void TNFeRecibo::DefinirDadosMsg() {
    TConsReciDFe c(FPVersaoServico, kNsReciboNFe, QStringLiteral("NFe"));
    c.tpAmb = tpAmb_;
    c.nRec = Recibo.trimmed();
    AjustarOpcoes(c.Gerador.Opcoes);
    c.GerarXML();
    FPDadosMsg = c.Gerador.ArquivoFormatoXML;
}

bool TNFeRecibo::TratarResposta() {
    FPRetWS = ExtrairRetorno(RetornosRecibo());
    VerificarSemResposta();
    LerRecibo(TextoRespostaDFe(FPRetWS));
    FPMsg = xMotivo_;
    return cStat_ == 104;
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
