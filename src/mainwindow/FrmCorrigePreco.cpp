/*
 * Runs a batch price adjustment from a small dialog and keeps the window alive while it works. The
 * constructor fills the group list, and btnExecutarClick counts the products, offers a backup and
 * hands the group and percentage to TServicoCorrigePreco. The service calls back with its
 * progress, and that callback also pumps the event loop, so a click or Escape can set cancelado_
 * during the run. The pair executando_ and cancelado_ ties the run, the cancel button and reject()
 * together.
 */
#include "mainwindow/FrmCorrigePreco.h"

#include "core/ContextoAplicacao.h"
#include "core/manutencao/screens/FrmBackup.h"
#include "dados/Dados.h"
#include "platform/ui/Dialogs.h"
#include "registers/produtos/ServicoCorrigePreco.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace qelt::mainwindow {

// The context is kept by reference, so it must outlive the dialog.
TfrmCorrigePreco::TfrmCorrigePreco(core::TContextoAplicacao& contexto, QWidget* parent)
    : QDialog(parent), edtLucro(new QDoubleSpinBox(this)), cbGrupo(new QComboBox(this)),
      btnExecutar(new QPushButton(QStringLiteral("Executar"), this)),
      btnCancelar(new QPushButton(QStringLiteral("Cancelar"), this)), ProgressBar1(new QProgressBar(this)),
      lblProgresso(new QLabel(this)), contexto_(contexto) {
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
    lblProgresso->setObjectName(QStringLiteral("lblProgresso"));
    lblProgresso->setWordWrap(true);
    form->addRow(lblProgresso);
    form->addRow(btnCancelar);
    // Without this, Enter typed in the percentage box could press Executar, since buttons in a
    // QDialog are auto-default.
    btnExecutar->setAutoDefault(false);
    btnCancelar->setAutoDefault(false);
    btnCancelar->setEnabled(false);
    connect(btnExecutar, &QPushButton::clicked, this, [this] { btnExecutarClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { cancelado_ = true; });
    // The group's code travels as item data; btnExecutarClick reads it back with currentData(), so
    // the order of the list is free to change.
    for (const auto& [codigo, descricao] : registers::TServicoCorrigePreco(contexto_.Sessao()).Grupos())
        cbGrupo->addItem(descricao, codigo);
    // Measured after the rows and groups are in, so the fixed size fits them; the width is at
    // least 420.
    setFixedSize(sizeHint().expandedTo(QSize(420, 0)));
}

void TfrmCorrigePreco::showEvent(QShowEvent* e) {
    // Each showing goes back to the entry with code 0. findData gives -1 when there is none, and
    // max turns that into the first row.
    cbGrupo->setCurrentIndex(std::max(0, cbGrupo->findData(0)));
    if (core::Dados) {
        core::Dados->GetComponentes();
    }
    QDialog::showEvent(e);
}

void TfrmCorrigePreco::keyPressEvent(QKeyEvent* e) {
    // Escape goes through reject(), which during a run asks for a stop instead of closing.
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TfrmCorrigePreco::btnExecutarClick() {
    const registers::TServicoCorrigePreco servico(contexto_.Sessao());
    const int grupo = cbGrupo->currentData().toInt();
    const int total = int(servico.Produtos(grupo).size());
    // a run with nothing to reprice says so, before any backup is offered
    if (total == 0) {
        ui::ShowMessage(
            QStringLiteral("Nenhum preço foi alterado: o grupo %1 não tem produtos com preço de custo e "
                           "margem para ajustar.")
                .arg(cbGrupo->currentText()));
        return;
    }
    // The count is an upper limit, as products already priced high enough are left alone. The
    // answer only decides whether the backup window opens; the adjustment follows either way.
    if (ui::AskYesNo(QStringLiteral("O ajuste vai alterar o preço de venda de até %1 produto(s) de %2, e não "
                                    "pode ser desfeito.\r\nDeseja fazer uma cópia de segurança (backup) do "
                                    "banco de dados antes?")
                         .arg(total)
                         .arg(cbGrupo->currentText()),
                     QStringLiteral("Backup antes do ajuste de preços"))) {
        core::TfrmBackup backup(contexto_.Sessao());
        ui::ExecModal(backup);
    }
    btnExecutar->setEnabled(false);
    btnCancelar->setEnabled(true);
    executando_ = true;
    // Restores the buttons and the flag on every way out of the method, including an exception
    // thrown by Executa.
    struct Reabilita {
        TfrmCorrigePreco* f;
        ~Reabilita() {
            f->btnExecutar->setEnabled(true);
            f->btnCancelar->setEnabled(false);
            f->executando_ = false;
        }
    } reabilita{this};
    ProgressBar1->setMinimum(0);
    ProgressBar1->setMaximum(total);
    ProgressBar1->setValue(0);
    // A cancelled run leaves the flag true, which would stop the next run at its first callback.
    cancelado_ = false;
    // processEvents lets the bar repaint and delivers a click on Cancelar, whose effect is the
    // false returned here. Executar is disabled by now, so the pumped events cannot start a second
    // run through it.
    const int alterados = servico.Executa(grupo, edtLucro->value(), [this](int feitos, int total) {
        ProgressBar1->setMaximum(total);
        ProgressBar1->setValue(feitos);
        lblProgresso->setText(QStringLiteral("Ajustando preços: %1 de %2 produto(s)").arg(feitos).arg(total));
        QCoreApplication::processEvents();
        return !cancelado_;
    });
    lblProgresso->setText(QStringLiteral("%1 produto(s) com o preço alterado.").arg(alterados));
    // the adjustment only raises prices: "0 alterados" is not a failure, and is said why
    const int mantidos = ProgressBar1->maximum() - alterados;
    // After a cancel the difference would also count products the run never reached, so the note
    // is left out.
    const QString inalterados =
        !cancelado_ && mantidos > 0
            ? QStringLiteral("\r\nO ajuste só aumenta preços: %1 produto(s) já tinham preço igual ou acima "
                             "do calculado e ficaram como estavam.")
                  .arg(mantidos)
            : QString();
    ui::ShowMessage((cancelado_
                         ? QStringLiteral("Atualização interrompida.\r\nQuantidade de produtos alterados: ")
                         : QStringLiteral("Atualização concluída com sucesso!\r\nQuantidade de produtos "
                                          "alterados: ")) +
                    QString::number(alterados) + inalterados);
}

// The window's close button arrives here too, through QDialog::closeEvent.
void TfrmCorrigePreco::reject() {
    // closed during a run: the run stops after its block, then the form closes as asked
    if (executando_) {
        cancelado_ = true;
        return;
    }
    QDialog::reject();
}

} // namespace qelt::mainwindow
