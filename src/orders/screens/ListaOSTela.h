#pragma once
#include "core/ContextoAplicacao.h"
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
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    struct TColuna {
        QString Titulo, Rotulo, Campo; // the title shown first, after a click, the column
        double Largura;                // share of the screen width
    };
    TListaOS(core::TContextoAplicacao& contexto, TTipoOrdem tipo, std::vector<TColuna> colunas,
             QWidget* parent = nullptr);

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

    // Runs a command of the list with its button disabled meanwhile: a refusal of the order
    // rules is a plain message, any other failure an error.
    static void Executa(QWidget* botao, const std::function<void()>& f);
    // Cancels the current order: the supervisor for a finished one, the question, the stock
    // back; then the list is rebuilt.
    void CancelaAtual(QWidget* botao);
    // Whether the current order may be changed: refused when cancelled; the supervisor for a
    // finished one (after `pergunta`, when given, is answered Yes).
    bool LiberaAlteracao(QWidget* botao, const QString& pergunta = QString()) const;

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
