/*
 * Gives each product test its own company, unit and group on a real database, with the
 * configuration files and the data module the screens depend on. SetUp fills the tables through
 * conn and writes the files before it builds dados, then selects company and user 1. The helpers
 * run SQL on that same connection, open the register under a temporary dialog handler, or type
 * into a field as a user would. TearDown releases both objects and resets the process-wide hooks,
 * so nothing carries over into the next test.
 */
#include "ProdutoFixture.h"

#include "platform/os/Os.h"
#include "support/Paths.h"

#include <QFile>

using namespace qelt;

void ProdutoFixture::SetUp() {
    QFile::copy(test::SourceDir() + "/config/Instalacao.ini", db.Folder() + "/Instalacao.ini");
    os::SetProgramFolder(db.Folder());
    os::SetProcessTerminator([](int) {});
    // Any dialog a test does not expect is answered with 0 at once instead of blocking the run.
    ui::SetModalHandler([](QDialog&) { return 0; });
    static int n = 0;
    // The static counter gives each test in the process a different connection name.
    conn = std::make_unique<data::TConnection>("produtos" + QString::number(++n));
    conn->SetParams({"SYSDBA", qelt::test::SenhaBanco(), "", "", db.Path()});
    Exec("INSERT INTO EMPRESA (CODIGO, FANTASIA, RAZAO, UF, CFOP, CSOSN, CST_ICMS, CST_ENTRADA, CST_SAIDA, "
         "CST_IPI, ALIQ_ICMS, ALIQ_PIS, ALIQ_COF, ALIQ_IPI, CFOP_EXTERNO, CST_EXTERNO, CSOSN_EXTERNO, "
         "LUCRO_PADRAO, CUSTO_PADRAO, BLOQUEAR_ESTOQUE_NEGATIVO, TABELA_PRECO) VALUES (1, 'LOJA', 'LOJA "
         "LTDA', "
         "'PA', '5102', '102', '060', '07', '07', '53', 0, 0, 0, 0, '6102', '060', '102', 30, 0, 'N', 'N')");
    Exec("INSERT INTO UNIDADE (CODIGO, DESCRICAO) VALUES ('UN', 'UNIDADE')");
    Exec("INSERT INTO GRUPO (EMPRESA, CODIGO, DESCRICAO) VALUES (1, 1, 'GERAL')");
    QFile banco(db.Folder() + "/Banco.ini");
    banco.open(QIODevice::WriteOnly);
    banco.write("[BD]\r\nUSER=SYSDBA\r\nPASS=" + qelt::test::SenhaBanco().toUtf8() +
                "\r\nPATH=" + db.Path().toUtf8() + "\r\n");
    banco.close();
    dados = std::make_unique<core::TDados>();
    ASSERT_FALSE(dados->vFechaPrograma) << messages.script.Texts().join("|").toStdString();
    dados->idEmpresa = 1;
    dados->idUsuario = 1;
    dados->qryEmpresa.Close();
    dados->qryEmpresa.Open();
    dados->qryEmpresa.Locate("CODIGO", 1);
}

void ProdutoFixture::TearDown() {
    dados.reset();
    conn.reset();
    os::SetProcessTerminator(nullptr);
    ui::SetModalHandler(nullptr);
    os::SetProgramFolder(QString());
}

QVariant ProdutoFixture::Sql(const QString& sql, const QVariantMap& params) {
    return data::ExecScalar(*conn, sql, params);
}

int ProdutoFixture::Exec(const QString& sql, const QVariantMap& params) {
    return data::ExecStatement(*conn, sql, params);
}

void ProdutoFixture::Empresa(const QString& coluna, const QVariant& valor) {
    Exec("UPDATE EMPRESA SET " + coluna + " = :V WHERE CODIGO = 1", {{"V", valor}});
}

int ProdutoFixture::Abre(int codigo, const std::function<void(registers::TFrmCadProduto&)>& age,
                         const std::function<void(registers::TFrmCadProduto&)>& prepara) {
    ui::SetModalHandler([&](QDialog& d) {
        auto* form = qobject_cast<registers::TFrmCadProduto*>(&d);
        if (!form) return 0;
        form->show();
        if (form->isVisible() && age) age(*form);
        const int r = form->result();
        form->hide();
        return r;
    });
    const int vCod = registers::TFrmCadProduto::Abre(core::Contexto(), codigo, prepara);
    // The handler above refers to this call's arguments, so it must be replaced before the method
    // returns.
    ui::SetModalHandler([](QDialog&) { return 0; });
    return vCod;
}

// Setting the text alone would skip the enter and exit handlers and the write to the field, so
// they are run here in the order a user causes them.
void ProdutoFixture::Digita(core::TZormDBEdit* e, const QString& texto) {
    if (e->OnEnter) e->OnEnter();
    e->setText(texto);
    e->Grava();
    if (e->OnExit) e->OnExit();
}
