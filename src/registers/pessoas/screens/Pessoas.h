#pragma once
#include "core/ContextoAplicacao.h"
#include <QDialog>
#include <memory>

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabBar;
class QTableView;

namespace qelt::core {
class TDMRotinas;
}

namespace qelt::registers {

class TModeloLista;

// The people list ("Contatos"): searches, sorts and filters TDados::qryPessoas by nine
// columns, role and situation; opens the person register; prints "RelPessoas"; F11
// refreshes the active persons' addresses from their postal codes.
class TfrmPessoas : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmPessoas(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    ~TfrmPessoas() override;

    QGroupBox* grpLocalizar;
    QLineEdit* edtLoc;
    QTabBar* tabPapel;
    QTabBar* tabSituacao;
    QTableView* DBGrid1;
    QPushButton *btnNovo, *btnAlterar, *btnImprimir, *btnAtualizar, *btnFinanceiro;
    QPlainTextEdit* memoCEP;

    int idx = 1;
    QString vOrdem = QStringLiteral(" DESC");
    QString vSql;
    int VAlterados = 0;

    TModeloLista& Modelo() const { return *modelo_; }

    // Commands, as the keys and buttons run them.
    void TituloClick(int coluna);
    void Pesquisa();
    void Novo();
    void Editar();
    void Atualizar();
    void Imprimir();
    void AtualizaCEP();
    // The report's PARAMETRO: tabs, filter and sort column.
    QString Parametro() const;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // the current person's receivables in till mode
    void abreFinanceiro();
    void FormShow();
    void abreCadastro(bool novo);
    bool teclaLista(int tecla);
    core::TDMRotinas& rotinas();

    std::unique_ptr<TModeloLista> modelo_;
    std::unique_ptr<core::TDMRotinas> rotinasProprias_;
};

// The list as the sale screens' customer command shows it: the shared people query put
// into insert mode first, the list run modally and released.
void MostraPessoasModal(core::TContextoAplicacao& contexto, QWidget* dono);

} // namespace qelt::registers
