// Notes built from stored rows through the program's services, signed and valid under the schema,
// read for the values the authority's business rules ask: the recipient's IE indicator, the CFOP
// of each item, the destination's share of an interstate sale to a consumer, totals that are the
// sums of the written groups, the emission time in the shop's zone and the transport group.
#include "MontagemFixture.h"

#include "nfe/ItemNFe.h"
#include "nfe/ServicoNFe.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/os/RelogioLoja.h"
#include "support/FusoDoProcesso.h"

#include <QTimeZone>
#include <cstdlib>
#include <ctime>

using namespace qelt;

namespace {

class NotaAceitaNFeTest : public MontaNFeFixture {};

// Every element `nome` inside the ICMS groups of the items, summed to the cent.
double somaGrupos(const QString& xml, const QString& nome) {
    static const QRegularExpression icms(QStringLiteral("<ICMS>(.*?)</ICMS>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    qint64 centavos = 0;
    for (auto it = icms.globalMatch(xml); it.hasNext();) {
        const QString grupo = it.next().captured(1);
        const QString v = tag(grupo, nome);
        if (v != QLatin1String("(ausente)")) centavos += br::Centavos(v.toDouble());
    }
    return double(centavos) / 100.0;
}

QString totais(const QString& xml) {
    const int i = xml.indexOf(QLatin1String("<ICMSTot>"));
    return xml.mid(i, xml.indexOf(QLatin1String("</ICMSTot>")) - i);
}

} // namespace

TEST_F(NotaAceitaNFeTest, IndicadorDaIEPorEstadoDoCadastro) {
    struct Caso {
        QVariant isento;
        const char* ie;
        fiscal::TpcnindIEDest indicador;
        const char* ieNaNota;
    };
    // an IE typed makes a contributor unless marked exempt; no IE a non-contributor
    const Caso casos[] = {{QVariant(), "110.042.490.114", fiscal::inContribuinte, "110042490114"},
                          {QVariant(), "", fiscal::inNaoContribuinte, "(ausente)"},
                          {"N", "110.042.490.114", fiscal::inContribuinte, "110042490114"},
                          {"N", "", fiscal::inNaoContribuinte, "(ausente)"},
                          {"0", "110.042.490.114", fiscal::inContribuinte, "110042490114"},
                          {"0", "", fiscal::inNaoContribuinte, "(ausente)"},
                          {"1", "110.042.490.114", fiscal::inIsento, "(ausente)"},
                          {"1", "", fiscal::inIsento, "(ausente)"},
                          {"2", "110.042.490.114", fiscal::inContribuinte, "110042490114"},
                          {"2", "ISENTO", fiscal::inNaoContribuinte, "(ausente)"},
                          {"2", "", fiscal::inNaoContribuinte, "(ausente)"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.isento.toString().toStdString() + "/" + c.ie);
        Exec("UPDATE PESSOA SET ISENTO = :I, IE = :IE WHERE CODIGO = 10", {{"I", c.isento}, {"IE", c.ie}});
        const int cod = Nota();
        Item(cod);
        Totais(cod);
        const QString xml = MontaEAssina(cod);
        EXPECT_EQ(Doc().Dest.indIEDest, c.indicador);
        const int dest = xml.indexOf(QLatin1String("<dest>"));
        EXPECT_EQ(tag(xml.mid(dest, xml.indexOf(QLatin1String("</dest>")) - dest), "IE"), c.ieNaNota);
    }
}

TEST_F(NotaAceitaNFeTest, CfopDaOperacaoEDoEstadoDoDestinatario) {
    // a PA shop: recipient 10 in SP, 9 in PA
    struct Caso {
        int cliente;
        const char* finalidade;
        int cfopNota;
        const char* cfopItem;
        const char* cst;
        const char* esperado;
    };
    const Caso casos[] = {
        {10, "3", 5202, "5102", "000", "6202"}, // a return to another state's supplier
        {10, "3", 6202, "6102", "000", "6202"}, // the item follows the note's operation
        {10, "3", 5202, "5405", "060", "6411"}, // goods bought under substitution
        {9, "3", 5202, "5102", "000", "5202"},  // a return in the state
        {10, "0", 5102, "5102", "000", "6102"}, // an interstate sale
        {10, "0", 5102, "5405", "060", "6404"}, // ST resale has no 6405
        {9, "0", 5102, "5102", "000", "5102"},  // an internal sale
        {9, "0", 5102, "6102", "000", "5102"},  // an internal sale's item typed as interstate
    };
    Exec("INSERT INTO CFOP (CODIGO, DESCRICAO, ATIVO) VALUES (6202, 'DEVOLUCAO DE COMPRA', 'S')");
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.cliente) + "/" + c.cfopItem + "/" + c.esperado);
        const int cod = Nota({{"ID_CLIENTE", c.cliente}, {"FINALIDADE", c.finalidade}, {"CFOP", c.cfopNota}});
        Item(cod, {{"CFOP", c.cfopItem}, {"CST", c.cst}});
        Totais(cod);
        const QString xml = MontaEAssina(cod);
        EXPECT_EQ(tag(xml, "CFOP"), c.esperado);
    }

    // the item fill: a return typed with header 6202 keeps it over the product's sale CFOP
    nfe::TContextoItem ctx;
    ctx.CfopNota = QStringLiteral("6202");
    ctx.UFCliente = QStringLiteral("MG");
    ctx.UFEmpresa = QStringLiteral("PA");
    ctx.PuxaCfopProduto = true;
    ctx.BuscaIcms = [](const QString&, const QString&) { return 12.0; };
    nfe::TLinhaNFe produto;
    produto.Set("CFOP", "5102");
    produto.Set("CFOP_EXTERNO", "6102");
    produto.Set("CSTICMS", "000");
    produto.Set("CST_EXTERNO", "000");
    nfe::TLinhaNFe item;
    nfe::AplicaProduto(item, produto, ctx);
    EXPECT_EQ(item.S("CFOP"), "6202");
    produto.Set("CST_EXTERNO", "060");
    nfe::AplicaProduto(item, produto, ctx);
    EXPECT_EQ(item.S("CFOP"), "6411");
}

TEST_F(NotaAceitaNFeTest, PartilhaNaVendaInterestadualAConsumidor) {
    // a consumer with a CPF in SP buying from the PA shop; the tax table's PA→SP 7% and SP's 18%
    Exec("UPDATE PESSOA SET CNPJ = '123.456.789-09', TIPO = 'FÍSICA', ISENTO = '2', IE = '' WHERE CODIGO = "
         "10");
    Exec("UPDATE TABELA_ICMS SET SP = 7 WHERE ORIGEM = 'PA'");
    Exec("UPDATE TABELA_ICMS SET SP = 18 WHERE ORIGEM = 'SP'");
    const int cod = Nota({{"CONSUMIDOR_FINAL", "S"}});
    Item(cod, {{"ALIQ_ICMS", 0}, {"BASE_ICMS", 0}, {"VALOR_ICMS", 0}});     // stored at 0%
    Item(cod, {{"ALIQ_ICMS", 17}, {"BASE_ICMS", 10}, {"VALOR_ICMS", 1.7}}); // at the internal 17%
    Item(cod, {{"CST", "040"}, {"ALIQ_ICMS", 0}});                          // exempt: no share
    Totais(cod);
    const QString xml = MontaEAssina(cod);
    EXPECT_EQ(tag(xml, "idDest"), "2");
    EXPECT_EQ(tag(xml, "indFinal"), "1");
    EXPECT_EQ(tag(xml, "indIEDest"), "9");
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const fn::TImposto& imp = Doc().Det[i].Imposto;
        EXPECT_DOUBLE_EQ(imp.ICMS.vBC, 10);
        EXPECT_DOUBLE_EQ(imp.ICMS.pICMS, 7); // the interstate rate in the item's own ICMS
        EXPECT_DOUBLE_EQ(imp.ICMS.vICMS, 0.7);
        const fn::TICMSUFDest& u = imp.ICMSUFDest;
        EXPECT_DOUBLE_EQ(u.vBCUFDest, 10);
        EXPECT_DOUBLE_EQ(u.pICMSUFDest, 18);
        EXPECT_DOUBLE_EQ(u.pICMSInter, 7);
        EXPECT_DOUBLE_EQ(u.pICMSInterPart, 100);
        EXPECT_DOUBLE_EQ(u.pFCPUFDest, 2); // the product's FCP
        EXPECT_DOUBLE_EQ(u.vFCPUFDest, 0.2);
        EXPECT_DOUBLE_EQ(u.vICMSUFDest, 1.1); // 10 × (18 − 7)%
        EXPECT_DOUBLE_EQ(u.vICMSUFRemet, 0);
    }
    EXPECT_EQ(xml.count(QLatin1String("<ICMSUFDest>")), 2);
    const QString t = totais(xml);
    EXPECT_EQ(tag(t, "vICMSUFDest"), "2.20");
    EXPECT_EQ(tag(t, "vFCPUFDest"), "0.40");
    EXPECT_EQ(tag(t, "vICMS"), "1.40");

    // the same sale to a contributor company carries no share at all
    Exec("UPDATE PESSOA SET CNPJ = '12.345.678/0001-95', TIPO = 'JURÍDICA', IE = '110.042.490.114' WHERE "
         "CODIGO "
         "= 10");
    EXPECT_EQ(MontaEAssina(cod).count(QLatin1String("<ICMSUFDest>")), 0);

    // a table without the destination's internal rate stops the build naming the state
    Exec("UPDATE PESSOA SET CNPJ = '123.456.789-09', TIPO = 'FÍSICA', IE = '' WHERE CODIGO = 10");
    Exec("UPDATE TABELA_ICMS SET SP = NULL WHERE ORIGEM = 'SP'");
    nfe::TServicoMontaNFe m(sessao);
    try {
        m.MontaNFe(comp, cod, op);
        ADD_FAILURE() << "montou sem a alíquota interna";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains("alíquota interna de ICMS de SP")) << e.Message().toStdString();
    }
}

TEST_F(NotaAceitaNFeTest, TotaisSaoASomaDosGruposEscritos) {
    const char* campos[] = {"vBC", "vICMS", "vICMSDeson", "vBCST", "vFCPST"};
    // the regime normal: exempt and retained items keep a rate on their rows
    const int normal = Nota();
    Item(normal, {{"CST", "000"}});
    Item(normal, {{"CST", "020"}, {"VICMSDESON", 0.5}, {"MOTDESICMS", 8}});
    Item(normal, {{"CST", "040"}});
    Item(normal, {{"CST", "041"}, {"VICMSDESON", 0.3}, {"MOTDESICMS", 8}});
    Item(normal, {{"CST", "060"}, {"BASE_ICMS_ST", 14}, {"VALOR_ICMS_ST", 0.72}});
    Totais(normal);
    const QString xn = MontaEAssina(normal);
    for (const char* c : campos) {
        SCOPED_TRACE(c);
        EXPECT_DOUBLE_EQ(tag(totais(xn), c).toDouble(), somaGrupos(xn, c));
    }
    EXPECT_EQ(tag(totais(xn), "vBC"), "20.00"); // CST 00 and 20 only
    EXPECT_EQ(tag(totais(xn), "vICMS"), "3.60");
    EXPECT_EQ(tag(totais(xn), "vICMSDeson"), "0.80"); // CST 20 and 41 carry relief
    EXPECT_EQ(tag(totais(xn), "vBCST"), "0.00");      // a 60 item's ST was retained before
    EXPECT_DOUBLE_EQ(tag(totais(xn), "vST").toDouble(), somaGrupos(xn, "vICMSST"));
    // the stored note agrees with its document: the 60 item's retained ST is not the note's
    const std::pair<const char*, double> gravados[] = {
        {"BASEICMS", 20}, {"TOTALICMS", 3.6}, {"TOTAL_ST", 0}, {"TOTAL_DESONERACAO", 0.8}};
    for (const auto& [coluna, valor] : gravados)
        EXPECT_DOUBLE_EQ(
            Sql(QStringLiteral("SELECT %1 FROM NFE_MASTER WHERE CODIGO = :C").arg(coluna), {{"C", normal}})
                .toDouble(),
            valor)
            << coluna;
    EXPECT_EQ(tag(totais(xn), "vNF"), "49.20"); // 50,00 less the 0,80 relief

    // Simples Nacional: 102 carries nothing, 900 its own ICMS
    Exec("UPDATE EMPRESA SET CRT = 1 WHERE CODIGO = 1");
    const int simples = Nota();
    Item(simples, {{"CSOSN", "102"}, {"VICMSDESON", 1.54}, {"MOTDESICMS", 8}});
    Item(simples, {{"CSOSN", "900"}});
    Totais(simples);
    const QString xs = MontaEAssina(simples);
    for (const char* c : campos) {
        SCOPED_TRACE(c);
        EXPECT_DOUBLE_EQ(tag(totais(xs), c).toDouble(), somaGrupos(xs, c));
    }
    EXPECT_EQ(tag(totais(xs), "vBC"), "10.00");
    EXPECT_EQ(tag(totais(xs), "vICMS"), "1.80");
    EXPECT_EQ(tag(totais(xs), "vICMSDeson"), "0.00");
    EXPECT_EQ(tag(totais(xs), "vNF"), "20.00"); // no relief taken off what no group carries
}

TEST_F(NotaAceitaNFeTest, HoraDaEmissaoNoFusoDoEstadoDaEmpresa) {
    const test::FusoDoProcesso utc("UTC");
    struct Caso {
        const char* uf;
        int idUf, cidade;
        const char* esperado;
    };
    const Caso casos[] = {{"SP", 35, 3550308, "2026-05-10T10:16:00-03:00"},
                          {"PA", 15, 1501402, "2026-05-10T10:16:00-03:00"},
                          {"AM", 13, 1302603, "2026-05-10T09:16:00-04:00"}};
    op.Agora = QDateTime(QDate(2026, 5, 10), QTime(13, 16), QTimeZone::utc());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.uf);
        Exec("UPDATE EMPRESA SET UF = :U, ID_UF = :I, ID_CIDADE = :C WHERE CODIGO = 1",
             {{"U", c.uf}, {"I", c.idUf}, {"C", c.cidade}});
        const int cod = Nota();
        Item(cod);
        Totais(cod);
        const QString xml = MontaEAssina(cod);
        EXPECT_EQ(tag(xml, "dhEmi"), c.esperado);
        EXPECT_EQ(tag(xml, "dhSaiEnt"), c.esperado);
    }
}

// 22:35 of 31/12/2026 in Belém (-03:00) is 01:35 UTC of 1/1/2027: the new note's date and its
// dhEmi are the shop's day whatever the process's zone.
TEST_F(NotaAceitaNFeTest, ANoteAtNightCarriesTheShopsDayInAnyProcessZone) {
    os::TRelogioManual fonte(QDateTime(QDate(2027, 1, 1), QTime(1, 35), QTimeZone::utc()));
    os::TRelogioLoja relogio(os::ZonaUF("PA"), &fonte);
    sessao.Relogio = &relogio;
    op.Agora = {};
    for (const char* zona : {"UTC", "Asia/Tokyo"}) {
        SCOPED_TRACE(zona);
        const test::FusoDoProcesso fuso(zona);
        const nfe::TLinhaNFe nova = nfe::TServicoNFe(sessao).NovaNota(nfe::TOrigemNFe::Lista, {});
        EXPECT_EQ(nova.D("DATA_EMISSAO"), QDate(2026, 12, 31));
        EXPECT_EQ(nova.D("DATA_SAIDA"), QDate(2026, 12, 31));
        const int cod =
            Nota({{"DATA_EMISSAO", nova.D("DATA_EMISSAO")}, {"DATA_SAIDA", nova.D("DATA_SAIDA")}});
        Item(cod);
        Totais(cod);
        const QString xml = MontaEAssina(cod);
        EXPECT_EQ(tag(xml, "dhEmi"), "2026-12-31T22:35:00-03:00");
        EXPECT_EQ(tag(xml, "dhSaiEnt"), "2026-12-31T22:35:00-03:00");
    }
}

TEST_F(NotaAceitaNFeTest, TransporteSemPalavrasComoValoresEConsumidorPeloDestinatario) {
    nfe::TServicoNFe s(sessao);
    // a new note shows its captions as placeholders only
    const nfe::TLinhaNFe nova = s.NovaNota(nfe::TOrigemNFe::Lista, {});
    EXPECT_EQ(nova.S("ESPECIE"), "");
    EXPECT_EQ(nova.S("MARCA"), "");
    EXPECT_EQ(nova.I("QVOL"), 0);
    // a note from a sale is for a final consumer unless the recipient is a contributor
    Exec("UPDATE PESSOA SET IE = '' WHERE CODIGO = 9");
    nfe::TDadosOrigem empresa;
    empresa.Cliente = 10;
    EXPECT_EQ(s.NovaNota(nfe::TOrigemNFe::FechaVenda, empresa).S("CONSUMIDOR_FINAL"), "N");
    nfe::TDadosOrigem pessoa;
    pessoa.Cliente = 9;
    EXPECT_EQ(s.NovaNota(nfe::TOrigemNFe::FechaVenda, pessoa).S("CONSUMIDOR_FINAL"), "S");

    // the old captions stored as values never reach the document; freight on the note is hired
    const int cod =
        Nota({{"ESPECIE", "ESPECIE"}, {"MARCA", "MARCA"}, {"QVOL", 0}, {"PESOL", 0}, {"PESOB", 0}});
    Item(cod, {{"FRETE", 5}});
    Totais(cod, {{"FRETE", 5}});
    const QString xml = MontaEAssina(cod);
    EXPECT_FALSE(xml.contains(QLatin1String("<vol>")));
    EXPECT_FALSE(xml.contains(QLatin1String("ESPECIE")));
    EXPECT_FALSE(xml.contains(QLatin1String("MARCA")));
    EXPECT_EQ(tag(xml, "modFrete"), "0");
    EXPECT_EQ(tag(totais(xml), "vFrete"), "5.00");
    // with no freight the note stays "sem frete"
    const int sem = Nota({{"QVOL", 2}, {"ESPECIE", "CAIXA"}, {"MARCA", ""}});
    Item(sem);
    Totais(sem);
    const QString xs = MontaEAssina(sem);
    EXPECT_EQ(tag(xs, "modFrete"), "9");
    EXPECT_EQ(tag(xs, "esp"), "CAIXA");
    EXPECT_EQ(tag(xs, "marca"), "(ausente)");
}
