/*
 * Connects the posting service to its screens by wrapping each dialog in a function that fills it,
 * runs it modally and returns the operator's answer.
 */
#include "pos/fechamento/screens/DialogosLancaVenda.h"

#include "dados/Dados.h"
#include "finance/screens/CRParcela.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/ui/Dialogs.h"
#include "pos/fechamento/ServicoLancaVenda.h"
#include "pos/fechamento/screens/FrmSelParcelas.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>

namespace qelt::pos {

namespace {

bool abreParcelasLanca(core::TContextoAplicacao& contexto, const TPedidoParcelas& p) {
    // Without the data module there is nowhere to read an answer from, so the line counts as
    // cancelled.
    if (!core::Dados) return false;
    finance::TfrmCRParcela f(contexto, QApplication::activeWindow());
    f.edtTotal->setText(br::FormataReaisSemMilhar(p.Valor));
    f.vValor = p.Valor;
    f.idForma = p.Forma;
    f.idVenda = p.Venda;
    f.idCliente = p.Cliente;
    f.idvendedor = p.Vendedor;
    f.edtParcela->setText(p.Parcelas);
    f.edtIntervalo->setText(p.Intervalo);
    f.eOpcao = p.Opcao;
    // Cleared before the dialog opens, so an answer left by an earlier dialog is not taken for
    // this one's.
    contexto.ChamaImpressao(false);
    ui::ExecModal(f);
    return core::Dados->vChamaImpressao;
}

bool abreDepositoLanca(core::TContextoAplicacao& contexto, const TPedidoDeposito& d) {
    if (!core::Dados) return false;
    finance::TFrmContaDeposito f(contexto, QApplication::activeWindow());
    contexto.ChamaImpressao(false);
    f.idCodigo = d.Venda;
    f.idForma = d.Forma;
    f.vValor = d.Valor;
    ui::ExecModal(f);
    return core::Dados->vChamaImpressao;
}

// The board only shows the counts the form allows; the posting keeps the form's count.
int selecionaParcelasLanca(int parcelas) {
    AbreSelParcelas(QApplication::activeWindow(), parcelas);
    return 0;
}

} // namespace

void InstalaDialogosLancamento(core::TContextoAplicacao& contexto, bool novo) {
    // The lambdas keep a reference to contexto, which must therefore outlive the installed
    // dialogs.
    TDialogosLancamento d{[&contexto](const TPedidoParcelas& p) { return abreParcelasLanca(contexto, p); },
                          [&contexto](const TPedidoDeposito& x) { return abreDepositoLanca(contexto, x); },
                          {}};
    // Left empty otherwise, and lancaCartao then skips the question and uses the form's count.
    if (novo) d.SelecionaParcelas = selecionaParcelasLanca;
    DefineDialogosLancamento(d);
}

} // namespace qelt::pos
