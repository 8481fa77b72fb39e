// The bank's SOAP registration with its bearer token, against a loopback SOAP endpoint
// that answers per SOAPAction; envelopes checked by xmllint and read by Python.
#include "BancoFalso.h"
#include "collection/webservices/BoletoWSSOAP.h"

namespace qelt::test::ws {
namespace {

// Shared by both directions: the canned answers declare it as their namespace, and the Python
// lookup of requisicao is qualified with it, so a request sent under another namespace is not
// found.
const QByteArray kNs = "http://www.tibco.com/schemas/bws_registro_cbr/Recursos/XSD/Schema.xsd";

// The envelope well formed for xmllint, and the request's elements as Python's
// ElementTree reads them: [[local name, text], ...] in document order.
QJsonArray ElementosDaRequisicao(const QByteArray& envelope) {
    QTemporaryFile arquivo;
    // A file that cannot be opened yields an empty array and records no failure here; the callers'
    // comparisons with expected elements are what fail then.
    if (!arquivo.open()) return {};
    arquivo.write(envelope);
    // Both child processes open the file by name, so the bytes must leave the write buffer before
    // the first one starts.
    arquivo.flush();
    QProcess lint;
    lint.start(u"xmllint"_s, {u"--noout"_s, arquivo.fileName()});
    lint.waitForFinished(60000);
    EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().toStdString();
    // The script takes the file and the namespace as arguments. A missing requisicao makes find
    // return None, and a child without a namespace breaks the split on '}'; either way Python
    // exits with an error and the exit code check reports it. An empty element becomes "" instead
    // of null, so it stays in the list with an empty text.
    static const char* kScript = R"(
import json, sys, xml.etree.ElementTree as ET
raiz = ET.parse(sys.argv[1]).getroot()
req = raiz.find('{http://schemas.xmlsoap.org/soap/envelope/}Body/{%s}requisicao' % sys.argv[2])
print(json.dumps([[e.tag.split('}')[1], e.text or ''] for e in req]))
)";
    QProcess py;
    py.start(u"python3"_s,
             {u"-c"_s, QString::fromUtf8(kScript), arquivo.fileName(), QString::fromLatin1(kNs)});
    py.waitForFinished(60000);
    EXPECT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    // If Python printed nothing, the parse gives a null document and the result is an empty array.
    return QJsonDocument::fromJson(py.readAllStandardOutput()).array();
}

// Builds one successful registration answer with fixed numbers, whichever title was sent. The
// error message is inserted as given, so the caller must pass text already escaped for XML.
QByteArray Resposta(bool prefixo, const QByteArray& mensagemErro = {}) {
    QByteArray corpo =
        "<ns0:resposta xmlns:ns0=\"" + kNs +
        "\"><ns0:codigoRetornoPrograma>0</ns0:codigoRetornoPrograma><ns0:nomeProgramaErro>CBRSR004"
        "</ns0:nomeProgramaErro><ns0:textoMensagemErro>" +
        mensagemErro +
        "</ns0:textoMensagemErro><ns0:numeroPosicaoErroPrograma>0</ns0:numeroPosicaoErroPrograma>"
        "<ns0:textoNumeroTituloCobrancaBb>00031285570000000123</ns0:textoNumeroTituloCobrancaBb>"
        "<ns0:codigoCliente>704950143</ns0:codigoCliente>"
        "<ns0:linhaDigitavel>00190000090312855700000000123179910340000015075</ns0:linhaDigitavel>"
        "<ns0:codigoBarraNumerico>00191103400000150750000003128557000000012317</ns0:codigoBarraNumerico>"
        "<ns0:numeroContratoCobranca>19581316</ns0:numeroContratoCobranca></ns0:resposta>";
    // Dropping "ns0:" strips the tags but leaves the declaration, which reads "ns0=" there; the
    // second replacement removes that. The result is a plain <resposta> in no namespace at all.
    if (!prefixo) corpo.replace("ns0:", "").replace(" xmlns:ns0=\"" + kNs + "\"", "");
    return "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>" +
           corpo + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

// The SOAP endpoint: a registration answer for the action "registrarBoleto", a fault otherwise.
void ResponderSoap(TBancoFalso& f, int status, const QByteArray& resposta) {
    // Status and answer are captured by value because the responder runs later, after this
    // function has returned. The quotes are part of the SOAPAction value compared, so a bare
    // registrarBoleto gets the fault.
    f.api.DefinirResponder([status, resposta](const TRequisicaoRecebida& r, int& s, QByteArray& corpo, int&) {
        if (r.Cabecalho("SOAPAction") != "\"registrarBoleto\"") {
            s = 500;
            corpo = "<Envelope><Body><Fault>acao desconhecida</Fault></Body></Envelope>";
            return;
        }
        s = status;
        corpo = resposta;
    });
}

// Adds the SOAP bank and a client certificate to the fake bank. The password that encrypts the
// PKCS#12 file and the one in the settings must stay equal, or the file cannot be opened.
struct TBancoSoapFalso : TBancoFalso {
    TBancoSoapFalso() : TBancoFalso(cobBancoDoBrasilWS) {
        const QString pfx = pasta.filePath(u"cliente.pfx"_s);
        Gravar(pfx, Pki().cliente.Pkcs12("1234"));
        TVizeWebService& ws = boleto.Configuracoes().WebService();
        ws.ArquivoPFX = pfx;
        ws.Senha = "1234";
    }
};

TEST(BancoBrasilSOAP, RegistersWithItsBearerToken) {
    TBancoSoapFalso f;
    // The first title carries a SeuNumero and the second does not, so the two requests cover the
    // filled and the empty form of the same element.
    TVizeTitulo& t1 = f.Titulo(u"124"_s);
    t1.SeuNumero = u"S124"_s;
    TVizeTitulo& t2 = f.Titulo(u"123"_s);
    t2.TipoDesconto = tdValorFixoAteDataInformada;
    t2.ValorDesconto = 4.5;
    t2.DataDesconto = QDate(2025, 4, 1);
    t2.PercentualMulta = 2; // without a date: no fine
    t2.Mensagem << u"Não receber após 30 dias"_s;
    // With KeyUser emptied the request must still carry a user key; the value expected for it is
    // checked further down as J7654321.
    f.boleto.Cedente().CedenteWS().KeyUser.clear();
    int pedido = 0;
    f.api.DefinirResponder([&pedido](const TRequisicaoRecebida& r, int& s, QByteArray& corpo, int&) {
        s = r.Cabecalho("SOAPAction") == "\"registrarBoleto\"" ? 200 : 500;
        // The counter is tested before it is incremented: the first request gets the prefixed
        // answer and the second the one without prefix.
        corpo = Resposta(pedido++ == 0);
    });
    collection::webservices::TBoletoWS ws(f.boleto, f.relogio);
    ASSERT_TRUE(ws.Enviar());

    // One token for both titles, its parameters in the query.
    const QJsonArray tokens = DecodificarPython(f.token.Requisicoes());
    // Fatal on purpose, as is the count of requests below: the lines after them index into the
    // lists.
    ASSERT_EQ(tokens.size(), 1);
    EXPECT_EQ(
        tokens[0].toObject()[u"query"_s].toArray(),
        (QJsonArray{QJsonArray{u"grant_type"_s, u"client_credentials"_s}, QJsonArray{u"scope"_s, kScope}}));
    EXPECT_EQ(tokens[0].toObject()[u"basic"_s].toString(), kClientId + u':' + kClientSecret);

    const QList<TRequisicaoRecebida> reqs = f.api.Requisicoes();
    ASSERT_EQ(reqs.size(), 2);
    const QJsonArray lidas = DecodificarPython(reqs);
    for (const QJsonValue& v : lidas) {
        const QJsonObject r = v.toObject();
        EXPECT_EQ(r[u"metodo"_s].toString(), u"POST"_s);
        EXPECT_EQ(r[u"caminho"_s].toString(), u"/registrarBoleto"_s);
        EXPECT_EQ(Par(r[u"cabecalhos"_s], u"Authorization"_s), u"Bearer "_s + kToken);
        // Counted apart from its value, so that a header sent twice fails the test.
        EXPECT_EQ(ContarPares(r[u"cabecalhos"_s], u"Content-Type"_s), 1);
        EXPECT_EQ(Par(r[u"cabecalhos"_s], u"Content-Type"_s), u"text/xml; charset=utf-8"_s);
    }
    // The client certificate of the settings was offered to the endpoint.
    EXPECT_TRUE(reqs[0].clienteSubject.contains("EMPRESA TESTE LTDA"));

    // A name that is absent reads as an empty string, and a repeated one keeps its last text.
    auto lerValores = [](const QJsonArray& elementos) {
        QHash<QString, QString> r;
        for (const QJsonValue& e : elementos)
            r[e.toArray()[0].toString()] = e.toArray()[1].toString();
        return r;
    };
    EXPECT_EQ(lerValores(ElementosDaRequisicao(reqs[0].corpo))[u"textoNumeroTituloBeneficiario"_s],
              u"S124"_s);
    const QJsonArray e2 = ElementosDaRequisicao(reqs[1].corpo);
    // The names are kept in a list because a hash loses document order, and the order is asserted
    // next.
    QStringList nomes;
    QHash<QString, QString> valores;
    for (const QJsonValue& e : e2) {
        nomes << e.toArray()[0].toString();
        valores[e.toArray()[0].toString()] = e.toArray()[1].toString();
    }
    // The whole sequence is compared, so an added, missing or moved element fails. For the fine
    // only its type code is expected, with no date or amount, since the title has a percentage but
    // no date.
    EXPECT_EQ(nomes, (QStringList{u"numeroConvenio"_s,
                                  u"numeroCarteira"_s,
                                  u"numeroVariacaoCarteira"_s,
                                  u"codigoModalidadeTitulo"_s,
                                  u"dataEmissaoTitulo"_s,
                                  u"dataVencimentoTitulo"_s,
                                  u"valorOriginalTitulo"_s,
                                  u"codigoTipoDesconto"_s,
                                  u"dataDescontoTitulo"_s,
                                  u"percentualDescontoTitulo"_s,
                                  u"valorAbatimentoTitulo"_s,
                                  u"codigoTipoJuroMora"_s,
                                  u"valorJuroMoraTitulo"_s,
                                  u"codigoTipoMulta"_s,
                                  u"codigoAceiteTitulo"_s,
                                  u"codigoTipoTitulo"_s,
                                  u"textoDescricaoTipoTitulo"_s,
                                  u"indicadorPermissaoRecebimentoParcial"_s,
                                  u"textoNumeroTituloBeneficiario"_s,
                                  u"textoCampoUtilizacaoBeneficiario"_s,
                                  u"codigoTipoContaCaucao"_s,
                                  u"textoNumeroTituloCliente"_s,
                                  u"textoMensagemBloquetoOcorrencia"_s,
                                  u"codigoTipoInscricaoPagador"_s,
                                  u"numeroInscricaoPagador"_s,
                                  u"nomePagador"_s,
                                  u"textoEnderecoPagador"_s,
                                  u"numeroCepPagador"_s,
                                  u"nomeMunicipioPagador"_s,
                                  u"nomeBairroPagador"_s,
                                  u"siglaUfPagador"_s,
                                  u"codigoChaveUsuario"_s,
                                  u"codigoTipoCanalSolicitacao"_s}));
    EXPECT_EQ(valores[u"codigoTipoDesconto"_s], u"2"_s);
    // The fixed discount of 4.5 travels in the element named for a percentage, with four decimals;
    // the type code 2 goes with it.
    EXPECT_EQ(valores[u"percentualDescontoTitulo"_s], u"4.5000"_s);
    EXPECT_EQ(valores[u"dataEmissaoTitulo"_s], u"10.03.2025"_s);
    EXPECT_EQ(valores[u"valorOriginalTitulo"_s], u"150.75"_s);
    EXPECT_EQ(valores[u"codigoTipoMulta"_s], u"0"_s);
    // A missing element would read as empty here too; it is the list of names above that proves
    // the element was written.
    EXPECT_EQ(valores[u"textoNumeroTituloBeneficiario"_s], QString());
    // Twenty digits ending in the title's own number, 123 padded with zeros.
    EXPECT_EQ(valores[u"textoNumeroTituloCliente"_s], u"00031285570000000123"_s);
    EXPECT_EQ(valores[u"codigoChaveUsuario"_s], u"J7654321"_s);
    EXPECT_EQ(valores[u"codigoTipoCanalSolicitacao"_s], u"5"_s);
    // The accents are removed on the way out: "Não" and "após" arrive as "Nao" and "apos".
    EXPECT_EQ(valores[u"textoMensagemBloquetoOcorrencia"_s], u"Nao receber apos 30 dias"_s);
    // A required element left empty is written and noted by the writer.
    EXPECT_TRUE(ws.BoletoWSClass()->FGerador.ListaDeAlertas.join(u'\n').contains(u"Seu Número"_s))
        << ws.BoletoWSClass()->FGerador.ListaDeAlertas.join(u'\n').toStdString();

    // The answer with and without the "ns0:" prefix reads the same.
    for (TVizeTitulo* t : {&t1, &t2}) {
        const TVizeBoletoRetornoWS& r = t->RetornoWeb();
        EXPECT_EQ(r.HTTPResultCode, 200);
        EXPECT_EQ(r.CodRetorno, u"0"_s);
        EXPECT_EQ(r.OriRetorno, u"CBRSR004"_s);
        // Both titles expect the number ending in 123, even the one created as 124, because the
        // value is read from the canned answer and not from the title.
        EXPECT_EQ(r.DadosRet.IDBoleto.NossoNum, u"00031285570000000123"_s);
        EXPECT_EQ(r.DadosRet.IDBoleto.CodBarras, u"00191103400000150750000003128557000000012317"_s);
        EXPECT_EQ(r.DadosRet.IDBoleto.LinhaDig, u"00190000090312855700000000123179910340000015075"_s);
        // codigoCliente lands in OriRetorno and numeroContratoCobranca in CodRetorno of the
        // ControleNegocial.
        EXPECT_EQ(r.DadosRet.ControleNegocial.OriRetorno, u"704950143"_s);
        EXPECT_EQ(r.DadosRet.ControleNegocial.CodRetorno, u"19581316"_s);
        // JSONEnvio holds XML here: the text between the opening and closing Body tags of the
        // request sent for that same title, the first request for t1 and the second for t2.
        EXPECT_EQ(r.JSONEnvio, QString::fromUtf8(reqs[t == &t1 ? 0 : 1].corpo)
                                   .section(u"<soapenv:Body>"_s, 1)
                                   .section(u"</soapenv:Body>"_s, 0, 0));
    }
    f.ConferirLog();
    // The request carries the real key, but the log must show it masked.
    EXPECT_TRUE(f.Log().contains(u"<sch:codigoChaveUsuario>*****</sch:codigoChaveUsuario>"_s));
    EXPECT_TRUE(f.Log().contains(u"Código do Envio: 200"_s));
}

TEST(BancoBrasilSOAP, OnlyRegistersAndSendsNothingElse) {
    TBancoSoapFalso f;
    f.boleto.Configuracoes().WebService().Operacao = tpBaixa;
    f.Titulo(u"123"_s);
    // The endpoint is ready to answer with success, so the refusal can only come from the client
    // side.
    ResponderSoap(f, 200, Resposta(true));
    collection::webservices::TBoletoWS ws(f.boleto, f.relogio);
    try {
        ws.Enviar();
        ADD_FAILURE() << "no refusal";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(),
                  u"TBoletoW_BancoBrasilOperação BAIXA_BOLETO nao Implementado para este Banco"_s);
    }
    // No token request either: the operation is refused before anything reaches the network.
    EXPECT_TRUE(f.token.Requisicoes().isEmpty());
    EXPECT_TRUE(f.api.Requisicoes().isEmpty());
}

// Statuses of the SOAP base: 200-202 succeed, others are read, not raised; the answer's
// entities are decoded, twice-escaped text twice.
TEST(BancoBrasilSOAP, StatusesAndEntitiesOfTheSoapBase) {
    for (const auto& [status, sucesso] :
         {std::pair{202, true}, std::pair{203, false}, std::pair{500, false}}) {
        SCOPED_TRACE(status);
        TBancoSoapFalso f;
        TVizeTitulo& t = f.Titulo(u"123"_s);
        // On the wire "&amp;lt;" becomes "&lt;" in the first decoding and "<" in the second;
        // "n&amp;atilde;o" becomes "não" the same way.
        ResponderSoap(f, status, Resposta(true, "valor &amp;lt; 5 n&amp;atilde;o aceito"));
        collection::webservices::TBoletoWS ws(f.boleto, f.relogio);
        EXPECT_EQ(ws.Enviar(), sucesso);
        EXPECT_EQ(t.RetornoWeb().HTTPResultCode, status);
        EXPECT_EQ(t.RetornoWeb().MsgRetorno, u"valor < 5 não aceito"_s);
        // Fifteen characters are "HTTP_Code=" (10), a three-digit status, a space and the "<" that
        // begins the answer.
        EXPECT_EQ(ws.RetornoBanco()->Msg.left(15), u"HTTP_Code=%1 <"_s.arg(status));
    }
    // One call handles both depths: "&amp;lt;" needs two rounds, while "&gt;", "&Ccedil;" and
    // "&apos;" are escaped once.
    EXPECT_EQ(collection::webservices::DecodificarEntidadesRetorno(u"&amp;lt;a&gt; &Ccedil;&apos;"_s),
              u"<a> Ç'"_s);
}

} // namespace
} // namespace qelt::test::ws
