/*
 * Supplies the scaffolding of the web service tests: a component configured against a local fake
 * authority, builders for the authority's replies, and readers for the requests. TAmbienteNFe
 * points the service addresses at that authority, registers the schemas for its requests and
 * records states and log lines. A test then adds notes, installs a script and calls the component;
 * the script reads keys and digests out of the received batch and puts them into the reply, so
 * that the protocols fit the notes just signed. Scripts read the recorded requests when they are
 * called, so they can be installed before anything is sent.
 */
#include "NFeWsTeste.h"

#include "../xml/NotaTeste.h"
#include "support/Paths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace qelt::fiscal::nfe::teste {

namespace {

const QByteArray kNsWs = "xmlns=\"http://www.portalfiscal.inf.br/nfe\"";

// Collects the first capture group of each match in document order. Without a match the list is
// empty, and callers that use value(0) get an empty string.
QStringList TodasAsCapturas(const QByteArray& texto, const QString& padrao) {
    QStringList r;
    const QRegularExpression re(padrao);
    for (auto it = re.globalMatch(QString::fromUtf8(texto)); it.hasNext();)
        r << it.next().captured(1);
    return r;
}

} // namespace

QString EsquemaPL(const QString& nome) {
    return qelt::test::InstalledSchema(QStringLiteral("PL_010b_V1.30/") + nome);
}

::testing::AssertionResult ValidoPL(const QByteArray& xml, const QString& esquema) {
    QTemporaryDir d;
    const QString arq = d.filePath(QStringLiteral("doc.xml"));
    qelt::test::GravarArquivo(arq, xml);
    QProcess p;
    // The xmllint program has to be on the path. With --nonet it does not fetch schemas from the
    // network, so whatever the main schema includes must be found locally.
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--nonet"),
                                        QStringLiteral("--schema"), EsquemaPL(esquema), arq});
    p.waitForFinished(60000);
    if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0) return ::testing::AssertionSuccess();
    // The failure carries both the complaint of xmllint and the document, because the temporary
    // copy is gone by the time the message is read.
    return ::testing::AssertionFailure() << p.readAllStandardError().constData() << "\n" << xml.constData();
}

// A file that cannot be opened yields a marker instead of an empty text, so that a missing file
// differs from an empty one in a failed assertion.
QString LerTexto(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<ausente>");
    return QString::fromUtf8(f.readAll());
}

// Takes the 44 digits after the NFe prefix of the Id attribute; other attributes may stand before
// it.
QStringList ChavesDoLote(const QByteArray& enviNFe) {
    return TodasAsCapturas(enviNFe, QStringLiteral("<infNFe[^>]*Id=\"NFe(\\d{44})\""));
}

// Each signed note contributes one digest, so position i here belongs to position i of
// ChavesDoLote. The scripts rely on that pairing.
QStringList DigestsDoLote(const QByteArray& enviNFe) {
    return TodasAsCapturas(enviNFe, QStringLiteral("<DigestValue>([^<]+)</DigestValue>"));
}

// Builds the answer of the status service. The reason has two forms: 107 reads as in operation,
// and other codes read as halted for the moment.
QByteArray RetornoStatus(int cStat, int tMed, const QByteArray& dhRecbto) {
    return TAutoridadeFiscalTeste::Envelope(
        "NFeStatusServico4",
        "<retConsStatServ " + kNsWs +
            " versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4"
            "</verAplic><cStat>" +
            QByteArray::number(cStat) + "</cStat><xMotivo>" +
            (cStat == 107 ? "Serviço em Operação" : "Serviço Paralisado Momentaneamente") +
            "</xMotivo><cUF>35</cUF><dhRecbto>" + dhRecbto + "</dhRecbto><tMed>" + QByteArray::number(tMed) +
            "</tMed></retConsStatServ>");
}

// Builds the protocol of one note. The nProt element is left out when the number is empty, as for
// a rejected note, while digVal is written even without content. Codes without a text of their own
// get a generic one: 302 gives "Rejeição: 302".
QByteArray ProtocoloNFe(const QString& chave, const QString& digest, int cStat, const QString& nProt) {
    const QByteArray motivo = cStat == 100   ? "Autorizado o uso da NF-e"
                              : cStat == 204 ? "Rejeição: Duplicidade de NF-e [nRec:351000000000099]"
                              : cStat == 539
                                  ? "Rejeição: Duplicidade de NF-e, com diferença na Chave de Acesso"
                                  : "Rejeição: " + QByteArray::number(cStat);
    return "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic><chNFe>" +
           chave.toLatin1() + "</chNFe><dhRecbto>2026-03-10T10:16:02-03:00</dhRecbto>" +
           (nProt.isEmpty() ? QByteArray() : "<nProt>" + nProt.toLatin1() + "</nProt>") + "<digVal>" +
           digest.toLatin1() + "</digVal><cStat>" + QByteArray::number(cStat) + "</cStat><xMotivo>" + motivo +
           "</xMotivo></infProt></protNFe>";
}

// Builds the answer to a receipt query. The code here speaks for the batch as a whole; the fate of
// each note is in the protocols, which are inserted as they come, so a batch with 104 may still
// hold rejected notes.
QByteArray RetornoRecibo(int cStat, const QByteArray& protocolos) {
    const QByteArray motivo = cStat == 104   ? "Lote processado"
                              : cStat == 105 ? "Lote em processamento"
                              : cStat == 656 ? "Rejeição: Consumo Indevido"
                                             : "Rejeição";
    return TAutoridadeFiscalTeste::Envelope(
        "NFeRetAutorizacao4",
        "<retConsReciNFe " + kNsWs +
            " versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic><nRec>"
            "351000000000123</nRec><cStat>" +
            QByteArray::number(cStat) + "</cStat><xMotivo>" + motivo +
            "</xMotivo><cUF>35</cUF><dhRecbto>2026-03-10T10:16:02-03:00</dhRecbto>" + protocolos +
            "</retConsReciNFe>");
}

// Builds the synchronous answer, where the protocol comes inside the authorisation reply itself.
// The reason text is fixed, so it suits 104 and does not change with other codes.
QByteArray RetornoSincrono(int cStat, const QByteArray& protocolo) {
    return TAutoridadeFiscalTeste::Envelope(
        "NFeAutorizacao4", "<retEnviNFe " + kNsWs +
                               " versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>SP_NFCE_PL009_V4"
                               "</verAplic><cStat>" +
                               QByteArray::number(cStat) +
                               "</cStat><xMotivo>Lote processado"
                               "</xMotivo><cUF>35</cUF><dhRecbto>2026-03-10T10:16:01-03:00</dhRecbto>" +
                               protocolo + "</retEnviNFe>");
}

// Builds the answer for the situation of a key. The outer code and the one in the protocol are
// given separately, so a cancelled note can answer 101 around a protocol with 100, followed by its
// events.
QByteArray RetornoSituacao(int cStat, const QString& chave, const QByteArray& protocolo,
                           const QByteArray& eventos) {
    const QByteArray motivo = cStat == 100   ? "Autorizado o uso da NF-e"
                              : cStat == 101 ? "Cancelamento de NF-e homologado"
                                             : "Rejeição";
    return TAutoridadeFiscalTeste::Envelope("NFeConsultaProtocolo4",
                                            "<retConsSitNFe " + kNsWs +
                                                " versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>SP_NFE_"
                                                "PL009_V4</verAplic><cStat>" +
                                                QByteArray::number(cStat) + "</cStat><xMotivo>" + motivo +
                                                "</xMotivo><cUF>35</cUF><dhRecbto>2026-03-10T11:00:00-03:00"
                                                "</dhRecbto><chNFe>" +
                                                chave.toLatin1() + "</chNFe>" + protocolo + eventos +
                                                "</retConsSitNFe>");
}

TAmbienteNFe::TAmbienteNFe(TpcnModeloDF modelo) {
    TConfiguracoesNFe& c = comp.Configuracoes();
    c.Geral().SetModeloDF(modelo);
    c.Geral().SetSSLCryptLib(cryOpenSSL);
    c.Geral().SetSSLHttpLib(httpOpenSSL);
    c.Geral().SetSSLXmlSignLib(xsLibXml2);
    c.Geral().Salvar = true;
    // The CSC and its identifier go into the QR code of the NFC-e; the NF-e has none, so they are
    // set for that model alone.
    if (modelo == moNFCe) {
        c.Geral().SetIdCSC(QStringLiteral("1"));
        c.Geral().SetCSC(QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
    }
    c.Certificados().SetSenha(kSenha);
    // The password that packs the test client's certificate has to equal the one set just above,
    // or the component could not open it. The issuing authority is packed along with it.
    c.Certificados().SetDadosPFX(Pki().cliente.Pkcs12(kSenha, false, &Pki().ca));
    c.Certificados().SetArquivoCA(ArquivoCA());
    c.WebServices().SetUF(QStringLiteral("SP"));
    c.WebServices().Ambiente = taHomologacao;
    c.WebServices().SetTimeOut(60000);
    c.WebServices().TimeZoneConf.SetModoDeteccao(tzPCN);
    c.Arquivos().SetPathSalvar(Pasta(QStringLiteral("docs")));
    c.Arquivos().PathNFe = Pasta(QStringLiteral("notas"));
    c.Arquivos().PathInu = Pasta(QStringLiteral("inu"));
    c.Arquivos().PathEvento = Pasta(QStringLiteral("eventos"));
    c.Arquivos().SetPathSchemas(QFileInfo(EsquemaPL(QStringLiteral("nfe_v4.00.xsd"))).path() + u'/');

    const QString base = aut.srv.Url(QStringLiteral("/ws/"));
    // The first placeholder is the base address, the second the folder of the issuer. With nfce-sp
    // the status service becomes /ws/nfce-sp/status, so each section has addresses of its own.
    const QString servicos =
        QStringLiteral("NfeStatusServico_4.00=%1%2/status\nNfeAutorizacao_4.00=%1%2/autorizacao\n"
                       "NFeRetAutorizacao_4.00=%1%2/retautorizacao\nNfeConsultaProtocolo_4.00=%1%2/consulta\n"
                       "NfeInutilizacao_4.00=%1%2/inutilizacao\nRecepcaoEvento_4.00=%1%2/evento\n"
                       "NfeConsultaCadastro_4.00=%1%2/cadastro\nAdministrarCSCNFCe_1.00=%1%2/csc\n");
    // Sections are named by model, issuer and environment, H being the test environment. Lines
    // belong to the last header before them, so the QR code addresses have to follow their own
    // services. AC has no addresses, just a reference to the SVRS section, and MT offers the
    // registry query alone. The closing arg calls bind to the literal they follow, not to the
    // whole sum.
    const QString tabela =
        QStringLiteral("[NFe_SP_H]\n") + servicos.arg(base, QStringLiteral("sp")) +
        QStringLiteral("[NFCe_SP_H]\n") + servicos.arg(base, QStringLiteral("nfce-sp")) +
        QStringLiteral("URL-QRCode=https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode\n"
                       "URL-ConsultaNFCe=https://www.homologacao.nfce.fazenda.sp.gov.br/consulta\n") +
        QStringLiteral("[NFCe_CE_H]\n") + servicos.arg(base, QStringLiteral("nfce-ce")) +
        QStringLiteral("URL-QRCode=http://nfceh.sefaz.ce.gov.br/pages/ShowNFCe.html\n"
                       "URL-ConsultaNFCe=www.sefaz.ce.gov.br/nfce/consulta\n") +
        QStringLiteral("[NFe_SVRS_H]\n") + servicos.arg(base, QStringLiteral("svrs")) +
        QStringLiteral("[NFe_AC_H]\nUsar=NFe_SVRS_H\n[NFe_MT_H]\nNfeConsultaCadastro_4.00=%1mt/cadastro\n")
            .arg(base) +
        QStringLiteral("[NFe_AN_H]\n") +
        QStringLiteral("RecepcaoEvento_4.00=%1an/evento\nNFeDistribuicaoDFe_1.01=%1an/distribuicao\n")
            .arg(base);
    const QString arquivo = Pasta(QStringLiteral("servicos.ini"));
    // The table must be on disk before the component is pointed at it and told to load it. Params
    // is emptied ahead of the load so that no earlier entries mix with these addresses.
    qelt::test::GravarArquivo(arquivo, tabela.toUtf8());
    c.WebServices().ResourceName = QStringLiteral("VIZeNFeServicos");
    c.Arquivos().SetIniServicos(arquivo);
    c.WebServices().Params.clear();
    comp.CarregarIniParams(false);

    // Two clocks with different jobs: relogio takes the waits between queries, so tests measure
    // them without sleeping, while Relogio gives a date and time that stands still and keeps the
    // generated data the same in each run.
    comp.RelogioEspera = &relogio;
    comp.Relogio = [] { return QDateTime(QDate(2026, 3, 10), QTime(10, 16, 0)); };
    // The cast holds because the handler is attached to comp alone, which is a TVizeNFe. Both
    // handlers capture this, so the environment must stay at its address while they are set.
    comp.OnStatusChange = [this](TVizeDFe& s) { estados << static_cast<TVizeNFe&>(s).Status(); };
    // A test that installs its own OnGerarLog replaces this one, and log then stops growing.
    comp.OnGerarLog = [this](const QString& l, bool&) { log << l; };

    // Requests of these operations are checked against the schema as they arrive, and the failures
    // are collected until SemFalhasDeEsquema reports them. The extra name on three of them is the
    // element covered by the signature.
    aut.Esquema("nfeStatusServicoNF", EsquemaPL(QStringLiteral("consStatServ_v4.00.xsd")));
    aut.Esquema("nfeAutorizacaoLote", EsquemaPL(QStringLiteral("enviNFe_v4.00.xsd")),
                QStringLiteral("infNFe"));
    aut.Esquema("nfeRetAutorizacaoLote", EsquemaPL(QStringLiteral("consReciNFe_v4.00.xsd")));
    aut.Esquema("nfeConsultaNF", EsquemaPL(QStringLiteral("consSitNFe_v4.00.xsd")));
    aut.Esquema("nfeInutilizacaoNF", EsquemaPL(QStringLiteral("inutNFe_v4.00.xsd")),
                QStringLiteral("infInut"));
    aut.Esquema("nfeRecepcaoEvento", EsquemaPL(QStringLiteral("envEvento_v1.00.xsd")),
                QStringLiteral("infEvento"));
    aut.Esquema("nfeDistDFeInteresse", EsquemaPL(QStringLiteral("distDFeInt_v1.01.xsd")));
    aut.Esquema("consultaCadastro", EsquemaPL(QStringLiteral("consCad_v2.00.xsd")));
}

// The handlers write to members of this object, so they are detached before the members are
// destroyed; a late notification from comp then has nowhere to go.
TAmbienteNFe::~TAmbienteNFe() {
    comp.OnStatusChange = nullptr;
    comp.OnGerarLog = nullptr;
}

// Adds a sample note to the component's list and returns a reference into it, usable until the
// list is cleared. Number and environment are set after PreencherNota so that they override what
// the sample holds.
NotaFiscal& TAmbienteNFe::NovaNota(int nNF) {
    NotaFiscal& n = comp.NotasFiscais().Add();
    qelt::test::PreencherNota(n.NFe(), comp.Configuracoes().Geral().ModeloDFCodigo());
    n.NFe().Ide.nNF = nNF;
    n.NFe().Ide.tpAmb = taHomologacao;
    return n;
}

// Scripts the asynchronous path: the sending is answered with a receipt, then each query takes the
// next code of the list. The second parameter is the code given to each note once the batch is
// processed.
void TAmbienteNFe::ScriptAssincrono(QList<int> codigosRecibo, int protocolo) {
    aut.Roteiro("nfeAutorizacaoLote", [](const TPedidoSoap&) {
        TRespostaSoap r;
        r.corpo = TAutoridadeFiscalTeste::Envelope(
            "NFeAutorizacao4",
            "<retEnviNFe " + kNsWs +
                " versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4"
                "</verAplic><cStat>103</cStat><xMotivo>Lote recebido com sucesso</xMotivo><cUF>35"
                "</cUF><dhRecbto>2026-03-10T10:16:01-03:00</dhRecbto><infRec><nRec>351000000000123"
                "</nRec><tMed>1</tMed></infRec></retEnviNFe>");
        return r;
    });
    aut.Roteiro("nfeRetAutorizacaoLote", [this, codigosRecibo, protocolo](const TPedidoSoap& p) {
        // Queries count from 1 within their operation. With {105, 105, 104} the first two get 105
        // and the third 104, and any later one repeats the last code. The list must not be empty,
        // because last() is evaluated on each call.
        const int codigo = codigosRecibo.value(p.ordem - 1, codigosRecibo.last());
        TRespostaSoap r;
        if (codigo != 104) {
            r.corpo = RetornoRecibo(codigo);
            return r;
        }
        // The protocols are built from the latest plain batch, so a query can reach 104 only after
        // a sending through nfeAutorizacaoLote.
        const QByteArray lote = aut.Pedidos("nfeAutorizacaoLote").last().dados;
        const QStringList chaves = ChavesDoLote(lote);
        const QStringList digests = DigestsDoLote(lote);
        QByteArray protocolos;
        // One protocol per note, in the order of the batch. An authorised note gets its position
        // from 1, padded to four digits, as the end of its number: 0001, 0002 and so on. A
        // rejected one gets no number.
        for (int i = 0; i < chaves.size(); ++i)
            protocolos +=
                ProtocoloNFe(chaves[i], digests.value(i), protocolo,
                             protocolo == 100 ? QStringLiteral("13526000000%1").arg(i + 1, 4, 10, QChar(u'0'))
                                              : QString());
        r.corpo = RetornoRecibo(104, protocolos);
        return r;
    });
}

// Scripts the situation query as authorised for whichever key is asked, with a fixed protocol
// number that differs from those of ScriptAssincrono, so a test can tell where a protocol came
// from.
void TAmbienteNFe::ScriptSituacaoAutorizada() {
    aut.Roteiro("nfeConsultaNF", [this](const TPedidoSoap& p) {
        const QString chave = TodasAsCapturas(p.dados, QStringLiteral("<chNFe>(\\d{44})</chNFe>")).value(0);
        QString digest;
        const QList<TPedidoSoap> lotes = aut.Pedidos("nfeAutorizacaoLote");
        // Goes through all recorded batches without stopping at a match, so a note sent more than
        // once takes the digest of its latest sending. A key found in none of them leaves the
        // digest empty.
        for (const TPedidoSoap& l : lotes) {
            const int i = int(ChavesDoLote(l.dados).indexOf(chave));
            if (i >= 0) digest = DigestsDoLote(l.dados).value(i);
        }
        TRespostaSoap r;
        r.corpo =
            RetornoSituacao(100, chave, ProtocoloNFe(chave, digest, 100, QStringLiteral("135260000000077")));
        return r;
    });
}

::testing::AssertionResult TAmbienteNFe::SemFalhasDeEsquema() const {
    // The collected failures become the message of the assertion, one per line, so the test shows
    // what the schema refused.
    const QStringList falhas = aut.FalhasEsquema();
    if (falhas.isEmpty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << falhas.join(u'\n').toStdString();
}

} // namespace qelt::fiscal::nfe::teste
