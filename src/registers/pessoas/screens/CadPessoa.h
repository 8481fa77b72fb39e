#pragma once
#include "core/ContextoAplicacao.h"
#include <QDialog>
#include <QMap>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;

namespace qelt::core {
class TDMRotinas;
}

namespace qelt::registers {

class IConsultaIE;
struct TEmpresaPessoa;

// The taxpayer registry the CNPJ lookup asks after the CNPJ service; none: the step is
// logged as unavailable and changes nothing.
IConsultaIE* SetConsultaIEPessoa(IConsultaIE* consulta);

// What the people rules need of the current company (TDados::qryEmpresa).
TEmpresaPessoa EmpresaDaPessoa();

// The person register: edits the current row of TDados::qryPessoas, which its opener has
// put in insert or edit mode; ends with the row posted (Salvar) or cancelled.
class TfrmCadPessoa : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmCadPessoa(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    ~TfrmCadPessoa() override;

    QLabel *lblTitulo, *lblSubtitulo, *lblFantasia, *lblNascimento, *lblSexo, *lblECivil, *lblSalario,
        *lblAdmissao, *lblDemissao, *lblPai, *lblMae, *imgFoto;
    QLineEdit *edtCodigo, *edtNome, *edtFantasia, *edtCNPJ, *edtIE, *edtCEP, *edtEndereco, *edtNumero,
        *edtComplemento, *edtBairro;
    QComboBox *cbPessoa, *cbCidade, *cbUF;
    QLineEdit *edtFone1, *edtFone2, *edtCelular1, *edtCelular2, *edtWhatsApp, *edtEmail, *edtLimite;
    QComboBox *cbRegime, *cbContribuinte, *cbRecebimento;
    QLineEdit *edtPai, *edtMae, *edtNascimento;
    QPlainTextEdit* memoObs;
    QComboBox *cbSexo, *cbECivil;
    QCheckBox *chkCliente, *chkFuncionario, *chkFornecedor, *chkAtivo, *chkCCF, *chkAdm, *chkParceiro,
        *chkAtendente, *chkTecnico;
    QLineEdit *edtSalario, *edtAdmissao, *edtDemissao;
    QStackedWidget* pgPaginas;
    QPushButton *btnOutras, *btnAdicionais, *btnParametros, *btnTrabalhista, *btnFoto, *btnContatos;
    // "Contatos": the person's contact log, newest first, and the new entry's fields
    QTableWidget* grdContatos;
    QLineEdit *edtContatoTitulo, *edtContatoRetorno;
    QPlainTextEdit* memoContatoMotivo;
    QPushButton* btnAdicionarContato;
    QPushButton *btnPesquisarCEP, *btnPesquisarCNPJ, *btnLimparImagem, *btnSalvar, *btnCancelar,
        *btnFinanceiro;

    // Commands, as the buttons and keys run them.
    void Salvar();
    void Cancelar();
    void PesquisarCEP();
    void PesquisarCNPJ();
    void LimparImagem();
    void CarregaFoto(const QString& arquivo);
    // A new contact-log entry; a person being typed is posted first.
    void AdicionarContato();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;

private:
    // this person's receivables in till mode
    void abreFinanceiro();
    void FormShow();
    void carrega();
    void grava();
    // the save checks and the post; false when a check stopped it
    bool postaPessoa();
    void listaContatos();
    void mascaraDocumento();
    void tipoChange();
    void exibeLinha();
    void fantasiaExit();
    void cidadeExit();
    void ieExit();
    void sairComPergunta();
    bool editando() const;
    core::TDMRotinas& rotinas();
    QWidget* editorDe(const QString& coluna) const;

    QMap<QString, QLineEdit*> textos_; // column -> plain text edit
    QMap<QString, QCheckBox*> marcas_; // column -> "S"/"N" box
    bool carregando_ = false;
    std::unique_ptr<core::TDMRotinas> rotinasProprias_;
};

// The global instance the openers keep while the register is shown.
extern TfrmCadPessoa* frmCadPessoa;

} // namespace qelt::registers
