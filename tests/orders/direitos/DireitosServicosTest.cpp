// Every guarded service command, called directly as a cashier who lacks its right.
#include "core/DireitosServicos.h"
#include "core/Direitos.h"
#include "core/SenhaUsuario.h"
#include "core/ServicoConfiguracoes.h"
#include "core/ServicoEmpresa.h"
#include "core/ServicoUsuarios.h"
#include "core/manutencao/Atualizador.h"
#include "core/manutencao/Backup.h"
#include "core/manutencao/ImportacaoPlanilha.h"
#include "finance/LivroCaixa.h"
#include "finance/PlanoParcelas.h"
#include "orders/vendas/ListaVendas.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "pos/devolucao/DevolucaoVenda.h"
#include "pos/venda/ServicoComandosVenda.h"
#include "purchases/estoque/ServicoAcerta.h"
#include "purchases/estoque/ServicoSaldoEstoque.h"
#include "purchases/precos/ServicoAjustaPreco.h"
#include "registers/ServicoCadastro.h"
#include "registers/ServicoTransportadora.h"
#include "registers/pessoas/ServicoPessoa.h"
#include "registers/produtos/ServicoCorrigePreco.h"
#include "registers/produtos/ServicoPrecoEstoque.h"
#include "registers/produtos/ServicoProduto.h"
#include "support/TempDatabase.h"

#include <QDir>
#include <QHash>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace qelt;

namespace {

// User codes. SetUp also writes them as plain numbers in its SQL, so a change here has to be made
// there too.
constexpr int kSupervisor = 1, kCaixa = 2, kPerfilCaixa = 3, kSemDireitos = 4;

// Gives each test a database with one row for the commands to attack and four users of different
// rank: a supervisor, a cashier with the default rights, one with the Caixa profile and one with
// no rights.
class DireitosServicos : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test opens its connection under a new name: direitos1, direitos2 and so on.
        static int n = 0;
        conn = std::make_unique<data::TConnection>("direitos" + QString::number(++n));
        conn->SetParams({"SYSDBA", test::SenhaBanco(), "", "", db.Path()});
        conn->Open();
        Exec("INSERT INTO USUARIOS (CODIGO, LOGIN, SENHA, ECAIXA, SUPERVISOR, ATIVO) VALUES (1, 'CHEFE', :S, "
             "'C', "
             "'S', 'S')",
             {{"S", core::GeraHashSenha("CHEFE123")}});
        Exec("INSERT INTO USUARIOS (CODIGO, LOGIN, SENHA, ECAIXA, SUPERVISOR, ATIVO) VALUES (2, 'CAIXA', :S, "
             "'C', "
             "'N', 'S')",
             {{"S", core::GeraHashSenha("CAIXA123")}});
        // the menu keys the commands name, then every user's default rights on them
        int tela = 0;
        // These keys are listed by hand because the generic register commands get their screen
        // from the call. The loop below adds the screens the commands name themselves, skipping
        // empty names and repeats.
        QStringList telas = {"MnGrupo",    "MnMotorista", "MnContatos",
                             "MnProdutos", "MnAcerta",    "MnAjustaEstoqueFiscal"};
        for (const core::TDireitoServico& d : core::DireitosServicos())
            if (*d.Tela && !telas.contains(QLatin1String(d.Tela))) telas << QLatin1String(d.Tela);
        for (const QString& t : telas)
            Exec("INSERT INTO TELAS (CODIGO, TELA, NOME) VALUES (:C, :T, :T)", {{"C", ++tela}, {"T", t}});
        // a user of the "Caixa" profile and one with no right at all, as the register leaves them
        for (const int u : {kPerfilCaixa, kSemDireitos})
            Exec("INSERT INTO USUARIOS (CODIGO, LOGIN, SENHA, ECAIXA, SUPERVISOR, ATIVO) VALUES (:U, :L, :S, "
                 "'C', 'N', 'S')",
                 {{"U", u}, {"L", "U" + QString::number(u)}, {"S", core::GeraHashSenha("SENHA123")}});
        // Comes after the users and screens are in place, because the rights it creates join the
        // two.
        core::TServicoUsuarios usuarios(Sessao(kSupervisor));
        usuarios.AjustaPermissoes();
        // An UPDATE reaches only rows that exist, so this has to follow AjustaPermissoes. It
        // blanks users 3 and 4; the profile then gives user 3 its rights back, while user 4 keeps
        // none.
        Exec("UPDATE PEMISSOES SET VISUALIZAR = 'N', INCLUIR = 'N', EDITAR = 'N', EXCLUIR = 'N' WHERE "
             "FKUSUARIO "
             "IN (3, 4)");
        usuarios.AplicaPerfil(kPerfilCaixa, "Caixa");

        Exec("INSERT INTO EMPRESA (CODIGO, RAZAO, FANTASIA, CNPJ) VALUES (1, 'LOJA', 'LOJA', "
             "'11222333000181')");
        Exec("INSERT INTO VENDAS_PARAMETROS (EMPRESA, TOKEN) VALUES (1, 'csc')");
        Exec("INSERT INTO VENDAS_TERMINAIS (NOME, SERIE) VALUES ('CAIXA1', 1)");
        // The values are chosen so that a command that slips through shows: both stocks are
        // negative, which zeroing would change, and the price is 12 although cost 10 plus 100 %
        // gives 20.
        Exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO, QTD_ATUAL, QTD_FISCAL, GRUPO, PR_CUSTO, PR_CUSTO2, "
             "MARGEM, "
             "PR_VENDA) VALUES (1, 'ARROZ', -5, -5, 1, 10, 10, 100, 12)");
        Exec("INSERT INTO ACERTA_ESTOQUE (CODIGO, FKPRODUTO, DATA, E_S, QTD_A, QTD_F) "
             "VALUES (1, 1, CURRENT_DATE, 'E', 3, 3)");
        Exec("INSERT INTO GRUPO (EMPRESA, CODIGO, DESCRICAO) VALUES (1, 1, 'BEBIDAS')");
        Exec("INSERT INTO VENDAS_MASTER (CODIGO, FKEMPRESA, SITUACAO) VALUES (1, 1, 'F')");
        Exec("UPDATE OR INSERT INTO CONFIG (CODIGO, TITULO) VALUES (1, 'LOJA') MATCHING (CODIGO)");
        Exec("INSERT INTO CAIXA (CODIGO, EMPRESA, DATA, HISTORICO, ENTRADA, SAIDA) "
             "VALUES (1, 1, CURRENT_DATE, 'SUPRIMENTO', 500, 0)");
        // Sessions carry the connection's pointer, so this one can be made only after conn exists.
        caixa = Sessao(kCaixa);
    }

    core::TSessao Sessao(int usuario) {
        core::TSessao s(conn.get());
        s.Empresa = 1;
        s.Usuario = usuario;
        s.Terminal = "CAIXA1";
        return s;
    }
    void Exec(const QString& sql, const QVariantMap& p = {}) { data::ExecStatement(*conn, sql, p); }
    // What any of the calls below could write.
    QString Estado() {
        // Joins the watched columns into one text, with a bar closing each table, so two states
        // can be compared as strings. A command that writes to a table not listed here would go
        // unnoticed; add its table along with the command.
        QStringList r;
        for (const char* sql : {"SELECT RAZAO, CNPJ FROM EMPRESA", "SELECT TOKEN FROM VENDAS_PARAMETROS",
                                "SELECT NOME, SERIE FROM VENDAS_TERMINAIS",
                                "SELECT CODIGO, QTD_ATUAL, QTD_FISCAL, PR_VENDA, PR_CUSTO FROM PRODUTO",
                                "SELECT CODIGO FROM ACERTA_ESTOQUE", "SELECT CODIGO, DESCRICAO FROM GRUPO",
                                "SELECT CODIGO, SITUACAO FROM VENDAS_MASTER", "SELECT CODIGO FROM PESSOA",
                                "SELECT CODIGO FROM TRANSPORTADORA", "SELECT CODIGO FROM CRECEBER",
                                "SELECT TITULO FROM CONFIG", "SELECT CODIGO, ENTRADA FROM CAIXA"}) {
            data::TQuery q(conn.get());
            q.SetSQL(QString::fromLatin1(sql));
            for (q.Open(); !q.Eof(); q.Next())
                for (int i = 0; i < q.FieldCount(); ++i)
                    r << q.Fields(i).AsString();
            r << "|";
        }
        return r.join(',');
    }
    // A row of the table in the state the command posts: a new one, or the first in edit.
    std::unique_ptr<data::TQuery> Linha(const QString& sql, bool nova, const QVariantMap& valores) {
        // The row is left unposted, in insert or edit state, because posting it is the job of the
        // service under test. With nova false the query must find a row, and the first one is
        // edited.
        auto q = std::make_unique<data::TQuery>(conn.get());
        q->SetSQL(sql);
        q->Open();
        nova ? q->Append() : q->Edit();
        for (auto it = valores.cbegin(); it != valores.cend(); ++it)
            q->FieldByName(it.key()).SetValue(it.value());
        return q;
    }
    // Sets one right of one user. The action is a column name, which cannot be a bound parameter,
    // so it is put into the text. A screen missing from TELAS matches no row and changes nothing,
    // without an error.
    void Direito(int usuario, const QString& tela, const QString& acao, bool sim) {
        Exec(QStringLiteral("UPDATE PEMISSOES SET %1 = :S WHERE FKUSUARIO = :U AND FKTELA = "
                            "(SELECT CODIGO FROM TELAS WHERE TELA = :T)")
                 .arg(acao),
             {{"S", sim ? "S" : "N"}, {"U", usuario}, {"T", tela}});
    }

    // Members are destroyed in reverse order, so the session and the connection go before the
    // database they use.
    test::TempDatabase db;
    std::unique_ptr<data::TConnection> conn;
    core::TSessao caixa;
    QTemporaryDir pasta;
};

// Walks the program's own list of guarded commands and makes each call as users who must be
// refused. A refusal counts only if it is the rights exception, leaves the watched data as it was
// and leaves no transaction open.
TEST_F(DireitosServicos, EveryGuardedCommandRefusesAUserWithoutItsRightAndWritesNothing) {
    using TChamada = std::function<void(const core::TSessao&)>;
    const auto importa = [this](core::TTipoImportacao tipo) {
        return [this, tipo](const core::TSessao& s) {
            // The spreadsheet is never created: the refusal has to come before the file is needed.
            core::TImportacaoPlanilha(tipo, s, {18, 12}, {}).Executa(pasta.filePath("nao-lida.xlsx"));
        };
    };
    const auto cadastro = [this](const QString& sql, bool nova, const QVariantMap& valores,
                                 const QString& tela) {
        // Captures by value because the lambda is called long after cadastro has returned. The row
        // is prepared inside it, so each attempt starts from a fresh, unposted one.
        return [=, this](const core::TSessao& s) {
            auto q = Linha(sql, nova, valores);
            registers::TServicoCadastro(s, tela).Grava(*q);
        };
    };
    // each command with the calls that reach it; the register keys are the menu's
    const QHash<QString, QVector<std::pair<QString, TChamada>>> chamadas = {
        {"Empresa.Grava",
         {{"",
           [this](const core::TSessao& s) {
               auto q = Linha("SELECT * FROM EMPRESA WHERE CODIGO = 1", false, {{"RAZAO", "OUTRA"}});
               core::TServicoEmpresa(s).Gravar(*q, nullptr);
           }}}},
        {"ConfigFiscal.Grava",
         {{"",
           [this](const core::TSessao& s) {
               auto q =
                   Linha("SELECT * FROM VENDAS_PARAMETROS WHERE EMPRESA = 1", false, {{"TOKEN", "outro"}});
               core::TServicoConfiguracoes(s).GravaConfigFiscal({q.get()});
           }}}},
        {"Terminal.Grava",
         {{"",
           [this](const core::TSessao& s) {
               auto q = Linha("SELECT * FROM VENDAS_TERMINAIS", false, {{"SERIE", 9}});
               core::TServicoConfiguracoes(s).GravaTerminal(*q, false);
           }}}},
        {"Terminal.Exclui",
         {{"",
           [this](const core::TSessao& s) {
               data::TQuery q(conn.get());
               q.SetSQL("SELECT * FROM VENDAS_TERMINAIS");
               q.Open();
               core::TServicoConfiguracoes(s).ExcluiTerminal(q);
           }}}},
        {"Atualizacao.Instala",
         {{"",
           [this](const core::TSessao& s) {
               // Neither the package nor the key file exists in the folder, so the right has to be
               // checked before either is wanted.
               core::TAtualizador("http://127.0.0.1:9/atualiza.zip", pasta.path(),
                                  pasta.filePath("publica.pem"))
                   .Instala(s, "Kolvemarte", "Kolvemarte(Backup)");
           }}}},
        {"Backup.Executa",
         {{"",
           [this](const core::TSessao& s) {
               // The target folder does not exist yet; the check at the end of the test would find
               // it if the backup had made it.
               core::TBackup(s, conn->Params(), {}).Executa(pasta.filePath("backup"), "LOJA");
           }}}},
        {"Importacao.Produtos", {{"", importa(core::TTipoImportacao::Produtos)}}},
        {"Importacao.Pessoas", {{"", importa(core::TTipoImportacao::Pessoas)}}},
        {"Importacao.Receber", {{"", importa(core::TTipoImportacao::Receber)}}},
        {"Estoque.AjustaSaldo",
         {{"", [](const core::TSessao& s) { purchases::TServicoSaldoEstoque(s).Recalcula(1); }}}},
        {"Estoque.AjustaSaldoFiscal",
         {{"", [](const core::TSessao& s) { purchases::TServicoSaldoEstoque(s).Recalcula(2); }}}},
        {"Estoque.ZeraNegativos",
         {{"", [](const core::TSessao& s) { purchases::TServicoSaldoEstoque(s).ZeraNegativos(); }}}},
        {"Venda.CancelaFinalizada",
         {{"", [](const core::TSessao& s) { orders::TListaVendas(s).CancelaVenda(1); }}}},
        {"Venda.CancelaDeOutroUsuario",
         {{"",
           [](const core::TSessao& s) {
               pos::TServicoComandosVenda(s).EncerraVenda(1, pos::TDestinoVenda::Cancelada);
           }}}},
        {"Venda.Lista",
         {{"",
           [this](const core::TSessao& s) {
               // Reading the list is guarded as well. The state cannot show a read, so here the
               // exception is the proof.
               data::TQuery q(conn.get());
               orders::TListaVendas(s).PreparaLista(q, {});
           }},
          {"email", [](const core::TSessao& s) { orders::TListaVendas(s).ConfereEmail(); }}}},
        {"Venda.GeraReceber",
         {{"", [](const core::TSessao& s) { orders::TListaVendas(s).ConfereContasReceber(1); }}}},
        {"Venda.GeraNFe", {{"", [](const core::TSessao& s) { orders::TListaVendas(s).GeraNFeDaVenda(1); }}}},
        {"Devolucao.Finaliza",
         {{"",
           [](const core::TSessao& s) {
               // The return has no items, and the refusal must be about the right, not about that.
               pos::TDevolucaoVenda d(s);
               d.Nova();
               d.Finaliza();
           }}}},
        {"Preco.CorrigeLote",
         {{"", [](const core::TSessao& s) { registers::TServicoCorrigePreco(s).Executa(1, 100); }}}},
        {"Preco.GravaGrade",
         {{"",
           [](const core::TSessao& s) {
               purchases::TPrecoLote linha;
               linha.CODIGO = 1;
               linha.PR_CUSTO = 10;
               linha.PR_CUSTO2 = 10;
               linha.MARGEM = 100;
               linha.PR_VENDA = 20;
               // The second argument equals the price now stored, 12, while the line asks for 20.
               purchases::TServicoAjustaPreco(s).Grava(linha, 12);
           }}}},
        {"Preco.AjustaCompra",
         {{"",
           [](const core::TSessao& s) {
               // The figures agree with each other: 2.5 plus 20.4 % is 3.01.
               registers::TServicoPrecoEstoque(s).AjustaPreco(1, 7, 2.5, 0, 3.01, 20.4);
           }}}},
        {"SoftHouse.Grava",
         {{"",
           [this](const core::TSessao& s) {
               auto config = Linha("SELECT * FROM CONFIG", false, {{"TITULO", "OUTRA"}});
               auto empresa = Linha("SELECT * FROM EMPRESA", false, {{"CNPJ", "11444777000161"}});
               auto terminal = Linha("SELECT * FROM VENDAS_TERMINAIS", false, {{"SERIE", 88}});
               core::TServicoConfiguracoes(s).GravaSoftHouse(*config, *empresa, *terminal);
           }}}},
        {"LivroCaixa.Exclui",
         {{"", [](const core::TSessao& s) { finance::TServicoLivroCaixa(s).Exclui(1, 0); }}}},
        {"Receber.RefazPlano",
         {{"",
           [](const core::TSessao& s) {
               // The set-up creates no plan 1, so the refusal cannot depend on finding one.
               finance::TPlanoDigitado plano;
               plano.Plano = 1;
               finance::TServicoPlanoParcelas(s).RefazPlanoDigitado(plano, 2, QDate(2030, 1, 31));
           }}}},
        {"Estoque.ExcluiAcerto",
         {{"MnAcerta", [](const core::TSessao& s) { purchases::TServicoAcerta(s).Exclui(1, 1); }},
          {"MnAjustaEstoqueFiscal",
           [](const core::TSessao& s) { purchases::TServicoAcerta(s).Exclui(1, 2); }}}},
        {"Cadastro.Inclui",
         {{"MnGrupo", cadastro("SELECT * FROM GRUPO", true,
                               {{"EMPRESA", 1}, {"CODIGO", 2}, {"DESCRICAO", "X"}}, "MnGrupo")},
          {"MnMotorista",
           [this](const core::TSessao& s) {
               auto q = Linha("SELECT * FROM TRANSPORTADORA", true, {{"CODIGO", 5}});
               registers::TServicoTransportadora(s).Gravar(*q);
           }},
          {"MnContatos",
           [this](const core::TSessao& s) {
               // Code 5 is not used by the set-up, so an insert that got through would show as an
               // extra row in the state.
               auto q = Linha("SELECT * FROM PESSOA", true, {{"CODIGO", 5}, {"RAZAO", "NOVA"}});
               registers::TServicoPessoa(s).Gravar(*q);
           }},
          {"MnProdutos",
           [this](const core::TSessao& s) {
               auto q = Linha("SELECT * FROM PRODUTO", true, {{"CODIGO", 5}, {"DESCRICAO", "NOVO"}});
               registers::TServicoProduto(s).Gravar(*q);
           }}}},
        {"Cadastro.Edita",
         {{"MnGrupo", cadastro("SELECT * FROM GRUPO", false, {{"DESCRICAO", "OUTRA"}}, "MnGrupo")},
          {"MnProdutos",
           [this](const core::TSessao& s) {
               auto q = Linha("SELECT * FROM PRODUTO", false, {{"DESCRICAO", "OUTRO"}});
               registers::TServicoProduto(s).Gravar(*q);
           }}}},
        {"Cadastro.Exclui",
         {{"MnGrupo",
           [this](const core::TSessao& s) {
               // A delete works on the current row, so this query is opened without going into
               // edit as Linha would.
               data::TQuery q(conn.get());
               q.SetSQL("SELECT * FROM GRUPO");
               // A group is identified by company and code together.
               q.KeyFields = {"EMPRESA", "CODIGO"};
               q.Open();
               registers::TServicoCadastro(s, "MnGrupo").Exclui(q);
           }}}},
    };
    // Taken once, as no call may change it. The rights table is not part of it, so switching
    // rights below does not disturb the comparison.
    const QString antes = Estado();
    // Since the list comes from the program, a command added there fails at the lookup below until
    // a call for it is written in the table above.
    for (const core::TDireitoServico& d : core::DireitosServicos()) {
        SCOPED_TRACE(d.Comando);
        const auto c = chamadas.constFind(QLatin1String(d.Comando));
        ASSERT_NE(c, chamadas.cend()) << "a guarded command the walk does not call";
        for (const auto& [telaChamada, chamada] : *c) {
            SCOPED_TRACE(telaChamada.toStdString());
            // The call's own key counts as the screen only when the command names none, as for the
            // registers; otherwise it is just a label in the trace, like "email".
            const QString tela = *d.Tela ? QString::fromLatin1(d.Tela) : telaChamada;
            // the new cashier's defaults; for a supervisor's command, even with the right itself
            QVector<bool> casos = {false};
            // An ordinary command is tried once, without the right. One reserved for the
            // supervisor is tried a second time with the right granted, which must not be enough.
            if (d.Supervisor) casos << true;
            for (const bool comDireito : casos) {
                // Set explicitly for each case, because the previous command may have left the
                // right on if it uses the same screen.
                Direito(kCaixa, tela, QLatin1String(d.Acao), comDireito);
                try {
                    chamada(caixa);
                    ADD_FAILURE() << "accepted" << (comDireito ? " with the right but no supervisor" : "");
                } catch (const core::ESemDireito& e) {
                    EXPECT_EQ(e.Message(), core::MensagemSemDireito());
                } catch (const std::exception& e) {
                    // A command that breaks on its data has not shown that it checks the right, so
                    // another exception fails the test too.
                    ADD_FAILURE() << "refused for another reason: " << e.what();
                }
                EXPECT_EQ(Estado(), antes);
                // A refusal raised after a transaction was started has to roll it back, or the
                // next call would run inside it.
                EXPECT_FALSE(conn->InTransaction());
            }
            // With the right now on for the cashier, the next two users must still be refused:
            // rights belong to the user, not to the screen.
            Direito(kCaixa, tela, QLatin1String(d.Acao), true);
            // the counter's profile and a user with no right reach none of them
            for (const int usuario : {kPerfilCaixa, kSemDireitos}) {
                SCOPED_TRACE(usuario == kPerfilCaixa ? "perfil Caixa" : "sem direitos");
                // Each call gets a session of its own, differing from the cashier's only in the
                // user.
                EXPECT_THROW(chamada(Sessao(usuario)), core::ESemDireito);
                EXPECT_EQ(Estado(), antes);
                EXPECT_FALSE(conn->InTransaction());
            }
        }
    }
    // The import, update and backup calls all point into this folder.
    EXPECT_TRUE(QDir(pasta.path()).isEmpty()) << "nothing made in the folders either";
}

// A register service built with a key the menu never had guards nothing, so it refuses,
// naming the key, even a supervisor; the right key with the right still writes.
TEST_F(DireitosServicos, ARegisterKeyTheMenuDoesNotKnowIsRefusedByName) {
    // the menu's tree as a sign-in writes it: its top level, then the keys above
    Exec("INSERT INTO TELAS (CODIGO, TELA, NIVEL, PAI, NOME) VALUES (500, 'MnCadastros', 0, 0, 'Cadastros')");
    const QString antes = Estado();
    // The supervisor is included because his rank would otherwise open the command, and a wrong
    // key must stop him as well.
    for (const int usuario : {kCaixa, kSupervisor}) {
        auto q = Linha("SELECT * FROM GRUPO", false, {{"DESCRICAO", "OUTRA"}});
        try {
            registers::TServicoCadastro(Sessao(usuario), "MnInexistente").Grava(*q);
            ADD_FAILURE() << "accepted";
        } catch (const Exception& e) {
            // Looks for the key in the message, so the general refusal text would not be enough
            // here.
            EXPECT_TRUE(e.Message().contains("MnInexistente")) << e.what();
        }
        EXPECT_EQ(Estado(), antes);
    }
    // A new row is needed because those of the loop were dropped unposted.
    auto q = Linha("SELECT * FROM GRUPO", false, {{"DESCRICAO", "OUTRA"}});
    // The same change with the known key goes through, so it was the key that stopped the attempts
    // above.
    registers::TServicoCadastro(Sessao(kSupervisor), "MnGrupo").Grava(*q);
    EXPECT_EQ(data::ExecScalar(*conn, "SELECT DESCRICAO FROM GRUPO").toString(), "OUTRA");
}

// The price services change prices for the supervisor (the batch) and for a user with the
// price screen's edit right (the grid).
TEST_F(DireitosServicos, ThePriceServicesChangePricesWhenTheRightIsThere) {
    // The answer 1 matches the single product of the set-up, whose price goes from 12 to 10 + 100
    // % = 20.
    EXPECT_EQ(registers::TServicoCorrigePreco(Sessao(kSupervisor)).Executa(1, 100), 1);
    EXPECT_DOUBLE_EQ(data::ExecScalar(*conn, "SELECT PR_VENDA FROM PRODUTO").toDouble(), 20.0);
    // Works because SetUp registered this screen from the commands' list; Direito changes only
    // rows that exist.
    Direito(kCaixa, "MnAjustaPreco", "EDITAR", true);
    purchases::TPrecoLote linha;
    linha.CODIGO = 1;
    linha.PR_CUSTO = 10;
    linha.PR_CUSTO2 = 10;
    // 150 % on a cost of 10 gives the 25 asked for below.
    linha.MARGEM = 150;
    linha.PR_VENDA = 25;
    // The second argument is again the stored price, now the 20 left by the batch. The steps build
    // on each other, so their order matters.
    purchases::TServicoAjustaPreco(caixa).Grava(linha, 20);
    EXPECT_DOUBLE_EQ(data::ExecScalar(*conn, "SELECT PR_VENDA FROM PRODUTO").toDouble(), 25.0);
    // a purchase's prices, by the same right
    registers::TServicoPrecoEstoque(caixa).AjustaPreco(1, 7, 10, 0, 13.5, 35);
    // Cost 10 plus 35 % is 13.5, which replaces the grid's 25.
    EXPECT_DOUBLE_EQ(data::ExecScalar(*conn, "SELECT PR_VENDA FROM PRODUTO").toDouble(), 13.5);
}

// The installer's rows for the supervisor, a cash-book row for whoever holds its delete right.
TEST_F(DireitosServicos, TheInstallersRowsAndACashBookDeleteGoThroughWithTheRight) {
    auto config = Linha("SELECT * FROM CONFIG", false, {{"TITULO", "OUTRA"}});
    auto empresa = Linha("SELECT * FROM EMPRESA", false, {{"CNPJ", "11444777000161"}});
    auto terminal = Linha("SELECT * FROM VENDAS_TERMINAIS", false, {{"SERIE", 2}});
    // The three rows arrive in edit state and one call posts them all; the next lines read two of
    // them back.
    core::TServicoConfiguracoes(Sessao(kSupervisor)).GravaSoftHouse(*config, *empresa, *terminal);
    EXPECT_EQ(data::ExecScalar(*conn, "SELECT CNPJ FROM EMPRESA").toString(), "11444777000161");
    EXPECT_EQ(data::ExecScalar(*conn, "SELECT SERIE FROM VENDAS_TERMINAIS").toInt(), 2);
    // No right is granted in this test: the cashier's defaults already include this one, which the
    // walk above has to take away first.
    finance::TServicoLivroCaixa(caixa).Exclui(1, 0);
    EXPECT_EQ(data::ExecScalar(*conn, "SELECT COUNT(*) FROM CAIXA").toInt(), 0);
}

// Follows one finished sale through three releases: a cashier's, a supervisor's with a wrong
// password and a supervisor's with the right one. Only the last cancels it.
TEST_F(DireitosServicos, AFinishedSaleIsCancelledByTheSupervisorOrWithHisPassword) {
    orders::TListaVendas lista(caixa);
    EXPECT_TRUE(lista.PedeSupervisor(1));
    // The password is the cashier's own and correct, so the refusal comes from his rank.
    EXPECT_THROW(lista.CancelaVenda(1, core::TLiberacaoSupervisor{kCaixa, "CAIXA123"}), core::ESemDireito)
        << "a cashier cannot release himself";
    // A wrong password is expected as the general exception type, not specifically as a missing
    // right.
    EXPECT_THROW(lista.CancelaVenda(1, core::TLiberacaoSupervisor{kSupervisor, "ERRADA"}), Exception);
    // Read after both failed attempts, to show that neither moved the sale from F.
    EXPECT_EQ(data::ExecScalar(*conn, "SELECT SITUACAO FROM VENDAS_MASTER").toString(), "F");
    // The session is still the cashier's; the release alone carries the supervisor's authority,
    // for this one call.
    lista.CancelaVenda(1, core::TLiberacaoSupervisor{kSupervisor, "CHEFE123"});
    EXPECT_EQ(data::ExecScalar(*conn, "SELECT SITUACAO FROM VENDAS_MASTER").toString(), "C");
    EXPECT_FALSE(orders::TListaVendas(Sessao(kSupervisor)).PedeSupervisor(1));
}

// "Gerar contas à receber" on a sale its money already paid would count the money twice: refused
// for a supervisor too; a sale sold on credit store still gets its instalments.
TEST_F(DireitosServicos, APaidSaleNeverBecomesAReceivable) {
    Exec("UPDATE VENDAS_MASTER SET TOTAL = 67.68 WHERE CODIGO = 1");
    // Cash of 70 less 2.32 change is 67.68, exactly the sale's total, so the sale counts as paid.
    Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, TIPO, VALOR, TROCO) VALUES (1, 1, 'D', 70, 2.32)");
    const orders::TListaVendas chefe(Sessao(kSupervisor));
    try {
        chefe.ConfereContasReceber(1);
        ADD_FAILURE() << "accepted";
    } catch (const orders::EVendaLista& e) {
        EXPECT_EQ(e.Message(), "Venda já paga (R$ 67,68 de R$ 67,68): não pode gerar contas a receber.");
    }
    // There is one payment row, so no WHERE is needed. The full amount is now of type F, sold on
    // credit, and no longer counts as money received.
    Exec("UPDATE VENDAS_FPG SET TIPO = 'F', TROCO = 0, VALOR = 67.68");
    EXPECT_NO_THROW(chefe.ConfereContasReceber(1));
    // Cash of 67.67 against 67.68 puts the sale just under the limit, and the credit row beside it
    // must not be added to the cash.
    Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, TIPO, VALOR) VALUES (2, 1, 'D', 67.67)");
    EXPECT_NO_THROW(chefe.ConfereContasReceber(1)) << "a cent short in cash is not paid";
}

// The dispatcher's side of the same mend: a new cashier's default rights reach none of the
// commands that rewrite data wholesale.
TEST_F(DireitosServicos, ANewCashierGetsNoWholesaleCommandByDefault) {
    // Some of these screens may already exist from SetUp. Matching on the key updates those
    // instead of doubling them; the others get the highest code plus one.
    for (const char* tela : {"MnTelaNova", "MnSaldo", "MnTabelasCampos", "MnTerminais", "MnBackup"})
        Exec("UPDATE OR INSERT INTO TELAS (CODIGO, TELA, NOME) VALUES ((SELECT COALESCE(MAX(CODIGO), 0) + 1 "
             "FROM "
             "TELAS), :T, :T) MATCHING (TELA)",
             {{"T", QString::fromLatin1(tela)}});
    // Has to run again because rights are stored per screen and the ones just added have none yet.
    core::TServicoUsuarios(core::TSessao(conn.get())).AjustaPermissoes();
    const core::TServicoDireitos caixaDireitos(caixa), chefe(Sessao(kSupervisor));
    // Without this, a cashier who had no rights at all would pass the checks below as well.
    EXPECT_TRUE(caixaDireitos.Pode("MnTelaNova")) << "an ordinary screen stays open to him";
    for (const char* comando : {"MnSaldo", "MnAjustaSaldodeEstoqueFiscal", "MnZeraEstoqueNegativo",
                                "MnTabelasCampos", "MnTerminais", "MnBackup", "MnAtualiza",
                                "dxImportarProdutos", "dxImportarClientes", "dxImportarContasReceber"}) {
        SCOPED_TRACE(comando);
        EXPECT_FALSE(caixaDireitos.Pode(comando));
        // The supervisor's yes shows that the cashier's no comes from his rights and not from a
        // key that nobody can use.
        EXPECT_TRUE(chefe.Pode(comando));
    }
}

} // namespace
