/*
 * Prints both debt-confession layouts to PDF from real queries and checks the text that comes out.
 * The test seeds a customer, a sale and three receivables, opens one query for each data set the
 * layouts name, and for each layout loads the template, registers the data sets, exports and
 * extracts the text with pdftotext. The data sets are registered before the export that reads
 * them.
 */
#include "VendaTelaFixture.h"
#include "platform/report/Relatorio.h"
#include "support/Paths.h"

#include <QFile>
#include <QProcess>

using namespace qelt;

namespace {

// The closing's two debt-confession slips over the sale's receivables, the customer and
// the customer's open balance.
class ConfissaoDividaTela : public VendaTelaFixture {
protected:
    // Needs pdftotext on the path; the final "-" sends the text to standard output. simplified()
    // turns column padding and line breaks into single spaces, so a phrase is found however the
    // layout spaces it. If the tool fails to start the result is empty and the contains checks
    // fail.
    static QString texto(const QString& pdf) {
        QProcess p;
        p.start("pdftotext", {"-layout", pdf, "-"});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput()).simplified();
    }
};

TEST_F(ConfissaoDividaTela, ModelosMostramClienteTitulosESaldo) {
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CNPJ, IE, ENDERECO, NUMERO, BAIRRO, UF) VALUES (9, 'JOAO DA "
         "SILVA', "
         "'529.982.247-25', 'ISENTO', 'RUA B', '7', 'CENTRO', 'PA')");
    Exec("INSERT INTO VENDAS_MASTER (CODIGO, ID_CLIENTE, TOTAL, SITUACAO) VALUES (950, 9, 30, 'A')");
    Exec(
        "INSERT INTO CRECEBER (CODIGO, FK_VENDA, FKCLIENTE, DOC, VALOR, VL_RESTANTE, DTVENCIMENTO, SITUACAO) "
        "VALUES (1, 950, 9, '950/1', 12.5, 12.5, '2026-04-10', 'A')");
    Exec(
        "INSERT INTO CRECEBER (CODIGO, FK_VENDA, FKCLIENTE, DOC, VALOR, VL_RESTANTE, DTVENCIMENTO, SITUACAO) "
        "VALUES (2, 950, 9, '950/2', 17.5, 17.5, '2026-05-10', 'A')");
    // This one belongs to the same customer but to sale 900, so it must stay out of the slip's
    // list and still count in the balance: 12.5 + 17.5 + 40 = 70.
    Exec(
        "INSERT INTO CRECEBER (CODIGO, FK_VENDA, FKCLIENTE, DOC, VALOR, VL_RESTANTE, DTVENCIMENTO, SITUACAO) "
        "VALUES (3, 900, 9, '900/1', 40, 40, '2026-03-10', 'A')");
    // Hands back an open query owned by the caller. The five results live outside the loop, so
    // both layouts print from the same data sets.
    const auto consulta = [&](const QString& sql, const char* param, int valor) {
        auto q = std::make_unique<data::TQuery>(conn.get());
        q->SetSQL(sql);
        q->ParamByName(QLatin1String(param)).SetAsInteger(valor);
        q->Open();
        return q;
    };
    auto cr = consulta("select * from CRECEBER\nwhere\nfk_venda=:id", "id", 950);
    auto cliente = consulta("select * from pessoa p\nwhere p.codigo=:COD", "COD", 9);
    auto total = consulta(
        "select sum(vl_restante) vtotal from CRECEBER\nwhere\nfkcliente=:id  and vl_restante > 0", "id", 9);
    auto empresa = consulta("select * from EMPRESA where CODIGO=:E", "E", 1);
    auto pv = consulta("select * from VENDAS_MASTER where CODIGO=:V", "V", 950);
    for (const char* modelo : {"RelConfissaoDividaA4", "RelConfissaoDividaCupom"}) {
        const QString nome = QString::fromLatin1(modelo);
        // The template is copied into the fixture's folder because LoadFromFile is given only the
        // bare name. QFile::copy does not overwrite, so an existing target would stop the test
        // here.
        ASSERT_TRUE(QFile::copy(test::SourceDir() + "/Relatorio/" + nome + ".qrel",
                                Arquivo("Relatorio/" + nome + ".qrel")));
        report::TRelatorio rel;
        ASSERT_TRUE(rel.LoadFromFile(nome)) << modelo;
        rel.RegistrarDataSet("frxDBCR", *cr);
        rel.RegistrarDataSet("frxDBCliente", *cliente);
        rel.RegistrarDataSet("frxDBCRTotal", *total);
        rel.RegistrarDataSet("frxDBEmpresa", *empresa);
        rel.RegistrarDataSet("frxDBPV", *pv);
        rel.ExportarPDF(Arquivo(nome + ".pdf"));
        const QString t = texto(Arquivo(nome + ".pdf"));
        EXPECT_TRUE(t.contains("CONFISSÃO DE DÍVIDA")) << modelo << t.toStdString();
        EXPECT_TRUE(t.contains("JOAO DA SILVA")) << modelo;
        EXPECT_TRUE(t.contains("VENDA Nº 950")) << modelo;
        EXPECT_TRUE(t.contains("950/1") && t.contains("950/2") && !t.contains("900/1")) << modelo;
        EXPECT_TRUE(t.contains("70,00")) << modelo << t.toStdString(); // the customer's open balance
    }
}

} // namespace
