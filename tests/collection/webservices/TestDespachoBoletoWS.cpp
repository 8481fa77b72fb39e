// The dispatcher: its bank table, the send flow with its throttle, the failure log and the
// log writer with its masking.
#include "BancoFalso.h"
#include "collection/webservices/LogBoletoWS.h"

namespace qelt::test::ws {
namespace {

namespace cw = collection::webservices;

// A builder and parser that record what the dispatcher does with them.
struct TRegistroEnvios {
    // Shared by the test builder and parser, which append to it while the dispatcher runs, so that
    // a test can read afterwards what was called, when and with which texts. The pointers are not
    // owned, and an entry is null when a list query is sent without a title.
    QList<TVizeTitulo*> titulos;
    QList<QDateTime> momentos;
    QList<int> indices;
    // The texts as the parser receives them: the trimmed reply and the request that was generated
    // for it.
    QStringList retWS, envWS;
    QString falha;      // raised by the builder's Enviar when set
    int codRetorno = 0; // transport facts left in the parser before the failure
};

// The tests never create the builder or parser themselves, so a single static record is the way to
// reach them. It lives as long as the process: a test that sends must first assign {} or it counts
// entries of an earlier one.
TRegistroEnvios& Registro() {
    static TRegistroEnvios r;
    return r;
}

class TBuilderTeste : public cw::TBoletoWSClass {
public:
    explicit TBuilderTeste(cw::TBoletoWS* ws) : TBoletoWSClass(ws) {
        // Two sends per burst and a pause of 1000 ms, read by the dispatcher's send loop. The
        // expected times in the throttle test follow from these two numbers.
        FQuantidadeMaximoEnvioIntervalo = 2;
        FIntervaloEnvio = 1000;
    }
    QString ClassName() const override { return u"TBuilderTeste"_s; }
    QString GerarRemessa() override {
        // Runs before Enviar appends the title, so the count is that of earlier sends: the first
        // request is "pedido 0", the second "pedido 1".
        FPDadosMsg = u"pedido %1"_s.arg(Registro().titulos.size());
        return FPDadosMsg;
    }
    bool Enviar() override {
        Registro().titulos << FTitulo;
        // Time comes from the dispatcher's clock. With a manual clock a pause shows up as a jump
        // in these moments.
        Registro().momentos << FBoletoWS->Relogio().Agora();
        if (!Registro().falha.isEmpty()) {
            // The code and message are stored before the throw, because the dispatcher takes them
            // from the parser when it logs the failure.
            RetornoBanco()->CodRetorno = Registro().codRetorno;
            RetornoBanco()->Msg = Registro().codRetorno ? u"HTTP_Code=500"_s : QString();
            throw cw::EVizeBoletoWSException(Registro().falha);
        }
        // Padded with blanks and a line break to show where trimming happens. The title is already
        // appended, so numbering starts at 1 here, unlike in GerarRemessa.
        FRetornoWS = u"  resposta %1 \r\n"_s.arg(Registro().titulos.size());
        return true;
    }
};

// Differs only in its class name, which is what the table test compares to see which row was
// chosen.
class TBuilderTesteV2 : public TBuilderTeste {
public:
    using TBuilderTeste::TBuilderTeste;
    QString ClassName() const override { return u"TBuilderTesteV2"_s; }
};

// Does no parsing. It records the index and the two texts it was given and reports success.
class TRetornoTeste : public cw::TRetornoEnvioClass {
public:
    using TRetornoEnvioClass::TRetornoEnvioClass;
    bool RetornoEnvio(int AIndex) override {
        Registro().indices << AIndex;
        Registro().retWS << FRetWS;
        Registro().envWS << FEnvWS;
        return true;
    }
};

// A bank without a web service of its own in the program, given two rows here.
constexpr TVizeTipoCobranca kBancoTeste = cobBancoAlfa;
QELT_REGISTRAR_BANCO_WS(TBuilderTeste, TRetornoTeste, {kBancoTeste});
// The row for version 2 of the same bank. It is matched by "v2" and "2", while "2.0" and "1.2"
// fall to the row without a version.
QELT_REGISTRAR_BANCO_WS(TBuilderTesteV2, TRetornoTeste, {kBancoTeste}, 2);

TEST(DespachoBoletoWS, TheBankTableChoosesByBankAndVersion) {
    struct TCaso {
        TVizeTipoCobranca banco;
        QString versao;
        TVizeIntegradoraBoleto integradora;
        QString classe;
    };
    // One case ends in TBoletoWSClass itself, the base class that serves a bank without a client
    // of its own.
    const QList<TCaso> casos = {
        {kBancoTeste, u"1.2"_s, tibNenhum, u"TBuilderTeste"_s},
        {kBancoTeste, u"v2"_s, tibNenhum, u"TBuilderTesteV2"_s},
        {kBancoTeste, u"2"_s, tibNenhum, u"TBuilderTesteV2"_s},
        {kBancoTeste, u"2.0"_s, tibNenhum, u"TBuilderTeste"_s},
        {cobBancoDoBrasilAPI, u"1.2"_s, tibNenhum, u"TBoletoW_BancoBrasil_API"_s},
        {cobBancoDoBrasilWS, u"1.2"_s, tibNenhum, u"TBoletoW_BancoBrasil"_s},
        {cobBancoSulcredi, u"1.2"_s, tibNenhum, u"TBoletoWSClass"_s},
        // The integrator's client is chosen over the bank's, whatever the version.
        {kBancoTeste, u"1.2"_s, tibKobana, u"TBoletoW_Kobana"_s},
        {cobBancoDoBrasilAPI, u"v2"_s, tibKobana, u"TBoletoW_Kobana"_s},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.versao.toStdString() + " " + std::to_string(int(c.banco)));
        TVizeBoleto boleto;
        boleto.Configuracoes().WebService().VersaoDF = c.versao;
        boleto.Cedente().IntegradoraBoleto = c.integradora;
        os::TRelogioManual relogio;
        // Works on the boleto and clock it is given, as the FBoleto check below confirms, so both
        // are declared earlier and outlive it.
        cw::TBoletoWS ws(boleto, relogio);
        ws.SetBanco(c.banco);
        EXPECT_EQ(ws.BoletoWSClass()->ClassName(), c.classe);
        ASSERT_NE(ws.RetornoBanco(), nullptr);
        EXPECT_EQ(ws.BoletoWSClass()->FBoleto, &boleto);
    }
}

TEST(DespachoBoletoWS, SendsOneRequestPerTitleAndPausesBetweenBursts) {
    Registro() = {};
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(kBancoTeste);
    for (int i = 0; i < 5; ++i)
        boleto.CriarTituloNaLista();
    os::TRelogioManual relogio;
    const QDateTime inicio = relogio.Agora();
    cw::TBoletoWS ws(boleto, relogio);
    // One call sends the whole list. The builder's Enviar runs once for each title.
    EXPECT_TRUE(ws.Enviar());
    ASSERT_EQ(Registro().titulos.size(), 5);
    // With 2 per burst and 1 s between bursts the pauses follow titles 2 and 4.
    const QList<qint64> esperados = {0, 0, 0, 1000, 1000};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Registro().titulos[i], boleto.ListadeBoletos()[i]);
        // Counting from 0, the pause comes after a title whose index is a nonzero multiple of 2.
        // Titles 0, 1 and 2 thus go out at 0 ms, and 3 and 4 at 1000 ms.
        EXPECT_EQ(inicio.msecsTo(Registro().momentos[i]), esperados[i]) << i;
    }
    // Title 4 is the last one and is still followed by a pause, which brings the clock to 2000 ms.
    EXPECT_EQ(inicio.msecsTo(relogio.Agora()), 2000);
    EXPECT_EQ(Registro().indices, (QList<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(Registro().retWS[1], u"resposta 2"_s);
    EXPECT_EQ(Registro().envWS[1], u"pedido 1"_s);
    // The dispatcher keeps the reply as it came, blanks included. Only the copy handed to the
    // parser is trimmed.
    EXPECT_EQ(ws.RetornoWS(), u"  resposta 5 \r\n"_s);
}

TEST(DespachoBoletoWS, WithoutTitlesOnlyAListQueryIsSent) {
    for (const TOperacao op : {tpInclui, tpConsulta}) {
        Registro() = {};
        TVizeBoleto boleto;
        boleto.Banco().SetTipoCobranca(kBancoTeste);
        boleto.Configuracoes().WebService().Operacao = op;
        os::TRelogioManual relogio;
        cw::TBoletoWS ws(boleto, relogio);
        // With an empty list a registration returns false without touching the builder, while a
        // list query is sent once.
        EXPECT_EQ(ws.Enviar(), op == tpConsulta);
        if (op == tpConsulta) {
            ASSERT_EQ(Registro().titulos.size(), 1);
            // The builder gets no title for a list query, so code that runs under tpConsulta must
            // accept a null FTitulo.
            EXPECT_EQ(Registro().titulos[0], nullptr);
            EXPECT_EQ(Registro().indices, QList<int>{0});
            // Empty because GerarRemessa is not called without a title; otherwise this would be
            // "pedido 0".
            EXPECT_EQ(Registro().envWS[0], QString());
        } else {
            EXPECT_TRUE(Registro().titulos.isEmpty());
        }
    }
}

// A failure is logged with the transport facts the parser holds, then raised unchanged;
// through the component it reaches the user as its "Erro: " message.
TEST(DespachoBoletoWS, FailuresAreLoggedAndRaised) {
    {
        // With no bank chosen the base class answers, and its GerarRemessa raises. The failure
        // goes through the component here, which puts "Erro: " before the text, while the log
        // keeps it without the prefix.
        TBancoFalso f(cobNenhum);
        f.Titulo(u"1"_s);
        try {
            f.boleto.Enviar();
            // Reached only when nothing was thrown. Without it the test would pass silently in
            // that case.
            ADD_FAILURE() << "no failure";
        } catch (const EVizeBoleto& e) {
            EXPECT_EQ(e.Message(), u"Erro: TBoletoWSClassMetodo Gerar Remessa nao Implementado "_s);
        }
        EXPECT_TRUE(
            f.Log().contains(u" - Falha Envio: TBoletoWSClassMetodo Gerar Remessa nao Implementado \r\n"_s));
    }
    Registro() = {};
    Registro().falha = u"sem conexão"_s;
    Registro().codRetorno = 7;
    TBancoFalso f(kBancoTeste);
    f.boleto.CriarTituloNaLista();
    f.boleto.CriarTituloNaLista();
    // Created directly instead of through the component, so the exception arrives with its own
    // type and text.
    cw::TBoletoWS ws(f.boleto, f.relogio);
    try {
        ws.Enviar();
        ADD_FAILURE() << "no failure";
    } catch (const cw::EVizeBoletoWSException& e) {
        EXPECT_EQ(e.Message(), u"sem conexão"_s);
    }
    EXPECT_EQ(Registro().titulos.size(), 1); // the loop stops at the first failure
    // With a code in the parser the entry is headed "Erro Envio", followed by the code, the
    // parser's message and the exception's text, each on its own line. The failure above had no
    // such facts and was logged as "Falha Envio".
    EXPECT_TRUE(f.Log().contains(u" - Erro Envio: 7\r\nHTTP_Code=500\r\nsem conexão\r\n"_s))
        << f.Log().toStdString();
}

TEST(DespachoBoletoWS, LogLevelsHandlerAndFileName) {
    QTemporaryDir pasta;
    os::TRelogioManual relogio(QDateTime(QDate(2025, 3, 10), QTime(8, 9, 10, 11)));
    TVizeBoleto boleto;
    TVizeArquivos& arq = boleto.Configuracoes().Arquivos();
    arq.LogNivel = logSimples;
    arq.PathGravarRegistro = pasta.filePath(u"nova/pasta"_s);
    arq.NomeArquivoLog = u"/outro/lugar/meu.log"_s;
    QStringList vistas;
    // The handler also sees lines above the configured level, and setting tratado to true gets
    // such a line written. That is why "forçada" reaches the file and "detalhe" does not.
    arq.OnGravarLog = [&vistas](const QString& linha, bool& tratado) {
        vistas << linha;
        tratado = linha.contains(u"forçada"_s);
    };
    cw::TLogBoletoWS log(boleto, relogio, true);
    // The folder is made; the file keeps only its name from NomeArquivoLog.
    EXPECT_EQ(log.ArqLOG(), pasta.filePath(u"nova/pasta/meu.log"_s));
    log.DoLog(u"simples"_s, logSimples);
    log.DoLog(u"detalhe"_s, logParanoico);
    log.DoLog(u"forçada"_s, logParanoico);
    // A line with level logNenhum is dropped before the handler, so it is missing from vistas too.
    log.DoLog(u"nunca"_s, logNenhum);
    EXPECT_EQ(vistas, (QStringList{u"simples"_s, u"detalhe"_s, u"forçada"_s}));
    QFile arquivo(log.ArqLOG());
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    // Read as Latin-1: the ç in "forçada" is one byte in the file and would not match if it had
    // been written as UTF-8.
    const QString texto = QString::fromLatin1(arquivo.readAll());
    // Works out the offset of the machine's own zone so that the test passes anywhere. The sign is
    // taken first and the absolute value split: -210 minutes gives "-03:30".
    const QString fuso = [&] {
        const int m = relogio.Agora().toLocalTime().offsetFromUtc() / 60;
        return u"%1%2:%3"_s.arg(QChar(m < 0 ? u'-' : u'+'))
            .arg(qAbs(m) / 60, 2, 10, QChar(u'0'))
            .arg(qAbs(m) % 60, 2, 10, QChar(u'0'));
    }();
    // One stamp serves both lines because the manual clock does not move between them.
    const QString carimbo = relogio.Agora().toLocalTime().toString(u"dd/MM/yy hh:mm:ss:zzz"_s) + u' ' + fuso;
    // Comparing the whole file also proves that no other line was written.
    EXPECT_EQ(texto, carimbo + u" - simples\r\n"_s + carimbo + u" - forçada\r\n"_s);

    // Logging off and no folder: the name as configured, and no folder made.
    TVizeBoleto outro;
    outro.Configuracoes().Arquivos().PathGravarRegistro = pasta.filePath(u"ausente"_s);
    outro.Configuracoes().Arquivos().NomeArquivoLog = pasta.filePath(u"proprio.log"_s);
    cw::TLogBoletoWS semPasta(outro, relogio, true);
    EXPECT_EQ(semPasta.ArqLOG(), pasta.filePath(u"proprio.log"_s));
    EXPECT_FALSE(QFileInfo::exists(pasta.filePath(u"ausente"_s)));
}

TEST(DespachoBoletoWS, CredentialsAreMaskedInEveryKindOfText) {
    // Each pair holds a text and its masked form. Fields such as expires_in, valor and pagina pass
    // unchanged, and so does the word token in a plain sentence, where no value is attached to it.
    // The mask is five asterisks whatever the length, so it does not reveal the size of the value.
    const QList<std::pair<QString, QString>> casos = {
        {u"Authorization: Basic dXNlcjpzZW5oYQ=="_s, u"Authorization: *****"_s},
        {u"Header:\r\nAccept: application/json\r\nX-Api-Key: abc123\r\nCookie: sid=99"_s,
         u"Header:\r\nAccept: application/json\r\nX-Api-Key: *****\r\nCookie: *****"_s},
        {u"URL: [GET] https://h/boletos?gw-dev-app-key=K1&numeroConvenio=3"_s,
         u"URL: [GET] https://h/boletos?gw-dev-app-key=*****&numeroConvenio=3"_s},
        {u"grant_type=password&username=u&password=p1&client_secret=s2"_s,
         u"grant_type=password&username=*****&password=*****&client_secret=*****"_s},
        {u"{\"access_token\":\"tk\",\"expires_in\":3600,\"refresh_token\":\"r\"}"_s,
         u"{\"access_token\":\"*****\",\"expires_in\":3600,\"refresh_token\":\"*****\"}"_s},
        {u"<sch:codigoChaveUsuario>J1</sch:codigoChaveUsuario><sch:nomePagador>A</sch:nomePagador>"_s,
         u"<sch:codigoChaveUsuario>*****</sch:codigoChaveUsuario><sch:nomePagador>A</sch:nomePagador>"_s},
        {u"Retorno Envio: token de Autenticação gerado"_s, u"Retorno Envio: token de Autenticação gerado"_s},
        // names of credentials the banks use beyond the common ones
        {u"{\"pass\":\"a\",\"pwd\":\"b\",\"jwt\":\"c.d.e\",\"auth\":\"f\",\"credencial\":\"g\","
         u"\"codigoAcesso\":\"h\",\"valor\":\"1.00\"}"_s,
         u"{\"pass\":\"*****\",\"pwd\":\"*****\",\"jwt\":\"*****\",\"auth\":\"*****\",\"credencial\":\"*****"
         u"\","
         u"\"codigoAcesso\":\"*****\",\"valor\":\"1.00\"}"_s},
        {u"https://h/v1?pwd=1&jwt=2&codigoAcesso=3&credencial=4&auth=5&pagina=2"_s,
         u"https://h/v1?pwd=*****&jwt=*****&codigoAcesso=*****&credencial=*****&auth=*****&pagina=2"_s},
    };
    for (const auto& [entrada, saida] : casos)
        EXPECT_EQ(cw::MascararCredenciais(entrada), saida);
}

} // namespace
} // namespace qelt::test::ws
