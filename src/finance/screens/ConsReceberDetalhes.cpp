// The receivables browser's lower half: the current title's receipts with its panel, and
// the items of the sale it came from.
#include "dados/Dados.h"
#include "finance/ConsultaReceber.h"
#include "finance/screens/ConsReceber.h"
#include "platform/brasil/Dinheiro.h"
#include "registers/screens/ModeloLista.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace qelt::finance {

using core::Dados;

namespace {
// Paired by position with kTitulosItens, 11 entries each: QTD at index 5 gets the heading
// "Qtade.". The heading loop runs over the field count, so a field added here needs its title at
// the same position, or the loop reads past the end of the titles.
const char* const kCamposItens[] = {"ITEM",  "ID_PRODUTO", "DESCRICAO", "COD_BARRA", "UNIDADE", "QTD",
                                    "PRECO", "VALOR_ITEM", "VDESCONTO", "TOTAL",     "FKVENDA"};
const char* const kTitulosItens[] = {"Ord.",  "Cód.",      "Produto",  "Barras", "Und",        "Qtade.",
                                     "Valor", "Sub Total", "Desconto", "Total",  "Nº da Venda"};

// The view does not take ownership of the model. Both models belong to the screen's unique_ptr
// members, so they have to be created before the grids and kept as long as these show them.
QTableView* GradeDetalhe(QWidget* dono, const char* nome, registers::TModeloLista* modelo) {
    auto* g = new QTableView(dono);
    g->setObjectName(QLatin1String(nome));
    g->setModel(modelo);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    return g;
}
} // namespace

// Builds the two tabs and adds them to the splitter. chkEndereco and btnImprimirVendas must
// already exist, since they are moved in here rather than created.
void TfrmConsReceber::montaDetalhes(QSplitter* divisao) {
    modeloRecebimentos_ = std::make_unique<registers::TModeloLista>(
        qryRecebimentos,
        QStringList{"DATA", "VALOR_PARCELA", "JUROS", "DESCONTO", "VALOR_RECEBIDO", "NUMERO_CHEQUE"});
    const char* const titulos[] = {"Data do Pagamento", "Valor Parcela",  "Juros",
                                   "Desconto",          "Valor Recebido", "Cheque"};
    // 6 is the length of both the field list and titulos, so the three change together.
    for (int i = 0; i < 6; ++i)
        modeloRecebimentos_->SetTitulo(i, QString::fromUtf8(titulos[i]));
    QStringList campos;
    for (const char* c : kCamposItens)
        campos << QLatin1String(c);
    modeloItens_ = std::make_unique<registers::TModeloLista>(qryItens, campos);
    for (int i = 0; i < campos.size(); ++i)
        modeloItens_->SetTitulo(i, QString::fromUtf8(kTitulosItens[i]));
    // Both grids share one look for the selected row: grey background with black bold text.
    for (registers::TModeloLista* m : {modeloRecebimentos_.get(), modeloItens_.get()}) {
        m->SelecaoFundo = QColor(0xC0, 0xC0, 0xC0);
        m->SelecaoTexto = Qt::black;
        m->SelecaoNegrito = true;
    }

    pgDetalhes = new QTabWidget(this);
    pgDetalhes->setObjectName("pgDetalhes");
    auto* desdobramentos = new QWidget(pgDetalhes);
    auto* painel = new QGridLayout;
    // Adds a caption and its value label, and returns only the value label for escreveDetalhes to
    // fill. coluna counts pairs, not grid columns: "Cliente" at coluna 3 puts its caption in grid
    // column 6 and its value in 7.
    const auto rotulo = [&](const char* texto, const char* nome, int linha, int coluna) {
        painel->addWidget(new QLabel(QString::fromUtf8(texto), desdobramentos), linha, coluna * 2);
        auto* l = new QLabel(desdobramentos);
        l->setObjectName(QLatin1String(nome));
        painel->addWidget(l, linha, coluna * 2 + 1);
        return l;
    };
    lblEmissao = rotulo("Emissão", "lblEmissao", 0, 0);
    lblDocumento = rotulo("Documento", "lblDocumento", 0, 1);
    lblHistorico = rotulo("Histórico", "lblHistorico", 0, 2);
    lblCliente = rotulo("Cliente", "lblCliente", 0, 3);
    lblVencimento = rotulo("Vencimento", "lblVencimento", 0, 4);
    lblValor = rotulo("Valor", "lblValor", 1, 0);
    lblDesconto = rotulo("Desconto", "lblDesconto", 1, 1);
    lblJuros = rotulo("Juros", "lblJuros", 1, 2);
    lblRecebido = rotulo("Valor Recebido", "lblRecebido", 1, 3);
    lblSaldo = rotulo("Saldo", "lblSaldo", 1, 4);
    DBGrid2 = GradeDetalhe(desdobramentos, "DBGrid2", modeloRecebimentos_.get());
    auto* lDesdobramentos = new QVBoxLayout(desdobramentos);
    lDesdobramentos->addLayout(painel);
    // The stretch of 1 gives spare height to the receipts grid, while the panel above keeps its
    // own.
    lDesdobramentos->addWidget(DBGrid2, 1);
    pgDetalhes->addTab(desdobramentos, QStringLiteral("Desdobramentos de Parcelas"));

    auto* detalhes = new QTabWidget(pgDetalhes);
    detalhes->setObjectName("pgDetalhesConta");
    auto* itens = new QWidget(detalhes);
    DBGrid3 = GradeDetalhe(itens, "DBGrid3", modeloItens_.get());
    auto* impressao = new QHBoxLayout;
    impressao->addStretch();
    // These two controls act on the sale of the current title, so they are placed under that
    // sale's items.
    chkEndereco->setParent(itens);
    btnImprimirVendas->setParent(itens);
    impressao->addWidget(chkEndereco);
    impressao->addWidget(btnImprimirVendas);
    auto* lItens = new QVBoxLayout(itens);
    lItens->addWidget(DBGrid3, 1);
    lItens->addLayout(impressao);
    detalhes->addTab(itens, QStringLiteral("Itens"));
    pgDetalhes->addTab(detalhes, QStringLiteral("Detalhes da Conta"));
    divisao->addWidget(pgDetalhes);
}

void TfrmConsReceber::AbreItens() {
    const data::TQuery& q = lista_;
    // The Active and IsEmpty tests come first, so FK_VENDA is read only when there is a current
    // title; otherwise the key is 0.
    const int venda = q.Active() && !q.IsEmpty() ? q.FieldByName("FK_VENDA").AsInteger() : 0;
    // a title without a sale shows no items rather than the previous title's
    qryItens.Close();
    // The statement is set before the parameter because VENDA is looked up by name in it. The
    // query is opened even for key 0, so the grid still has its columns.
    qryItens.SetSQL(TServicoConsultaReceber::SqlItensVenda());
    qryItens.ParamByName("VENDA").SetAsInteger(venda > 0 ? venda : 0);
    qryItens.Open();
}

// Fills the ten panel labels from the list's current row. With the list closed or empty each text
// is blank, so nothing of an earlier title stays on screen.
void TfrmConsReceber::escreveDetalhes() {
    const data::TQuery& q = lista_;
    const bool tem = q.Active() && !q.IsEmpty();
    const auto texto = [&](const char* campo) {
        if (!tem) return QString();
        const data::TField& f = q.FieldByName(QLatin1String(campo));
        if (f.IsNull()) return QString();
        // The format follows the type of the stored value, not the field's name: a QDate of 5
        // March 2024 shows as 05/03/2024, a double goes through FormataReais, and other types,
        // QDateTime included, show as their plain string.
        switch (f.Value().metaType().id()) {
        case QMetaType::QDate:
            return f.AsDate().toString(QStringLiteral("dd/MM/yyyy"));
        case QMetaType::Double:
            return br::FormataReais(f.AsFloat());
        default:
            return f.AsString();
        }
    };
    lblEmissao->setText(texto("DATA"));
    lblDocumento->setText(texto("DOC"));
    lblHistorico->setText(texto("HISTORICO"));
    lblCliente->setText(texto("RAZAO"));
    lblVencimento->setText(texto("DTVENCIMENTO"));
    lblValor->setText(texto("VALOR"));
    lblDesconto->setText(texto("DESCONTO"));
    lblJuros->setText(texto("JUROS"));
    lblRecebido->setText(texto("VRECEBIDO"));
    lblSaldo->setText(texto("VL_RESTANTE"));
}

} // namespace qelt::finance
