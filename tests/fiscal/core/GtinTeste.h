/*
 * Answers queries with canned XML: the responder checks the requested action, takes the digits
 * from the <GTIN> element of the request and wraps the text of RetornoGTIN in a SOAP envelope.
 * GravarTabela writes a service table holding this server's address, and the component must load
 * it before its first query. The TAutoridadeGTIN object has to live as long as queries are made.
 */
#pragma once
// A loopback GTIN register (SVRS ccgConsGTIN) over mutual TLS, and the component set up
// for it. Shared by the engine's tests and the GTIN screen's.
#include "CertificadosTeste.h"
#include "fiscal/core/gtin/VizeGTIN.h"
#include "platform/net/TlsTestServer.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace qelt::fiscal::teste {

// Only one code is registered. Any other, an empty one included, gets status 9494 with the code
// echoed and no product fields.
inline QByteArray RetornoGTIN(const QByteArray& gtin) {
    if (gtin == "7891000315507")
        return "<retConsGTIN versao=\"1.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\">"
               "<verAplic>RS20240101</verAplic><cStat>9490</cStat>"
               "<xMotivo>Consulta realizada com sucesso</xMotivo><dhResp>2026-01-02T10:20:30-03:00</dhResp>"
               "<GTIN>7891000315507</GTIN><tpGTIN>13</tpGTIN><xProd>LEITE CONDENSADO MOCA 395G</xProd>"
               "<NCM>04029900</NCM><CEST>1702100</CEST></retConsGTIN>";
    return "<retConsGTIN versao=\"1.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\">"
           "<verAplic>RS20240101</verAplic><cStat>9494</cStat>"
           "<xMotivo>GTIN inexistente no Cadastro Centralizado de GTIN (CCG)</xMotivo>"
           "<dhResp>2026-01-02T10:20:31-03:00</dhResp><GTIN>" +
           gtin + "</GTIN></retConsGTIN>";
}

class TAutoridadeGTIN {
public:
    TAutoridadeGTIN() : srv(&Pki().servidor, &Pki().ca) {
        srv.DefinirResponder([](const qelt::test::TRequisicaoRecebida& r, int& status, QByteArray& corpo,
                                int&) {
            // SOAP 1.2 names the action in Content-Type and SOAP 1.1 in SOAPAction, so either
            // header will do; status 500 follows only when both lack it.
            if (!r.Cabecalho("Content-Type").contains("ccgConsGtin/ccgConsGTIN") &&
                !r.Cabecalho("SOAPAction").contains("ccgConsGtin/ccgConsGTIN")) {
                status = 500;
                corpo = "<soap:Envelope><soap:Body><soap:Fault>acao desconhecida</soap:Fault></soap:Body>"
                        "</soap:Envelope>";
                return;
            }
            static const QRegularExpression gtin(QStringLiteral("<GTIN>(\\d+)</GTIN>"));
            // A request without digits in <GTIN> leaves this empty and so ends in the "not found"
            // answer.
            const QByteArray codigo = gtin.match(QString::fromUtf8(r.corpo)).captured(1).toLatin1();
            corpo = "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
                    "xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><ccgConsGTINResponse "
                    "xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/ccgConsGtin\"><nfeResultMsg>" +
                    RetornoGTIN(codigo) + "</nfeResultMsg></ccgConsGTINResponse></soap:Body></soap:Envelope>";
        });
    }

    // The table replacing the built-in one: production and homologation at this server.
    QString Tabela() const {
        // The second section refers to the first through Usar, so both environments reach the same
        // address.
        return QStringLiteral("[GTIN_AN_P]\nccgConsGTIN_1.00=%1\n[GTIN_AN_H]\nUsar=GTIN_AN_P\n")
            .arg(srv.Url(QStringLiteral("/ws/ccgConsGTIN/ccgConsGTIN.asmx")));
    }
    // Writes the table to a file of the folder and returns its name.
    QString GravarTabela(const QString& pasta) const {
        const QString arquivo = QDir(pasta).filePath(QStringLiteral("gtin-servicos.ini"));
        // Local on purpose of timing: the file is flushed and closed on return, so the caller can
        // load it at once.
        QFile f(arquivo);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(Tabela().toLatin1());
        return arquivo;
    }

    // Public so that tests can inspect the requests received.
    qelt::test::TServidorTesteHttp srv;
};

} // namespace qelt::fiscal::teste
