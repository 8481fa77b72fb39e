// Child of bench_inicio, the bare side of the whole start: a plain Qt Widgets program linking Qt
// Widgets and Qt Sql alone, one connection and one query (the settings row, every value fetched),
// a maximized main window and a dialog with a field and a button on it, ending when both have been
// painted. Prints the same marks as InicioPrograma. Arguments: the database file; the password in
// QELT_BENCH_SENHA.
#include "InicioMarcas.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVBoxLayout>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) return 2;
    qsizetype validos = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QIBASE");
        db.setUserName("SYSDBA");
        db.setPassword(qEnvironmentVariable("QELT_BENCH_SENHA"));
        db.setDatabaseName(QString::fromLocal8Bit(argv[1]));
        if (!db.open()) return 3;
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec("SELECT * FROM CONFIG")) return 3;
        const int colunas = q.record().count();
        while (q.next())
            for (int i = 0; i < colunas; ++i)
                validos += q.value(i).isValid();
    }
    if (validos == 0) return 3;
    QMainWindow janela;
    janela.setWindowTitle("Qelt ERP");
    qelt::bench::TPrimeiraPintura pJanela(&janela);
    janela.showMaximized();
    QDialog acesso(&janela);
    auto* l = new QVBoxLayout(&acesso);
    l->addWidget(new QLineEdit(&acesso));
    l->addWidget(new QPushButton("Confirma", &acesso));
    qelt::bench::TPrimeiraPintura pAcesso(&acesso);
    acesso.show();
    const bool pintadas = qelt::bench::EsperaPinturas({&pJanela, &pAcesso});
    qelt::bench::Marca("janela", pJanela.ns, 0);
    qelt::bench::Marca("acesso", pAcesso.ns, qelt::bench::RssKb());
    return pintadas ? 0 : 4;
}
