#pragma once
#include "core/ContextoAplicacao.h"
#include "core/screens/configuracoes/Vinculos.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/Query.h"

#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QPushButton;
class QTabWidget;
class QTableView;

namespace qelt::core {

class TTeclasTela;

// "Terminais": the rows of VENDAS_TERMINAIS, one per computer, opened on this computer's:
// printers, scale, SAT, TEF, sale-screen options, receipt layout and companion programs.
// F10 saves, Esc leaves saving what was typed, F4 deletes the row.
class TfrmTerminais : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmTerminais(core::TContextoAplicacao& contexto, QWidget* owner = nullptr);
    ~TfrmTerminais() override;

    data::TQuery qryTerminais;
    TVinculos Vinculos;

    // Commands
    void Gravar();  // "F10 | Gravar": raises the refusal, leaving the screen open
    void Sair();    // "Esc | Sair"
    void Excluir(); // "F4 | Excluir"
    void TestarSAT();
    void AbreLogTEF();
    void EscolheDLLSAT();
    void EscolhePrograma(const QString& coluna);

    // Replaceable by tests: a file choice (title, filter, start folder) and opening a file.
    std::function<QString(const QString&, const QString&, const QString&)> EscolheArquivo;
    std::function<void(const QString&)> AbreArquivo;

    // Controls
    QTableView* grdTerminais;
    QTabWidget* PageControl1;
    QPushButton *btnGravar, *btnSair, *btnExcluir, *btnTestarSAT, *btnLogTEF, *btnDLL;
    TDBLista* cbFlag; // "Tipo de Operação Padrão"
    QCheckBox *ckDelivery, *ckMesas;

protected:
    void showEvent(QShowEvent* e) override;
    void reject() override;

private:
    QWidget* abaImpressao();
    QWidget* abaBalancas();
    QWidget* abaSAT();
    QWidget* abaTEF();
    QWidget* abaPDV();
    QWidget* abaECF();
    QWidget* abaConfiguracoes();
    void editaAtual();
    void protegido(const std::function<void()>& f);

    TTeclasTela* teclas_;
    std::unique_ptr<data::TDataSetModel> modelo_;
    bool mostrou_ = false;
    bool fechando_ = false;
};

} // namespace qelt::core
