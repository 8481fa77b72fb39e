#pragma once
#include "core/ContextoAplicacao.h"
#include "fiscal/nfe/VizeNFe.h"
#include "purchases/ImportacaoXml.h"

#include <QDialog>
#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace qelt::purchases {

// "Importar XML": a supplier's NF-e staged for the signed-in user, its items linked to the
// shop's products and the invoice finished into an open purchase. The opener that already
// holds the note loads it into VIZeNFe and sets JaLeuXml before "Importar XML".
class TFrmXml : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TFrmXml(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);

    bool JaLeuXml = false;
    fiscal::nfe::TVizeNFe VIZeNFe; // parses only; the copy goes to NFE/Entrada at the finish
    // The open-file dialog ("Xml|*.Xml|Todos|*"); empty: none chosen.
    std::function<QString()> EscolheArquivo;

    QPushButton *btnImportar, *btnFinalizar, *btnCadastrar, *btnLoc, *btnDesvincular, *btnGrupo, *btnCadAuto,
        *btnDesvincularTodos, *BtnPreco, *btnSobre;
    QTableWidget* DBGrid1;        // the staged items as the shop sees them
    QTableWidget* gridFornecedor; // "Detalhes Itens - Fornecedor"
    QTabWidget* PageControl1;
    QLabel* pnlAguarde;
    QLabel* lblTotais;

    void btnImportarClick();
    void btnFinalizarClick();
    void btnLocClick();
    void btnCadastrarClick();
    void btnCadAutoClick();
    void btnDesvincularClick();
    void btnDesvincularTodosClick();
    void BtnPrecoClick();
    void DBGrid1DblClick();
    void Recarrega();
    const std::vector<TRegistro>& Itens() const { return itens_; }

protected:
    // The NF-e variant's screen: its own columns, no registering, no readjustment.
    TFrmXml(core::TContextoAplicacao& contexto, TVarianteXml variante, QWidget* parent);
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    // What "Finalizar Importação" writes.
    virtual void finaliza();
    TServicoXml& Servico() { return servico_; }
    void protege(QPushButton* botao, const std::function<void()>& acao);
    void gravaArquivoEntrada(const QString& chave, const QString& xml);

private:
    struct TColunaXml {
        const char* titulo;
        const char* campo;
        int tamanho; // editable text of at most this size; 0: read-only
        int casas;   // -1: text
        int largura; // percent of the screen's width on show; 0: left as it is
    };
    void mostraLinha(int r);
    void ajustaColunas();
    void celulaAlterada(int r, int c);
    TRegistro* atual();
    void proximaLinha();
    TServicoXml servico_;
    std::vector<TColunaXml> colunas_;
    std::vector<TRegistro> itens_;
};

} // namespace qelt::purchases
