#pragma once
#include "core/Sessao.h"
#include "finance/cobranca/screens/FrmDefaultCadastro.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QToolButton;

namespace qelt::finance::cobranca {

// "Configurações da Cobrança": the company's CBR_CONFIG row. Opens on the row, or on a new
// one with the default folders, and "Gravar" posts whatever it holds.
class TfrmCBRconfig : public TfrmDefaultCadastro {
    Q_OBJECT
public:
    // pastaPrograma: where "Boleto" and its folders live (empty: the program's folder).
    TfrmCBRconfig(const core::TSessao& sessao, const QString& pastaPrograma = {}, QWidget* parent = nullptr);

    data::TQuery qryDefault;
    QGroupBox* grpDiretorios;
    QGroupBox* grpCobranca;
    QLineEdit* edtDirEnvia;
    QLineEdit* edtDirRecebe;
    QLineEdit* edtDirRecebeBkp;
    QToolButton* btnDirEnvia;
    QToolButton* btnDirRecebe;
    QToolButton* btnDirRecebeBkp;
    QLineEdit* edtNumeroBoleto;
    QComboBox* cbCNAB;
    QComboBox* cbTipoCobranca;
    QLineEdit* edtCodBanco;
    QLineEdit* edtAgencia;
    QLineEdit* edtAgenciaD;
    QLineEdit* edtConta;
    QLineEdit* edtContaDig;
    QLineEdit* edtCodCedente;
    QLineEdit* edtConvenio;
    QLineEdit* edtEspecieDoc;
    QLineEdit* edtCobMoeda;
    QLineEdit* edtCobAceite;
    QLineEdit* edtCarteira;
    QLineEdit* edtModalidade;
    QLineEdit* edtLocalPagto;
    QLineEdit* edtInstrucao1;
    // where a return's settlements go: the bank account, the fee's plan and how the fee is booked
    QGroupBox* grpLiquidacao;
    QComboBox* cbContaBoleto;
    QLabel* lblContaRetorno; // which account the settlements of a return go to
    QComboBox* cbPlanoTarifa;
    QComboBox* cbTarifaLiquida;

    // Opens the row (appending one for a company without settings) and shows the dialog
    // modally; returns the dialog's result.
    int Executa();
    // Creates, shows modally and frees the screen of the signed-in company.
    static void showConfig(const core::TSessao& sessao, const QString& pastaPrograma = {});

    // Picks a folder for one of DIRENVIA, DIRRECEBE, DIRRECEBEBKP.
    void EscolhePasta(const QString& coluna);

private:
    void novoRegistro(data::TDataSet& ds);
    QString pastaBoleto(const char* sub) const;

    core::TSessao sessao_;
    QString pasta_;
};

} // namespace qelt::finance::cobranca
