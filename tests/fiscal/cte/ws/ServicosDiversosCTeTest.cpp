// The taxpayer register (over HTTPS and through the MF-e integrator), the DF-e distribution
// with the naming and saving of what arrives, and the generic sender, against the loopback
// authority.
#include "CTeWsTeste.h"

#include "../CTeExemplos.h"

#include "fiscal/core/documentos/Descompactar.h"
#include "fiscal/sat/Integrador.h"
#include "fiscal/sat/IntegradorFalso.h"
#include "support/Paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <functional>

namespace qelt::fiscal::cte::teste {
namespace {

using qelt::fiscal::teste::TIntegradorFalso;
using qelt::fiscal::teste::TPedidoIntegrador;

// Both namespaces are spliced as attributes into the hand-built answers: the register replies in
// the NF-e one even to a CT-e component, while the distribution answer and its summary use the
// CT-e one.
const QByteArray kNsNFe = "xmlns=\"http://www.portalfiscal.inf.br/nfe\"";
const QByteArray kNsCTe = "xmlns=\"http://www.portalfiscal.inf.br/cte\"";

// Gives the message of the component's own exception, or a marker text when f returns normally, so
// comparing the result with an expected message also fails when nothing was thrown. An exception
// of another type passes through and fails the test by itself.
QString ErroDoServico(const std::function<void()>& f) {
    try {
        f();
    } catch (const EVizeDFeException& e) {
        return e.Message();
    }
    return QStringLiteral("<sem erro>");
}

// Only the body is set; the other fields of the answer keep their defaults.
TRespostaSoap Corpo(const QByteArray& corpo) {
    TRespostaSoap r;
    r.corpo = corpo;
    return r;
}

// Builds the register's answer. The queried element is echoed twice, in infCons and again inside
// infCad, which is why a test can read the CNPJ back from the first InfCad item. With cStat 259
// the infCad group is left out altogether.
QByteArray RetConsCad(int cStat, const QByteArray& xMotivo, const QByteArray& consulta) {
    const QByteArray cad = cStat == 259 ? QByteArray()
                                        : "<infCad><IE>110042490114</IE>" + consulta +
                                              "<UF>SP</UF><cSit>1</cSit><indCredNFe>1</indCredNFe>"
                                              "<indCredCTe>4</indCredCTe><xNome>TRANSPORTADORA CLIENTE "
                                              "LTDA</xNome></infCad>";
    return "<retConsCad " + kNsNFe + " versao=\"2.00\"><infCons><verAplic>SP-CAD</verAplic><cStat>" +
           QByteArray::number(cStat) + "</cStat><xMotivo>" + xMotivo + "</xMotivo><UF>SP</UF>" + consulta +
           "<dhCons>2025-03-14T11:00:00-03:00</dhCons><cUF>35</cUF>" + cad + "</infCons></retConsCad>";
}

// Used in two ways: the loopback authority holds it for requests arriving over HTTPS, and the
// integrator test validates with it directly.
QString EsquemaCadastro() {
    return qelt::test::InstalledSchema(QStringLiteral("PL_010b_V1.30/consCad_v2.00.xsd"));
}

// Registers the schema on construction, before a request can arrive, so that the FalhasEsquema
// checks in the tests have something to judge the requests by.
struct TAmbienteCadastro : TAmbienteCTe {
    TAmbienteCadastro() { aut.Esquema("consultaCadastro", EsquemaCadastro()); }
};

TEST(CTeConsultaCadastro, CNPJCPFEIEAtendidosERejeicaoComOTextoDaAutoridade) {
    TAmbienteCadastro t;
    // The script reads this each time it answers and the test changes it between calls. Being
    // atomic, it may be read from whichever thread runs the script.
    std::atomic<int> codigo{111};
    t.aut.Roteiro("consultaCadastro", [&](const TPedidoSoap& p) {
        const QString dados = QString::fromUtf8(p.dados);
        // The 9 is the length of "<infCons>", so i points just past the tag. The slice up to the
        // closing tag then loses xServ and UF: from xServ, UF and a CNPJ element only the CNPJ
        // element is left, which is what RetConsCad echoes.
        const qsizetype i = dados.indexOf(QLatin1String("<infCons>")) + 9;
        static const QRegularExpression servico(QStringLiteral("<xServ>[^<]*</xServ><UF>[^<]*</UF>"));
        const QByteArray consulta =
            dados.mid(i, dados.indexOf(QLatin1String("</infCons>")) - i).remove(servico).toUtf8();
        const QByteArray motivo = codigo == 259
                                      ? "Rejeicao: CNPJ da consulta nao cadastrado como contribuinte na UF"
                                      : "Consulta cadastro com uma ocorrencia";
        return Corpo(
            TAutoridadeFiscalTeste::Envelope("CadConsultaCadastro4", RetConsCad(codigo, motivo, consulta)));
    });
    TCTeConsultaCadastro& cad = t.comp.WebServices().ConsultaCadastro();

    struct TCaso {
        void (TDFeCadastroConsultado::*definir)(const QString&); // the base that declares them
        QString valor;
        QByteArray elemento;
        int cStat;
    };
    // The CPF row answers 112 instead of 111, which shows that Executar accepts that status too
    // and that cStat() reports the number received, not a fixed one.
    const TCaso casos[] = {
        {&TCTeConsultaCadastro::SetCNPJ, QStringLiteral("11444777000161"), "<CNPJ>11444777000161</CNPJ>",
         111},
        {&TCTeConsultaCadastro::SetCPF, QStringLiteral("12345678909"), "<CPF>12345678909</CPF>", 112},
        {&TCTeConsultaCadastro::SetIE, QStringLiteral("110042490114"), "<IE>110042490114</IE>", 111},
    };
    // The same object runs the three rows with nothing cleared between them, so each setter has to
    // drop the document left by the row before.
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.elemento.constData());
        codigo = c.cStat;
        (cad.*c.definir)(c.valor);
        ASSERT_TRUE(cad.Executar()) << cad.Msg().toStdString();
        EXPECT_EQ(cad.cStat(), c.cStat);
        ASSERT_EQ(cad.RetConsCad().InfCad.Count(), 1);
        EXPECT_EQ(cad.RetConsCad().InfCad.Items(0).xNome, QStringLiteral("TRANSPORTADORA CLIENTE LTDA"));
        const TPedidoSoap p = t.aut.Pedidos().last();
        // The expected text runs from xServ to the closing infCons, so a second document left over
        // from an earlier row would break the match.
        EXPECT_TRUE(p.dados.contains("<xServ>CONS-CAD</xServ><UF>SP</UF>" + c.elemento + "</infCons>"))
            << p.dados.constData();
        // the register's own envelope: declared, no header, the NF-e service namespace
        EXPECT_TRUE(
            p.requisicao.corpo.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap12:Envelope"));
        EXPECT_FALSE(p.requisicao.corpo.contains("Header"));
        EXPECT_TRUE(p.requisicao.corpo.contains(
            "<soap12:Body><nfeDadosMsg "
            "xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/CadConsultaCadastro4\">"
            "<ConsCad"));
    }
    EXPECT_EQ(cad.VersaoServico(), QStringLiteral("3.00")); // the table's only key, asked at 4.00
    // Three queries have run by now and each reports its states, so only the pair from the first
    // one is compared.
    EXPECT_EQ(t.estados.mid(0, 2), (QList<TStatusVIZeCTe>{stCTeCadastro, stCTeIdle}));
    EXPECT_TRUE(t.aut.FalhasEsquema().isEmpty()) << t.aut.FalhasEsquema().join(u'\n').toStdString();

    // one of the three empties the others; an empty one leaves them
    cad.SetIE(QStringLiteral("110042490114"));
    cad.SetCNPJ(QString());
    EXPECT_EQ(cad.IE(), QStringLiteral("110042490114"));
    cad.SetCNPJ(QStringLiteral("11444777000161"));
    EXPECT_TRUE(cad.IE().isEmpty());

    // A rejection is not thrown here: Executar returns false and Msg() holds the authority's
    // xMotivo word for word.
    codigo = 259;
    EXPECT_FALSE(cad.Executar());
    EXPECT_EQ(cad.Msg(), QStringLiteral("Rejeicao: CNPJ da consulta nao cadastrado como contribuinte na UF"));

    // Mato Grosso in any case: the request travels in a second nfeDadosMsg
    codigo = 111;
    // The CNPJ set above is still in place, so only the state changes. The schema check after the
    // call shows that the doubled wrapper still leaves a valid ConsCad inside.
    cad.UF = QStringLiteral("mt");
    EXPECT_TRUE(cad.Executar());
    EXPECT_TRUE(
        t.aut.Pedidos().last().requisicao.corpo.contains("CadConsultaCadastro4\"><nfeDadosMsg><ConsCad"));
    EXPECT_TRUE(t.aut.FalhasEsquema().isEmpty()) << t.aut.FalhasEsquema().join(u'\n').toStdString();
}

TEST(CTeConsultaCadastro, PeloIntegradorComMetodoDeHomologacao) {
    QTemporaryDir pastas;
    QDir(pastas.path()).mkpath(QStringLiteral("in"));
    QDir(pastas.path()).mkpath(QStringLiteral("out"));
    // Declared before the fake integrator, whose callback writes to it by reference: locals are
    // destroyed in reverse order, so the buffer and the folders outlive the fake.
    QByteArray envelope;
    TIntegradorFalso falso(
        pastas.filePath(QStringLiteral("in")), pastas.filePath(QStringLiteral("out")),
        [&](const TPedidoIntegrador& p) {
            // The parameter holds the whole SOAP envelope in base64. It is kept so that its
            // payload can be checked against the schema at the end of the test.
            envelope = QByteArray::fromBase64(p.Parametro(QStringLiteral("dados")).toLatin1());
            const QByteArray soap = TAutoridadeFiscalTeste::Envelope(
                "CadConsultaCadastro4",
                RetConsCad(111, "Consulta cadastro com uma ocorrencia", "<CNPJ>11444777000161</CNPJ>"));
            // The reply is one text split by bars: the session number of the request, 0, Sucesso,
            // three fillers and, as the seventh field, the SOAP answer in base64. The session has
            // to be the one received, so it is copied from the request.
            return QStringLiteral("<Resposta><retorno>%1|0|Sucesso|x|y|z|%2</retorno></Resposta>")
                .arg(p.sessao, QString::fromLatin1(soap.toBase64()));
        });
    TAmbienteCadastro t;
    TVizeIntegrador integrador;
    integrador.SetPastaInput(pastas.filePath(QStringLiteral("in")));
    integrador.SetPastaOutput(pastas.filePath(QStringLiteral("out")));
    integrador.NomeComponente = QStringLiteral("CTe");
    // From here on the query goes through the two folders; the authority in t is still running,
    // which lets the test prove that it received nothing.
    t.comp.SetIntegrador(&integrador);

    TCTeConsultaCadastro& cad = t.comp.WebServices().ConsultaCadastro();
    cad.SetCNPJ(QStringLiteral("11444777000161"));
    ASSERT_TRUE(cad.Executar()) << cad.Msg().toStdString();
    EXPECT_EQ(cad.RetConsCad().InfCad.Items(0).CNPJ, QStringLiteral("11444777000161"));
    EXPECT_TRUE(t.aut.Pedidos().isEmpty()); // nothing over HTTPS
    ASSERT_EQ(falso.Pedidos().size(), 1);
    const TPedidoIntegrador p = falso.Pedidos()[0];
    // The method asked of the integrator has its own spelling, with an H in front and 2Soap12 at
    // the end, although the answer inside is wrapped as CadConsultaCadastro4.
    EXPECT_EQ(p.metodo, QStringLiteral("HCadConsultaCadastro2Soap12"));
    EXPECT_EQ(p.Parametro(QStringLiteral("versaoDados")), QStringLiteral("4.00"));
    EXPECT_EQ(p.Parametro(QStringLiteral("cUF")), QStringLiteral("35"));
    // The authority never saw this request, so its schema check did not run; the captured envelope
    // is validated by hand instead.
    EXPECT_TRUE(ValidoEsquema(TAutoridadeFiscalTeste::DadosDoEnvelope(envelope), EsquemaCadastro()));
}

// The bytes of a CT-e sample of the shared references.
QByteArray Amostra(const QString& nome) {
    return LerArquivo(qelt::test::SharedFile(QStringLiteral("oracles/cte/files/sped-da/cte/") + nome));
}

// Packs a document as the distribution service delivers it: gzip, then base64, inside docZip. The
// schema attribute tells the kind of content, such as procCTe, procEventoCTe or resCTe.
QByteArray DocZip(const QByteArray& nsu, const QByteArray& schema, const QByteArray& xml) {
    return "<docZip NSU=\"" + nsu + "\" schema=\"" + schema + "\">" +
           qelt::fiscal::CompactarGZip(xml).toBase64() + "</docZip>";
}

// The element of a saved or sample text, without declaration and outer blanks.
QByteArray Elemento(const QByteArray& xml) {
    QByteArray t = xml.trimmed();
    // The second trim is needed because a line break may stand between the declaration and the
    // root element.
    if (t.startsWith("<?xml")) t = t.mid(t.indexOf("?>") + 2).trimmed();
    return t;
}

// QDirIterator promises no order, so the callers only filter, count or test for emptiness, and do
// not index the result.
QStringList ArquivosSob(const QString& pasta) {
    QStringList r;
    for (QDirIterator it(pasta, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        r << it.next();
    return r;
}

// One answer with five documents (a CT-e, an event, a summary, a CT-e with a bad key and a CT-e
// with path parts in its name and IE) is read, listed and saved. The same service object then
// repeats the query with saving off, asks by key and by NSU, and meets a rejection, so state set
// in one step carries into the next.
TEST(CTeDistribuicaoDFe, DocumentoEEventoGravadosComSeusNomesEChaveRuimRecusada) {
    QELT_EXIGE_SHARED(QStringLiteral("oracles/cte/files/sped-da/cte"));
    TAmbienteCTe t;
    const QByteArray cte = Amostra(QStringLiteral("cte_hom_prot_canc.xml"));
    const QByteArray evento = Amostra(QStringLiteral("proccce.xml"));
    const QByteArray chave = "41160379569018000169570010000010031820538334";
    // a key that would climb out of the download folder, and a name and IE that would too
    QByteArray chaveRuim = "../../../../../../fora/";
    // The path part has 23 characters, so 21 zeros bring it to the 44 of a real key. The length
    // alone cannot give it away; the content has to be looked at.
    chaveRuim += QByteArray(44 - chaveRuim.size(), '0');
    QByteArray cteRuim = cte;
    // Replaces every occurrence, so the Id and any other place that repeats the key agree with
    // each other.
    cteRuim.replace(chave, chaveRuim);
    QByteArray cteNome = cte;
    // This document needs a valid key of its own, or its file would share the name of the first
    // one. The digit before the last goes from 3 to 4, which with weight 2 adds 2 to the modulo 11
    // sum, so the check digit falls from 4 to 2.
    cteNome.replace(chave, "41160379569018000169570010000010031820538342");
    // With the separation options set below, the issuer's name and IE become folder names, so the
    // path parts planted here must not survive into the saved path.
    cteNome.replace("<xNome>EMPRESA DEMONSTRACAO LTDA</xNome>", "<xNome>../../Fora</xNome>");
    cteNome.replace("<IE>9066813824</IE>", "<IE>../../9066813824</IE>");
    const QByteArray resumo = "<resCTe " + kNsCTe + " versao=\"1.00\"><chCTe>" + chave +
                              "</chCTe><CNPJ>79569018000169</CNPJ><xNome>EMPRESA</xNome></resCTe>";

    // Chooses the answer: 138 brings the lot of documents, while 137 (nothing found) and other
    // codes come without one.
    std::atomic<int> codigo{138};
    t.aut.Roteiro("cteDistDFeInteresse", [&](const TPedidoSoap&) {
        const QByteArray lote =
            codigo != 138 ? QByteArray()
                          : "<loteDistDFeInt>" + DocZip("000000000000008", "procCTe_v4.00.xsd", cte) +
                                DocZip("000000000000009", "procEventoCTe_v4.00.xsd", evento) +
                                DocZip("000000000000010", "resCTe_v1.00.xsd", resumo) +
                                DocZip("000000000000011", "procCTe_v4.00.xsd", cteRuim) +
                                DocZip("000000000000012", "procCTe_v4.00.xsd", cteNome) + "</loteDistDFeInt>";
        const QByteArray motivo = codigo == 138   ? "Documento localizado"
                                  : codigo == 137 ? "Nenhum documento localizado"
                                                  : "Rejeicao: Consumo Indevido";
        return Corpo(EnvelopeCTe("cteDistDFeInteresseResult",
                                 "<retDistDFeInt " + kNsCTe +
                                     " versao=\"1.00\"><tpAmb>2</tpAmb><verAplic>AN</verAplic><cStat>" +
                                     QByteArray::number(codigo.load()) + "</cStat><xMotivo>" + motivo +
                                     "</xMotivo><dhResp>2025-03-14T11:00:00-03:00</dhResp><ultNSU>"
                                     "000000000000012</ultNSU><maxNSU>000000000000012</maxNSU>" +
                                     lote + "</retDistDFeInt>"));
    });
    TArquivosConfCTe& a = t.comp.Configuracoes().Arquivos();
    const QString down = t.Pasta(QStringLiteral("down/baixados"));
    // The saved path becomes this folder, then the issuer's name, then its IE. The name loses its
    // blanks on the way: EMPRESA DEMONSTRACAO LTDA turns into EMPRESADEMONSTRACAOLTDA.
    a.DownloadDFe.PathDownload = down;
    a.DownloadDFe.SepararPorNome = true;
    a.SepararPorIE = true;
    TDistribuicaoDFe& dist = t.comp.WebServices().DistribuicaoDFe();
    ASSERT_TRUE(t.comp.DistribuicaoDFePorUltNSU(35, QStringLiteral("79569018000169"), QStringLiteral("7")))
        << dist.Msg().toStdString();

    // The NSU was given as "7" and has to leave padded with zeros to 15 digits.
    const QByteArray pedido = DadosCTe(t.aut.Pedidos().last().requisicao.corpo);
    EXPECT_TRUE(pedido.contains("<cUFAutor>35</cUFAutor><CNPJ>79569018000169</CNPJ><distNSU><ultNSU>"
                                "000000000000007</ultNSU></distNSU>"))
        << pedido.constData();
    EXPECT_TRUE(t.aut.Pedidos().last().requisicao.corpo.contains(
        "<soap12:Body><cteDistDFeInteresse "
        "xmlns=\"http://www.portalfiscal.inf.br/cte/wsdl/CTeDistribuicaoDFe\">"));

    // the answer's documents inflate to the sample bytes; the one whose Id is no key is refused
    ASSERT_EQ(dist.retDistDFeInt().docZip.Count(), 4);
    // InfZip still holds the compressed base64 text, while XML holds the inflated document. The
    // first is inflated here and compared byte by byte; the second is compared without declaration
    // and outer blanks.
    EXPECT_EQ(InflarCTe(dist.retDistDFeInt().docZip.Items(0).InfZip.toLatin1()), cte);
    EXPECT_EQ(Elemento(dist.retDistDFeInt().docZip.Items(1).XML.toUtf8()), Elemento(evento));

    const QStringList lista = dist.ListaArqs();
    // Four documents were kept but only three have files: the resCTe summary stays in docZip and
    // gets no entry in the list. That is why the third entry is the fifth document sent.
    ASSERT_EQ(lista.size(), 3) << lista.join(u'\n').toStdString();
    EXPECT_EQ(lista[0], down + QStringLiteral("/EMPRESADEMONSTRACAOLTDA/9066813824/") +
                            QString::fromLatin1(chave) + QStringLiteral("-cte.xml"));
    // The event's file name joins the event type 110110, the 44 digits of the CT-e key and the
    // sequence 01. Only the name is compared here, not the folder.
    EXPECT_EQ(QFileInfo(lista[1]).fileName(),
              QStringLiteral("1101103517011014278500019057001000000001154452952001-procEventoCTe.xml"));
    // The dots and slashes are gone from both folder names: "../../Fora" became Fora and
    // "../../9066813824" became 9066813824, so the file stays under the download folder.
    EXPECT_EQ(lista[2],
              down + QStringLiteral("/Fora/9066813824/41160379569018000169570010000010031820538342-cte.xml"));
    EXPECT_EQ(Elemento(LerArquivo(lista[0])), Elemento(cte));
    EXPECT_EQ(Elemento(LerArquivo(lista[1])), Elemento(evento));
    EXPECT_EQ(dist.retDistDFeInt().docZip.Items(1).NomeArq, lista[1]);

    // the bad key: refused with an alert as it is read, never listed, named or saved anywhere
    EXPECT_EQ(dist.retDistDFeInt().docZip.Items(3).NSU, QStringLiteral("000000000000012"));
    EXPECT_TRUE(dist.retDistDFeInt().Alertas.join(u'\n').contains(QStringLiteral("NSU 000000000000011")))
        << dist.retDistDFeInt().Alertas.join(u'\n').toStdString();
    // Searches the whole test folder and not just the download one, so a CT-e written beside it
    // would be counted too. The event ends in -procEventoCTe.xml and is not part of the two.
    EXPECT_EQ(ArquivosSob(t.Pasta()).filter(QStringLiteral("-cte.xml")).size(), 2);
    EXPECT_FALSE(QFileInfo::exists(t.Pasta(QStringLiteral("fora"))));

    // saving off: names and list still filled, nothing written
    a.Salvar = false;
    // The files of the first run have to go first; otherwise the emptiness check below would find
    // them and say nothing about the second run.
    QDir(down).removeRecursively();
    ASSERT_TRUE(dist.Executar());
    EXPECT_EQ(dist.ListaArqs().size(), 3);
    EXPECT_TRUE(ArquivosSob(down).isEmpty());

    codigo = 137;
    // The blanks around the key must not reach the request, which is expected to carry the bare 44
    // digits in consChCTe. The code 137 still counts as success, with an empty list in place of
    // the three earlier names.
    dist.chCTe = QStringLiteral(" ") + QString::fromLatin1(chave) + QStringLiteral(" ");
    ASSERT_TRUE(dist.Executar());
    EXPECT_TRUE(dist.ListaArqs().isEmpty());
    EXPECT_TRUE(DadosCTe(t.aut.Pedidos().last().requisicao.corpo)
                    .contains("<consChCTe><chCTe>" + chave + "</chCTe></consChCTe>"));
    codigo = 656;
    // The component's method turns the rejection into an exception carrying xMotivo, while
    // Executar on the service, called next, just returns false.
    EXPECT_EQ(ErroDoServico([&] { t.comp.DistribuicaoDFePorNSU(35, QStringLiteral("79569018000169"), "9"); }),
              QStringLiteral("Rejeicao: Consumo Indevido"));
    EXPECT_FALSE(dist.Executar());
    // This last request came from the plain Executar, so the NSU given to the failed call is still
    // held by the service. It goes out padded: "9" becomes 000000000000009.
    EXPECT_TRUE(t.aut.Pedidos().last().dados.contains("<consNSU><NSU>000000000000009</NSU></consNSU>"));
    // the national service has no query by key yet: nothing is sent
    const qsizetype antes = t.aut.Pedidos().size();
    EXPECT_EQ(ErroDoServico([&] {
                  t.comp.DistribuicaoDFePorChaveCTe(35, QStringLiteral("79569018000169"),
                                                    QString::fromLatin1(chave));
              }),
              QStringLiteral("Aguardando a SEFAZ implementar esse recurso já existente para a NF-e."));
    EXPECT_EQ(t.aut.Pedidos().size(), antes);
}

TEST(CTeEnvioWebService, DevolveOCorpoDeQualquerPrefixoEFalhaSemCorpo) {
    TAmbienteCTe t;
    // Selects the shape of the answer: 0 and 1 are envelopes with different prefixes, any other
    // value is a page that is not SOAP at all.
    std::atomic<int> forma{0};
    // The scripted name is the last part of SoapActionEnvio, not of the address, which ends in
    // livre.
    t.aut.Roteiro("qualquer", [&](const TPedidoSoap&) {
        switch (forma.load()) {
        case 0:
            return Corpo(
                "<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><r>ok</r>"
                "</soap:Body></soap:Envelope>");
        case 1:
            return Corpo(
                "<env:Envelope xmlns:env=\"http://www.w3.org/2003/05/soap-envelope\"><env:Body><r>env</r>"
                "</env:Body></env:Envelope>");
        default:
            return Corpo("<html>manutencao</html>");
        }
    });
    TCTeEnvioWebService& envio = t.comp.WebServices().EnvioWebService();
    // The versao attribute of this root is the source of both Versao() and the versaoDados of the
    // header. The sender takes the text, the address and the action from the caller.
    envio.XMLEnvio =
        QStringLiteral("<consStatServCTe versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/cte\">"
                       "<tpAmb>2</tpAmb><xServ>STATUS</xServ></consStatServCTe>");
    envio.URLEnvio = t.aut.srv.Url(QStringLiteral("/ws/livre"));
    envio.SoapActionEnvio = QStringLiteral("http://exemplo/qualquer");
    ASSERT_TRUE(envio.Executar());
    EXPECT_EQ(envio.RetWS(), QStringLiteral("<r>ok</r>"));
    EXPECT_EQ(envio.Versao(), QStringLiteral("4.00"));
    const QByteArray corpo = t.aut.Pedidos().last().requisicao.corpo;
    // The action given by the caller serves as namespace of both the header and the data element,
    // exactly as written.
    EXPECT_TRUE(corpo.contains("<soap12:Header><cteCabecMsg xmlns=\"http://exemplo/qualquer\"><cUF>35</cUF>"
                               "<versaoDados>4.00</versaoDados></cteCabecMsg></soap12:Header>"))
        << corpo.constData();
    EXPECT_TRUE(corpo.contains("<cteDadosMsg xmlns=\"http://exemplo/qualquer\"><consStatServCTe"));
    EXPECT_EQ(t.estados, (QList<TStatusVIZeCTe>{stCTeEnvioWebService, stCTeIdle}));

    forma = 1;
    // A root without versao is sent all the same, with versaoDados left empty instead of a default
    // or the 4.00 of the call before.
    envio.XMLEnvio = QStringLiteral("<pedido/>");
    ASSERT_TRUE(envio.Executar());
    EXPECT_EQ(envio.RetWS(), QStringLiteral("<r>env</r>"));
    EXPECT_TRUE(t.aut.Pedidos().last().requisicao.corpo.contains("<versaoDados></versaoDados>"));

    forma = 2;
    EXPECT_TRUE(
        ErroDoServico([&] { envio.Executar(); }).startsWith(QStringLiteral("Erro ao obter resposta")));
    // The previous call left the env answer in RetWS; a failed call has to clear it, so that a
    // caller cannot take the old text for the new answer.
    EXPECT_TRUE(envio.RetWS().isEmpty());

    // Without an action the call stops with its own message. The script would still send the page
    // without a body, so the exact text tells this failure from the one above.
    envio.SoapActionEnvio.clear();
    EXPECT_EQ(ErroDoServico([&] { envio.Executar(); }),
              QStringLiteral("Servico não definido para: TCTeEnvioWebService"));
}

// The INI text made from one CT-e OS must rebuild the same XML, whether it is passed as text or as
// a path. The list is emptied and the model checked before loading, so both results can come only
// from LoadFromIni.
TEST(ConhecimentosIni, CarregaDeIniDefineOModeloEGeraOIni) {
    TAmbienteCTe t(false);
    TConhecimentos& lista = t.comp.Conhecimentos();
    EXPECT_TRUE(lista.GerarIni().isEmpty());
    Conhecimento& os = lista.Add();
    PreencherCTeOS(os.CTe());
    // Kept from before the list is cleared, as the reference that both loads are compared with.
    const QString xml = os.GerarXML();
    const QString ini = lista.GerarIni();
    EXPECT_TRUE(ini.contains(QStringLiteral("[infCTe]")));
    lista.Clear();
    // The model is still the default here although a CT-e OS was added and generated, so the
    // change to moCTeOS below is the work of the load.
    ASSERT_EQ(t.comp.Configuracoes().Geral().ModeloDF(), moCTe);

    ASSERT_TRUE(lista.LoadFromIni(ini));
    ASSERT_EQ(lista.Count(), 1);
    EXPECT_EQ(t.comp.Configuracoes().Geral().ModeloDF(), moCTeOS);
    EXPECT_EQ(lista[0].XMLOriginal(), xml);

    // a file path is read as the file
    const QString arq = t.Pasta(QStringLiteral("os.ini"));
    qelt::test::GravarArquivo(arq, ini.toUtf8());
    ASSERT_TRUE(lista.LoadFromIni(arq));
    // The second load adds to the list instead of replacing it, so the new document is at index 1.
    // With a single document, its own GerarCTeIni equals the text the whole list gave.
    EXPECT_EQ(lista[1].XMLOriginal(), xml);
    EXPECT_EQ(lista[1].GerarCTeIni(), ini);
}

} // namespace
} // namespace qelt::fiscal::cte::teste
