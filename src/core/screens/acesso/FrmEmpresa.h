#pragma once
#include "core/ContextoAplicacao.h"
#include "core/screens/controles/ZormComboBox.h"
#include "core/screens/controles/ZormDBEdit.h"
#include "core/screens/controles/ZormDBLookupComboBox.h"
#include "core/screens/controles/ZormEdit.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/Query.h"

#include <QDialog>
#include <QMap>
#include <functional>
#include <memory>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTableView;

namespace qelt::core {

class TDMRotinas;

// The company register: one row of EMPRESA, which its opener puts in insert or edit mode
// in qryEmpresa (parameter cod) before showing it. On a database without a company the
// form opens itself on a new row, so a bare show registers the first company.
class TfrmEmpresa : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmEmpresa(core::TContextoAplicacao& contexto, QWidget* owner = nullptr);
    ~TfrmEmpresa() override;

    data::TQuery qryEmpresa;
    // The city, country and default-tax lists the form reads.
    data::TQuery qryCidade, qryPaises, qryProdImpPadrao;

    // The openers' steps: a new row with the next code, or the row of one company in edit.
    void AbreNova();
    void AbreEdicao(int codigo);
    // Opens the register on a new company and shows it; the code saved, 0 when none.
    static int NovaEmpresa(core::TContextoAplicacao& contexto, QWidget* owner = nullptr);
    static bool EditaEmpresa(core::TContextoAplicacao& contexto, int codigo, QWidget* owner = nullptr);

    // Commands
    void Gravar();         // "F5 | Gravar": raises the validator's refusal
    void btnGravarClick(); // the same, showing what it raised
    void Sair();           // "ESC | Sair"
    void BuscaCNPJ();      // F2 in the CPF/CNPJ edit
    void BuscaCEP();       // F2 in the CEP edit or its button
    void CarregaLogo(const QString& arquivo);
    void LimpaLogo();
    void AbrePaginaImpostos();    // "Imposto Padrão - Consulte seu contador"
    void AbrePorTipoTributacao(); // "Por Tipo de Tributação"
    void Recarrega();             // every control from its column

    // Where the logo comes from (a file dialog by default).
    std::function<QString()> EscolheArquivoLogo;

    static QString ListaCST();
    static QString ListaCSOSN();
    static QString ListaIPI();

    // Controls
    QTabWidget* PageControl1;
    QTabWidget* pcPermissoes;
    QTabWidget* pcImpostos;
    QStackedWidget* pcPix;
    TZormDBEdit* edtCodigo;
    TZormComboBox* cbTipo;
    QLabel* lblCNAE = nullptr;
    TZormDBEdit* edtCNPJ;
    TZormDBEdit* edtIE;
    TZormDBEdit* edtIM;
    TZormDBEdit* edtCNAE;
    TZormComboBox* cbCRT;
    TZormDBEdit* edtRazao;
    TZormDBEdit* edtFantasia;
    TZormDBEdit* edtCEP;
    QPushButton* btnCEP;
    TZormDBEdit* edtEndereco;
    TZormDBEdit* edtNumero;
    TZormDBEdit* edtComplemento;
    TZormDBEdit* edtBairro;
    TZormDBEdit* edtIdCidade;
    TZormDBLookupComboBox* cbCidade;
    TZormDBEdit* edtUF;
    TZormDBLookupComboBox* cbPais;
    TZormDBEdit* edtCodigoPais;
    TZormDBEdit* edtEmail;
    TZormDBEdit* edtSite;
    TZormDBEdit* edtFone;
    QLabel* imgLogo;
    QPushButton* btnLimparLogo;
    QPlainTextEdit* memoObsFisco;
    QPlainTextEdit* memoObsCarne;
    QPlainTextEdit* memoObsNFCe;
    QPlainTextEdit* memoMensagemCobranca;
    QTableView* gridImpostos;
    QButtonGroup* rgApiPix;
    QButtonGroup* rgAmbientePix;
    QButtonGroup* rgTipoChavePix;
    TZormEdit* edtAccessToken;
    QPushButton* btnGravar;
    QPushButton* btnSair;
    // Every bound edit by its column (EMPRESA), and the default-tax edits by column.
    QMap<QString, TZormDBEdit*> Edits;
    QMap<QString, TZormDBEdit*> EditsImpostos;
    // The check boxes by caption.
    QMap<QString, QCheckBox*> Checks;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void reject() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void FormCreate();
    void montaDadosBasicos(QWidget* pagina);
    void montaParametros(QWidget* pagina);
    void montaPermissoes(QWidget* pagina);
    void montaImpostos(QWidget* pagina);
    void montaPix(QWidget* pagina);
    TZormDBEdit* edit(const QString& coluna, data::TDataSet* ds = nullptr);
    QPlainTextEdit* memo(const QString& coluna);
    QCheckBox* check(const QString& legenda, const QString& coluna);
    QButtonGroup* radios(QWidget* pai, const QString& titulo, const QString& coluna,
                         const QStringList& opcoes);
    void escolheCidade();
    void saiFantasia();
    void testaCodigo(TZormDBEdit* e, int tamanho, const QString& mensagem, const QString& lista);
    void mostraLogo();
    void mostraToken();
    void gravaToken();
    void gravaEdicoes();
    bool editando() const;
    void preparaEmpresa();
    void obrigatorio(const QString& mensagem, QWidget* foco);
    TDMRotinas& rotinas();

    std::vector<std::function<void()>> leitores_;
    std::unique_ptr<data::TDataSetModel> modelImpostos_;
    std::unique_ptr<TDMRotinas> rotinasProprias_;
    bool carregando_ = false;
};

} // namespace qelt::core
