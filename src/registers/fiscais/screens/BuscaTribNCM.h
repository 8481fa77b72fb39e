#pragma once
#include "core/ContextoAplicacao.h"
#include "platform/data/Query.h"
#include "registers/fiscais/ServicoTribNcm.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QPushButton;
class QTabWidget;
class QTableView;

namespace qelt::core {
class TZormEdit;
}

namespace qelt::registers {

class TModeloLista;
class TfrmCadTribNcm;

// "Tributação Por NCM": the company's taxation rules, their search, the
// CFOP check of the typed operation, the products of the rule's NCM and both printouts.
class TfrmBuscaTribNCM : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmBuscaTribNCM(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    ~TfrmBuscaTribNCM() override;

    core::TZormEdit *edtNCM, *edtOrigem, *edtDestino, *edtCFOP;
    QPushButton *btnNCM, *btnOrigem, *btnDestino, *btnCFOP, *btnPesquisar;
    QCheckBox* chkVendaPDV;
    QTabWidget* pgc;
    QTableView *DBGrid1, *DBGridProdutos;
    QPushButton *btnNovo, *btnAlterar, *btnImprimir, *btnAtualizar;
    data::TQuery qryTrib, qryProdutos, qryImpressao;
    QString cfopEouS, cfopEstInt;

    QWidget* Foco() const { return foco_; }
    // Runs on the editor before it is shown (tests drive it here).
    std::function<void(TfrmCadTribNcm&)> OnEditor;

    void Atualizar();
    void Pesquisar();
    bool ConfereNcm();
    void SaiCfop();
    void LocalizaNcm();
    void LocalizaCfop();
    void Novo();
    void Editar();
    void Imprimir();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void abreProdutos();
    void foca(QWidget* w);
    void editor(bool comChave);
    std::unique_ptr<TServicoTribNcm> servico_;
    TModeloLista *modeloTrib_, *modeloProdutos_;
    QWidget* foco_ = nullptr;
    bool ocupado_ = false;
};

} // namespace qelt::registers
