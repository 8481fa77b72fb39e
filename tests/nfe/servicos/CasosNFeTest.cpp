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
        // 11: a contributor (a shop buying to resell) in the company's own state
        Exec("INSERT INTO PESSOA (CODIGO, RAZAO, UF, CNPJ, CLI, ISENTO, IE, ENDERECO, NUMERO, BAIRRO, CEP, "
             "CODMUN, MUNICIPIO) VALUES (11, 'MERCADO PARAENSE', 'PA', '98.765.432/0001-98', 'S', '0', "
             "'15.234.567-1', 'RUA D', '4', 'NAZARE', '66035-000', 1501402, 'BELEM')");
    }
    // A note of that recipient through the form's steps, one panel item of product 1 per price.
    TLinhaNFe NotaDoPainel(TServicoNFe& s, int cliente, std::initializer_list<double> precos,
                           const QVariantMap& cabecalho = {}) {
        auto nota = s.NovaNota(nfe::TOrigemNFe::Lista);
        nota.Set("ID_CLIENTE", cliente);
        for (auto it = cabecalho.begin(); it != cabecalho.end(); ++it)
            nota.Set(it.key(), it.value());
        s.AplicaDestinatario(nota);
        for (double p : precos)
            s.InsereItemDoPainel(nota, 1, 1, p);
        return nota;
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
    // CST 10 to a PA contributor, MVA 40 (the product's "MVA Normal", the regime's column; the
    // "MVA Simples" 25 is another regime's), PA's internal 17%, FCP 2%: 2 x 10,00 with its own 18%
    Exec("UPDATE PRODUTO SET CSTICMS = '010', MVA_NORMAL = 40, MVA = 25 WHERE CODIGO = 1");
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
        auto nota = NotaDoServico(s, 11, {2}, c.digitado);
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
    // the older form: the same rule, with its FCP-ST (2% of 28,00) in the total as well
    TServicoNFe antiga(sessao, nfe::TFormaNFe::Antiga);
    auto nota = NotaDoServico(antiga, 11, {2});
    EXPECT_DOUBLE_EQ(antiga.Itens(nota.I("CODIGO")).front().N("VALOR_ICMS_ST"), 1.16);
    EXPECT_DOUBLE_EQ(antiga.Itens(nota.I("CODIGO")).front().N("VALOR_FCP_ST"), 0.56);
    EXPECT_DOUBLE_EQ(antiga.AbreNota(nota.I("CODIGO")).N("TOTAL"), 21.72);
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

TEST_F(CasosNFeTest, MargemAjustadaNaVendaEntreEstados) {
    // A PA shop sells 78,00 of a CST 10 product to another state's contributor: PA -> SP and
    // PA -> RJ at 12%, both destinations' internal rate 18%; "MVA Normal" 40%, "MVA Simples" 25%.
    // Convênio ICMS 142/2018, cl. 11: MVA ajustada = (1,40 x (1 - 0,12) / (1 - 0,18)) - 1
    // = 1,232 / 0,82 - 1 = 50,2439%; vBCST = 78,00 x 1,502439 = 117,19; own ICMS 12% of 78,00 =
    // 9,36; vICMSST = 18% of 117,19 - 9,36 = 21,0942 - 9,36 = 11,73. FCP-ST 2% (the product's,
    // RJ's case) = 2% of 117,19 = 2,34.
    Exec("UPDATE PRODUTO SET CSTICMS = '010', CST_EXTERNO = '010', CSOSN_EXTERNO = '201', MVA_NORMAL = 40, "
         "MVA = 25, FCP = 0 WHERE CODIGO = 1");
    Exec("UPDATE TABELA_ICMS SET SP = 12, RJ = 12 WHERE ORIGEM = 'PA'");
    Exec("UPDATE TABELA_ICMS SET RJ = 18 WHERE ORIGEM = 'RJ'");
    Exec("UPDATE EMPRESA SET ALIQ_CREDITO_SN = 2.56");
    struct Caso {
        const char* nome;
        const char* uf;
        double fcp, internaSP;
        int crt;
        const char* pMVAST;
        const char* vBCST;
        const char* vICMSST; // empty: not asserted
        const char* vFCPST;
        const char* vNF;
    };
    const Caso casos[] = {
        {"SP sem FCP-ST", "SP", 0, 18, 3, "50.2439", "117.19", "11.73", "(ausente)", "89.73"},
        {"RJ com FCP-ST 2%", "RJ", 2, 18, 3, "50.2439", "117.19", "11.73", "2.34", "92.07"},
        // cl. 11's exception: SP's internal rate at 12%, not above the interstate one, keeps the
        // original 40%: 78,00 x 1,40 = 109,20; 12% of it = 13,10 - 9,36 = 3,74 (13,104 - 9,36)
        {"interna igual a interestadual", "SP", 0, 12, 3, "40.0000", "109.20", "3.74", "(ausente)", "81.74"},
        // a Simples sender takes the original margin of its own column (Convênio ICMS 35/2011,
        // cl. 1): 25% of "MVA Simples", 78,00 x 1,25 = 97,50
        {"remetente do Simples", "SP", 0, 18, 1, "25.0000", "97.50", "", "(ausente)", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Exec("UPDATE EMPRESA SET CRT = :C", {{"C", c.crt}});
        Exec("UPDATE PRODUTO SET FCP = :F WHERE CODIGO = 1", {{"F", c.fcp}});
        Exec("UPDATE TABELA_ICMS SET SP = :A WHERE ORIGEM = 'SP'", {{"A", c.internaSP}});
        Exec("UPDATE PESSOA SET UF = :U, CODMUN = :M WHERE CODIGO = 10",
             {{"U", c.uf}, {"M", QString(c.uf) == "RJ" ? 3304557 : 3550308}});
        TServicoNFe s(sessao);
        auto nota = NotaDoPainel(s, 10, {78});
        s.Salva(nota);
        const QString xml = MontaEAssina(nota.I("CODIGO"));
        const QString icms = grupo(xml, c.crt == 3 ? "ICMS10" : "ICMSSN201");
        EXPECT_EQ(tag(icms, "pMVAST"), c.pMVAST);
        EXPECT_EQ(tag(icms, "vBCST"), c.vBCST);
        if (*c.vICMSST) EXPECT_EQ(tag(icms, "vICMSST"), c.vICMSST);
        if (c.crt == 3) {
            EXPECT_EQ(tag(icms, "vICMS"), "9.36");
            EXPECT_EQ(tag(icms, "pFCPST"), c.fcp > 0 ? "2.0000" : "(ausente)");
            EXPECT_EQ(tag(icms, "vFCPST"), c.vFCPST);
            EXPECT_EQ(tag(grupo(xml, "ICMSTot"), "vFCPST"), c.fcp > 0 ? c.vFCPST : "0.00");
            EXPECT_EQ(tag(xml, "vNF"), c.vNF);
        }
    }
    // the older form by the same rule, its margin in the group the one its base was computed with
    {
        Exec("UPDATE EMPRESA SET CRT = 3");
        Exec("UPDATE TABELA_ICMS SET SP = 18 WHERE ORIGEM = 'SP'");
        Exec("UPDATE PESSOA SET UF = 'SP', CODMUN = 3550308 WHERE CODIGO = 10");
        TServicoNFe antiga(sessao, nfe::TFormaNFe::Antiga);
        auto nota = NotaDoPainel(antiga, 10, {78});
        const QString icms = grupo(MontaEAssina(nota.I("CODIGO"), nfe::TFormaNFe::Antiga), "ICMS10");
        EXPECT_EQ(tag(icms, "pMVAST"), "50.2439");
        EXPECT_EQ(tag(icms, "vBCST"), "117.19");
        EXPECT_EQ(tag(icms, "vICMSST"), "11.73");
    }
    // an agreement that fixes the margin of the pair of states (a taxation rule of the NCM for PA
    // -> SP) is taken as it is, not adjusted: 78,00 x 1,45 = 113,10; 18% = 20,358 - 9,36 = 11,00
    Exec("UPDATE EMPRESA SET CRT = 3");
    Exec("UPDATE TABELA_ICMS SET SP = 18 WHERE ORIGEM = 'SP'");
    Exec("UPDATE PESSOA SET UF = 'SP', CODMUN = 3550308 WHERE CODIGO = 10");
    Exec("INSERT INTO TB_TRIBNCM (EMPRESA, NCM, ORIGEM, DESTINO, CFOP, ALIQ_ICMS, REDUCAO_BASE, "
         "ALIQ_REDUZIDA, FCP, ICMS_DIFERIDO, MVA_NORMAL, MVA, ALIQ_PIS, ALIQ_COF, ALIQ_IPI, GLP, GNN, GNI, "
         "ISSQN) VALUES (0, '09012100', 'PA', 'SP', 6102, 12, 0, 0, 0, 0, 45, 30, 0, 0, 0, 0, 0, 0, 0)");
    TServicoNFe s(sessao);
    auto nota = NotaDoPainel(s, 10, {78});
    s.Salva(nota);
    const QString xml = MontaEAssina(nota.I("CODIGO"));
    EXPECT_EQ(tag(xml, "pMVAST"), "45.0000");
    EXPECT_EQ(tag(xml, "vBCST"), "113.10");
    EXPECT_EQ(tag(xml, "vICMSST"), "11.00");
}

TEST_F(CasosNFeTest, ConsumidorFinalSemSubstituicao) {
    // A PA industry sells 110,00 of a product under ST in its own state, PA's internal 17%, MVA
    // 40%, FCP 2%. To the contributor 11 the ST is due: 10 -> vBCST 110,00 x 1,40 = 154,00,
    // vICMSST 17% of it = 26,18 - 18,70 = 7,48, vFCPST 2% of 154,00 = 3,08, vNF 120,56; a 70 with
    // its 10% reduction: own base 99,00, ICMS 16,83, ST 26,18 - 16,83 = 9,35, vNF 122,43. To the
    // consumer 9 (a CPF, no IE: indFinal 1, indIEDest 9) the chain ends with her: the ordinary
    // sale, 00 at 17% of 110,00 = 18,70 (the 70 with a reduction as 20, 99,00 and 16,83), no ST.
    Exec("UPDATE PRODUTO SET ALIQ_ICM = 17, MVA_NORMAL = 40, CFOP = '5401' WHERE CODIGO = 1");
    Exec("UPDATE PESSOA SET IE = '' WHERE CODIGO = 9");
    for (int cfop : {5401, 5101})
        Exec("INSERT INTO CFOP (CODIGO, DESCRICAO, ATIVO) VALUES (:C, :D, 'S')",
             {{"C", cfop}, {"D", QString::number(cfop)}});
    struct Caso {
        int cliente;
        const char* cst;
        double reducao;
        const char* grupoIcms;
        const char* cfop;
        const char* vBC;
        const char* vICMS;
        const char* vBCST;
        const char* vICMSST;
        const char* vFCPST;
        const char* vNF;
    };
    const Caso casos[] = {
        {11, "010", 0, "ICMS10", "5401", "110.00", "18.70", "154.00", "7.48", "3.08", "120.56"},
        {9, "010", 0, "ICMS00", "5101", "110.00", "18.70", "(ausente)", "(ausente)", "(ausente)", "110.00"},
        {11, "070", 10, "ICMS70", "5401", "99.00", "16.83", "154.00", "9.35", "3.08", "122.43"},
        {9, "070", 10, "ICMS20", "5101", "99.00", "16.83", "(ausente)", "(ausente)", "(ausente)", "110.00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.cliente) + "/" + c.cst);
        Exec("UPDATE PRODUTO SET CSTICMS = :C, REDUCAO_BASE = :R WHERE CODIGO = 1",
             {{"C", c.cst}, {"R", c.reducao}});
        TServicoNFe s(sessao);
        auto nota = NotaDoPainel(s, c.cliente, {110});
        EXPECT_EQ(nota.S("CONSUMIDOR_FINAL"), c.cliente == 9 ? "S" : "N");
        s.Salva(nota);
        const QString xml = MontaEAssina(nota.I("CODIGO"));
        const QString icms = grupo(xml, c.grupoIcms);
        ASSERT_FALSE(icms.isEmpty()) << xml.toStdString();
        EXPECT_EQ(tag(xml, "CFOP"), c.cfop);
        EXPECT_EQ(tag(icms, "vBC"), c.vBC);
        EXPECT_EQ(tag(icms, "vICMS"), c.vICMS);
        EXPECT_EQ(tag(icms, "vBCST"), c.vBCST);
        EXPECT_EQ(tag(icms, "vICMSST"), c.vICMSST);
        EXPECT_EQ(tag(icms, "vFCPST"), c.vFCPST);
        EXPECT_EQ(tag(xml, "vNF"), c.vNF);
    }
}

TEST_F(CasosNFeTest, CreditoDoSimplesNoItemENoTexto) {
    // CSOSN 101 to the contributor 11: 2 x 10,00 at the bracket's 3,10% (LC 123/2006, art. 23 §§ 1
    // and 2): 20,00 x 3,10% = 0,62, stated in the item and in infCpl
    Exec("UPDATE EMPRESA SET CRT = 1, ALIQ_CREDITO_SN = 3.10");
    Exec("UPDATE PRODUTO SET CSOSN = '101' WHERE CODIGO = 1");
    TServicoNFe s(sessao);
    auto nota = NotaDoPainel(s, 11, {10, 10});
    s.Salva(nota);
    const QString xml = MontaEAssina(nota.I("CODIGO"));
    EXPECT_EQ(tags(xml, "pCredSN"), (QStringList{"3.1000", "3.1000"}));
    EXPECT_EQ(tags(xml, "vCredICMSSN"), (QStringList{"0.31", "0.31"}));
    EXPECT_TRUE(tag(xml, "infCpl")
                    .startsWith("PERMITE O APROVEITAMENTO DO CREDITO DE ICMS NO VALOR DE R$ 0,62; "
                                "CORRESPONDENTE A ALIQUOTA DE 3,10%, NOS TERMOS DO ART. 23 DA "
                                "LEI COMPLEMENTAR N 123, DE 2006"))
        << tag(xml, "infCpl").toStdString();
    // no rate: refused before anything is signed, naming the setting
    Exec("UPDATE EMPRESA SET ALIQ_CREDITO_SN = NULL");
    nfe::TServicoMontaNFe m(sessao);
    EXPECT_EQ(
        MensagemDe([&] { m.MontaNFe(comp, nota.I("CODIGO"), op); }),
        "O item 1 (CSOSN 101) dá crédito de ICMS ao comprador e a empresa não tem a alíquota de crédito "
        "do Simples Nacional (ALIQ_CREDITO_SN): informe-a no cadastro da empresa.");
    EXPECT_EQ(comp.NotasFiscais().Count(), 0);
}

TEST_F(CasosNFeTest, OperacaoDigitadaChegaAosItensDoPainel) {
    // a customer's return sent back to her (a return of a return) typed with 5949: as a return
    // (finNFe 4) and as a normal note, each panel item goes 5949 under its nature, with its key
    Exec("INSERT INTO CFOP (CODIGO, DESCRICAO, ATIVO) VALUES (5949, 'OUTRA SAIDA DE MERCADORIA', 'S')");
    for (const char* finalidade : {"3", "0"})
        for (const char* puxa : {"S", "N"}) {
            SCOPED_TRACE(std::string(finalidade) + "/" + puxa);
            Exec("UPDATE EMPRESA SET PUXA_CFOP_PRODUTO = :P", {{"P", puxa}});
            TServicoNFe s(sessao);
            auto nota = NotaDoPainel(s, 11, {10, 20}, {{"CFOP", 5949}, {"FINALIDADE", finalidade}});
            s.InsereReferencia(nota.I("CODIGO"), kChaveCaso);
            s.Salva(nota);
            EXPECT_EQ(s.AbreNota(nota.I("CODIGO")).I("CFOP"), 5949);
            const QString xml = MontaEAssina(nota.I("CODIGO"));
            EXPECT_EQ(tags(xml, "CFOP"), (QStringList{"5949", "5949"}));
            EXPECT_EQ(tag(xml, "natOp"), "OUTRA SAIDA DE MERCADORIA");
            EXPECT_EQ(tag(xml, "finNFe"), *finalidade == '3' ? "4" : "1");
            EXPECT_EQ(tag(xml, "refNFe"), kChaveCaso);
        }
    // with the flag off, an interstate sale's header follows its items' 6102, nature and all
    Exec("UPDATE EMPRESA SET PUXA_CFOP_PRODUTO = 'N'");
    TServicoNFe s(sessao);
    auto nota = NotaDoPainel(s, 10, {10});
    s.Salva(nota);
    EXPECT_EQ(s.AbreNota(nota.I("CODIGO")).I("CFOP"), 6102);
    const QString xml = MontaEAssina(nota.I("CODIGO"));
    EXPECT_EQ(tags(xml, "CFOP"), QStringList{"6102"});
    EXPECT_EQ(tag(xml, "natOp"), "6102");
}

TEST_F(CasosNFeTest, ExportacaoRecusadaAntesDeGravar) {
    Exec("UPDATE PESSOA SET UF = 'EX' WHERE CODIGO = 10");
    TServicoNFe s(sessao);
    auto nota = s.NovaNota(nfe::TOrigemNFe::Lista);
    nota.Set("ID_CLIENTE", 10);
    const QString msg =
        QStringLiteral("O programa não emite nota de exportação: o destinatário ATACADO PAULISTA é "
                       "do exterior (UF EX). Emita a nota de exportação por outro meio.");
    EXPECT_EQ(MensagemDe([&] { s.AplicaDestinatario(nota); }), msg);
    EXPECT_EQ(MensagemDe([&] { s.InsereItemDoPainel(nota, 1, 1, 10); }), msg);
    EXPECT_FALSE(s.Gravada(nota.I("CODIGO")));
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFE_DETALHE").toInt(), 0);
}

TEST_F(CasosNFeTest, EntradaEmitidaComCstDeEntradaDoPisCofins) {
    // a customer's return typed as an entry (tpNF 0, 1202) of 1 x 10,00: the product's exit codes
    // become the entry's, as the EFD files book the item (Guia Prático, table 4.3.4): 01 -> 50 with
    // its credit, 0,65% = 0,07 (0,065) and 3% = 0,30; 49 -> 99; under Simples no credit, 70
    struct Caso {
        int crt;
        const char* saida;
        const char* entrada;
        const char* vPIS;
        const char* vCOFINS;
    };
    const Caso casos[] = {
        {3, "01", "50", "0.07", "0.30"}, {3, "49", "99", "0.07", "0.30"}, {1, "01", "70", "0.00", "0.00"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.crt) + "/" + c.saida);
        Exec("UPDATE EMPRESA SET CRT = :C", {{"C", c.crt}});
        Exec("UPDATE PRODUTO SET CSTS = :S, CSOSN = '102' WHERE CODIGO = 1", {{"S", c.saida}});
        TServicoNFe s(sessao);
        auto nota = s.NovaNota(nfe::TOrigemNFe::Lista);
        nota.Set("ID_CLIENTE", 11);
        nota.Set("CFOP", 1202);
        nota.Set("MOVIMENTO", "E");
        nota.Set("FINALIDADE", "3");
        s.InsereItemDoPainel(nota, 1, 1, 10);
        s.InsereReferencia(nota.I("CODIGO"), kChaveCaso);
        s.Salva(nota);
        const QString xml = MontaEAssina(nota.I("CODIGO"));
        EXPECT_EQ(tag(xml, "tpNF"), "0");
        EXPECT_EQ(tag(grupo(xml, "PIS"), "CST"), c.entrada);
        EXPECT_EQ(tag(grupo(xml, "COFINS"), "CST"), c.entrada);
        EXPECT_EQ(tag(grupo(xml, "PIS"), "vPIS"), c.vPIS);
        EXPECT_EQ(tag(grupo(xml, "COFINS"), "vCOFINS"), c.vCOFINS);
        const auto item = s.Itens(nota.I("CODIGO")).front();
        EXPECT_EQ(item.S("CST_PIS"), c.entrada);
        EXPECT_EQ(item.S("CST_COFINS"), c.entrada);
    }
}
