/*
 * Follows the way from a person to that person's receivables: the list's F9 key, the register's
 * button and the free function all end in one registered hook, which opens the receivables screen
 * in till mode. That screen is modal, so the modal handler looks at it while it is open and stores
 * a snapshot in abertos. The tests then compare the snapshots and check that the till flag is down
 * again once the call has returned.
 */
#include "FinancasFixture.h"
#include "dados/Dados.h"

#include "finance/screens/ConsReceber.h"
#include "registers/pessoas/screens/CadPessoa.h"
#include "registers/pessoas/screens/FinanceiroPessoa.h"
#include "registers/pessoas/screens/Pessoas.h"

#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTableView>

using namespace qelt;

namespace {

// The register's and the list's "Financeiro" through the hook the program sets at start.
class FinanceiroPessoa : public FinancasFixture {
protected:
    // Adds what the base fixture lacks: the people menu with its rights, two customers and three
    // receivables. Code 91 keeps clear of the codes 1 to 5 given to the finance menus.
    void SetUp() override {
        FinancasFixture::SetUp();
        Exec("INSERT INTO TELAS (CODIGO, TELA, NIVEL, PAI, NOME, FLAG) VALUES (91, 'MnPessoas', 1, 0, "
             "'MnPessoas', 'S')");
        Exec("INSERT INTO PEMISSOES (FKUSUARIO, FKTELA, VISUALIZAR, EXCLUIR, EDITAR, INCLUIR, VISIVEL) "
             "VALUES (1, 91, 'S', 'S', 'S', 'S', 'S')");
        for (int c : {7, 8})
            Exec("INSERT INTO PESSOA (CODIGO, EMPRESA, RAZAO, CNPJ, CLI, ATIVO) VALUES (:C, 1, :R, :C2, 'S', "
                 "'S')",
                 {{"C", c}, {"R", c == 7 ? "MARIA" : "ANTONIO"}, {"C2", QString::number(c)}});
        // Receivables 1 and 3 belong to person 7 and receivable 2 to person 8, so a list that is
        // not narrowed to the person shows up at once.
        for (int t = 1; t <= 3; ++t)
            Exec(
                "INSERT INTO CRECEBER (CODIGO, FKCLIENTE, FKEMPRESA, DATA, DTVENCIMENTO, VALOR, VL_RESTANTE, "
                "VRECEBIDO, SITUACAO, TIPO, FLAG) VALUES (:C, :K, 1, CURRENT_DATE, CURRENT_DATE, 10, 10, 0, "
                "'A', 'T', 'N')",
                {{"C", t}, {"K", t == 2 ? 8 : 7}});
        // A number unlike the zero default of Aberto, so finding 42 in vidLote proves that the
        // batch was handed over.
        dados->Lote = 42;
        registers::RegistraFinanceiroPessoa(
            [](QWidget* dono, int pessoa) { finance::AbreConsReceberCaixa(core::Contexto(), dono, pessoa); });
        // Dialogs that do not hold the receivables screen are closed without a record, so the size
        // of abertos counts openings of that screen alone.
        ui::SetModalHandler([this](QDialog& d) {
            auto* tela = d.findChild<finance::TfrmConsReceber*>();
            if (!tela) return 0;
            tela->EsperaFiltro(); // the modal window's loop would bring the rows in
            Aberto a;
            // Both the screen's own mode and the module's flag must be on; the flag has to be read
            // here because it is lowered after the screen closes.
            a.Caixa = tela->ModoCaixa() && dados->vLancamentoCaixa;
            a.Lote = dados->vidLote;
            a.Cliente = tela->cbCliente->currentData().toInt();
            a.Codigos = Coluna(dados->qryCR, "CODIGO");
            a.Novo = !tela->btnNovo->isHidden();
            abertos.append(a);
            return 0;
        });
    }
    // The hook is not part of the fixture object and would otherwise stay registered for the tests
    // that follow.
    void TearDown() override {
        registers::RegistraFinanceiroPessoa(nullptr);
        FinancasFixture::TearDown();
    }
    // What the screen looked like while open. Novo starts as true, the opposite of the expected
    // value, so a field left unfilled cannot pass.
    struct Aberto {
        bool Caixa = false;
        int Lote = 0, Cliente = 0;
        QStringList Codigos;
        bool Novo = true;
    };
    QList<Aberto> abertos;
};

TEST_F(FinanceiroPessoa, ListAndRegisterOpenTheCustomersReceivablesInTillMode) {
    auto* lista = new registers::TfrmPessoas(core::Contexto(), nullptr);
    telas.emplace_back(lista);
    lista->show();
    ASSERT_TRUE(lista->btnFinanceiro->isEnabled());
    ASSERT_TRUE(dados->qryPessoas.Locate("CODIGO", 7));
    Tecla(lista->DBGrid1, Qt::Key_F9);
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_TRUE(abertos[0].Caixa);
    EXPECT_EQ(abertos[0].Lote, 42);
    EXPECT_EQ(abertos[0].Cliente, 7);
    EXPECT_EQ(abertos[0].Codigos, (QStringList{"1", "3"}));
    EXPECT_FALSE(abertos[0].Novo);
    EXPECT_FALSE(dados->vLancamentoCaixa);

    ASSERT_TRUE(dados->qryPessoas.Locate("CODIGO", 8));
    // The register is opened on the record being edited in qryPessoas, so the query is put into
    // edit state first and the edit is cancelled at the end.
    dados->qryPessoas.Edit();
    auto* cadastro = new registers::TfrmCadPessoa(core::Contexto(), nullptr);
    telas.emplace_back(cadastro);
    cadastro->btnFinanceiro->click();
    ASSERT_EQ(abertos.size(), 2);
    EXPECT_EQ(abertos[1].Cliente, 8);
    EXPECT_EQ(abertos[1].Codigos, QStringList{"2"});
    EXPECT_FALSE(dados->vLancamentoCaixa);
    dados->qryPessoas.Cancel();

    // a supplier is no customer of the combo, yet the list is still only its own
    Exec(
        "INSERT INTO PESSOA (CODIGO, EMPRESA, RAZAO, CLI, FORN, ATIVO) VALUES (9, 1, 'FORNECEDOR', 'N', 'S', "
        "'S')");
    registers::AbreFinanceiroPessoa(core::Contexto(), nullptr, 9);
    ASSERT_EQ(abertos.size(), 3);
    // The person's code is still selected although the combo offers customers, and with no
    // receivable of that person the list stays empty instead of showing everyone's.
    EXPECT_EQ(abertos[2].Cliente, 9);
    EXPECT_TRUE(abertos[2].Codigos.isEmpty());
}

TEST_F(FinanceiroPessoa, TillFlagIsPutBackWhenTheScreenFailsAndNoHookLeavesTheButtonOff) {
    // The exception must reach the caller, and the flag must be lowered on the way out; left up,
    // later screens would take themselves to be in till mode.
    registers::RegistraFinanceiroPessoa([](QWidget*, int) { throw std::runtime_error("falhou"); });
    EXPECT_THROW(registers::AbreFinanceiroPessoa(core::Contexto(), nullptr, 7), std::runtime_error);
    EXPECT_FALSE(dados->vLancamentoCaixa);

    registers::RegistraFinanceiroPessoa(nullptr);
    registers::TfrmPessoas lista(core::Contexto(), nullptr);
    lista.show();
    // Without a hook there is nothing to open, so the button is off, and F9, which does not go
    // through the button, must do nothing either.
    EXPECT_FALSE(lista.btnFinanceiro->isEnabled());
    ASSERT_TRUE(dados->qryPessoas.Locate("CODIGO", 7));
    Tecla(lista.DBGrid1, Qt::Key_F9);
    EXPECT_TRUE(abertos.isEmpty());
}

} // namespace
