#pragma once
#include "core/ContextoAplicacao.h"
#include "platform/data/Query.h"

#include <QDialog>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace qelt::data {
class TDataSetModel;
}

namespace qelt::registers {

// The customer/supplier lookup of the document screens: lists the active customers and
// suppliers, narrows them by name, registers a new person on the spot, and hands the
// chosen person back in iCodigo, iNome and iCNPJ.
class TfrmConsCliForNFe : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmConsCliForNFe(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    ~TfrmConsCliForNFe() override;

    int iCodigo = 0;
    QString iNome;
    QString iCNPJ;
    QString vSQL;

    data::TQuery qryPesquisa;
    QLabel* lblTitulo;
    QGroupBox* grpPesquisa;
    QLineEdit* edtLoc;
    QTableView* DBGrid1;
    QPushButton *btnCadastrar, *btnConfirmar, *btnSair;

    // Commands, as the buttons and keys run them.
    void Pesquisa();
    void Confirmar();
    void Sair();
    void Cadastrar();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void abreLista();
    std::unique_ptr<data::TDataSetModel> modelo_;
};

// The global instance a caller keeps while the lookup is shown.
extern TfrmConsCliForNFe* frmConsCliForNFe;

} // namespace qelt::registers
