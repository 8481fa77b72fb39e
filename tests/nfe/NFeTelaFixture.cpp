/*
 * Builds the world the entry form tests run in, and takes it down again. SetUp points the program
 * folder at the test database's folder, hooks modal dialogs and process exit, seeds a company,
 * customers, a product and CFOPs, and creates the data modules the forms work on. Sql and Exec go
 * through a connection of the fixture's own, so tests can change and check rows behind a form's
 * back. The order in SetUp matters, because TDados is created after the ini files and the company
 * row are in place.
 */
#include "NFeTelaFixture.h"

#include "platform/data/Query.h"
#include "platform/os/Os.h"
#include "support/Paths.h"

#include <QFile>

using namespace qelt;

void NFeTelaFixture::SetUp() {
    QFile::copy(test::SourceDir() + "/config/Instalacao.ini", db.Folder() + "/Instalacao.ini");
    os::SetProgramFolder(db.Folder());
    // Keeps a termination request from ending the whole test run; the check on vFechaPrograma
    // below reports a failed start instead.
    os::SetProcessTerminator([](int) {});
    ui::SetModalHandler([this](QDialog& d) {
        abertos << d.objectName();
        auto it = dialogos.find(d.objectName());
        // A dialog without a registered handler is answered with 0, the value of
        // QDialog::Rejected, so nothing waits for a user.
        return it == dialogos.end() ? 0 : it->second(d);
    });
    static int n = 0;
    // The counter gives each test's connection a name of its own: nfetela1, nfetela2 and so on.
    conn = std::make_unique<data::TConnection>("nfetela" + QString::number(++n));
    conn->SetParams({"SYSDBA", qelt::test::SenhaBanco(), "", "", db.Path()});
    Exec("INSERT INTO EMPRESA (CODIGO, FANTASIA, RAZAO, UF, N_INICIAL_NFE, USAR_NUMERO_INICIAL, NFE_SERIE, "
         "PUXA_CFOP_PRODUTO, CRT) VALUES (1, 'LOJA', 'LOJA LTDA', 'PA', 100, 'N', 1, 'N', 3)");
    QFile banco(db.Folder() + "/Banco.ini");
    banco.open(QIODevice::WriteOnly);
    banco.write("[BD]\r\nUSER=SYSDBA\r\nPASS=" + qelt::test::SenhaBanco().toUtf8() +
                "\r\nPATH=" + db.Path().toUtf8() + "\r\n");
    banco.close();
    dados = std::make_unique<core::TDados>();
    // A fatal failure here leaves SetUp at once and the test body is not run, but TearDown still
    // is.
    ASSERT_FALSE(dados->vFechaPrograma) << messages.script.Texts().join("|").toStdString();
    dados->idEmpresa = 1;
    // Reopened after idEmpresa is set, so that the company query runs again for company 1.
    dados->qryEmpresa.Close();
    dados->qryEmpresa.Open();
    dados->idUsuario = 1;
    dmNFe = std::make_unique<dfe::TdmNFe>(nullptr, &dados->Contexto());
    Exec("UPDATE OR INSERT INTO VENDAS_PARAMETROS (EMPRESA, SERIE_NFE, FORMAEMISSAO) VALUES (1, 1, 0) "
         "MATCHING (EMPRESA)");
    for (int cfop : {5102, 6102, 5405, 5656, 5929, 5202, 1202, 2202})
        Exec("INSERT INTO CFOP (CODIGO, DESCRICAO, ATIVO) VALUES (:C, :D, 'S')",
             {{"C", cfop}, {"D", QString::number(cfop)}});
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, UF, CNPJ, CLI, IE, ENDERECO, NUMERO, BAIRRO) VALUES (9, 'JOAO', "
         "'PA', '123.456.789-01', 'S', '', 'R', '1', 'B')");
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, UF, CNPJ, CLI, IE, ENDERECO, NUMERO, BAIRRO) VALUES (10, "
         "'ATACADO PAULISTA', 'SP', '12.345.678/0001-95', 'S', '1', 'R', '2', 'B')");
    // sold to other states too: its interstate situation registered
    Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, ATIVO, DESCRICAO, PR_VENDA, UNIDADE, CST_EXTERNO, "
         "CSOSN_EXTERNO) "
         "VALUES (1, 1, 'S', 'CAFE', 10, 'UN', '000', '102')");
}

void NFeTelaFixture::TearDown() {
    // Goes first because it was built on the context of dados.
    dmNFe.reset();
    dados.reset();
    conn.reset();
    os::SetProcessTerminator(nullptr);
    // The handler captures this fixture, so it must not outlive it.
    ui::SetModalHandler(nullptr);
    os::SetProgramFolder(QString());
}

QVariant NFeTelaFixture::Sql(const QString& sql, const QVariantMap& params) {
    return data::ExecScalar(*conn, sql, params);
}

void NFeTelaFixture::Exec(const QString& sql, const QVariantMap& params) {
    data::ExecStatement(*conn, sql, params);
}

int NFeTelaFixture::NotaGravada(const QString& situacao) {
    // An empty table gives code 1, and with it note number 201.
    const int cod = Sql("SELECT COALESCE(MAX(CODIGO), 0) + 1 FROM NFE_MASTER").toInt();
    Exec("INSERT INTO NFE_MASTER (CODIGO, FKEMPRESA, SERIE, NUMERO, SITUACAO, FINALIDADE, MOVIMENTO, CFOP, "
         "ID_CLIENTE, DATA_EMISSAO, DATA_SAIDA, CNF) VALUES (:C, 1, '1', :N, :S, '0', 'S', 5102, 10, "
         "CURRENT_DATE, CURRENT_DATE, '12345678')",
         {{"C", cod}, {"N", 200 + cod}, {"S", situacao}});
    // The item reuses the note's code as its own, which stays unique because each note gets one
    // item here.
    Exec("INSERT INTO NFE_DETALHE (CODIGO, FKNFE, ITEM, ID_PRODUTO, DESCRICAO, QTD, PRECO, TOTAL) VALUES "
         "(:C, :C, "
         "1, 1, 'CAFE', 1, 10, 10)",
         {{"C", cod}});
    return cod;
}
