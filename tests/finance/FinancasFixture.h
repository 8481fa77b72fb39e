#pragma once
#include "dados/Dados.h"
#include "platform/data/Connection.h"
#include "platform/ui/Dialogs.h"
#include "support/TempDatabase.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

class QWidget;

// A started data module on a fresh database: company 1 ("LOJA", PARAGOMINAS/PA) and
// company 2, user 1 (not a supervisor) with every right on the finance menus, the shipped
// report templates in the program folder and scripted message boxes.
class FinancasFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QVariant Sql(const QString& sql, const QVariantMap& params = {});
    int Exec(const QString& sql, const QVariantMap& params = {});
    void Direitos(const QString& menu, bool incluir, bool editar, bool excluir = true);
    void ReabreEmpresa();
    // Opens a screen as its command does (menu key stored first) and shows it; the
    // fixture owns it.
    QWidget* Abre(QWidget* tela);
    // Runs the print through the preview into a PDF and returns its text.
    QString ImprimePdf(const std::function<void()>& imprime);
    static void Tecla(QWidget* w, int tecla, Qt::KeyboardModifiers mod = Qt::NoModifier);
    static QStringList Coluna(qelt::data::TDataSet& q, const QString& campo);

    qelt::test::TempDatabase db;
    qelt::ui::TScopedMessages messages;
    std::unique_ptr<qelt::data::TConnection> conn;
    std::vector<std::unique_ptr<QWidget>> telas;
    std::unique_ptr<qelt::core::TDados> dados;
};
