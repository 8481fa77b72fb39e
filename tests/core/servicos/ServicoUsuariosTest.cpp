#include "core/ServicoUsuarios.h"
#include "ServicoFixture.h"

using namespace qelt;
using core::TServicoUsuarios;

namespace {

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
        if (QString::fromUtf8(c.mensagem).isEmpty()) {
            EXPECT_FALSE(recusa) << c.login << c.senha << c.confirmacao;
            continue;
        }
        ASSERT_TRUE(recusa) << c.mensagem;
        EXPECT_EQ(recusa->Mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(recusa->FocoSenha, c.focoSenha) << c.mensagem;
    }
    EXPECT_EQ(TServicoUsuarios::Conferir(true, "A", "1", "2")->Titulo, "ERRO AO INSERIR/ALTERAR USUÁRIOS");
    EXPECT_EQ(TServicoUsuarios::Conferir(true, "", "", "")->Titulo, "ERRO AO INSERIR/ALTERAR USUÁRIO");
}

class ServicoPermissoes : public ServicoFixture {
protected:
    void SetUp() override {
        ServicoFixture::SetUp();
        Exec("DELETE FROM PEMISSOES");
        Exec("DELETE FROM TELAS");
        Exec("INSERT INTO USUARIOS (CODIGO, LOGIN) VALUES (1, 'ANA')");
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
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PEMISSOES").toInt(), 4);
    EXPECT_EQ(Sql("SELECT INCLUIR FROM PEMISSOES WHERE FKUSUARIO = 1 AND FKTELA = 10").toString(), "N");
    EXPECT_EQ(Sql("SELECT INCLUIR FROM PEMISSOES WHERE FKUSUARIO = 2 AND FKTELA = 11").toString(), "S");
    servico.AjustaPermissoes();
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PEMISSOES").toInt(), 4);

    servico.UpdateTela("TfrmGrupo", "MnGrupo");
    EXPECT_EQ(Sql("SELECT GRUPO FROM TELAS WHERE CODIGO = 10").toString(), "TfrmGrupo");
}

TEST_F(ServicoPermissoes, RightsFlippedAndSetForAll) {
    TServicoUsuarios(sessao).AjustaPermissoes();
    data::TQuery q(conn.get());
    q.SetSQL("SELECT * FROM PEMISSOES WHERE FKUSUARIO = 1 ORDER BY FKTELA");
    q.Open();
    TServicoUsuarios servico(sessao);
    servico.AlternaDireito(q, "EDITAR");
    EXPECT_EQ(Sql("SELECT EDITAR FROM PEMISSOES WHERE FKUSUARIO = 1 AND FKTELA = 10").toString(), "S");
    servico.MarcaTodos(q, "EXCLUIR", false);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PEMISSOES WHERE FKUSUARIO = 1 AND EXCLUIR = 'N'").toInt(), 2);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PEMISSOES WHERE FKUSUARIO = 2 AND EXCLUIR = 'S'").toInt(), 2);
    EXPECT_FALSE(conn->InTransaction());
}

} // namespace
