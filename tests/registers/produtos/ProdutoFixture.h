#pragma once
#include "core/screens/controles/ZormDBEdit.h"
#include "dados/Dados.h"
#include "platform/ui/Dialogs.h"
#include "registers/produtos/screens/CadProduto.h"
#include "support/TempDatabase.h"

#include <QDialog>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// A started data module on a fresh database with company 1 (margin 30 %, default taxes),
// the unit "UN", group 1 and scripted message boxes.
class ProdutoFixture : public ::testing::Test {
public:
    // Types into an edit and leaves it.
    static void Digita(qelt::core::TZormDBEdit* e, const QString& texto);

protected:
    void SetUp() override;
    void TearDown() override;

    QVariant Sql(const QString& sql, const QVariantMap& params = {});
    int Exec(const QString& sql, const QVariantMap& params = {});
    void Empresa(const QString& coluna, const QVariant& valor);

    // Runs the register's opening contract; `age` drives the shown screen as a user does.
    int Abre(int codigo, const std::function<void(qelt::registers::TFrmCadProduto&)>& age,
             const std::function<void(qelt::registers::TFrmCadProduto&)>& prepara = {});
    QStringList Mensagens() const { return messages.script.Texts(); }

    qelt::test::TempDatabase db;
    qelt::ui::TScopedMessages messages;
    std::unique_ptr<qelt::data::TConnection> conn;
    std::unique_ptr<qelt::core::TDados> dados;
};
