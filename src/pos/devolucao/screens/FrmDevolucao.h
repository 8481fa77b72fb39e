#pragma once
#include "core/ContextoAplicacao.h"
#include "platform/data/Query.h"
#include "pos/devolucao/ServicoDevolucoes.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QWidget>

namespace qelt::pos {

// The sale returns of the company, by period, situation and a search by the column whose
// title was clicked; the only way to create, edit, view and print a return.
class TfrmDevolucao : public QWidget {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmDevolucao(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);

    QTabBar* TabSituacao;
    QLineEdit *maskInicio, *maskFim, *edtLoc;
    QPushButton *btnFiltrar, *bbAlterar, *bbNovo, *bbView, *btnAtualizar, *btnImp;
    QLabel *lblDescricao, *lblTotal;
    QTableWidget* DBGrid1;
    QWidget* pnlImpressao;
    QPushButton *btnVisualizar, *btnBobina, *btnSairImpressao;

    int idx = 0;
    QString vOrdem = QStringLiteral("ASC");

    void FiltraDevolucoes();
    void TituloClicado(int coluna);
    void bbNovoClick();
    void bbAlterarClick();
    void bbViewClick();
    // Prints the current return with "RelDevolucao" (A4) or "RelDevolucao80mm"; `pdf`
    // exports instead of previewing.
    void Imprime(const QString& modelo, const QString& pdf = QString());
    int CodigoAtual() const;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool tecla(int k);
    data::TQuery qryDevolucao;
    QList<int> codigos_;
    QStringList situacoes_;
    double ttotal_ = 0;
    bool mostrado_ = false;
};

QWidget* CriaDevolucao(core::TContextoAplicacao& contexto, QWidget* parent);

} // namespace qelt::pos
