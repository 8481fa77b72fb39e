#pragma once
#include "core/ContextoAplicacao.h"
#include "nfe/ParcelasNFe.h"
#include "nfe/Registro.h"
#include "nfe/RegrasNFe.h"
#include "nfe/ServicoNFe.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QWidget;

namespace qelt::fiscal::nfe {
class TVizeNFe;
}
namespace qelt::printouts::danfe {
class TVizeNFeDANFeA4;
}
namespace qelt::dfe {
class TMailDFe;
}
namespace qelt::finance::cobranca {
class TdmForte;
}

namespace qelt::nfe {

// The item grid's columns: ITEM, ID_PRODUTO, VIRTUAL_PRODUTO (the product lookup), CFOP, CST,
// CSOSN, UNIDADE, QTD, PRECO, TOTAL, NPEDIDO.
const QStringList& ColunasGradeItens();

// The NF-e entry form both forms are views of: header, items, freight, observations,
// references and authorised parties of one note, with the state enabling and the save.
// The variant decides captions, tabs and the older form's differences.
class TfrmNFe : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    TfrmNFe(core::TContextoAplicacao& contexto, TFormaNFe forma, QWidget* parent);
    ~TfrmNFe() override;

    // The form's own NF-e component, set from the company's settings row before each use.
    fiscal::nfe::TVizeNFe& Componente() { return *componente_; }
    // The component from the company's settings row (the data module's ConfiguraNFe with the
    // entry form's differences): at creation and, in the main form, after each save.
    void ConfiguraComponente();
    // "F4 Visualizar": the note rebuilt, its key and unsigned XML stored, then its DANFE shown
    // and written as PDF (nothing shown in contingency).
    void cxPreviewClick();
    // "F5 Imprimir" ("F4 | Imprimir" in the older form): an authorised or contingency note.
    void cxImprimirClick();
    // The XML and DANFE of the authorised note to the customer (or the company) by e-mail.
    void EnviaEmailNFe();
    // The component's status (TStatusVIZeNFe) on the program's one status pop-up.
    void VIZeNFeStatusChange(int status);
    printouts::danfe::TVizeNFeDANFeA4& DANFE() { return *VIZeNFeDANFeRL1_; }
    dfe::TMailDFe& Mail() { return *VIZeMail1_; }
    // "F3 Transmitir": the transmission service with the questions asked here; the outcome's
    // message shown, the note reread and, for a cancelled, duplicate, voided or denied note,
    // the form closed.
    void btnTransmitirClick();

    // Openers: a new note (not stored until an item, the purpose box or F2 stores it), or
    // a stored one in "1", "4" or "7" (raises "Não é possivel alterar NFe Transmitida!").
    void AbreNova(TOrigemNFe origem, const TDadosOrigem& dados = {});
    void AbreNota(int codigo);

    TServicoNFe& Servico() { return servico_; }
    TLinhaNFe& Nota() { return nota_; }
    // Rereads the items, references and authorised parties of the note.
    void Recarrega();
    // The callers' fill of an item whose ID_PRODUTO they set (no store).
    void BuscaProduto(TLinhaNFe& item);
    // A typed item of a product: the product change, quantity and total, stored with the note's
    // totals; a fuel CFOP opens the fuel panel on it. Returns the item's CODIGO.
    int AdicionaItem(int produto, double qtd);
    // Fuel panel ("Combustiveis") on the item it was opened for.
    QGroupBox* pnlCFOPComb;
    QLineEdit *edtCodANP, *edtDescANP;
    QComboBox* cbUFComb;
    QPushButton* btnOKComb;
    void btnOKCombClick();
    // Product-entry panel (main form)
    QGroupBox* pnlProduto;
    QLineEdit *edtCodigo, *edtCoa, *edtCob, *edtTotalProduto, *edtQtde;
    QPushButton *btnOK, *btnExcluir;
    QAction* actAgrupar;
    void edtCodigoEnter();
    void PesquisaProduto();
    void btnOKClick();
    void btnExcluirClick();
    void LimpaCamposProduto();
    void grdItensDuploClique();
    void actAgruparClick();
    QPushButton* btnAlterarProduto;
    void btnNovoProdutoClick();
    void btnAlterarProdutoClick();
    // "Impostos  / Outros": the items' typed rates and values
    QWidget* tabImpostos;
    QTableWidget* grdImpostos;
    void impostoEditado(int linha, int coluna);

    // Commands
    QPushButton *btnGravar, *btnTransmitir, *btnVisualizar, *btnImprimir, *btnImportarMovimento,
        *btnNovoProduto, *btnCadastrarCliente, *btnAlterarCliente, *btnTransportadora, *btnSair,
        *btnOutrasOpcoes;
    QMenu* mnuOutrasOpcoes;
    QAction *actObservacoes, *actReferenciar, *actImportarXml, *actVendaPresencial;
    // Header
    QGroupBox* pnlCabecalho;
    QLineEdit *edtEmpresa, *edtUF, *edtCNPJ, *edtCFOP, *edtPedido, *edtNumero;
    QComboBox *cbCliente, *cbCFOP, *cbFinalidade, *cbMovimento, *cbIndPag, *cbTpPag;
    QPushButton* btnPesquisaCliente;
    QDateEdit *edtEmissao, *edtSaida;
    QCheckBox* chkConsumidorFinal;
    // Tabs
    QTabWidget* pgcPaginas;
    QWidget *tabItens, *tabFrete, *tabContribuinte, *tabContingencia, *tabAutXml, *tabFisco, *tabReferencia,
        *tabTotais;
    QTableWidget *grdItens, *grdAutXml;
    QLineEdit *edtEspecie, *edtMarca, *edtNVol, *edtTransportador, *edtPlaca, *edtUFPlaca, *edtMotivo,
        *edtReferencia, *edtCodPresencial;
    QSpinBox* edtQVol;
    QDoubleSpinBox *edtPesoL, *edtPesoB, *edtFrete, *edtSeguro, *edtOutras, *edtDesconto, *edtTotal;
    QComboBox *cbTipoFrete, *cbTransportador;
    QPlainTextEdit *memContribuinte, *memFisco;
    QLabel* lblSituacao;

    // Handlers, as buttons and keys run them.
    void btnGravarClick();
    void btnImportarMovimentoClick();
    void actImportarXmlClick();
    void actReferenciarClick();
    void actObservacoesClick();
    void btnCadastrarClienteClick();
    void btnAlterarClienteClick();
    void btnTransportadoraClick();
    void btnPesquisaClienteClick();
    void cbClienteExit();
    void cbFinalidadeExit();
    void edtTransportadorExit();
    void edtReferenciaExit();
    void autXmlEditado(int linha);

    // "Pagamento": the note's instalments with their boletos, and the card fields of the header.
    // The instalment grid, "Parcelas" and "Gerar" work only while the note is open ("1").
    QWidget* tabPagamento;
    QTableWidget* grdParcelas;
    QLineEdit *edtParcelas, *edtTotalNota, *edtTotalParcelas;
    QPushButton *btnGerar, *btnGerarBoletos;
    QAction *actGerarBoleto, *actImprimirBoleto;
    QGroupBox* grpCartao;
    QComboBox *cbTpIntegra, *cbTpBandeira;
    QLineEdit *edtCNPJCartao, *edtNumeroAutorizacao;
    void btnGerarClick();
    void btnGerarBoletosClick();
    void actGerarBoletoClick();
    void actImprimirBoletoClick();
    // Rereads the instalments; done each time the tab becomes the current one.
    void CarregaParcelas();
    const std::vector<TLinhaNFe>& Parcelas() const { return parcelas_; }
    // The boleto data module the tab drives; the program's own until set.
    finance::cobranca::TdmForte* ModuloBoleto = nullptr;
    // The note's receivables, reopened by the screens that linked them to the note.
    void AbreCR();
    const std::vector<TLinhaNFe>& qryCR() const { return receber_; }
    double TVALOR() const { return TServicoParcelasNFe::TotalReceber(receber_); }

    // Esc, "Sair" and the title bar's close ask first, as the registers do: the note typed is lost.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

    TFormaNFe forma_;

private:
    void montaTela();
    void criaComponente();
    void carregaListas();
    void mostraNota();
    void mostraDestinatario();
    void leCabecalho();
    void aplicaEstado();
    void cabecalhoAlterado();
    void mostraImportarXml();
    bool protege(const std::function<void()>& f);

    TServicoNFe servico_;
    TLinhaNFe nota_;
    bool carregando_ = false;
    int referenciaAtual_ = 0;
    int itemCombustivel_ = 0;
    int produtoPainel_ = 0; // the product the panel located; 0 for none
    bool editou_ = false;   // the panel changes the current item instead of adding one
    void mostraProdutoPainel(const TLinhaNFe& p);
    // The item grid: its columns, the rows of the note (and, in the older form while the
    // note is open, an empty last row that takes a new item), in-place edits and Enter.
    void montaGradeItens();
    void mostraItens(const std::vector<TLinhaNFe>& itens);
    void itemEditado(int linha, int coluna);
    void proximaColunaItens();
    bool linhaNovaItens() const;
    std::vector<TLinhaNFe> produtos_; // the lookup of the product column
    std::unique_ptr<fiscal::nfe::TVizeNFe> componente_;
    // Linked to the component, so declared after it (gone before it).
    std::unique_ptr<printouts::danfe::TVizeNFeDANFeA4> VIZeNFeDANFeRL1_;
    std::unique_ptr<dfe::TMailDFe> VIZeMail1_;
    std::unique_ptr<QObject> sinaisStatus_;
    void montaPainel(QLayout* raiz);
    QWidget* montaPagamento();
    void mostraCartao();
    void leCartao();
    void parcelaEditada(int linha, int coluna);
    void excluiParcela();
    bool parcelaAtual(TLinhaNFe& parcela) const;
    finance::cobranca::TdmForte& moduloBoleto();
    bool incluiTitulo(const TLinhaNFe& parcela, QString& codigoBarras);
    void registraBoleto(const TLinhaNFe& parcela);
    TServicoParcelasNFe servicoParcelas_;
    std::vector<TLinhaNFe> parcelas_, receber_;
};

} // namespace qelt::nfe
