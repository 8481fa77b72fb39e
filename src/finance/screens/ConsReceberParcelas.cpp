// The receivables list's road to a sale's instalment plan: the plan the current title came
// from opens in the instalment dialog, which generates it again (refusing a plan with
// receipts) and prints its boletos or carnê.
#include "finance/PlanoParcelas.h"
#include "finance/screens/CRParcela.h"
#include "finance/screens/ConsReceber.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/ui/Dialogs.h"

#include <QLineEdit>
#include <QPushButton>

namespace qelt::finance {

void TfrmConsReceber::RefazParcelas() {
    if (btnParcelas->isHidden()) return;
    const int titulo = tituloAtual();
    if (titulo == 0) {
        ui::ShowMessage(QStringLiteral("Não existem contas a receber na lista!"));
        return;
    }
    const auto plano = TServicoPlanoParcelas(contexto_.Sessao()).PlanoDoTitulo(titulo);
    if (!plano) {
        ui::ShowMessage(QStringLiteral("O título %1 não veio do plano de parcelas de uma venda: não há plano "
                                       "a refazer.")
                            .arg(titulo));
        return;
    }
    contexto_.ChamaImpressao(false);
    TfrmCRParcela f(contexto_, this);
    f.ModuloCobranca = ModuloCobranca;
    f.eOpcao = plano->Opcao;
    f.idVenda = plano->Venda;
    f.idForma = plano->Forma;
    f.idCliente = plano->Cliente;
    f.idvendedor = plano->Vendedor;
    f.vValor = br::Reais(plano->Valor);
    f.edtTotal->setText(br::FormataReaisSemMilhar(f.vValor));
    f.edtParcela->setText(QString::number(plano->Parcelas));
    f.edtIntervalo->setText(QString::number(plano->Intervalo));
    ui::ExecModal(f);
    Recarrega();
}

} // namespace qelt::finance
