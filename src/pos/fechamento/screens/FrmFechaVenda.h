#pragma once
#include "core/ContextoAplicacao.h"
#include "dfe/nfce/ServicoEmissaoNFCe.h"
#include "pos/fechamento/DocumentoVenda.h"
#include "pos/fechamento/ServicoFechaVenda.h"
#include "pos/pagamento/ServicoPixFechamento.h"
#include "pos/venda/screens/TelasVenda.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <functional>

namespace qelt::pos {

// The sale-closing screen of both sale screens (Novo: the 2.0 variant): the payment page,
// where the lines are filled and the sale concluded, and the finishing page it hands over to.
class TfrmFechaVenda : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmFechaVenda(core::TContextoAplicacao& contexto, int venda, bool terminalCaixa,
                            bool novo = false, QWidget* parent = nullptr);

    bool vFinalizou = false;
    bool Hospedagem = false;
    // Another terminal finished or cancelled the sale meanwhile: the sale screen starts anew.
    bool VendaEncerrada = false;

    QStackedWidget* PageControl1;
    QWidget *TabPrecoNormal, *TabFinaliza;
    QLabel *lblCliente, *lblVendedor, *lblCaixa, *lblLimite, *lblTotal, *lblVenda, *lblTrocoFinal;
    QWidget* Panel16;
    QTableWidget* JVDBGrid1;
    QLineEdit *edtPagar, *edtTroco, *edtVlRestante, *edtPago;
    QPushButton *btnConcluir, *cxFinalizar, *cxPedido, *cxTransmitir, *cxOffline, *cxNFe, *btnCancelar;
    QWidget* Panel13; // "Valor a receber:", shown when the company takes cash that way
    QLabel* pnvendedor;
    QCheckBox* chkEndereco;
    QProgressBar* ProgressBar1;
    // The footer's captions, clickable.
    QPushButton *Label2, *lblSelecionarCliente, *Label21, *lblObservacoes, *Label13, *Label20;

    // What showing does: the page, the missing zero lines, header and totals.
    void FormShow();
    void btnConcluirClick();
    // A shortcut letter: the form's line, filled with what remains.
    void Letra(const QString& letra);
    // Enter on the grid's current line in "Valor a receber" mode.
    void LancaValorReceberNaLinha();
    void EditaValor(int linha, double valor);
    void MostraTotais();
    // F4: the discount/surcharge dialog, within the company's switches.
    void actDescontoExecute();
    // The payment page's discount and surcharge boxes; leaving one applies its rule.
    QWidget *PnDesconto, *pnACrescimo;
    QLineEdit *edtPercenutal, *edtDesconto, *edtPercentualAcrescimo, *edtAcrescimo;
    void edtPercenutalExit();
    void edtDescontoExit();
    void edtPercentualAcrescimoExit();
    void edtAcrescimoExit();
    QStringList Memo2; // the payment details, shown in mmDetalhes
    QPlainTextEdit* mmDetalhes;
    QTableWidget* DBGrid1; // paid per form
    // F2, F3, F5: customer, seller and observations through their lookups.
    void lblSelecionarClienteClick();
    TRegistroCliente qryCliente; // follows the sale's name
    void actTabelaExecute();
    void actObsExecute();
    // A credit line ("T") being filled asks how much of the customer's credit to use;
    // false when it was refused (its message shown) and the key ends there.
    bool ChecaLinhaCredito();
    double vValor = 0; // the amount taken from the customer's credit
    // F6: the buyer's CPF/CNPJ for the note on the payment page; "F6 | Finalizar" on the
    // finishing page.
    void actCPFExecute();
    bool vInformou_CPF = false; // a document was given, so the note goes out at once
    QString Supervisor;         // the login that approved the last prompt
    // Ctrl+Delete: the current payment line, after the grid's confirmation.
    void ApagaLinhaAtual();
    // "Dividir a conta por:" and "Valor por Pessoa:".
    QSpinBox* JvSpinEdit1;
    QLineEdit* cxMaskEditPorPessoa;
    void JvSpinEdit1Change();
    // Leaving the screen; false keeps it open. A finished sale gets its time, the classic
    // screen's withdrawal check and the totals for the sale screen (Label5, Label4); an
    // unfinished one goes back from the finishing stage, or asks before leaving and only
    // then reverses what was posted.
    bool FormClose();
    QString Label5, Label4;
    void done(int r) override;
    void btnCancelarClick();
    // The finishing page: F4 issues the fiscal document, F3 this sale's offline note, F5 finishes
    // as an order with its printouts, F6 finishes without a document.
    void cxTransmitirClick();
    void cxOfflineClick();
    // Above the NFC-e limit with no consumer named: asks the CPF or CNPJ (checked by its digits)
    // and stores it for the note; false when none was given, and nothing is issued.
    bool identificaConsumidor();
    void cxPedidoClick();
    void cxFinalizarClick();
    void FinalizaSemTransmitir();
    bool vImprime = false;
    bool ClicouPedido = false;
    QString TipoEmissao;
    // F8: the first line's value.
    void actSelecionaGrid();
    // Leaving the grid: "Valor a receber" takes what remains; with nothing left the old
    // account-card debts are checked and "ENTER | Concluir" gets the focus.
    void JvDBGrid1Exit();
    // The PIX step of a concluded sale; raises with the cancel text when a PIX dialog was
    // left unconfirmed, so the screen stays on the payment page.
    void ProcessaPix();
    bool bPixJaFeito = false; // the last PIX dialog of this screen was confirmed
    // The CF-e SAT issue of the sale ("S": before the debt-confession printouts, "M": after);
    // true when the sale was finished and the screen closed.
    // "Gerar NF-e" on the finishing page.
    void cxNFeClick();
    bool EmiteCFeSAT(const QString& tipoAplicativo, const std::function<void()>& gravaNFCe,
                     const std::function<void()>& imprimeConfissao);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    dfe::TServicoEmissaoNFCe servicoEmissao() const;
    TServicoDocumentoVenda servicoDocumento() const { return TServicoDocumentoVenda(contexto_.Sessao()); }
    void progressoFinaliza(int p);
    void configuraNFCe(const TConfiguracaoEmissao& c);
    void ConfissaoDivida(const TConfiguracaoEmissao& c, bool porForma);
    void imprimeNFCe(const TConfiguracaoEmissao& c, bool comPergunta, int master);
    void imprimeOffline(const TConfiguracaoEmissao& c, int master);
    // The sale is finished but its DANFC-e did not print: say so and offer it on screen.
    void ofereceVisualizacaoNFCe(const QString& erro);
    // Shows the messages and prints; true when the sale was finished.
    bool mostraResultado(const dfe::TResultadoEmissaoNFCe& r, const TConfiguracaoEmissao& c);
    void GeraNFeVenda();
    void FinalizaSemNFe(); // the sale finished without any fiscal document
    void GeraCobrancaPix(const TPassoPix& p);
    void GeraPixEstatico(const TPassoPix& p);
    TPerguntasFechamento perguntas();
    int linhaAtual() const;
    void carregaLinhas();
    void mostraDetalhes();
    void mostraDesconto();
    // One box left: its figure into the sale row, the rule, the new total; false when the
    // surcharge is switched off and nothing was done.
    bool saiCaixaDesconto(QLineEdit* caixa, double TDescontoVenda::*campo, void (TDescontoVenda::*regra)(),
                          bool acrescimo);
    void focaValorGrade();
    // Says so and closes without undoing anything: the sale is another terminal's now.
    void encerradaFora(const Exception& e);
    // One step on the open sale: a sale another program finished meanwhile ends this screen
    // (once), any other failure is shown (by `falha` when given); false when the step failed.
    bool passoVenda(const std::function<void()>& passo,
                    const std::function<void(const Exception&)>& falha = {});
    int venda_;
    bool caixa_, novo_;
    TServicoFechaVenda servico_;
    QList<TLinhaPagamento> linhas_;
    bool carregando_ = false;
    bool pagamentoDinheiro_ = false, saindoGrade_ = false;
};

// The opener the sale screens reach as "TfrmFechaVenda" (Novo: "TfrmFechaVenda_N").
TAbreTelaVenda AbreFechaVenda(bool novo);

} // namespace qelt::pos
