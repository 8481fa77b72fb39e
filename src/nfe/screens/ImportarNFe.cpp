/*
 * Fills the open note from another document: a quote, sale, return, service order, web order or
 * NFCe. A button or its function key leads to Importa, or to btnNFCeClick for the NFCe, which also
 * asks for a series. The typed number goes to servico_ together with the form's own note, inside
 * executa, which turns exceptions into messages and reports success as a bool. Success ends in
 * concluido, which accepts the dialog; an error leaves it open for another try. Without a number
 * some sources offer a list to choose from.
 */
#include "nfe/screens/ImportarNFe.h"
#include "dados/Dados.h"

#include "dados/SessaoDados.h"
#include "nfe/screens/FrmNFe.h"
#include "nfe/screens/ListaImport.h"
#include "nfe/screens/ListaPedidoImpNFe.h"
#include "platform/Exception.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace qelt::nfe {

namespace {

// The source's button off while it runs, on again on every way out.
class TBotaoOcupado {
public:
    explicit TBotaoOcupado(QPushButton* b) : b_(b) { b_->setEnabled(false); }
    ~TBotaoOcupado() { b_->setEnabled(true); }
    // A copy would switch the button on when destroyed, while the original still holds it off.
    TBotaoOcupado(const TBotaoOcupado&) = delete;
    TBotaoOcupado& operator=(const TBotaoOcupado&) = delete;

private:
    QPushButton* b_;
};

} // namespace

// servico_ is built from the member contexto_, so contexto_ has to stay declared before it in the
// class.
TfrmImportarNFe::TfrmImportarNFe(core::TContextoAplicacao& contexto, TfrmNFe& form, QWidget* parent)
    : QDialog(parent), contexto_(contexto), form_(form), servico_(contexto_.Sessao(), form.Servico()) {
    setObjectName(QStringLiteral("frmImportarNFe"));
    setWindowTitle(QStringLiteral("Importar"));
    auto* l = new QGridLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Número"), this), 0, 0);
    edtNumero = new QLineEdit(this);
    edtNumero->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    l->addWidget(edtNumero, 0, 1, 1, 3);
    auto novo = [&](const char* texto, int n) {
        auto* b = new QPushButton(QString::fromUtf8(texto), this);
        // Keeps Enter in the number box from pressing a button and starting an import.
        b->setAutoDefault(false);
        // Four buttons to a row, below the number: n = 5 gives row 2, column 1.
        l->addWidget(b, 1 + n / 4, n % 4);
        return b;
    };
    btnOrcamento = novo("F2 - Orçamento", 0);
    btnVenda = novo("F3 - Venda", 1);
    btnDevCompra = novo("F4 - Dev. Compra", 2);
    btnDevVenda = novo("F5 - Dev. Venda", 3);
    btnOS = novo("F6 - O. S.", 4);
    btnPedidoWeb = novo("F7 - Pedido Web", 5);
    btnNFCe = novo("F8 - NFCe", 6);
    const std::pair<QPushButton*, TFonteNFe> fontes[] = {
        {btnOrcamento, TFonteNFe::Orcamento},       {btnVenda, TFonteNFe::Venda},
        {btnDevCompra, TFonteNFe::DevolucaoCompra}, {btnDevVenda, TFonteNFe::DevolucaoVenda},
        {btnOS, TFonteNFe::OrdemServico},           {btnPedidoWeb, TFonteNFe::PedidoWeb}};
    // The capture f = f copies the source into the lambda, which outlives the loop. The NFCe is
    // left out of the table because its click goes to btnNFCeClick.
    for (const auto& [b, f] : fontes)
        connect(b, &QPushButton::clicked, this, [this, f = f] { Importa(f); });
    connect(btnNFCe, &QPushButton::clicked, this, &TfrmImportarNFe::btnNFCeClick);
}

QPushButton* TfrmImportarNFe::botao(TFonteNFe fonte) const {
    switch (fonte) {
    case TFonteNFe::Orcamento:
        return btnOrcamento;
    case TFonteNFe::Venda:
        return btnVenda;
    case TFonteNFe::DevolucaoCompra:
        return btnDevCompra;
    case TFonteNFe::DevolucaoVenda:
        return btnDevVenda;
    case TFonteNFe::OrdemServico:
        return btnOS;
    case TFonteNFe::PedidoWeb:
        return btnPedidoWeb;
    case TFonteNFe::NFCe:
        return btnNFCe;
    }
    return btnNFCe;
}

// An ENFe is shown as a plain message, another Exception as an error; either way the caller gets
// false and must not go on to concluido.
bool TfrmImportarNFe::executa(const std::function<void()>& f) {
    try {
        f();
        return true;
    } catch (const ENFe& e) {
        ui::ShowMessage(e.Message());
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    }
    return false;
}

void TfrmImportarNFe::concluido() {
    QCoreApplication::processEvents();
    ui::ShowMessage(QStringLiteral("Importação realizada com sucesso!"));
    accept();
}

void TfrmImportarNFe::Importa(TFonteNFe fonte) {
    if (fonte == TFonteNFe::NFCe) return btnNFCeClick();
    QPushButton* b = botao(fonte);
    if (!b->isEnabled()) return;
    bool ok = false;
    {
        // The inner block ends before concluido, so the button is on again when the success
        // message appears. The lists below open inside the block, which keeps the button off while
        // they are shown.
        TBotaoOcupado ocupado(b);
        const QString numero = edtNumero->text().trimmed();
        if (numero.isEmpty()) {
            if (fonte == TFonteNFe::Orcamento) return abreLista(2);
            if (fonte == TFonteNFe::OrdemServico) return abreLista(6);
            if (fonte == TFonteNFe::Venda) return importaVendasDaLista();
            ui::ShowMessage(TServicoImportaNFe::MensagemSemNumero(fonte));
            return;
        }
        ok = executa([&] { servico_.Importa(form_.Nota(), fonte, numero.toInt()); });
    }
    if (ok) concluido();
}

void TfrmImportarNFe::btnNFCeClick() {
    if (!btnNFCe->isEnabled()) return;
    bool ok = false;
    {
        TBotaoOcupado ocupado(btnNFCe);
        const QString numero = edtNumero->text().trimmed();
        // Ends without a message, and the guard switches the button back on.
        if (numero.isEmpty()) return;
        const QString serie = ui::Messages().InputBox(
            QStringLiteral("Serie NFCe"), QStringLiteral("Digite a Serie da NFCe."), QString(), false);
        ok = executa([&] { servico_.ImportaNFCe(form_.Nota(), numero.toInt(), serie); });
    }
    if (ok) concluido();
}

// tipo tells the list which source to show: Importa passes 2 for quotes and 6 for service orders.
void TfrmImportarNFe::abreLista(int tipo) {
    TfrmListaImport lista(contexto_, form_, this);
    lista.Tag = tipo;
    ui::ExecModal(lista);
    // the list made (or not) its own import; this dialog is done either way
    accept();
}

// Here the list only returns the marked sales, and they are imported together in one call. If it
// was closed without confirming, a message is shown and this dialog stays open.
void TfrmImportarNFe::importaVendasDaLista() {
    TfrmListaPedidoImpNFe lista(contexto_, this);
    ui::ExecModal(lista);
    if (!lista.bImporta) {
        ui::ShowMessage(QStringLiteral("Nenhuma Venda Selecionada!"));
        return;
    }
    const std::vector<int> vendas = lista.VendasMarcadas();
    if (vendas.empty()) return;
    if (executa([&] { servico_.ImportaVendas(form_.Nota(), vendas); })) concluido();
}

// The keys use the same methods as the buttons, so a disabled button stops its key as well. Other
// keys must reach QDialog, which closes on Esc.
void TfrmImportarNFe::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_F2:
        Importa(TFonteNFe::Orcamento);
        return;
    case Qt::Key_F3:
        Importa(TFonteNFe::Venda);
        return;
    case Qt::Key_F4:
        Importa(TFonteNFe::DevolucaoCompra);
        return;
    case Qt::Key_F5:
        Importa(TFonteNFe::DevolucaoVenda);
        return;
    case Qt::Key_F6:
        Importa(TFonteNFe::OrdemServico);
        return;
    case Qt::Key_F7:
        Importa(TFonteNFe::PedidoWeb);
        return;
    case Qt::Key_F8:
        btnNFCeClick();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

} // namespace qelt::nfe
