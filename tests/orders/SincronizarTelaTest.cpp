/*
 * Drives the two screens that exchange data with the sales app, using a real MariaDB server as the
 * app's side. SetUp takes a new remote database and writes its settings into CONFIG, where the
 * screens find them. A test then clicks the screen's buttons and compares both ends: Sql reads the
 * local database, Remoto the app's. One test sends registers out and then breaks the password; the
 * other brings an order in.
 */
#include "OrdemTelaFixture.h"
#include "dados/Dados.h"

#include "app/ServidorApp.h"
#include "orders/screens/PedidoWeb.h"
#include "orders/screens/Sincronizar.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

using namespace qelt;

// The screens reach the app through CONFIG's settings, kept enciphered.
class SincronizarTelaTest : public OrdemTelaFixture {
protected:
    void SetUp() override {
        OrdemTelaFixture::SetUp();
        config = ServidorApp::Instancia().NovoBanco();
        Guarda(config);
    }
    // Stores the settings in the form the screens read: the server plain, the other three
    // enciphered. The parameter query is closed and reopened because it would otherwise go on
    // holding the row read before the update.
    void Guarda(const orders::TConfigApp& c) {
        Exec("UPDATE CONFIG SET SERVIDOR_APP = :S, DATABASE_APP = :D, USUARIO_APP = :U, SENHA_APP = :P",
             {{"S", c.Servidor},
              {"D", dados->Crypt("C", c.Database)},
              {"U", dados->Crypt("C", c.Usuario)},
              {"P", dados->Crypt("C", c.Senha)}});
        dados->qryParametro.Close();
        dados->qryParametro.Open();
    }
    // Asks the server through its own command-line client, so the answer does not depend on the
    // connection under test.
    std::string Remoto(const QString& sql) {
        return ServidorApp::Instancia().Consulta(config.Database, sql).toStdString();
    }
    // Holds the settings in plain form, for enciphering again and for naming the remote database.
    orders::TConfigApp config;
};

TEST_F(SincronizarTelaTest, ExecutarPushesTheCheckedRegistersAndReportsAFailure) {
    EXPECT_NE(Sql("SELECT SENHA_APP FROM CONFIG").toString(), config.Senha);
    Exec("UPDATE PESSOA SET EMPRESA = 1");
    orders::TFrmSincronizar f(core::Contexto());
    EXPECT_EQ(f.windowTitle(), "Sincronizar");
    for (QCheckBox* c : {f.chkClientes, f.chkCidades, f.chkProdutos, f.chkVendedores})
        EXPECT_FALSE(c->isChecked());
    // nothing checked: it still connects and runs to the end
    f.btnSalvar->click();
    EXPECT_EQ(f.ProgressBar1->value(), 100);
    EXPECT_EQ(messages.script.Texts().last(), QString::fromUtf8("Sincronização Conluida!"));
    // Counts cannot be negative, so a sum of 0 proves that both tables are empty.
    EXPECT_EQ(Remoto("SELECT (SELECT COUNT(*) FROM pessoa) + (SELECT COUNT(*) FROM produto)"), "0");
    f.chkClientes->setChecked(true);
    f.chkVendedores->setChecked(true);
    f.btnSalvar->click();
    EXPECT_EQ(Remoto("SELECT COUNT(*) FROM pessoa"), "2");
    // Products were left unchecked, so their table must still be empty after the second run.
    EXPECT_EQ(Remoto("SELECT COUNT(*) FROM produto"), "0");
    EXPECT_EQ(Remoto("SELECT nome FROM vendedor"), "ANA");
    EXPECT_TRUE(f.btnSalvar->isEnabled());

    // The same settings with another password: the server is reached but refuses the login.
    Guarda({config.Servidor, config.Database, config.Usuario, "errada"});
    f.btnSalvar->click();
    // Only the beginning is compared, as more text may follow it.
    EXPECT_TRUE(messages.script.Texts().last().startsWith(
        QString::fromUtf8("Erro de conexão com o banco de dados do servidor ")))
        << messages.script.Texts().last().toStdString();
    EXPECT_TRUE(f.btnSalvar->isEnabled());
    // A failed run must leave the button usable and no register's label in bold.
    EXPECT_FALSE(f.chkClientes->font().bold());
}

TEST_F(SincronizarTelaTest, BaixarBringsTheOpenOrdersAndEmptiesTheGrid) {
    // Order 5 belongs to the app's person 1, whose codigolocal 20 is the local client's code. Its
    // one item is 2 x 20 = 40, the same as the order's total.
    ServidorApp::Instancia().Executa(config.Database,
                                     "INSERT INTO pessoa (codigo, tipo, cnpj, razao, codigolocal) VALUES (1, "
                                     "'FÍSICA', '11111111111', 'JOAO APP', "
                                     "20); INSERT INTO orcamento (codigo, data, fk_cliente, situacao, total, "
                                     "subtotal, desconto, fk_vendedor) "
                                     "VALUES (5, '2026-05-02', 1, 'A', 40, 40, 0, 3); INSERT INTO "
                                     "orcamento_item (fk_orcamento, fk_produto, qtd, "
                                     "preco, total) VALUES (5, 3, 2, 20, 40)");
    orders::TFrmPedidoWeb f(core::Contexto());
    EXPECT_EQ(f.windowTitle(), "Pedidos Web");
    EXPECT_EQ(f.DBGrid1->rowCount(), 0); // not read on opening
    f.btnAtualizar->click();
    ASSERT_EQ(f.DBGrid1->rowCount(), 1);
    EXPECT_EQ(f.DBGrid1->item(0, 0)->text() + "|" + f.DBGrid1->item(0, 1)->text() + "|" +
                  f.DBGrid1->item(0, 2)->text(),
              "02/05/2026|JOAO APP|40,00");
    f.btnSalvar->click();
    EXPECT_EQ(messages.script.Texts().last(), QString::fromUtf8("Sincronização Conluida!"));
    EXPECT_EQ(f.DBGrid1->rowCount(), 0);
    // The client was found through codigolocal: the stored name is the local register's, not the
    // JOAO APP the grid showed.
    EXPECT_EQ(Sql("SELECT CLIENTE || '|' || FK_CLIENTE || '|' || TOTAL FROM ORCAMENTO WHERE CODIGO_WEB = 5")
                  .toString(),
              "JOAO DA SILVA|20|40.00");
    // The download also moves the app's order from A to B, so it no longer counts there as open.
    EXPECT_EQ(Remoto("SELECT situacao FROM orcamento WHERE codigo = 5"), "B");
}
