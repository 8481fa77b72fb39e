// The receivables list's road to a sale's instalment plan: the plan the current title came
// from opens in the instalment dialog, which generates it again (refusing a plan with
// receipts) and prints its boletos or carnê.
#include "finance/PlanoParcelas.h"
#include "finance/screens/CRParcela.h"
#include "finance/screens/ConsReceber.h"
#include "platform/Exception.h"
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
        refazPlanoDigitado(titulo);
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

// A plan typed here is made again here: its total in the instalments and from the first due
// date asked, nothing touched when one of them is settled.
void TfrmConsReceber::refazPlanoDigitado(int titulo) {
    TServicoPlanoParcelas servico(contexto_.Sessao());
    const auto plano = servico.PlanoDigitadoDoTitulo(titulo);
    if (!plano) {
        ui::ShowMessage(QStringLiteral("O título %1 não faz parte de um plano de parcelas (de uma venda ou "
                                       "lançado aqui em parcelas): não há plano a refazer.")
                            .arg(titulo));
        return;
    }
    const QString caption = QStringLiteral("Refazer parcelas");
    const auto parcelas =
        ui::Messages().InputQuery(caption,
                                  QStringLiteral("Plano de R$ %1 em %2 parcela(s). Número de parcelas:")
                                      .arg(br::FormataReais(br::Reais(plano->Valor)))
                                      .arg(plano->Parcelas),
                                  QString::number(plano->Parcelas), false);
    if (!parcelas) return;
    bool ok = false;
    const int n = parcelas->trimmed().toInt(&ok);
    if (!ok || n <= 0) {
        ui::ShowMessage(QStringLiteral("Digite o numero de parcelas "));
        return;
    }
    const auto vencimento =
        ui::Messages().InputQuery(caption, QStringLiteral("Primeiro vencimento (dd/mm/aaaa):"),
                                  plano->PrimeiroVencimento.toString(QStringLiteral("dd/MM/yyyy")), false);
    if (!vencimento) return;
    const QDate primeiro = QDate::fromString(vencimento->trimmed(), QStringLiteral("dd/MM/yyyy"));
    try {
        servico.RefazPlanoDigitado(*plano, n, primeiro);
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
        return;
    }
    Recarrega();
}

} // namespace qelt::finance
