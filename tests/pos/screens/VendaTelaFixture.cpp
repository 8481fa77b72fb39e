/*
 * The fixture builds a small shop in a temporary folder and database for each test and takes it
 * down again afterwards. SetUp works in a fixed order: files and process-wide hooks, then rows
 * written through conn, then Banco.ini, and only then the data module, which is followed by the
 * user, the terminal row and the printing module. Tests write and query through Exec and Sql, and
 * read what was printed through Ler. The hooks are global to the process, so TearDown has to reset
 * them.
 */
#include "VendaTelaFixture.h"

#include "platform/data/Query.h"
#include "platform/os/Os.h"
#include "support/Paths.h"

#include <QDir>
#include <QFile>

using namespace qelt;

void VendaTelaFixture::SetUp() {
    QFile::copy(test::SourceDir() + "/config/Instalacao.ini", db.Folder() + "/Instalacao.ini");
    QDir().mkpath(db.Folder() + "/Relatorio");
    QFile::copy(test::SourceDir() + "/Relatorio/RelAbreCaixa80mm.qrel",
                db.Folder() + "/Relatorio/RelAbreCaixa80mm.qrel");
    // The temporary folder becomes the program folder, so the code under test looks for its files
    // among the copies made above.
    os::SetProgramFolder(db.Folder());
    // A request to end the process does nothing here, otherwise it would end the whole test run.
    os::SetProcessTerminator([](int) {});
    // `ao` is looked up at each call, so a test can set or replace it at any time after SetUp.
    // While it is empty a dialog gets 0, a rejection.
    ui::SetModalHandler([this](QDialog& d) { return ao ? ao(d) : 0; });
    // The counter outlives the fixture, so each test in the process gets its own connection name:
    // "vendatela1", "vendatela2" and so on.
    static int n = 0;
    conn = std::make_unique<data::TConnection>("vendatela" + QString::number(++n));
    conn->SetParams({"SYSDBA", qelt::test::SenhaBanco(), "", "", db.Path()});
    Exec(
        "INSERT INTO EMPRESA (CODIGO, FANTASIA, RAZAO, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, FONE, EMAIL, "
        "CHECA_ESTOQUE_FISCAL, CAIXA_RAPIDO, ID_PLANO_ABERTURA, ID_CAIXA_GERAL, VALOR_SANGRIA) VALUES (1, "
        "'PADARIA "
        "SAO JOAO', 'PADARIA SAO JOAO LTDA', 'RUA DAS FLORES', '120', 'CENTRO', 'BELEM', 'PA', '9133330000', "
        "'loja@exemplo.com', 'S', 'S', 20, 50, 0)");
    Exec("INSERT INTO VENDAS_PARAMETROS (EMPRESA, CLIENTE_PADRAO, VENDEDOR_PADRAO, PREFIXO_BALANCA, "
         "MODELO_BALANCA) "
         "VALUES (1, 1, 1, '2', 1)");
    Exec("INSERT INTO PLANO (DC, CODIGO, DESCRICAO) VALUES ('C', 20, 'ABERTURA')");
    Exec("INSERT INTO PLANO (DC, CODIGO, DESCRICAO) VALUES ('C', 30, 'SANGRIAS')");
    Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO) VALUES (5, 'DINHEIRO', 'D')");
    Exec("INSERT INTO CONTAS (CODIGO, DESCRICAO, TIPO, ATIVO) VALUES (1, 'CAIXA 1', 'S', 'S')");
    Exec("INSERT INTO CONTAS (CODIGO, DESCRICAO, TIPO, ATIVO) VALUES (2, 'CAIXA 2', 'S', 'S')");
    Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, CODBARRA, UNIDADE, PR_VENDA, QTD_ATUAL, ATIVO) "
         "VALUES "
         "(10, 1, 'ARROZ 5KG', '7891000000101', 'UN', 12.50, 20, 'S')");
    Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, CODBARRA, UNIDADE, PR_VENDA, QTD_ATUAL, ATIVO, "
         "SERIAL) "
         "VALUES (11, 1, 'FEIJAO', '7891000000118', 'UN', 8.00, 20, 'S', 'S')");
    Exec("INSERT INTO PRODUTO_SERIAL (CODIGO, ID_PRODUTO, NUMERO_SERIE) VALUES (1, 11, 'S1')");
    Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, CODBARRA, UNIDADE, PR_VENDA, QTD_ATUAL, ATIVO, "
         "GRADE) "
         "VALUES (14, 1, 'CAMISA', '7891000000149', 'UN', 40.00, 6, 'S', 'S')");
    Exec(
        "INSERT INTO PRODUTO_GRADE (CODIGO, FK_PRODUTO, DESCRICAO, QTD, PRECO) VALUES (140, 14, 'P', 1, 40)");
    // The two rows hold 1 + 5 = 6, the same as the product's QTD_ATUAL.
    Exec(
        "INSERT INTO PRODUTO_GRADE (CODIGO, FK_PRODUTO, DESCRICAO, QTD, PRECO) VALUES (141, 14, 'M', 5, 42)");
    // This product has no bar code; tests reach it by its code, its description or a scale label
    // with its prefix.
    Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, UNIDADE, PR_VENDA, QTD_ATUAL, ATIVO, "
         "PREFIXO_BALANCA) "
         "VALUES (15, 1, 'QUEIJO KG', 'KG', 45.90, 10, 'S', '2000123')");
    // Written and closed before TDados is built, so the complete file is on disk by then. Its PATH
    // is the same database conn has just filled.
    QFile banco(db.Folder() + "/Banco.ini");
    banco.open(QIODevice::WriteOnly);
    banco.write("[BD]\r\nUSER=SYSDBA\r\nPASS=" + qelt::test::SenhaBanco().toUtf8() +
                "\r\nPATH=" + db.Path().toUtf8() + "\r\n");
    banco.close();
    dados = std::make_unique<core::TDados>();
    ASSERT_FALSE(dados->vFechaPrograma) << messages.script.Texts().join("|").toStdString();
    // The statement works whether or not user 1 already exists.
    Exec("UPDATE OR INSERT INTO USUARIOS (CODIGO, LOGIN, SUPERVISOR) VALUES (1, 'ANA', 'S') MATCHING "
         "(CODIGO)");
    dados->idEmpresa = 1;
    dados->idUsuario = 1;
    dados->vUsuario = "ANA";
    dados->eSupervisor = true;
    dados->qryEmpresa.Close();
    dados->qryEmpresa.Open();
    dados->qryEmpresa.Locate("CODIGO", 1);
    // The row is keyed by the name dados gives this computer, so it can only be written once dados
    // exists. PORTA is a file path, which is how printed bytes end up where Ler can read them.
    Exec("UPDATE OR INSERT INTO VENDAS_TERMINAIS (NOME, PORTA, MODELO, COLUNAS, TIPOIMPRESSORA, EH_CAIXA) "
         "VALUES (:N, :P, 'EPSON', 48, '2', 'S') MATCHING (NOME)",
         {{"N", dados->NomeTerminal}, {"P", Arquivo("impressora.bin")}});
    impressao = std::make_unique<core::TDMImpressao>(*dados);
}

void VendaTelaFixture::TearDown() {
    // Taken down in the reverse order of building, since impressao was built on *dados.
    impressao.reset();
    dados.reset();
    conn.reset();
    os::SetProcessTerminator(nullptr);
    // The handler holds this fixture's address, so it must not stay installed after the test.
    ui::SetModalHandler(nullptr);
    os::SetProgramFolder(QString());
}

QVariant VendaTelaFixture::Sql(const QString& sql, const QVariantMap& params) {
    return data::ExecScalar(*conn, sql, params);
}

int VendaTelaFixture::Exec(const QString& sql, const QVariantMap& params) {
    return data::ExecStatement(*conn, sql, params);
}

QString VendaTelaFixture::Arquivo(const QString& nome) const {
    return db.Folder() + "/" + nome;
}

QByteArray VendaTelaFixture::Ler(const QString& nome) const {
    QFile f(Arquivo(nome));
    // A missing file and an empty one both give an empty array; the check that nothing was printed
    // relies on this.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
