#pragma once
#include "core/ContextoAplicacao.h"
#include "finance/FichaCliente.h"
#include "platform/data/Query.h"

#include <QWidget>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace qelt::registers {
class TModeloLista;
}

namespace qelt::finance {

// The customers' account card of the current company: the period's entries with the
// balance before it, debits and credits entered here, sale and automatic entries guarded.
class TfrmFichaCliente : public QWidget {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmFichaCliente(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    ~TfrmFichaCliente() override;

    data::TQuery qryFicha;
    QLabel* lblLocalizar;
    QLineEdit* edtLoc;
    QLineEdit* edtInicio;
    QLineEdit* edtFim;
    QPushButton* btnFiltrar;
    QTableView* DBGrid1;
    QLabel* lblSaldo;
    QPushButton* btnNovo;
    QPushButton* btnAlterar;
    QPushButton* btnReceber;
    QPushButton* btnExcluir;
    QPushButton* btnImprimir;
    QPushButton* btnAtualizar;

    int idx = 0;
    qint64 SaldoAnterior = 0, Saldo = 0;
    registers::TModeloLista& Modelo() const { return *modelo_; }

    void TituloClick(int coluna);
    void Atualiza();
    void AtualizaMantendo();
    void Novo(bool credito);
    void Alterar();
    void Excluir();
    void Imprimir();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    TFiltroFicha filtro() const;
    TLancamentoFicha atual();
    std::unique_ptr<registers::TModeloLista> modelo_;
    bool podeIncluir_ = true, podeEditar_ = true, podeExcluir_ = true;
};

QWidget* CriaFichaCliente(core::TContextoAplicacao& contexto, QWidget* parent);

} // namespace qelt::finance
