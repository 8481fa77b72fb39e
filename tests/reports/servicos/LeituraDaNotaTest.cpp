#include "LinhasArquivo.h"
#include "core/Sessao.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "purchases/estoque/ServicoInventario.h"
#include "reports/EstagioSped.h"
#include "reports/FreteNota.h"
#include "reports/ServicoSped.h"
#include "reports/Sintegra.h"
#include "support/TempDatabase.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

using namespace qelt;

namespace leitura_nota {

// The fields of the lines of one register.
QList<QStringList> Registros(const QStringList& linhas, const QString& reg) {
    QList<QStringList> r;
    for (const QString& l : linhas)
        if (l.startsWith('|' + reg + '|')) r << l.split('|');
    return r;
}

double Valor(const QString& campo) {
    return QString(campo).replace(',', '.').toDouble();
}

TEST(FreteDaNota, OXmlDecideSemEleAEscolhaOuOValor) {
    const QString xml9 = "<NFe><infNFe><transp><modFrete>9</modFrete></transp></infNFe></NFe>";
    struct {
        QString xml, tipo;
        double frete;
        int nfe, compra;
    } const casos[] = {
        {xml9, "0", 5, 9, 9},            // the note sent is the record
        {"", "2", 0, 2, 9},              // the form's choice, by position
        {"", "5", 0, 9, 9},              // the form's "sem frete"
        {"<NFe><transp>", "", 10, 0, 0}, // unreadable: freight charged is the issuer's
        {"<NFe/>", "texto", 0, 9, 9},    // no transport group, no freight
        {"<transp><modFrete>7</modFrete></transp>", "1", 0, 1, 9}, // no such code
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.xml.toStdString() + " " + c.tipo.toStdString());
        EXPECT_EQ(reports::ModFreteNFe(c.xml, c.tipo, c.frete), c.nfe);
        EXPECT_EQ(reports::ModFreteCompra(c.xml, c.frete), c.compra);
    }
}

TEST(CstIpiEntrada, ODaNotaVistoDaEntrada) {
    const struct {
        const char* nota;
        bool industrial;
        const char* entrada;
    } casos[] = {{"50", true, "00"},  {"50", false, "49"}, {"00", false, "49"}, {"53", false, "03"},
                 {"55", false, "05"}, {"99", true, "49"},  {"02", false, "02"}, {"49", true, "49"},
                 {"", false, ""},     {"7", true, "49"}};
    for (const auto& c : casos)
        EXPECT_EQ(reports::CstIpiEntrada(c.nota, c.industrial), c.entrada) << c.nota << c.industrial;
}

// A Simples shop's month of one supplier note: 4 items, 788,00 of freight paid by the
// issuer (modFrete 0), IPI codes of the issuer's exits, PIS 01 (a credit code).
class LeituraDaNota : public ::testing::Test {
protected:
    void SetUp() override {
        static int n = 0;
        conn = std::make_unique<data::TConnection>("leitura" + QString::number(++n));
        conn->SetParams({"SYSDBA", test::SenhaBanco(), "", "", db.Path()});
        conn->Open();
        sessao.Conexao = conn.get();
        sessao.Empresa = 1;
        sessao.Usuario = 1;
        Exec("INSERT INTO EMPRESA (CODIGO, RAZAO, FANTASIA, CNPJ, IE, UF, CIDADE, ID_CIDADE, ENDERECO, "
             "NUMERO, BAIRRO, CEP, FONE, CRT) VALUES (1, 'LOJA DO PARA LTDA', 'LOJA', '11.222.333/0001-81', "
             "'151234566', 'PA', 'BELEM', 1501402, 'RUA A', '1', 'CENTRO', '66000-000', '9133334444', '1')");
        Exec("INSERT INTO SPED_CONFIG (FK_EMPRESA, IND_PERFIL, IND_ATIV, COD_INC_TRIB) VALUES (1, 'A', 'O', "
             "'1')");
        // 0100 requires the accountant's e-mail
        Exec("INSERT INTO CONTADOR (CODIGO, NOME, CNPJ, CRC, CEP, ENDERECO, NUMERO, BAIRRO, COD_MUN, EMAIL, "
             "FK_EMPRESA) VALUES (1, 'ANA', '529.982.247-25', '1PA1', '66000000', 'RUA B', '2', 'CENTRO', "
             "1501402, 'ana@contab.com.br', 1)");
        Exec("INSERT INTO UNIDADE (CODIGO, DESCRICAO) VALUES ('UN', 'UNIDADE')");
        Exec("INSERT INTO CFOP (CODIGO, DESCRICAO, TIPO, MOV_ES) VALUES (2102, 'COMPRA', 'E', 'S')");
        Exec("INSERT INTO PESSOA (CODIGO, EMPRESA, RAZAO, CNPJ, IE, UF, ENDERECO, NUMERO, BAIRRO, CODMUN) "
             "VALUES (7, 1, 'DISTRIBUIDORA SP SA', '00.000.000/0001-91', '110042490114', 'SP', 'RUA C', '3', "
             "'CENTRO', 3550308)");
        for (int p = 1; p <= 4; ++p)
            Exec(QString(
                     "INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, UNIDADE, TIPO, NCM, CSOSN, PR_CUSTO) "
                     "VALUES (%1, 1, 'PRODUTO %1', 'UN', '00', '10063021', '102', 10)")
                     .arg(p));
        const QString xml = QStringLiteral(
            "<nfeProc><NFe><infNFe><transp><modFrete>0</modFrete></transp></infNFe></NFe></nfeProc>");
        data::ExecStatement(
            *conn,
            "INSERT INTO COMPRA (ID, EMPRESA, DTENTRADA, DTEMISSAO, FORNECEDOR, NR_NOTA, MODELO, SERIE, "
            "CHAVE, STATUS, EHFISCAL, SUBTOTAL, FRETE, DESPESAS, SEGURO, DESCONTO, BASE_ICM, TOTAL_ICM, "
            "TOTAL_IPI, BASE_ST, TOTAL_ST, TOTAL_PIS, TOTAL_COF, TOTAL, XML) VALUES (1, 1, :D, :D, 7, "
            "'4521', "
            "'55', '1', '35250300000000000191550010000045211000045216', 'F', 'S', 18818.03, 788, 0, 0, 0, "
            "18606.03, 2232.72, 0, 0, 0, 0, 0, 19606.03, :X)",
            {{"D", QDate(2025, 3, 10)}, {"X", xml}});
        // value, freight share, ICMS base and value, IPI code
        struct {
            double valor, frete, base, icms;
            const char* ipi;
        } const itens[] = {{5000, 209.37, 5209.37, 625.12, "50"},
                           {6000, 251.24, 6251.24, 750.15, "53"},
                           {7000, 293.12, 7145.42, 857.45, "50"},
                           {818.03, 34.27, 0, 0, "51"}};
        int i = 0;
        for (const auto& it : itens) {
            ++i;
            data::ExecStatement(
                *conn,
                "INSERT INTO COMPRA_ITENS (ID, FK_COMPRA, ITEM, FK_PRODUTO, CFOP, CST_ICM, CST_PIS, CST_COF, "
                "CST_IPI, QTD, VL_ITEM, VL_OPERACAO, BASE_ICMS, ALIQ_ICMS, VL_ICMS, BASE_ST, ALIQ_ST, VL_ST, "
                "VL_IPI, SEGURO, DESPESA, FRETE1, DESCONTO, BASE_PIS, ALIQ_PIS, VL_PIS, BASE_COF, ALIQ_COF, "
                "VL_COF) VALUES (:I, 1, :I, :I, '2102', :CST, '01', '01', :IPI, 10, :V, :OP, :B, :A, :VI, 0, "
                "0, 0, 0, 0, 0, :F, 0, :V, 1.65, 0, :V, 7.6, 0)",
                {{"I", i},
                 {"CST", it.base > 0 ? "000" : "040"},
                 {"IPI", it.ipi},
                 {"V", it.valor},
                 {"OP", it.valor + it.frete},
                 {"B", it.base},
                 {"A", it.base > 0 ? 12 : 0},
                 {"VI", it.icms},
                 {"F", it.frete}});
        }
    }
    void TearDown() override { conn.reset(); }

    void Exec(const QString& sql) { data::ExecStatement(*conn, sql); }

    reports::TResultadoSped Sped(reports::TTipoSped tipo, bool inventario = false) {
        reports::TPedidoSped p;
        p.Tipo = tipo;
        p.Inicio = QDate(2025, 3, 1);
        p.Fim = QDate(2025, 3, 31);
        p.Contador = 1;
        p.Inventario = inventario;
        p.PastaPrograma = db.Folder();
        return reports::TServicoSped(sessao).Gera(p, [] { return true; });
    }

    test::TempDatabase db;
    std::unique_ptr<data::TConnection> conn;
    core::TSessao sessao;
};

TEST_F(LeituraDaNota, OsDoisArquivosEfdLeemANotaDaMesmaForma) {
    const auto fiscal = Sped(reports::TTipoSped::Fiscal);
    ASSERT_TRUE(fiscal.Gerado);
    const QStringList spf = test::LinhasArquivo(fiscal.Arquivo);
    const auto contribuicoes = Sped(reports::TTipoSped::Contribuicoes);
    ASSERT_TRUE(contribuicoes.Gerado);
    const QStringList spc = test::LinhasArquivo(contribuicoes.Arquivo);

    // C100: field 17 is IND_FRT, 18 VL_FRT in both layouts
    for (const QStringList& arquivo : {spf, spc}) {
        const auto c100 = Registros(arquivo, "C100");
        ASSERT_EQ(c100.size(), 1);
        EXPECT_EQ(c100[0][17], "0");
        EXPECT_EQ(c100[0][18], "788,00");
        // C170: field 20 CST_IPI; the entry twin of 50/53/50/51 for a shop that recovers no IPI
        QStringList ipi;
        for (const QStringList& c : Registros(arquivo, "C170"))
            ipi << c[20];
        EXPECT_EQ(ipi, (QStringList{"49", "03", "49", "01"}));
    }

    // the entry's C190 carry its ICMS, but this Simples shop takes no credit of it (LC 123/2006,
    // art. 23): E110 credits nothing and carries nothing forward, and the run says why
    double icmsEntradas = 0;
    for (const QStringList& c : Registros(spf, "C190"))
        icmsEntradas += Valor(c[7]);
    EXPECT_NEAR(icmsEntradas, 2232.72, 0.001);
    const auto e110 = Registros(spf, "E110");
    ASSERT_EQ(e110.size(), 1);
    EXPECT_EQ(e110[0][2], "0,00");  // debits
    EXPECT_EQ(e110[0][6], "0,00");  // credits
    EXPECT_EQ(e110[0][13], "0,00"); // to pay
    EXPECT_EQ(e110[0][14], "0,00"); // carried forward
    EXPECT_TRUE(fiscal.Erros.isEmpty()) << fiscal.Erros.join('\n').toStdString();
    EXPECT_TRUE(fiscal.Avisos.join('\n').contains("2.232,72")) << fiscal.Avisos.join('\n').toStdString();

    // the Simples shop declares no non-cumulative credit, whatever its settings say, and is told why
    const auto r0110 = Registros(spc, "0110");
    ASSERT_EQ(r0110.size(), 1);
    EXPECT_EQ(r0110[0][2], "2");
    for (const QStringList& c : Registros(spc, "C170")) {
        EXPECT_EQ(c[25], "70"); // CST_PIS
        EXPECT_EQ(c[31], "70"); // CST_COFINS
        EXPECT_EQ(Valor(c[30]), 0);
    }
    ASSERT_EQ(contribuicoes.Avisos.size(), 1);
    EXPECT_TRUE(contribuicoes.Avisos[0].contains("Simples Nacional"));
}

// A period past the last layout version the program knows is a notice beside a sound file.
TEST_F(LeituraDaNota, PeriodoAlemDaUltimaVersaoEAvisoNaoErro) {
    reports::TPedidoSped p;
    p.Inicio = QDate(2026, 1, 1);
    p.Fim = QDate(2026, 1, 31);
    p.Contador = 1;
    p.PastaPrograma = db.Folder();
    const auto r = reports::TServicoSped(sessao).Gera(p, {});
    ASSERT_TRUE(r.Gerado);
    EXPECT_TRUE(r.Erros.isEmpty()) << r.Erros.join('\n').toStdString();
    ASSERT_EQ(r.Avisos.size(), 1);
    EXPECT_TRUE(r.Avisos[0].contains("última versão de leiaute")) << r.Avisos[0].toStdString();
}

TEST_F(LeituraDaNota, OFreteDaNotaEOItem991DoSintegra) {
    reports::TPedidoSintegra p;
    p.Inicio = QDate(2025, 3, 1);
    p.Fim = QDate(2025, 3, 31);
    p.IE = "151234566";
    p.Arquivo = reports::ArquivoSintegra(db.Folder(), p.Inicio);
    const auto r = reports::TGeradorSintegra(sessao).Gera(p);
    double total50 = 0, soma54 = 0;
    QStringList itens991;
    for (const QString& l : r.Linhas) {
        if (l.startsWith("50")) total50 += l.mid(56, 13).toLongLong() / 100.0;
        if (!l.startsWith("54")) continue;
        soma54 += l.mid(62, 12).toLongLong() / 100.0 + l.mid(74, 12).toLongLong() / 100.0;
        if (l.mid(34, 3) == "991") itens991 << l.mid(74, 12);
    }
    EXPECT_EQ(itens991, QStringList{"000000078800"});
    EXPECT_NEAR(total50, 19606.03, 0.001);
    EXPECT_NEAR(soma54, total50, 0.001);
    // the counts of record 90: four items and the freight, and every line of the file
    const QString r90 = r.Linhas.value(r.Linhas.size() - 2);
    EXPECT_TRUE(r90.startsWith("90") && r90.contains("5400000005")) << r90.toStdString();
    EXPECT_TRUE(r.Linhas.last().contains(QString("99%1").arg(r.Linhas.size(), 8, 10, QChar('0'))));
}

// The inventory book of a day lists what the shop holds on it, the day's own entries
// included, and EFD block H declares the same at the year end.
TEST_F(LeituraDaNota, OLivroDeInventarioDoDiaEOBlocoH) {
    Exec("UPDATE COMPRA SET DTENTRADA = '2025-12-31', DTEMISSAO = '2025-12-31'");
    purchases::TServicoInventario livro(sessao);
    EXPECT_EQ(livro.Gera(QDate(2025, 12, 31)), 4);
    EXPECT_DOUBLE_EQ(data::ExecScalar(*conn, "SELECT SUM(QTD) FROM INVENTARIO").toDouble(), 40);
    EXPECT_EQ(livro.Gera(QDate(2025, 12, 30)), 0);

    reports::TPedidoSped p;
    p.Inicio = QDate(2025, 12, 1);
    p.Fim = QDate(2025, 12, 31);
    p.Contador = 1;
    p.Inventario = true;
    p.PastaPrograma = db.Folder();
    const auto r = reports::TServicoSped(sessao).Gera(p, {});
    const QStringList linhas = test::LinhasArquivo(r.Arquivo);
    const auto h005 = Registros(linhas, "H005");
    ASSERT_EQ(h005.size(), 1);
    EXPECT_EQ(h005[0][2], "31122025");
    EXPECT_EQ(h005[0][3], "400,00");
    EXPECT_EQ(Registros(linhas, "H010").size(), 4);
    EXPECT_EQ(Registros(linhas, "H001").value(0).value(2), "0");
}

// The printed book and block H of one date read the same movements of the same company: another
// company's purchase of product 1 (25 units on that day) is in neither. A period whose inventory
// date has no stock (January: 31/12 of the year before) has an empty block H and is told why.
TEST_F(LeituraDaNota, OLivroEOBlocoHDeUmaDataConcordamPorEmpresa) {
    Exec("UPDATE COMPRA SET DTENTRADA = '2025-12-31', DTEMISSAO = '2025-12-31'");
    Exec("INSERT INTO EMPRESA (CODIGO, RAZAO, FANTASIA, UF) VALUES (2, 'FILIAL', 'FILIAL', 'PA')");
    Exec("INSERT INTO COMPRA (ID, EMPRESA, DTENTRADA, DTEMISSAO, FORNECEDOR, NR_NOTA, MODELO, SERIE, STATUS, "
         "EHFISCAL, TOTAL) VALUES (2, 2, '2025-12-31', '2025-12-31', 7, '99', '55', '1', 'F', 'S', 250)");
    Exec(
        "INSERT INTO COMPRA_ITENS (ID, FK_COMPRA, ITEM, FK_PRODUTO, CFOP, QTD, VL_ITEM) VALUES (99, 2, 1, 1, "
        "'2102', 25, 250)");
    purchases::TServicoInventario livro(sessao);
    ASSERT_EQ(livro.Gera(QDate(2025, 12, 31)), 4);
    QMap<int, double> doLivro;
    for (const QVariantMap& r :
         data::ExecRows(*conn, "SELECT FK_PRODUTO, QTD FROM INVENTARIO WHERE EMPRESA = 1"))
        doLivro[r["FK_PRODUTO"].toInt()] += r["QTD"].toDouble();
    // the fixture's purchase: 10 of each of products 1 to 4
    EXPECT_EQ(doLivro, (QMap<int, double>{{1, 10}, {2, 10}, {3, 10}, {4, 10}}));

    reports::TPedidoSped p;
    p.Inicio = QDate(2025, 12, 1);
    p.Fim = QDate(2025, 12, 31);
    p.Contador = 1;
    p.Inventario = true;
    p.PastaPrograma = db.Folder();
    const auto r = reports::TServicoSped(sessao).Gera(p, {});
    ASSERT_TRUE(r.Gerado) << r.Erros.join('|').toStdString();
    const QStringList linhas = test::LinhasArquivo(r.Arquivo);
    QStringList quantidades;
    for (const QStringList& h010 : Registros(linhas, "H010"))
        quantidades << h010.value(4);
    EXPECT_EQ(quantidades, (QStringList{"10,000", "10,000", "10,000", "10,000"}));
    EXPECT_EQ(Registros(linhas, "H005").value(0).value(3), "400,00");
    EXPECT_TRUE(r.Avisos.contains("Bloco H: inventário de 31/12/2025, 4 produto(s)."))
        << r.Avisos.join('|').toStdString();

    p.Inicio = QDate(2025, 1, 1);
    p.Fim = QDate(2025, 1, 31);
    const auto janeiro = reports::TServicoSped(sessao).Gera(p, {});
    ASSERT_TRUE(janeiro.Gerado) << janeiro.Erros.join('|').toStdString();
    EXPECT_TRUE(Registros(test::LinhasArquivo(janeiro.Arquivo), "H010").isEmpty());
    EXPECT_TRUE(std::any_of(janeiro.Avisos.begin(), janeiro.Avisos.end(), [](const QString& a) {
        return a.startsWith("Bloco H sem inventário: nenhum produto desta empresa tinha saldo em 31/12/2024");
    })) << janeiro.Avisos.join('|').toStdString();
}

} // namespace leitura_nota
