// The six reports the main window prints itself, through the templates of the Relatorio
// folder: each one's rows on a database that has them, and a missing template said by name.
#include "PrincipalFixture.h"

#include "platform/report/PdfTexto.h"
#include "support/Paths.h"

#include <QDir>
#include <QFile>
#include <QPrintPreviewDialog>

using namespace qelt;

namespace {

// Ties a menu command to the base name of its template, without folder or the .qrel ending.
struct TRelatorioCaso {
    const char* chave;
    const char* modelo;
};

// Both the copying of templates and the test for missing ones walk this table, so a report added
// here is covered by the two.
const TRelatorioCaso kRelatoriosPrincipal[] = {
    {"MnListaSPCCCF", "RelRestricoes"},
    {"MnEstoqueNegativo", "RelEstoqueNegativoR"},
    {"MnEstoqueMinimo", "RelEstoqueMinimo"},
    {"MnListaConfEstoque", "RelEstoqueConf"},
    {"MnRelatoriodeEstoqueGrade", "RelEstoqueGrade"},
    {"MnRelatoriodeEstoqueComposicao", "RelEstoqueComposicao"},
};

// Adds a company and a supervisor to the main window fixture, plus helpers that insert products,
// run a report command and pick lines out of the printed text.
class RelatoriosProntos : public PrincipalFixture {
protected:
    void SetUp() override {
        PrincipalFixture::SetUp();
        // Company and user must be there before Abre: the recorded login signs in user 1 and looks
        // its LOGIN up in USUARIOS.
        CriaEmpresa();
        CriaUsuario(1, "ANA");
        // CriaUsuario writes SUPERVISOR as 'N', so it is raised afterwards.
        Exec("UPDATE USUARIOS SET SUPERVISOR = 'S' WHERE CODIGO = 1");
    }
    // Not part of SetUp, because the test for missing templates needs the folder without them.
    void CopiaModelos() {
        QDir().mkpath(db.Folder() + "/Relatorio");
        for (const auto& r : kRelatoriosPrincipal) {
            const QString nome = QString::fromLatin1(r.modelo) + ".qrel";
            // A fatal assertion in a helper leaves the helper only, not the test that called it.
            // The copy also fails if the target is already there, so this can run once per
            // database folder.
            ASSERT_TRUE(
                QFile::copy(test::SourceDir() + "/Relatorio/" + nome, db.Folder() + "/Relatorio/" + nome))
                << r.modelo;
        }
    }
    // Cost 2 and price 5 are fixed, and show up in the reports as 2,00 and 5,00. The bar code is
    // 789 followed by the code padded to ten digits: product 4 gets 7890000000004.
    void Produto(int codigo, const QString& descricao, double qtd, double minimo, const char* ativo = "S",
                 const char* grade = "N", const char* composicao = "N") {
        Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, CODBARRA, UNIDADE, QTD_ATUAL, QTD_MIN, "
             "PR_CUSTO, "
             "PR_VENDA, ATIVO, GRADE, COMPOSICAO) VALUES (:C, 1, :D, :B, 'UN', :Q, :M, 2, 5, :A, :G, :O)",
             {{"C", codigo},
              {"D", descricao},
              {"B", QString("789%1").arg(codigo, 10, 10, QChar('0'))},
              {"Q", qtd},
              {"M", minimo},
              {"A", ativo},
              {"G", grade},
              {"O", composicao}});
    }
    // Runs the command and returns the text of the report its preview showed.
    QString Imprime(const char* chave) {
        QString texto;
        int previas = 0;
        // Called in place of showing a modal dialog. The export happens in here, while the preview
        // is up and frxReport holds the report just prepared; other dialogs are answered with 0
        // and not counted.
        ui::SetModalHandler([&](QDialog& d) {
            if (!qobject_cast<QPrintPreviewDialog*>(&d)) return 0;
            ++previas;
            const QString pdf = db.Folder() + "/" + QString::fromLatin1(chave) + ".pdf";
            principal->frxReport.ExportarPDF(pdf);
            texto = PdfTexto(pdf);
            return 0;
        });
        // Cleared so that the check below sees just the messages of this command.
        messages.script.shown.clear();
        principal->ClicaMenu(QString::fromLatin1(chave));
        // One preview exactly: none means that the command was refused, and the messages printed
        // with the failure say why.
        EXPECT_EQ(previas, 1) << chave << messages.script.Texts().join("|").toStdString();
        EXPECT_TRUE(messages.script.Texts().isEmpty()) << messages.script.Texts().join("|").toStdString();
        // The handler refers to local variables, so it has to be taken out before the function
        // returns.
        ui::SetModalHandler(nullptr);
        return texto;
    }
    // The printed line that holds `inicio`, its runs of spaces made one.
    static QString Linha(const QString& texto, const QString& inicio) {
        // The first line that matches wins, so the search text must not occur earlier in the
        // report. No match gives an empty string, which the tests use to show that a row is
        // absent.
        for (QString l : texto.split('\n'))
            if (l.contains(inicio)) return l.simplified();
        return QString();
    }
};

// Runs without CopiaModelos, so none of the six templates is in the program folder.
TEST_F(RelatoriosProntos, AMissingTemplateIsRefusedByNameAndNothingIsPrinted) {
    Abre();
    int previas = 0;
    ui::SetModalHandler([&](QDialog& d) {
        if (qobject_cast<QPrintPreviewDialog*>(&d)) ++previas;
        return 0;
    });
    for (const auto& r : kRelatoriosPrincipal) {
        const QString chave = QString::fromLatin1(r.chave);
        // offered, never greyed without a word: the click says what is missing
        ASSERT_TRUE(principal->Comandos.Disponivel(chave)) << r.chave;
        messages.script.shown.clear();
        principal->ClicaMenu(chave);
        // One message per click, and a fatal check because the next line reads the first element.
        ASSERT_EQ(messages.script.shown.size(), 1u) << r.chave;
        EXPECT_EQ(messages.script.shown[0].text,
                  QString::fromUtf8(
                      "Modelo de relatório não encontrado: %1/Relatorio/%2.qrel\r\nNada foi impresso.")
                      .arg(db.Folder(), QString::fromLatin1(r.modelo)));
    }
    EXPECT_EQ(previas, 0);

    // an unreadable one is refused too, naming it
    QDir().mkpath(db.Folder() + "/Relatorio");
    QFile f(db.Folder() + "/Relatorio/RelEstoqueMinimo.qrel");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // JSON cut off inside an array, so the file exists and opens but cannot be parsed.
    f.write("{\"bandas\": [");
    f.close();
    messages.script.shown.clear();
    principal->ClicaMenu("MnEstoqueMinimo");
    ASSERT_EQ(messages.script.shown.size(), 1u);
    EXPECT_TRUE(messages.script.shown[0].text.contains("RelEstoqueMinimo.qrel"))
        << messages.script.shown[0].text.toStdString();
    EXPECT_EQ(previas, 0);
}

// Uses one set of rows for all six reports, chosen so that each report has something to show and
// something to leave out.
TEST_F(RelatoriosProntos, EachReportPrintsTheRowsItsQueryGives) {
    CopiaModelos();
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CNPJ, CLI, SPC, CCF, MUNICIPIO, UF, IE, ENDERECO, NUMERO, "
         "BAIRRO) "
         "VALUES (1, 'MARIA DEVEDORA', '111.444.777-35', 'S', 'S', 'N', 'BELEM', 'PA', '', '', '', '')");
    // Not a customer (CLI 'N') and flagged by CCF alone, so the list must take either flag and not
    // ask for a customer.
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CLI, SPC, CCF, IE, ENDERECO, NUMERO, BAIRRO) "
         "VALUES (2, 'JOAO CHEQUE', 'N', 'N', 'S', '', '', '', '')");
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CLI, SPC, CCF, IE, ENDERECO, NUMERO, BAIRRO) "
         "VALUES (3, 'ANA EM DIA', 'S', 'N', 'N', '', '', '', '')");
    // The one product with negative stock. Its minimum of 0 is still above -3, so it belongs to
    // the minimum report as well.
    Produto(1, "ARROZ NEGATIVO", -3, 0);
    Produto(2, "FEIJAO NO MINIMO", 2, 10);
    // Inactive, but with plenty of stock; it returns below as a component of product 6.
    Produto(3, "SAL PARADO", 50, 1, "N");
    // A product with variants, whose stock of 7 equals the 3 and 4 of the two rows that follow.
    Produto(4, "CAMISETA", 7, 1, "S", "S");
    Exec("INSERT INTO PRODUTO_GRADE (CODIGO, FK_PRODUTO, DESCRICAO, QTD, PRECO) VALUES (1, 4, 'AZUL P', 3, "
         "30)");
    Exec("INSERT INTO PRODUTO_GRADE (CODIGO, FK_PRODUTO, DESCRICAO, QTD, PRECO) VALUES (2, 4, 'AZUL M', 4, "
         "32)");
    // Made of two units of product 1 and one of product 2, each with a price of its own in the
    // composition.
    Produto(5, "CESTA BASICA", 4, 1, "S", "N", "S");
    Exec("INSERT INTO PRODUTO_COMPOSICAO (FK_PRODUTO, ID_PRODUTO, QUANTIDADE, PRECO) VALUES (5, 1, 2, 10)");
    Exec("INSERT INTO PRODUTO_COMPOSICAO (FK_PRODUTO, ID_PRODUTO, QUANTIDADE, PRECO) VALUES (5, 2, 1, 8)");
    Produto(6, "KIT LIMPEZA", 1, 1, "S", "N", "S");
    Exec("INSERT INTO PRODUTO_COMPOSICAO (FK_PRODUTO, ID_PRODUTO, QUANTIDADE, PRECO) VALUES (6, 3, 5, 1)");
    Abre();

    const QString restricoes = Imprime("MnListaSPCCCF");
    EXPECT_TRUE(restricoes.contains("LOJA")) << "the company header";
    EXPECT_EQ(Linha(restricoes, "MARIA"), "1 MARIA DEVEDORA 111.444.777-35 BELEM PA S N")
        << restricoes.toStdString();
    // The columns without a value vanish when the spaces are collapsed, leaving just code, name
    // and the two flags.
    EXPECT_EQ(Linha(restricoes, "JOAO"), "2 JOAO CHEQUE N S");
    EXPECT_TRUE(Linha(restricoes, "ANA EM DIA").isEmpty());
    // Two of the three people: the one with neither flag is not counted.
    EXPECT_EQ(Linha(restricoes, "Pessoas:"), "Pessoas: 2");

    const QString negativo = Imprime("MnEstoqueNegativo");
    EXPECT_EQ(Linha(negativo, "ARROZ"), "1 7890000000001 ARROZ NEGATIVO UN -3,000 2,00 5,00")
        << negativo.toStdString();
    EXPECT_TRUE(Linha(negativo, "FEIJAO").isEmpty());
    EXPECT_TRUE(negativo.contains(QString::fromUtf8("ORDERNADO P/ DESCRIÇÃO")));
    EXPECT_EQ(Linha(negativo, "Produtos:"), QString::fromUtf8("Produtos: 1 Quantidade em falta: -3,000"));

    const QString minimo = Imprime("MnEstoqueMinimo");
    // below the minimum: the negative one too; the missing quantity worked out
    EXPECT_EQ(Linha(minimo, "FEIJAO"), "2 FEIJAO NO MINIMO UN 10,000 2,000 8,000 2,00")
        << minimo.toStdString();
    // Columns are minimum, stock, missing and cost: 0 less -3 gives 3,000, as 10 less 2 gives
    // 8,000 for the beans.
    EXPECT_EQ(Linha(minimo, "ARROZ"), "1 ARROZ NEGATIVO UN 0,000 -3,000 3,000 2,00");
    EXPECT_TRUE(Linha(minimo, "SAL").isEmpty());

    const QString conferencia = Imprime("MnListaConfEstoque");
    EXPECT_TRUE(Linha(conferencia, "SAL PARADO").isEmpty()) << "inactive products are not counted";
    // Six products were inserted and one is inactive.
    EXPECT_EQ(Linha(conferencia, "Produtos:"), "Produtos: 5") << conferencia.toStdString();
    EXPECT_EQ(Linha(conferencia, "CAMISETA"), "4 7890000000004 CAMISETA UN 7,000");

    const QString grade = Imprime("MnRelatoriodeEstoqueGrade");
    EXPECT_EQ(Linha(grade, "CAMISETA"), "4 CAMISETA") << grade.toStdString();
    // Quantity and price come from the variant's row, 30,00 here, not from the product's price of
    // 5,00.
    EXPECT_EQ(Linha(grade, "AZUL P"), "AZUL P 3,000 30,00");
    EXPECT_EQ(Linha(grade, "AZUL M"), "AZUL M 4,000 32,00");
    // 3 + 4 from the two variants; with a single such product the grand total is the same.
    EXPECT_EQ(Linha(grade, "Total do produto"), "Total do produto: 7,000");
    EXPECT_EQ(Linha(grade, "Total geral"), "Total geral: 7,000");

    // master and detail: each composed product followed by its own components, no other's
    const QString composicao = Imprime("MnRelatoriodeEstoqueComposicao");
    // Keeps the lines that name a product in the order printed, so the comparison also proves
    // which components stand under which product.
    QStringList linhas;
    for (const QString& l : composicao.split('\n'))
        if (l.contains("CESTA") || l.contains("KIT") || l.contains("ARROZ") || l.contains("FEIJAO") ||
            l.contains("SAL"))
            linhas << l.simplified();
    // A composed product shows its stock and sale price, a component the quantity and price of its
    // composition row: rice appears as 2,000 and 10,00, not with its stock of -3. The inactive
    // salt is listed too, since it is part of the kit.
    EXPECT_EQ(linhas, (QStringList{"5 CESTA BASICA 4,000 5,00", "1 ARROZ NEGATIVO 2,000 10,00",
                                   "2 FEIJAO NO MINIMO 1,000 8,00", "6 KIT LIMPEZA 1,000 5,00",
                                   "3 SAL PARADO 5,000 1,00"}))
        << composicao.toStdString();
    EXPECT_EQ(Linha(composicao, "Produtos compostos"), "Produtos compostos: 2");
}

} // namespace
