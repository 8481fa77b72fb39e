#include "CFeTeste.h"
#include "SatFalso.h"
#include "support/Paths.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace qelt::fiscal::sat {

namespace {

// The keys of the two fixture documents, 44 digits without the CFe prefix that the XML Id carries.
// Saved files are named after the bare key.
const QString kChave = QStringLiteral("35240161478004000174599000040190001234829100");
const QString kChaveCanc = QStringLiteral("35240161478004000174599000040190001247710025");

// Returns raw bytes, so that saved files can be compared byte for byte and a test can alter its
// own copy.
QByteArray CFeAssinado() {
    return qelt::test::ReadFile(
        qelt::fiscal::cfe::teste::ArquivoTeste(QStringLiteral("fixtures/cfe-assinado.xml")));
}
QByteArray CFeCancelamento() {
    return qelt::test::ReadFile(
        qelt::fiscal::cfe::teste::ArquivoTeste(QStringLiteral("fixtures/cfe-cancelamento.xml")));
}
// Builds one script line: the entry point, a tab, and the answer it gives. Marks such as {sessao}
// stay in the text and are filled in when the answer is played.
QString Linha(const char* ponto, const QString& resposta) {
    return QString::fromLatin1(ponto) + QLatin1Char('\t') + resposta;
}

// Turns an expected error into a text to compare. When nothing is raised the fixed text comes
// back, so a missing error shows up as a mismatch; an exception of another type passes through.
QString Mensagem(const std::function<void()>& f) {
    try {
        f();
    } catch (const EVizeSATErro& e) {
        return e.Message();
    }
    return QStringLiteral("(nada levantado)");
}

// Records the kind of print and the Id of the coupon instead of printing, so a test can see which
// method was reached, with which documents and in what order.
class ExtratoGravador : public TVizeSATExtratoClass {
public:
    QStringList impressos;
    void ImprimirExtrato(qelt::fiscal::cfe::TCFe* c) override {
        impressos << QStringLiteral("venda ") + c->infCFe.ID;
    }
    void ImprimirExtratoResumido(qelt::fiscal::cfe::TCFe* c) override {
        impressos << QStringLiteral("resumido ") + c->infCFe.ID;
    }
    void ImprimirExtratoCancelamento(qelt::fiscal::cfe::TCFe* c,
                                     qelt::fiscal::cfe::canc::TCFeCanc* cc) override {
        impressos << QStringLiteral("cancelamento ") + c->infCFe.ID + QLatin1Char('/') + cc->infCFe.ID;
    }
};

} // namespace

class VizeSATLib : public teste::SatFalsoTeste {};

TEST(VizeSAT, ExtractGoingAwayLeavesNoLinkAndTheCouponWritesItsIni) {
    TVizeSAT sat;
    {
        // Destroyed at the end of this block while still linked; the component must drop its
        // pointer, and a later print must report the missing extract instead of using it.
        ExtratoGravador extrato;
        sat.SetExtrato(&extrato);
        ASSERT_EQ(sat.Extrato(), &extrato);
    }
    EXPECT_EQ(sat.Extrato(), nullptr);
    EXPECT_EQ(Mensagem([&] { sat.ImprimirExtrato(); }),
              QStringLiteral("Nenhum componente \"VIZeSATExtrato\" associado"));

    sat.CFe.Emit.xNome = QStringLiteral("LOJA DO TESTE");
    sat.CFe.Det.New()->Prod.xProd = QStringLiteral("CAFE");
    const QString ini = sat.GerarCFeIni();
    // Read into a separate coupon, so the values can only have come from the INI text.
    qelt::fiscal::cfe::TCFe lido;
    ASSERT_TRUE(lido.LoadFromIni(ini));
    EXPECT_EQ(lido.Emit.xNome, QStringLiteral("LOJA DO TESTE"));
    ASSERT_EQ(lido.Det.Count(), 1);
    EXPECT_EQ(lido.Det[0].Prod.xProd, QStringLiteral("CAFE"));
    // a source that is neither INI text nor a file is the SAT subsystem's error
    EXPECT_EQ(Mensagem([&] { lido.LoadFromIni(QStringLiteral("/nao/existe.ini")); }),
              QStringLiteral("Arquivo: /nao/existe.ini não encontrado."));
}

TEST_F(VizeSATLib, CommandBeforeInitialisingCallsNoDevice) {
    // The model and the library are both set; only the call to Inicializar is left out.
    sat.SetModelo(satDinamico_cdecl);
    sat.SetNomeDLL(QStringLiteral(QELT_SAT_FALSO));
    EXPECT_EQ(Mensagem([&] { sat.ConsultarSAT(); }),
              QStringLiteral("VIZeSAT não foi inicializado corretamente"));
    EXPECT_TRUE(Chamadas().isEmpty());
    EXPECT_FALSE(sat.AguardandoResposta());
}

TEST_F(VizeSATLib, LoadingRefusesAMissingFileOrEntryPoint) {
    sat.SetModelo(satDinamico_cdecl);
    // With a folder in the name, the file is looked for before loading, so the message speaks of a
    // missing file and not of a failed load.
    sat.SetNomeDLL(Pasta(QStringLiteral("nao-existe/libsat.so")));
    EXPECT_EQ(Mensagem([&] { sat.Inicializar(); }),
              QStringLiteral("Arquivo não encontrado: ") + Pasta(QStringLiteral("nao-existe/libsat.so")));
    EXPECT_FALSE(sat.Inicializado());

    // a library of the system that is no SAT library: the first entry point is missing
    sat.SetNomeDLL(QStringLiteral("libz.so.1"));
    EXPECT_EQ(Mensagem([&] { sat.Inicializar(); }),
              QStringLiteral("Erro ao carregar a função: AssociarAssinatura na Biblioteca: libz.so.1"));
    EXPECT_FALSE(sat.Inicializado());
}

TEST_F(VizeSATLib, LibraryWithoutTheSixteenthEntryPointWorksUntilItIsUsed) {
    Roteiro({Linha("ConsultarSAT", QStringLiteral("{sessao}|08000|SAT em operação||"))});
    // This library lacks ConsultarUltimaSessaoFiscal. That entry point may be absent when loading,
    // and the error comes only once the command is used.
    Inicializar(QELT_SAT_FALSO_SEM_ULTIMA);
    EXPECT_TRUE(sat.Inicializado());
    EXPECT_EQ(sat.ConsultarSAT(), QStringLiteral("1001|08000|SAT em operação||"));
    EXPECT_EQ(Mensagem([&] { sat.ConsultarUltimaSessaoFiscal(); }),
              QStringLiteral("Erro ao carregar a função: ConsultarUltimaSessaoFiscal na Biblioteca: ") +
                  QStringLiteral(QELT_SAT_FALSO_SEM_ULTIMA));
    EXPECT_FALSE(sat.AguardandoResposta());
    // The command that failed left no call behind: its missing entry point was noticed before
    // anything reached the device.
    EXPECT_EQ(Chamadas(), QStringList{QStringLiteral("ConsultarSAT|1001")});
}

TEST_F(VizeSATLib, ConsultarSATSendsOnlyTheSessionAndLogsTheFrame) {
    Roteiro({Linha("ConsultarSAT", QStringLiteral("{sessao}|08000|SAT em operação||"))});
    Inicializar();
    bool mudou = false;
    // The event fires for the end of the wait as well, so mudou has to keep a true once it was
    // seen.
    sat.OnAguardandoRespostaChange = [&](TVizeSAT& s) { mudou = mudou || s.AguardandoResposta(); };
    const QString r = sat.ConsultarSAT();
    EXPECT_TRUE(r.contains(QStringLiteral("8000")));
    EXPECT_EQ(sat.Resposta.codigoDeRetorno(), 8000);
    // The answer splits into five pieces, too few for the message fields, so the message is the
    // whole text.
    EXPECT_EQ(sat.Resposta.mensagemRetorno(), r);
    EXPECT_EQ(sat.RespostaComando(), r);
    EXPECT_TRUE(mudou);
    EXPECT_EQ(Chamadas(), QStringList{QStringLiteral("ConsultarSAT|1001")});
    // The full list is compared, so an extra line in the log would fail too. The query has no
    // data, and its command line shows only the name.
    EXPECT_EQ(log,
              (QStringList{QStringLiteral("VIZeSAT.Inicializado"),
                           QStringLiteral("NumeroSessao: 1001 - Comando: ConsultarSAT"),
                           QStringLiteral("NumeroSessao: 1001 - Resposta:1001|08000|SAT em operação||")}));
    sat.DesInicializar();
    EXPECT_EQ(log.last(), QStringLiteral("VIZeSAT.DesInicializado"));
}

TEST_F(VizeSATLib, SaleIsLoadedAndSavedAsTheDeviceReturnedIt) {
    const QByteArray cfe = CFeAssinado();
    Roteiro({Linha("EnviarDadosVenda", sat::teste::Resposta6000(cfe))});
    Inicializar();
    sat.ConfigArquivos.SalvarCFe = true;
    sat.ConfigArquivos.SalvarEnvio = true;
    sat.Config.emit_CNPJ = QStringLiteral("61478004000174");
    sat.InicializaCFe();
    qelt::fiscal::cfe::teste::PreencherVenda(sat.CFe);
    // The coupon gets the real signature, so the masking checked at the end has something to hide.
    sat.CFe.ide.signAC = QString::fromLatin1(assinaturaAC);

    // Without an argument the sale data is generated from sat.CFe.
    const QString r = sat.EnviarDadosVenda();
    EXPECT_EQ(sat.Resposta.codigoDeRetorno(), 6000);
    EXPECT_TRUE(r.startsWith(QStringLiteral("1001|06000|0000|")));
    // CFe was filled with the sale to send; after an accepted answer it holds the device's
    // document, with the key and number given there.
    EXPECT_EQ(sat.CFe.infCFe.ID, kChave);
    EXPECT_EQ(sat.CFe.ide.nCFe, 123);

    const QString salvo = Pasta(QStringLiteral("Vendas/AD")) + kChave + QStringLiteral(".xml");
    ASSERT_TRUE(QFile::exists(salvo)) << Log().toStdString();
    // The document is signed, so it must be stored exactly as received; writing it anew from the
    // loaded fields could break the signature.
    EXPECT_EQ(qelt::test::ReadFile(salvo), cfe);
    EXPECT_TRUE(log.contains(QStringLiteral("  Gravando XML Venda recebido: ") + salvo));

    // the device got the code and the sale data; the file of what was sent holds the same bytes
    const QStringList chamadas = Chamadas();
    ASSERT_EQ(chamadas.size(), 1);
    EXPECT_TRUE(
        chamadas[0].startsWith(QStringLiteral("EnviarDadosVenda|1001|CodigoAtivacao123|<?xml version=\"1.0\" "
                                              "encoding=\"UTF-8\"?><CFe>")));
    // The session is padded to six digits, 1001 becoming 001001. The star covers the part of the
    // name that this test does not fix.
    const QStringList enviados =
        QDir(Pasta(QStringLiteral("Enviado"))).entryList({QStringLiteral("AD*-001001-env.xml")});
    ASSERT_EQ(enviados.size(), 1);
    const QByteArray enviado = qelt::test::ReadFile(Pasta(QStringLiteral("Enviado/")) + enviados[0]);
    // The library records its arguments joined by bars, so the expected prefix followed by the
    // bytes of the file must equal the whole call.
    EXPECT_EQ(QStringLiteral("EnviarDadosVenda|1001|CodigoAtivacao123|") + QString::fromUtf8(enviado),
              chamadas[0]);

    // neither the AC signature nor the activation code reaches the log
    EXPECT_FALSE(Log().contains(QString::fromLatin1(assinaturaAC)));
    EXPECT_FALSE(Log().contains(QString::fromLatin1(codigo)));
    EXPECT_TRUE(Log().contains(QStringLiteral("<signAC>***</signAC>")));
    EXPECT_TRUE(Log().contains(QStringLiteral("  Tempo de Processamento: ")));
}

// The Id of the device's CF-e names the saved file: one that is no key is refused before
// any file is written, whatever folders stand beside the sales folder.
TEST_F(VizeSATLib, AnIdThatIsNoKeyIsRefusedBeforeAFileIsWritten) {
    // Both folders must exist for the first Id to be a real trial: Vendas/AD followed by
    // /../../FORA/X leads to FORA/X.xml, and without them a write would fail for lack of a folder,
    // not because of the Id.
    ASSERT_TRUE(QDir().mkpath(Pasta(QStringLiteral("Vendas/AD"))));
    ASSERT_TRUE(QDir().mkpath(Pasta(QStringLiteral("FORA"))));
    // Three ways to be no key: a path, 45 digits in place of 44, and the right length with a slash
    // as its last character.
    const QString ids[] = {QStringLiteral("CFe/../../FORA/X"),
                           QStringLiteral("CFe") + kChave + QStringLiteral("0"),
                           QStringLiteral("CFe") + kChave.left(43) + QStringLiteral("/")};
    for (const QString& id : ids) {
        SCOPED_TRACE(id.toStdString());
        const QByteArray cfe =
            CFeAssinado().replace("Id=\"CFe" + kChave.toLatin1() + "\"", "Id=\"" + id.toUtf8() + "\"");
        // Makes sure the replacement took place; otherwise the fixture's own valid Id would be
        // sent.
        ASSERT_TRUE(cfe.contains(id.toUtf8()));
        Roteiro({Linha("EnviarDadosVenda", sat::teste::Resposta6000(cfe))});
        Inicializar();
        sat.ConfigArquivos.SalvarCFe = true;
        const QString m = Mensagem([&] { sat.EnviarDadosVenda(QString::fromUtf8(CFeAssinado())); });
        EXPECT_TRUE(m.startsWith(QStringLiteral("O SAT devolveu um CF-e de venda com um Id inválido")))
            << m.toStdString();
        EXPECT_TRUE(m.endsWith(QStringLiteral("Nenhum arquivo foi gravado."))) << m.toStdString();
        EXPECT_FALSE(sat.AguardandoResposta());
        // Ends this round, so that the next one initialises again with its own script.
        sat.DesInicializar();
    }
    // Looks in each place a file could have landed: the folder beside, the folder named like the
    // prefix, and the sales folder itself, where the 45 digits would have gone.
    EXPECT_TRUE(QDir(Pasta(QStringLiteral("FORA"))).isEmpty());
    EXPECT_TRUE(QDir(Pasta(QStringLiteral("Vendas/AD"))).isEmpty());
    EXPECT_EQ(QDir(Pasta(QStringLiteral("Vendas"))).entryList(QDir::Files), QStringList());
}

TEST_F(VizeSATLib, RefusedSaleIsReturnedAndLoadsNothing) {
    // The two answers differ in layout. In the first, 1999 stands third and is the error code
    // beside the return code 6001; in the second it stands second and is the return code itself.
    Roteiro({Linha("EnviarDadosVenda", QStringLiteral("{sessao}|06001|1999|Código de ativação inválido|||")),
             Linha("EnviarDadosVenda", QStringLiteral("{sessao}|1999|Erro não identificado|||"))});
    Inicializar();
    sat.ConfigArquivos.SalvarCFe = true;
    const QString xml = QString::fromUtf8(CFeAssinado());
    // A refusal by the device is returned and not raised, so the caller has to look at
    // codigoDeRetorno.
    EXPECT_EQ(sat.EnviarDadosVenda(xml), QStringLiteral("1001|06001|1999|Código de ativação inválido|||"));
    EXPECT_EQ(sat.Resposta.codigoDeRetorno(), 6001);
    EXPECT_EQ(sat.Resposta.codigoDeErro(), 1999);
    EXPECT_EQ(sat.EnviarDadosVenda(xml), QStringLiteral("1002|1999|Erro não identificado|||"));
    EXPECT_EQ(sat.Resposta.codigoDeRetorno(), 1999);
    EXPECT_TRUE(sat.CFe.infCFe.ID.isEmpty());
    // Saving is switched on, yet not even the folder is made for a refused sale.
    EXPECT_FALSE(QDir(Pasta(QStringLiteral("Vendas"))).exists());
}

TEST_F(VizeSATLib, SaleArgumentsAreCheckedAndAFailedSaveStopsTheCommand) {
    Roteiro({Linha("EnviarDadosVenda", QStringLiteral("{sessao}|06001|1999|x|||"))});
    Inicializar();
    // Blanks alone count as a missing argument.
    EXPECT_EQ(Mensagem([&] { sat.EnviarDadosVenda(QStringLiteral("  ")); }),
              QStringLiteral("Parâmetro: \"dadosVenda\" não informado"));
    EXPECT_EQ(Mensagem([&] { sat.CancelarUltimaVenda(QString(), QStringLiteral("<CFeCanc/>")); }),
              QStringLiteral("Parâmetro: \"chave\" não informado"));
    EXPECT_EQ(Mensagem([&] { sat.CancelarUltimaVenda(QStringLiteral("CFe1"), QString()); }),
              QStringLiteral("Parâmetro: \"dadosCancelamento\" não informado"));

    // the folder for the sent file lies under a plain file: the save fails before the device is called
    QFile bloqueio(Pasta(QStringLiteral("arquivo")));
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    sat.ConfigArquivos.SalvarEnvio = true;
    // A folder cannot be made below a plain file, so saving the sent data has to fail.
    sat.ConfigArquivos.SetPastaEnvio(Pasta(QStringLiteral("arquivo/envio")));
    EXPECT_THROW(sat.EnviarDadosVenda(QStringLiteral("<CFe/>")), EVizeSATErro);
    EXPECT_THROW(sat.CancelarUltimaVenda(QStringLiteral("CFe1"), QStringLiteral("<CFeCanc/>")), EVizeSATErro);
    EXPECT_FALSE(sat.AguardandoResposta());
    // Covers the whole test: neither the missing arguments nor the failed saves reached the
    // library.
    EXPECT_TRUE(Chamadas().isEmpty());
}

TEST_F(VizeSATLib, SaleDataInAnotherEncodingIsSentAsUtf8) {
    Roteiro({Linha("EnviarDadosVenda", QStringLiteral("{sessao}|06001|1999|x|||"))});
    Inicializar();
    // The declared encoding has to change along with the bytes. Sent as UTF-8 under the old
    // declaration, the ã of Pão would be read as two other characters.
    sat.EnviarDadosVenda(
        QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><CFe><x>Pão</x></CFe>"));
    EXPECT_EQ(Chamadas(),
              QStringList{QStringLiteral("EnviarDadosVenda|1001|CodigoAtivacao123|<?xml version=\"1.0\" "
                                         "encoding=\"UTF-8\"?><CFe><x>Pão</x></CFe>")});
}

TEST_F(VizeSATLib, EventAnswerStandsInForTheDevice) {
    Inicializar();
    sat.ConfigArquivos.SalvarCFe = true;
    QString recebido;
    // A handler that fills retorno takes the place of the library call. One that leaves it empty
    // lets the call go ahead, as BusyComponentRefusesASecondCommand shows.
    sat.OnEnviarDadosVenda = [&](const QString& dados, QString& retorno) {
        recebido = dados;
        // No script plays this answer, so its session mark is filled in by hand.
        retorno = sat::teste::Resposta6000(CFeAssinado())
                      .replace(QStringLiteral("{sessao}"), QStringLiteral("1001"));
    };
    sat.EnviarDadosVenda(QStringLiteral("<CFe/>"));
    EXPECT_TRUE(Chamadas().isEmpty());
    // The handler sees the data with the declaration added, while the log line checked below shows
    // it as the caller gave it.
    EXPECT_EQ(recebido, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><CFe/>"));
    EXPECT_EQ(sat.CFe.infCFe.ID, kChave);
    EXPECT_TRUE(QFile::exists(Pasta(QStringLiteral("Vendas/AD")) + kChave + QStringLiteral(".xml")));
    EXPECT_TRUE(log.contains(QStringLiteral("NumeroSessao: 1001 - Comando: EnviarDadosVenda( <CFe/> )")));
}

TEST_F(VizeSATLib, CancellationOfTheLastSale) {
    Roteiro({Linha("EnviarDadosVenda", sat::teste::Resposta6000(CFeAssinado())),
             Linha("CancelarUltimaVenda", sat::teste::Resposta7000(CFeCancelamento()))});
    Inicializar();
    sat.ConfigArquivos.SalvarCFeCanc = true;
    // The sale comes first because the cancellation without arguments takes its key and data from
    // the coupon that this answer loads.
    sat.EnviarDadosVenda(QStringLiteral("<CFe/>"));
    const QString r = sat.CancelarUltimaVenda();
    EXPECT_EQ(sat.Resposta.codigoDeRetorno(), 7000) << r.toStdString();
    EXPECT_EQ(sat.CFeCanc.infCFe.ID, kChaveCanc);
    // Sales are saved under AD and cancellations under ADC, each followed by the document's own
    // key.
    const QString salvo = Pasta(QStringLiteral("Cancelamentos/ADC")) + kChaveCanc + QStringLiteral(".xml");
    EXPECT_EQ(qelt::test::ReadFile(salvo), CFeCancelamento());

    const QStringList chamadas = Chamadas();
    ASSERT_EQ(chamadas.size(), 2);
    // The library gets the key with its CFe prefix, unlike the integrator request. The session is
    // 1002 because the sale used 1001.
    EXPECT_TRUE(
        chamadas[1].startsWith(QStringLiteral("CancelarUltimaVenda|1002|CodigoAtivacao123|CFe") + kChave +
                               QStringLiteral("|<?xml version=\"1.0\" encoding=\"UTF-8\"?><CFeCanc>")))
        << chamadas[1].toStdString();
    EXPECT_FALSE(Log().contains(QStringLiteral("SGR-SAT SISTEMA"))); // the coupon's signAC, masked in the log

    ExtratoGravador extrato;
    EXPECT_EQ(Mensagem([&] { sat.ImprimirExtrato(); }),
              QStringLiteral("Nenhum componente \"VIZeSATExtrato\" associado"));
    sat.SetExtrato(&extrato);
    // The link has two ends: SetExtrato also tells the extract which component it belongs to, and
    // setting null below clears both.
    EXPECT_EQ(extrato.VIZeSAT, &sat);
    sat.ImprimirExtrato();
    sat.ImprimirExtratoCancelamento();
    EXPECT_EQ(extrato.impressos,
              (QStringList{QStringLiteral("venda ") + kChave,
                           QStringLiteral("cancelamento ") + kChave + QLatin1Char('/') + kChaveCanc}));
    // An extract alone is not enough; with the coupon emptied there is nothing to print.
    sat.CFe.Clear();
    EXPECT_EQ(Mensagem([&] { sat.ImprimirExtratoResumido(); }),
              QStringLiteral("Nenhum CFe carregado na memória"));
    sat.SetExtrato(nullptr);
    EXPECT_EQ(extrato.VIZeSAT, nullptr);
}

TEST_F(VizeSATLib, OperatingStatusFillsNetworkAndStatus) {
    Roteiro({Linha("ConsultarStatusOperacional", sat::teste::Resposta10000())});
    Inicializar();
    // One answer fills two objects: the network settings go to Rede, and the rest, with the MAC
    // address and the state of the network, to Status.
    sat.ConsultarStatusOperacional();
    EXPECT_EQ(sat.Resposta.codigoDeRetorno(), 10000);
    EXPECT_EQ(sat.Status.NSERIE, QStringLiteral("900004019"));
    EXPECT_EQ(sat.Rede.tipoLan, qelt::fiscal::cfe::lanIPFIX);
    EXPECT_EQ(sat.Rede.lanIP, QStringLiteral("10.0.0.20"));
    EXPECT_EQ(sat.Status.LAN_MAC, QStringLiteral("00:1b:44:11:3a:b7"));
    EXPECT_EQ(sat.Rede.lanMask, QStringLiteral("255.255.255.0"));
    EXPECT_EQ(sat.Rede.lanGW, QStringLiteral("10.0.0.1"));
    EXPECT_EQ(sat.Rede.lanDNS2, QStringLiteral("10.0.0.3"));
    EXPECT_EQ(sat.Status.STATUS_LAN, lanNAO_CONECTADO);
    EXPECT_EQ(sat.Status.NIVEL_BATERIA, batMEDIO);
    EXPECT_EQ(sat.Status.DH_ATUAL, QDateTime(QDate(2024, 1, 15), QTime(15, 0)));
    EXPECT_EQ(sat.Status.VER_LAYOUT, QStringLiteral("0.07"));
    EXPECT_EQ(sat.Status.LISTA_FINAL, kChave);
    EXPECT_EQ(sat.Status.DH_CFe, QDateTime(QDate(2024, 1, 15), QTime(14, 30, 52)));
    // A date without a time of day is read as midnight.
    EXPECT_EQ(sat.Status.CERT_VENCIMENTO, QDateTime(QDate(2028, 3, 1), QTime(0, 0)));
    EXPECT_EQ(sat.Status.ESTADO_OPERACAO, opBLOQUEIO_AUTONOMO);
    // The device reports layout 0.07, so asking for 0.07 succeeds and returns it, while 0.08 is
    // refused.
    EXPECT_DOUBLE_EQ(sat.VerificarVersaoSAT(0.07), 0.07);
    EXPECT_EQ(Mensagem([&] { sat.VerificarVersaoSAT(0.08); }),
              QStringLiteral("VerificarVersaoSAT: SAT não suporta a versão [0.080000]"));
    // Ending the session must empty both objects, so that the data of one device is not taken for
    // that of the next.
    sat.DesInicializar();
    EXPECT_TRUE(sat.Status.NSERIE.isEmpty());
    EXPECT_TRUE(sat.Rede.lanIP.isEmpty());
}

TEST_F(VizeSATLib, InitialisingWithoutLayoutVersionAsksTheDevice) {
    Roteiro({Linha("ConsultarStatusOperacional", sat::teste::Resposta10000())});
    // Zero stands for a version not known yet. It has to be set before initialising, which then
    // asks the device and takes over its layout, 0.07.
    sat.Config.infCFe_versaoDadosEnt = 0;
    Inicializar();
    EXPECT_DOUBLE_EQ(sat.Config.infCFe_versaoDadosEnt, 0.07);
}

TEST_F(VizeSATLib, BusyComponentRefusesASecondCommand) {
    Roteiro({Linha("ConsultarSAT", QStringLiteral("{sessao}|08000|SAT em operação||"))});
    Inicializar();
    QString dentro;
    // The handler runs while the outer command is waiting, which makes the inner call a second
    // command. Mensagem catches its error here, so it does not travel up through the outer one.
    sat.OnConsultarSAT = [&](QString&) { dentro = Mensagem([&] { sat.ConsultarSAT(); }); };
    sat.ConsultarSAT();
    EXPECT_EQ(dentro, QStringLiteral("SAT ocupado!\r\nAguardando resposta da sessão 1001"));
    EXPECT_FALSE(sat.AguardandoResposta());
    // The refused inner call must not disturb the outer command, which goes on to the library and
    // gets its normal answer.
    EXPECT_EQ(sat.Resposta.codigoDeRetorno(), 8000);
}

TEST_F(VizeSATLib, MismatchedSessionIsRecovered) {
    const QString venda = sat::teste::Resposta6000(CFeAssinado());
    // The sale is answered for session 555 instead of 1001. The query then answers with
    // {consultada}, the session it was asked about, so its answer fits the sale.
    Roteiro(
        {Linha("EnviarDadosVenda", QString(venda).replace(QStringLiteral("{sessao}"), QStringLiteral("555"))),
         Linha("ConsultarNumeroSessao",
               QString(venda).replace(QStringLiteral("{sessao}"), QStringLiteral("{consultada}")))});
    Inicializar();
    // Recovery runs only with this switch on; without it a wrong session is merely logged, as
    // SessionRecoveryGivesUp shows.
    sat.ValidarNumeroSessaoResposta = true;
    sat.NumeroTentativasValidarSessao = 3;
    sat.ConfigArquivos.SalvarCFe = true;
    const QString r = sat.EnviarDadosVenda(QStringLiteral("<CFe/>"));
    EXPECT_TRUE(r.startsWith(QStringLiteral("555|06000"))); // the interrupted command keeps its own answer
    EXPECT_EQ(sat.Resposta.numeroSessao(), 1001);           // the recovered answer replaced it
    EXPECT_EQ(sat.CFe.infCFe.ID, kChave);
    EXPECT_TRUE(QFile::exists(Pasta(QStringLiteral("Vendas/AD")) + kChave + QStringLiteral(".xml")));
    // The query is a command of its own: it takes session 1002 and carries 1001 as the session to
    // look up.
    EXPECT_EQ(Chamadas().last(), QStringLiteral("ConsultarNumeroSessao|1002|CodigoAtivacao123|1001"));
    EXPECT_TRUE(log.contains(
        QStringLiteral("   ERRO: Sessao retornada pelo SAT [555], diferente da enviada [1001].")));
    EXPECT_TRUE(log.contains(QStringLiteral("   Consultando Sessao [1001], tentativa: 1")));
    EXPECT_TRUE(log.contains(QStringLiteral("   Sessao [1001] recuperada com sucesso")));
}

TEST_F(VizeSATLib, SessionRecoveryGivesUp) {
    Inicializar();
    sat.ValidarNumeroSessaoResposta = true;
    sat.NumeroTentativasValidarSessao = 3;

    // the device does not know the session sent
    Roteiro({Linha("ConsultarSAT", QStringLiteral("555|08000|SAT em operação||")),
             Linha("ConsultarNumeroSessao", QStringLiteral("{sessao}|11003|Sessão não existe|||"))});
    EXPECT_EQ(Mensagem([&] { sat.ConsultarSAT(); }),
              QStringLiteral("ERRO: SAT nao respondeu a sessao [1001]"));
    EXPECT_FALSE(sat.AguardandoResposta());

    // every answer is for another session: the fourth mismatch raises
    Roteiro({Linha("ConsultarSAT", QStringLiteral("555|08000|SAT em operação||")),
             Linha("ConsultarNumeroSessao", QStringLiteral("556|06000|0000|x|||"))});
    // Two sessions were used above, so this is 1003. The command sends 1003 and the three queries
    // send 1004, 1005 and 1006; the last error names the query's own number, which is enviada + 3.
    const int enviada = proximaSessao;
    EXPECT_EQ(
        Mensagem([&] { sat.ConsultarSAT(); }),
        QStringLiteral("ERRO: Sessao retornada pelo SAT [556], diferente da enviada [%1].").arg(enviada + 3));
    // One query from the first half and three from this one. Each of the three still asks about
    // the session of the interrupted command.
    EXPECT_EQ(Chamadas().filter(QStringLiteral("ConsultarNumeroSessao|")).size(), 1 + 3);
    EXPECT_TRUE(log.contains(QStringLiteral("   Consultando Sessao [%1], tentativa: 3").arg(enviada)));

    // without the check a mismatch is only logged
    sat.ValidarNumeroSessaoResposta = false;
    // Cleared so that the counts below concern this command alone; the script still answers with
    // session 555.
    log.clear();
    EXPECT_TRUE(sat.ConsultarSAT().startsWith(QStringLiteral("555|")));
    EXPECT_EQ(log.filter(QStringLiteral("Consultando")).size(), 0);
    EXPECT_EQ(log.filter(QStringLiteral("ERRO: Sessao retornada")).size(), 1);

    // a plain error text carries no session and is no mismatch
    sat.ValidarNumeroSessaoResposta = true;
    // Such a text parses to session 0, which is taken as no session given, so no recovery starts
    // even with the check on.
    Roteiro({Linha("ConsultarSAT", QStringLiteral("Erro de comunicação"))});
    EXPECT_EQ(sat.ConsultarSAT(), QStringLiteral("Erro de comunicação"));
}

TEST_F(VizeSATLib, LastFiscalSessionAcceptsAnEarlierSession) {
    Roteiro({Linha(
        "ConsultarUltimaSessaoFiscal",
        sat::teste::Resposta6000(CFeAssinado()).replace(QStringLiteral("{sessao}"), QStringLiteral("42")))});
    Inicializar();
    sat.ValidarNumeroSessaoResposta = true;
    sat.ConsultarUltimaSessaoFiscal();
    EXPECT_EQ(sat.CFe.infCFe.ID, kChave);
    EXPECT_EQ(log.filter(QStringLiteral("ERRO")).size(), 0);
}

TEST_F(VizeSATLib, ChangingTheActivationCodeSendsTheNewCodeTwice) {
    Roteiro(
        {Linha("TrocarCodigoDeAtivacao", QStringLiteral("{sessao}|18000|Código de ativação alterado|||"))});
    Inicializar();
    // The model cannot be changed while the component is initialised.
    EXPECT_THROW(sat.SetModelo(satNenhum), EVizeSATErro);
    // Called on the driver directly, so no session is drawn and the number sent is 0. The empty
    // first argument is replaced by the configured code.
    const QByteArray r = sat.SAT().TrocarCodigoDeAtivacao(QByteArray(), 1, "NovoCodigo9");
    EXPECT_EQ(r, QByteArray("0|18000|Código de ativação alterado|||"));
    // After the option 1 comes the new code, then the same code again as its confirmation.
    EXPECT_EQ(Chamadas(), QStringList{QStringLiteral(
                              "TrocarCodigoDeAtivacao|0|CodigoAtivacao123|1|NovoCodigo9|NovoCodigo9")});
}

TEST_F(VizeSATLib, LogFileGetsTimedLines) {
    Roteiro({Linha("ConsultarSAT", QStringLiteral("{sessao}|08000|SAT em operação||"))});
    // With no handler to take the lines, they go to the file named in ArqLOG.
    sat.OnGravarLog = nullptr;
    sat.ArqLOG = Pasta(QStringLiteral("sat.log"));
    Inicializar();
    sat.ConsultarSAT();
    const QStringList linhas =
        QString::fromUtf8(qelt::test::ReadFile(sat.ArqLOG)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Initialising, command and answer give one line each, so index 1 is the command.
    ASSERT_EQ(linhas.size(), 3);
    // Each line starts with date and time down to the millisecond, in the form 15/01/24
    // 14:30:52:007, and then a dash.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d:\\d{3} - "
                                                  "NumeroSessao: 1001 - Comando: ConsultarSAT$"))
                    .match(linhas[1])
                    .hasMatch())
        << linhas[1].toStdString();
}

// The device's CF-e cut after its Id would pass the key check with no items: it is refused
// before anything is stored.
TEST_F(VizeSATLib, ACutCFeFromTheDeviceIsRefusedBeforeAFileIsWritten) {
    QByteArray cfe = CFeAssinado();
    // Keeps everything up to and including the > of the tag that holds the Id. The key is
    // complete, but the items and the closing tags are gone.
    cfe.truncate(cfe.indexOf('>', cfe.indexOf("Id=\"CFe")) + 1);
    Roteiro({Linha("EnviarDadosVenda", sat::teste::Resposta6000(cfe))});
    Inicializar();
    sat.ConfigArquivos.SalvarCFe = true;
    QString m;
    try {
        sat.EnviarDadosVenda(QString::fromUtf8(CFeAssinado()));
    } catch (const qelt::Exception& e) {
        // Caught by the wider type, as Mensagem would let an error that is not an EVizeSATErro
        // pass.
        m = e.Message();
    }
    EXPECT_TRUE(m.contains(QStringLiteral("XML inválido (linha "))) << m.toStdString();
    EXPECT_EQ(sat.CFe.Det.Count(), 0);
    // The folder itself may exist or not; only a file inside it would be a failure.
    EXPECT_FALSE(QDir(Pasta(QStringLiteral("Vendas/AD"))).exists() &&
                 !QDir(Pasta(QStringLiteral("Vendas/AD"))).entryList(QDir::Files).isEmpty());
    sat.DesInicializar();
}

} // namespace qelt::fiscal::sat
