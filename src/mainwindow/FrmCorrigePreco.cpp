#include "mainwindow/FrmCorrigePreco.h"

#include "core/manutencao/screens/FrmBackup.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/ui/Dialogs.h"
#include "registers/produtos/ServicoCorrigePreco.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>

namespace qelt::mainwindow {

TfrmCorrigePreco::TfrmCorrigePreco(QWidget* parent)
    : QDialog(parent), edtLucro(new QDoubleSpinBox(this)), cbGrupo(new QComboBox(this)),
      btnExecutar(new QPushButton(QStringLiteral("Executar"), this)),
      btnCancelar(new QPushButton(QStringLiteral("Cancelar"), this)), ProgressBar1(new QProgressBar(this)) {
    setWindowTitle(QString::fromUtf8("Ajuste de Preço em Lote"));
    setObjectName(QStringLiteral("frmCorrigePreco"));
    edtLucro->setDecimals(2);
    edtLucro->setRange(-1000000, 1000000);
    edtLucro->setValue(0);
    edtLucro->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("% Lucro"), edtLucro);
    form->addRow(QStringLiteral("Selecione o grupo:"), cbGrupo);
    form->addRow(btnExecutar);
    form->addRow(ProgressBar1);
    form->addRow(btnCancelar);
    btnExecutar->setAutoDefault(false);
    btnCancelar->setAutoDefault(false);
    btnCancelar->setEnabled(false);
    connect(btnExecutar, &QPushButton::clicked, this, [this] { btnExecutarClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { cancelado_ = true; });
    for (const auto& [codigo, descricao] : registers::TServicoCorrigePreco(core::SessaoAtual()).Grupos())
        cbGrupo->addItem(descricao, codigo);
    setFixedSize(sizeHint().expandedTo(QSize(420, 0)));
}

void TfrmCorrigePreco::showEvent(QShowEvent* e) {
    cbGrupo->setCurrentIndex(std::max(0, cbGrupo->findData(0)));
    if (core::Dados) {
        core::Dados->GetComponentes();
    }
    QDialog::showEvent(e);
}

void TfrmCorrigePreco::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TfrmCorrigePreco::btnExecutarClick() {
    {
        core::TfrmBackup backup(core::SessaoAtual()); // offered; the run goes on either way
        ui::ExecModal(backup);
    }
    btnExecutar->setEnabled(false);
    btnCancelar->setEnabled(true);
    executando_ = true;
    struct Reabilita {
        TfrmCorrigePreco* f;
        ~Reabilita() {
            f->btnExecutar->setEnabled(true);
            f->btnCancelar->setEnabled(false);
            f->executando_ = false;
        }
    } reabilita{this};
    const registers::TServicoCorrigePreco servico(core::SessaoAtual());
    const int grupo = cbGrupo->currentData().toInt();
    if (servico.Produtos(grupo).isEmpty()) return;
    ProgressBar1->setMinimum(0);
    ProgressBar1->setValue(0);
    cancelado_ = false;
    const int alterados = servico.Executa(grupo, edtLucro->value(), [this](int feitos, int total) {
        ProgressBar1->setMaximum(total);
        ProgressBar1->setValue(feitos);
        QCoreApplication::processEvents();
        return !cancelado_;
    });
    ui::ShowMessage((cancelado_
                         ? QStringLiteral("Atualização interrompida.\r\nQuantidade de produtos alterados: ")
                         : QStringLiteral("Atualização concluída com sucesso!\r\nQuantidade de produtos "
                                          "alterados: ")) +
                    QString::number(alterados));
}

void TfrmCorrigePreco::reject() {
    // closed during a run: the run stops after its block, then the form closes as asked
    if (executando_) {
        cancelado_ = true;
        return;
    }
    QDialog::reject();
}

} // namespace qelt::mainwindow
