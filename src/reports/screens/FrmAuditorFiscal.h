#pragma once
#include "core/ContextoAplicacao.h"
#include "reports/AuditorFiscal.h"

#include <QDialog>
#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace qelt::reports {

// The fiscal auditor: supplier NF-e files staged for the signed-in user, their
// items corrected in the grid, and the linked products' tax settings updated from them.
class TfrmAuditor_Fiscal : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmAuditor_Fiscal(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);

    // The open-file dialog ("Xml|*.Xml|Todos|*", several files); empty: none chosen.
    std::function<QStringList()> EscolheArquivos;

    QPushButton *btnImportar, *btnFinalizar, *dxBarLargeButton2, *dxBarLargeButton3;
    QTableWidget* DBGridEh1;
    QLabel* pnlAguarde;

    void btnImportarClick();
    void btnFinalizarClick();
    void dxBarLargeButton2Click(); // "Limpar Tela"
    void dxBarLargeButton3Click(); // "Atualizar Cadastros"
    void FormDblClick();
    // The grid re-read from the staging of the headers it shows.
    void Recarrega();
    const std::vector<TRegistro>& Itens() const { return itens_; }

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    TServicoAuditor servico() const;
    void abre();
    void mostraLinha(int r);
    void celulaAlterada(int r, int c);
    bool descarta(const QString& pergunta);
    void espera(QPushButton* botao, const std::function<void()>& acao);
    QList<int> cabecalhos_; // the header landed on when opened, then those imported since
    std::vector<TRegistro> itens_;
};

} // namespace qelt::reports
