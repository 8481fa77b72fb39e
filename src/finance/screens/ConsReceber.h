#pragma once
#include "core/ContextoAplicacao.h"
#include "finance/ConsultaReceber.h"
#include "platform/data/Query.h"

#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;
class QTabBar;
class QTableView;
class QTabWidget;
class QVBoxLayout;

namespace qelt::registers {
class TModeloLista;
}

namespace qelt::finance::cobranca {
class TdtmCBR;
}

namespace qelt::finance {

class TFiltroReceberFundo;
struct TResultadoFiltroReceber;

// The receivables of the signed-in company: filtered by customer, period, situation and
// kind, sorted by any column, with the footer totals and the total of the flagged titles.
// The list is the data module's shared receivable query. Till mode (TDados.vLancamentoCaixa)
// hides new, edit and print and deletes nothing.
class TfrmConsReceber : public QWidget {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen
    // The receivables list is the data module's shared query, which the entry and settlement
    // screens read the current title through; the screen names it here only.
    data::TQuery& lista_;

public:
    explicit TfrmConsReceber(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    ~TfrmConsReceber() override;

    QComboBox* cbCliente;
    QPushButton* btnConsCliFor;
    QLineEdit* maskInicio;
    QLineEdit* maskFim;
    QComboBox* cbFiltro;
    QCheckBox* ChkPeriodo;
    QPushButton* btnFiltrar;
    QTabBar* TabSet1;
    QTabBar* TabSet2;
    QTableView* dbGrid1;
    data::TQuery qryRecebimentos; // the current title's receipts
    QTableView* DBGrid2;
    QTabWidget* pgDetalhes; // "Desdobramentos de Parcelas", "Detalhes da Conta"
    // the current title's panel: Emissão, Documento, Histórico, Cliente, Vencimento, Valor,
    // Desconto, Juros, Valor Recebido and Saldo
    QLabel *lblEmissao, *lblDocumento, *lblHistorico, *lblCliente, *lblVencimento, *lblValor, *lblDesconto,
        *lblJuros, *lblRecebido, *lblSaldo;
    QTableView* DBGrid3; // the items of the title's sale ("Detalhes da Conta" › "Itens")
    data::TQuery qryItens;
    QCheckBox* ChckSeleciona;
    QLabel* lTotalMarcadoAtual;
    QLabel* lTotalRecebido;
    QLabel* lTotalReceber;
    QPushButton *btnNovo, *btnEditar, *btnImprimir, *btnAtualizar, *btnBaixar, *btnBaixaLote, *btnCobranca,
        *btnEstornar, *btnBoleto, *btnCarne, *btnComprovantes, *btnDividas, *btnImprimirVendas;
    QPushButton* btnParcelas; // the current title's sale plan made again
    QWidget* pnlCarne;        // "Impressão | Carnê"
    QPushButton *btnCarneVisualizar, *btnCarneBobina, *btnCarneSair;
    QCheckBox* chkEndereco;
    // The collection module the boletos go through; none: the program's.
    cobranca::TdtmCBR* ModuloCobranca = nullptr;
    data::TQuery qryCRBoleto; // "Imprimir Endereço do Cliente": skips the sale receipt
    // the printouts' datasets, by the names their templates read
    data::TQuery qryClienteVD, qryCRTotal, qryCRG, qryRecebidas, qryPV, qryPV_Itens, qryCRR, qryVendasFPG2;

    double vTotalMarcadoAtual = 0;
    int idx = 0;
    QString vOrdem = QStringLiteral(" ASC");
    QString vSql;
    TTotaisReceber Totais;
    registers::TModeloLista& Modelo() const { return *modelo_; }

    // Presets the customer combo (till mode callers) before the screen is shown.
    void PresetCliente(int codigo);
    // Reloads from the filter controls: the rows open here at once, the totals follow from
    // a thread of their own (their labels blank until then); the latest request wins.
    void Filtrar();
    bool Filtrando() const { return pendentes_ > 0; }
    // Waits (events running, user input held) until every total asked for has arrived.
    void EsperaFiltro();
    // Filtrar and wait: for the commands that act on the reloaded rows.
    void Recarrega();
    void TituloClick(int coluna);
    void CelulaClick(int linha);
    void SelecionaTodos(bool marcar);
    void Atualizar();
    void Novo();
    void Editar();
    void Baixar();
    // Reverses the current receipt of the receipts grid.
    void Estornar();
    void BaixaLote();
    void Excluir();
    void Cobranca();
    void Imprimir();
    // The customer's open titles, printed as a confession of debt on the terminal's printer.
    void Dividas();
    // The customer's titles received in the period of the date edits.
    void Comprovantes();
    // The receipt of the sale the current title came from, and on request its confession.
    void ImprimirVenda();
    // Offers the carnê of the marked titles while the current one is open.
    void Carne();
    void ImprimeCarne(bool bobina);
    // Numbers, prints and on request mails the boletos of the customer's marked titles.
    void Boleto();
    // Opens the instalment plan of the sale the current title came from, to generate it again;
    // a plan typed here is asked its instalments and first due date and made again.
    void RefazParcelas();
    // The current title's receipts, the items of its sale and its panel.
    void AbreRecebimentos();
    void AbreItens();
    bool ModoCaixa() const { return modoCaixa_; }

signals:
    // Every total asked for has arrived (and the latest is shown).
    void Filtrado();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void refazPlanoDigitado(int titulo);
    TFiltroReceber filtro() const;
    // The code of the list's current title; 0 when the list is closed or empty.
    int tituloAtual() const;
    void ajustaSelecao();
    void focoAposComando();
    void abreLista(const TFiltroReceber& f);
    void pedeTotais();
    void aplicaTotais(const TFiltroReceber& f, const TResultadoFiltroReceber& r);
    void montaDetalhes(QSplitter* divisao);
    void escreveDetalhes();
    void escreveMarcado();
    void carregaClientes();
    std::unique_ptr<registers::TModeloLista> modelo_, modeloRecebimentos_, modeloItens_;
    bool modoCaixa_ = false;
    bool aberta_ = false;    // the opening focus is not the user entering the customer box
    bool tabDentro_ = false; // the last focus this screen lost went by Tab to another of its boxes
    std::unique_ptr<TFiltroReceberFundo> fundo_;
    TFiltroReceber filtroAtual_;
    int geracao_ = 0, pendentes_ = 0;
    bool podeIncluir_ = true, podeEditar_ = true, podeExcluir_ = true;
};

// The "Contas à Receber" command's screen.
QWidget* CriaConsReceber(core::TContextoAplicacao& contexto, QWidget* parent);
// The browser in a modal window for the till-mode openers (customer register and list,
// point of sale), on the customer given (0: all). The opener sets the till flags.
void AbreConsReceberCaixa(core::TContextoAplicacao& contexto, QWidget* dono, int cliente);

} // namespace qelt::finance
