#pragma once
#include "dados/Dados.h"
#include "platform/data/Connection.h"
#include "platform/ui/Dialogs.h"
#include "registers/screens/TelaCadastro.h"
#include "support/TempDatabase.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

class QWidget;

// A started data module on a fresh database: company 1 ("LOJA", in PARAGOMINAS/PA) and
// company 2, user 1 signed in with every right on the register menus, the shipped report
// templates in the program folder and scripted message boxes.
class CadastroFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QVariant Sql(const QString& sql, const QVariantMap& params = {});
    int Exec(const QString& sql, const QVariantMap& params = {});
    // The user's rights on the screens of a menu item.
    void Direitos(const QString& menu, bool incluir, bool editar);
    void PesquisaPorParte(bool ligada);

    // Opens a register as its command does (menu key stored first) and shows it.
    // The fixture owns it (and the tab around it, if any).
    qelt::registers::TTelaCadastro* Abre(const QString& menu);
    // Types into the search box as a user does.
    static void Digita(qelt::registers::TTelaCadastro& tela, const QString& texto);
    // A column of the list as shown, row by row.
    static QStringList Coluna(qelt::registers::TTelaCadastro& tela, const QString& campo);
    static void Tecla(QWidget* w, int tecla, Qt::KeyboardModifiers mod = Qt::NoModifier);
    // Prints the screen's list through its preview into a PDF and returns its text.
    QString ImprimePdf(qelt::registers::TTelaCadastro& tela, int* previas = nullptr);

    qelt::test::TempDatabase db;
    qelt::ui::TScopedMessages messages;
    std::unique_ptr<qelt::data::TConnection> conn;
    std::vector<std::unique_ptr<QWidget>> telas;
    std::unique_ptr<qelt::core::TDados> dados;
};
