/*
 * Seeds one TELAS row per transport menu and a matching PEMISSOES row for user 1 with every flag
 * at 'S', on top of what the base fixture sets up. Tests then open a register by its menu key and
 * can replace the parameters of company 1. Opened screens stay in the inherited telas list, so the
 * pointers handed to tests are borrowed.
 */
#pragma once
#include "CadastroFixture.h"

#include "transport/screens/CadastrosTransporte.h"

// The register fixture with every right on the transport menus too.
class TransporteFixture : public CadastroFixture {
protected:
    void SetUp() override {
        CadastroFixture::SetUp();
        int codigo = 100;
        for (const char* menu :
             {"MnCTE", "MnCTEOS", "MnMDFe", "MnVeiculos", "MnTomador", "MnDestinatario", "MnRemetente"}) {
            // Incremented before use, so the codes run from 101 for MnCTE to 107 for MnRemetente.
            ++codigo;
            Exec("INSERT INTO TELAS (CODIGO, TELA, NIVEL, PAI, NOME, FLAG) VALUES (:C, :T, 1, 0, :T, 'S')",
                 {{"C", codigo}, {"T", QString::fromLatin1(menu)}});
            Exec("INSERT INTO PEMISSOES (FKUSUARIO, FKTELA, VISUALIZAR, EXCLUIR, EDITAR, INCLUIR, VISIVEL) "
                 "VALUES (1, :C, 'S', 'S', 'S', 'S', 'S')",
                 {{"C", codigo}});
        }
    }
    // A transport register as its command makes it, shown; the fixture owns it.
    qelt::registers::TTelaCadastro* AbreTransporte(const QString& menu) {
        for (const auto& t : qelt::transport::TelasTransporte()) {
            if (t.Menu != menu) continue;
            dados->aMenu.clear();
            telas.emplace_back(t.Cria(qelt::core::Contexto(), nullptr));
            telas.back()->show();
            return qobject_cast<qelt::registers::TTelaCadastro*>(telas.back().get());
        }
        // ADD_FAILURE doesn't stop the test, so the caller must still check for null.
        ADD_FAILURE() << "no transport register for " << menu.toStdString();
        return nullptr;
    }
    void Parametros(const QString& colunas, const QVariantMap& valores) {
        Exec("DELETE FROM VENDAS_PARAMETROS WHERE EMPRESA = 1");
        QStringList nomes;
        // Placeholders come from the column names: "A, B" gives ":A, :B", so valores needs keys A
        // and B.
        for (const QString& c : colunas.split(','))
            nomes << ":" + c.trimmed();
        Exec("INSERT INTO VENDAS_PARAMETROS (EMPRESA, " + colunas + ") VALUES (1, " + nomes.join(", ") + ")",
             valores);
    }
};
