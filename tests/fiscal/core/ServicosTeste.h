/*
 * Lets tests run whole SOAP calls against a loopback server. Each service class fills in the hooks
 * of TDFeWebService: address and version, SOAP action, request text, and the reading of the answer
 * into Ret. Where a request uses FPVersaoServico, DefinirURL has to run before it is built.
 * TAutoridadeTeste answers by operation name, and its atomic fields let a test change status
 * codes, delay and HTTP status between calls. ConfigurarParaAutoridade joins the two sides by
 * giving the component its certificates, state, environment and the table of the server's
 * addresses.
 */
#pragma once
// Small NF-e web-service kinds over the call base (status, batch send, receipt query) and
// the shared loopback tax authority scripted for them.
#include "CertificadosTeste.h"
#include "ComponenteTeste.h"
#include "fiscal/core/documentos/Descompactar.h"
#include "fiscal/core/webservices/ConsReciDFe.h"
#include "fiscal/core/webservices/ConsStatServ.h"
#include "fiscal/core/webservices/DFeWebService.h"
#include "fiscal/core/webservices/DistDFeInt.h"
#include "fiscal/core/webservices/RetEnvDFe.h"
#include "support/AutoridadeFiscalTeste.h"

#include <atomic>

namespace qelt::fiscal::teste {

// Inline, so that several test sources can include this header and share one object.
inline const QString kNsNFe = QStringLiteral("xmlns=\"http://www.portalfiscal.inf.br/nfe\"");

// The common steps of the NF-e kinds of these tests.
class TServicoNFeTeste : public TDFeWebService {
public:
    // The three names serve different lookups. With "NfeStatusServico" and version 4.00 the
    // address is found under NfeStatusServico_4.00 in Tabela; wsdl ends the service namespace;
    // operacao ends the SOAP action and must match a name given to Roteiro.
    TServicoNFeTeste(TVizeDFe* owner, const char* servico, const char* wsdl, const char* operacao)
        : TDFeWebService(owner), servico_(QLatin1String(servico)), wsdl_(QLatin1String(wsdl)),
          operacao_(QLatin1String(operacao)) {}

    // Constant unless a test changes it, so what GerarPrefixoArquivo returns does not depend on
    // the clock.
    QString Prefixo = QStringLiteral("20260101120000");

protected:
    // The state and environment are read from the configuration at each call, so a test can switch
    // from SP to AC on the same object. The version text is made from v after the lookup, not
    // before it.
    void DefinirURL() override {
        double v = 4.00;
        const TWebServicesConf& ws = FPConfiguracoes->WebServices();
        FPDFeOwner->LerServicoDeParams(QStringLiteral("NFe"), ws.UF(), ws.Ambiente, servico_, v, FPURL);
        FPVersaoServico = FPDFeOwner->VersaoToStr(v);
    }
    // For the status service the action is the namespace followed by
    // NFeStatusServico4/nfeStatusServicoNF.
    void DefinirServicoEAction() override {
        FPServico = GetUrlWsdl() + wsdl_;
        FPSoapAction = FPServico + u'/' + operacao_;
    }
    // Needs the FPVersaoServico that DefinirURL has set; before that the element would not carry
    // this call's version.
    QString GerarVersaoDadosSoap() override {
        return QStringLiteral("<versaoDados>") + FPVersaoServico + QStringLiteral("</versaoDados>");
    }
    QString GerarPrefixoArquivo() override { return Prefixo; }
    TWebServicesConf& WS() const { return FPConfiguracoes->WebServices(); }

    QString servico_, wsdl_, operacao_;
};

class TStatusServicoTeste : public TServicoNFeTeste {
public:
    explicit TStatusServicoTeste(TVizeDFe* owner)
        : TServicoNFeTeste(owner, "NfeStatusServico", "NFeStatusServico4", "nfeStatusServicoNF") {}
    QString ClassName() const override { return QStringLiteral("TStatusServicoTeste"); }
    TRetConsStatServ Ret;
    // The base is cleared first, so that the names set here stand whatever it resets.
    void Clear() override {
        TDFeWebService::Clear();
        FPArqEnv = QStringLiteral("ped-sta");
        FPArqResp = QStringLiteral("sta");
    }

protected:
    void DefinirDadosMsg() override {
        TConsStatServ c(FPVersaoServico, kNsNFe, {}, true);
        c.tpAmb = WS().Ambiente;
        c.cUF = WS().UFCodigo();
        FPDadosMsg = c.GerarXML();
    }
    // Ret is replaced before reading, so no field of an earlier answer survives. It is filled
    // before the status is compared, so a test can inspect it after a refusal too. Only 107 counts
    // as success: with cStatStatus at 108 the method returns false.
    bool TratarResposta() override {
        FPRetWS = ExtrairRetorno({QStringLiteral("nfeResultMsg")});
        VerificarSemResposta();
        Ret = TRetConsStatServ();
        Ret.XmlRetorno = FPRetWS;
        Ret.LerXml();
        FPMsg = Ret.xMotivo;
        return Ret.cStat == 107;
    }
    // Reads Ret, so it describes the answer that TratarResposta read last, for example "Status:
    // 107 - Serviço em Operação".
    QString GerarMsgLog() override {
        return QStringLiteral("Status: %1 - %2").arg(Ret.cStat).arg(Ret.xMotivo);
    }
    // The exception is ignored: each failure passed here gives the same text.
    QString GerarMsgErro(const std::exception&) override {
        return QStringLiteral(
            "WebService Consulta Status serviço:\r\n- Inativo ou Inoperante tente novamente.");
    }
};

class TEnvioLoteTeste : public TServicoNFeTeste {
public:
    explicit TEnvioLoteTeste(TVizeDFe* owner)
        : TServicoNFeTeste(owner, "NfeAutorizacao", "NFeAutorizacao4", "nfeAutorizacaoLote") {
        FPHeaderElement.clear(); // the 4.00 layout sends no header
    }
    QString ClassName() const override { return QStringLiteral("TEnvioLoteTeste"); }
    TretEnvDFe Ret;

protected:
    // The batch holds no note, which is enough because the scripted authority does not look at the
    // request. The version is fixed in the text and does not follow FPVersaoServico.
    void DefinirDadosMsg() override {
        FPDadosMsg = QStringLiteral("<enviNFe ") + kNsNFe +
                     QStringLiteral(" versao=\"4.00\"><idLote>1</idLote><indSinc>0</indSinc></enviNFe>");
    }
    // 103 only says that the batch was received. The outcome of a note comes later, through the
    // receipt query.
    bool TratarResposta() override {
        FPRetWS = ExtrairRetorno({QStringLiteral("nfeResultMsg")});
        VerificarSemResposta();
        Ret = TretEnvDFe();
        Ret.XmlRetorno = FPRetWS;
        Ret.LerXml();
        return Ret.cStat == 103;
    }
};

class TRetRecepcaoTeste : public TServicoNFeTeste {
public:
    explicit TRetRecepcaoTeste(TVizeDFe* owner)
        : TServicoNFeTeste(owner, "NFeRetAutorizacao", "NFeRetAutorizacao4", "nfeRetAutorizacaoLote") {
        FPHeaderElement.clear();
    }
    QString ClassName() const override { return QStringLiteral("TRetRecepcaoTeste"); }
    // Set by the test before the call, since it becomes nRec in the request. Clear leaves it
    // alone.
    QString Recibo;
    std::unique_ptr<TRetConsReciDFe> Ret;
    // TratarResposta uses Ret without a null check, so Clear must have run before an answer is
    // read. It also destroys the previous result, so a pointer taken from Ret does not outlive it.
    void Clear() override {
        TDFeWebService::Clear();
        FPArqEnv = QStringLiteral("ped-rec");
        FPArqResp = QStringLiteral("pro-rec");
        Ret = std::make_unique<TRetConsReciDFe>(QStringLiteral("NFe"));
    }

protected:
    void DefinirDadosMsg() override {
        TConsReciDFe c(FPVersaoServico, kNsNFe, QStringLiteral("NFe"));
        c.tpAmb = WS().Ambiente;
        c.nRec = Recibo;
        c.GerarXML();
        FPDadosMsg = c.Gerador.ArquivoFormatoXML;
    }
    // 104 speaks for the batch, not for the note. If cStatProtocolo is 302 this still returns
    // true, and the refusal is found only in the protocol inside Ret.
    bool TratarResposta() override {
        FPRetWS = ExtrairRetorno({QStringLiteral("nfeResultMsg")});
        VerificarSemResposta();
        Ret->Leitor.Arquivo = FPRetWS;
        Ret->LerXML();
        return Ret->cStat == 104;
    }
};

// The national distribution: documents after the last NSU, unpacked from the answer.
class TDistribuicaoTeste : public TDFeWebService {
public:
    // Built directly on TDFeWebService, because the address does not depend on the company's state
    // and the request goes inside an element of its own.
    explicit TDistribuicaoTeste(TVizeDFe* owner) : TDFeWebService(owner) {
        FPHeaderElement.clear();
        FPBodyElement = QStringLiteral("nfeDistDFeInteresse");
    }
    QString ClassName() const override { return QStringLiteral("TDistribuicaoTeste"); }
    QString UltNSU;
    std::unique_ptr<TRetDistDFeInt> Ret;
    void Clear() override {
        TDFeWebService::Clear();
        Ret = std::make_unique<TRetDistDFeInt>(QStringLiteral("NFe"));
    }

protected:
    // Asks for "AN" whatever state is configured, and for version 1.01, which matches the
    // NFeDistribuicaoDFe_1.01 entry of Tabela.
    void DefinirURL() override {
        double v = 1.01;
        FPDFeOwner->LerServicoDeParams(QStringLiteral("NFe"), QStringLiteral("AN"),
                                       FPConfiguracoes->WebServices().Ambiente,
                                       QStringLiteral("NFeDistribuicaoDFe"), v, FPURL);
        FPVersaoServico = FPDFeOwner->VersaoToStr(v);
    }
    void DefinirServicoEAction() override {
        FPServico = GetUrlWsdl() + QStringLiteral("NFeDistribuicaoDFe");
        FPSoapAction = FPServico + QStringLiteral("/nfeDistDFeInteresse");
    }
    void DefinirDadosMsg() override {
        TDistDFeInt d(FPVersaoServico, kNsNFe, QStringLiteral("nfeDadosMsg"), QStringLiteral("consChNFe"),
                      QStringLiteral("chNFe"), true);
        d.tpAmb = FPConfiguracoes->WebServices().Ambiente;
        d.cUFAutor = FPConfiguracoes->WebServices().UFCodigo();
        d.CNPJCPF = QStringLiteral("11222333000181");
        // The test moves this forward between calls; Clear does not reset it.
        d.ultNSU = UltNSU;
        d.GerarXML();
        FPDadosMsg = d.Gerador.ArquivoFormatoXML;
    }
    // Success is whatever LerXml reports, with no status compared here. Ret must already have been
    // made by Clear.
    bool TratarResposta() override {
        FPRetWS = ExtrairRetorno({QStringLiteral("nfeDistDFeInteresseResult")});
        VerificarSemResposta();
        Ret->Leitor.Arquivo = FPRetWS;
        return Ret->LerXml();
    }
};

inline QByteArray EnvelopeResposta(const QByteArray& wsdl, const QByteArray& corpo) {
    return qelt::test::TAutoridadeFiscalTeste::Envelope(wsdl, corpo);
}

// The receipt answer and the distributed summary carry the same key, so a test can match both to
// one note.
inline const QByteArray kChave1 = "35260111222333000181550010000000011000000015";

// The shared loopback authority scripted for these tests: status, batch send, receipt
// query and distribution, each chosen by its SOAP action.
class TAutoridadeTeste : public qelt::test::TAutoridadeFiscalTeste {
public:
    // The scripts capture this, so the object must stay where it is while requests can arrive. The
    // answers ignore the request and depend only on the fields below.
    TAutoridadeTeste() : TAutoridadeFiscalTeste(Pki().servidor, Pki().ca) {
        using qelt::test::TPedidoSoap;
        using qelt::test::TRespostaSoap;
        Roteiro("nfeStatusServicoNF", [this](const TPedidoSoap&) {
            // Read for each request, so a new value counts from the next call on. Any code other
            // than 107 gets the text "Rejeição".
            const QByteArray c = QByteArray::number(cStatStatus.load());
            return Resposta(EnvelopeResposta(
                "NFeStatusServico4",
                "<retConsStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
                "versao=\"4.00\"><tpAmb>2</tpAmb>"
                "<verAplic>SP_NFE_PL009_V4</verAplic><cStat>" +
                    c + "</cStat><xMotivo>" + (c == "107" ? "Serviço em Operação" : "Rejeição") +
                    "</xMotivo><cUF>35</cUF><dhRecbto>2026-01-01T12:00:00-03:00</dhRecbto><tMed>1</tMed>"
                    "</retConsStatServ>"));
        });
        // The receipt number 351000000012345 is the one that the receipt query below answers for.
        Roteiro("nfeAutorizacaoLote", [this](const TPedidoSoap&) {
            return Resposta(EnvelopeResposta(
                "NFeAutorizacao4",
                "<retEnviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb>"
                "<verAplic>SP_NFE_PL009_V4</verAplic><cStat>103</cStat><xMotivo>Lote recebido com sucesso"
                "</xMotivo><cUF>35</cUF><dhRecbto>2026-01-01T12:00:01-03:00</dhRecbto><infRec>"
                "<nRec>351000000012345</nRec><tMed>1</tMed></infRec></retEnviNFe>"));
        });
        // The batch status stays 104 and only the protocol inside varies. With 302 it says "Motivo
        // 302" and has no nProt element, since a number is given only with 100.
        Roteiro("nfeRetAutorizacaoLote", [this](const TPedidoSoap&) {
            const QByteArray c = QByteArray::number(cStatProtocolo.load());
            return Resposta(EnvelopeResposta(
                "NFeRetAutorizacao4",
                "<retConsReciNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
                "versao=\"4.00\"><tpAmb>2</tpAmb>"
                "<verAplic>SP_NFE_PL009_V4</verAplic><nRec>351000000012345</nRec><cStat>104</cStat>"
                "<xMotivo>Lote "
                "processado</xMotivo><cUF>35</cUF><dhRecbto>2026-01-01T12:00:02-03:00</dhRecbto>"
                "<protNFe versao=\"4.00\"><infProt Id=\"ID135260000000001\"><tpAmb>2</tpAmb>"
                "<verAplic>SP_NFE_PL009_V4</verAplic><chNFe>" +
                    kChave1 + "</chNFe><dhRecbto>2026-01-01T12:00:02-03:00</dhRecbto>" +
                    (c == "100" ? QByteArray("<nProt>135260000000001</nProt>") : QByteArray()) +
                    "<digVal>AbCd=</digVal><cStat>" + c + "</cStat><xMotivo>Motivo " + c +
                    "</xMotivo></infProt></protNFe></retConsReciNFe>"));
        });
        // The summary is compressed and then encoded in Base64, so the client has to undo the two
        // steps in reverse order. ultNSU and maxNSU are both 7, which tells the client that
        // nothing is left to fetch.
        Roteiro("nfeDistDFeInteresse", [this](const TPedidoSoap&) {
            const QByteArray doc =
                "<resNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\"><chNFe>" + kChave1 +
                "</chNFe><CNPJ>99888777000166</CNPJ><xNome>FORNECEDOR</xNome><vNF>10.00"
                "</vNF><cSitNFe>1</cSitNFe></resNFe>";
            // Written out by hand because this result sits in nfeDistDFeInteresseResult inside a
            // response element, not in the nfeResultMsg that the other services read.
            return Resposta(
                "<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body>"
                "<nfeDistDFeInteresseResponse "
                "xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/NFeDistribuicaoDFe\">"
                "<nfeDistDFeInteresseResult><retDistDFeInt xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
                "versao=\"1.01\"><tpAmb>2</tpAmb><cStat>138</cStat><xMotivo>Documento localizado</xMotivo>"
                "<ultNSU>000000000000007</ultNSU><maxNSU>000000000000007</maxNSU><loteDistDFeInt>"
                "<docZip NSU=\"000000000000007\" schema=\"resNFe_v1.01.xsd\">" +
                CompactarGZip(doc).toBase64() +
                "</docZip></loteDistDFeInt></retDistDFeInt></nfeDistDFeInteresseResult>"
                "</nfeDistDFeInteresseResponse></soap:Body></soap:Envelope>");
        });
    }

    // Atomic, so a test can change them while the server reads them on another thread. The initial
    // values give successful answers.
    std::atomic<int> cStatStatus{107};
    std::atomic<int> cStatProtocolo{100};
    // The delay and the HTTP status go through Resposta and so affect all four operations.
    std::atomic<int> atrasoMs{0};
    std::atomic<int> httpStatus{200};

    // The table of the tests: SP with its own addresses, AC through SVRS.
    QString Tabela() const {
        // The one argument replaces every %1, so each entry becomes a full address on this server,
        // such as the base followed by svrs/status. AC is sent on to SVRS, which lists the status
        // service only.
        const QString base = srv.Url(QStringLiteral("/ws/"));
        return QStringLiteral(
                   "[NFe_SP_H]\nNfeStatusServico_4.00=%1status\nNfeAutorizacao_4.00=%1autorizacao\n"
                   "NFeRetAutorizacao_4.00=%1retautorizacao\n"
                   "[NFe_AC_H]\nUsar=NFe_SVRS_H\n"
                   "[NFe_SVRS_H]\nNfeStatusServico_4.00=%1svrs/status\n"
                   "[NFe_AN_H]\nNFeDistribuicaoDFe_1.01=%1an/distribuicao\n")
            .arg(base);
    }

private:
    qelt::test::TRespostaSoap Resposta(const QByteArray& corpo) const {
        qelt::test::TRespostaSoap r;
        r.status = httpStatus;
        r.corpo = corpo;
        r.atrasoMs = atrasoMs;
        return r;
    }
};

// The component set up for the loopback authority: the company's certificate, SP in
// homologation, the authority's table.
inline void ConfigurarParaAutoridade(TComponenteTeste& c, const TAutoridadeTeste& a,
                                     const qelt::test::TChaveCert& cert = Pki().cliente) {
    // A reference into the component, so the settings below change c itself.
    TConfiguracoes& conf = c.Configuracoes();
    conf.Geral().SetSSLCryptLib(cryOpenSSL);
    conf.Geral().SetSSLHttpLib(httpOpenSSL);
    conf.Geral().SetSSLXmlSignLib(xsLibXml2);
    conf.Certificados().SetSenha(kSenha);
    // The same password seals the PKCS#12 data and is given to the component to open it, so the
    // two must stay equal. Passing another cert lets a test call with a different identity.
    conf.Certificados().SetDadosPFX(cert.Pkcs12(kSenha, false, &Pki().ca));
    // The server's certificate belongs to the test authority, so the client needs this CA file to
    // accept the connection.
    conf.Certificados().SetArquivoCA(ArquivoCA());
    conf.WebServices().SetUF(QStringLiteral("SP"));
    conf.WebServices().Ambiente = taHomologacao;
    conf.WebServices().SetTimeOut(60000);
    c.CriarSchemas({QStringLiteral("consStatServ_v4.00.xsd")});
    // The table holds the address of this very server, so a must live for as long as c makes
    // calls.
    c.UsarTabela(a.Tabela());
}

} // namespace qelt::fiscal::teste
