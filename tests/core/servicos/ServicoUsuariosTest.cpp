/*
 * Checks the rules for saving a user and for the rights each user has on each screen. USUARIOS
 * holds the users, TELAS the screens, and PEMISSOES a row per user and screen with S or N for
 * viewing, inserting, editing and deleting. AjustaPermissoes adds the missing rows, and the other
 * calls then change rows that exist, so tests run it before they flip rights or apply a profile.
 * Sessions for ANA, a supervisor, and BIA, who is not one, show which calls depend on the user
 * behind the session.
 */
#include "core/ServicoUsuarios.h"
#include "ServicoFixture.h"
#include "core/Direitos.h"

using namespace qelt;
using core::TServicoUsuarios;

namespace {

// A login of blanks counts as missing. For an existing user, two empty password fields mean no
// change, but a confirmation without a password is refused.
TEST(ServicoUsuarios, WhatAUserRowNeeds) {
    const struct {
        bool novo;
        const char *login, *senha, *confirmacao;
        const char* mensagem; // empty: accepted
        bool focoSenha;
    } casos[] = {
        {true, "  ", "1", "1", "DIGITE O USUÁRIO!", false},
        {true, "ANA", "", "", "DIGITE A SENHA!", true},
        {true, "ANA", "1", "", "DIGITE A SENHA!", true},
        {true, "ANA", "1", "2", "SENHAS DIGITADAS NAO CONFEREM!", true},
        {true, "ANA", "1", "1", "", false},
        {false, "ANA", "", "", "", false}, // an edit without a new password keeps the old one
        {false, "ANA", "", "2", "DIGITE A SENHA!", true},
    };
    for (const auto& c : casos) {
        const auto recusa = TServicoUsuarios::Conferir(c.novo, c.login, c.senha, c.confirmacao);
        // An accepted case must return no refusal, so there is nothing to dereference below and
        // the loop moves on.
        if (QString::fromUtf8(c.mensagem).isEmpty()) {
            EXPECT_FALSE(recusa) << c.login << c.senha << c.confirmacao;
            continue;
        }
        // ASSERT ends the test here, because the next lines dereference the refusal.
        ASSERT_TRUE(recusa) << c.mensagem;
        EXPECT_EQ(recusa->Mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(recusa->FocoSenha, c.focoSenha) << c.mensagem;
    }
    // The title depends on which rule failed: the plural goes with passwords that differ, the
    // singular with a missing login.
    EXPECT_EQ(TServicoUsuarios::Conferir(true, "A", "1", "2")->Titulo, "ERRO AO INSERIR/ALTERAR USUÁRIOS");
    EXPECT_EQ(TServicoUsuarios::Conferir(true, "", "", "")->Titulo, "ERRO AO INSERIR/ALTERAR USUÁRIO");
}

class ServicoPermissoes : public ServicoFixture {
protected:
    // Starts from two users and two screens with a single rights row: ANA on screen 10, all N.
    // That row shows whether existing rights survive, and the three missing combinations show what
    // new rows receive.
    void SetUp() override {
        ServicoFixture::SetUp();
        Exec("DELETE FROM PEMISSOES");
        Exec("DELETE FROM TELAS");
        Exec("INSERT INTO USUARIOS (CODIGO, LOGIN, SUPERVISOR) VALUES (1, 'ANA', 'S')");
        Exec("INSERT INTO USUARIOS (CODIGO, LOGIN) VALUES (2, 'BIA')");
        Exec("INSERT INTO TELAS (CODIGO, TELA, NOME) VALUES (10, 'MnGrupo', 'Grupo')");
        Exec("INSERT INTO TELAS (CODIGO, TELA, NOME) VALUES (11, 'MnMarca', 'Marca')");
        Exec("INSERT INTO PEMISSOES (FKUSUARIO, FKTELA, VISUALIZAR, INCLUIR, EDITAR, EXCLUIR) "
             "VALUES (1, 10, 'N', 'N', 'N', 'N')");
    }
};

TEST_F(ServicoPermissoes, EveryUserGetsTheMissingScreensAndKeepsItsOwnRights) {
    TServicoUsuarios servico(sessao);
    servico.AjustaPermissoes();
    // Two users times two screens make 4 rows: one was there, three are added.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PEMISSOES").toInt(), 4);
    // ANA is a supervisor, yet her existing N is not raised to S: an existing row is left as it
    // stands.
    EXPECT_EQ(Sql("SELECT INCLUIR FROM PEMISSOES WHERE FKUSUARIO = 1 AND FKTELA = 10").toString(), "N");
    EXPECT_EQ(Sql("SELECT INCLUIR FROM PEMISSOES WHERE FKUSUARIO = 2 AND FKTELA = 11").toString(), "S");
    // Running it again must add no second row for a pair that already has one.
    servico.AjustaPermissoes();
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PEMISSOES").toInt(), 4);

    // The screen is found by its TELA name, the second argument; the first is stored in its GRUPO
    // column.
    servico.UpdateTela("TfrmGrupo", "MnGrupo");
    EXPECT_EQ(Sql("SELECT GRUPO FROM TELAS WHERE CODIGO = 10").toString(), "TfrmGrupo");
}

TEST_F(ServicoPermissoes, AUserSavedAsNewHasNoRightsUntilGiven) {
    TServicoUsuarios servico(sessao);
    servico.AjustaPermissoes();
    data::TQuery usuarios(conn.get());
    usuarios.SetSQL("SELECT * FROM USUARIOS ORDER BY CODIGO");
    usuarios.Open();
    // Appends a user and saves it through Gravar, which also creates the rights rows: the counts
    // below are read before AjustaPermissoes runs again.
    const auto novo = [&](int codigo, const char* login, const char* supervisor) {
        usuarios.Append();
        usuarios.FieldByName("CODIGO").SetAsInteger(codigo);
        usuarios.FieldByName("LOGIN").SetAsString(QString::fromLatin1(login));
        usuarios.FieldByName("SUPERVISOR").SetAsString(QString::fromLatin1(supervisor));
        servico.Gravar(usuarios);
    };
    novo(3, "CAIO", "N");
    novo(4, "DORA", "S");
    EXPECT_FALSE(conn->InTransaction());
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PEMISSOES WHERE FKUSUARIO = 3").toInt(), 2) << "a row per screen";
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PEMISSOES WHERE FKUSUARIO = 3 AND (VISUALIZAR = 'S' OR INCLUIR = 'S' "
                  "OR EDITAR = 'S' OR EXCLUIR = 'S')")
                  .toInt(),
              0)
        << "a new user's rights are empty";
    // The user has two rows here, so having no rights means that no row holds an S, not that rows
    // are missing.
    EXPECT_TRUE(servico.SemDireitos(3));
    servico.AjustaPermissoes(); // the next sign-in keeps them empty
    EXPECT_TRUE(servico.SemDireitos(3));
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PEMISSOES WHERE FKUSUARIO = 4 AND VISUALIZAR = 'S'").toInt(), 2)
        << "a supervisor gets every right";
    // a right given is kept; a screen added later reaches the user as every screen did
    Exec("UPDATE PEMISSOES SET VISUALIZAR = 'S' WHERE FKUSUARIO = 3 AND FKTELA = 10");
    // A single S in one of the four columns is enough to end the state without rights.
    EXPECT_FALSE(servico.SemDireitos(3));
    // Screen 12 has no row for user 3 yet, so AjustaPermissoes creates one with S. Screen 11 has a
    // row and stays at N.
    Exec("INSERT INTO TELAS (CODIGO, TELA, NOME) VALUES (12, 'MnUnidades', 'Unidades')");
    servico.AjustaPermissoes();
    EXPECT_EQ(
        Sql("SELECT VISUALIZAR || INCLUIR FROM PEMISSOES WHERE FKUSUARIO = 3 AND FKTELA = 12").toString(),
        "SS");
    EXPECT_EQ(
        Sql("SELECT VISUALIZAR || INCLUIR FROM PEMISSOES WHERE FKUSUARIO = 3 AND FKTELA = 11").toString(),
        "NN");
}

TEST_F(ServicoPermissoes, TheCashierProfileAndAnItemsRightOpenItsMenu) {
    Exec("DELETE FROM TELAS");
    // NIVEL 0 marks a menu and NIVEL 1 an item, and PAI ties them together: MnProdutos (1, 2)
    // belongs to MnEstoque (0, 2).
    const struct {
        int codigo;
        const char* tela;
        int nivel, pai;
    } telas[] = {{20, "MnAcesso", 0, 0},  {21, "MnTroca", 1, 0},   {22, "MnAlterarSenha", 1, 0},
                 {23, "MnVendas", 0, 1},  {24, "MnPDV", 1, 1},     {25, "MnListadeVendas", 1, 1},
                 {26, "MnEstoque", 0, 2}, {27, "MnProdutos", 1, 2}};
    for (const auto& t : telas)
        Exec("INSERT INTO TELAS (CODIGO, TELA, NOME, NIVEL, PAI) VALUES (:C, :T, :T, :N, :P)",
             {{"C", t.codigo}, {"T", QString::fromLatin1(t.tela)}, {"N", t.nivel}, {"P", t.pai}});
    Exec("INSERT INTO USUARIOS (CODIGO, LOGIN) VALUES (3, 'CAIO')");
    TServicoUsuarios servico(sessao);
    servico.AjustaPermissoes();
    // both as the register leaves a new user: no right
    Exec("UPDATE PEMISSOES SET VISUALIZAR = 'N', INCLUIR = 'N', EDITAR = 'N', EXCLUIR = 'N' WHERE FKUSUARIO "
         "IN (2, 3)");
    servico.AplicaPerfil(2, "Caixa");
    servico.AplicaPerfil(3, "Sem direitos");
    // Lists the screens where the user has at least one right, in code order, with the letters for
    // view, insert, edit and delete. MnAlterarSenha:SNSN means view and edit; a screen with four N
    // is left out.
    auto ver = [this](int usuario) {
        return Sql("SELECT LIST(T.TELA || ':' || P.VISUALIZAR || P.INCLUIR || P.EDITAR || P.EXCLUIR, ' ') "
                   "FROM "
                   "(SELECT * FROM PEMISSOES WHERE FKUSUARIO = :U AND (VISUALIZAR = 'S' OR INCLUIR = 'S' OR "
                   "EDITAR = 'S' OR EXCLUIR = 'S') ORDER BY FKTELA) P JOIN TELAS T ON T.CODIGO = P.FKTELA",
                   {{"U", usuario}})
            .toString();
    };
    // The cashier profile also opens the menus MnAcesso and MnVendas, without which their items
    // could not be reached. MnListadeVendas and the stock menu stay closed.
    EXPECT_EQ(ver(2), "MnAcesso:SNNN MnTroca:SNNN MnAlterarSenha:SNSN MnVendas:SNNN MnPDV:SSSN");
    EXPECT_TRUE(servico.SemDireitos(3));

    // "Ver" ticked on an item opens its menu, which would keep it closed; other rights do not
    data::TQuery q(conn.get());
    // AlternaDireito works on the row the query stands on, here user 3 on MnProdutos.
    q.SetSQL("SELECT * FROM PEMISSOES WHERE FKUSUARIO = 3 AND FKTELA = 27");
    q.Open();
    // The result tells whether a menu was opened as well, not the new value of the right: this
    // call turns EDITAR from N to S and still returns false.
    EXPECT_FALSE(servico.AlternaDireito(q, "EDITAR"));
    EXPECT_EQ(ver(3), "MnProdutos:NNSN");
    // MnProdutos has PAI 2, so its menu MnEstoque receives VISUALIZAR too and the result is true.
    EXPECT_TRUE(servico.AlternaDireito(q, "VISUALIZAR"));
    EXPECT_EQ(ver(3), "MnEstoque:SNNN MnProdutos:SNSN");
    EXPECT_FALSE(servico.AlternaDireito(q, "VISUALIZAR")) << "taking it away leaves the menu";
    EXPECT_EQ(ver(3), "MnEstoque:SNNN MnProdutos:NNSN");

    // The copy uses the same connection and differs in the user alone, so the refusal comes from
    // who is signed in.
    core::TSessao bia = sessao;
    bia.Usuario = 2;
    EXPECT_THROW(TServicoUsuarios(bia).AplicaPerfil(3, "Caixa"), core::ESemDireito);
    // ANA may apply profiles, so this error comes from the unknown profile name.
    EXPECT_THROW(servico.AplicaPerfil(3, "Gerente"), Exception);
    EXPECT_FALSE(conn->InTransaction());
}

TEST_F(ServicoPermissoes, RightsFlippedAndSetForAll) {
    TServicoUsuarios(sessao).AjustaPermissoes();
    data::TQuery q(conn.get());
    // Ordered by screen, so the query opens on screen 10, the row whose rights SetUp stored as N.
    q.SetSQL("SELECT * FROM PEMISSOES WHERE FKUSUARIO = 1 ORDER BY FKTELA");
    q.Open();
    TServicoUsuarios servico(sessao);
    servico.AlternaDireito(q, "EDITAR");
    EXPECT_EQ(Sql("SELECT EDITAR FROM PEMISSOES WHERE FKUSUARIO = 1 AND FKTELA = 10").toString(), "S");
    // Reaches both rows of the query, not just the current one, and no other user's: BIA keeps S
    // on her two screens.
    servico.MarcaTodos(q, "EXCLUIR", false);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PEMISSOES WHERE FKUSUARIO = 1 AND EXCLUIR = 'N'").toInt(), 2);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PEMISSOES WHERE FKUSUARIO = 2 AND EXCLUIR = 'S'").toInt(), 2);
    EXPECT_FALSE(conn->InTransaction());

    // whoever is no supervisor changes no right, whatever screen called the service
    core::TSessao bia = sessao;
    bia.Usuario = 2;
    EXPECT_THROW(TServicoUsuarios(bia).AlternaDireito(q, "EDITAR"), core::ESemDireito);
    EXPECT_THROW(TServicoUsuarios(bia).MarcaTodos(q, "EDITAR", true), core::ESemDireito);
    // Still the S that ANA set, so BIA's two refused calls wrote nothing.
    EXPECT_EQ(Sql("SELECT EDITAR FROM PEMISSOES WHERE FKUSUARIO = 1 AND FKTELA = 10").toString(), "S");
    EXPECT_FALSE(conn->InTransaction());
}

TEST_F(ServicoPermissoes, ANewUserStartsWithoutTheSupervisorsCommands) {
    Exec("INSERT INTO TELAS (CODIGO, TELA, NOME) VALUES (12, 'MnExecuteScript', 'Execute Script')");
    Exec("INSERT INTO TELAS (CODIGO, TELA, NOME) VALUES (13, 'MnPermissoes', 'Permissoes')");
    TServicoUsuarios(sessao).AjustaPermissoes();
    // Returns the four rights as one text in the order view, insert, edit, delete.
    auto ver = [this](int usuario, int tela) {
        return Sql(QStringLiteral("SELECT VISUALIZAR || INCLUIR || EDITAR || EXCLUIR FROM PEMISSOES "
                                  "WHERE FKUSUARIO = %1 AND FKTELA = %2")
                       .arg(usuario)
                       .arg(tela))
            .toString();
    };
    // New rows normally start as SSSS, as on screen 11, but these two commands start as NNNN for a
    // user who is no supervisor.
    EXPECT_EQ(ver(2, 12), "NNNN");
    EXPECT_EQ(ver(2, 13), "NNNN");
    EXPECT_EQ(ver(2, 11), "SSSS");
    EXPECT_EQ(ver(1, 12), "SSSS") << "a supervisor gets them";

    // granted by hand to a user who is no supervisor, the service still refuses
    Exec("UPDATE PEMISSOES SET VISUALIZAR = 'S' WHERE FKUSUARIO = 2");
    core::TSessao bia = sessao;
    bia.Usuario = 2;
    // MnExecuteScript needs both the supervisor flag and the VISUALIZAR right. BIA has the right
    // without the flag and is refused, while MnMarca asks her for the right alone.
    EXPECT_FALSE(core::TServicoDireitos(bia).Pode("MnExecuteScript"));
    EXPECT_TRUE(core::TServicoDireitos(bia).Pode("MnMarca"));
    EXPECT_TRUE(core::TServicoDireitos(sessao).Pode("MnExecuteScript"));
    Exec("UPDATE PEMISSOES SET VISUALIZAR = 'N' WHERE FKUSUARIO = 1 AND FKTELA = 12");
    EXPECT_FALSE(core::TServicoDireitos(sessao).Pode("MnExecuteScript"))
        << "a supervisor needs the right too";
}

} // namespace

namespace {
// Goes back to the first row before reading, so the result does not depend on where the query
// stood; it ends past the last row.
QStringList Coluna(data::TQuery& q, const char* coluna) {
    QStringList valores;
    for (q.First(); !q.Eof(); q.Next())
        valores << q.FieldByName(coluna).AsString();
    return valores;
}
} // namespace

TEST_F(ServicoFixture, UserRegisterOffersActiveTillsAndTheCompanysSellers) {
    // Clears what the new database may already hold, so the lists below contain the test's own
    // rows alone.
    Exec("DELETE FROM VENDEDORES");
    Exec("DELETE FROM CONTAS");
    Exec("INSERT INTO VENDEDORES (CODIGO, EMPRESA, NOME) VALUES (1, 1, 'ZECA')");
    Exec("INSERT INTO VENDEDORES (CODIGO, EMPRESA, NOME) VALUES (2, 2, 'BETO')");
    Exec("INSERT INTO VENDEDORES (CODIGO, EMPRESA, NOME) VALUES (3, 1, 'ALICE')");
    // CAIXA VELHO is inactive and BANCO has another TIPO, so neither is offered. CAIXA B is stored
    // before CAIXA A to show that the list is sorted by description.
    const char* contas[] = {"(1, 1, 'CAIXA B', 'S', 'S')", "(2, 1, 'CAIXA A', 'S', 'S')",
                            "(3, 1, 'CAIXA VELHO', 'S', 'N')", "(4, 1, 'BANCO', 'B', 'S')"};
    for (const char* c : contas)
        Exec(QStringLiteral("INSERT INTO CONTAS (CODIGO, EMPRESA, DESCRICAO, TIPO, ATIVO) VALUES %1").arg(c));

    data::TQuery usuarios, caixas, vendedores;
    // Prepares the three queries but leaves opening to the caller, since the sellers depend on a
    // company that may change.
    TServicoUsuarios(sessao).PreparaCadastro(usuarios, caixas, vendedores);
    caixas.Open();
    EXPECT_EQ(Coluna(caixas, "DESCRICAO"), QStringList({"CAIXA A", "CAIXA B"}));
    for (const auto& [empresa, nomes] :
         {std::pair{1, QStringList{"ALICE", "ZECA"}}, std::pair{2, QStringList{"BETO"}}}) {
        // Closed and opened again so that the query runs with the new company; seller BETO must
        // appear for company 2 alone.
        vendedores.Close();
        vendedores.ParamByName("EMPRESA").SetAsInteger(empresa);
        vendedores.Open();
        EXPECT_EQ(Coluna(vendedores, "NOME"), nomes) << empresa;
    }
}
