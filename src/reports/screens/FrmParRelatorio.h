#pragma once
#include "core/ContextoAplicacao.h"
#include "platform/data/DataSet.h"
#include "platform/report/Relatorio.h"
#include "reports/ConsultaRelatorio.h"
#include "reports/ListasRelatorio.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFormLayout;
class QPushButton;

namespace qelt::reports {

// What every report dialog shares: filters laid out one per line, F4 prints and Esc
// closes from any control, lookups back on their "all" row when shown, the period with
// its defaults, and the print that loads a template of the Relatorio folder over the
// named datasets (the current company always as "frxDBEmpresa").
class TfrmParRelatorio : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmParRelatorio(core::TContextoAplicacao& contexto, const QString& titulo,
                              QWidget* parent = nullptr);

    QCheckBox* ckPeriodo = nullptr; // "Informar Periodo"
    QDateEdit* MaskInicio = nullptr;
    QDateEdit* MaskFim = nullptr;
    QPushButton* btnImp;
    QPushButton* bbSair;
    report::TRelatorio frxReport;

    void btnImpClick();
    // The variable a template asks for; an unknown name has no answer.
    virtual QVariant Variavel(const QString& nome) const;

protected:
    // Runs the queries and names the template to show; empty shows nothing.
    virtual QString Imprime() = 0;
    virtual QString Parametro() const { return {}; }
    // The dialog is back in front once the preview closes.
    virtual void AposVisualizar() {}

    QComboBox* Lookup(const QString& rotulo, TLista lista, const QString& todos);
    QComboBox* Escolha(const QString& rotulo, const QStringList& itens);
    // The period line: with the check box or without it (the dates always apply).
    void Periodo(bool comCaixa = true);
    // Leaving the start date moves the end to the last day of its month.
    void FimDoMesAoSair();
    void Registra(const QString& nome, data::TDataSet& ds) { datasets_.append({nome, &ds}); }

    static int Chave(const QComboBox* box);
    static QString Data(const QDate& d);
    QString PeriodoTexto(const QString& de, const QString& ate) const; // de + start + ate + end
    bool PeriodoMarcado() const;
    // "PERÍODO DE " start " ATÉ " end with the period box ticked, else "TODOS".
    QString PeriodoOuTodos() const;
    TFiltroRelatorio Filtro() const; // the period and the kind and sort boxes
    void DefinePeriodoPadrao();

    QFormLayout* form;
    QComboBox* cbTipo = nullptr;
    QComboBox* cbOrdem = nullptr;

    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QList<QComboBox*> lookups_;
    QList<QPair<QString, data::TDataSet*>> datasets_;
};

} // namespace qelt::reports
