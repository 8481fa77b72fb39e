#include "core/screens/configuracoes/FrmSelecionaCertificado.h"

#include "fiscal/core/certificados/DFeSSL.h"
#include "platform/ui/Dialogs.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qelt::core {

TfrmSelecionaCertificado::TfrmSelecionaCertificado(fiscal::TDFeSSL& ssl, QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Selecionar Certificado"));
    auto* v = new QVBoxLayout(this);
    grdCertificados = new QTableWidget(0, 5);
    grdCertificados->setHorizontalHeaderLabels({QStringLiteral("Num.Série"), QStringLiteral("Razão Social"),
                                                QStringLiteral("CNPJ"), QStringLiteral("Validade"),
                                                QStringLiteral("Certificadora")});
    grdCertificados->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdCertificados->setSelectionMode(QAbstractItemView::SingleSelection);
    grdCertificados->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdCertificados->horizontalHeader()->setStretchLastSection(true);
    const fiscal::TListaCertificados& lista = ssl.ListaCertificados();
    for (int i = 0; i < lista.Count(); ++i) {
        const fiscal::TDadosCertificado& c = lista[i];
        if (c.CNPJ.isEmpty()) continue;
        const int linha = grdCertificados->rowCount();
        grdCertificados->insertRow(linha);
        const QString valores[] = {c.NumeroSerie, c.RazaoSocial, c.CNPJ,
                                   c.DataVenc.toString(QStringLiteral("dd/MM/yyyy")), c.Certificadora};
        for (int k = 0; k < 5; ++k)
            grdCertificados->setItem(linha, k, new QTableWidgetItem(valores[k]));
    }
    if (grdCertificados->rowCount() > 0) grdCertificados->selectRow(0);
    v->addWidget(grdCertificados);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(grdCertificados, &QTableWidget::cellDoubleClicked, this, [this](int, int) { accept(); });
    v->addWidget(botoes);
    resize(700, 300);
}

QString TfrmSelecionaCertificado::Serie() const {
    const int linha = grdCertificados->currentRow();
    if (linha < 0) return {};
    return grdCertificados->item(linha, 0)->text();
}

QString TfrmSelecionaCertificado::Escolhe(fiscal::TDFeSSL& ssl, QWidget* owner) {
    ssl.LerCertificadosStore();
    TfrmSelecionaCertificado f(ssl, owner);
    if (ui::ExecModal(f) != QDialog::Accepted) return {};
    return f.Serie();
}

} // namespace qelt::core
