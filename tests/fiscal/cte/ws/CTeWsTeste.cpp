/*
 * Gives the CT-e web service tests their common ground: schema checks, SOAP and protocol texts,
 * and a component configured to run without outside state. Validation writes the XML to a
 * temporary file and hands it to xmllint. The environment fills the component's configuration,
 * fixes its clock and collects status changes and log lines in lists that tests can inspect. In
 * loopback mode it also writes a service table that points at its own local server and loads it
 * into the component, so this has to happen before a request is sent.
 */
#include "CTeWsTeste.h"

#include "../xml/DocumentosCTe.h"
#include "fiscal/core/documentos/Descompactar.h"
#include "support/Paths.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace qelt::fiscal::cte::teste {

QString EsquemaCTe(const QString& arquivo) {
    return qelt::test::InstalledSchema(QStringLiteral("PL_CTe_400/") + arquivo);
}

::testing::AssertionResult ValidoCTe(const QByteArray& xml, const QString& arquivo) {
    return ValidoEsquema(xml, EsquemaCTe(arquivo));
}

::testing::AssertionResult ValidoEsquema(const QByteArray& xml, const QString& xsd) {
    QTemporaryDir d;
    const QString arq = d.filePath(QStringLiteral("doc.xml"));
    qelt::test::GravarArquivo(arq, xml);
    QProcess p;
    // xmllint reads from a path, so the XML must be on disk first. --nonet stops it from fetching
    // imported schemas over the network, and --noout keeps the document itself out of its output.
    p.start(QStringLiteral("xmllint"),
            {QStringLiteral("--noout"), QStringLiteral("--nonet"), QStringLiteral("--schema"), xsd, arq});
    p.waitForFinished(60000);
    if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << p.readAllStandardError().constData() << "\n" << xml.constData();
}

QByteArray LerArquivo(const QString& caminho) {
    QFile f(caminho);
    // The marker tells a file that cannot be opened from one that is empty, and shows up plainly
    // in a failed comparison.
    if (!f.open(QIODevice::ReadOnly)) return "<ausente>";
    return f.readAll();
}

QByteArray DadosCTe(const QByteArray& soap) {
    // The dot has to match line breaks, as the message may span lines. The tag is matched without
    // a prefix, and a request that lacks it gives an empty result.
    static const QRegularExpression corpo(QStringLiteral("<cteDadosMsg[^>]*>(.*)</cteDadosMsg>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    return corpo.match(QString::fromUtf8(soap)).captured(1).toUtf8();
}

// resultado is the bare name of the element around the body. corpo goes in unescaped, so it must
// already be well-formed XML without a declaration of its own.
QByteArray EnvelopeCTe(const QByteArray& resultado, const QByteArray& corpo) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
           "xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><" +
           resultado + " xmlns=\"http://www.portalfiscal.inf.br/cte/wsdl/\">" + corpo + "</" + resultado +
           "></soap:Body></soap:Envelope>";
}

QByteArray InflarCTe(const QByteArray& base64) {
    return qelt::fiscal::Descompactar(QByteArray::fromBase64(base64.trimmed()));
}

QByteArray ProtocoloCTe(const QString& chave, const QString& digest, int cStat, const QByteArray& nProt) {
    // Statuses 100 and 150 get the authorised text; any other gets the duplicate text, whatever
    // its number. Tests should not read meaning into the reason for other codes.
    const QByteArray motivo =
        cStat == 100 || cStat == 150 ? "Autorizado o uso do CT-e" : "Rejeicao: Duplicidade";
    return "<protCTe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP-CTe-4</verAplic><chCTe>" +
           chave.toLatin1() + "</chCTe><dhRecbto>2025-03-14T10:31:00-03:00</dhRecbto><nProt>" + nProt +
           "</nProt><digVal>" + digest.toLatin1() + "</digVal><cStat>" + QByteArray::number(cStat) +
           "</cStat><xMotivo>" + motivo + "</xMotivo></infProt></protCTe>";
}

TAmbienteCTe::TAmbienteCTe(bool loopback) {
    FusoDosEstados();
    TConfiguracoesCTe& c = comp.Configuracoes();
    c.Geral().SetSSLCryptLib(cryOpenSSL);
    c.Geral().SetSSLHttpLib(httpOpenSSL);
    c.Geral().SetSSLXmlSignLib(xsLibXml2);
    c.Geral().Salvar = true;
    c.Certificados().SetSenha(qelt::fiscal::teste::kSenha);
    // The PKCS#12 is built with the same password that was set just above; the two must agree for
    // the key to open.
    c.Certificados().SetDadosPFX(qelt::fiscal::teste::Pki().cliente.Pkcs12(qelt::fiscal::teste::kSenha, false,
                                                                           &qelt::fiscal::teste::Pki().ca));
    c.Certificados().SetArquivoCA(qelt::fiscal::teste::ArquivoCA());
    c.WebServices().SetUF(QStringLiteral("SP"));
    c.WebServices().Ambiente = taHomologacao;
    c.WebServices().SetTimeOut(60000);
    c.WebServices().TimeZoneConf.SetModoDeteccao(tzPCN);
    c.Arquivos().SetPathSalvar(Pasta(QStringLiteral("docs")));
    c.Arquivos().PathCTe = Pasta(QStringLiteral("cte"));
    c.Arquivos().PathEvento = Pasta(QStringLiteral("eventos"));
    // Any file of the folder would do: path() drops the name and leaves the directory, and the
    // slash is added back.
    c.Arquivos().SetPathSchemas(QFileInfo(EsquemaCTe(QStringLiteral("cte_v4.00.xsd"))).path() + u'/');
    // A fixed clock keeps generated dates the same from run to run. It stands 29 minutes after the
    // 10:31 of ProtocoloCTe.
    comp.Relogio = [] { return QDateTime(QDate(2025, 3, 14), QTime(11, 0)); };
    // Both handlers capture this, so the environment must stay at the same place in memory while
    // they are set.
    comp.OnStatusChange = [this](TVizeDFe& s) { estados << static_cast<TVizeCTe&>(s).Status(); };
    comp.OnGerarLog = [this](const QString& l, bool&) { log << l; };
    if (!loopback) return;

    const QString base = aut.srv.Url(QStringLiteral("/ws/"));
    // arg() replaces every %1 with the local base. Qt reads up to two digits after the percent
    // sign, so a path added here must not begin with a digit: %13x would be marker 13.
    const QString tabela =
        QStringLiteral("[CTe_SP_H]\nCTeStatusServico_4.00=%1status\nCTeConsultaProtocolo_4.00=%1consulta\n"
                       "CTeStatusServico_3.00=%1status3\nCTeConsultaProtocolo_3.00=%1consulta3\n"
                       "CTeRecepcaoSinc_4.00=%1sinc\nCTeRecepcaoOS_4.00=%1os\nCTeRecepcaoGTVe_4.00=%1gtve\n"
                       "CTeRecepcaoSimp_4.00=%1simp\nRecepcaoEvento_4.00=%1evento\n"
                       "CTeRecepcao_3.00=%1lote3\nCTeRetRecepcao_3.00=%1recibo3\n"
                       "CTeInutilizacao_3.00=%1inut3\nRecepcaoEvento_3.00=%1evento3\n"
                       "CTeConsultaCadastro_3.00=%1cadastro\n"
                       "URL-QRCode=https://homologacao.nfe.fazenda.sp.gov.br/CTeConsulta/qrCode\n"
                       "[CTeOS_SP_H]\nUsar=CTe_SP_H\n[GTVe_SP_H]\nUsar=CTe_SP_H\n[CTeSimp_SP_H]\nUsar=CTe_SP_"
                       "H\n[CTe_MT_H]\nUsar=CTe_SP_H\n[CTe_AN_H]\nCTeDistribuicaoDFe_1.00=%1dist\n")
            .arg(base);
    const QString arquivo = Pasta(QStringLiteral("servicos.ini"));
    qelt::test::GravarArquivo(arquivo, tabela.toUtf8());
    c.Arquivos().SetIniServicos(arquivo);
    // Old entries are emptied before the load, so that none remains beside those of the file,
    // which must already be written and named by then.
    c.WebServices().Params.clear();
    comp.CarregarIniParams(false);
}

TAmbienteCTe::~TAmbienteCTe() {
    // The handlers use members of this object. Clearing them first keeps the component from
    // calling into members already destroyed while it is torn down.
    comp.OnStatusChange = nullptr;
    comp.OnGerarLog = nullptr;
}

Conhecimento& TAmbienteCTe::NovoCTeAssinado() {
    Conhecimento& doc = comp.Conhecimentos().Add();
    CTeCompleto(doc.CTe(), mdRodoviario);
    // Signing comes last because the signature covers the content; a test that changes the
    // document afterwards has to sign again. The reference returned is to the item in the
    // component's collection.
    doc.Assinar();
    return doc;
}

} // namespace qelt::fiscal::cte::teste
