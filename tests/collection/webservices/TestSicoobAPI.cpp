// The bank's boleto API (versions 3 and 2) against loopback fakes: requests decoded by
// Python and compared with golden bodies, movement files made with zip, gzip and base64,
// answers read into the titles' records and the list of query answers.
#include "BancosCooperativasFalsos.h"
#include "ConferenciaBoletos.h"
#include "collection/BoletoUtil.h"

namespace qelt::test::ws {
namespace {

// Prepares a cooperative's account whose API and token servers are loopback fakes, and offers the
// same number in the forms the requests need. Tests fill a title from TituloSicoob or the query
// filter, set the canned status and body, call Enviar, and then compare the captured request with
// a golden body and the answer with the title's record. The version given to the constructor
// selects the V3 or the V2 requests, so it must be right before anything is sent.
struct TSicoobFalso : TBancoFalso {
    explicit TSicoobFalso(const QString& versao = u"V3"_s) : TBancoFalso(cobBancoSicoob) {
        ApontarCooperativas(*this);
        boleto.Configuracoes().WebService().VersaoDF = versao;
        // Sent as a JSON number under two names: numeroCliente in version 3 and numeroContrato in
        // version 2. Modalidade below is likewise text here and a number there, 01 becoming 1.
        boleto.Cedente().CodigoCedente = u"25546454"_s;
        boleto.Cedente().Modalidade = u"01"_s;
    }
    TVizeTitulo& TituloSicoob(const QString& nossoNumero = u"4711"_s) {
        TVizeTitulo& t = Titulo(nossoNumero);
        t.SetCarteira(u"1"_s);
        return t;
    }
    // Nosso número and check digit without leading zeros.
    QString NN(TVizeTitulo& t) {
        // The digit is computed by the bank object for this title, so the expected paths and
        // queries follow the account data and hold no fixed digit.
        QString r = collection::OnlyNumber(t.NossoNumero()) + boleto.Banco().CalcularDigitoVerificador(&t);
        // Stops at one character, so a number made of zeros alone ends as 0 and not as empty text.
        while (r.size() > 1 && r.startsWith(u'0'))
            r.remove(0, 1);
        return r;
    }
    // The bank's own formatted number reduced to its digits. Leading zeros stay, which matters
    // because the registration sends it twice: as this text in identificacaoBoletoEmpresa and as a
    // plain number in nossoNumero.
    QString CampoNN(TVizeTitulo& t) {
        return collection::OnlyNumber(boleto.Banco().MontarCampoNossoNumero(&t));
    }
    // The account and its digit as the JSON number the bank takes.
    QString Conta() const {
        // Account and digit are joined as text before the conversion, so the digit becomes the
        // last figure and is not added: 1234 and 7 give 12347. toLongLong returns 0 for text that
        // is no number, so the helper suits numeric accounts alone.
        return QString::number((boleto.Cedente().Conta() + boleto.Cedente().ContaDigito).toLongLong());
    }
};

// The standard output of a program run on the given input files.
QByteArray Executar(const QString& programa, const QStringList& argumentos, const QString& pasta) {
    // Starts the program directly, without a shell, in the given folder. Arguments can therefore
    // be bare file names, but pipes need an explicit sh.
    QProcess p;
    p.setWorkingDirectory(pasta);
    p.start(programa, argumentos);
    // EXPECT and not ASSERT, because GoogleTest's fatal checks can be used only in functions that
    // return void. After a failure the output so far is still returned and the caller goes on.
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
}

// Registers one title with fields chosen to be sent, combined or left out, and checks the record
// read from a complete answer.
TEST(SicoobV3, RegistersInTheSandboxWithTheConfiguredToken) {
    TSicoobFalso f;
    TVizeTitulo& t = f.TituloSicoob();
    // Exempt interest is still stated in the body, as tipoJurosMora 3 with value 0, and without a
    // date.
    t.CodigoMoraJuros = cjIsento;
    t.PercentualMulta = 2;
    // The one late-payment date this test sets. The golden body has 2025-04-11 as dataMulta and no
    // dataJurosMora.
    t.DataMoraJuros = QDate(2025, 4, 11);
    t.TipoDesconto = tdValorFixoAteDataInformada;
    t.ValorDesconto = 5;
    t.DataDesconto = QDate(2025, 4, 1);
    // A third discount without a second: the golden body goes from the first to the third, since
    // each step is sent on its own merits.
    t.ValorDesconto3 = 1.5;
    t.DataDesconto3 = QDate(2025, 4, 5);
    t.Instrucao2 = u"nao receber"_s; // without Instrucao1: no messages
    t.Sacado.Email = u"jose@exemplo.com.br"_s;
    // A guarantor with a name and no document leaves nothing in the golden body.
    t.Sacado.SacadoAvalista.NomeAvalista = u"SEM DOCUMENTO"_s;
    // Barcode, line and number are computed from the title once it is filled, so the canned answer
    // agrees with it and the cross-check at the end has real values to work on.
    const QString codigo = f.boleto.Banco().MontarCodigoBarras(&t);
    const QString linha = f.boleto.Banco().MontarLinhaDigitavel(codigo, &t);
    const QString campo = f.CampoNN(t);
    f.api.status = 200;
    // The number comes back twice, the second time with a space behind it, to see that no stray
    // space reaches the record.
    f.api.DefinirCorpo(
        uR"({"resultado":{"numeroCliente":25546454,"codigoModalidade":1,"nossoNumero":"%1",)"
        uR"("codigoBarras":"%2","linhaDigitavel":"%3","dataVencimento":"2025-04-10","valor":150.75,)"
        uR"("seuNumero":"nf-12/3","identificacaoBoletoEmpresa":"%1 ","pdfBoleto":"JVBERi0x",)"
        uR"("qrCode":"00020101021226SICOOB"}})"_s.arg(campo, codigo, linha)
            .toUtf8());
    ASSERT_TRUE(f.Enviar());
    // The sandbox uses the token from the settings, so the token server must not be called.
    EXPECT_TRUE(f.token.Requisicoes().isEmpty());
    const QJsonArray reqs = DecodificarPython(f.api.Requisicoes());
    ASSERT_EQ(reqs.size(), 1);
    const QJsonObject r = reqs[0].toObject();
    EXPECT_EQ(r[u"metodo"_s].toString(), u"POST"_s);
    EXPECT_EQ(r[u"caminho"_s].toString(), u"/sicoob/sandbox/cobranca-bancaria/v3/boletos"_s);
    EXPECT_EQ(Par(r[u"cabecalhos"_s], u"Authorization"_s), u"Bearer "_s + kTokenSandboxSicoob);
    EXPECT_EQ(Par(r[u"cabecalhos"_s], u"client_id"_s), kClientId);
    EXPECT_EQ(Par(r[u"cabecalhos"_s], u"Accept"_s), u"application/json"_s);
    // Both bodies are handed to Python, which answers ok when they match. The arguments are the
    // account, the number as text and the same number without its zeros, for %1, %2 and %3 in that
    // order, though the text uses %3 before %2.
    EXPECT_EQ(
        CompararJsonPython(
            f.api.Requisicoes()[0].corpo,
            uR"({"numeroCliente":25546454,"codigoModalidade":1,"numeroContaCorrente":%1,)"
            uR"("codigoEspecieDocumento":"DM","dataEmissao":"2025-03-10","nossoNumero":%3,"seuNumero":"nf-12/3",)"
            uR"("identificacaoBoletoEmpresa":"%2","identificacaoEmissaoBoleto":2,"identificacaoDistribuicaoBoleto":2,)"
            uR"("valor":150.75,"dataVencimento":"2025-04-10","numeroParcela":1,"aceite":false,)"
            uR"("tipoDesconto":1,"dataPrimeiroDesconto":"2025-04-01","valorPrimeiroDesconto":5.0,)"
            uR"("dataTerceiroDesconto":"2025-04-05","valorTerceiroDesconto":1.5,)"
            uR"("tipoJurosMora":3,"valorJurosMora":0,"tipoMulta":2,"dataMulta":"2025-04-11","valorMulta":2.0,)"
            uR"("pagador":{"numeroCpfCnpj":"12345678909","nome":"JOSÉ DA SILVA","endereco":"RUA DAS FLORES 10",)"
            uR"("bairro":"CENTRO","cidade":"CURITIBA","cep":"80010000","uf":"PR","email":"jose@exemplo.com.br"},)"
            uR"("gerarPdf":false,"codigoCadastrarPIX":0})"_s
                .arg(f.Conta(), campo, QString::number(campo.toLongLong()))
                .toUtf8()),
        u"ok"_s);
    // Sending also leaves its mark on the title: CodigoMora now holds the code sent as
    // tipoJurosMora.
    EXPECT_EQ(t.CodigoMora(), u"3"_s);
    const TVizeBoletoRetornoWS& R = t.RetornoWeb();
    EXPECT_EQ(R.ListaRejeicao().Count(), 0);
    // URLPDF receives the text of pdfBoleto just as it came, so its content here is the document's
    // data and not an address.
    EXPECT_EQ(R.DadosRet.IDBoleto.URLPDF, u"JVBERi0x"_s);
    // The names cross over: the answer's seuNumero ends in NumeroDocumento, while SeuNumero holds
    // the bank number, here without the trailing space.
    EXPECT_EQ(R.DadosRet.TituloRet.SeuNumero, campo);
    EXPECT_EQ(R.DadosRet.TituloRet.NumeroDocumento, u"nf-12/3"_s);
    EXPECT_EQ(R.DadosRet.TituloRet.EMV, u"00020101021226SICOOB"_s);
    ConferirComBoletoUtils(
        {{R.DadosRet.IDBoleto.CodBarras, R.DadosRet.IDBoleto.LinhaDig, t.Vencimento(), t.ValorDocumento()}});
    ConferirLogSemCredenciais(f);
}

// Five titles in production need one token and are sent with pauses. The second half shows the
// sandbox stopping when its token setting is empty.
TEST(SicoobV3, ProductionAsksItsTokenAndPacesTheTitles) {
    TSicoobFalso f;
    f.boleto.Configuracoes().WebService().Ambiente = tawsProducao;
    for (int i = 0; i < 5; ++i)
        f.TituloSicoob(QString::number(4711 + i));
    f.api.status = 200;
    f.api.DefinirCorpo(R"({"resultado":{}})");
    const QDateTime antes = f.relogio.Agora();
    ASSERT_TRUE(f.Enviar());
    // Exact equality is possible because this clock moves by the requested pauses and not with
    // real time. Two pauses add up to 2000 ms, so each is 1000 ms.
    EXPECT_EQ(antes.msecsTo(f.relogio.Agora()), 2000); // after the third and the fifth title
    const QJsonArray tokens = DecodificarPython(f.token.Requisicoes());
    ASSERT_EQ(tokens.size(), 1);
    const QJsonObject tk = tokens[0].toObject();
    EXPECT_EQ(tk[u"caminho"_s].toString(), u"/auth/realms/cooperado/protocol/openid-connect/token"_s);
    // The Basic credentials are the client id with nothing after the colon, and the form carries
    // no client secret either.
    EXPECT_EQ(tk[u"basic"_s].toString(), kClientId + u':');
    EXPECT_EQ(tk[u"form"_s].toArray(),
              (QJsonArray{QJsonArray{u"client_id"_s, kClientId}, QJsonArray{u"scope"_s, kScope},
                          QJsonArray{u"grant_type"_s, u"client_credentials"_s}}));
    const QJsonArray reqs = DecodificarPython(f.api.Requisicoes());
    ASSERT_EQ(reqs.size(), 5);
    for (const QJsonValue& v : reqs) {
        // The production path has no /sicoob/sandbox prefix, and all five requests carry the one
        // token that was fetched.
        EXPECT_EQ(v.toObject()[u"caminho"_s].toString(), u"/cobranca-bancaria/v3/boletos"_s);
        EXPECT_EQ(Par(v.toObject()[u"cabecalhos"_s], u"Authorization"_s), u"Bearer "_s + kToken);
    }
    // Without the sandbox token setting nothing goes out.
    TSicoobFalso s;
    s.TituloSicoob();
    // This settings file keeps the working sandbox address and empties the token alone, so the
    // failure can have no other cause. IniServicos must name the file before Enviar.
    Gravar(s.pasta.filePath(u"sem-token.ini"_s),
           u"[SicoobAPI]\nSandbox=%1\nTokenSandbox=\n"_s.arg(s.api.Url(QString())).toLatin1());
    s.boleto.Configuracoes().WebService().IniServicos = s.pasta.filePath(u"sem-token.ini"_s);
    EXPECT_EQ(FalhaDe([&] { s.Enviar(); }),
              u"TBoletoW_Sicoob_V3Erro ao gerar token de Autenticação: token do sandbox não configurado"_s);
    EXPECT_TRUE(s.api.Requisicoes().isEmpty());
}

// Checks that each operation or occurrence picks its verb, path ending and body, and then reads a
// detail answer of a paid boleto.
TEST(SicoobV3, InstructionsWriteOffAndDetail) {
    // A row names the case, prepares the title and states the request expected from it. sufixo is
    // what follows the boleto's number in the path, and is empty when the boleto itself is
    // patched.
    struct TCaso {
        const char* nome;
        TOperacao operacao;
        std::function<void(TVizeTitulo&)> preparar;
        QString metodo, sufixo; // after /boletos/<nn>
        QByteArray golden;      // empty: no body
    };
    // The two members that open all these bodies. It has no braces, so a row can close the object
    // at once or add its own member first.
    const QByteArray id = R"("numeroCliente":25546454,"codigoModalidade":1)";
    // Rows that set just the occurrence show what goes out for unset values: an abatement of 0.0
    // when it is cancelled, and type 0 with value 0 and no date for the fine. Removing the
    // negativation is a DELETE that still has a body.
    const QList<TCaso> casos = {
        {"write-off", tpBaixa, [](TVizeTitulo&) {}, u"POST"_s, u"/baixar"_s, "{" + id + "}"},
        {"write-off by occurrence", tpAltera,
         [](TVizeTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaBaixar; }, u"POST"_s, u"/baixar"_s,
         "{" + id + "}"},
        {"abatement cancelled",
         tpAltera,
         [](TVizeTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaCancelarAbatimento; },
         u"PATCH"_s,
         {},
         "{" + id + R"(,"abatimento":{"valorAbatimento":0.0}})"},
        {"due date",
         tpAltera,
         [](TVizeTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaAlterarVencimento; },
         u"PATCH"_s,
         {},
         "{" + id + R"(,"prorrogacaoVencimento":{"dataVencimento":"2025-04-10"}})"},
        {"fine removed",
         tpAltera,
         [](TVizeTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaAlterarMulta; },
         u"PATCH"_s,
         {},
         "{" + id + R"(,"multa":{"tipoMulta":0,"valorMulta":0}})"},
        {"interest",
         tpAltera,
         [](TVizeTitulo& t) {
             // The monthly rate is type 2. Elsewhere in these tests the daily value is type 1 and
             // exempt interest type 3, so the three codes are covered.
             t.OcorrenciaOriginal.Tipo = toRemessaAlterarJurosMora;
             t.CodigoMoraJuros = cjTaxaMensal;
             t.ValorMoraJuros = 1.5;
             t.DataMoraJuros = QDate(2025, 4, 11);
         },
         u"PATCH"_s,
         {},
         "{" + id + R"(,"jurosMora":{"tipoJurosMora":2,"dataJurosMora":"2025-04-11","valorJurosMora":1.5}})"},
        {"discount without date",
         tpAltera,
         [](TVizeTitulo& t) {
             // The first discount has neither date nor value, which gives tipoDesconto 0, but the
             // second is complete and is sent all the same.
             t.OcorrenciaOriginal.Tipo = toRemessaAlterarDesconto;
             t.ValorDesconto2 = 2;
             t.DataDesconto2 = QDate(2025, 4, 2);
         },
         u"PATCH"_s,
         {},
         "{" + id +
             R"(,"desconto":{"tipoDesconto":0,"dataSegundoDesconto":"2025-04-02","valorSegundoDesconto":2.0}})"},
        {"negativation removed", tpAltera,
         [](TVizeTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaExcluirNegativacaoSerasaBaixar; },
         u"DELETE"_s, u"/negativacoes"_s, "{" + id + "}"},
        {"protest", tpAltera, [](TVizeTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaProtestar; },
         u"POST"_s, u"/protestos"_s, "{" + id + "}"},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nome);
        TSicoobFalso f;
        f.boleto.Configuracoes().WebService().Operacao = c.operacao;
        // Written with leading zeros to show that the path drops them.
        TVizeTitulo& t = f.TituloSicoob(u"0004711"_s);
        c.preparar(t);
        f.api.status = 200;
        f.api.DefinirCorpo(R"({"resultado":{}})");
        f.Enviar();
        const QJsonArray reqs = DecodificarPython(f.api.Requisicoes());
        ASSERT_EQ(reqs.size(), 1);
        const QJsonObject r = reqs[0].toObject();
        EXPECT_EQ(r[u"metodo"_s].toString(), c.metodo);
        EXPECT_EQ(r[u"caminho"_s].toString(),
                  u"/sicoob/sandbox/cobranca-bancaria/v3/boletos/"_s + f.NN(t) + c.sufixo);
        // The path above was compared with the result of NN itself, so this check makes sure the
        // helper really removed the zeros and both sides are not wrong together.
        EXPECT_TRUE(f.NN(t).startsWith(u"4711"_s));
        EXPECT_EQ(CompararJsonPython(f.api.Requisicoes()[0].corpo, c.golden), u"ok"_s);
    }

    TSicoobFalso f;
    f.boleto.Configuracoes().WebService().Operacao = tpConsultaDetalhe;
    TVizeTitulo& t = f.TituloSicoob();
    f.api.status = 200;
    // The paid amount stands nowhere but in the history text, in Brazilian notation: 2.507,30 must
    // be read as 2507.30. It differs from the title's 150.75, so taking the wrong one would show.
    // The second history entry, with another type, must not disturb the result.
    f.api.DefinirCorpo(
        R"({"resultado":{"nossoNumero":"47113","dataVencimento":"2025-04-10","valor":150.75,"tipoMulta":2,"valorMulta":2,)"
        R"("dataMulta":"2025-04-11","tipoJurosMora":1,"valorJurosMora":0.5,"dataJurosMora":"2025-04-11",)"
        R"("situacaoBoleto":"Liquidado","pagador":{"nome":"JOSE","numeroCpfCnpj":"12345678909"},)"
        R"("listaHistorico":[{"tipoHistorico":6,"dataHistorico":"2025-04-09","descricaoHistorico":"Liquidacao R$ 2.507,30"},)"
        R"({"tipoHistorico":1,"dataHistorico":"2025-03-10","descricaoHistorico":"Entrada"}]}})");
    ASSERT_TRUE(f.Enviar());
    const QJsonArray reqs = DecodificarPython(f.api.Requisicoes());
    ASSERT_EQ(reqs.size(), 1);
    EXPECT_EQ(reqs[0].toObject()[u"metodo"_s].toString(), u"GET"_s);
    // The detail names the boleto in the query and not in the path, with the number in the same
    // form without zeros.
    EXPECT_EQ(reqs[0].toObject()[u"query"_s].toArray(),
              (QJsonArray{QJsonArray{u"numeroCliente"_s, u"25546454"_s},
                          QJsonArray{u"codigoModalidade"_s, u"1"_s}, QJsonArray{u"nossoNumero"_s, f.NN(t)}}));
    const TVizeBoletoTituloRet& T = t.RetornoWeb().DadosRet.TituloRet;
    EXPECT_EQ(T.CodigoEstadoTituloCobranca, u"6"_s);
    EXPECT_DOUBLE_EQ(T.ValorPago, 2507.30);
    // The day of the settlement entry in the history, not the due date or the entry of 2025-03-10.
    EXPECT_EQ(T.DataBaixa, QDate(2025, 4, 9));
    EXPECT_EQ(T.Vencimento, QDate(2025, 4, 10));
    EXPECT_EQ(T.CodigoMulta, cmPercentual);
    EXPECT_DOUBLE_EQ(T.ValorMulta, 2);
    // Type 1 comes back as a daily value and tipoMulta 2 as a percentage, the reverse of what the
    // registration sends.
    EXPECT_EQ(T.CodigoMoraJuros, cjValorDia);
    EXPECT_EQ(T.Sacado.CNPJCPF, u"12345678909"_s);
}

// A value the answer's field cannot hold is an error naming the field, never a cast, a 0 or
// a guess; the Brazilian amount of a history text is kept exactly.
TEST(SicoobV3, AnswerValuesThatDoNotFitAreErrors) {
    // Wraps a row's members in a complete answer. It adds a correct due date unless the row brings
    // its own, because two members of the same name would leave it open which one is read.
    const auto detalhe = [](const QString& resultado) {
        const QString vencimento =
            resultado.contains(u"dataVencimento"_s) ? QString() : uR"("dataVencimento":"2025-04-10",)"_s;
        return (uR"({"resultado":{"nossoNumero":"47113",)"_s + vencimento + resultado + u"}}"_s).toUtf8();
    };
    // campo is the piece of text the error must contain: the JSON field in quotation marks, or
    // histórico for an amount inside a text. Among the numbers, 18446744073709551615 is 2^64-1,
    // which fits an unsigned 64-bit integer but not a signed one, and 2.5 would be cut to 2 by a
    // cast. The amount 12O,50 has a letter O in it. The last row has a correct amount of 7 and a
    // 31st of April.
    const struct {
        const char* resultado;
        const char* campo;
    } ruins[] = {
        {R"("valor":150.75,"tipoMulta":1e19)", "\"tipoMulta\""},
        {R"("valor":150.75,"tipoMulta":18446744073709551615)", "\"tipoMulta\""},
        {R"("valor":150.75,"tipoMulta":2.5)", "\"tipoMulta\""},
        {R"("valor":"150,75")", "\"valor\""},
        {R"("valor":"inf")", "\"valor\""},
        {R"("valor":150.75,"situacaoBoleto":"Liquidado","listaHistorico":[{"tipoHistorico":6,"descricaoHistorico":"Liquidacao R$ 12O,50"}])",
         "histórico"},
        // an amount below zero or past the layout's digits
        {R"("valor":-150.75)", "\"valor\""},
        {R"("valor":"-150.75")", "\"valor\""},
        {R"("valor":12345678901234.5)", "\"valor\""},
        // dates in the layout's form only: never an empty date, never another day
        {R"("dataVencimento":"10/04/2025","valor":150.75)", "\"dataVencimento\""},
        {R"("dataVencimento":"2025-02-30","valor":150.75)", "\"dataVencimento\""},
        {R"("dataVencimento":"2025-13-10","valor":150.75)", "\"dataVencimento\""},
        {R"("dataVencimento":"20250410","valor":150.75)", "\"dataVencimento\""},
        {R"("dataVencimento":"2025/04/10","valor":150.75)", "\"dataVencimento\""},
        {R"("dataVencimento":"2025-+4-10","valor":150.75)", "\"dataVencimento\""},
        {R"("dataVencimento":"2025-04-10x","valor":150.75)", "\"dataVencimento\""},
        {R"("valor":150.75,"situacaoBoleto":"Liquidado","listaHistorico":[{"tipoHistorico":6,"dataHistorico":"2025-04-31","descricaoHistorico":"Liquidacao R$ 7"}])",
         "\"dataHistorico\""},
    };
    for (const auto& c : ruins) {
        TSicoobFalso f;
        f.boleto.Configuracoes().WebService().Operacao = tpConsultaDetalhe;
        TVizeTitulo& t = f.TituloSicoob();
        f.api.status = 200;
        f.api.DefinirCorpo(detalhe(QString::fromUtf8(c.resultado)));
        f.Enviar();
        const TVizeBoletoRetornoWS& R = t.RetornoWeb();
        // The fault is reported as exactly one rejection in the title's record. Being fatal, the
        // check also ends the loop, so later rows do not run after a failure here; the message
        // names the row.
        ASSERT_EQ(R.ListaRejeicao().Count(), 1) << c.resultado;
        const QString erro = R.ListaRejeicao()[0]->Mensagem;
        EXPECT_TRUE(erro.startsWith(u"Resposta do banco ilegível: "_s)) << erro.toStdString();
        EXPECT_TRUE(erro.contains(QString::fromUtf8(c.campo))) << c.resultado << " -> " << erro.toStdString();
        // An unreadable answer must leave no paid amount behind, not even in the row where the
        // amount itself could be read.
        EXPECT_DOUBLE_EQ(R.DadosRet.TituloRet.ValorPago, 0);
    }
    // The first element names std::pair so that the list's type can be deduced; the others convert
    // to it. A dot without a comma separates thousands, so 1.234 is 1234, and the full stop that
    // ends 2.507,30. is not part of the number.
    for (const auto& [descricao, valor] : {std::pair{"Liquidacao R$ 1.234", 1234.0},
                                           {"Liquidacao R$ 2.507,30.", 2507.30},
                                           {"Pago R$ 7", 7.0}}) {
        TSicoobFalso f;
        f.boleto.Configuracoes().WebService().Operacao = tpConsultaDetalhe;
        TVizeTitulo& t = f.TituloSicoob();
        f.api.status = 200;
        // Numbers in quotation marks are accepted when they fit, with a dot for the decimals:
        // "150.75" passes here, while "150,75" is refused above.
        f.api.DefinirCorpo(detalhe(
            uR"("valor":"150.75","tipoMulta":"2","situacaoBoleto":"Liquidado","listaHistorico":[{"tipoHistorico":6,"descricaoHistorico":"%1"}])"_s
                .arg(QString::fromUtf8(descricao))));
        ASSERT_TRUE(f.Enviar()) << descricao;
        EXPECT_DOUBLE_EQ(t.RetornoWeb().DadosRet.TituloRet.ValorPago, valor) << descricao;
        EXPECT_DOUBLE_EQ(t.RetornoWeb().DadosRet.TituloRet.ValorDocumento, 150.75);
        EXPECT_EQ(t.RetornoWeb().DadosRet.TituloRet.CodigoMulta, cmPercentual);
    }
}

// A detail without content and a refused registration both produce rejections, but the first call
// returns true and the second false.
TEST(SicoobV3, RejectionsAndEmptyDetail) {
    {
        TSicoobFalso f;
        f.boleto.Configuracoes().WebService().Operacao = tpConsultaDetalhe;
        TVizeTitulo& t = f.TituloSicoob();
        // No content is not a failed call, yet the caller has nothing to read, so a rejection is
        // added with code 400 and the real status, 204, in Ocorrencia.
        f.api.status = 204;
        ASSERT_TRUE(f.Enviar());
        const TVizeBoletoRetornoWS& R = t.RetornoWeb();
        EXPECT_EQ(R.HTTPResultCode, 204);
        ASSERT_EQ(R.ListaRejeicao().Count(), 1);
        EXPECT_EQ(R.ListaRejeicao()[0]->Codigo, u"400"_s);
        EXPECT_EQ(R.ListaRejeicao()[0]->Ocorrencia, u"204"_s);
        EXPECT_EQ(R.ListaRejeicao()[0]->Mensagem,
                  u"A requisição foi processada com êxito e não está retornando conteúdo."_s);
    }
    TSicoobFalso f;
    TVizeTitulo& t = f.TituloSicoob();
    f.api.status = 400;
    // The answer has two messages and also a result. The messages become rejections in their
    // order, and the check of CodBarras below shows that the result is not read.
    f.api.DefinirCorpo(R"({"mensagens":[{"mensagem":"Nosso numero ja cadastrado","codigo":"4001"},)"
                       R"({"mensagem":"Data invalida","codigo":"4002"}],"resultado":{"codigoBarras":"X"}})");
    EXPECT_FALSE(f.Enviar());
    const TVizeBoletoRetornoWS& R = t.RetornoWeb();
    ASSERT_EQ(R.ListaRejeicao().Count(), 2);
    EXPECT_EQ(R.ListaRejeicao()[1]->Codigo, u"4002"_s);
    EXPECT_TRUE(R.DadosRet.IDBoleto.CodBarras.isEmpty());
}

// The filter decides which step is sent. With dates and no protocol the file is requested, with
// NumeroProtocolo its ids are asked for, with Identificador as well one file is downloaded.
// Identificador without a protocol is refused.
TEST(SicoobV3, MovementFileQueryInThreeSteps) {
    // Points into the fixture of the block being run. That fixture is gone when its block ends, so
    // a block that uses ws sets it again first.
    TVizeWebService* ws = nullptr;
    // Step 1: the request of the file.
    {
        TSicoobFalso f;
        ws = &f.boleto.Configuracoes().WebService();
        ws->Operacao = tpConsulta;
        // isbBaixado selects movement type 5 in the body. No title is added: this query works on
        // the filter and puts its answers in ListaConsultaRetornoWeb.
        ws->Filtro()->indicadorSituacao = isbBaixado;
        ws->Filtro()->dataMovimento->DataInicio = QDate(2025, 4, 1);
        ws->Filtro()->dataMovimento->DataFinal = QDate(2025, 4, 7);
        f.api.status = 200;
        f.api.DefinirCorpo(R"({"resultado":{"mensagem":"Solicitacao recebida","codigoSolicitacao":987654}})");
        f.Enviar();
        ASSERT_EQ(f.api.Requisicoes().size(), 1);
        EXPECT_TRUE(f.api.Requisicoes()[0].linha.startsWith(
            "POST /sicoob/sandbox/cobranca-bancaria/v3/boletos/movimentacoes "));
        EXPECT_EQ(
            CompararJsonPython(
                f.api.Requisicoes()[0].corpo,
                R"({"numeroCliente":25546454,"tipoMovimento":5,"dataInicial":"2025-04-01","dataFinal":"2025-04-07"})"),
            u"ok"_s);
        ASSERT_EQ(f.boleto.ListaConsultaRetornoWeb().Count(), 1);
        // The request number is kept as text in NossoNumeroCorrespondente. It is what a caller
        // passes as NumeroProtocolo in the second step.
        EXPECT_EQ(f.boleto.ListaConsultaRetornoWeb()[0]->DadosRet.TituloRet.NossoNumeroCorrespondente,
                  u"987654"_s);
        EXPECT_EQ(f.boleto.ListaConsultaRetornoWeb()[0]->MsgRetorno, u"Solicitacao recebida"_s);
    }
    // Step 2: the ids of the files.
    {
        TSicoobFalso f;
        ws = &f.boleto.Configuracoes().WebService();
        ws->Operacao = tpConsulta;
        ws->Filtro()->NumeroProtocolo = 987654;
        f.api.status = 200;
        f.api.DefinirCorpo(
            R"({"resultado":{"mensagem":"Pronto","quantidadeArquivo":3,"idArquivos":[11,12,13]}})");
        f.Enviar();
        const QJsonArray reqs = DecodificarPython(f.api.Requisicoes());
        ASSERT_EQ(reqs.size(), 1);
        EXPECT_EQ(reqs[0].toObject()[u"metodo"_s].toString(), u"GET"_s);
        EXPECT_EQ(reqs[0].toObject()[u"query"_s].toArray(),
                  (QJsonArray{QJsonArray{u"numeroCliente"_s, u"25546454"_s},
                              QJsonArray{u"codigoSolicitacao"_s, u"987654"_s}}));
        const TListaVIZeBoletoRetornoWS& lista = f.boleto.ListaConsultaRetornoWeb();
        // One record for each id, in the order received, with the id in the field that held the
        // request number before. The number of files is appended to the message.
        ASSERT_EQ(lista.Count(), 3);
        EXPECT_EQ(lista[0]->MsgRetorno, u"Pronto-Quantidade de arquivos :3"_s);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(lista[i]->DadosRet.TituloRet.NossoNumeroCorrespondente, QString::number(11 + i));
    }
    // Step 3: the file, made by zip or gzip and base64, down to its records.
    QTemporaryDir pasta;
    // The first movement is complete and the second has two members, so absent fields are covered
    // too.
    const QByteArray movimentos =
        R"([{"numeroContaCorrente":"1234567","codigoBarras":"75691","dataVencimentoTitulo":"2025-04-10",)"
        R"("valorTitulo":150.75,"valorLiquido":151.25,"numeroTitulo":"47113","dataLiquidacao":"2025-04-09",)"
        R"("siglaMovimento":"LIQUI","tipoOpFinanceira":"6"},{"numeroTitulo":"47121","siglaMovimento":"ENTR"}])";
    Gravar(pasta.filePath(u"movimentos.json"_s), movimentos);
    Executar(u"zip"_s, {u"-q"_s, u"mov.zip"_s, u"movimentos.json"_s}, pasta.path());
    // -w0 turns off the line wrapping of base64. Line breaks inside a JSON string would make the
    // answer invalid.
    const QByteArray zip64 = Executar(u"base64"_s, {u"-w0"_s, u"mov.zip"_s}, pasta.path());
    // The pipe is the shell's work, hence sh -c.
    const QByteArray gz64 =
        Executar(u"sh"_s, {u"-c"_s, u"gzip -c movimentos.json | base64 -w0"_s}, pasta.path());
    // The two answers differ in the encoded content alone and give the same file name, so the kind
    // of compression has to be recognised from the data.
    for (const QByteArray& arquivo : {zip64, gz64}) {
        TSicoobFalso f;
        ws = &f.boleto.Configuracoes().WebService();
        ws->Operacao = tpConsulta;
        ws->Filtro()->NumeroProtocolo = 987654;
        // One of the ids returned by the second step. Protocol and id together ask for the
        // download.
        ws->Filtro()->Identificador = u"12"_s;
        f.api.status = 200;
        f.api.DefinirCorpo(R"({"resultado":{"arquivo":")" + arquivo + R"(","nomeArquivo":"mov.json"}})");
        f.Enviar();
        const QJsonArray reqs = DecodificarPython(f.api.Requisicoes());
        ASSERT_EQ(reqs.size(), 1);
        EXPECT_EQ(reqs[0].toObject()[u"caminho"_s].toString(),
                  u"/sicoob/sandbox/cobranca-bancaria/v3/boletos/movimentacoes/download"_s);
        EXPECT_EQ(reqs[0].toObject()[u"query"_s].toArray(),
                  (QJsonArray{QJsonArray{u"numeroCliente"_s, u"25546454"_s},
                              QJsonArray{u"codigoSolicitacao"_s, u"987654"_s},
                              QJsonArray{u"idArquivo"_s, u"12"_s}}));
        const TListaVIZeBoletoRetornoWS& lista = f.boleto.ListaConsultaRetornoWeb();
        ASSERT_EQ(lista.Count(), 2);
        const TVizeBoletoTituloRet& T = lista[0]->DadosRet.TituloRet;
        EXPECT_EQ(lista[0]->Header.ContaCorrente(), u"1234567"_s);
        EXPECT_EQ(T.NossoNumero, u"47113"_s);
        // The net value of 151.25 counts as paid, not the title's 150.75.
        EXPECT_DOUBLE_EQ(T.ValorPago, 151.25);
        EXPECT_EQ(T.DataBaixa, QDate(2025, 4, 9));
        // The state is worked out from siglaMovimento: LIQUI gives Liquidado, and ENTR in the
        // second record gives Em Aberto.
        EXPECT_EQ(T.EstadoTituloCobranca, u"Liquidado"_s);
        EXPECT_EQ(T.CodigoEstadoTituloCobranca, u"6"_s);
        EXPECT_EQ(lista[1]->DadosRet.TituloRet.EstadoTituloCobranca, u"Em Aberto"_s);
        EXPECT_EQ(lista[1]->HTTPResultCode, 0);
    }
    // Out of order: refused before anything is sent.
    TSicoobFalso f;
    f.boleto.Configuracoes().WebService().Operacao = tpConsulta;
    // An id with no protocol before it. The sequence cannot start at its last step, so the query
    // fails without a request.
    f.boleto.Configuracoes().WebService().Filtro()->Identificador = u"15"_s;
    EXPECT_EQ(FalhaDe([&] { f.Enviar(); }),
              u"Para sicoob seguir a ordem para o processo de consulta em lista"_s);
    EXPECT_TRUE(f.api.Requisicoes().isEmpty());
}

TEST(SicoobV3, RefusedOperationsSendNothing) {
    // Neither operation exists in version 3. The title is there, so the refusal is due to the
    // operation and not to an empty list.
    for (const TOperacao op : {tpPIXCriar, tpCancelar}) {
        TSicoobFalso f;
        f.boleto.Configuracoes().WebService().Operacao = op;
        f.TituloSicoob();
        EXPECT_EQ(FalhaDe([&] { f.Enviar(); }),
                  u"TBoletoW_Sicoob_V3Operação %1 nao Implementado para este Banco"_s.arg(
                      op == tpPIXCriar ? u"PIX_CRIAR"_s : u"CANCELAR_BOLETO"_s));
        EXPECT_TRUE(f.api.Requisicoes().isEmpty());
    }
    // An account that is no number stops the registration before anything is sent.
    TSicoobFalso f;
    f.TituloSicoob();
    // The account is converted together with its digit 7, which is why the message quotes 12A7 and
    // not 12A. The conversion has to succeed before the body can be built.
    f.boleto.Cedente().SetConta(u"12A"_s);
    EXPECT_EQ(FalhaDe([&] { f.Enviar(); }), u"'12A7' não é um valor inteiro válido"_s);
    EXPECT_TRUE(f.api.Requisicoes().isEmpty());
}

// Version 2 sends its changes as arrays of one element and answers in several shapes. Each row
// pairs a request with one of these shapes and checks how it is read.
TEST(SicoobV2, ItsFourOperations) {
    // the dates' offset is the shop's (São Paulo's, -03:00, with no sign-in), never the machine's
    const QString fuso = u"-03:00"_s;
    // A row is a whole exchange: how the title is prepared, the request expected, the answer given
    // and the checks on the record. An empty golden marks the query, which has no body.
    struct TCaso {
        const char* nome;
        TOperacao operacao;
        std::function<void(TVizeTitulo&)> preparar;
        QString metodo, caminho;
        // The registration also uses %4, the same number as text with its zeros.
        QString golden; // %1 nn-field as a number, %2 account, %3 UTC offset
        QByteArray resposta;
        std::function<void(const TVizeBoletoRetornoWS&)> conferir;
    };
    const QList<TCaso> casos = {
        {"registration", tpInclui,
         [](TVizeTitulo& t) {
             // The first and third instructions are set and the second is not: the messages close
             // up into a list of two. The e-mail is an array in this version, where version 3
             // sends plain text.
             t.Instrucao1 = u"nao receber apos vencimento"_s;
             t.Instrucao3 = u"protestar"_s;
             t.Sacado.Email = u"jose@exemplo.com.br"_s;
             t.ValorAbatimento = -1; // any non-zero value goes
             t.CodigoMoraJuros = cjValorDia;
             t.ValorMoraJuros = 0.5;
             t.DataMoraJuros = QDate(2025, 4, 11);
         },
         u"POST"_s, u"/boletos"_s,
         uR"([{"numeroContrato":25546454,"modalidade":1,"numeroContaCorrente":%2,"especieDocumento":"DM",)"
         uR"("dataEmissao":"2025-03-10T00:00:00%3","nossoNumero":%1,"seuNumero":"nf-12/3","identificacaoBoletoEmpresa":"%4",)"
         uR"("identificacaoEmissaoBoleto":2,"identificacaoDistribuicaoBoleto":2,"valor":150.75,)"
         uR"("dataVencimento":"2025-04-10T00:00:00%3","numeroParcela":1,"aceite":false,"tipoDesconto":0,)"
         uR"("valorAbatimento":-1.0,"tipoJurosMora":1,"dataJurosMora":"2025-04-11T00:00:00%3","valorJurosMora":0.5,)"
         uR"("tipoMulta":0,"valorMulta":0,"pagador":{"numeroCpfCnpj":"12345678909","nome":"JOSÉ DA SILVA",)"
         uR"("endereco":"RUA DAS FLORES 10","bairro":"CENTRO","cidade":"CURITIBA","cep":"80010000","uf":"PR",)"
         uR"("email":["jose@exemplo.com.br"]},"mensagensInstrucao":{"tipoInstrucao":1,)"
         uR"("mensagens":["nao receber apos vencimento","protestar"]},"gerarPdf":false,"codigoCadastrarPIX":0}])"_s,
         R"({"resultado":[{"status":{"codigo":200,"mensagem":"OK"},"boleto":{"numeroContrato":25546454,)"
         R"("nossoNumero":"47113","codigoBarras":"7569","especieDocumento":"DM"}}]})",
         [](const TVizeBoletoRetornoWS& R) {
             // A status of 200 inside the result is the bank's success mark and must not be
             // counted as a rejection.
             EXPECT_EQ(R.ListaRejeicao().Count(), 0);
             EXPECT_EQ(R.DadosRet.TituloRet.Contrato, u"25546454"_s);
             EXPECT_EQ(R.DadosRet.TituloRet.EspecieDoc, u"DM"_s);
             EXPECT_EQ(R.DadosRet.IDBoleto.NossoNum, u"47113"_s);
         }},
        {"write-off", tpBaixa, [](TVizeTitulo& t) { t.SeuNumero = u"S-1"_s; }, u"PATCH"_s,
         u"/boletos/baixa"_s,
         uR"([{"numeroContrato":25546454,"modalidade":1,"nossoNumero":%1,"seuNumero":"S-1"}])"_s,
         R"({"resultado":[{"status":{"codigo":400,"mensagem":"Boleto ja baixado"}}]})",
         [](const TVizeBoletoRetornoWS& R) {
             // The HTTP status is 200 here too, and the refusal is in the element's own status.
             // Looking at HTTP alone would take this write-off as done.
             ASSERT_EQ(R.ListaRejeicao().Count(), 1);
             EXPECT_EQ(R.ListaRejeicao()[0]->Codigo, u"400"_s);
             EXPECT_EQ(R.ListaRejeicao()[0]->Mensagem, u"Boleto ja baixado"_s);
         }},
        {"instruction outside the table", tpAltera,
         [](TVizeTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaCancelarAbatimento; }, u"PATCH"_s,
         QString(), uR"([{"numeroContrato":25546454,"modalidade":1,"nossoNumero":%1}])"_s,
         R"({"httpCode":"401","httpMessage":"Unauthorized","moreInformation":"Token expirado"})",
         [](const TVizeBoletoRetornoWS& R) {
             // An error in the gateway's form, outside resultado. Its two texts are joined with a
             // full stop and a space, for the rejection and for MsgRetorno alike.
             ASSERT_EQ(R.ListaRejeicao().Count(), 1);
             EXPECT_EQ(R.ListaRejeicao()[0]->Codigo, u"401"_s);
             EXPECT_EQ(R.ListaRejeicao()[0]->Mensagem, u"Unauthorized. Token expirado"_s);
             EXPECT_EQ(R.MsgRetorno, u"Unauthorized. Token expirado"_s);
         }},
        {"due date", tpAltera, [](TVizeTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaAlterarVencimento; },
         u"PATCH"_s, u"/boletos/prorrogacoes/data-vencimento"_s,
         uR"([{"numeroContrato":25546454,"modalidade":1,"nossoNumero":%1,"dataVencimento":"2025-04-10T00:00:00%3"}])"_s,
         R"({"resultado":{"mensagens":[{"codigo":"5001","mensagem":"Data anterior a hoje"}]}})",
         [](const TVizeBoletoRetornoWS& R) {
             // Here resultado is an object with mensagens and not an array of statuses, and its
             // code must still arrive as a rejection.
             ASSERT_EQ(R.ListaRejeicao().Count(), 1);
             EXPECT_EQ(R.ListaRejeicao()[0]->Codigo, u"5001"_s);
         }},
        {"detail", tpConsultaDetalhe, [](TVizeTitulo&) {}, u"GET"_s, u"/boletos"_s, QString(),
         R"({"resultado":{"numeroContaCorrente":"1234567","numeroContrato":25546454,"nossoNumero":"47113",)"
         R"("situacaoBoleto":"Baixado","valorAbatimento":9,"especieDocumento":"DS"}})",
         [](const TVizeBoletoRetornoWS& R) {
             EXPECT_EQ(R.Header.ContaCorrente(), u"1234567"_s);
             // Baixado gives state code 7, where Liquidado gave 6 in version 3.
             EXPECT_EQ(R.DadosRet.TituloRet.CodigoEstadoTituloCobranca, u"7"_s);
             EXPECT_EQ(R.DadosRet.TituloRet.EspecieDoc, u"DS"_s);
             EXPECT_EQ(R.DadosRet.TituloRet.ValorAbatimento, 0);
         }},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nome);
        // An empty version selects version 2. The braces matter: with parentheses the line would
        // declare a function instead of a fixture.
        TSicoobFalso f{QString()};
        f.boleto.Configuracoes().WebService().Operacao = c.operacao;
        TVizeTitulo& t = f.TituloSicoob();
        c.preparar(t);
        // The same HTTP 200 for all rows, so the rejections they expect can come from the body
        // alone.
        f.api.status = 200;
        f.api.DefinirCorpo(c.resposta);
        f.Enviar();
        const QJsonArray reqs = DecodificarPython(f.api.Requisicoes());
        ASSERT_EQ(reqs.size(), 1);
        const QJsonObject r = reqs[0].toObject();
        EXPECT_EQ(r[u"metodo"_s].toString(), c.metodo);
        EXPECT_EQ(r[u"caminho"_s].toString(), u"/sicoob/sandbox/cobranca-bancaria/v2"_s + c.caminho);
        // Without a golden body the row is the detail query, and its three parameters are checked
        // instead, under the names of version 2.
        if (c.golden.isEmpty()) {
            EXPECT_EQ(r[u"query"_s].toArray(), (QJsonArray{QJsonArray{u"numeroContrato"_s, u"25546454"_s},
                                                           QJsonArray{u"modalidade"_s, u"1"_s},
                                                           QJsonArray{u"nossoNumero"_s, f.NN(t)}}));
        } else {
            // replace() changes the text in place, so it works on a copy of the constant row.
            // Unlike arg(), it does not complain when a row lacks one of the markers.
            const QString golden = QString(c.golden)
                                       .replace(u"%1"_s, QString::number(f.CampoNN(t).toLongLong()))
                                       .replace(u"%2"_s, f.Conta())
                                       .replace(u"%3"_s, fuso)
                                       .replace(u"%4"_s, f.CampoNN(t));
            EXPECT_EQ(CompararJsonPython(f.api.Requisicoes()[0].corpo, golden.toUtf8()), u"ok"_s);
        }
        c.conferir(t.RetornoWeb());
    }
}

// The configured version picks each bank's pair from the dispatcher's table.
TEST(CooperativasWS, TheVersionChoosesThePair) {
    struct TCaso {
        TVizeTipoCobranca banco;
        QString versao, classe;
    };
    // Upper and lower case make no difference and the V is optional. An empty version means
    // version 2 for this bank, and cobBancoob shares its classes. The text is not compared as a
    // number: for cobSicred 2 and 2.0 lead to different classes.
    const QList<TCaso> casos = {
        {cobBancoSicoob, QString(), u"TBoletoW_Sicoob"_s},
        {cobBancoSicoob, u"V2"_s, u"TBoletoW_Sicoob"_s},
        {cobBancoob, u"2"_s, u"TBoletoW_Sicoob"_s},
        {cobBancoSicoob, u"v3"_s, u"TBoletoW_Sicoob_V3"_s},
        {cobBancoob, u"3"_s, u"TBoletoW_Sicoob_V3"_s},
        {cobSicred, u"v2"_s, u"TBoletoW_Sicredi_APIV2"_s},
        {cobSicred, u"2"_s, u"TBoletoW_Sicredi_APIV2"_s},
        {cobSicred, u"2.0"_s, u"TBoletoW_Sicredi_APIECOMM"_s},
        {cobSicred, u"1.2"_s, u"TBoletoW_Sicredi_APIECOMM"_s},
        {cobItau, u"V2"_s, u"TBoletoW_Itau_API"_s},
        {cobItau, u"1.2"_s, u"TBoletoW_Itau"_s},
    };
    for (const TCaso& c : casos) {
        TBancoFalso f(c.banco);
        f.boleto.Configuracoes().WebService().VersaoDF = c.versao;
        collection::webservices::TBoletoWS ws(f.boleto, f.relogio);
        // Choosing the bank is enough to create the class, so the pair can be checked without
        // titles or a request.
        ws.SetBanco(c.banco);
        EXPECT_EQ(ws.BoletoWSClass()->ClassName(), c.classe) << c.versao.toStdString();
    }
}

// The file query of version 3 has no counterpart here. The refusal comes although no title was
// added, and before any request.
TEST(SicoobV2, RefusesTheListQuery) {
    TSicoobFalso f(u"V2"_s);
    f.boleto.Configuracoes().WebService().Operacao = tpConsulta;
    EXPECT_EQ(FalhaDe([&] { f.Enviar(); }),
              u"TBoletoW_SicoobOperação CONSULTA_BOLETO nao Implementado para este Banco"_s);
    EXPECT_TRUE(f.api.Requisicoes().isEmpty());
}

} // namespace
} // namespace qelt::test::ws
