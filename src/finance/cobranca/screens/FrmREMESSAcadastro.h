#pragma once
#include "core/Sessao.h"
#include "finance/cobranca/screens/FrmDefaultCadastro.h"

#include <memory>

class QGroupBox;
class QPushButton;
class QTableView;

namespace qelt::data {
class TDataSetModel;
}

namespace qelt::finance::cobranca {

class TdtmCBR;

// "REMESSA": one remittance with the receivables picked for it. Closed without saving, in
// any way, it gives back every receivable it lists.
class TfrmREMESSAcadastro : public TfrmDefaultCadastro {
    Q_OBJECT
public:
    // tabRemessa: the remittance record (the list's), by ID_EMPRESA and ID_CBR_REMESSA.
    TfrmREMESSAcadastro(data::TQuery* tabRemessa, const core::TSessao& sessao, TdtmCBR& dtm,
                        QWidget* parent = nullptr);
    ~TfrmREMESSAcadastro() override;

    QWidget* tabRemessa;
    QGroupBox* grpTitulos;
    QTableView* grdTitulos;
    QPushButton* btnTITULOauto;
    QPushButton* btnTITULOSexcluir;
    QPushButton* btnTITULOSlimpar;
    data::TQuery qryREMESSA_TITULOS;
    bool FGravouRemessa = false;

    // Runs the dialog for a new remittance (0) or the one of chave (1).
    TRetornoCadastro Executa(int operacao, const QVariant& chave);

    void IncluirTitulos();
    void ExcluirTitulo();
    void LimparTitulos();
    void Confirmar() override;
    void Cancelar() override;
    void reject() override;

protected:
    void PosOnShow() override;

private:
    QString uuid() const;
    void atualizaTitulos();
    void atualizaBotoes();

    core::TSessao sessao_;
    TdtmCBR& dtm_;
    std::unique_ptr<data::TDataSetModel> modelo_;
};

} // namespace qelt::finance::cobranca
