/*
 * Inserts one user for the tests, storing the hash from GeraHashSenha instead of the password and
 * writing both flags as 'S' or 'N'.
 */
#include "RegrasFixture.h"

#include "core/screens/acesso/SenhaUsuario.h"

void RegrasFixture::CriaUsuario(int codigo, const QString& login, const QString& senha, bool supervisor,
                                bool ativo) {
    Exec("INSERT INTO USUARIOS (CODIGO, LOGIN, SENHA, ECAIXA, SUPERVISOR, ATIVO) VALUES (:C, :L, :S, 'C', "
         ":SUP, :A)",
         {{"C", codigo},
          {"L", login},
          {"S", qelt::core::GeraHashSenha(senha)},
          {"SUP", supervisor ? "S" : "N"},
          {"A", ativo ? "S" : "N"}});
}
