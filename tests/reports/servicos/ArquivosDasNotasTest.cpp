// The month's files read the notes' rows as signing left them (the values of the XML): each
// value once, in the field the guides give it, and a record that would need an empty required
// field refuses the file.
#include "LinhasArquivo.h"
#include "reports/ServicoSped.h"
#include "reports/Sintegra.h"

#include "core/Sessao.h"
#include "platform/Exception.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "support/TempDatabase.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

using namespace qelt;
using reports::TPedidoSped;
using reports::TServicoSped;

namespace {

// The fields of the EFD records of that register, split at "|" (field 1 is the register).
QList<QStringList> RegistrosEfd(const QStringList& linhas, const QString& reg) {
    QList<QStringList> r;
    for (const QString& l : linhas)
        if (l.startsWith(u'|' + reg + u'|')) r << l.split(u'|');
    return r;
}

QStringList DoTipoSintegra(const QStringList& linhas, const QString& tipo) {
    QStringList r;
    for (const QString& l : linhas)
        if (l.startsWith(tipo) && (tipo != u"61" || !l.startsWith(u"61R"))) r << l;
    return r;
}

// A Sintegra value field (implied two decimals) read as money.
double ValorSintegra(const QString& linha, int inicio, int tamanho) {
    return linha.mid(inicio - 1, tamanho).toLongLong() / 100.0;
}

// An SP shop of the normal regime in May 2026. Notes 1 (a sale with freight, insurance, other
// costs and a discount on the items, paid in cash), 2 (a customer's return, entry CFOP 1202,
// the ICMS of which is a credit) and NFC-e 1 (walk-in customer, a line discount) hold what
// their signing wrote back.
class ArquivosDasNotas : public ::testing::Test {
protected:
    void SetUp() override {
        static int n = 0;
        conn = std::make_unique<data::TConnection>("notasarq" + QString::number(++n));
        conn->SetParams({"SYSDBA", test::SenhaBanco(), "", "", db.Path()});
        conn->Open();
        sessao.Conexao = conn.get();
        sessao.Empresa = 1;
        sessao.Usuario = 7;
        Semeia();
        pedido.Inicio = QDate(2026, 5, 1);
        pedido.Fim = QDate(2026, 5, 31);
        pedido.Contador = 1;
        pedido.PastaPrograma = db.Folder();
    }
    void TearDown() override { conn.reset(); }

    void Exec(const QString& sql, const QVariantMap& p = {}) { data::ExecStatement(*conn, sql, p); }
    QVariant Sql(const QString& sql, const QVariantMap& p = {}) { return data::ExecScalar(*conn, sql, p); }

    void Semeia() {
        Exec("INSERT INTO EMPRESA (CODIGO, RAZAO, FANTASIA, CNPJ, IE, UF, ID_CIDADE, CIDADE, ENDERECO, "
             "NUMERO, "
             "BAIRRO, CEP, FONE, EMAIL, CRT) VALUES (1, 'MERCEARIA SAO JOAO LTDA', 'SAO JOAO', "
             "'11.222.333/0001-81', '110.042.490.114', 'SP', 3550308, 'SAO PAULO', 'AV PAULISTA', '1000', "
             "'BELA VISTA', '01310-100', '(11) 3333-4444', 'loja@sj.com.br', 3)");
        Exec("INSERT INTO SPED_CONFIG (FK_EMPRESA, IND_PERFIL, IND_ATIV) VALUES (1, 'A', 'O')");
        Exec("INSERT INTO CONTADOR (CODIGO, NOME, CNPJ, CRC, CEP, ENDERECO, NUMERO, BAIRRO, COD_MUN, FONE, "
             "EMAIL, FK_EMPRESA) VALUES (1, 'ANA CONTADORA', '529.982.247-25', '1SP123456', '01310100', "
             "'RUA A', '10', 'CENTRO', 3550308, '1144445555', 'ana@contab.com.br', 1)");
        Exec("INSERT INTO UNIDADE (CODIGO, DESCRICAO) VALUES ('UN', 'UNIDADE')");
        for (const auto& [cfop, tipo] : {std::pair{"5102", "S"}, std::pair{"1202", "E"}})
            Exec("INSERT INTO CFOP (CODIGO, DESCRICAO, TIPO, MOV_ES) VALUES (:C, :C, :T, 'S')",
                 {{"C", cfop}, {"T", tipo}});
        Exec("INSERT INTO PESSOA (CODIGO, EMPRESA, RAZAO, CNPJ, IE, UF, ENDERECO, NUMERO, BAIRRO, CODMUN) "
             "VALUES (8, 1, 'ATACADO PAULISTA LTDA', '12.345.678/0001-95', '110.042.490.114', 'SP', 'RUA B', "
             "'2', 'SE', 3550308)");
        // the walk-in customer of the NFC-e: a record no file names
        Exec("INSERT INTO PESSOA (CODIGO, EMPRESA, RAZAO, UF) VALUES (1, 1, '', 'SP')");
        Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, UNIDADE, TIPO, NCM, PR_CUSTO, ALIQ_ICM, "
             "ALIQ_IPI) VALUES (1, 1, 'CAFE', 'UN', '00', '09012100', 7.155, 18, 0)");

        // note 1: vProd 24,50, freight 1,00, insurance 0,40, other costs 0,30, discount 0,50
        NFe(1, 101, "5102",
            {{"SUBTOTAL", 24.5},
             {"FRETE", 1},
             {"SEGURO", 0.4},
             {"OUTROS", 0.3},
             {"DESCONTO", 0.5},
             {"TOTAL", 25.7},
             {"BASEICMS", 25.7},
             {"TOTALICMS", 4.63},
             {"INDPAG", 0},
             {"TPPAG", 0}});
        NFeItem(1, 1, 1, "5102",
                {{"QTD", 2},
                 {"TOTAL", 14},
                 {"FRETE", 1},
                 {"SEGURO", 0.4},
                 {"OUTROS", 0.3},
                 {"DESCONTO", 0.5},
                 {"BASE_ICMS", 15.2},
                 {"VALOR_ICMS", 2.74}});
        NFeItem(2, 1, 2, "5102", {{"QTD", 1}, {"TOTAL", 10.5}, {"BASE_ICMS", 10.5}, {"VALOR_ICMS", 1.89}});
        // note 2: the customer's return, an entry
        NFe(2, 102, "1202",
            {{"SUBTOTAL", 10},
             {"TOTAL", 10},
             {"BASEICMS", 10},
             {"TOTALICMS", 1.8},
             {"MOVIMENTO", "E"},
             {"FINALIDADE", "4"},
             {"INDPAG", 0},
             {"TPPAG", 15}});
        NFeItem(3, 2, 1, "1202", {{"QTD", 1}, {"TOTAL", 10}, {"BASE_ICMS", 10}, {"VALOR_ICMS", 1.8}});
        // NFC-e 1: 4,50 less a 0,50 line discount
        Exec("INSERT INTO NFCE_MASTER (CODIGO, NUMERO, SERIE, CHAVE, DATA_EMISSAO, SITUACAO, ID_CLIENTE, "
             "FKEMPRESA, MODELO, SUBTOTAL, DESCONTO, OUTROS, TOTAL, BASEICMS, TOTALICMS) VALUES (1, 50, '2', "
             ":K, '2026-05-12', 'T', 1, 1, '65', 4.5, 0.5, 0, 4, 4, 0.72)",
             {{"K", QString("35260511222333000181650020%1").arg(50, 18, 10, QLatin1Char('0'))}});
        Exec("INSERT INTO NFCE_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, VALOR_ITEM, VDESCONTO, CFOP, "
             "CST, UNIDADE, BASE_ICMS, ALIQ_ICMS, VALOR_ICMS, CST_PIS, CST_COFINS, ALIQ_PIS_ICMS, "
             "BASE_PIS_ICMS, VALOR_PIS_ICMS) VALUES (1, 1, 1, 1, 1, 4.5, 0.5, '5102', '000', 'UN', 4, 18, "
             "0.72, '01', '01', 1.65, 4, 0.07)");
    }
    void NFe(int codigo, int numero, const char* cfop, const QVariantMap& extra) {
        QVariantMap v{
            {"CODIGO", codigo},
            {"NUMERO", numero},
            {"SERIE", "1"},
            {"MODELO", "55"},
            {"CHAVE", QString("35260511222333000181550010%1").arg(numero, 18, 10, QLatin1Char('0'))},
            {"DATA_EMISSAO", QDate(2026, 5, 10)},
            {"SITUACAO", "2"},
            {"CFOP", cfop},
            {"ID_CLIENTE", 8},
            {"FKEMPRESA", 1},
            {"MOVIMENTO", "S"}};
        for (auto it = extra.begin(); it != extra.end(); ++it)
            v[it.key()] = it.value();
        insere("NFE_MASTER", v);
    }
    void NFeItem(int codigo, int nota, int item, const char* cfop, const QVariantMap& extra) {
        QVariantMap v{{"CODIGO", codigo}, {"FKNFE", nota},   {"ITEM", item},      {"ID_PRODUTO", 1},
                      {"CFOP", cfop},     {"CST", "000"},    {"UNIDADE", "UN"},   {"ALIQ_ICMS", 18},
                      {"CST_IPI", "99"},  {"CST_PIS", "01"}, {"CST_COFINS", "01"}};
        for (auto it = extra.begin(); it != extra.end(); ++it)
            v[it.key()] = it.value();
        insere("NFE_DETALHE", v);
    }
    void insere(const QString& tabela, const QVariantMap& v) {
        QStringList nomes, marcas;
        for (auto it = v.begin(); it != v.end(); ++it) {
            nomes << it.key();
            marcas << ':' + it.key();
        }
        Exec("INSERT INTO " + tabela + " (" + nomes.join(", ") + ") VALUES (" + marcas.join(", ") + ")", v);
    }

    QStringList Fiscal() {
        const auto r = TServicoSped(sessao).Gera(pedido, [] { return true; });
        EXPECT_TRUE(r.Gerado);
        avisos = r.Avisos;
        return test::LinhasArquivo(r.Arquivo);
    }
    QStringList Contribuicoes() {
        pedido.Tipo = reports::TTipoSped::Contribuicoes;
        const auto r = TServicoSped(sessao).Gera(pedido, [] { return true; });
        EXPECT_TRUE(r.Gerado);
        return test::LinhasArquivo(r.Arquivo);
    }
    QString Recusa(const std::function<void()>& gera) {
        try {
            gera();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QStringLiteral("(aceito)");
    }

    test::TempDatabase db;
    std::unique_ptr<data::TConnection> conn;
    core::TSessao sessao;
    TPedidoSped pedido;
    QStringList avisos;
};

} // namespace

TEST_F(ArquivosDasNotas, EfdIcmsIpiLeCadaValorUmaVez) {
    const QStringList linhas = Fiscal();
    const QList<QStringList> c100 = RegistrosEfd(linhas, "C100");
    ASSERT_EQ(c100.size(), 3); // the return, the sale, the NFC-e
    // field 2 IND_OPER, 5 COD_MOD, 8 NUM_DOC, 12 VL_DOC, 13 IND_PGTO, 14 VL_DESC, 16 VL_MERC,
    // 18 VL_FRT, 19 VL_SEG, 20 VL_OUT_DA
    QMap<QString, QStringList> porNumero;
    for (const QStringList& c : c100)
        porNumero[c[8]] = c;
    const QStringList venda = porNumero.value("00000101");
    ASSERT_FALSE(venda.isEmpty());
    EXPECT_EQ(venda[12], "25,70");
    EXPECT_EQ(venda[13], "0"); // paid in cash
    EXPECT_EQ(venda[14], "0,50");
    EXPECT_EQ(venda[16], "24,50"); // vProd, the discount not added back
    EXPECT_EQ(venda[18], "1,00");
    EXPECT_EQ(venda[19], "0,40");
    EXPECT_EQ(venda[20], "0,30");
    const QStringList devolucao = porNumero.value("00000102");
    ASSERT_FALSE(devolucao.isEmpty());
    EXPECT_EQ(devolucao[2], "0");  // an entry
    EXPECT_EQ(devolucao[13], "2"); // no payment
    const QStringList nfce = porNumero.value("00000050");
    ASSERT_FALSE(nfce.isEmpty());
    EXPECT_EQ(nfce[4], ""); // no participant
    EXPECT_EQ(nfce[13], "0");
    EXPECT_EQ(nfce[14], "0,50");
    EXPECT_EQ(nfce[16], "4,50");

    // C190 (field 5 VL_OPR): the sale's groups add up to its VL_DOC, other costs included; the
    // NFC-e's line discount is taken once; the return stands under its entry CFOP
    double oprVenda = 0;
    QStringList cfops;
    bool emVenda = false;
    for (const QString& l : linhas) {
        const QStringList c = l.split(u'|');
        if (c[1] == u"C100") emVenda = c[8] == u"00000101";
        if (c[1] != u"C190") continue;
        cfops << c[3];
        if (emVenda) oprVenda += QString(c[5]).replace(u',', u'.').toDouble();
        if (c[3] == u"5102" && !emVenda) EXPECT_EQ(c[5], "4,00");
    }
    EXPECT_NEAR(oprVenda, 25.70, 0.001);
    EXPECT_TRUE(cfops.contains("1202")) << cfops.join(' ').toStdString();

    // E110: the sale's and the NFC-e's ICMS are debits (4,63 + 0,72), the return's a credit
    const QList<QStringList> e110 = RegistrosEfd(linhas, "E110");
    ASSERT_EQ(e110.size(), 1);
    EXPECT_EQ(e110[0][2], "5,35");
    EXPECT_EQ(e110[0][6], "1,80");

    // 0150 lists only the participant the documents name
    const QList<QStringList> p0150 = RegistrosEfd(linhas, "0150");
    ASSERT_EQ(p0150.size(), 1);
    EXPECT_EQ(p0150[0][3], "ATACADO PAULISTA LTDA");
    // the entry's item moved the stock: IND_MOV 0
    for (const QStringList& c : RegistrosEfd(linhas, "C170"))
        EXPECT_EQ(c[9], "0");
}

TEST_F(ArquivosDasNotas, ContribuicoesLeODescontoDaLinhaUmaVez) {
    const QStringList linhas = Contribuicoes();
    // C170 of the NFC-e: VL_ITEM is the line's vProd, its discount apart
    bool achou = false;
    bool emNfce = false;
    for (const QString& l : linhas) {
        const QStringList c = l.split(u'|');
        if (c[1] == u"C100") {
            emNfce = c[5] == u"65";
            if (c[8] == u"00000101") EXPECT_EQ(c[13], "0");
        }
        if (c[1] == u"C170" && emNfce) {
            achou = true;
            EXPECT_EQ(c[7], "4,50");
            EXPECT_EQ(c[8], "0,50");
        }
    }
    EXPECT_TRUE(achou);
}

TEST_F(ArquivosDasNotas, PagamentoDaCompraEmDuplicatasEAPrazo) {
    Exec("INSERT INTO PESSOA (CODIGO, EMPRESA, RAZAO, CNPJ, IE, ENDERECO, NUMERO, BAIRRO, CODMUN) VALUES "
         "(7, 1, 'FORNECEDOR ALFA SA', '00.000.000/0001-91', '110.042.490.114', 'RUA B', '20', 'CENTRO', "
         "3550308)");
    Exec(
        "INSERT INTO COMPRA (ID, EMPRESA, DTENTRADA, DTEMISSAO, FORNECEDOR, NR_NOTA, MODELO, SERIE, STATUS, "
        "EHFISCAL, SUBTOTAL, TOTAL) VALUES (1, 1, '2026-05-03', '2026-05-02', 7, '900', '55', '1', 'F', 'S', "
        "100, 100)");
    for (int d : {1, 2})
        Exec("INSERT INTO CPAGAR (CODIGO, FK_COMPRA, FKFORNECE, DTVENCIMENTO, VALOR, FKEMPRESA) VALUES "
             "(:C, 1, 7, :V, 50, 1)",
             {{"C", d}, {"V", QDate(2026, 5, 2).addMonths(d)}});
    QStringList pagamentos;
    for (const QStringList& c : RegistrosEfd(Fiscal(), "C100"))
        if (c[8] == u"00000900") pagamentos << c[13];
    EXPECT_EQ(pagamentos, QStringList{"1"});
}

TEST_F(ArquivosDasNotas, CampoObrigatorioVazioRecusaOArquivo) {
    struct Caso {
        const char* quebra;
        const char* conserta;
        const char* trecho;
    };
    const Caso casos[] = {
        {"UPDATE CONTADOR SET EMAIL = NULL", "UPDATE CONTADOR SET EMAIL = 'ana@contab.com.br'",
         "0100 exige o campo EMAIL"},
        {"UPDATE PESSOA SET RAZAO = '' WHERE CODIGO = 8",
         "UPDATE PESSOA SET RAZAO = 'ATACADO PAULISTA LTDA' WHERE CODIGO = 8", "o cadastro 8 (pessoa)"},
        {"UPDATE EMPRESA SET FANTASIA = ''", "UPDATE EMPRESA SET FANTASIA = 'SAO JOAO'",
         "0005 exige o campo FANTASIA"},
        // a note whose CFOP has no kind, or is not registered, is named, never left out
        {"UPDATE CFOP SET TIPO = NULL WHERE CODIGO = 1202", "UPDATE CFOP SET TIPO = 'E' WHERE CODIGO = 1202",
         "NF-e 102 (série 1): CFOP 1202 sem o tipo"},
        {"UPDATE NFE_MASTER SET CFOP = 5949 WHERE CODIGO = 1",
         "UPDATE NFE_MASTER SET CFOP = 5102 WHERE CODIGO = 1",
         "NF-e 101 (série 1): CFOP 5949 não cadastrado"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.quebra);
        Exec(c.quebra);
        const QString m = Recusa([this] { TServicoSped(sessao).Gera(pedido, [] { return true; }); });
        EXPECT_TRUE(m.contains(QString::fromUtf8(c.trecho))) << m.toStdString();
        Exec(c.conserta);
    }
    // all mended: the file is written
    EXPECT_FALSE(Fiscal().isEmpty());
}

TEST_F(ArquivosDasNotas, SimplesNaoTomaCreditoNoE110) {
    Exec("UPDATE EMPRESA SET CRT = 1");
    const QStringList linhas = Fiscal();
    const QList<QStringList> e110 = RegistrosEfd(linhas, "E110");
    ASSERT_EQ(e110.size(), 1);
    EXPECT_EQ(e110[0][6], "0,00");  // VL_TOT_CREDITOS
    EXPECT_EQ(e110[0][14], "0,00"); // VL_SLD_CREDOR_TRANSPORTAR
    ASSERT_FALSE(avisos.isEmpty());
    EXPECT_TRUE(avisos.join('\n').contains("Simples Nacional")) << avisos.join('\n').toStdString();
}

TEST_F(ArquivosDasNotas, SintegraDaNotaComAcessoriosRegimeESerie) {
    reports::TPedidoSintegra p;
    p.Inicio = pedido.Inicio;
    p.Fim = pedido.Fim;
    p.IE = QStringLiteral("110042490114");
    p.Arquivo = reports::ArquivoSintegra(db.Folder(), p.Inicio);
    const auto r = reports::TGeradorSintegra(sessao).Gera(p);
    const QStringList linhas = r.Linhas;

    // record 50 of the sale (number at 46, total at 57): its whole vNF, other costs included
    double total50 = 0;
    for (const QString& l : DoTipoSintegra(linhas, "50"))
        if (l.mid(45, 6) == u"000101") total50 += ValorSintegra(l, 57, 13);
    EXPECT_NEAR(total50, 25.70, 0.001);

    // records 54 of the sale (number at 22, CST at 32, item at 35, value at 63, discount or
    // cost at 75): each item its own value and discount, then 991, 992 and 999
    QMap<QString, QPair<double, double>> itens;
    for (const QString& l : DoTipoSintegra(linhas, "54")) {
        if (l.mid(21, 6) != u"000101") continue;
        EXPECT_EQ(l.mid(31, 3), "000"); // the CST, never a CSOSN, for this shop
        itens[l.mid(34, 3)] = {ValorSintegra(l, 63, 12), ValorSintegra(l, 75, 12)};
    }
    EXPECT_EQ(itens.keys(), QStringList({"001", "002", "991", "992", "999"}));
    EXPECT_NEAR(itens["001"].first, 14, 0.001);
    EXPECT_NEAR(itens["001"].second, 0.5, 0.001);
    EXPECT_NEAR(itens["991"].second, 1, 0.001);
    EXPECT_NEAR(itens["992"].second, 0.4, 0.001);
    EXPECT_NEAR(itens["999"].second, 0.3, 0.001);

    // record 61: the NFC-e's series (at 41) and no sub-series
    const QStringList r61 = DoTipoSintegra(linhas, "61");
    ASSERT_EQ(r61.size(), 1);
    EXPECT_EQ(r61[0].mid(38, 2), "65");
    EXPECT_EQ(r61[0].mid(40, 5), "2    ");
    // record 75: the product's ICMS rate (at 105, four digits)
    const QStringList r75 = DoTipoSintegra(linhas, "75");
    ASSERT_EQ(r75.size(), 1);
    EXPECT_EQ(r75[0].mid(104, 4), "1800") << r75[0].toStdString();
}

// The inventory of 31/12/2025 (the May file's H block) after 24 were bought and 5 given back
// to the supplier, and 100 bought with 1 used in a service order: 19 and 99, as the stock card
// says, each at its cost with all its decimals.
TEST_F(ArquivosDasNotas, InventarioContaCadaMovimentoAteODia) {
    Exec("INSERT INTO PESSOA (CODIGO, EMPRESA, RAZAO, CNPJ, IE, ENDERECO, NUMERO, BAIRRO, CODMUN) VALUES "
         "(7, 1, 'FORNECEDOR ALFA SA', '00.000.000/0001-91', '110.042.490.114', 'RUA B', '20', 'CENTRO', "
         "3550308)");
    Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, UNIDADE, TIPO, NCM, PR_CUSTO) VALUES (3, 1, "
         "'FILTRO', 'UN', '00', '84212300', 2.5)");
    Exec(
        "INSERT INTO COMPRA (ID, EMPRESA, DTENTRADA, DTEMISSAO, FORNECEDOR, NR_NOTA, MODELO, SERIE, STATUS, "
        "EHFISCAL, SUBTOTAL, TOTAL) VALUES (1, 1, '2025-11-10', '2025-11-10', 7, '900', '55', '1', 'F', 'S', "
        "421.72, 421.72)");
    Exec("INSERT INTO COMPRA_ITENS (ID, FK_COMPRA, ITEM, FK_PRODUTO, QTD, VL_ITEM) VALUES (1, 1, 1, 1, 24, "
         "171.72)");
    Exec("INSERT INTO COMPRA_ITENS (ID, FK_COMPRA, ITEM, FK_PRODUTO, QTD, VL_ITEM) VALUES (2, 1, 2, 3, 100, "
         "250)");
    Exec("INSERT INTO DEVOLUCA_COMPRA_M (CODIGO, SITUACAO, FK_FORNECEDOR, DATA, FK_EMPRESA) VALUES (1, 'F', "
         "7, "
         "'2025-11-20', 1)");
    Exec(
        "INSERT INTO DEVOLUCAO_COMPRA_D (FK_DEVOLUCAO_COMPRA_M, ID_PRODUTO, QTD_DEVOLVIDA) VALUES (1, 1, 5)");
    Exec("INSERT INTO OS_MASTER (CODIGO, EMPRESA, DATA_ENTRADA, SITUACAO) VALUES (1, 1, '2025-12-01', 'F')");
    Exec("INSERT INTO OS_DETALHE (CODIGO, FK_OS_MASTER, FK_PRODUTO, QTD, PRECO) VALUES (1, 1, 3, 1, 40)");
    // a move after the day counts nothing
    Exec("INSERT INTO OS_MASTER (CODIGO, EMPRESA, DATA_ENTRADA, SITUACAO) VALUES (2, 1, '2026-01-05', 'F')");
    Exec("INSERT INTO OS_DETALHE (CODIGO, FK_OS_MASTER, FK_PRODUTO, QTD, PRECO) VALUES (2, 2, 3, 1, 40)");
    pedido.Inventario = true;
    const QStringList linhas = Fiscal();
    const QList<QStringList> h005 = RegistrosEfd(linhas, "H005");
    ASSERT_EQ(h005.size(), 1);
    EXPECT_EQ(h005[0][2], "31122025");
    QMap<QString, QStringList> h010;
    for (const QStringList& h : RegistrosEfd(linhas, "H010"))
        h010[h[2]] = h;
    ASSERT_EQ(h010.keys(), QStringList({"1", "3"}));
    // QTD, VL_UNIT, VL_ITEM
    EXPECT_EQ(h010["1"][4], "19,000");
    EXPECT_EQ(h010["1"][5], "7,155000");
    EXPECT_EQ(h010["1"][6], "135,95");
    EXPECT_EQ(h010["3"][4], "99,000");
    EXPECT_EQ(h010["3"][6], "247,50");
    EXPECT_EQ(h005[0][3], "383,45");
}

// A cancelled note's C100 names no participant, so its customer is in no 0150 either.
TEST_F(ArquivosDasNotas, NotaCanceladaNaoListaSeuParticipante) {
    Exec("INSERT INTO PESSOA (CODIGO, EMPRESA, RAZAO, CNPJ, UF, ENDERECO, NUMERO, BAIRRO, CODMUN) VALUES (9, "
         "1, "
         "'CLIENTE CANCELADO LTDA', '11.444.777/0001-61', 'SP', 'RUA C', '3', 'SE', 3550308)");
    NFe(3, 103, "5102", {{"SITUACAO", "3"}, {"ID_CLIENTE", 9}, {"TOTAL", 5}});
    const QStringList linhas = Fiscal();
    QStringList nomes;
    for (const QStringList& p : RegistrosEfd(linhas, "0150"))
        nomes << p[3];
    EXPECT_EQ(nomes, QStringList{"ATACADO PAULISTA LTDA"});
    int canceladas = 0;
    for (const QStringList& c : RegistrosEfd(linhas, "C100"))
        if (c[8] == u"00000103") {
            ++canceladas;
            EXPECT_EQ(c[6], "02");
            EXPECT_EQ(c[4], "");
        }
    EXPECT_EQ(canceladas, 1);
}

// Sintegra's records 10 and 11 take the company's record: a required field left empty there
// refuses the file, naming the record and the field, and no file is written.
TEST_F(ArquivosDasNotas, SintegraRecusaCampoObrigatorioVazioDaEmpresa) {
    reports::TPedidoSintegra p;
    p.Inicio = pedido.Inicio;
    p.Fim = pedido.Fim;
    p.IE = QStringLiteral("110042490114");
    p.Arquivo = reports::ArquivoSintegra(db.Folder(), p.Inicio);
    Exec("UPDATE EMPRESA SET CIDADE = NULL");
    const QString m = Recusa([&] { reports::TGeradorSintegra(sessao).Gera(p); });
    EXPECT_TRUE(m.contains("registro 10 do Sintegra exige o campo município")) << m.toStdString();
    EXPECT_FALSE(QFile::exists(p.Arquivo));
    Exec("UPDATE EMPRESA SET CIDADE = 'SAO PAULO', BAIRRO = ''");
    EXPECT_TRUE(Recusa([&] { reports::TGeradorSintegra(sessao).Gera(p); }).contains("campo bairro"));
}
