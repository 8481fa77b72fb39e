/*
 * Shows one shared, read-only window with the ICMS text, which the constructor loads once; Mostra
 * gets the window from Instancia and brings it forward.
 */
#include "registers/produtos/screens/TabelaIcms.h"

#include "registers/produtos/RegrasProduto.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace qelt::registers {

TFrmTabela::TFrmTabela(QWidget* parent) : QDialog(parent) {
    setObjectName("FrmTabela");
    setWindowTitle(QStringLiteral("Informações ICMS"));
    setModal(false);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    Memo1->setPlainText(TextoInformacoesICMS());
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(Memo1);
    resize(640, 480);
}

TFrmTabela& TFrmTabela::Instancia() {
    // QPointer turns null when the window is destroyed, so the next call builds a new one instead
    // of using a dangling pointer.
    static QPointer<TFrmTabela> janela;
    if (!janela) janela = new TFrmTabela(); // lives until the run ends (or the application frees it)
    return *janela;
}

void TFrmTabela::Mostra() {
    TFrmTabela& j = Instancia();
    j.show();
    j.raise();
}

} // namespace qelt::registers
