#pragma once
#include "core/ContextoAplicacao.h"
#include "finance/ConsultaPagar.h"
#include "platform/data/Query.h"

#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTableView;

namespace qelt::registers {
class TModeloLista;
}

namespace qelt::finance {

// The payables of the signed-in company, searched by the sort column, with new, edit,
// settle, batch, reversal and delete under the user's rights. The list is the data
// module's shared payable query.
class TfrmConsPagar : public QWidget {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmConsPagar(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    ~TfrmConsPagar() override;

    QComboBox* cbFornecedor;
    QLineEdit* maskInicio;
    QLineEdit* maskFim;
    QCheckBox* ChkPeriodo;
    QPushButton* btnFiltrar;
    QLabel* lblDescricao;
    QLineEdit* edtLoc;
    QTabBar* TabSet1;
    QCheckBox* ChckSeleciona;
    QTableView* DBGrid1;
    data::TQuery qryPagamentos; // the current title's payments
    QTableView* DBGrid2;
    QLabel* lTotalPagar;
    QLabel* lTotalPago;
    QPushButton *btnNovo, *btnAlterar, *btnImp, *btnAtualizar, *btnBaixar, *btnBaixaLote, *btnEstornar;

    int idx = 0;
    QString vOrdem = QStringLiteral(" ASC");
    QString vSql;
    TTotaisPagar Totais;
    registers::TModeloLista& Modelo() const { return *modelo_; }

    void Filtrar();
    void TituloClick(int coluna);
    void CelulaClick(int linha);
    void SelecionaTodos(bool marcar);
    void EscolheFornecedor();
    void Atualizar();
    void Novo();
    void Alterar();
    void Baixar();
    void BaixaLote();
    void Estornar();
    void Excluir();
    void AbrePagamentos();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    TFiltroPagar filtro() const;
    void ajustaSelecao();
    bool podeIncluir_ = true, podeEditar_ = true, podeExcluir_ = true;
    std::unique_ptr<registers::TModeloLista> modelo_, modeloPagamentos_;
};

// The "Contas à Pagar" command's screen.
QWidget* CriaConsPagar(core::TContextoAplicacao& contexto, QWidget* parent);

} // namespace qelt::finance
