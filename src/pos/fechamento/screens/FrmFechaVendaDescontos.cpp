// The closing screen's discount and surcharge: the dialog and the boxes.
#include "core/Sessao.h"
#include "core/screens/acesso/FrmSupervisor.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/ui/Dialogs.h"
#include "pos/fechamento/screens/DialogosLancaVenda.h"
#include "pos/fechamento/screens/FrmDescAcres.h"
#include "pos/fechamento/screens/FrmFechaVenda.h"
#include "pos/fechamento/screens/FrmInsereCPF.h"
#include "pos/fechamento/screens/ImpressaoFechaVenda.h"
#include "pos/fechamento/screens/ValorFechaVenda.h"
#include "pos/venda/VendaAberta.h"
#include "pos/venda/screens/TelaVenda.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSpinBox>
#include <QVBoxLayout>

namespace qelt::pos {

void TfrmFechaVenda::actDescontoExecute() {
    if (PageControl1->currentWidget() != TabPrecoNormal)
        return; // the NFC-e issue comes with the finishing commands
    // The figures change, so whatever an earlier conclusion posted goes first.
    if (!passoVenda([this] { servico_.EstornaFinanceiro(venda_); })) return;
    if (const int r = JVDBGrid1->currentRow(); r >= 0 && r < linhas_.size() && linhas_[r].Valor != 0)
        EditaValor(r, 0);
    edtPago->setText(QStringLiteral("0,00"));
    const TSwitchesDesconto sw = servico_.Switches();
    if (!sw.Desconto && !sw.Acrescimo) {
        ui::ShowMessage(QStringLiteral("Função não permitida!\r\nContate o administrador!"));
        return;
    }
    TDescontoVenda d = servico_.LeDesconto(venda_);
    TfrmDescAcres dlg(this);
    dlg.vTotal = d.Subtotal;
    dlg.HabilitaDesconto(sw.Desconto);
    dlg.HabilitaAcrescimo(sw.Acrescimo);
    // only a confirmed dialog gives values: closed any other way, the sale stays as it was
    const bool aceito = ui::ExecModal(dlg) == QDialog::Accepted;
    QStringList memo;
    if (aceito && dlg.vDescv > 0) {
        d.DescontoDado(dlg.vDescv, dlg.vDescp);
        memo << " • DESCONTO - R$ " + br::FormataReais(dlg.vDescv) + "\r\n" +
                    "-  -  -  -  -  -  -  -  -  -  -  -  -  -";
    }
    if (aceito && dlg.vAcresV > 0) {
        d.AcrescimoDado(dlg.vAcresV, dlg.vAcresP);
        memo << " • ACRÉSCIMO - R$ " + br::FormataReais(dlg.vAcresV) + "\r\n";
    }
    if (!memo.isEmpty()) {
        // a refused discount is told and left out of the memo; the boxes below show the sale
        // as it stays
        try {
            servico_.GravaDesconto(venda_, d);
            for (const QString& linha : memo)
                Memo2 << linha;
        } catch (const Exception& e) {
            ui::ShowError(e.Message());
        }
    }
    carregaLinhas();
    mostraDesconto();
    if (sw.PagamentoDinheiro) {
        edtPagar->setText(QString::number(servico_.Totais(venda_).Total, 'f', 2));
        edtPagar->setFocus();
        edtPagar->selectAll();
    } else {
        JVDBGrid1->setFocus();
    }
}

void TfrmFechaVenda::mostraDesconto() {
    const TDescontoVenda d = servico_.LeDesconto(venda_);
    const TSwitchesDesconto sw = servico_.Switches();
    edtPercenutal->setText(br::FormataReais(d.Percentual));
    edtDesconto->setText(br::FormataReais(d.Desconto));
    edtPercentualAcrescimo->setText(br::FormataReais(d.PercentualAcrescimo));
    edtAcrescimo->setText(br::FormataReais(d.Acrescimo));
    // A sale from a service order or quote brings its discount; a switched-off side is not given.
    PnDesconto->setEnabled(sw.Desconto && !d.DeOsOuOrcamento);
    pnACrescimo->setEnabled(sw.Acrescimo);
}

bool TfrmFechaVenda::saiCaixaDesconto(QLineEdit* caixa, double TDescontoVenda::*campo,
                                      void (TDescontoVenda::*regra)(), bool acrescimo) {
    if (acrescimo && !servico_.Switches().Acrescimo) return false;
    TDescontoVenda d = servico_.LeDesconto(venda_);
    d.*campo = std::max(0.0, LeValorFechaVenda(caixa->text()));
    (d.*regra)();
    try {
        servico_.GravaDesconto(venda_, d);
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    }
    mostraDesconto();
    MostraTotais();
    // The lines are checked against the new total from the first one.
    if (caixa_ || acrescimo) {
        carregaLinhas();
        if (JVDBGrid1->rowCount() > 0) JVDBGrid1->setCurrentCell(0, 2);
    }
    return true;
}

void TfrmFechaVenda::edtPercenutalExit() {
    saiCaixaDesconto(edtPercenutal, &TDescontoVenda::Percentual, &TDescontoVenda::SaiPercentualDesconto,
                     false);
}

void TfrmFechaVenda::edtDescontoExit() {
    saiCaixaDesconto(edtDesconto, &TDescontoVenda::Desconto, &TDescontoVenda::SaiValorDesconto, false);
    if (caixa_ && PageControl1->currentWidget() == TabPrecoNormal) {
        if (servico_.Switches().Acrescimo)
            edtPercentualAcrescimo->setFocus();
        else
            focaValorGrade();
    }
}

void TfrmFechaVenda::edtPercentualAcrescimoExit() {
    saiCaixaDesconto(edtPercentualAcrescimo, &TDescontoVenda::PercentualAcrescimo,
                     &TDescontoVenda::SaiPercentualAcrescimo, true);
}

void TfrmFechaVenda::edtAcrescimoExit() {
    if (saiCaixaDesconto(edtAcrescimo, &TDescontoVenda::Acrescimo, &TDescontoVenda::SaiValorAcrescimo,
                         true) &&
        caixa_)
        focaValorGrade();
}

} // namespace qelt::pos
