#pragma once
#include "core/Sessao.h"
#include "finance/cobranca/screens/FrmDefaultConsulta.h"

#include <memory>

class QProgressBar;
class QTabBar;
class QTabWidget;

namespace qelt::finance::cobranca {

class TdtmCBR;

// "Retorno Manutenção": imports the bank's return files (Novo), processes a stored file
// onto its receivables (Processar), archives it (Cancelar) and prints it.
class TfrmRETORNOmanutencao : public TfrmDefaultConsulta {
    Q_OBJECT
public:
    TfrmRETORNOmanutencao(const core::TSessao& sessao, TdtmCBR& dtm, QWidget* parent = nullptr);
    ~TfrmRETORNOmanutencao() override;

    QTabBar* TabSet1;
    QTabWidget* pagDefault;
    QTableView* grdItens;
    QPushButton* btnVisualizar;
    QProgressBar* ProgressBar1; // shown while files are imported
    data::TQuery qryDefaultTITULOS;

    void PreparaTela() override;
    void Pesquisar() override;

    void Importar();
    void Processar();
    void Arquivar();
    void Imprimir();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    qint64 atual() const;
    void reabre(qint64 id);
    void abreItens();
    void habilita();

    core::TSessao sessao_;
    TdtmCBR& dtm_;
    std::unique_ptr<data::TDataSetModel> modeloItens_;
};

} // namespace qelt::finance::cobranca
