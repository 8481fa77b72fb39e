/*
 * Shows the movements of one product in six read-only grids and adds up four of them in money. The
 * constructor gives each query its connection and SQL, hands it to grade for a grid, and lays out
 * the tabs and totals without opening anything. Data arrives in Carrega, run by showEvent and
 * again by F5, which reads iCodProd at that moment. The queries are members and the models refer
 * to them, so both must last as long as the grids use them.
 */
#include "registers/produtos/screens/Cardex.h"

#include "dados/Dados.h"
#include "registers/produtos/ServicoRelEstoque.h"
#include "registers/screens/ModeloLista.h"
#include "registers/screens/Protegido.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace qelt::registers {

using core::Dados;
using TLista = TServicoRelEstoque::TListaCardex;

TFrmCardex::TFrmCardex(QWidget* parent) : QDialog(parent) {
    setObjectName("FrmCardex");
    setWindowTitle(QStringLiteral("Histórico de Movimentação"));
    // The SQL stays the same for the dialog's life; a reload changes just the PROD parameter of
    // the five document queries.
    for (data::TQuery* q : {&qryCompras, &qryVendas, &qryCanceladas, &qryNFe, &qryNFCe, &qryLog})
        q->SetConnection(&Dados->Conexao);
    qryCompras.SetSQL(TServicoRelEstoque::SQLCardex(TLista::lcCompras));
    qryVendas.SetSQL(TServicoRelEstoque::SQLCardex(TLista::lcVendas));
    qryCanceladas.SetSQL(TServicoRelEstoque::SQLCardex(TLista::lcCanceladas));
    qryNFe.SetSQL(TServicoRelEstoque::SQLCardex(TLista::lcNFe));
    qryNFCe.SetSQL(TServicoRelEstoque::SQLCardex(TLista::lcNFCe));
    qryLog.SetSQL(TServicoRelEstoque::SQLCardex(TLista::lcLog));

    lblProduto = new QLabel(this);
    lblProduto->setObjectName("lblProduto");
    // Sales and cancelled sales share these columns, so both SQL texts have to deliver the same
    // field names.
    const QStringList venda{"VENDA", "DATA_EMISSAO", "CLIENTE", "QTD", "VALOR_ITEM", "TOTAL"};
    const QStringList tituloVenda{"Venda", "Dt. Emissão", "Cliente", "Qtde", "Valor", "Total"};
    // Fields and titles pair up by position: DTENTRADA, second in the first list, is headed "Dt.
    // Entrada", second in the other. Insert or remove in both lists together.
    grdCompras = grade(qryCompras, {"COMPRA", "DTENTRADA", "FORNECEDOR", "QTD", "VL_UNITARIO", "TOTAL"},
                       {"Compra", "Dt. Entrada", "Fornecedor", "Qtde", "Valor", "Total"}, "grdCompras");
    grdVendas = grade(qryVendas, venda, tituloVenda, "grdVendas");
    grdCanceladas = grade(qryCanceladas, venda, tituloVenda, "grdCanceladas");
    grdNFe =
        grade(qryNFe,
              {"NFE", "NUMERO", "VENDA", "DATA_EMISSAO", "HORA_EMISSAO", "CLIENTE", "QTD", "PRECO", "TOTAL"},
              {"NFe", "Número", "Venda", "Dt. Emissão", "Hrs. Emissão", "Cliente", "Qtde", "Valor", "Total"},
              "grdNFe");
    grdNFCe =
        grade(qryNFCe,
              {"NFCE", "NUMERO", "VENDA", "DATA_EMISSAO", "HORA_EMISSAO", "CLIENTE", "QTD", "PRECO", "TOTAL"},
              {"NFCe", "Número", "Venda", "Dt. Emissão", "Hrs. Emissão", "Cliente", "Qtde", "Valor", "Total"},
              "grdNFCe");
    grdLog = grade(qryLog, {"DATA", "HORA", "DESCRICAO", "VALOR"}, {"Data", "Hora", "Autditoria", "Qtde"},
                   "grdLog");

    auto* abas = new QTabWidget(this);
    auto* entradas = new QTabWidget(abas);
    entradas->addTab(grdCompras, QStringLiteral("Compras"));
    abas->addTab(entradas, QStringLiteral("ENTRADAS"));
    auto* saidas = new QTabWidget(abas);
    saidas->addTab(grdVendas, QStringLiteral("Vendas"));
    saidas->addTab(grdCanceladas, QStringLiteral("Vendas canceladas"));
    saidas->addTab(grdNFe, QStringLiteral("NF-e"));
    saidas->addTab(grdNFCe, QStringLiteral("NFC-e"));
    saidas->addTab(grdLog, QStringLiteral("Produtos cancelados"));
    abas->addTab(saidas, QStringLiteral("SAIDAS"));

    // The labels start at zero money so the box is readable before the first load; Carrega writes
    // the same text when it resets them.
    auto rotulo = [this](const char* nome) {
        auto* l = new QLabel(QStringLiteral("R$ 0,00"), this);
        l->setObjectName(QLatin1String(nome));
        return l;
    };
    lblCompras = rotulo("lblCompras");
    lblVendas = rotulo("lblVendas");
    lblNFe = rotulo("lblNFe");
    lblNFCe = rotulo("lblNFCe");
    lblTotalGeral = rotulo("lblTotalGeral");
    auto* totais = new QGroupBox(QStringLiteral("Totais Gerais"), this);
    auto* gt = new QGridLayout(totais);
    int linha = 0;
    // Caption and amount share a grid row because linha advances only after the second addWidget.
    // Cancelled sales and the log have no line here.
    for (auto [texto, l] :
         {std::pair{"Compras:", lblCompras}, std::pair{"Vendas:", lblVendas}, std::pair{"NFe:", lblNFe},
          std::pair{"NFCe:", lblNFCe}, std::pair{"Total Geral Vendas:", lblTotalGeral}}) {
        gt->addWidget(new QLabel(QString::fromUtf8(texto), totais), linha, 0);
        gt->addWidget(l, linha++, 1);
    }
    auto* tudo = new QVBoxLayout(this);
    tudo->addWidget(lblProduto);
    tudo->addWidget(abas, 1);
    tudo->addWidget(totais);
    resize(900, 600);
}

// Defined here and not in the header, where TDataSetModel is only declared: destroying the
// unique_ptr elements needs the full type. modelos_ is declared after the queries, so the models
// go first, before the queries they read.
TFrmCardex::~TFrmCardex() = default;

// Builds a grid over one query and returns it as a child of the dialog. A view does not take
// ownership of its model, so modelos_ keeps the model alive.
QTableView* TFrmCardex::grade(data::TQuery& q, const QStringList& campos, const QStringList& titulos,
                              const char* nome) {
    auto* g = new QTableView(this);
    g->setObjectName(QLatin1String(nome));
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    auto modelo = std::make_unique<TModeloLista>(q, campos);
    for (int i = 0; i < titulos.size(); ++i)
        modelo->SetTitulo(i, titulos[i]);
    // Moving the unique_ptr into modelos_ leaves the model at the same address, so the pointer
    // given to the view stays good.
    g->setModel(modelo.get());
    modelos_.push_back(std::move(modelo));
    return g;
}

// The load runs at each show event, so a dialog shown a second time displays fresh data for the
// iCodProd it then holds.
void TFrmCardex::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Protegido([this] { Carrega(); });
}

// F5 and Escape are handled here and go no further; other keys keep the usual dialog behaviour.
void TFrmCardex::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F5) {
        Protegido([this] { Carrega(); });
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TFrmCardex::Carrega() {
    lblProduto->setText(TServicoRelEstoque::DescricaoProduto(Dados->Conexao, iCodProd));
    for (data::TQuery* q : {&qryCompras, &qryVendas, &qryCanceladas, &qryNFe, &qryNFCe}) {
        // Each list is closed before its parameter changes, then reopened, so the rows belong to
        // the product now in iCodProd.
        q->Close();
        q->ParamByName("PROD").SetAsInteger(iCodProd);
        q->Open();
    }
    qryLog.Close();
    qryLog.Open();
    // Back to zero first, because an empty list skips its setText below and would otherwise keep
    // the amount of the previous load.
    for (QLabel* l : {lblCompras, lblVendas, lblNFe, lblNFCe, lblTotalGeral})
        l->setText(QStringLiteral("R$ 0,00"));
    // The sums read the opened queries, so they have to follow the loop above.
    const double compras = TServicoRelEstoque::Soma(qryCompras);
    const double vendas = TServicoRelEstoque::Soma(qryVendas);
    const double nfe = TServicoRelEstoque::Soma(qryNFe);
    const double nfce = TServicoRelEstoque::Soma(qryNFCe);
    if (!qryCompras.IsEmpty()) lblCompras->setText(TServicoRelEstoque::Moeda(compras));
    if (!qryVendas.IsEmpty()) lblVendas->setText(TServicoRelEstoque::Moeda(vendas));
    if (!qryNFe.IsEmpty()) lblNFe->setText(TServicoRelEstoque::Moeda(nfe));
    if (!qryNFCe.IsEmpty()) lblNFCe->setText(TServicoRelEstoque::Moeda(nfce));
    // Purchases stay out of this total. With sales of 100, NFe of 50 and NFCe of 25 it shows 175,
    // whatever was bought.
    lblTotalGeral->setText(TServicoRelEstoque::Moeda(vendas + nfe + nfce));
}

} // namespace qelt::registers
