#pragma once
#include "dados/Dados.h"
#include "platform/ui/Dialogs.h"
#include "support/TempDatabase.h"

#include <QDialog>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// A started data module on a fresh database: company 1 in PA, four CFOPs, three NCMs in
// IBPT and scripted message boxes.
class FiscaisFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QVariant Sql(const QString& sql, const QVariantMap& params = {});
    int Exec(const QString& sql, const QVariantMap& params = {});
    QStringList Mensagens() const { return messages.script.Texts(); }
    void LimpaMensagens() { messages.script.shown.clear(); }
    // Every modal dialog of type T goes to `age`, shown, with its result returned.
    template <class T> void AoAbrir(std::function<int(T&)> age) {
        qelt::ui::SetModalHandler([age](QDialog& d) {
            auto* t = dynamic_cast<T*>(&d);
            if (!t) return 0;
            t->show();
            const int r = age(*t);
            t->hide();
            return r;
        });
    }
    static void Tecla(QWidget* w, int tecla);
    QString PdfDaPrevia(const std::function<void()>& imprime);

    qelt::test::TempDatabase db;
    qelt::ui::TScopedMessages messages;
    std::unique_ptr<qelt::data::TConnection> conn;
    std::unique_ptr<qelt::core::TDados> dados;
};
