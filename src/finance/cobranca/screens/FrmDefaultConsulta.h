#pragma once
#include "finance/cobranca/screens/FrmDefault.h"
#include "platform/data/Query.h"

#include <QPointer>
#include <exception>
#include <functional>
#include <memory>

class QGroupBox;
class QTableView;

namespace qelt::data {
class TDataSetModel;
class EDatabaseError;
} // namespace qelt::data

namespace qelt::finance::cobranca {

// The list screen of the collection module: a grid over its list query, a search box and
// the buttons that open the record dialog of the list's table.
class TfrmDefaultConsulta : public TfrmDefault {
    Q_OBJECT
public:
    // The record dialog for an operation (0 include, 1 alter, 2 delete) and a key value.
    using TFormCadastro =
        std::function<TRetornoCadastro(int operacao, const QString& campoChave, const QVariant& chave)>;

    explicit TfrmDefaultConsulta(QWidget* parent = nullptr);
    ~TfrmDefaultConsulta() override;

    QWidget* pnlComandos;
    QGroupBox* BoxPesquisa;
    QLineEdit* edtTextoPesquisa;
    QWidget* Panel1;
    QPushButton* btnNovo;
    QPushButton* btnAlterar;
    QPushButton* btnDeletar;
    QPushButton* btnAtualizar;
    QTableView* DBGrid;
    data::TQuery qryDefault;               // the list
    data::TQuery* dtstabDefault = nullptr; // the record the dialog edits, opened with the list

    QString FTabelaNome, FTabelaCpChave;
    TFormCadastro FFormCadastro;
    QString FSQLPadrao, FSQLOrdem;
    bool FAbrirQuery = true;

    virtual void PreparaTela();
    virtual void Pesquisar();
    virtual void AposPreparaTela() {}
    virtual void PosOnShow();

    void Novo();
    void Alterar();
    void Cancelar();
    void Atualizar();
    // The buttons shown by the list's state.
    void AtualizaBotoes();
    // F2 Novo, F3 Alterar, Delete Cancelar, F5 Atualizar, for descendants to bind to a grid.
    bool TeclaGrid(int tecla);
    // The message of an update error of the list query; errors that are not database errors
    // are passed on as they are.
    [[noreturn]] static void TrataErroAtualizacao(std::exception_ptr e);

    // Embeds a new list screen in the container, freeing the one an earlier call made.
    template <class T> static T* Manutencao(QWidget* container) {
        delete embutida_.data();
        auto* t = new T(container);
        embutida_ = t;
        prepara(t, container);
        return t;
    }

protected:
    void showEvent(QShowEvent* e) override;

private:
    static void prepara(TfrmDefaultConsulta* t, QWidget* container);
    void verificaCadastro() const;
    void reabreLocalizando(const QVariant& chave);
    QVariant chaveAtual() const;

    std::unique_ptr<data::TDataSetModel> modelo_;
    bool preparada_ = false;
    static inline QPointer<TfrmDefaultConsulta> embutida_;
};

} // namespace qelt::finance::cobranca
