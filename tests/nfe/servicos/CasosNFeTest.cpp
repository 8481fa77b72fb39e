// A shop's cases made through the note services (fill, items, save) and signed, read for what the
// authority's business rules ask of each: returns, the adjustment note, imported goods between
// states, ST and its CEST, the header's spread and FCP.
#include "MontagemFixture.h"

#include "nfe/ImportaNFe.h"
#include "nfe/ServicoNFe.h"
#include "platform/brasil/Dinheiro.h"
#include "support/Mensagem.h"

using namespace qelt;
using nfe::TFonteNFe;
using nfe::TLinhaNFe;
using nfe::TServicoNFe;
using qelt::test::MensagemDe;

namespace {

const QString kChaveCaso = QStringLiteral("15260511222333000181550010000001231000001234");

class CasosNFeTest : public MontaNFeFixture {
protected:
    void SetUp() override {
        MontaNFeFixture::SetUp();
        Exec("INSERT INTO CFOP (CODIGO, DESCRICAO, ATIVO) VALUES (6202, 'DEVOLUCAO DE COMPRA PARA "
             "COMERCIALIZACAO', 'S')");
        Exec("UPDATE CFOP SET DESCRICAO = 'DEVOLUCAO DE VENDA DE MERCADORIA ADQUIRIDA OU RECEBIDA DE "
             "TERCEIROS' "
             "WHERE CODIGO = 1202");
        Exec("UPDATE PRODUTO SET CFOP = '5102', CFOP_EXTERNO = 6102, CSTICMS = '000', CST_EXTERNO = '000', "
             "ALIQ_ICM = 18, CSTS = '01', ALIQ_PIS = 0.65, ALIQ_COF = 3, CEST = '0300100'");
        Exec("UPDATE TABELA_ICMS SET PA = 17 WHERE ORIGEM = 'PA'");
        Exec("UPDATE TABELA_ICMS SET SP = 18 WHERE ORIGEM = 'SP'");
    }
    // A new note of that recipient with one item of product 1 per quantity, stored through the
    // service as the form does.
    TLinhaNFe NotaDoServico(TServicoNFe& s, int cliente, std::initializer_list<double> quantidades,
                            const QVariantMap& colunasItem = {}) {
        auto nota = s.NovaNota(nfe::TOrigemNFe::Lista);
        nota.Set("ID_CLIENTE", cliente);
        s.AplicaDestinatario(nota);
        for (double q : quantidades) {
            TLinhaNFe item;
            item.Set("ID_PRODUTO", 1);
            s.ProdutoDoItem(nota, item);
            item.Set("DESCRICAO", "CAFE");
            item.Set("QTD", q);
            item.Set("TOTAL", nfe::TotalItem(q, item.N("PRECO")));
            for (auto it = colunasItem.begin(); it != colunasItem.end(); ++it)
                item.Set(it.key(), it.value());
            s.InsereItem(nota, item);
        }
        return nota;
    }
    double Coluna(const QString& sql, int codigo) { return Sql(sql, {{"C", codigo}}).toDouble(); }
};

// The text of every element of that name, in order.
QStringList tags(const QString& xml, const QString& nome) {
    QStringList r;
    for (auto it = QRegularExpression("<" + nome + ">([^<]*)</" + nome + ">").globalMatch(xml); it.hasNext();)
        r << it.next().captured(1);
    return r;
}

QString grupo(const QString& xml, const QString& nome) {
    const int i = xml.indexOf("<" + nome + ">");
    return i < 0 ? QString() : xml.mid(i, xml.indexOf("</" + nome + ">", i) - i);
}

} // namespace

TEST_F(CasosNFeTest, DevolucoesDoPreenchimentoTomamOCfopDaDevolucaoEmTodoItem) {
    // a PA shop: suppliers 10 in SP and 9 in PA; customer 9 in PA; product 2 bought under ST
    Exec("UPDATE PRODUTO SET CSTICMS = '060', ALIQ_ICM = 0 WHERE CODIGO = 2");
    Exec("INSERT INTO DEVOLUCA_COMPRA_M (CODIGO, SITUACAO, FK_FORNECEDOR) VALUES (7, 'F', 10)");
    Exec("INSERT INTO DEVOLUCA_COMPRA_M (CODIGO, SITUACAO, FK_FORNECEDOR) VALUES (8, 'F', 9)");
    Exec("INSERT INTO DEVOLUCA_COMPRA_M (CODIGO, SITUACAO, FK_FORNECEDOR) VALUES (11, 'F', 9)");
    for (int m : {7, 8})
        Exec(
            "INSERT INTO DEVOLUCAO_COMPRA_D (FK_DEVOLUCAO_COMPRA_M, ID_PRODUTO, QTD_DEVOLVIDA, PRECO) VALUES "
            "(:M, 1, 5, 7.155)",
            {{"M", m}});
    Exec("INSERT INTO DEVOLUCAO_COMPRA_D (FK_DEVOLUCAO_COMPRA_M, ID_PRODUTO, QTD_DEVOLVIDA, PRECO) VALUES "
         "(11, 2, 2, 3)");
    Exec("INSERT INTO DEVOLUCAO_MASTER (CODIGO, SITUACAO, FK_CLIENTE) VALUES (9, 'F', 9)");
    Exec("INSERT INTO DEVOLUCAO_DETALHE (CODIGO, FK_DEVOLUCAO, FK_PRODUTO, QTD, PRECO) VALUES (1, 9, 1, 1, "
         "8)");
    struct Caso {
        TFonteNFe fonte;
        int numero;
        QVariant puxa;
        int cfop;
        const char* tpNF;
    };
    const Caso casos[] = {
        {TFonteNFe::DevolucaoCompra, 7, QVariant(), 6202, "1"}, // to another state's supplier
        {TFonteNFe::DevolucaoCompra, 7, "S", 6202, "1"},
        {TFonteNFe::DevolucaoCompra, 8, "N", 5202, "1"},  // in the state
        {TFonteNFe::DevolucaoCompra, 11, "S", 5411, "1"}, // goods bought under ST
        {TFonteNFe::DevolucaoVenda, 9, QVariant(), 1202, "0"},
        {TFonteNFe::DevolucaoVenda, 9, "N", 1202, "0"},
        {TFonteNFe::DevolucaoVenda, 9, "S", 1202, "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.numero) + "/" + c.puxa.toString().toStdString());
        Exec("UPDATE EMPRESA SET PUXA_CFOP_PRODUTO = :P", {{"P", c.puxa}});
        TServicoNFe s(sessao);
        auto nota = NotaComItem(s);
        nfe::TServicoImportaNFe(sessao, s).Importa(nota, c.fonte, c.numero);
        s.InsereReferencia(nota.I("CODIGO"), kChaveCaso);
        s.Salva(nota);
        EXPECT_EQ(s.AbreNota(nota.I("CODIGO")).I("CFOP"), c.cfop);
        const QString xml = MontaEAssina(nota.I("CODIGO"));
        EXPECT_EQ(tags(xml, "CFOP"), QStringList{QString::number(c.cfop)});
        // the operation's nature, whole up to the 60 characters the field takes
        EXPECT_EQ(tag(xml, "natOp"), Sql("SELECT DESCRICAO FROM CFOP WHERE CODIGO = :C", {{"C", c.cfop}})
                                         .toString()
                                         .left(60)
                                         .trimmed());
        EXPECT_EQ(tag(xml, "tpNF"), c.tpNF);
        EXPECT_EQ(tag(xml, "finNFe"), "4");
        EXPECT_EQ(tag(xml, "refNFe"), kChaveCaso);
        if (c.numero == 7) {
            // the price paid to its decimals; the line to the cent
            EXPECT_EQ(tag(xml, "vUnCom"), "7.1550000000");
            EXPECT_EQ(tag(xml, "vProd"), "35.78");
        }
    }
}

TEST_F(CasosNFeTest, CfopDoProdutoNaoSubstituiADevolucaoDigitada) {
    // a sale return typed with 1202 on the header: the items' 5102 never takes over
    for (const QVariant& puxa : {QVariant(), QVariant("N"), QVariant("S")}) {
        SCOPED_TRACE(puxa.toString().toStdString());
        Exec("UPDATE EMPRESA SET PUXA_CFOP_PRODUTO = :P", {{"P", puxa}});
        TServicoNFe s(sessao);
        auto nota = s.NovaNota(nfe::TOrigemNFe::Lista);
        nota.Set("ID_CLIENTE", 9);
        nota.Set("CFOP", 1202);
        nota.Set("MOVIMENTO", "E");
        nota.Set("FINALIDADE", "3");
        TLinhaNFe item;
        item.Set("ID_PRODUTO", 1);
        s.ProdutoDoItem(nota, item);
        s.InsereItem(nota, item);
        EXPECT_EQ(nota.I("CFOP"), 1202);
        EXPECT_EQ(s.Itens(nota.I("CODIGO")).front().S("CFOP"), "1202");
    }
}

TEST_F(CasosNFeTest, NotaDeAjusteSemPagamentoComAChaveAjustada) {
    const int cod = Nota({{"FINALIDADE", "2"}, {"TPPAG", 1}});
    Item(cod);
    TServicoNFe(sessao).InsereReferencia(cod, kChaveCaso);
    Totais(cod);
    const QString xml = MontaEAssina(cod);
    EXPECT_EQ(tag(xml, "finNFe"), "3");
    EXPECT_EQ(tag(xml, "tPag"), "90");
    EXPECT_EQ(tag(xml, "vPag"), "0.00");
    EXPECT_EQ(tag(xml, "refNFe"), kChaveCaso);
}

TEST_F(CasosNFeTest, ImportadosEntreEstadosAQuatroPorCento) {
    // a PA shop selling to SP: 12% by the table; origins 1, 2, 3, 8 go at 4%, here and in the
    // destination's share of a consumer's purchase
    Exec("UPDATE EMPRESA SET RECOLHE_FCP = 'S', DIFAL_DESTINO = 100, DIFAL_ORIGEM = 0");
    struct Caso {
        const char* origem;
        bool consumidor;
        const char* aliquota;
    };
    const Caso casos[] = {{"1", false, "4.0000"}, {"0", false, "12.0000"}, {"6", false, "12.0000"},
                          {"8", false, "4.0000"}, {"1", true, "4.0000"},   {"0", true, "12.0000"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.origem) + (c.consumidor ? " consumidor" : ""));
        Exec("UPDATE PRODUTO SET ORIGEM = :O WHERE CODIGO = 1", {{"O", c.origem}});
        Exec("UPDATE PESSOA SET ISENTO = :I, IE = :IE WHERE CODIGO = 10",
             {{"I", c.consumidor ? "2" : "0"}, {"IE", c.consumidor ? "" : "110.042.490.114"}});
        TServicoNFe s(sessao);
        auto nota = NotaDoServico(s, 10, {2});
        nota.Set("CONSUMIDOR_FINAL", c.consumidor ? "S" : "N");
        s.Salva(nota);
        const QString xml = MontaEAssina(nota.I("CODIGO"));
        EXPECT_EQ(tag(xml, "orig"), c.origem);
        EXPECT_EQ(tag(xml, "pICMS"), c.aliquota);
        EXPECT_EQ(tag(xml, "vICMS"), c.aliquota == std::string("4.0000") ? "0.80" : "2.40");
        EXPECT_EQ(tag(xml, "pICMSInter"),
                  c.consumidor ? QString(c.aliquota).chopped(2) : QString("(ausente)"));
        if (c.consumidor) {
            // SP's 18% less the interstate rate, on the base of 20,00
            EXPECT_EQ(tag(xml, "vICMSUFDest"), c.aliquota == std::string("4.0000") ? "2.80" : "1.20");
            EXPECT_EQ(tags(xml, "CFOP"), QStringList{"6108"});
        }
    }
}

TEST_F(CasosNFeTest, SubstituicaoCalculadaNaFormaPrincipal) {
    // CST 10, MVA 40 (the product's), PA's internal 17%, FCP 2%: 2 x 10,00 with its own 18% ICMS
    Exec("UPDATE PRODUTO SET CSTICMS = '010' WHERE CODIGO = 1");
    struct Caso {
        QVariantMap digitado;
        const char* vBCST;
        const char* pICMSST;
        const char* vICMSST;
        const char* vNF;
    };
    const Caso casos[] = {
        {{}, "28.00", "17.0000", "1.16", "21.72"},                     // 17% of 28,00 less 3,60; FCP-ST 0,56
        {{{"ALIQ_ICMS_ST", 20}}, "28.00", "20.0000", "2.00", "22.56"}, // a typed rate stands
        {{{"PMVAST", 50}}, "30.00", "17.0000", "1.50", "22.10"},       // a typed margin stands
        {{{"PREDBCST", 10}}, "25.20", "17.0000", "0.68", "21.18"},     // the ST base reduction
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.vNF);
        TServicoNFe s(sessao);
        auto nota = NotaDoServico(s, 9, {2}, c.digitado);
        s.Salva(nota);
        const QString xml = MontaEAssina(nota.I("CODIGO"));
        const QString icms = grupo(xml, "ICMS10");
        EXPECT_EQ(tag(icms, "vBCST"), c.vBCST);
        EXPECT_EQ(tag(icms, "pICMSST"), c.pICMSST);
        EXPECT_EQ(tag(icms, "vICMSST"), c.vICMSST);
        EXPECT_EQ(tag(icms, "pFCPST"), "2.0000");
        EXPECT_EQ(tag(grupo(xml, "ICMSTot"), "vST"), c.vICMSST);
        EXPECT_EQ(tag(xml, "vNF"), c.vNF);
    }
    // the older form: the same rule, without FCP-ST
    TServicoNFe antiga(sessao, nfe::TFormaNFe::Antiga);
    auto nota = NotaDoServico(antiga, 9, {2});
    EXPECT_DOUBLE_EQ(antiga.Itens(nota.I("CODIGO")).front().N("VALOR_ICMS_ST"), 1.16);
    EXPECT_DOUBLE_EQ(antiga.Itens(nota.I("CODIGO")).front().N("VALOR_FCP_ST"), 0);
}

TEST_F(CasosNFeTest, ProdutoEmSubstituicaoSemCestRecusadoAntesDeAssinar) {
    const struct {
        int crt;
        const char* cst;
        const char* csosn;
    } casos[] = {{3, "010", "102"}, {3, "060", "102"}, {1, "000", "500"}, {1, "000", "202"}};
    Exec("UPDATE PRODUTO SET CEST = NULL WHERE CODIGO = 1");
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.cst) + "/" + c.csosn);
        Exec("UPDATE EMPRESA SET CRT = :C", {{"C", c.crt}});
        const int cod = Nota();
        Item(cod, {{"CST", c.cst}, {"CSOSN", c.csosn}});
        Totais(cod);
        nfe::TServicoMontaNFe m(sessao);
        EXPECT_EQ(
            MensagemDe([&] { m.MontaNFe(comp, cod, op); }),
            "O produto 1 - CAFE (item 1) está sujeito à substituição tributária e não tem CEST: informe "
            "o CEST (7 dígitos) no cadastro do produto.");
        EXPECT_EQ(comp.NotasFiscais().Count(), 0);
    }
}

TEST_F(CasosNFeTest, ImpostosDosItensDepoisDoRateioDoCabecalho) {
    // three items of 10,00, 20,00 and 30,61 at 18%, the first with its own 0,40 of discount; the
    // header's freight, insurance, other costs and discount shared among them
    Exec("INSERT INTO IBPT (CODIGO, NACIONALFEDERAL, IMPORTADOSFEDERAL, ESTADUAL, MUNICIPAL) VALUES "
         "('09012100', '4,20', '', '18,00', '')");
    TServicoNFe s(sessao);
    auto nota = NotaDoServico(s, 9, {1, 2});
    {
        TLinhaNFe item;
        item.Set("ID_PRODUTO", 2);
        s.ProdutoDoItem(nota, item);
        item.Set("QTD", 1);
        item.Set("PRECO", 30.61);
        item.Set("TOTAL", 30.61);
        s.InsereItem(nota, item);
    }
    const int cod = nota.I("CODIGO");
    Exec("UPDATE NFE_DETALHE SET DESCONTO = 0.40 WHERE FKNFE = :C AND ITEM = 1", {{"C", cod}});
    nota = s.AbreNota(cod);
    nota.Set("FRETE", 6.00);
    nota.Set("SEGURO", 1.50);
    nota.Set("OUTROS", 0.75);
    nota.Set("DESCONTO", 3.00);
    for (int vez = 0; vez < 2; ++vez) { // saved twice: the shares are not added again
        SCOPED_TRACE(vez);
        s.Salva(nota);
        for (const TLinhaNFe& i : s.Itens(cod)) {
            const double tributavel = br::ArredondaReais(i.N("TOTAL") + i.N("FRETE") + i.N("SEGURO") +
                                                         i.N("OUTROS") - i.N("DESCONTO"));
            EXPECT_DOUBLE_EQ(i.N("BASE_ICMS"), tributavel) << i.I("ITEM");
            EXPECT_DOUBLE_EQ(i.N("VALOR_ICMS"), br::ArredondaReais(tributavel * 0.18)) << i.I("ITEM");
        }
        const QString xml = MontaEAssina(cod);
        const QString tot = grupo(xml, "ICMSTot");
        // 60,61 + 6,00 + 1,50 + 0,75 - 3,40 is the taxable total, and the sum of the bases
        EXPECT_EQ(tag(tot, "vBC"), "65.46");
        EXPECT_EQ(tag(tot, "vDesc"), "3.40");
        EXPECT_EQ(tag(tot, "vNF"), "65.46");
        qint64 descontos = 0;
        for (const QString& d : tags(xml, "vDesc"))
            descontos += br::Centavos(d.toDouble());
        EXPECT_EQ(descontos, 2 * 340); // the items' and the total's
        // the approximate taxes of the IBPT table, item by item: 4,2% and 18% of each value
        EXPECT_TRUE(tag(xml, "infCpl")
                        .startsWith("Fonte IBPT - Valor Aprox.Tributos: Municipais R$0,00 "
                                    "Estaduais R$10,91 Federais R$2,55 Outros R$0,00"))
            << tag(xml, "infCpl").toStdString();
    }
}

TEST_F(CasosNFeTest, FcpDaVendaInternaNoGrupoENosTotais) {
    Exec("UPDATE EMPRESA SET UF = 'RJ', ID_UF = 33, ID_CIDADE = 3304557, CIDADE = 'RIO DE JANEIRO'");
    Exec("UPDATE VENDAS_PARAMETROS SET UF = 'RJ'");
    Exec("UPDATE PESSOA SET UF = 'RJ', CODMUN = 3304557, MUNICIPIO = 'RIO DE JANEIRO' WHERE CODIGO = 9");
    const int cod = Nota({{"ID_CLIENTE", 9}});
    Item(cod, {{"QTD", 2}, {"BASE_ICMS", 20}, {"VALOR_ICMS", 3.6}});
    Item(cod, {{"CST", "020"}, {"BASE_ICMS", 5}, {"VALOR_ICMS", 0.9}, {"ID_PRODUTO", 2}});
    Totais(cod);
    const QString xml = MontaEAssina(cod);
    EXPECT_EQ(tags(xml, "pFCP"), (QStringList{"2.0000", "2.0000"}));
    EXPECT_EQ(tags(xml, "vFCP"), (QStringList{"0.40", "0.10", "0.50"})); // the items', then the total
    EXPECT_EQ(tag(grupo(xml, "ICMS20"), "vBCFCP"), "5.00");
}

TEST_F(CasosNFeTest, OutroEstadoSemCstExternoRecusadoENuncaCfopZero) {
    Exec("UPDATE PRODUTO SET CST_EXTERNO = NULL, CFOP_EXTERNO = NULL WHERE CODIGO = 1");
    TServicoNFe s(sessao);
    auto nota = s.NovaNota(nfe::TOrigemNFe::Lista);
    nota.Set("ID_CLIENTE", 10);
    EXPECT_EQ(
        MensagemDe([&] { s.InsereItemDoPainel(nota, 1, 1, 10); }),
        "O produto 1 - CAFE não tem o CST do ICMS para venda a outro estado (CST_EXTERNO): informe-o no "
        "cadastro do produto.");
    EXPECT_FALSE(s.Gravada(nota.I("CODIGO")));
    // with its interstate CST and no interstate CFOP: the operation's, to another state
    Exec("UPDATE PRODUTO SET CST_EXTERNO = '000' WHERE CODIGO = 1");
    Exec("UPDATE EMPRESA SET PUXA_CFOP_PRODUTO = 'S'");
    s.InsereItemDoPainel(nota, 1, 1, 17.90);
    const auto item = s.Itens(nota.I("CODIGO")).front();
    EXPECT_EQ(item.S("CFOP"), "6102");
    EXPECT_DOUBLE_EQ(item.N("ALIQ_ICMS"), 12);
    EXPECT_EQ(s.AbreNota(nota.I("CODIGO")).I("CFOP"), 6102);
}
