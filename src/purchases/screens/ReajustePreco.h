#pragma once
#include "core/ContextoAplicacao.h"
#include "purchases/ServicoReajuste.h"

#include <QDialog>
#include <vector>

class QPushButton;
class QTableWidget;

namespace qelt::purchases {

// "Qelt ERP - Reajuste de preço.": margins and sale prices of the rows of a purchase or of a
// staged invoice, before the prices reach the products. The variant is the service's policy.
class TFormReajuste : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    void Abre(int id);
    QTableWidget* DBGrid1;
    QPushButton* btnConcluir;
    QPushButton* btnCadAuto; // "Fator F5" (staged variant only)
    std::vector<TRegistro>& Linhas() { return linhas_; }

    void btnConcluirClick();
    void btnCadAutoClick();

protected:
    TFormReajuste(core::TContextoAplicacao& contexto, TVarianteReajuste variante, QWidget* parent);
    void keyPressEvent(QKeyEvent* e) override;

private:
    struct TColuna {
        const char* titulo;
        const char* campo;
        bool editavel;
        int casas;
    };
    void mostra();
    void mostraLinha(int r);
    void celulaAlterada(int r, int c);
    TServicoReajuste servico_;
    std::vector<TColuna> colunas_;
    std::vector<TRegistro> linhas_;
};

// On the items of a purchase; concluding writes the products' prices.
class TFrmReajustePrecoC : public TFormReajuste {
    Q_OBJECT
public:
    explicit TFrmReajustePrecoC(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
};

// On the items of a staged supplier invoice; the staged prices are used by the import.
class TFrmReajustePreco : public TFormReajuste {
    Q_OBJECT
public:
    explicit TFrmReajustePreco(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
};

} // namespace qelt::purchases
