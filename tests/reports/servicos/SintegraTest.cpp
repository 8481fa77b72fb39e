#include "reports/Sintegra.h"
#include "LinhasArquivo.h"
#include "core/Sessao.h"
#include "platform/Exception.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "support/Golden.h"
#include "support/TempDatabase.h"

#include "support/QtPrinters.h"
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>
#include <memory>

using namespace qelt;
using reports::TGeradorSintegra;
using reports::TPedidoSintegra;

namespace {

QStringList DoTipo(const QStringList& linhas, const QString& tipo) {
    QStringList r;
    for (const QString& l : linhas)
        if (l.startsWith(tipo) && (tipo != u"61" || !l.startsWith(u"61R"))) r << l;
    return r;
}

// March 2025 of company 1 (and a purchase of company 2): purchases of two rates, with
// tax substitution and in series 920, own NF-e (one cancelled, one of series 920), NFC-e
// on three days.
class SintegraServico : public ::testing::Test {
protected:
    void SetUp() override {
        static int n = 0;
        conn = std::make_unique<data::TConnection>("sintegra" + QString::number(++n));
        conn->SetParams({"SYSDBA", test::SenhaBanco(), "", "", db.Path()});
        conn->Open();
        sessao.Conexao = conn.get();
        sessao.Empresa = 1;
        Semeia();
        pedido.Inicio = QDate(2025, 3, 1);
        pedido.Fim = QDate(2025, 3, 31);
        pedido.IE = QStringLiteral("110042490114");
        pedido.Arquivo = reports::ArquivoSintegra(db.Folder(), pedido.Inicio);
    }

    void Exec(const QString& sql, const QVariantMap& p = {}) { data::ExecStatement(*conn, sql, p); }

    void Semeia() {
        Exec("INSERT INTO EMPRESA (CODIGO, RAZAO, FANTASIA, CNPJ, IE, UF, CIDADE, ENDERECO, NUMERO, BAIRRO, "
             "CEP, "
             "FONE) VALUES (1, 'MERCEARIA SAO JOAO LTDA', 'SAO JOAO', '11.222.333/0001-81', "
             "'110.042.490.114', 'SP', "
             "'SAO PAULO', 'AV PAULISTA', '1000', 'BELA VISTA', '01310-100', '(11) 3333-4444')");
        Exec("INSERT INTO EMPRESA (CODIGO, RAZAO, FANTASIA, CNPJ, UF) VALUES (2, 'FILIAL', 'FILIAL', "
             "'11222333000262', "
             "'SP')");
        Exec("INSERT INTO CFOP (CODIGO, DESCRICAO, TIPO, MOV_ES) VALUES (5102, 'VENDA', 'S', 'S')");
        Exec("INSERT INTO CFOP (CODIGO, DESCRICAO, TIPO, MOV_ES) VALUES (1102, 'COMPRA', 'E', 'S')");
        // supplier with IE, customer without
        Exec("INSERT INTO PESSOA (CODIGO, EMPRESA, RAZAO, CNPJ, IE, UF) VALUES (7, 1, 'FORNECEDOR ALFA SA', "
             "'00.000.000/0001-91', '110.042.490.114', 'SP')");
        Exec("INSERT INTO PESSOA (CODIGO, EMPRESA, RAZAO, CNPJ, UF) VALUES (8, 1, 'JOSE CLIENTE', "
             "'529.982.247-25', "
             "'MG')");
        Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, UNIDADE, NCM, PR_CUSTO) VALUES (1, 1, 'ARROZ "
             "5KG', "
             "'UN', '10063021', 20)");
        Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, UNIDADE, NCM, PR_CUSTO) VALUES (2, 1, "
             "'FEIJAO', "
             "'KG', '07133399', 1.5)");
        Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, UNIDADE, NCM, PR_CUSTO) VALUES (3, 1, "
             "'REFRIGERANTE', "
             "'UN', '22021000', 3)");

        // one purchase, items at 18% and 7%
        Compra(1, 1, "1234567", "2025-03-10", "1", 0);
        Item(1, 1, 1, 1, 10, 200, 18);
        Item(2, 1, 2, 2, 100, 150, 7);
        // series 920: no record 50 nor 54
        Compra(2, 1, "300", "2025-03-11", "920", 0);
        Item(3, 2, 1, 1, 1, 20, 18);
        // tax substitution of company 1 (records 50, 53, 54) and of company 2 (none)
        Compra(3, 1, "400", "2025-03-12", "1", 12.5);
        Item(4, 3, 1, 3, 5, 100, 18, 120, 12.5);
        Compra(4, 2, "500", "2025-03-12", "1", 9);
        Item(5, 4, 1, 1, 5, 100, 18, 120, 9);

        // own NF-e: a sale, a cancelled one, and one of series 920
        NFe(1, 10, "1", "2025-03-05", "2", 8);
        NFeItem(1, 1, 3, 10, 30);
        NFe(2, 11, "1", "2025-03-06", "3", 8);
        NFeItem(2, 2, 3, 1, 3);
        NFe(3, 12, "920", "2025-03-07", "2", 8);
        NFeItem(3, 3, 3, 2, 6);
        // NFC-e of product 3 on three days; two on the 20th
        NFCe(1, 50, "2025-03-20");
        NFCeItem(1, 1, 3, 1, 3);
        NFCe(2, 51, "2025-03-20");
        NFCeItem(2, 2, 3, 2, 6);
        NFCe(3, 52, "2025-03-21");
        NFCeItem(3, 3, 3, 1, 3);
        NFCe(4, 53, "2025-03-22");
        NFCeItem(4, 4, 3, 1, 3);
    }

    void Compra(int id, int empresa, const char* nota, const char* entrada, const char* serie,
                double totalSt) {
        Exec("INSERT INTO COMPRA (ID, EMPRESA, DTENTRADA, DTEMISSAO, FORNECEDOR, NR_NOTA, MODELO, SERIE, "
             "STATUS, "
             "EHFISCAL, TOTAL_ST) VALUES (:I, :EM, :E, :E, 7, :N, '55', :S, 'F', 'S', :TS)",
             {{"I", id},
              {"EM", empresa},
              {"E", QDate::fromString(entrada, Qt::ISODate)},
              {"N", nota},
              {"S", serie},
              {"TS", totalSt}});
    }
    void Item(int id, int compra, int item, int produto, double qtd, double valor, double aliq,
              double baseSt = 0, double vlSt = 0) {
        Exec("INSERT INTO COMPRA_ITENS (ID, FK_COMPRA, ITEM, FK_PRODUTO, CFOP, CST_ICM, CSOSN, QTD, E_MEDIO, "
             "VL_ITEM, "
             "VL_OPERACAO, BASE_ICMS, ALIQ_ICMS, VL_ICMS, BASE_ST, VL_ST, VL_IPI) VALUES (:I, :C, :IT, :P, "
             "'1102', "
             "'000', '', :Q, :Q, :V, :VO, :V, :A, :VI, :BS, :VS, 0)",
             {{"I", id},
              {"C", compra},
              {"IT", item},
              {"P", produto},
              {"Q", qtd},
              {"V", valor},
              {"VO", valor + vlSt},
              {"A", aliq},
              {"VI", valor * aliq / 100},
              {"BS", baseSt},
              {"VS", vlSt}});
    }
    void NFe(int codigo, int numero, const char* serie, const char* data, const char* situacao, int cliente) {
        Exec("INSERT INTO NFE_MASTER (CODIGO, NUMERO, SERIE, MODELO, DATA_EMISSAO, SITUACAO, ID_CLIENTE, "
             "FKEMPRESA, "
             "MOVIMENTO) VALUES (:C, :N, :SE, '55', :D, :S, :CL, 1, 'S')",
             {{"C", codigo},
              {"N", numero},
              {"SE", serie},
              {"D", QDate::fromString(data, Qt::ISODate)},
              {"S", situacao},
              {"CL", cliente}});
    }
    void NFeItem(int codigo, int nfe, int produto, double qtd, double total) {
        Exec("INSERT INTO NFE_DETALHE (CODIGO, FKNFE, ITEM, ID_PRODUTO, QTD, TOTAL, DESCONTO, CFOP, CST, "
             "CSOSN, "
             "BASE_ICMS, ALIQ_ICMS, VALOR_ICMS, VALOR_IPI) VALUES (:C, :N, 1, :P, :Q, :T, 0, '5102', '000', "
             "NULL, :T, "
             "18, :I, 0)",
             {{"C", codigo}, {"N", nfe}, {"P", produto}, {"Q", qtd}, {"T", total}, {"I", total * 0.18}});
    }
    void NFCe(int codigo, int numero, const char* data) {
        Exec("INSERT INTO NFCE_MASTER (CODIGO, NUMERO, SERIE, MODELO, DATA_EMISSAO, SITUACAO, FKEMPRESA) "
             "VALUES "
             "(:C, :N, '1', '65', :D, 'T', 1)",
             {{"C", codigo}, {"N", numero}, {"D", QDate::fromString(data, Qt::ISODate)}});
    }
    void NFCeItem(int codigo, int nfce, int produto, double qtd, double total) {
        Exec("INSERT INTO NFCE_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, VALOR_ITEM, VDESCONTO, "
             "OUTROS, "
             "BASE_ICMS, ALIQ_ICMS, VALOR_ICMS) VALUES (:C, :N, 1, :P, :Q, :T, 0, 0, :T, 18, :I)",
             {{"C", codigo}, {"N", nfce}, {"P", produto}, {"Q", qtd}, {"T", total}, {"I", total * 0.18}});
    }

    test::TempDatabase db;
    std::unique_ptr<data::TConnection> conn;
    core::TSessao sessao;
    TPedidoSintegra pedido;
};

} // namespace

TEST_F(SintegraServico, MesDaEmpresaIgualAoConferido) {
    pedido.Inventario = true;
    pedido.DataInventario = QDate(2025, 3, 31);
    QStringList vistas;
    const auto r = TGeradorSintegra(sessao).Gera(pedido, [&](const QString& l) { vistas << l; });
    EXPECT_EQ(r.Arquivo, QDir(db.Folder()).filePath("Sintegra/032025.txt"));
    const QStringList linhas = test::LinhasArquivo(r.Arquivo);
    EXPECT_EQ(linhas, vistas);
    for (const QString& l : linhas)
        EXPECT_EQ(l.size(), 126) << l.toStdString();
    // Changed on purpose: the sale's 54 carries its CST 000 (origin and CST, as signing stores it)
    // where the CSOSN 102 of its row stood, this shop being of the normal regime; the 61 records
    // carry the NFC-e's own series (1, and 920 for that series) with no sub-series, where "D"
    // stood as the series. The cancelled NF-e 11 stands in record 50 with situação "S", its CFOP
    // and no values (Convênio ICMS 57/95, manual item 11.5: S is a cancelled document), where it was
    // left out; record 90 counts 5 records 50 and 27 lines.
    EXPECT_GOLDEN(linhas.join("\r\n").toLatin1() + "\r\n", "reports/golden/sintegra_032025.txt");

    // two rates of one purchase, the ST purchase, the sale and the cancelled note; series 920 and
    // company 2 left out
    EXPECT_EQ(DoTipo(linhas, "50").size(), 5);
    EXPECT_EQ(r.Mensagens, QStringList("Compra da nota 300 (série 920): a série das notas ao consumidor fica "
                                       "fora dos registros 50 e 54."));
    EXPECT_EQ(DoTipo(linhas, "53").size(), 1);
    EXPECT_EQ(DoTipo(linhas, "54").size(), 4);
    // a partner without IE: "ISENTO" in record 50
    EXPECT_EQ(DoTipo(linhas, "50").first().mid(16, 14), "ISENTO        ");
    EXPECT_EQ(DoTipo(linhas, "53").first().mid(16, 14), "110042490114  ");
    // NFC-e by day and the series-920 NF-e; one 61R per product and day
    EXPECT_EQ(DoTipo(linhas, "61").size(), 4);
    EXPECT_EQ(DoTipo(linhas, "61R").size(), 4);
    // the stock's value is quantity times cost: 10 + 1 rice at 20, 100 beans at 1.50, by
    // description; the soft drink sold more than it bought and is left out
    const QStringList r74 = DoTipo(linhas, "74");
    ASSERT_EQ(r74.size(), 2);
    EXPECT_EQ(r74[0].mid(10, 14).trimmed(), "1");
    EXPECT_EQ(r74[0].mid(37, 13), "0000000022000");
    EXPECT_EQ(r74[1].mid(37, 13), "0000000015000");
}

TEST_F(SintegraServico, PeriodoSemDocumentosNemInventario) {
    pedido.Inicio = QDate(2024, 1, 1);
    pedido.Fim = QDate(2024, 1, 31);
    pedido.Arquivo = reports::ArquivoSintegra(db.Folder(), pedido.Inicio);
    const auto r = TGeradorSintegra(sessao).Gera(pedido);
    ASSERT_EQ(r.Linhas.size(), 3);
    EXPECT_TRUE(r.Linhas[0].startsWith("10") && r.Linhas[1].startsWith("11"));
    EXPECT_EQ(r.Linhas[2].mid(30, 10), "9900000003");
    EXPECT_TRUE(r.Linhas[2].endsWith("1"));
    EXPECT_TRUE(r.Arquivo.endsWith("Sintegra/012024.txt"));
    // without the inventory there is neither record 74 nor its entry
    const auto marco = TGeradorSintegra(sessao).Gera([this] {
        TPedidoSintegra p = pedido;
        p.Inicio = QDate(2025, 3, 1);
        p.Fim = QDate(2025, 3, 31);
        return p;
    }());
    EXPECT_TRUE(DoTipo(marco.Linhas, "74").isEmpty());
    EXPECT_FALSE(DoTipo(marco.Linhas, "90").first().contains(QRegularExpression("^.{30}(..\\d{8})*74")));
}

// Record 53 tells the ICMS retained by substitution (Convênio ICMS 57/95, manual item 13): a
// document with ST whose other CFOP retained nothing gets a 53 for the ST CFOP only, and
// record 90 counts the 53 written.
TEST_F(SintegraServico, Registro53SoComOQueFoiRetido) {
    Exec("INSERT INTO CFOP (CODIGO, DESCRICAO, TIPO, MOV_ES) VALUES (1403, 'COMPRA ST', 'E', 'S')");
    Compra(5, 1, "600", "2025-03-14", "1", 10);
    Item(6, 5, 1, 3, 5, 50, 18, 50, 10);
    Item(7, 5, 2, 1, 1, 20, 18);
    Exec("UPDATE COMPRA_ITENS SET CFOP = '1403' WHERE ID = 6");
    const auto r = TGeradorSintegra(sessao).Gera(pedido);
    const QStringList r53 = DoTipo(r.Linhas, "53");
    ASSERT_EQ(r53.size(), 2); // nota 400's and nota 600's 1403
    EXPECT_EQ(r53.filter(QRegularExpression("^.{45}000600")).size(), 1);
    EXPECT_TRUE(r53.filter(QRegularExpression("^.{45}000600")).first().mid(51, 4) == "1403");
    EXPECT_TRUE(DoTipo(r.Linhas, "90").first().contains(QRegularExpression("^.{30}(..\\d{8})*5300000002")));
}

TEST_F(SintegraServico, FalhaNaoGravaArquivoEMantemOAnterior) {
    const auto primeiro = TGeradorSintegra(sessao).Gera(pedido);
    const QByteArray antes = [&] {
        QFile f(primeiro.Arquivo);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    // an amount the 13-digit field cannot hold
    Exec("UPDATE COMPRA_ITENS SET VL_OPERACAO = 100000000000 WHERE ID = 1");
    try {
        TGeradorSintegra(sessao).Gera(pedido);
        FAIL() << "gerou com um valor maior que o campo";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith("Registro 50, campo valor total")) << e.Message().toStdString();
    }
    QFile f(primeiro.Arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), antes);
    EXPECT_EQ(QDir(db.Folder() + "/Sintegra").entryList(QDir::Files).size(), 1);
}

TEST(Sintegra, RecusaDeDatas) {
    const QDate hoje(2025, 5, 10);
    struct Caso {
        QDate inicio, fim;
        const char* mensagem;
        int campo;
    };
    const Caso casos[] = {
        {QDate(2025, 5, 1), QDate(2025, 4, 30), "Data Final não pode ser menor que a inicial", 2},
        {QDate(2025, 5, 1), QDate(2025, 5, 11), "Data Final não pode ser maior que a data atual", 2},
        {QDate(), QDate(2025, 5, 1), "Intervalo de datas inválido.", 1},
        {QDate(2025, 4, 1), QDate(2025, 4, 30), "", 2},
    };
    for (const Caso& c : casos) {
        int campo = 0;
        EXPECT_EQ(reports::ConfereDatasSintegra(c.inicio, c.fim, hoje, &campo),
                  QString::fromUtf8(c.mensagem));
        if (*c.mensagem) EXPECT_EQ(campo, c.campo) << c.mensagem;
    }
    EXPECT_TRUE(reports::ArquivoSintegra("/p", QDate(2025, 5, 1)).endsWith("Sintegra/052025.txt"));
}

// A note whose item CFOP is missing from the register keeps its records 50 and 54 (its first digit
// tells the kind); an item with no CFOP of a kind and purchases of another model or of the
// consumer's series are named.
TEST_F(SintegraServico, CfopForaDoCadastroFicaEOQueSaiENomeado) {
    NFe(20, 20, "1", "2025-03-15", "2", 8);
    NFeItem(20, 20, 3, 1, 10);
    NFe(21, 21, "1", "2025-03-16", "2", 8);
    NFeItem(21, 21, 3, 1, 10);
    Exec("UPDATE NFE_DETALHE SET CFOP = '6108' WHERE CODIGO = 20");
    Exec("UPDATE NFE_DETALHE SET CFOP = '0000' WHERE CODIGO = 21");
    Compra(5, 1, "600", "2025-03-14", "1", 0);
    Exec("UPDATE COMPRA SET MODELO = '01' WHERE ID = 5");
    const auto r = TGeradorSintegra(sessao).Gera(pedido);
    QStringList de20;
    for (const QString& l : r.Linhas)
        if ((l.startsWith("50") && l.mid(45, 6) == "000020") ||
            (l.startsWith("54") && l.mid(21, 6) == "000020"))
            de20 << l.left(2) + (l.startsWith("50") ? l.mid(51, 4) : l.mid(27, 4));
    EXPECT_EQ(de20, QStringList({"506108", "546108"}));
    EXPECT_EQ(
        r.Mensagens,
        QStringList({"Compra da nota 300 (série 920): a série das notas ao consumidor fica fora dos "
                     "registros 50 e 54.",
                     "Compra da nota 600 (série 1): o modelo \"01\" não é o 55 da NF-e; a nota ficou fora "
                     "dos registros 50 e 54.",
                     "NF-e 21 (série 1), item 1: o CFOP \"0000\" não é de entrada nem de saída; o item "
                     "ficou fora dos registros 50 e 54."}));
}
