/*
 * Builds a running application around a throwaway database before a test and takes it apart
 * afterwards. SetUp redirects the program folder to the temporary directory, seeds the company row
 * and writes Banco.ini before the data module is constructed, so the module finds both when it
 * starts. Modal dialogs are routed by object name to the handlers a test puts in dialogos, and
 * their names are logged in abertos. Sql and Exec work on the fixture's own connection.
 */
#include "CompraTelaFixture.h"

#include "platform/data/Query.h"
#include "platform/os/Os.h"
#include "support/Paths.h"

#include <QDir>
#include <QFile>

using namespace qelt;

void CompraTelaFixture::SetUp() {
    QFile::copy(test::SourceDir() + "/config/Instalacao.ini", db.Folder() + "/Instalacao.ini");
    os::SetProgramFolder(db.Folder());
    // A termination request made through this hook does nothing here, so the test process survives
    // it and the assertion on vFechaPrograma can report the problem.
    os::SetProcessTerminator([](int) {});
    ui::SetModalHandler([this](QDialog& d) {
        abertos << d.objectName();
        auto it = dialogos.find(d.objectName());
        // A dialog without a handler returns 0, which is QDialog::Rejected.
        return it == dialogos.end() ? 0 : it->second(d);
    });
    // The counter outlives the fixture object, so connection names stay distinct within a run:
    // compratela1, compratela2.
    static int n = 0;
    conn = std::make_unique<data::TConnection>("compratela" + QString::number(++n));
    conn->SetParams({"SYSDBA", qelt::test::SenhaBanco(), "", "", db.Path()});
    Exec("INSERT INTO EMPRESA (CODIGO, FANTASIA, RAZAO, CNPJ, UF, LUCRO_PADRAO, ID_CAIXA_GERAL, "
         "ID_PLANO_COMPRA, PESQUISA_POR_PARTE) VALUES (1, 'LOJA', 'LOJA LTDA', '11.222.333/0001-81', 'PA', "
         "0, 5, "
         "6, 'S')");
    QFile banco(db.Folder() + "/Banco.ini");
    banco.open(QIODevice::WriteOnly);
    banco.write("[BD]\r\nUSER=SYSDBA\r\nPASS=" + qelt::test::SenhaBanco().toUtf8() +
                "\r\nPATH=" + db.Path().toUtf8() + "\r\n");
    banco.close();
    dados = std::make_unique<core::TDados>();
    ASSERT_FALSE(dados->vFechaPrograma) << messages.script.Texts().join("|").toStdString();
    dados->idEmpresa = 1;
    // Reopened because idEmpresa was set only after the module had started.
    dados->qryEmpresa.Close();
    dados->qryEmpresa.Open();
    dados->idUsuario = 1;
    for (const char* p :
         {"INSERT INTO PESSOA (CODIGO, RAZAO, UF, FORN, CNPJ, IE, ENDERECO, NUMERO, BAIRRO) VALUES (9, "
          "'DISTRIBUIDORA PARA', 'PA', 'S', '11.111.111/0001-11', '', 'R', '1', 'B')",
          "INSERT INTO PESSOA (CODIGO, RAZAO, UF, FORN, CNPJ, IE, ENDERECO, NUMERO, BAIRRO) VALUES (10, "
          "'ATACADO PAULISTA', 'SP', 'S', '22.222.222/0001-22', '', 'R', '2', 'B')"})
        Exec(QLatin1String(p));
    const char* produtos[] = {"(1, 1, 'S', 'CAFE', '7891000100103', 2.50, 4.00, 60, 10, 'N')",
                              "(2, 1, 'S', 'ACUCAR', '7891000200200', 0, 3.00, 0, 5, 'N')",
                              "(4, 1, 'S', 'CAMISA', '2000000000015', 20, 40, 100, 0, 'S')"};
    for (const char* p : produtos)
        Exec(QStringLiteral(
                 "INSERT INTO PRODUTO (CODIGO, EMPRESA, ATIVO, DESCRICAO, CODBARRA, PR_CUSTO, PR_VENDA, "
                 "MARGEM, QTD_ATUAL, GRADE) VALUES ") +
             QLatin1String(p));
    int g = 41;
    for (const char* t : {"P", "M", "G"})
        Exec("INSERT INTO PRODUTO_GRADE (CODIGO, FK_PRODUTO, DESCRICAO, QTD, PRECO) VALUES (:C, 4, :D, 0, 0)",
             {{"C", g++}, {"D", QLatin1String(t)}});
}

void CompraTelaFixture::TearDown() {
    // The data module goes before the connection, and the modal handler must go too because it
    // captures this.
    dados.reset();
    conn.reset();
    os::SetProcessTerminator(nullptr);
    ui::SetModalHandler(nullptr);
    os::SetProgramFolder(QString());
}

QVariant CompraTelaFixture::Sql(const QString& sql, const QVariantMap& params) {
    return data::ExecScalar(*conn, sql, params);
}

void CompraTelaFixture::Exec(const QString& sql, const QVariantMap& params) {
    data::ExecStatement(*conn, sql, params);
}
