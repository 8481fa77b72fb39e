#pragma once
#include "core/ContextoAplicacao.h"
#include "pos/venda/ServicoCadastroRapido.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

namespace qelt::core {
class TDMRotinas;
}

namespace qelt::pos {

// The short customer form of the delivery counter: a known customer to correct, or a new
// one (code 0 or unknown) with the counter's defaults.
class TfrmCadPessoaRapido : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmCadPessoaRapido(core::TContextoAplicacao& contexto, int codigo, QWidget* parent = nullptr);
    ~TfrmCadPessoaRapido() override;

    QLineEdit *edtNome, *edtApelido, *edtCep, *edtNumero, *edtBairro, *edtComplemento, *edtCodMun,
        *edtCelular, *edtCodigo, *edtEndereco;
    QComboBox *cbCidade, *cbUF;
    QPushButton *btnCep, *btnSalvar, *btnSair;
    int CodigoGravado = 0; // the code stored by the last save; 0 when nothing was stored

    void BuscaCep();
    void Salvar();
    void Sair();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void mostra();
    void lista(TPessoaRapida& p) const;
    void cidadeEscolhida();
    core::TDMRotinas& rotinas();

    TPessoaRapida pessoa_;
    std::unique_ptr<core::TDMRotinas> rotinasProprias_;
};

} // namespace qelt::pos
