#pragma once
#include "core/ContextoAplicacao.h"
#include "platform/data/Query.h"

#include <QDialog>
#include <QVector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace qelt::registers {

class TModeloLista;

// "IBPT": replaces table IBPT with one state's IBPTax file and shows what came in and the
// lines the reader refused.
class TfrmIBPT : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmIBPT(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    ~TfrmIBPT() override;

    QLineEdit* edtCaminho;
    QPushButton* btnArquivo;
    QVector<QCheckBox*> cbEstados;
    QPushButton* btnAtualizar;
    QLabel *lblVersao, *lblVigencia, *lblChave, *lblFonte, *lblQuantidade;
    QTabWidget* pgc;
    QTableView* DBGrid1;
    QPlainTextEdit* memoErros;
    data::TQuery qryIBPT;

    static const QStringList& Estados();
    void EscolheArquivo();
    void Atualizar();
    // Called after each item written; tests use it to force a failure.
    std::function<void(int feitos, int total)> OnProgresso;

private:
    void reabre();
    TModeloLista* modelo_;
};

} // namespace qelt::registers
