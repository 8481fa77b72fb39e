#pragma once
#include "core/Sessao.h"
#include "pos/fechamento/ServicoFechaVenda.h"

#include <QString>
#include <functional>

namespace qelt::pos {

// What the instalment dialog is handed for one payment line.
struct TPedidoParcelas {
    int Venda = 0, Forma = 0, Cliente = 0, Vendedor = 0;
    double Valor = 0;
    QString Parcelas, Intervalo; // the form's PARCELAS and INTERVALO as text
    QString Opcao;               // "Q", "F", "C" or "E"
};

// What the deposit-account dialog is handed for one deposit line.
struct TPedidoDeposito {
    int Venda = 0, Forma = 0;
    double Valor = 0;
};

// The posting dialogs of the closing screen. Each shows its dialog and answers how the
// operator left it (true: confirmed), as the data module's vChamaImpressao holds it then.
struct TDialogosLancamento {
    std::function<bool(const TPedidoParcelas&)> Parcelas;
    std::function<bool(const TPedidoDeposito&)> Deposito;
    // The 2.0 closing screen shows the instalment board of a credit card of two or more
    // before posting; an answer from 1 to the form's count would replace it, 0 keeps it.
    std::function<int(int parcelas)> SelecionaParcelas;
};

// The dialogs the closing screens install; a posting without them treats a dialog as
// cancelled, so the verification stops the sale instead of finishing it unposted.
void DefineDialogosLancamento(TDialogosLancamento dialogos);
TDialogosLancamento DialogosLancamento();

// A payment line left without its receivable or account-card entry.
class EConfereFinanceiro : public EFechamentoVenda {
public:
    using EFechamentoVenda::EFechamentoVenda;
};

// The money of a concluded sale: receivables through the instalment dialog, card entries
// with their fees in the cash book, the deposit through its dialog and the account-card
// debit; then the check that every line that needs an entry got one.
class TServicoLancaVenda {
public:
    explicit TServicoLancaVenda(core::TSessao sessao, TDialogosLancamento dialogos = DialogosLancamento());

    // Removes what an earlier attempt posted for the sale (cash book, receivables and their
    // boleto remittance, account card, till movement).
    void EstornaFinanceiro(int venda);
    // Posts every line above zero in the order of its kind letter. True when no dialog was
    // opened or the last one opened was confirmed.
    bool LancaFinanceiro(int venda);
    // Raises EConfereFinanceiro naming the form and the missing target.
    bool ConfereFinanceiro(int venda);
    // The conclusion's money step: reversal, posting, verification. True when the sale may
    // go on to its finishing.
    bool LancaEConfere(int venda);

private:
    struct TLinha;
    struct TForma;
    struct TEmpresaLanca;
    TForma forma(int codigo) const;
    TEmpresaLanca empresa() const;
    bool geraParcelasReceber(int venda, const TLinha& l, const QString& opcao);
    bool lancaDeposito(int venda, const TLinha& l);
    void lancaFichaCliente(int venda, const TLinha& l);
    void lancaCartao(int venda, const TLinha& l, bool credito);
    int insereCaixa(const QVariantMap& valores);
    core::TSessao sessao_;
    TDialogosLancamento dialogos_;
};

} // namespace qelt::pos
