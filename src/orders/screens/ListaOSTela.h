#pragma once
#include "orders/ListaOrdens.h"
#include "platform/data/Query.h"

#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTableWidget;

namespace qelt::orders {

// The part both order lists share: the period, the status tabs, the grid sorted and
// searched by the column whose title was clicked, the total of the listed orders.
class TListaOS : public QWidget {
    Q_OBJECT
public:
    struct TColuna {
        QString Titulo, Rotulo, Campo; // the title shown first, after a click, the column
        double Largura; // share of the screen width
    };
    TListaOS(TTipoOrdem tipo, std::vector<TColuna> colunas, QWidget* parent = nullptr);

    QTabBar* TabSet1;
    QTableWidget* DBGrid1;
    QLineEdit *maskInicio, *maskFim, *edtLoc;
    QLabel *lblLocalizar, *lblTotal, *lblDescricao;
    QPushButton* btnFiltrar;

    int idx = 0;
    bool Descendente = false;
    bool CoresDaSituacao = true;

    // Rebuilds the list; a search the service refuses is shown and the list stays.
    void Filtra();
    void TituloClicado(int coluna);
    // Rebuilds and makes the same order current again.
    void Atualiza();
    int CodigoAtual() const;
    QString SituacaoAtual() const;
    QDate EmissaoAtual() const;
    int Linhas() const { return int(codigos_.size()); }
    void Seleciona(int codigo);
    void AjustaLarguras();

    std::function<void()> DuploClique;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    TTipoOrdem tipo_;
    std::vector<TColuna> colunas_;
    data::TQuery qryOS_Master;
    QList<int> codigos_;
    QStringList situacoes_;
    QList<QDate> emissoes_;
};

} // namespace qelt::orders
