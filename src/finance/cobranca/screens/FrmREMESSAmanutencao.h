#pragma once
#include "core/Sessao.h"
#include "finance/cobranca/screens/FrmDefaultConsulta.h"

class QStyledItemDelegate;

namespace qelt::finance::cobranca {

class TdtmCBR;

// "Remessa Manutenção": the company's remittances, their files, cancelling, marking them
// processed by the bank and printing them.
class TfrmREMESSAmanutencao : public TfrmDefaultConsulta {
    Q_OBJECT
public:
    TfrmREMESSAmanutencao(const core::TSessao& sessao, TdtmCBR& dtm, QWidget* parent = nullptr);

    QPushButton* btnGerarRemessa;
    QPushButton* btnMarcarRemessaProc;
    QPushButton* btnVisualizar;
    data::TQuery tabCBR_REMESSA; // the record the dialog edits

    // Novo: the dialog on a new remittance; a saved one gets its file at once.
    void NovaRemessa();
    void AlterarRemessa();
    void GerarRemessa();
    void CancelarRemessa();
    void MarcarProcessada();
    void Imprimir();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    qint64 atual() const;
    void reabre(qint64 id);
    void habilita();

    core::TSessao sessao_;
    TdtmCBR& dtm_;
    QStyledItemDelegate* nomeArquivo_ = nullptr;
};

} // namespace qelt::finance::cobranca
