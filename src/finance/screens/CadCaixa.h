#pragma once
#include "core/ContextoAplicacao.h"
#include "finance/Listas.h"
#include "platform/data/Query.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace qelt::finance {

// The entry dialog of the cash book: one manual income or expense, new (codigo 0) or an
// existing row.
class TfrmCadCaixa : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    TfrmCadCaixa(core::TContextoAplicacao& contexto, int codigo, QWidget* parent = nullptr);

    data::TQuery qryLancamento;
    QLineEdit* edtCodigo;
    QLineEdit* edtEmissao;
    QLineEdit* edtDoc;
    QLineEdit* edtEmpresa;
    QComboBox* cbPlano;
    QComboBox* cbConta;
    QComboBox* cbFpg;
    QLineEdit* edtHistorico;
    QLineEdit* edtEntrada;
    QLineEdit* edtSaida;
    QPushButton* btnGravar;
    QPushButton* btnCancelar;

    void btnGravarClick();
    void cbPlanoExit();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void reject() override;

private:
    void carrega(QComboBox* cb, const QVector<TItemLista>& itens, const QVariant& atual);
    QWidget* campo(const QString& coluna) const;
};

} // namespace qelt::finance
