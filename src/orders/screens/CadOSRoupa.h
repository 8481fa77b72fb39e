#pragma once
#include "core/ContextoAplicacao.h"
#include "orders/ConsultasOS.h"
#include "orders/OrdemServico.h"
#include "orders/screens/CadOS.h"
#include "orders/screens/CamposOS.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace qelt::orders {

// "Cadastro de Ordem de Serviço - Descontinuado": a uniform order: customer, team, fabric,
// the pieces with size, number, name and colour, the discount, the down payment and the
// artwork images.
class TfrmCadOS_Roupa : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmCadOS_Roupa(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);

    void AbreNova();
    void AbreOrdem(int codigo, TModoOS modo);
    const TLinhaOS& OrdemAtual() const { return ordem_; }
    int PecaDaGrade(int row) const;

    QString Cor; // the colour last chosen on the panel
    QTabWidget* PageControl1;
    QLineEdit *edtCodigo, *edtFone, *edtNomeTime, *edtTipoServico, *edtDescricao, *edtGola, *edtDataPedido,
        *edtDataEntrega, *edtSubTotal, *edtDescontoValor, *edtDescontoPerc, *edtTotal, *edtEntrada, *Edit1;
    QComboBox *cbCliente, *cbTecido;
    QTableWidget *DBGridEh1, *DBGrid1;
    QWidget *pnCores, *pnGerar;
    QLabel *lblSituacao, *Image1;
    QPushButton *BitBtn2, *btnCores, *BitBtn1, *btnAddImagem, *btnExcluiImagem, *cxGravar, *cxFinalizar,
        *cxProdutos, *cxPessoas, *cxSair;

    void BitBtn2Click(); // generates the pieces
    void EscolheCor(const QString& cor);
    void PecaDuploClique(int row);
    void BitBtn1Click(); // every piece white
    void cxGravarClick();
    void cxFinalizarClick();
    void cxSairClick();
    // An image file chosen in the dialog layer; empty: none.
    void AdicionaImagem();
    void ExcluiImagem();
    void TrocaImagem();
    void gravaPecaDaGrade(int row);
    void descontoPercentualExit();
    void descontoValorExit();

    // The file dialog of the images (a test may answer it).
    static std::function<QString(QWidget*)>& EscolheArquivo();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;

private:
    void monta();
    void mostraOrdem();
    void mostraPecas();
    void mostraImagens();
    void mostraTotais();
    void leOrdem();
    void garanteOrdem();

    TServicoOrdemServico servico_;
    TCamposOS campos_;
    TLinhaOS ordem_;
    std::vector<TLinhaOS> pecas_, imagens_, clientes_, tecidos_, produtos_;
    TModoOS modo_ = TModoOS::Novo;
    bool mostrando_ = false;
};

} // namespace qelt::orders
