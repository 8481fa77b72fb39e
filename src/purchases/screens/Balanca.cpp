/*
 * Generates the product load file for a scale, from a dialog where the user picks the model and
 * the folder. The work is done by TServicoBalanca, which reports through a callback that updates
 * the status label and the bar. A standard exception thrown by it becomes an error box, and the
 * success message appears only when the service returns normally.
 */
#include "purchases/screens/Balanca.h"

#include "core/ContextoAplicacao.h"
#include "platform/Exception.h"
#include "platform/devices/VizeCargaBal.h"
#include "platform/ui/Dialogs.h"
#include "purchases/precos/ServicoBalanca.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace qelt::purchases {

TfrmBalanca::TfrmBalanca(core::TContextoAplicacao& contexto, QWidget* parent)
    : QDialog(parent), contexto_(contexto) {
    setObjectName(QStringLiteral("frmBalanca"));
    setWindowTitle(QStringLiteral("Configurações de Balança"));
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    cbxModelo = new QComboBox(this);
    cbxModelo->setObjectName(QStringLiteral("cbxModelo"));
    // only the models whose file this build writes: one offered and refused is no choice
    for (const devices::TVizeCargaBalModelo m : devices::TRegistroCargaBal::ComEscritor())
        cbxModelo->addItem(devices::DescricaoModeloCargaBal(m), int(m));
    cbxModelo->setCurrentIndex(0);
    f->addRow(QStringLiteral("Modelo"), cbxModelo);
    auto* pasta = new QHBoxLayout;
    edtDiretorio = new QLineEdit(this);
    edtDiretorio->setObjectName(QStringLiteral("edtDiretorio"));
    btnDiretorio = new QPushButton(QStringLiteral("..."), this);
    btnDiretorio->setObjectName(QStringLiteral("btnDiretorio"));
    pasta->addWidget(edtDiretorio, 1);
    pasta->addWidget(btnDiretorio);
    f->addRow(QStringLiteral("Diretório onde serão gerados os arquivos"), pasta);
    l->addLayout(f);
    lblNota = new QLabel(
        QStringLiteral(
            "* Só serão gerados os produtos com código balança preenchido no cadastro de produtos."),
        this);
    l->addWidget(lblNota);
    l->addWidget(new QLabel(QStringLiteral("Status"), this));
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    l->addWidget(lblStatus);
    pbProgresso = new QProgressBar(this);
    pbProgresso->setValue(0);
    l->addWidget(pbProgresso);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    btnGerar = new QPushButton(QStringLiteral("Gerar Arquivo"), this);
    btnGerar->setObjectName(QStringLiteral("btnGerar"));
    btnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    for (QPushButton* b : {btnGerar, btnFechar}) {
        // Keeps Enter pressed in another field from triggering these two buttons.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    l->addLayout(botoes);

    // Qt returns an empty string when the user cancels, which is what btnDiretorioClick takes as
    // no choice.
    EscolheDiretorio = [](QWidget* pai) {
        return QFileDialog::getExistingDirectory(
            pai, QStringLiteral("Selecione o diretório onde serão gerados os arquivos:"));
    };
    connect(btnDiretorio, &QPushButton::clicked, this, &TfrmBalanca::btnDiretorioClick);
    connect(btnGerar, &QPushButton::clicked, this, &TfrmBalanca::btnGerarClick);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmBalanca::btnDiretorioClick() {
    // An unset function is treated like a cancelled choice, and in both cases the folder already
    // typed stays.
    const QString escolhido = EscolheDiretorio ? EscolheDiretorio(this) : QString();
    if (!escolhido.isEmpty()) edtDiretorio->setText(escolhido);
}

void TfrmBalanca::btnGerarClick() {
    // The item's data holds the enum value stored when the list was filled, so neither the order
    // nor the text of the items matters here.
    const auto modelo = devices::TVizeCargaBalModelo(cbxModelo->currentData().toInt());
    const auto progresso = [this](const QString& mensagem, int passo, int total) {
        lblStatus->setText(mensagem);
        // The maximum goes first because QProgressBar ignores a value above it: with the default
        // of 100 and a total of 250, step 120 would be lost if it were set before.
        pbProgresso->setMaximum(total);
        pbProgresso->setValue(passo);
        // The thread is busy generating, so a normal update would wait until the end. repaint
        // draws at once and does not process clicks in the middle of the run.
        lblStatus->repaint();
        pbProgresso->repaint();
    };
    try {
        TServicoBalanca(contexto_.Sessao()).Gera(modelo, edtDiretorio->text(), progresso);
    } catch (const std::exception& e) {
        // The application's own Exception carries a QString message; for other exceptions what()
        // is read as UTF-8.
        const auto* ex = dynamic_cast<const Exception*>(&e);
        ui::ShowError(QStringLiteral("Ocorreu o seguinte erro:\n") +
                      (ex ? ex->Message() : QString::fromUtf8(e.what())));
        return;
    }
    ui::ShowMessage(QStringLiteral("Arquivo gerado com sucesso!"));
}

} // namespace qelt::purchases
