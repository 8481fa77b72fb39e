/*
 * Builds the fixed-size, read-only window with the release notes, whose text is compiled into the
 * program and reaches the constructor through the static Notas().
 */
#include "mainwindow/FrmCorrecoes.h"

#include <QTextEdit>
#include <QVBoxLayout>

namespace qelt::mainwindow {

TfrmCorrecoes::TfrmCorrecoes(QWidget* parent) : QDialog(parent) {
    setObjectName("frmCorrecoes");
    setWindowTitle(QString::fromUtf8("Lista de Correções"));
    setFixedSize(640, 480);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName("RichEdit1");
    RichEdit1->setReadOnly(true);
    // Set before the text goes in, because setPlainText inserts with the current character format.
    RichEdit1->setFontFamily(QStringLiteral("Courier New"));
    RichEdit1->setPlainText(Notas());
    layout->addWidget(RichEdit1);
}

// The literals are joined with nothing between them, so each line carries its own line break. A
// new entry goes at the top, its date flush left.
QString TfrmCorrecoes::Notas() {
    return QString::fromUtf8("17/12/2026\n"
                             "    Janela principal com abas, menus por permissão e barra de comandos.\n"
                             "    Programas auxiliares iniciados conforme o terminal.\n"
                             "    Tela inicial com os atalhos mais usados.\n"
                             "\n"
                             "10/12/2026\n"
                             "    Usuários, permissões por tela e troca de senha.\n"
                             "    Atualização automática do banco de dados na abertura.\n");
}

} // namespace qelt::mainwindow
