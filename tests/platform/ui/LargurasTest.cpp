#include "platform/ui/ListaPeriodo.h"

#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableWidget>
#include <gtest/gtest.h>

// The sales list gives "Horário" 3% and "Situação" 4% of an 800-pixel floor (24 and 32
// pixels): the share stands where it is wider, the title's width where it is not.
TEST(LargurasProporcionais, AColumnIsNeverNarrowerThanItsMarkedTitle) {
    QTableWidget grade(0, 3);
    grade.setHorizontalHeaderLabels({"Cliente", QString::fromUtf8("Horário"), QString::fromUtf8("Situação")});
    qelt::ui::LargurasProporcionais(&grade, {50, 3, 4}, 0);
    EXPECT_EQ(grade.columnWidth(0), 400); // half of 800: wider than its title
    QFont negrito = grade.horizontalHeader()->font();
    negrito.setBold(true);
    const QFontMetrics medida(negrito);
    // the sort marks the clicked title in bold with ">>" before it
    for (int c : {1, 2}) {
        const QString titulo = ">>" + grade.horizontalHeaderItem(c)->text();
        EXPECT_GE(grade.columnWidth(c), medida.horizontalAdvance(titulo)) << titulo.toStdString();
    }
}
