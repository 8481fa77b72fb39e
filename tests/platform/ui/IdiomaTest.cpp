#include "platform/ui/Idioma.h"

#include <QCoreApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QLocale>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

QString SemAtalho(QString t) {
    return t.remove(u'&');
}

// What a new machine shows once the program started: Brazilian dates and Qt's own texts in
// Portuguese (the translations come from the system package scripts/setup.sh installs).
TEST(IdiomaBrasil, DatesStandardButtonsAndFileDialogsInPortuguese) {
    const QLocale antes;
    {
        const qelt::ui::TIdiomaBrasil idioma;
        ASSERT_TRUE(idioma.Traduzido()) << "Qt's Portuguese translations (qtbase_pt_BR.qm) not found: run "
                                           "scripts/setup.sh (package qt6-translations-l10n)";
        EXPECT_EQ(
            QLocale().toString(QDate(2026, 12, 30), QLocale::LongFormat).contains("30 de dezembro de 2026"),
            true)
            << QLocale().toString(QDate(2026, 12, 30), QLocale::LongFormat).toStdString();
        EXPECT_EQ(QLocale().toString(QDate(2026, 12, 30), QLocale::ShortFormat), "30/12/2026");
        EXPECT_EQ(QLocale().toString(1234.5, 'f', 2), "1.234,50");
        QDialogButtonBox botoes(QDialogButtonBox::Cancel | QDialogButtonBox::Open | QDialogButtonBox::Yes);
        EXPECT_EQ(SemAtalho(botoes.button(QDialogButtonBox::Cancel)->text()), "Cancelar");
        EXPECT_EQ(SemAtalho(botoes.button(QDialogButtonBox::Open)->text()), "Abrir");
        EXPECT_EQ(SemAtalho(botoes.button(QDialogButtonBox::Yes)->text()), "Sim");
        EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), "Look in:");
        // the file dialog's type column: a folder is a "Pasta"
        EXPECT_EQ(QFileIconProvider().type(QFileInfo(QDir::tempPath())), "Pasta");
    }
    // the translators go with it; the locale stays the program's
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Look in:");
    QLocale::setDefault(antes);
}

} // namespace
