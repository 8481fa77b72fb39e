#pragma once
#include "core/ContextoAplicacao.h"
#include "pos/venda/ServicoConsultasVenda.h"

#include <QDialog>
#include <QLineEdit>
#include <QTableWidget>

namespace qelt::pos {

// The seller and delivery-person pick lists: a search box over the names; Enter or a
// double click takes the current row, Esc leaves without one.
class TFrmConsPessoaVenda : public QDialog {
    Q_OBJECT
public:
    QLineEdit* edtLoc;
    QTableWidget* DBGrid1;
    QString vNome;

    void Pesquisa();
    void Escolhe();

protected:
    TFrmConsPessoaVenda(QWidget* parent, const QString& titulo, bool tituloColuna);
    virtual QList<TPessoaConsulta> busca(const QString& texto) const = 0;
    virtual void escolhido(int codigo) = 0;
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QList<TPessoaConsulta> linhas_;
};

class TFrmConsVendedor : public TFrmConsPessoaVenda {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TFrmConsVendedor(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    int idVendedor = 0;

protected:
    QList<TPessoaConsulta> busca(const QString& texto) const override;
    void escolhido(int codigo) override { idVendedor = codigo; }
};

class TFrmConsEntregador : public TFrmConsPessoaVenda {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TFrmConsEntregador(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    int idEntregador = 0; // preset by the opener with the sale's delivery person

protected:
    QList<TPessoaConsulta> busca(const QString& texto) const override;
    void escolhido(int codigo) override { idEntregador = codigo; }
};

} // namespace qelt::pos
