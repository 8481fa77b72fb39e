// Caixa's registration service on its service bus against a loopback SOAP endpoint that
// answers per SOAPAction; envelopes checked by xmllint and read by Python, the
// authentication code recomputed by openssl.
#include "ConferenciaBoletos.h"
#include "ServicosFalsos.h"
#include "collection/webservices/caixa/CaixaSOAP.h"

namespace qelt::test::ws {
namespace {

// RespostaCaixa declares this namespace on each answer it builds, the detail query's included,
// although the query's own request uses the consulta_cobranca_bancaria namespace. The query test
// thus needs a reader that does not tie the answer to the request's namespace.
const QByteArray kNsManutencaoCaixa = "http://caixa.gov.br/sibar/manutencao_cobranca_bancaria/boleto/externo";

// Fixture for one Caixa conversation. A test takes a title from TituloCaixa, sets the answer on
// api, calls Enviar once and then reads both the recorded request and the title's RetornoWeb.
struct TCaixaFalsa : TServicoSoapFalso {
    TCaixaFalsa() : TServicoSoapFalso(cobCaixaEconomica) {
        AcrescentarHosts(*this, u"[CaixaWS]\nEndereco=%1/sibar/\n"_s.arg(api.Url(QString())));
        // These six digits are padded to seven in the authentication text, as 0312855; a change
        // here has to be carried into the hashed texts of the tests below.
        boleto.Cedente().CodigoCedente = u"312855"_s;
        // With no ClientID the header's USUARIO_SERVICO is SGCBS02P, which the registration test
        // expects; the test of changes, write-offs and queries sets its own ID after construction
        // and expects that one instead.
        boleto.Cedente().CedenteWS().ClientID.clear();
    }

    // For a title in this wallet the full number is 14 followed by the nosso número in fifteen
    // digits: "123" becomes 14000000000000123 in the envelope. Fields set later through the
    // returned reference, before Enviar, are still sent.
    TVizeTitulo& TituloCaixa(const QString& nossoNumero) {
        TVizeTitulo& t = Titulo(nossoNumero);
        t.SetCarteira(u"RG"_s);
        return t;
    }
};

// An answer of the bus after the bank's published layout: the header and return codes,
// then the DADOS group given.
QByteArray RespostaCaixa(const QByteArray& operacao, const QByteArray& dados) {
    // Both arguments are pasted in as they are, without XML escaping, so dados must be well formed
    // and bring its own DADOS element. The return code is fixed at 00 and the header at unit 1234
    // and 20250310101500; the assertions on CodRetorno, Agencia and Data_Hora depend on these
    // constants.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soapenv:Envelope "
           "xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body>"
           "<manutencaocobrancabancaria:SERVICO_SAIDA xmlns:manutencaocobrancabancaria=\"" +
           kNsManutencaoCaixa +
           "\" xmlns:sibar_base=\"http://caixa.gov.br/sibar\"><sibar_base:HEADER><VERSAO>3.0</VERSAO>"
           "<AUTENTICACAO>XYZ</AUTENTICACAO><USUARIO_SERVICO>SGCBS02P</USUARIO_SERVICO><OPERACAO>" +
           operacao +
           "</OPERACAO><INDICE>0</INDICE><SISTEMA_ORIGEM>SIGCB</SISTEMA_ORIGEM><UNIDADE>1234</UNIDADE>"
           "<DATA_HORA>20250310101500</DATA_HORA><ID_PROCESSO>870</ID_PROCESSO></sibar_base:HEADER>"
           "<COD_RETORNO>00</COD_RETORNO><ORIGEM_RETORNO>MANUTENCAO_COBRANCA_BANCARIA</ORIGEM_RETORNO>"
           "<MSG_RETORNO>SUCESSO</MSG_RETORNO>" +
           dados + "</manutencaocobrancabancaria:SERVICO_SAIDA></soapenv:Body></soapenv:Envelope>";
}

QByteArray ControleCaixa() {
    // COD_RETORNO and ORIGEM_RETORNO occur here a second time, with 0 and SIGCB, besides the 00
    // and MANUTENCAO_COBRANCA_BANCARIA of the outer answer. The differing values let the
    // registration test show that CodRetorno and OriRetorno come from the outer level.
    return "<CONTROLE_NEGOCIAL><ORIGEM_RETORNO>SIGCB</ORIGEM_RETORNO><COD_RETORNO>0</COD_RETORNO>"
           "<NSU>445566</NSU><MENSAGENS><RETORNO>(0) OPERACAO EFETUADA</RETORNO></MENSAGENS>"
           "</CONTROLE_NEGOCIAL>";
}

// Sends a title with interest, fine, two discounts and messages, then checks the request as the
// service received it, the record read from the answer, and last the bar code and the log.
TEST(CaixaSOAP, RegistersWithTheAuthenticationCodeAndReadsTheAnswer) {
    TCaixaFalsa f;
    TVizeTitulo& t = f.TituloCaixa(u"123"_s);
    t.SeuNumero = u"PEDIDO-77"_s;
    t.CodigoMoraJuros = cjTaxaMensal;
    t.ValorMoraJuros = 1.5;
    t.DataMoraJuros = QDate(2025, 4, 11);
    // The service takes a count of days, not this date: 10 May is 30 days after the due date of 10
    // April, which gives POS_VENCIMENTO/NUMERO_DIAS 030.
    t.DataBaixa = QDate(2025, 5, 10);
    // One discount is a fixed amount and the other a percentage, so the two DESCONTO groups differ
    // in their last element: VALOR 3.00 for the first, PERCENTUAL 1.2500 for the second.
    t.ValorDesconto = 3;
    t.TipoDesconto = tdValorFixoAteDataInformada;
    t.DataDesconto = QDate(2025, 4, 5);
    t.ValorDesconto2 = 1.25;
    t.TipoDesconto2 = tdPercentualAteDataInformada;
    t.DataDesconto2 = QDate(2025, 4, 8);
    t.PercentualMulta = 2;
    t.DataMulta = QDate(2025, 4, 11);
    // Accents must be gone from the envelope, so the first text is expected as "Nao receber apos o
    // vencimento". The two messages give two MENSAGEM elements under FICHA_COMPENSACAO.
    t.Mensagem << u"Não receber após o vencimento"_s << u"Juros de 1,5% ao mês"_s;
    t.Instrucao1 = u"Protestar após 30 dias"_s;
    // The fake bank has no bar code of its own and returns the one the library builds from this
    // title. Both strings must stay alive until Enviar returns, because the responder captures
    // them by reference.
    const QString codigo = f.boleto.Banco().MontarCodigoBarras(&t);
    const QString linha = f.boleto.Banco().MontarLinhaDigitavel(codigo, &t);
    // The quotes belong to the expected header value. Any other action gets status 500 with the
    // same body, so a wrong SOAPAction becomes an HTTP failure.
    f.api.DefinirResponder([&](const TRequisicaoRecebida& r, int& s, QByteArray& corpo, int&) {
        s = r.Cabecalho("SOAPAction") == "\"INCLUI_BOLETO\"" ? 200 : 500;
        corpo = RespostaCaixa("INCLUI_BOLETO",
                              "<DADOS>" + ControleCaixa() + "<INCLUI_BOLETO><CODIGO_BARRAS>" +
                                  codigo.toLatin1() + "</CODIGO_BARRAS><LINHA_DIGITAVEL>" + linha.toLatin1() +
                                  "</LINHA_DIGITAVEL><NOSSO_NUMERO>14000000000000123</NOSSO_NUMERO>"
                                  "<URL>https://boletoonline.caixa.gov.br/ecobranca/SIGCB/imprimir/0312855/"
                                  "14000000000000123</URL></INCLUI_BOLETO></DADOS>");
    });
    ASSERT_TRUE(f.Enviar());

    const QList<TRequisicaoRecebida> reqs = f.api.Requisicoes();
    ASSERT_EQ(reqs.size(), 1);
    EXPECT_EQ(reqs[0].linha, "POST /sibar/ManutencaoCobrancaBancaria/Boleto/Externo HTTP/1.1");
    EXPECT_EQ(reqs[0].Cabecalho("SOAPAction"), "\"INCLUI_BOLETO\"");
    EXPECT_TRUE(reqs[0].Cabecalho("Content-Type").startsWith("text/xml"));
    // No access token is fetched for this service: the request is authenticated by the hash in
    // HEADER/AUTENTICACAO.
    EXPECT_TRUE(f.token.Requisicoes().isEmpty());
    const QJsonArray corpo = CorpoSoap(reqs[0].corpo);
    const QString T = u"SERVICO_ENTRADA/DADOS/INCLUI_BOLETO/TITULO/"_s;
    // The list is compared whole and in order with the paths of the envelope, so an element added,
    // dropped or moved fails the test. A container comes before its children, as in the document.
    QStringList esperados = {u"SERVICO_ENTRADA"_s,
                             u"SERVICO_ENTRADA/HEADER"_s,
                             u"SERVICO_ENTRADA/HEADER/VERSAO"_s,
                             u"SERVICO_ENTRADA/HEADER/AUTENTICACAO"_s,
                             u"SERVICO_ENTRADA/HEADER/USUARIO_SERVICO"_s,
                             u"SERVICO_ENTRADA/HEADER/OPERACAO"_s,
                             u"SERVICO_ENTRADA/HEADER/SISTEMA_ORIGEM"_s,
                             u"SERVICO_ENTRADA/HEADER/UNIDADE"_s,
                             u"SERVICO_ENTRADA/HEADER/DATA_HORA"_s,
                             u"SERVICO_ENTRADA/DADOS"_s,
                             u"SERVICO_ENTRADA/DADOS/INCLUI_BOLETO"_s,
                             u"SERVICO_ENTRADA/DADOS/INCLUI_BOLETO/CODIGO_BENEFICIARIO"_s,
                             u"SERVICO_ENTRADA/DADOS/INCLUI_BOLETO/TITULO"_s};
    // Names relative to TITULO; the loop puts the prefix T before each. DESCONTOS/DESCONTO and the
    // MENSAGEM path of FICHA_COMPENSACAO appear twice because a repeated element yields a repeated
    // path.
    for (const char* c : {"NOSSO_NUMERO",
                          "NUMERO_DOCUMENTO",
                          "DATA_VENCIMENTO",
                          "VALOR",
                          "TIPO_ESPECIE",
                          "FLAG_ACEITE",
                          "DATA_EMISSAO",
                          "JUROS_MORA",
                          "JUROS_MORA/TIPO",
                          "JUROS_MORA/DATA",
                          "JUROS_MORA/PERCENTUAL",
                          "VALOR_ABATIMENTO",
                          "POS_VENCIMENTO",
                          "POS_VENCIMENTO/ACAO",
                          "POS_VENCIMENTO/NUMERO_DIAS",
                          "CODIGO_MOEDA",
                          "PAGADOR",
                          "PAGADOR/CPF",
                          "PAGADOR/NOME",
                          "PAGADOR/ENDERECO",
                          "PAGADOR/ENDERECO/LOGRADOURO",
                          "PAGADOR/ENDERECO/BAIRRO",
                          "PAGADOR/ENDERECO/CIDADE",
                          "PAGADOR/ENDERECO/UF",
                          "PAGADOR/ENDERECO/CEP",
                          "MULTA",
                          "MULTA/DATA",
                          "MULTA/PERCENTUAL",
                          "DESCONTOS",
                          "DESCONTOS/DESCONTO",
                          "DESCONTOS/DESCONTO/DATA",
                          "DESCONTOS/DESCONTO/VALOR",
                          "DESCONTOS/DESCONTO",
                          "DESCONTOS/DESCONTO/DATA",
                          "DESCONTOS/DESCONTO/PERCENTUAL",
                          "IDENTIFICACAO_EMPRESA",
                          "FICHA_COMPENSACAO",
                          "FICHA_COMPENSACAO/MENSAGENS",
                          "FICHA_COMPENSACAO/MENSAGENS/MENSAGEM",
                          "FICHA_COMPENSACAO/MENSAGENS/MENSAGEM",
                          "RECIBO_PAGADOR",
                          "RECIBO_PAGADOR/MENSAGENS",
                          "RECIBO_PAGADOR/MENSAGENS/MENSAGEM",
                          "PAGAMENTO",
                          "PAGAMENTO/TIPO",
                          "PAGAMENTO/PERCENTUAL_MINIMO",
                          "PAGAMENTO/PERCENTUAL_MAXIMO"})
        esperados << T + QString::fromLatin1(c);
    EXPECT_EQ(CaminhosSoap(corpo), esperados);
    const QString H = u"SERVICO_ENTRADA/HEADER/"_s;
    EXPECT_EQ(ValorSoap(corpo, H + u"VERSAO"_s), u"3.0"_s);
    EXPECT_EQ(ValorSoap(corpo, H + u"USUARIO_SERVICO"_s), u"SGCBS02P"_s);
    EXPECT_EQ(ValorSoap(corpo, H + u"OPERACAO"_s), u"INCLUI_BOLETO"_s);
    EXPECT_EQ(ValorSoap(corpo, H + u"UNIDADE"_s), f.boleto.Cedente().Agencia());
    // Compared with the fixture's clock, so that a text precise to the second does not depend on
    // when the test runs.
    EXPECT_EQ(ValorSoap(corpo, H + u"DATA_HORA"_s),
              f.relogio.Agora().toLocalTime().toString(u"yyyyMMddHHmmss"_s));
    // Beneficiary, nosso número with "14", due date, cents and the beneficiary's CNPJ.
    EXPECT_EQ(ValorSoap(corpo, H + u"AUTENTICACAO"_s),
              Sha256Base64OpenSsl(u"0312855"_s + u"14000000000000123"_s + u"10042025"_s +
                                  u"000000000015075"_s + u"11222333000181"_s));
    EXPECT_EQ(ValorSoap(corpo, T + u"NOSSO_NUMERO"_s), u"14000000000000123"_s);
    // The due date and the amount are not set in this test and come from the fixture's default
    // title. The amount has two forms in one envelope: 150.75 in VALOR and 000000000015075, in
    // cents, in the hashed text.
    EXPECT_EQ(ValorSoap(corpo, T + u"DATA_VENCIMENTO"_s), u"2025-04-10"_s);
    EXPECT_EQ(ValorSoap(corpo, T + u"VALOR"_s), u"150.75"_s);
    EXPECT_EQ(ValorSoap(corpo, T + u"TIPO_ESPECIE"_s), u"02"_s);
    EXPECT_EQ(ValorSoap(corpo, T + u"FLAG_ACEITE"_s), u"N"_s);
    EXPECT_EQ(ValorSoap(corpo, T + u"JUROS_MORA/TIPO"_s), u"TAXA_MENSAL"_s);
    EXPECT_EQ(ValorSoap(corpo, T + u"JUROS_MORA/PERCENTUAL"_s), u"1.5000"_s);
    EXPECT_EQ(ValorSoap(corpo, T + u"VALOR_ABATIMENTO"_s), u"0.00"_s);
    EXPECT_EQ(ValorSoap(corpo, T + u"POS_VENCIMENTO/ACAO"_s), u"DEVOLVER"_s);
    EXPECT_EQ(ValorSoap(corpo, T + u"POS_VENCIMENTO/NUMERO_DIAS"_s), u"030"_s);
    EXPECT_EQ(ValorSoap(corpo, T + u"CODIGO_MOEDA"_s), u"9"_s);
    EXPECT_EQ(ValorSoap(corpo, T + u"PAGADOR/CPF"_s), u"12345678909"_s);
    EXPECT_EQ(ValorSoap(corpo, T + u"PAGADOR/NOME"_s), u"JOSE DA SILVA"_s);
    EXPECT_EQ(ValorSoap(corpo, T + u"MULTA/PERCENTUAL"_s), u"2.0000"_s);
    EXPECT_EQ(ValorSoap(corpo, T + u"DESCONTOS/DESCONTO/VALOR"_s), u"3.00"_s);
    EXPECT_EQ(ValorSoap(corpo, T + u"DESCONTOS/DESCONTO/PERCENTUAL"_s), u"1.2500"_s);
    EXPECT_EQ(ValorSoap(corpo, T + u"FICHA_COMPENSACAO/MENSAGENS/MENSAGEM"_s),
              u"Nao receber apos o vencimento"_s);
    EXPECT_EQ(ValorSoap(corpo, T + u"PAGAMENTO/TIPO"_s), u"ACEITA_QUALQUER_VALOR"_s);
    EXPECT_EQ(f.boleto.Configuracoes().WebService().VersaoDF, u"3.0"_s);

    const TVizeBoletoRetornoWS& r = t.RetornoWeb();
    EXPECT_EQ(r.HTTPResultCode, 200);
    EXPECT_EQ(r.CodRetorno, u"00"_s);
    EXPECT_EQ(r.OriRetorno, u"MANUTENCAO_COBRANCA_BANCARIA"_s);
    EXPECT_EQ(r.MsgRetorno, u"SUCESSO"_s);
    EXPECT_EQ(r.Header.Usuario_Servico, u"SGCBS02P"_s);
    // Agencia is read from UNIDADE, and the fourteen digits of DATA_HORA, 20250310101500, become
    // 10 March 2025 at 10:15.
    EXPECT_EQ(r.Header.Agencia(), u"1234"_s);
    EXPECT_EQ(r.Header.Data_Hora, QDateTime(QDate(2025, 3, 10), QTime(10, 15)));
    EXPECT_EQ(r.DadosRet.ControleNegocial.NSU, u"445566"_s);
    EXPECT_EQ(r.DadosRet.ControleNegocial.Retorno, u"(0) OPERACAO EFETUADA"_s);
    EXPECT_EQ(r.DadosRet.IDBoleto.NossoNum, u"14000000000000123"_s);
    EXPECT_TRUE(r.DadosRet.IDBoleto.URL.endsWith(u"/14000000000000123"_s));
    EXPECT_TRUE(r.ListaRejeicao().Count() == 0);
    // JSONEnvio holds XML here: the content of soapenv:Body as sent, without the envelope around
    // it. The two section calls cut the recorded request after the opening Body tag and before the
    // closing one to get the same text.
    EXPECT_EQ(
        r.JSONEnvio,
        QString::fromUtf8(reqs[0].corpo).section(u"<soapenv:Body>"_s, 1).section(u"</soapenv:Body>"_s, 0, 0));
    ConferirComBoletoUtils(
        {{r.DadosRet.IDBoleto.CodBarras, r.DadosRet.IDBoleto.LinhaDig, t.Vencimento(), t.ValorDocumento()}});
    f.ConferirLog();
}

// Change, write-off and the detail query: their paths, actions, versions, groups and
// authentication texts, and the reading of a queried title.
TEST(CaixaSOAP, ChangesWritesOffAndQueriesOneTitle) {
    // One operation with what distinguishes its request. acao serves as the SOAPAction, as the
    // header's OPERACAO and, for the short answers, as the name of the answer's group.
    struct TCaso {
        TOperacao operacao;
        QByteArray caminho, acao;
        QString versao, grupo;
        QString autenticacaoMeio; // between the nosso número and the CNPJ
    };
    // The hashed text has the same length for all three operations. A change carries date and
    // amount, 10042025 plus 000000000015075, eight and fifteen digits; for a write-off and a query
    // 23 zeros fill that place. With beneficiary, nosso número and CNPJ the whole is 7 + 17 + 23 +
    // 14 = 61 characters.
    const QList<TCaso> casos = {
        {tpAltera, "/sibar/ManutencaoCobrancaBancaria/Boleto/Externo", "ALTERA_BOLETO", u"3.0"_s,
         u"ALTERA_BOLETO"_s, u"10042025000000000015075"_s},
        {tpBaixa, "/sibar/ManutencaoCobrancaBancaria/Boleto/Externo", "BAIXA_BOLETO", u"3.0"_s,
         u"BAIXA_BOLETO"_s, QString(23, u'0')},
        {tpConsultaDetalhe, "/sibar/ConsultaCobrancaBancaria/Boleto", "CONSULTA_BOLETO", u"5.4"_s,
         u"CONSULTA_BOLETO"_s, QString(23, u'0')},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.acao.toStdString());
        // A new fixture per case keeps the request list and the title's record free of the
        // previous operation; the count of one request below relies on it.
        TCaixaFalsa f;
        f.boleto.Cedente().CedenteWS().ClientID = u"USR00001"_s;
        f.boleto.Configuracoes().WebService().Operacao = c.operacao;
        TVizeTitulo& t = f.TituloCaixa(u"123"_s);
        // The query's answer packs several cases into one title: an empty NOME beside a filled
        // RAZAO_SOCIAL, a first discount with VALOR 0.00 and a percentage, a second with VALOR
        // alone, and a currency of 09. The other two operations get a short answer that echoes the
        // nosso número.
        const QByteArray dados =
            c.operacao == tpConsultaDetalhe
                ? "<DADOS>" + ControleCaixa() +
                      "<CONSULTA_BOLETO><TITULO><NUMERO_DOCUMENTO>NF-12</NUMERO_DOCUMENTO>"
                      "<DATA_VENCIMENTO>2025-04-10</DATA_VENCIMENTO><VALOR>150.75</VALOR>"
                      "<TIPO_ESPECIE>02</TIPO_ESPECIE><FLAG_ACEITE>N</FLAG_ACEITE>"
                      "<DATA_EMISSAO>2025-03-10</DATA_EMISSAO>"
                      "<JUROS_MORA><TIPO>TAXA_MENSAL</TIPO><DATA>2025-04-11</DATA><PERCENTUAL>1.50</"
                      "PERCENTUAL>"
                      "</JUROS_MORA><VALOR_ABATIMENTO>0.00</VALOR_ABATIMENTO><POS_VENCIMENTO><ACAO>DEVOLVER</"
                      "ACAO>"
                      "<NUMERO_DIAS>30</NUMERO_DIAS></POS_VENCIMENTO><CODIGO_MOEDA>09</CODIGO_MOEDA>"
                      "<PAGADOR><CPF>12345678909</CPF><NOME></NOME><RAZAO_SOCIAL>JOSE DA SILVA "
                      "ME</RAZAO_SOCIAL>"
                      "<ENDERECO><LOGRADOURO>RUA DAS FLORES 10</LOGRADOURO><BAIRRO>CENTRO</BAIRRO>"
                      "<CIDADE>CURITIBA</CIDADE><UF>PR</UF><CEP>80010000</CEP></ENDERECO></PAGADOR>"
                      "<DESCONTOS><DESCONTO><DATA>2025-04-05</DATA><VALOR>0.00</VALOR><PERCENTUAL>2.50</"
                      "PERCENTUAL>"
                      "</DESCONTO><DESCONTO><DATA>2025-04-08</DATA><VALOR>1.00</VALOR></DESCONTO></DESCONTOS>"
                      "<FICHA_COMPENSACAO><MENSAGENS><MENSAGEM>LINHA 1</MENSAGEM><MENSAGEM>LINHA 2</MENSAGEM>"
                      "</MENSAGENS></FICHA_COMPENSACAO><CODIGO_BARRAS>10491</CODIGO_BARRAS>"
                      "<VALOR_PAGO>150.75</VALOR_PAGO><DATA_HORA_PAGAMENTO>2025-04-10 14:30:00"
                      "</DATA_HORA_PAGAMENTO><SITUACAO>LIQUIDADO NO CARTORIO</SITUACAO></TITULO>"
                      "</CONSULTA_BOLETO></DADOS>"
                : "<DADOS>" + ControleCaixa() + "<" + c.acao +
                      "><NOSSO_NUMERO>14000000000000123</NOSSO_NUMERO></" + c.acao + "></DADOS>";
        f.api.DefinirResponder([&](const TRequisicaoRecebida& r, int& s, QByteArray& corpo, int&) {
            s = r.Cabecalho("SOAPAction") == "\"" + c.acao + "\"" ? 200 : 500;
            corpo = RespostaCaixa(c.acao, dados);
        });
        ASSERT_TRUE(f.Enviar());
        const QList<TRequisicaoRecebida> reqs = f.api.Requisicoes();
        ASSERT_EQ(reqs.size(), 1);
        EXPECT_EQ(reqs[0].linha, "POST " + c.caminho + " HTTP/1.1");
        const QJsonArray corpo = CorpoSoap(reqs[0].corpo);
        const QString H = u"SERVICO_ENTRADA/HEADER/"_s;
        EXPECT_EQ(ValorSoap(corpo, H + u"VERSAO"_s), c.versao);
        EXPECT_EQ(ValorSoap(corpo, H + u"OPERACAO"_s), QString::fromLatin1(c.acao));
        EXPECT_EQ(ValorSoap(corpo, H + u"USUARIO_SERVICO"_s), u"USR00001"_s);
        EXPECT_EQ(
            ValorSoap(corpo, H + u"AUTENTICACAO"_s),
            Sha256Base64OpenSsl(u"031285514000000000000123"_s + c.autenticacaoMeio + u"11222333000181"_s));
        const QString D = u"SERVICO_ENTRADA/DADOS/"_s + c.grupo;
        const QStringList caminhos = CaminhosSoap(corpo);
        // A change sends the title without its issue date, currency and payer's CPF. PAGADOR/NOME
        // is checked as present so that a missing PAGADOR group cannot account for the missing
        // CPF.
        if (c.operacao == tpAltera) {
            for (const char* ausente :
                 {"/TITULO/DATA_EMISSAO", "/TITULO/CODIGO_MOEDA", "/TITULO/PAGADOR/CPF"})
                EXPECT_FALSE(caminhos.contains(D + QString::fromLatin1(ausente))) << ausente;
            EXPECT_TRUE(caminhos.contains(D + u"/TITULO/PAGADOR/NOME"_s));
        } else {
            // mid cuts the header off and keeps all paths from DADOS to the end, so the comparison
            // also proves that no TITULO group is sent.
            EXPECT_EQ(caminhos.mid(caminhos.indexOf(u"SERVICO_ENTRADA/DADOS"_s)),
                      (QStringList{u"SERVICO_ENTRADA/DADOS"_s, D, D + u"/CODIGO_BENEFICIARIO"_s,
                                   D + u"/NOSSO_NUMERO"_s}));
            EXPECT_EQ(ValorSoap(corpo, D + u"/NOSSO_NUMERO"_s), u"14000000000000123"_s);
        }
        if (c.operacao == tpConsultaDetalhe) {
            // Searched in the raw bytes because the paths from CorpoSoap carry no namespace
            // prefixes and so cannot show which namespace the query declares.
            EXPECT_TRUE(reqs[0].corpo.contains(
                "<consultacobrancabancaria:SERVICO_ENTRADA xmlns:consultacobrancabancaria="
                "\"http://caixa.gov.br/sibar/consulta_cobranca_bancaria/boleto\" "
                "xmlns:sib=\"http://caixa.gov.br/sibar\">"));
            const TVizeBoletoTituloRet& T = t.RetornoWeb().DadosRet.TituloRet;
            EXPECT_EQ(T.EstadoTituloCobranca, u"LIQUIDADO NO CARTORIO"_s);
            // Derived from the situation text: LIQUIDADO NO CARTORIO gives 10, where plain
            // LIQUIDADO would give 06.
            EXPECT_EQ(T.CodigoEstadoTituloCobranca, u"10"_s);
            EXPECT_EQ(T.Vencimento, QDate(2025, 4, 10));
            EXPECT_DOUBLE_EQ(T.ValorDocumento, 150.75);
            EXPECT_EQ(T.DataRegistro, QDate(2025, 3, 10));
            EXPECT_EQ(T.EspecieMod, u"9"_s);
            EXPECT_EQ(T.CodigoMoraJuros, cjTaxaMensal);
            EXPECT_DOUBLE_EQ(T.ValorMoraJuros, 1.5);
            // POS_VENCIMENTO is read into the protest fields: DEVOLVER becomes cnNaoProtestar, and
            // its 30 days still go to DiasDeProtesto.
            EXPECT_EQ(T.CodigoNegativacao, cnNaoProtestar);
            EXPECT_EQ(T.DiasDeProtesto, 30);
            // NOME is empty in the answer, so the name is taken from RAZAO_SOCIAL.
            EXPECT_EQ(T.Sacado.NomeSacado, u"JOSE DA SILVA ME"_s);
            EXPECT_EQ(T.Sacado.CNPJCPF, u"12345678909"_s);
            EXPECT_EQ(T.Sacado.Cidade, u"CURITIBA"_s);
            // VALOR is 0.00 in the first discount, so its PERCENTUAL of 2.50 is taken instead.
            EXPECT_DOUBLE_EQ(T.ValorDesconto, 2.5);
            EXPECT_EQ(T.DataDesconto2, QDate(2025, 4, 8));
            EXPECT_DOUBLE_EQ(T.ValorDesconto2, 1);
            EXPECT_EQ(T.CodigoDesconto, cdValorFixo); // the second discount's rule is the last applied
            EXPECT_EQ(T.Mensagem, (QStringList{u"LINHA 1"_s, u"LINHA 2"_s}));
            EXPECT_EQ(T.DataBaixa, QDate(2025, 4, 10));
            EXPECT_DOUBLE_EQ(T.ValorPago, 150.75);
        } else {
            EXPECT_EQ(t.RetornoWeb().DadosRet.IDBoleto.NossoNum, u"14000000000000123"_s);
        }
        // After a query Retorno holds the title's SITUACAO in place of the control group's
        // message. A caller that looks for "(0) OPERACAO EFETUADA" finds it after a change or a
        // write-off, but not after a query.
        EXPECT_EQ(t.RetornoWeb().DadosRet.ControleNegocial.Retorno,
                  c.operacao == tpConsultaDetalhe ? u"LIQUIDADO NO CARTORIO"_s : u"(0) OPERACAO EFETUADA"_s);
    }
}

// IndicadorPix changes the envelope in four ways checked here: version 3.2, TIPO HIBRIDO, no
// PAGAMENTO group, and a single DESCONTO even though the title has two discounts. The answer's
// QRCODE must end up in EMV.
TEST(CaixaSOAP, AHybridTitleCarriesNoPaymentGroupAndReadsItsQrCode) {
    TCaixaFalsa f;
    f.boleto.Cedente().CedenteWS().IndicadorPix = true;
    TVizeTitulo& t = f.TituloCaixa(u"55"_s);
    t.ValorDesconto = 3;
    t.DataDesconto = QDate(2025, 4, 5);
    t.ValorDesconto2 = 1;
    t.DataDesconto2 = QDate(2025, 4, 8);
    // This answer has no CONTROLE_NEGOCIAL, bar code or digitable line, so the QR code has to be
    // read without them.
    f.api.DefinirCorpo(RespostaCaixa("INCLUI_BOLETO",
                                     "<DADOS><INCLUI_BOLETO><NOSSO_NUMERO>14000000000000055"
                                     "</NOSSO_NUMERO><QRCODE>00020101021226900014br.gov.bcb.pix"
                                     "</QRCODE></INCLUI_BOLETO></DADOS>"));
    ASSERT_TRUE(f.Enviar());
    const QJsonArray corpo = CorpoSoap(f.api.Requisicoes().at(0).corpo);
    const QString T = u"SERVICO_ENTRADA/DADOS/INCLUI_BOLETO/TITULO/"_s;
    EXPECT_EQ(ValorSoap(corpo, u"SERVICO_ENTRADA/HEADER/VERSAO"_s), u"3.2"_s);
    EXPECT_EQ(ValorSoap(corpo, T + u"TIPO"_s), u"HIBRIDO"_s);
    const QStringList caminhos = CaminhosSoap(corpo);
    EXPECT_EQ(caminhos.count(T + u"DESCONTOS/DESCONTO"_s), 1);
    EXPECT_FALSE(caminhos.contains(T + u"PAGAMENTO"_s));
    EXPECT_EQ(t.RetornoWeb().DadosRet.TituloRet.EMV, u"00020101021226900014br.gov.bcb.pix"_s);
}

// What the service does not offer, and amounts it cannot sign, are refused before sending.
TEST(CaixaSOAP, RefusalsSendNothing) {
    struct TCaso {
        TOperacao operacao;
        double valor;
        QString mensagem;
    };
    // The first four cases use an amount of 10, so that the operation alone causes the refusal.
    // The last has a supported operation with 21474836.48, which is 2147483648 cents, one more
    // than a signed 32-bit integer holds; 2147483647 cents is the 21.474.836,47 named in the
    // message.
    const QList<TCaso> casos = {
        {tpConsulta, 10, u"Metodo tpConsulta nao Implementado utilizar tpConsultaDetalhe."_s},
        {tpPIXCriar, 10, u"TBoletoW_CaixaOperação PIX_CRIAR nao Implementado para este Banco"_s},
        {tpCancelar, 10, u"TBoletoW_CaixaOperação CANCELAR_BOLETO nao Implementado para este Banco"_s},
        {tpTicket, 10, u"TBoletoW_CaixaOperação GERA_TICKET nao Implementado para este Banco"_s},
        {tpInclui, 21474836.48,
         u"Título nf-12/3 (Nosso Número 000000000000123): valor 21474836.48 fora do limite aceito pelo banco "
         u"(até 21.474.836,47)"_s},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.mensagem.toStdString());
        TCaixaFalsa f;
        f.boleto.Configuracoes().WebService().Operacao = c.operacao;
        f.TituloCaixa(u"123"_s).SetValorDocumento(c.valor);
        EXPECT_EQ(MensagemDaFalha([&] { f.Enviar(); }), c.mensagem);
        EXPECT_TRUE(f.api.Requisicoes().isEmpty());
    }
    // Without titles the list query is refused alike.
    TCaixaFalsa f;
    // The message is the same as with a title, so the refusal cannot depend on a loop over the
    // titles.
    f.boleto.Configuracoes().WebService().Operacao = tpConsulta;
    EXPECT_EQ(MensagemDaFalha([&] { f.Enviar(); }),
              u"Metodo tpConsulta nao Implementado utilizar tpConsultaDetalhe."_s);
    EXPECT_TRUE(f.api.Requisicoes().isEmpty());
}

// Calls the mapping directly, without a service. The pairs fix the precedence between texts that
// share words: LIQUIDADO NO CARTORIO is 10 although LIQUIDADO is 06, and BAIXA POR PROTESTO is 13
// although the other two BAIXA texts are 07. CANCELADO has no code and gives an empty string.
TEST(CaixaSOAP, SituationCodes) {
    const QList<std::pair<QString, QString>> casos = {
        {u"Em aberto"_s, u"01"_s},           {u"BAIXA POR DEVOLUCAO"_s, u"07"_s},
        {u"BAIXA POR ESTORNO"_s, u"07"_s},   {u"BAIXA POR PROTESTO"_s, u"13"_s},
        {u"ENVIADO AO CARTORIO"_s, u"02"_s}, {u"LIQUIDADO NO CARTORIO"_s, u"10"_s},
        {u"LIQUIDADO"_s, u"06"_s},           {u"TITULO JA PAGO NO DIA"_s, u"06"_s},
        {u"CANCELADO"_s, QString()}};
    for (const auto& [situacao, codigo] : casos)
        EXPECT_EQ(collection::webservices::TRetornoEnvio_Caixa::CodigoSituacao(situacao), codigo)
            << situacao.toStdString();
}

} // namespace
} // namespace qelt::test::ws
