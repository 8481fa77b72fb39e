// The cooperative's registration service against a loopback SOAP endpoint: the envelope
// with the token header checked by xmllint and read by Python, the answer read back.
#include "ServicosFalsos.h"
#include "collection/BoletoUtil.h"
#include "collection/webservices/credisis/CrediSISSOAP.h"

namespace qelt::test::ws {
namespace {

// Feeds titles to the registration client and checks both directions of the exchange. The fixture
// points the configuration at the loopback server. A test fills titles through Titulo, scripts the
// reply with DefinirResponder and then calls Enviar. The requests caught by api are afterwards
// unpacked with CorpoSoap, CaminhosSoap and ValorSoap, and the parsed reply is read from each
// title's RetornoWeb. Host, account data and responder must all be in place before Enviar runs.
struct TCredisisFalsa : TServicoSoapFalso {
    TCredisisFalsa() : TServicoSoapFalso(cobCrediSIS) {
        AcrescentarHosts(*this, u"[CrediSISWS]\nEndereco=%1\n"_s.arg(api.Url(QString())));
        boleto.Cedente().SetAgencia(u"12"_s);
        // Shorter than its field on purpose: it travels as 345 in the envelope header but is
        // padded to 000345 inside nossonumero.
        boleto.Cedente().Convenio = u"345"_s;
    }
};

// Declares the ns1 prefix on the envelope, so corpo may use ns1: elements without declaring it
// again. A body with another prefix would not be valid namespaced XML.
QByteArray RespostaCredisis(const QByteArray& corpo) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><SOAP-ENV:Envelope "
           "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:ns1=\"urn:CredisisBoletoInterface-CredisisWebService\"><SOAP-ENV:Body>" +
           corpo + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

TEST(CrediSISSOAP, RegistersWithTheTokenInTheEnvelopeHeader) {
    TCredisisFalsa f;
    // This reference is still used after the second title is added, so Titulo has to return
    // objects that stay in place when the list grows.
    TVizeTitulo& t1 = f.Titulo(u"77"_s);
    // "RC" becomes codigoEspecie 17. The second title's lower-case "dm" has no such element at
    // all.
    t1.EspecieDoc = u"RC"_s;
    t1.SetParcela(1);
    t1.SetTotalParcelas(3);
    t1.CodigoNegativacao = cnNegativarUteis;
    t1.PercentualMulta = 2;
    t1.CodigoMulta = cmPercentual;
    // The grace period is the distance from the due date: this date yields multa/carencia/dias 5,
    // while the interest date below equals the due date and yields 0.
    t1.DataMulta = QDate(2025, 4, 15);
    t1.ValorMoraJuros = 0.33;
    t1.CodigoMoraJuros = cjTaxaMensal;
    t1.DataMoraJuros = t1.Vencimento();
    // Only the second discount is filled, so the expected paths hold desconto2 and no element for
    // a first one. Its type still comes from CodigoDesconto.
    t1.ValorDesconto2 = 4;
    t1.DataDesconto2 = QDate(2025, 4, 1);
    t1.CodigoDesconto = cdValorFixo;
    t1.Mensagem << u"Linha um"_s << u"Linha dois"_s;
    // The phone is what brings in pagador/contatos. The second title sets none here and the whole
    // block is left out.
    t1.Sacado.Fone = u"4133334444"_s;
    TVizeTitulo& t2 = f.Titulo(u"78"_s);
    t2.EspecieDoc = u"dm"_s;
    // A company payer gains a nomeFantasia element, filled with the payer's name. The first
    // title's path list has no such element.
    t2.Sacado.Pessoa = pJuridica;
    t2.Sacado.CNPJCPF = u"11.222.333/0001-81"_s;
    t2.Sacado.SacadoAvalista.NomeAvalista = u"AVALISTA SA"_s;
    t2.Sacado.SacadoAvalista.CNPJCPF = u"11222333000181"_s;
    t2.DataLimitePagto = QDate(2025, 5, 10);
    // Both titles get this same reply, so the second one also reads back the nossonumero made for
    // 77. The parsed values are therefore identical for both in the loop at the end.
    f.api.DefinirResponder([](const TRequisicaoRecebida& r, int& s, QByteArray& corpo, int&) {
        // The quotes belong to the header value. A request with a different or unquoted action
        // gets a 500 and fails the HTTPResultCode check below.
        s = r.Cabecalho("SOAPAction") == "\"INCLUSAO\"" ? 200 : 500;
        corpo = RespostaCredisis(
            "<ns1:gerarBoletosResponse><return><idWeb>991</idWeb><numeroSequencial>12</numeroSequencial>"
            "<nossonumero>09790012000345000077</nossonumero><linhaDigitavel>09790001</linhaDigitavel>"
            "<codigoBarras>0979</codigoBarras><dataLimitePagamento>2025-05-10</dataLimitePagamento>"
            "<code>001</code><message>Boleto gerado com "
            "sucesso</message></return></ns1:gerarBoletosResponse>");
    });
    ASSERT_TRUE(f.Enviar());

    const QList<TRequisicaoRecebida> reqs = f.api.Requisicoes();
    // An assertion that stops the test, because reqs[0] and reqs[1] are indexed below. Two titles
    // make two requests, each with its own envelope.
    ASSERT_EQ(reqs.size(), 2);
    EXPECT_EQ(reqs[0].linha, "POST /v2/ws?wsdl HTTP/1.1");
    EXPECT_EQ(reqs[0].Cabecalho("SOAPAction"), "\"INCLUSAO\"");
    EXPECT_EQ(reqs[0].Cabecalho("Content-Type"), "text/xml");
    const QByteArray& envelope = reqs[0].corpo;
    // Compared byte for byte, indentation included, so a change of spacing in the builder's
    // templates fails here even when the XML means the same.
    EXPECT_TRUE(envelope.startsWith(
        "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" "
        "xmlns:urn=\"urn:CredisisBoletoInterface\" "
        "xmlns:urn1=\"urn:CredisisBoletoInterface-CredisisWebService\">"
        "  <soapenv:Header>    <urn:Chave>      <token>SEGREDO-CLIENTE-XYZ</token>      "
        "<convenio>345</convenio>"
        "    </urn:Chave>  </soapenv:Header><soapenv:Body>  <urn1:gerarBoletos>     <layout>default</layout>"
        "<boletos><boleto>"))
        << envelope.toStdString();
    EXPECT_TRUE(envelope.endsWith("</boletos>  </urn1:gerarBoletos></soapenv:Body></soapenv:Envelope>"));
    const QJsonArray c1 = CorpoSoap(envelope);
    const QString B = u"gerarBoletos/boletos/boleto/"_s;
    // The wrapper elements are spelled out because B ends in a slash and can only prefix what lies
    // inside boleto.
    QStringList esperados = {u"gerarBoletos"_s, u"gerarBoletos/layout"_s, u"gerarBoletos/boletos"_s,
                             u"gerarBoletos/boletos/boleto"_s};
    for (const char* c : {"pagador",
                          "pagador/nome",
                          "pagador/cpfCnpj",
                          "pagador/endereco",
                          "pagador/endereco/endereco",
                          "pagador/endereco/bairro",
                          "pagador/endereco/cep",
                          "pagador/endereco/cidade",
                          "pagador/endereco/uf",
                          "pagador/endereco/numero",
                          "pagador/contatos",
                          "pagador/contatos/item",
                          "pagador/contatos/item/contato",
                          "pagador/contatos/item/tipoContato",
                          "documento",
                          "dataEmissao",
                          "dataVencimento",
                          "dataLimitePagamento",
                          "valor",
                          "nossonumero",
                          "quantidadeParcelas",
                          "intervaloParcela",
                          "codigoEspecie",
                          "protesto",
                          "protesto/tipo",
                          "protesto/dias",
                          "instrucao",
                          "multa",
                          "multa/valor",
                          "multa/carencia",
                          "multa/carencia/dias",
                          "multa/carencia/tipo",
                          "multa/tipo",
                          "juros",
                          "juros/valor",
                          "juros/carencia",
                          "juros/carencia/dias",
                          "juros/carencia/tipo",
                          "juros/tipo",
                          "desconto2",
                          "desconto2/valor",
                          "desconto2/data",
                          "desconto2/tipo"})
        esperados << B + QString::fromLatin1(c);
    // Equality of the whole list fixes order as well as presence: an extra, missing or moved
    // element fails, which is how the absence of avalista and nomeFantasia is checked for this
    // title.
    EXPECT_EQ(CaminhosSoap(c1), esperados);
    // "097", the digit of 77 (7x2 + 7x3 = 35, remainder 2: 9), agency, covenant, nosso número.
    EXPECT_EQ(ValorSoap(c1, B + u"nossonumero"_s),
              u"0979"_s + PadLeft(f.boleto.Cedente().Agencia(), 4, u'0').left(4) + u"000345000077"_s);
    // The path list above already proves that the element exists, so the empty value means it is
    // sent without text when no limit date is set.
    EXPECT_EQ(ValorSoap(c1, B + u"dataLimitePagamento"_s), QString());
    EXPECT_EQ(ValorSoap(c1, B + u"valor"_s), u"150.75"_s);
    EXPECT_EQ(ValorSoap(c1, B + u"quantidadeParcelas"_s), u"1"_s);
    EXPECT_EQ(ValorSoap(c1, B + u"intervaloParcela"_s), u"3"_s);
    EXPECT_EQ(ValorSoap(c1, B + u"codigoEspecie"_s), u"17"_s);
    EXPECT_EQ(ValorSoap(c1, B + u"protesto/tipo"_s), u"0"_s);
    EXPECT_EQ(ValorSoap(c1, B + u"instrucao"_s), u"Linha um\nLinha dois"_s);
    EXPECT_EQ(ValorSoap(c1, B + u"multa/carencia/dias"_s), u"5"_s);
    EXPECT_EQ(ValorSoap(c1, B + u"multa/tipo"_s), u"2"_s);
    EXPECT_EQ(ValorSoap(c1, B + u"juros/carencia/dias"_s), u"0"_s);
    EXPECT_EQ(ValorSoap(c1, B + u"juros/tipo"_s), u"2"_s);
    EXPECT_EQ(ValorSoap(c1, B + u"desconto2/tipo"_s), u"2"_s);
    EXPECT_EQ(ValorSoap(c1, B + u"pagador/contatos/item/tipoContato"_s), u"1"_s);

    const QJsonArray c2 = CorpoSoap(reqs[1].corpo);
    const QStringList caminhos2 = CaminhosSoap(c2);
    // Skips the four wrapper paths (gerarBoletos, layout, boletos, boleto) and takes the next
    // four, which shows that the guarantor's block stands before pagador.
    EXPECT_EQ(caminhos2.mid(4, 4), (QStringList{B + u"avalista"_s, B + u"avalista/nome"_s,
                                                B + u"avalista/CNPJ"_s, B + u"pagador"_s}));
    EXPECT_EQ(ValorSoap(c2, B + u"pagador/nomeFantasia"_s), u"JOSE DA SILVA"_s);
    EXPECT_EQ(ValorSoap(c2, B + u"dataLimitePagamento"_s), u"2025-05-10"_s);
    EXPECT_FALSE(caminhos2.contains(B + u"codigoEspecie"_s));
    EXPECT_FALSE(caminhos2.contains(B + u"pagador/contatos"_s));
    EXPECT_EQ(ValorSoap(c2, B + u"protesto/tipo"_s), u"1"_s);

    for (TVizeTitulo* t : {&t1, &t2}) {
        const TVizeBoletoRetornoWS& r = t->RetornoWeb();
        EXPECT_EQ(r.HTTPResultCode, 200);
        EXPECT_EQ(r.Header.Operacao, tpInclui);
        EXPECT_EQ(r.CodRetorno, u"001"_s);
        // The bank's message is stored in Excecao on success too, so text in that field does not
        // by itself mean a failure. CodRetorno carries the code.
        EXPECT_EQ(r.DadosRet.Excecao, u"Boleto gerado com sucesso"_s);
        EXPECT_EQ(r.DadosRet.ControleNegocial.OriRetorno, u"991"_s);
        EXPECT_EQ(r.DadosRet.ControleNegocial.NSU, u"12"_s);
        EXPECT_EQ(r.DadosRet.IDBoleto.NossoNum, u"09790012000345000077"_s);
        EXPECT_EQ(r.DadosRet.TituloRet.DataLimitePagto, QDate(2025, 5, 10));
        // The stored request is XML despite the field's name, and it begins at boletos, past the
        // envelope header that holds the token.
        EXPECT_TRUE(r.JSONEnvio.startsWith(u"<boletos>"_s));
    }
    f.ConferirLog();
    // The token travels in clear in the envelope, so its masked form in the log shows that the
    // text was altered only for logging.
    EXPECT_TRUE(f.Log().contains(u"<token>*****</token>"_s));
}

// Operations other than registration are refused by the client before anything reaches the server.
TEST(CrediSISSOAP, OnlyRegistersAndSendsNothingElse) {
    for (const bool comTitulo : {true, false}) {
        TCredisisFalsa f;
        f.boleto.Configuracoes().WebService().Operacao = comTitulo ? tpBaixa : tpConsulta;
        // The dispatcher sends nothing for an empty list unless the operation is tpConsulta, so
        // tpBaixa needs a title to get as far as the client's refusal.
        if (comTitulo) f.Titulo(u"77"_s);
        // The class name and the message are joined without a separator, and the expected texts
        // keep that form.
        EXPECT_EQ(MensagemDaFalha([&] { f.Enviar(); }),
                  comTitulo
                      ? u"TBoletoW_CredisisOperação BAIXA_BOLETO nao Implementado para este Banco"_s
                      : u"TBoletoW_CredisisOperação CONSULTA_BOLETO nao Implementado para este Banco"_s);
        EXPECT_TRUE(f.api.Requisicoes().isEmpty());
    }
}

TEST(CrediSISSOAP, NossoNumeroCheckDigit) {
    using collection::webservices::TBoletoW_Credisis;
    // Weights start at 2 on the rightmost digit: 7x2 + 7x3 = 35, 35 mod 11 = 2, 11 - 2 = 9.
    // Leading zeros add nothing to the sum, so padding does not change the digit.
    EXPECT_EQ(TBoletoW_Credisis::DigitoNossoNumero(u"000077"_s), u"9"_s);
    EXPECT_EQ(TBoletoW_Credisis::DigitoNossoNumero(u"11"_s), u"6"_s);     // remainder 5: 11 - 5
    // 11 - 0 would give 11, which is not a single digit, so this remainder maps to 1.
    EXPECT_EQ(TBoletoW_Credisis::DigitoNossoNumero(u"000000"_s), u"1"_s); // remainder 0
    // 6x2 = 12 leaves 1, and 11 - 1 = 10 does not fit one digit either, so the result is 0.
    EXPECT_EQ(TBoletoW_Credisis::DigitoNossoNumero(u"6"_s), u"0"_s);      // 12: remainder 1
}

} // namespace
} // namespace qelt::test::ws
