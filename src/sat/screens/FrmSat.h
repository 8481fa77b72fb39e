#pragma once
#include "core/ContextoAplicacao.h"
#include "platform/net/Mail.h"
#include "sat/PacoteSat.h"
#include "sat/ServicoSat.h"

#include <QDialog>
#include <QVector>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabBar;
class QTabWidget;
class QTableWidget;
class QThread;
class QWidget;

namespace qelt::sat {

// The coupons of a company that issues CF-e SAT: listed by situation and period, searched
// and sorted by column, sent to the device one or all, cancelled, printed again, and the
// month's package for the accountant.
class TfrmSat : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmSat(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    ~TfrmSat() override;

    // Opens the product register on a product (filled by the registers; a stand-in in tests).
    static std::function<void(int produto)> AbreCadProduto;
    // The wait after the list PDF, before the folder is packed.
    static int EsperaGerarMs;

    struct TLinha {
        int CODIGO = 0, FK_VENDA = 0;
        QString SITUACAO, SERIE, SAT_NUMERO_CFE, CHAVE, PROTOCOLO, CPF_NOTA, CAIXA, LOGIN, VENDEDOR;
        QDate DATA_EMISSAO;
        double TOTAL = 0;
    };

    // Screen state.
    int idx = 0;
    QString vOrdem = QStringLiteral(" ASC");
    QString vSql;
    QVector<TLinha> Linhas;

    QTabBar* tabSituacao;
    QGroupBox* grpLocalizar;
    QLabel* lblLocalizar;
    QLineEdit* edtLocalizar;
    QDateEdit* edtInicio;
    QDateEdit* edtFim;
    QPushButton* btnFiltrar;
    QTabWidget* pgcPaginas;
    QTableWidget* grdVendas;
    QTableWidget* grdItens;
    QLabel *lblTotalItens, *lblTotal, *lblChave, *lblTotalNFCe;
    QPushButton *btnCancelar, *btnTodos, *btnTransmitir, *btnImprimir, *btnRelatorio, *btnFecharMes;
    // monthly package panel
    QWidget* pnlGerar;
    QLabel* lblStatus;
    QPushButton *btnGerar, *btnSair, *btnEnviarEmail;
    QProgressBar* pbGerar;
    QComboBox* edtEmailContador;
    QLineEdit *edtArquivo, *edtCaminho;
    QStringList ListaArquivosGerados;
    net::TVizeMail Mail;

    // Reads the filter and searches on a worker thread with its own connection; the rows reach
    // the list when the search ends. Only the latest search's rows are shown.
    void localiza();
    // Whether a search has not shown its rows yet.
    bool Procurando() const { return pedido_ != exibido_; }
    // Processes events until the latest search is shown; false when `ms` pass first.
    bool AguardaLista(int ms = 60000);
    void Ordena(int coluna);
    void AplicaPermissoes();
    void btnTransmitirClick();
    void btnTodosClick();
    void btnCancelarClick();
    void btnImprimirClick();
    void btnRelatorioClick();
    void btnFecharMesClick();
    void btnGerarClick();
    void btnEnviarEmailClick();
    void AbreItens();
    void AbreProduto();
    // The selected coupon; null when the list is empty.
    const TLinha* Atual() const;
    void Seleciona(int linha);

signals:
    void ListaMostrada();

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    TServicoSat servico() const;
    TPacoteSat pacote() const;
    void transmite(int codigo);
    void preencheLinha(int r, const TLinha& l);
    void mostraLista(quint64 pedido, const QVector<TLinha>& linhas, const QString& erro);
    bool mostrado_ = false;
    quint64 pedido_ = 0, exibido_ = 0;
    std::vector<std::unique_ptr<QThread>> buscas_;
};

} // namespace qelt::sat
