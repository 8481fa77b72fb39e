#pragma once
#include "core/ContextoAplicacao.h"
#include "platform/data/Query.h"
#include "registers/produtos/BuscaGTIN.h"
#include "registers/produtos/ServicoProduto.h"

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableView;

namespace qelt::data {
class TDataSetModel;
}
namespace qelt::core {
class TZormDBEdit;
class TZormDBLookupComboBox;
} // namespace qelt::core

namespace qelt::registers {

class TCheckProduto;
class TDataProduto;
class TOpcoesProduto;

// The product register: edits one product row that its opener hands it. Opening
// contract: create; close qryProdutos, set its ID to the code (-1 for a new product) and
// open it; Append for a new product or Edit for an existing one; preset fields if
// wanted; optionally set the tag to 1 (focus on the purchase price), the read-only state
// of the stock and gross-weight edits and the enabled state of "Grade" and "Composição";
// show it modally and release it. Afterwards TDados::vCodProduto holds the saved code.
class TFrmCadProduto : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TFrmCadProduto(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    ~TFrmCadProduto() override;

    // The whole contract for one product; returns TDados::vCodProduto.
    static int Abre(core::TContextoAplicacao& contexto, int codigo,
                    const std::function<void(TFrmCadProduto&)>& prepara = {}, QWidget* parent = nullptr);

    data::TQuery qryProdutos, qryGrade, qryComposicao, qrySerial, qryProd, qryCSTE, qryCSTIPI, qryIBPT,
        qryCEST;
    TServicoProduto& Servico() { return *servico_; }
    bool sSitTribClicou = false;
    int Tag = 0;

    // Header
    core::TZormDBEdit *edtCodigo, *edtCodBarras, *edtDescricao, *edtAplicacao, *edtLocalizacao, *edtNCM,
        *edtCEST, *edtDataCadastro, *edtDataPreco, *edtBalanca, *edtReferencia, *edtEstoqueMin, *edtEstoque;
    core::TZormDBLookupComboBox *cbUnidade, *cbGrupo, *cbMarca, *cbNCM, *cbCEST;
    TOpcoesProduto* cbTipo;
    QPushButton *btnBuscarOnline, *btnUnidade, *btnGrupo, *btnMarca, *btnBalanca;
    QGroupBox* rgSitTrib;
    QButtonGroup* grupoSitTrib;

    // Pages and commands
    QStackedWidget* pgcProduto;
    QWidget *tsBasico, *tsImpostos, *tsPromocao, *tsGrade, *tsComposicao, *tsSerial, *tsRestaurante,
        *tsParametros;
    QLabel* lblComposicao;
    QPushButton *btnEstoque, *btnParametros, *btnGrade, *btnSeriais, *btnComposicao, *btnPromocoes,
        *btnTributacao, *btnRestaurante, *btnEncarte, *btnEtiquetas, *btnSalvar, *btnCancelar;

    // Basic page
    core::TZormDBEdit *edtPrCusto, *edtPercCusto, *edtPrCusto2, *edtPrVenda, *edtMargem, *edtPrazo,
        *edtAcresc, *edtQtdAtacado, *edtPrecoAtacado;
    QGroupBox* grpPrazo;
    QPushButton *btnPrazo, *btnLimparFoto;
    QLabel* imgFoto;

    // Tax page
    TOpcoesProduto* cbOrigem;
    core::TZormDBEdit *edtCFOP, *edtCST, *edtAliqICMS, *edtCFOPExterno, *edtCSTExterno, *edtAliqICMSExterno,
        *edtFCP, *edtReducao, *edtAliqPis, *edtAliqCofins, *edtPesoLiq, *edtAliqIPI, *edtCodBeneficio,
        *edtANP, *edtGLP, *edtGNN, *edtGNI, *edtMVANormal, *edtMVA, *edtICMSDiferido;
    core::TZormDBLookupComboBox *cbCSOSN, *cbCSOSNExterno, *cbCSTE, *cbCSTS, *cbCSTIPI, *cbDesoneracao;
    TCheckProduto* chkMonofasica;
    QPushButton *btnInfoInterna, *btnInfoExterna;

    // Promotion, restaurant and parameter pages
    core::TZormDBEdit *edtPromoVarejo, *edtPromoAtacado, *edtComplemento, *edtQtdSabores, *edtUltCompra,
        *edtFornecedor, *edtPesoB, *edtPesoL, *edtQtdFiscal, *edtComissao, *edtDesconto;
    TDataProduto *edtInicioPromo, *edtFimPromo;
    TCheckProduto *chkAtivo, *chkImprimeTicket, *chkPermiteVenda, *chkPrecoVariavel, *chkPagaComissao,
        *chkComposicao, *chkServico, *chkSerial, *chkGrade, *chkLerPeso, *chkMesas, *chkGas, *chkFabricado,
        *chkChatBoot;

    // Grade, composition and serial pages
    QTableView *grdGrade, *grdComposicao, *grdSerial;
    QLabel* lblTotalGrade;
    QLineEdit *edtCompCodigo, *edtCompQtd;
    QPushButton *btnGradeIncluir, *btnGradeExcluir, *btnCompIncluir, *btnCompExcluir, *btnSerialIncluir,
        *btnSerialExcluir;

    // Handlers, as the edits, buttons and keys run them.
    void Salvar();
    void Cancelar();
    void GerarEtiquetas();
    void EnviarEncarte();
    void edtCodBarrasExit();
    void edtReferenciaExit();
    void edtNCMExit();
    void GeraBalanca();
    void edtPrCustoExit();
    void edtPercCustoExit();
    void edtPrCusto2Exit();
    void edtMargemExit();
    void edtPrVendaExit();
    void btnPrazoClick();
    void SitTribClick(const QString& sigla);
    void AbreCadastro(const QString& qual);
    void CarregaFoto(const QString& arquivo);
    void EscolheFoto();
    void LimparFoto();
    void IncluiGrade();
    void IncluiComposicao();
    void IncluiSerial();
    void MostraPagina(QWidget* pagina);
    void AplicaFlags();
    void RecarregaCampos();
    // "Buscar Online": the bar code looked up in the public product services.
    void BuscarOnline();
    static TConfigBuscaGTIN ConfigBuscaGTIN();
    QPlainTextEdit* memoLog; // the lookup's log, hidden

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void done(int r) override;

private:
    void criaControles();
    QWidget* criaBasico();
    QWidget* criaImpostos();
    QWidget* criaPromocao();
    QWidget* criaDetalhes();
    QWidget* criaParametros();
    void FormShow();
    void abreListas();
    void abreDetalhes();
    bool editando() const;
    void emEdicao();
    TPrecos precos() const;
    void gravaPrecos(const TPrecos& p);
    bool salva(bool pergunta, bool conferePrazo);
    void focaCampo(const QString& coluna);
    void mostraFoto();

    std::unique_ptr<TServicoProduto> servico_;
    std::unique_ptr<data::TDataSetModel> modeloGrade_, modeloComposicao_, modeloSerial_;
    bool fechando_ = false;
    bool mostrada_ = false;
    int ultimaQtdEtiquetas_ = 1;
    QString textoBalanca_;
    // The sale price as the edit was entered, and whether it was typed since the screen opened.
    double vendaAoEntrar_ = 0, margemAoEntrar_ = 0;
    bool vendaDigitada_ = false;
    const QEvent* escDaComposicao_ = nullptr;
    QPointer<QWidget> escAlvo_;
};

} // namespace qelt::registers
