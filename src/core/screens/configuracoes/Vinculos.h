#pragma once
#include "core/screens/controles/ZormComboBox.h"
#include "core/screens/controles/ZormDBEdit.h"

#include <QCheckBox>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QVariant>
#include <functional>

class QFormLayout;
class QPushButton;

namespace qelt::core {

// One entry of a coded list: what the column stores and what the list shows.
struct TOpcao {
    QVariant Valor;
    QString Texto;
};
// A list whose entries store their position.
QList<TOpcao> PorPosicao(const QStringList& textos);
// A list whose entries store their own text.
QList<TOpcao> PeloTexto(const QStringList& textos);

// A drop-down tied to one column: it shows the entry whose stored value the column holds
// and writes the chosen entry's value; an editable one also takes typed text.
class TDBLista : public TZormComboBox {
    Q_OBJECT
public:
    TDBLista(data::TDataSet& ds, QString coluna, QList<TOpcao> opcoes, QWidget* pai = nullptr);
    void Carrega();
    void Grava();
    void DefineOpcoes(const QList<TOpcao>& opcoes);
    data::TDataSet& DataSet() const { return *ds_; }
    const QString& Coluna() const { return coluna_; }
    // Chooses the entry of a stored value (as a user would) and writes it.
    void Escolhe(const QVariant& valor);
    // Shows an entry without writing it to the column.
    void Mostra(int indice);

private:
    QPointer<data::TDataSet> ds_;
    QString coluna_;
    QList<TOpcao> opcoes_;
    bool carregando_ = false;
};

// A check box tied to a yes/no column ("S" / "N").
class TDBCheck : public QCheckBox {
    Q_OBJECT
public:
    TDBCheck(const QString& texto, data::TDataSet& ds, QString coluna, QWidget* pai = nullptr);
    void Carrega();
    void Grava();

private:
    QPointer<data::TDataSet> ds_;
    QString coluna_;
    bool carregando_ = false;
};

// The data-aware controls of one screen by column, to load them all when the row changes
// and write them all before a post.
class TVinculos {
public:
    TZormDBEdit* Edit(data::TDataSet& ds, const QString& coluna, bool senha = false);
    TDBLista* Lista(data::TDataSet& ds, const QString& coluna, const QList<TOpcao>& opcoes,
                    bool editavel = false);
    TDBCheck* Check(const QString& texto, data::TDataSet& ds, const QString& coluna);

    // Every control of the dataset (all when null) from its column, and back.
    void Carrega(const data::TDataSet* ds = nullptr);
    void Grava(const data::TDataSet* ds = nullptr);

    // The control of a column: the first one tied to a column of that name.
    QWidget* Controle(const QString& coluna) const { return porColuna_.value(coluna); }
    template <class T> T* Controle(const QString& coluna) const { return qobject_cast<T*>(Controle(coluna)); }

    // A folder or file edit with its "..." button.
    QWidget* ComBotao(QWidget* campo, QPushButton*& botao);

private:
    struct TItem {
        QPointer<QWidget> controle;
        data::TDataSet* ds;
        std::function<void()> carrega, grava;
    };
    QList<TItem> itens_;
    QHash<QString, QWidget*> porColuna_;
};

// A form row of a caption and a control.
void Linha(QFormLayout* f, const QString& legenda, QWidget* controle);

} // namespace qelt::core
