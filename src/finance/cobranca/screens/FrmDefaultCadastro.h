#pragma once
#include "finance/cobranca/screens/FrmDefault.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"

#include <QList>
#include <QPair>
#include <memory>

class QComboBox;
class QTabWidget;

namespace qelt::finance::cobranca {

// The record dialog: edits one row of its data set in one operation and reports the outcome
// to the list that opened it. Controls are bound to columns with Liga.
class TfrmDefaultCadastro : public TfrmDefaultClean {
    Q_OBJECT
public:
    // The data set (dtsDefault's) must exist: "DataSet não foi setado na tela de cadastro,
    // favor corrigir." otherwise.
    TfrmDefaultCadastro(data::TQuery* dataSet, QWidget* parent = nullptr);

    data::TQuery* dtsDefault;
    QTabWidget* pageDefault;
    QWidget* tabDefault;
    QString FCampoChave;
    int FOperacao = 0; // 0 include, 1 alter, 2 delete, 3 consult, 4 default record
    TRetornoCadastro FRetornoCadastro;
    bool FSufixoOperacao = true; // the caption names the operation

    void Liga(QLineEdit* e, const QString& coluna);
    void Liga(QComboBox* c, const QString& coluna); // items' data are the stored values
    // The bound controls from the current row, and back into it.
    void CarregaCampos();
    void GravaCampos();

    void Confirmar() override;
    void Cancelar() override;

    // Runs the dialog for a new row, an existing one or its removal.
    template <class T> static TRetornoCadastro incluir(const QString& campoChave) {
        T f;
        return f.executa(0, campoChave, {});
    }
    template <class T> static TRetornoCadastro alterar(const QString& campoChave, const QVariant& chave) {
        T f;
        return f.executa(1, campoChave, chave);
    }
    template <class T> static TRetornoCadastro excluir(const QString& campoChave, const QVariant& chave) {
        T f;
        return f.executa(2, campoChave, chave);
    }

protected:
    virtual void PosOnShow();
    void showEvent(QShowEvent* e) override;
    TRetornoCadastro executa(int operacao, const QString& campoChave, const QVariant& chave);
    // The connection the dialog commits on.
    data::TConnection& Conexao() const;

private:
    QList<QPair<QLineEdit*, QString>> edits_;
    QList<QPair<QComboBox*, QString>> combos_;
    QString legenda_;
};

} // namespace qelt::finance::cobranca
