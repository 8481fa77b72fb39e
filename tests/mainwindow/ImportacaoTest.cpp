/*
 * Runs core::TImportacaoPlanilha from end to end: real .xlsx and .xls files go in, and the tests
 * read back what reached a temporary database. The fixture plays the user, feeding queued answers
 * to the importer's questions and recording its questions, messages, labels and progress. A test
 * fills the tables, loads `respostas`, calls Importa and compares the recorded lists and the table
 * rows with literal text. The lists keep growing within a test, so one that imports more than once
 * must allow for earlier entries.
 */
#include "app/Modulos.h"
#include "core/manutencao/ImportacaoPlanilha.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "platform/spreadsheet/Planilha.h"
#include "platform/spreadsheet/PlanilhaTeste.h"
#include "support/QtPrinters.h"
#include "support/TempDatabase.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace qelt;
using core::TTipoImportacao;
using TModalResult = core::TRespostaImportacao;

namespace {

// Googletest builds a new fixture for each test, so the recorded lists, the folder and the
// database start fresh. `db` is declared before `conn`, so the connection is destroyed first,
// while the database object still exists.
class Importacao : public ::testing::Test {
protected:
    void SetUp() override {
        app::RegistraServicosDosDonos();
        // Static, so the number carries on across tests and each fixture's connection gets its own
        // name: importacao_teste1, importacao_teste2 and so on.
        static int n = 0;
        conn = std::make_unique<data::TConnection>("importacao_teste" + QString::number(++n));
        conn->SetParams({"SYSDBA", qelt::test::SenhaBanco(), "", "", db.Path()});
        conn->Open();
    }
    // Writes the sheet in both formats; returns the .xlsx and .xls paths.
    QStringList Planilhas(const QJsonArray& linhas) {
        // The counter keeps a second call in one test from overwriting the first call's files:
        // p1.xlsx and p1.xls, then p2.xlsx and p2.xls. Tests rely on index 0 being the .xlsx and
        // index 1 the .xls.
        const QString base = dir.filePath("p" + QString::number(++planilhas_));
        EXPECT_TRUE(test::EscrevePlanilhas(linhas, base));
        return {base + ".xlsx", base + ".xls"};
    }
    // Answers are taken from the front of `respostas` in the order the questions arrive, and an
    // empty queue answers Sim. A test that wants a refusal must queue it at the right position.
    // Exceptions from Executa pass through to the test.
    bool Importa(TTipoImportacao tipo, const QString& arquivo, int empresa = 3) {
        core::TRespostasImportacao r;
        r.Pergunta = [this](const QString& t, core::TBotoesImportacao) {
            perguntas << t;
            if (respostas.empty()) return TModalResult::Sim;
            const TModalResult a = respostas.front();
            respostas.pop_front();
            return a;
        };
        r.Mensagem = [this](const QString& t) { mensagens << t; };
        r.Progresso = [this](int pos, int max, const QString& rotulo) {
            // Stored before the hook runs, so the hook and a later call of `parar` can both see
            // the row just reported.
            ultimoProgresso = {pos, max};
            if (aoProgredir) aoProgredir(pos);
            if (!rotulo.isEmpty()) rotulos << rotulo;
        };
        // Calling an empty std::function throws, so the check in front makes an unset `parar` mean
        // "carry on".
        r.Parar = [this] { return parar && parar(); };
        core::TSessao sessao(conn.get());
        sessao.Empresa = empresa;
        sessao.Usuario = 1;
        // The values 18 and 12 come back as aliq_icm and aliq_icms_externo in the first product
        // test, so changing them here changes that expected row.
        core::TImportacaoPlanilha imp(tipo, sessao, {18, 12}, r);
        return imp.Executa(arquivo);
    }
    QVariant Sql(const QString& sql) { return data::ExecScalar(*conn, sql); }
    void Exec(const QString& sql) { data::ExecStatement(*conn, sql); }
    // Flattens a result set into one string, fields joined by | and rows by line feeds. A null
    // prints as "null" and an empty text as nothing, so "0||0" in an expected row means an empty
    // field, not a null one.
    std::string Linhas(const QString& sql) {
        data::TQuery q(conn.get());
        q.SetSQL(sql);
        q.Open();
        QStringList r;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList c;
            for (int i = 0; i < q.FieldCount(); ++i) {
                const QVariant v = q.Fields(i).Value();
                c << (v.isNull()                       ? "null"
                      : v.typeId() == QMetaType::QDate ? v.toDate().toString("dd/MM/yyyy")
                                                       : v.toString());
            }
            r << c.join('|');
        }
        return r.join('\n').toStdString();
    }

    test::TempDatabase db;
    std::unique_ptr<data::TConnection> conn;
    QTemporaryDir dir;
    std::deque<TModalResult> respostas;
    QStringList perguntas, mensagens, rotulos;
    // Starts at -1 so that "nothing reported yet" differs from the {0, 0} that a sheet without
    // data rows reports.
    std::pair<int, int> ultimoProgresso{-1, -1};
    std::function<void(int)> aoProgredir;
    std::function<bool()> parar;
    int planilhas_ = 0;
};

// The chained arg calls fill the codigo, the empresa and the codbarra, in that order.
const char* kProduto =
    "insert into produto (codigo, empresa, descricao, codbarra) values (%1, %2, 'EXISTENTE', '%3')";

} // namespace

// The sheet's own codes 77 to 79 are dropped: after the answer Nao product 500 stays, and the
// three rows are numbered from 501.
TEST_F(Importacao, ProductsFromBothFormatsContinueTheNumberingWithRulesAndDefaults) {
    const QJsonArray linhas{
        QJsonArray{"CODIGO", "Descricao", "COD_BARRA", "PR_CUSTO", "PR_VENDA", "NCM", "CSOSN", "UNIDADE",
                   "CEST", "QTD_ATUAL", "FIM_PROMOCAO", "COLUNA_INVENTADA"},
        QJsonArray{77, "café pilão", "7891000100103", 10, 15, "4011", "102", "caixa", "301", "2,5",
                   test::DataPlanilha("2024-12-31"), "x"},
        QJsonArray{78, "açúcar", QJsonValue(), QJsonValue(), 4.5, "22030000", "500", QJsonValue(),
                   QJsonValue(), QJsonValue(), QJsonValue(), "y"},
        QJsonArray{79, "data ruim", QJsonValue(), 1, 2, QJsonValue(), "400", QJsonValue(), QJsonValue(),
                   QJsonValue(), "31/02/2024", QJsonValue()},
    };
    std::vector<std::string> resultados;
    for (const QString& arquivo : Planilhas(linhas)) {
        SCOPED_TRACE(arquivo.toStdString());
        Exec("delete from produto");
        Exec("alter sequence GEN_PRODUTO_ID restart with 0"); // each format on a fresh table
        // The sequence stands at 0 while the highest code is 500, so getting 501 shows that the
        // numbering starts above the codes already in the table.
        Exec(QString(kProduto).arg(500).arg(3).arg("111"));
        perguntas.clear();
        mensagens.clear();
        respostas = {TModalResult::Nao};
        ASSERT_TRUE(Importa(TTipoImportacao::Produtos, arquivo));
        ASSERT_EQ(perguntas.size(), 1);
        EXPECT_TRUE(perguntas[0].startsWith("Já existem produtos cadastrados."));
        EXPECT_EQ(mensagens.size(), 3) << mensagens.join('\n').toStdString();
        EXPECT_EQ(mensagens.value(0),
                  "A coluna COLUNA_INVENTADA não existe na tabela PRODUTO e será ignorada.");
        EXPECT_TRUE(mensagens.value(1).startsWith("Erro ao inserir linha 4: "))
            << mensagens.value(1).toStdString();
        EXPECT_EQ(mensagens.value(2), "Importação concluída com sucesso!");
        // The refused row still counts as processed: progress ends at 3 of 3 and the label says 3,
        // although two rows were inserted.
        EXPECT_EQ(ultimoProgresso, std::make_pair(3, 3));
        EXPECT_EQ(rotulos.last(), "Total de cadastros importados: 3 (100.00%)");
        const QStringList r =
            QString::fromStdString(Linhas("select codigo, empresa, ativo, descricao, codbarra, pr_custo, "
                                          "pr_venda, margem, ncm, csosn, unidade,"
                                          " cest, qtd_atual, fim_promocao, csticms, aliq_icm, cfop, "
                                          "cfop_externo, aliq_icms_externo,"
                                          " situacao_tributaria, grupo, tipo, qtd_min, cste, csts, fk_marca, "
                                          "motivo_desoneracao, efiscal, servico"
                                          " from produto where codigo > 500 order by codigo"))
                .split('\n');
        resultados.push_back(r.join('\n').toStdString());
        // Shows the derived values. Cost 10 and price 15 give a margin of (15 - 10) / 10 = 50%;
        // ncm 4011 is padded to eight digits and cest 301 to seven; "caixa" is cut to CAI. Upper
        // case reaches the plain letters but leaves the accented ones, hence CAFé. CSOSN 102
        // brings csticms 000, cfop 5102 and situacao_tributaria T.
        EXPECT_EQ(
            r.value(0).toStdString(),
            std::string("501|3|S|CAFé PILãO|7891000100103|10|15|50|00004011|102|CAI|0000301|2.5|31/12/2024|"
                        "000|18|5102|6102|12|T|1|00-MERCADORIA PARA REVENDA|1|49|99|1|9|S|N"));
        // CSOSN 500 selects the other tax set: csticms 060, cfop 5405, both rates 0 and
        // situacao_tributaria F. Without a cost the margin is 0 instead of a division by null, and
        // a blank unit becomes UN.
        EXPECT_EQ(r.value(1).toStdString(),
                  std::string("502|3|S|AçúCAR|null|null|4.5|0|22030000|500|UN|null|null|null|"
                              "060|0|5405|6404|0|F|1|00-MERCADORIA PARA REVENDA|1|49|99|1|9|S|N"));
        EXPECT_EQ(r.size(), 2); // the bad date's row is reported, its code (503) stays unused
    }
    EXPECT_EQ(resultados[0], resultados[1]); // the same rows from .xlsx and .xls
}

// Company 3 owns two products and company 4 one, so both the count in the question and the delete
// have to filter by company.
TEST_F(Importacao, YesDeletesOnlyThisCompanysProductsAfterTheCountAndTakesTheSheetsCodes) {
    Exec(QString(kProduto).arg(10).arg(3).arg("A"));
    Exec(QString(kProduto).arg(11).arg(3).arg("B"));
    Exec(QString(kProduto).arg(12).arg(4).arg("C"));
    const QStringList arquivos =
        Planilhas(QJsonArray{QJsonArray{"CODIGO", "DESCRICAO"}, QJsonArray{40, "novo"}});
    // The first Sim chooses deletion and the Nao refuses the confirmation that follows, so the
    // import returns false with all three products still there.
    respostas = {TModalResult::Sim, TModalResult::Nao};
    EXPECT_FALSE(Importa(TTipoImportacao::Produtos, arquivos[0]));
    EXPECT_EQ(perguntas.value(1), "Serão apagados 2 registros da tabela PRODUTO desta empresa. Confirma?");
    EXPECT_EQ(Sql("select count(*) from produto").toInt(), 3);

    perguntas.clear();
    // Once the company's products are deleted, the sheet's code 40 is kept instead of a new
    // number; compare the Nao answer, where the sheet's codes are replaced.
    respostas = {TModalResult::Sim, TModalResult::Sim};
    ASSERT_TRUE(Importa(TTipoImportacao::Produtos, arquivos[1]));
    EXPECT_EQ(Linhas("select codigo, empresa, descricao from produto order by codigo"),
              "12|4|EXISTENTE\n40|3|NOVO");

    // cancel at the first question changes nothing
    respostas = {TModalResult::Cancelar};
    EXPECT_FALSE(Importa(TTipoImportacao::Produtos, arquivos[0]));
    EXPECT_EQ(Sql("select count(*) from produto").toInt(), 2);
}

// Two sheet rows match existing barcodes, but the Sim given for 789 also covers 790, which is why
// two questions are expected in all and not three.
TEST_F(Importacao, ExistingBarcodesAskOnceAndUpdate) {
    Exec(QString(kProduto).arg(1).arg(3).arg("789"));
    Exec(QString(kProduto).arg(2).arg(3).arg("790"));
    const QStringList arquivos = Planilhas(QJsonArray{
        QJsonArray{"CODBARRA", "DESCRICAO", "PR_CUSTO", "PR_VENDA", "CSOSN", "QTD_ATUAL"},
        QJsonArray{"789", "primeiro", 8, 10, "102", 4},
        QJsonArray{"790", "segundo", QJsonValue(), 3, QJsonValue(), QJsonValue()},
        QJsonArray{"800", "terceiro", 1, 2, QJsonValue(), QJsonValue()},
    });
    // Nao keeps the existing products; Sim then means update for the matching barcodes.
    respostas = {TModalResult::Nao, TModalResult::Sim};
    ASSERT_TRUE(Importa(TTipoImportacao::Produtos, arquivos[0]));
    ASSERT_EQ(perguntas.size(), 2);
    EXPECT_EQ(perguntas[1],
              "Produto com código de barras 789 já existe. Deseja atualizar o registro existente?\r\n"
              "Sim = Atualizar\r\nNão = Inserir como novo");
    // Every sheet row uses up a code, even one that updates: with 2 as the highest code, the third
    // row gets 2 + 3 = 5, and 3 and 4 stay unused. Blank cells differ too: the updated row 2 gets
    // cost 0, an empty csosn and quantity 0, while the inserted row 5 has nulls for csosn and
    // quantity.
    EXPECT_EQ(
        Linhas("select codigo, descricao, pr_custo, pr_venda, margem, csosn, qtd_atual, cfop from produto"
               " order by codigo"),
        "1|PRIMEIRO|8|10|25|102|4|5102\n2|SEGUNDO|0|3|0||0|null\n5|TERCEIRO|1|2|100|null|null|null");
}

// Products 701 to 706 exist and the sheet brings 701 to 712, so half of the rows update and half
// insert.
TEST_F(Importacao, ManyRowsInsertAndUpdate) {
    for (int i = 1; i <= 6; ++i)
        Exec(QString(kProduto).arg(i).arg(3).arg(700 + i));
    QJsonArray linhas{QJsonArray{"CODBARRA", "DESCRICAO", "PR_VENDA"}};
    for (int i = 1; i <= 12; ++i)
        linhas.append(QJsonArray{QString::number(700 + i), "item " + QString::number(i), i});
    respostas = {TModalResult::Nao, TModalResult::Sim};
    ASSERT_TRUE(Importa(TTipoImportacao::Produtos, Planilhas(linhas)[0]));
    EXPECT_EQ(mensagens, QStringList{"Importação concluída com sucesso!"});
    // The prices 1 to 12 add up to 78, so no row was lost or written twice. The highest code is 6
    // existing + 12 sheet rows = 18, because the six updates use up codes as well.
    EXPECT_EQ(Linhas("select count(*), sum(pr_venda), min(codigo), max(codigo) from produto"), "12|78|1|18");
    EXPECT_EQ(Linhas("select descricao from produto where codigo = 6"), "ITEM 6");
    EXPECT_FALSE(conn->InTransaction());
}

// An interrupted import still returns true, and its closing message gives the counts of rows
// written instead of the success text.
TEST_F(Importacao, StoppedMidBlockKeepsEveryRowDoneAndCommitsThem) {
    Exec(QString(kProduto).arg(1).arg(3).arg(1));
    respostas = {TModalResult::Nao}; // keep the existing product
    QJsonArray linhas{QJsonArray{"CODBARRA", "DESCRICAO", "PR_VENDA"}};
    for (int i = 1; i <= 1200; ++i)
        linhas.append(QJsonArray{QString::number(9000 + i), "item", 1});
    // Stopping at 700 leaves one full block of 500 and 200 rows of the next, so the test fails if
    // a partly filled block is rolled back.
    parar = [this] { return ultimoProgresso.first >= 700; }; // past the first block of 500
    ASSERT_TRUE(Importa(TTipoImportacao::Produtos, Planilhas(linhas)[0]));
    EXPECT_EQ(mensagens,
              QStringList{"Importação interrompida: 700 linha(s) incluída(s) e 0 alterada(s) foram "
                          "gravadas; as demais não foram importadas."});
    EXPECT_FALSE(conn->InTransaction());
    // A second connection cannot see uncommitted rows of the first, so counting through it proves
    // that the 700 rows were committed.
    data::TConnection outra("importacao_conferencia");
    outra.SetParams({"SYSDBA", qelt::test::SenhaBanco(), "", "", db.Path()});
    outra.Open();
    EXPECT_EQ(data::ExecScalar(outra, "select count(*) from produto where codbarra > '9000'").toInt(), 700);
    // The barcodes run from 9001, so 9700 as the highest shows that the rows kept are the first
    // 700 and that none after them slipped in.
    EXPECT_EQ(data::ExecScalar(outra, "select max(codbarra) from produto").toString(), "9700");
}

// Codes 2, 3 and 4 would be next for the three rows, but code 3 is taken by another connection
// while the import is running.
TEST_F(Importacao, ProductsAnotherTerminalAddsMeanwhileKeepTheirCodes) {
    Exec(QString(kProduto).arg(1).arg(3).arg("1"));
    data::TConnection outra("importacao_outro_terminal");
    outra.SetParams({"SYSDBA", qelt::test::SenhaBanco(), "", "", db.Path()});
    outra.Open();
    // Fires on the report for row 1, so the other product appears after the import has begun
    // numbering its rows.
    aoProgredir = [&](int linha) {
        if (linha == 1) data::ExecStatement(outra, QString(kProduto).arg(3).arg(3).arg("OUTRO"));
    };
    respostas = {TModalResult::Nao};
    ASSERT_TRUE(
        Importa(TTipoImportacao::Produtos, Planilhas(QJsonArray{QJsonArray{"DESCRICAO"}, QJsonArray{"a"},
                                                                QJsonArray{"b"}, QJsonArray{"c"}})[0]));
    EXPECT_EQ(mensagens, QStringList{"Importação concluída com sucesso!"});
    // Row a holds 2, the other terminal's product keeps 3, and b and c move on to 4 and 5, with no
    // error message and no row lost.
    EXPECT_EQ(Linhas("select codigo, descricao from produto order by codigo"),
              "1|EXISTENTE\n2|A\n3|EXISTENTE\n4|B\n5|C");
}

// Zero data rows is a normal run: the question about existing products is still asked, and the
// import returns true with the success message.
TEST_F(Importacao, HeaderOnlySheetAsksWritesNothingAndCloses) {
    Exec(QString(kProduto).arg(1).arg(3).arg("1"));
    respostas = {TModalResult::Nao};
    ASSERT_TRUE(
        Importa(TTipoImportacao::Produtos, Planilhas(QJsonArray{QJsonArray{"CODIGO", "DESCRICAO"}})[1]));
    EXPECT_EQ(perguntas.size(), 1);
    EXPECT_EQ(mensagens, QStringList{"Importação concluída com sucesso!"});
    EXPECT_EQ(Sql("select count(*) from produto").toInt(), 1);
    EXPECT_EQ(ultimoProgresso, std::make_pair(0, 0));
}

// After two Sim answers the old people are deleted except codigo 1, so VELHO goes, CONSUMIDOR
// stays and the sheet's people start at 2. Their own codes 99 to 97 are not used.
TEST_F(Importacao, PeopleKeepPersonOneNumberFromTwoAndLayOutDocuments) {
    Exec("insert into pessoa (codigo, empresa, razao, ie, endereco, numero, bairro) values "
         "(1, 3, 'CONSUMIDOR', 'ISENTO', 'R', '1', 'C')");
    Exec("insert into pessoa (codigo, empresa, razao, ie, endereco, numero, bairro) values "
         "(7, 3, 'VELHO', 'ISENTO', 'R', '1', 'C')");
    // The first data row stops one cell short of NUMERO and the last one has an empty text there;
    // both must end up as SN, while the "0" of the second row stays 0.
    const QStringList arquivos = Planilhas(QJsonArray{
        QJsonArray{"CODIGO", "RAZAO", "CNPJ", "ENDEREÇO", "BAIRRO", "MUNICIPIO", "UF", "FONE1", "NUMERO"},
        QJsonArray{99, "José da Conceição", "1234567890", QJsonValue(), "bairro novo", "são paulo", "sp",
                   "(11) 99999-88887777"},
        QJsonArray{98, "Ótica Ltda", "11222333000181", "Av. Brasil", QJsonValue(), "Cidade Nenhuma", "XX",
                   QJsonValue(), "0"},
        QJsonArray{97, "Sem documento", QJsonValue(), "Rua A", "B", QJsonValue(), QJsonValue(), QJsonValue(),
                   ""},
    });
    for (const QString& arquivo : arquivos) {
        SCOPED_TRACE(arquivo.toStdString());
        // The second pass deletes the people of the first and has to number its own from 2 again,
        // because both formats are compared with the same text.
        Exec("alter sequence GEN_PESSOA_ID restart with 0"); // each format numbered alike
        respostas = {TModalResult::Sim, TModalResult::Sim};
        ASSERT_TRUE(Importa(TTipoImportacao::Pessoas, arquivo));
        EXPECT_EQ(mensagens.last(), "Importação concluída com sucesso!")
            << mensagens.join('\n').toStdString();
        // A ten-digit document gets a leading zero and the eleven-digit layout, 012.345.678-90;
        // fourteen digits make the person JURÍDICA, and a missing document becomes all zeros. A
        // known city gets its codmun, an unknown one 0, and no city null. The phone is cut to 14
        // characters. Accents are removed from razao but kept in municipio.
        EXPECT_EQ(
            Linhas(
                "select codigo, empresa, razao, cnpj, tipo, endereco, numero, bairro, municipio, codmun, uf,"
                " fone1, ie, cli, ativo, forn, isento, regime_tributario from pessoa order by codigo"),
            std::string(
                "1|3|CONSUMIDOR|null|null|R|1|C|null|null|null|null|ISENTO|null|null|null|null|null\n"
                "2|3|JOSE DA CONCEICAO|012.345.678-90|FÍSICA|RUA|SN|BAIRRO NOVO|SãO PAULO|3550308|SP|"
                "(11) 99999-888|ISENTO|S|S|N|2|SIMPLES\n"
                "3|3|OTICA LTDA|11.222.333/0001-81|JURÍDICA|AV. BRASIL|0|CENTRO|CIDADE NENHUMA|0|XX|null|"
                "ISENTO|S|S|N|2|SIMPLES\n"
                "4|3|SEM DOCUMENTO|000.000.000-00|FÍSICA|RUA "
                "A|SN|B|null|null|null|null|ISENTO|S|S|N|2|SIMPLES"));
    }
    EXPECT_EQ(mensagens.count("Importação concluída com sucesso!"), 2);
}

// The highest code, 30, belongs to company 9, yet the new rows for company 3 start at 31: the
// numbering spans all companies.
TEST_F(Importacao, ReceivablesNormaliseDatesAndDecimalCommasAndKeepOtherTexts) {
    Exec("insert into creceber (codigo, fkempresa, valor) values (30, 9, 1)");
    const QStringList arquivos = Planilhas(QJsonArray{
        QJsonArray{"FKCLIENTE", "DTVENCIMENTO", "VALOR", "DOC", "HISTORICO"},
        QJsonArray{5, "07/03/2024", "150,75", "1.234,56",
                   "parcela 1 de um histórico bem longo que passa de cinquenta"},
        QJsonArray{6, test::DataPlanilha("2024-04-10"), 99.9, "NF-10", QJsonValue()},
    });
    respostas = {TModalResult::Nao};
    ASSERT_TRUE(Importa(TTipoImportacao::Receber, arquivos[1]));
    // Conversion depends on the column: "150,75" becomes a number in valor, while "1.234,56" in
    // doc stays as typed. The historico is cut to 50 characters, which ends it at "passa de c",
    // and keeps its lower case.
    EXPECT_EQ(
        Linhas("select codigo, fkcliente, dtvencimento, valor, doc, historico, fkempresa, tipo, remessa,"
               " remessa_reenviar, envio_whats_status from creceber where codigo > 30 order by codigo"),
        std::string(
            "31|5|07/03/2024|150.75|1.234,56|parcela 1 de um histórico bem longo que passa de c|3|B|N|S|3\n"
            "32|6|10/04/2024|99.9|NF-10|null|3|B|N|S|3"));
    EXPECT_EQ(rotulos.last(), "Total de registros importados: 2 (100.00%)");
    EXPECT_EQ(mensagens.last(), "Importação da tabela CRECEBER concluída com sucesso!");
}

TEST_F(Importacao, AnUnreadableFileRaisesBeforeAnythingIsAskedOrChanged) {
    // With a product in the table a readable sheet would raise the question about existing
    // products, so an empty `perguntas` shows that the file is read first.
    Exec(QString(kProduto).arg(1).arg(3).arg("1"));
    QFile f(dir.filePath("ruim.xls"));
    f.open(QIODevice::WriteOnly);
    f.write("nada");
    f.close();
    EXPECT_THROW(Importa(TTipoImportacao::Produtos, f.fileName()), spreadsheet::EPlanilha);
    // a sheet that crashes the .xls library: refused the same way, the program goes on
    EXPECT_THROW(Importa(TTipoImportacao::Produtos,
                         test::SourceDir() + "/tests/platform/spreadsheet/fixtures/leitor-para.xls"),
                 spreadsheet::EPlanilha);
    EXPECT_TRUE(perguntas.isEmpty());
    EXPECT_EQ(Sql("select count(*) from produto").toInt(), 1);
}
