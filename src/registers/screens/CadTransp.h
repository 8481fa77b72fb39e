#pragma once
#include "core/ContextoAplicacao.h"
#include "platform/data/Query.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace qelt::data {
class TDataSetModel;
}
namespace qelt::core {
class TDMRotinas;
}

namespace qelt::registers {

// The carrier register: edits the current row of TDados::qryTransp, which its opener has
// put in insert or edit mode, and the carrier's drivers through qryMotorista.
class TfrmCadTransp : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmCadTransp(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    ~TfrmCadTransp() override;

    // A new carrier row as every opener prepares it: next code, active, the signed-in
    // company and its city and state.
    static void NovaTransportadora(data::TQuery& transp);

    QLineEdit *edtCodigo, *edtCNPJ, *edtIE, *edtNome, *edtApelido, *edtCEP, *edtEndereco, *edtNumero,
        *edtBairro, *edtCodCidade;
    QComboBox *cbPessoa, *cbCidade, *cbUF;
    QTableView* grdMotoristas;
    QPushButton *btnPesquisarCNPJ, *btnPesquisarCEP, *btnIncluirMotorista, *btnSalvar, *btnSair;

    void Salvar();
    void Sair();
    void IncluirMotorista();
    // Fill the carrier's name and address from the public CNPJ service.
    void PesquisarCNPJ();
    // Fill the carrier's address from the postal-code service.
    void PesquisarCEP();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void reject() override;

private:
    void FormShow();
    void carrega();
    void grava();
    // The screen into the row and the checks of a save; false after the message.
    bool preparaGravacao();
    void mascaraDocumento();
    void apelidoExit();
    bool editando() const;
    core::TDMRotinas& rotinas();

    std::unique_ptr<data::TDataSetModel> motoristas_;
    std::unique_ptr<core::TDMRotinas> rotinasProprias_; // only while the program made none
};

} // namespace qelt::registers
