#include "SatFixture.h"

#include "IntegradorFalso.h"

#include "dados/SegredosConfiguracao.h"
#include "fiscal/sat/cfe/CFeCanc.h"
#include "platform/data/Query.h"
#include "support/Mensagem.h"
#include "support/Paths.h"

#include <QDir>
#include <QFile>

using namespace qelt;
using qelt::fiscal::sat::teste::Resposta6000;
using qelt::fiscal::sat::teste::Resposta7000;
using qelt::test::MensagemDe;

namespace {

// The bytes stay undecoded, so each caller decides when to turn them into text. A file that cannot
// be opened gives an empty array, which then shows up as a failed check in the test that uses it.
QByteArray FixtureSat(const char* nome) {
    QFile f(test::SourceDir() + "/tests/fiscal/sat/fixtures/" + nome);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// The placeholder {sessao} is filled in when the answer is given: in the failure test a scripted
// "{sessao}\|08098\|..." comes back as "5002\|08098\|...".
const QString kOperacao = QStringLiteral("{sessao}|08000|SAT em operação||");

// The codes the list finds for a filter, in its order.
QList<int> Lista(const sat::TServicoSat& s, data::TConnection& db, const sat::TFiltroSat& f) {
    QVariantMap p;
    data::TQuery q(&db);
    q.SetSQL(sat::TServicoSat::SqlLista());
    // CondicoesLista does two things at once: it returns the condition text that takes the
    // marker's place and fills p with the values. It must therefore run before the loop that binds
    // them.
    q.ReplaceMarker("/*where*/", s.CondicoesLista(f, p));
    for (auto it = p.begin(); it != p.end(); ++it)
        q.ParamByName(it.key()).Value = it.value();
    q.Open();
    QList<int> r;
    // The codes are kept in row order, so comparing two lists checks the sorting as well as the
    // filter.
    for (q.First(); !q.Eof(); q.Next())
        r << q.FieldByName("CODIGO").AsInteger();
    return r;
}

} // namespace

// The module works on the context's component, which outlives it: the module unhooks its
// extract, integrator and secret callbacks when it goes. The context's own factory configures
// the same component from the same rows, the session's till included.
TEST_F(SatFixture, WorksOnTheContextsComponentAndUnhooksWhenItGoes) {
    core::TContextoAplicacao& ctx = dados->Contexto();
    fiscal::sat::TVizeSAT& comp = ctx.InstanciaSAT();
    // Addresses are compared, not contents: the module's member must be the very object the
    // context hands out.
    ASSERT_EQ(&dm->VIZeSAT1, &comp);
    dm.reset();
    EXPECT_EQ(comp.Extrato(), nullptr);
    EXPECT_EQ(comp.Integrador(), nullptr);
    // A callback left in place here would point into a module that no longer exists, and the next
    // use of the component would call it.
    EXPECT_FALSE(comp.OnGetsignAC);

    core::TFabricasComponentes f;
    // The module is already gone, so the factory passes its own deciphering function and no
    // integrator.
    f.SAT = [](const core::TSessao& s, fiscal::sat::TVizeSAT& c) {
        sat::ConfiguraSATDaEmpresa(
            s, c, [](const QString& v) { return core::LeSegredoConfiguracao(v); }, nullptr);
    };
    ctx.RegistraFabricas(std::move(f));
    // The factory must set up the existing object in place. A second component would leave holders
    // of the first one with old settings.
    EXPECT_EQ(&ctx.SAT(), &comp);
    EXPECT_EQ(comp.Config.emit_CNPJ, u"61478004000174");
    EXPECT_EQ(comp.Config.ide_numeroCaixa, 7);
}

TEST_F(SatFixture, ConfiguraSATReadsSettingsAndHandsSecretsOnlyWhenAsked) {
    dm->ConfiguraSAT();
    auto& s = dm->VIZeSAT1;
    EXPECT_EQ(s.Modelo(), fiscal::sat::satDinamico_cdecl);
    EXPECT_EQ(s.Config.ide_CNPJ, u"16716114000172");
    EXPECT_EQ(s.Config.emit_CNPJ, u"61478004000174");
    EXPECT_EQ(s.Config.emit_IE, u"111072115110");
    EXPECT_EQ(s.Config.ide_numeroCaixa, 7);
    EXPECT_DOUBLE_EQ(s.Config.infCFe_versaoDadosEnt, 0.08);
    EXPECT_EQ(s.Config.ide_tpAmb, fiscal::taHomologacao);
    // The settings name the cdecl model, which works without the integrator;
    // AplicaConfiguracaoCases shows a model that attaches it.
    EXPECT_EQ(s.Integrador(), nullptr);
    EXPECT_EQ(s.Extrato(), &dm->VIZeSATExtratoESCPOS1);
    EXPECT_EQ(dm->VIZePosPrinter1.ColunasFonteNormal, 48);
    EXPECT_EQ(s.ArqLOG, db.Folder() + "/CFe/Log/VIZELOG.TXT");
    // deciphered on request
    EXPECT_EQ(s.codigoDeAtivacao(), QByteArray("CodigoAtivacao123"));
    EXPECT_EQ(s.signAC(), QByteArray("AssinaturaDoAplicativoComercialSecreta"));
    EXPECT_EQ(Servico().ChaveAcessoValidador(), u"25CFE38D-3B92-46C0-91CA-CFF751A82D3D");

    // The settings row goes last because the checks above read from it. Without the row,
    // configuring must stop with a message.
    Exec("DELETE FROM VENDAS_PARAMETROS");
    EXPECT_EQ(MensagemDe([&] { dm->ConfiguraSAT(); }),
              u"Módulo DF-e ainda não foi configurado, impossível continuar!");
}

TEST_F(SatFixture, PagamentoDeTesteUsaAChaveDasConfiguracoesEMostraAResposta) {
    // without the validator's test key nothing is sent
    EXPECT_EQ(MensagemDe([&] { dm->EnviaPagamentoTeste("61478004000174", 10, 100); }),
              u"Chave de acesso de teste do validador não informada nas configurações!");
    // ConfiguraSAT is not called after this change, so the payment below succeeds only if the key
    // is read from the table when the call is made.
    Exec("UPDATE VENDAS_PARAMETROS SET MFE_CHAVE_ACESSO = '9E41B7A6-0000-4C83-B2E7-06A4DF19C8B5'");
    for (const char* pasta : {"in", "out"})
        QDir().mkpath(Pasta(pasta));
    dm->VIZeIntegrador1.SetPastaInput(Pasta("in"));
    dm->VIZeIntegrador1.SetPastaOutput(Pasta("out"));
    dm->VIZeIntegrador1.SetTimeout(60);
    fiscal::teste::TIntegradorFalso falso(
        Pasta("in"), Pasta("out"), [](const fiscal::teste::TPedidoIntegrador&) {
            return QStringLiteral(
                "<IntegradorResposta><Codigo>AP</Codigo><Valor>ok</Valor></IntegradorResposta>"
                "<Resposta><IDPagamento>991</IDPagamento></Resposta>");
        });
    // Queued reply to the question the call asks the user; it must come back as the SerialPos
    // parameter.
    messages.script.inputs = {"POS-TESTE-1"};
    dm->EnviaPagamentoTeste("61478004000174", 10, 100);
    const auto pedidos = falso.Pedidos();
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos[0].metodo, "EnviarPagamento");
    EXPECT_EQ(pedidos[0].Parametro("chaveAcessoValidador"), "9E41B7A6-0000-4C83-B2E7-06A4DF19C8B5");
    EXPECT_EQ(pedidos[0].Parametro("SerialPos"), "POS-TESTE-1");
    EXPECT_EQ(pedidos[0].Parametro("Cnpj"), "61478004000174");
    // An assertion, not an expectation, because back() on an empty list is undefined behaviour.
    ASSERT_FALSE(messages.script.shown.empty());
    EXPECT_TRUE(messages.script.shown.back().text.contains("<IDPagamento>991</IDPagamento>"))
        << messages.script.shown.back().text.toStdString();
}

// One component goes through several configurations in a row, so the later cases show what a new
// call replaces and what it leaves from the call before. Reordering the cases changes their
// meaning.
TEST(ConfiguracaoSat, AplicaConfiguracaoCases) {
    fiscal::sat::TVizeSAT s;
    fiscal::TVizeIntegrador integrador;
    sat::TConfigSat c;
    c.TIPO_SAT_DLL = "mfe_Integrador_XML";
    c.CRT = 3;
    c.AMBIENTE = 0;
    c.MFE_INPUT = "/tmp/in";
    sat::TServicoSat::AplicaConfiguracao(s, c, 1, &integrador);
    EXPECT_EQ(s.Modelo(), fiscal::sat::mfe_Integrador_XML);
    // The integrator is passed in each call, but the model decides whether it is attached.
    EXPECT_EQ(s.Integrador(), &integrador);
    EXPECT_EQ(s.Config.ide_tpAmb, fiscal::taProducao);
    EXPECT_EQ(s.Config.emit_cRegTrib, fiscal::RTRegimeNormal);
    EXPECT_DOUBLE_EQ(s.Config.infCFe_versaoDadosEnt, 0.07); // empty version

    // an unknown model keeps the one set, detaching the integrator; CRT 0 keeps the regime
    c.TIPO_SAT_DLL = "outro";
    c.CRT = 0;
    c.AMBIENTE = 2;
    // Set to something other than the first case's model, so that a leftover of that case cannot
    // pass for the model being kept.
    s.SetModelo(fiscal::sat::satNenhum);
    sat::TServicoSat::AplicaConfiguracao(s, c, 1, &integrador);
    EXPECT_EQ(s.Modelo(), fiscal::sat::satNenhum);
    EXPECT_EQ(s.Integrador(), nullptr);
    // This is still the regime that CRT 3 set in the first case.
    EXPECT_EQ(s.Config.emit_cRegTrib, fiscal::RTRegimeNormal);
    EXPECT_EQ(s.Config.ide_tpAmb, fiscal::taHomologacao);

    // emulator: only for a SAT company
    c.CNPJ = "61.478.004/0001-74";
    c.MODELO_SAT_DLL = "S";
    c.TIPO_APLICATIVO = "N";
    sat::TServicoSat::AplicaConfiguracao(s, c, 1, &integrador);
    EXPECT_EQ(s.Config.emit_CNPJ, u"61478004000174");
    // With both fields at "S" the emitter's numbers give way to fixed rows of ones, although
    // c.CNPJ still holds the company's own number.
    c.TIPO_APLICATIVO = "S";
    sat::TServicoSat::AplicaConfiguracao(s, c, 1, &integrador);
    EXPECT_EQ(s.Config.emit_CNPJ, u"11111111111111");
    EXPECT_EQ(s.Config.emit_IE, u"111111111111");
}

TEST_F(SatFixture, ListaSearchesByColumnWithBoundValues) {
    const sat::TServicoSat s = Servico();
    sat::TFiltroSat f;
    f.Inicio = QDate(2026, 3, 1);
    f.Fim = QDate(2026, 3, 31);
    // Coupons 5 and 6 are chosen to fall on different sides of the searches: 0019 begins with 001
    // and 0100 does not, and 20.00 reaches 12.50 while 12.49 misses it by one cent.
    Cupom(5, "T", 20.00, "0019", QDate(2026, 3, 11),
          {{"CHAVE", "35260361478004000174599000040190000050000055"}});
    Cupom(6, "T", 12.49, "0100", QDate(2026, 3, 12),
          {{"CHAVE", "35260361478004000174599000040190000060000066"}});
    // Its number and total would match both the "001" and the "12,5" search, so only the period
    // can keep it out, by a single day.
    Cupom(7, "T", 30.00, "0017", QDate(2026, 4, 1)); // out of the period
    struct Caso {
        int idx;
        QString texto;
        bool desc;
        QList<int> esperado;
    };
    // The comma is the decimal mark, so "12,5" means 12.50. Coupons 2 to 4 of the fixture are
    // absent from these lists, because the situation is not changed until after the loop.
    const QList<Caso> casos{
        {1, "001", false, {1, 5}},     // numbers beginning with 001
        {9, "12,5", false, {1, 5}},    // totals of at least 12.50, by series and total
        {9, "doze", false, {}},        // no number: nothing
        {3, "", false, {1, 5, 6}},     // every row, by key
        {3, "", true, {6, 5, 1}},      // descending
        {1, "' OR 1=1 --", false, {}}, // a value, never SQL
    };
    // Each round sets all three fields, so nothing carries over from the case before.
    for (const Caso& c : casos) {
        f.idx = c.idx;
        f.Texto = c.texto;
        f.Descendente = c.desc;
        EXPECT_EQ(Lista(s, *conn, f), c.esperado) << c.idx << " " << c.texto.toStdString();
    }
    // The last case left a text that finds nothing; without this reset the situation filter would
    // be tested on top of it.
    f.idx = 0;
    f.Texto.clear();
    f.Situacao = u'C';
    EXPECT_EQ(Lista(s, *conn, f), QList<int>{4});
}

TEST_F(SatFixture, PreencheCFeRebuildsTheCouponFromItsRows) {
    dm->ConfiguraSAT();
    Servico().PreencheCFe(dm->VIZeSAT1, 2);
    const auto& c = dm->VIZeSAT1.CFe;
    // The coupon keeps its own till, 1, and not the 7 that ConfiguraSAT put in the component's
    // settings.
    EXPECT_EQ(c.ide.numeroCaixa, 1);
    EXPECT_EQ(c.Dest.CNPJCPF, u"12345678909");
    EXPECT_EQ(c.Dest.xNome, u"CONSUMIDOR FINAL");
    ASSERT_EQ(c.Det.Count(), 1);
    const auto& it = c.Det[0];
    EXPECT_EQ(it.Prod.cEAN, u""); // "SEM GTIN" has no digits
    EXPECT_EQ(it.Prod.cProd, u"10");
    EXPECT_EQ(it.Prod.indRegra, fiscal::irTruncamento);
    EXPECT_EQ(it.Imposto.ICMS.orig, fiscal::oeNacional);
    EXPECT_EQ(it.Imposto.ICMS.CSOSN, fiscal::csosn500);
    // Under Simples Nacional the item's own PIS and COFINS codes are passed over: the same row
    // gives pis01 below, once the company is in the normal regime.
    EXPECT_EQ(it.Imposto.PIS.CST, fiscal::pis49);
    EXPECT_EQ(it.Imposto.COFINS.CST, fiscal::cof49);
    // Rates are fractions here, so 0.0165 stands for 1.65 %.
    EXPECT_DOUBLE_EQ(double(it.Imposto.PIS.pPIS), 0.0165);
    EXPECT_DOUBLE_EQ(double(it.Imposto.COFINS.pCOFINS), 0.076);
    EXPECT_DOUBLE_EQ(double(it.Imposto.vItem12741), 3.5);
    EXPECT_DOUBLE_EQ(double(c.Total.vCFeLei12741), 3.5);
    // cash takes the sale's DINHEIRO; a form deactivated since still pays its line, as it did
    // when the sale issued the coupon
    ASSERT_EQ(c.Pagto.Count(), 3);
    EXPECT_EQ(c.Pagto[0].cMP, fiscal::mpDinheiro);
    EXPECT_DOUBLE_EQ(double(c.Pagto[0].vMP), 60.0);
    EXPECT_EQ(c.Pagto[1].cMP, fiscal::mpCartaodeCredito);
    EXPECT_DOUBLE_EQ(double(c.Pagto[1].vMP), 30.0);
    EXPECT_EQ(c.Pagto[2].cMP, fiscal::mpCartaodeDebito);
    EXPECT_DOUBLE_EQ(double(c.Pagto[2].vMP), 5.0);
    // a second cash line: what was handed over still counts once
    Pagamento(4, 2, 1, 10);
    Servico().PreencheCFe(dm->VIZeSAT1, 2);
    ASSERT_EQ(dm->VIZeSAT1.CFe.Pagto.Count(), 3);
    EXPECT_DOUBLE_EQ(double(dm->VIZeSAT1.CFe.Pagto[0].vMP), 60.0);
    Exec("DELETE FROM VENDAS_FPG WHERE CODIGO = 4");

    // normal regime: the CST's two digits, the PIS and COFINS codes of the item
    Exec("UPDATE EMPRESA SET CRT = 3");
    dm->ConfiguraSAT();
    Servico().PreencheCFe(dm->VIZeSAT1, 2);
    EXPECT_EQ(dm->VIZeSAT1.CFe.Det[0].Imposto.ICMS.CST, fiscal::cst60);
    EXPECT_EQ(dm->VIZeSAT1.CFe.Det[0].Imposto.PIS.CST, fiscal::pis01);

    // a short document of the default customer is left out
    Exec("UPDATE NFCE_MASTER SET CPF_NOTA = '1234.567-8' WHERE CODIGO = 2");
    Servico().PreencheCFe(dm->VIZeSAT1, 2);
    EXPECT_EQ(dm->VIZeSAT1.CFe.Dest.CNPJCPF, u"");
}

TEST_F(SatFixture, PreencheCFeRefusesBadCodes) {
    dm->ConfiguraSAT();
    // The message is only the beginning of the expected text, since the real one goes on with
    // details.
    struct Caso {
        const char* sql;
        QString mensagem;
    };
    // In the first case the twelve leading digits give a weighted sum of 135, which calls for
    // check digit 5, not 0. In the second, the first character of the CST is the origin, so X is
    // what gets refused.
    const QList<Caso> casos{
        {"UPDATE NFCE_DETALHE SET COD_BARRA = '7891234567890'", "GTIN inválido: "},
        {"UPDATE NFCE_DETALHE SET CST = 'X60'", "Código origem \"X\" inválida para o item \"10 - \""},
        {"UPDATE NFCE_DETALHE SET CSOSN = '999'", "Código do VSOSN \"999\" inválido para o item \"10 - \""},
    };
    for (const Caso& c : casos) {
        // All three columns are put right before one is spoiled; otherwise the error of an earlier
        // case would hide the one under test.
        Exec("UPDATE NFCE_DETALHE SET COD_BARRA = 'SEM GTIN', CST = '060', CSOSN = '500'");
        Exec(c.sql);
        EXPECT_TRUE(MensagemDe([&] { Servico().PreencheCFe(dm->VIZeSAT1, 2); }).startsWith(c.mensagem))
            << c.sql << " " << MensagemDe([&] { Servico().PreencheCFe(dm->VIZeSAT1, 2); }).toStdString();
    }
}

TEST_F(SatFixture, TransmiteCFeSendsAndRecordsTheAnswer) {
    dm->ConfiguraSAT();
    dm->VIZeSAT1.Inicializar();
    const QByteArray assinado = FixtureSat("cfe-assinado.xml");
    // Sending first asks the device for its status and then hands over the sale, so both answers
    // must be scripted.
    Roteiro({Linha("ConsultarSAT", kOperacao), Linha("EnviarDadosVenda", Resposta6000(assinado))});
    Servico().TransmiteCFe(dm->VIZeSAT1, 2);
    data::TQuery q(conn.get());
    q.SetSQL("SELECT * FROM NFCE_MASTER WHERE CODIGO = 2");
    q.Open();
    EXPECT_EQ(q.FieldByName("SITUACAO").AsString(), u"T");
    // The key contains the values checked next: serial 900004019 and number 000123 follow the
    // model digits 59.
    EXPECT_EQ(q.FieldByName("CHAVE").AsString(), u"35240161478004000174599000040190001234829100");
    EXPECT_EQ(q.FieldByName("SAT_NUMERO_CFE").AsString(), u"123");
    EXPECT_EQ(q.FieldByName("SAT_NUMERO_SERIE").AsString(), u"900004019");
    // The date and time come from the signed answer and replace the row's own of March 2026.
    EXPECT_EQ(q.FieldByName("DATA_EMISSAO").AsDate(), QDate(2024, 1, 15));
    EXPECT_EQ(q.FieldByName("HORA_EMISSAO").AsDateTime().time(), QTime(14, 30, 52));
    EXPECT_EQ(q.FieldByName("FLAG").AsString(), u"N");
    EXPECT_TRUE(q.FieldByName("XML").AsString().contains("CFe35240161478004000174599000040190001234829100"));
    // the sale data the device got holds the rebuilt coupon and the signature read on request
    const QString envio = Chamadas().filter("EnviarDadosVenda").value(0);
    EXPECT_TRUE(envio.contains("CodigoAtivacao123"));

    // sent rows are refused; the row stays
    EXPECT_EQ(MensagemDe([&] { Servico().TransmiteCFe(dm->VIZeSAT1, 2); }),
              u"Só é possivel enviar os documentos gravados ou em contingência!");
}

TEST_F(SatFixture, TransmiteCFeFailuresLeaveTheRowAsItWas) {
    dm->ConfiguraSAT();
    dm->VIZeSAT1.Inicializar();
    // device not in operation: fails with its answer, nothing sent
    Roteiro({Linha("ConsultarSAT", "{sessao}|08098|SAT em processamento||")});
    EXPECT_EQ(MensagemDe([&] { Servico().TransmiteCFe(dm->VIZeSAT1, 2); }),
              u"5002|08098|SAT em processamento||");
    EXPECT_TRUE(Chamadas().filter("EnviarDadosVenda").isEmpty());
    // the device refuses the sale
    Roteiro({Linha("ConsultarSAT", kOperacao),
             Linha("EnviarDadosVenda", "{sessao}|06010|1999|Erro de validação||")});
    const QString recusa = MensagemDe([&] { Servico().TransmiteCFe(dm->VIZeSAT1, 2); });
    // The message starts with 1999, the third field of the answer, and not with the general code
    // 06010.
    EXPECT_TRUE(recusa.startsWith(u"1999 - ") && recusa.contains(u"Erro de validação"))
        << recusa.toStdString();
    // a coupon with no items: its message, and the previous CF-e never goes out under it
    Roteiro({Linha("ConsultarSAT", kOperacao),
             Linha("EnviarDadosVenda", Resposta6000(FixtureSat("cfe-assinado.xml")))});
    EXPECT_TRUE(MensagemDe([&] {
                    Servico().TransmiteCFe(dm->VIZeSAT1, 3);
                }).startsWith(u"Não Existe Produto Cadastrado Para Venda!"));
    // The one call is the refused sale of coupon 2; the recorded calls add up over the whole test.
    EXPECT_EQ(Chamadas().filter("EnviarDadosVenda").size(), 1);
    // COALESCE is needed because joining a null key would make the whole value null, and LIST
    // skips nulls.
    EXPECT_EQ(
        Sql("SELECT LIST(SITUACAO || COALESCE(CHAVE, '-'), ',') FROM NFCE_MASTER WHERE CODIGO IN (2, 3)")
            .toString(),
        u"G-,O-");
}

TEST_F(SatFixture, CancelaCFeStoresTheCancellationAndPrintsItsExtract) {
    // The cancel call must name the key inside this XML. The text is bound as a parameter because
    // of its length and quotes.
    Exec("UPDATE NFCE_MASTER SET XML = :X WHERE CODIGO = 1",
         {{"X", QString::fromUtf8(FixtureSat("cfe-assinado.xml"))}});
    dm->ConfiguraSAT();
    dm->VIZeSAT1.Inicializar();
    // No script is set yet: the refusal must come from the row's situation, without the device.
    EXPECT_EQ(MensagemDe([&] { Servico().CancelaCFe(dm->VIZeSAT1, 2); }),
              u"Não é possível efetuar o cancelamento deste cupom eletrônico");
    Roteiro({Linha("ConsultarSAT", kOperacao),
             Linha("CancelarUltimaVenda", Resposta7000(FixtureSat("cfe-cancelamento.xml")))});
    Servico().CancelaCFe(dm->VIZeSAT1, 1);
    // Printing is a separate step that uses the cancellation now held by the component, so it has
    // to follow CancelaCFe.
    dm->VIZeSAT1.ImprimirExtratoCancelamento();
    EXPECT_EQ(Sql("SELECT SITUACAO FROM NFCE_MASTER WHERE CODIGO = 1").toString(), u"C");
    const QString canc = Sql("SELECT XML_CANCELAMENTO FROM NFCE_MASTER WHERE CODIGO = 1").toString();
    EXPECT_TRUE(canc.contains("<CFeCanc>")) << canc.left(200).toStdString();
    EXPECT_TRUE(Chamadas()
                    .filter("CancelarUltimaVenda")
                    .value(0)
                    .contains("CFe35240161478004000174599000040190001234829100"));
    const QByteArray impresso = Impresso();
    EXPECT_TRUE(impresso.contains("CANCELAMENTO"));
    // On paper the 44 digits of the key stand in groups of four.
    EXPECT_TRUE(impresso.contains("3524 0161 4780 0400 0174 5990 0004 0190 0012 3482 9100"));
}

TEST(DMSatErroMFe, ReadsTheValueOfAnErrorAnswer) {
    // The last answer contains the word "Valor", but not as an element inside Erro, so the result
    // is empty rather than the whole text.
    const std::pair<QString, QString> casos[] = {
        {"Erro de comunicação", "Erro de comunicação"}, // no "Valor": unchanged
        {"<Integrador><Erro><Valor>Chave inválida</Valor></Erro></Integrador>", "Chave inválida"},
        {"<Integrador><Erro>sem valor</Erro><Outro>Valor</Outro></Integrador>", ""},
    };
    for (const auto& [entrada, esperado] : casos)
        EXPECT_EQ(sat::TDMSat::GetErroMFe(entrada), esperado) << entrada.toStdString();
}
