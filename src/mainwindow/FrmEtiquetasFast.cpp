/*
 * Runs one dialog in two variants, product labels and flyers, told apart by the
 * TDescricaoEtiquetas it is given. Typing in the search box refills qryProdutos, Adiciona copies
 * the chosen row with a quantity into the queue d_.Fila, and Imprime binds that queue to a report
 * template and previews or prints it. The queue belongs to the shared data module, not to the
 * dialog, so closing the window does not empty it. The chosen options are read from Position.ini
 * when the window shows and written back once when it closes. Database and report errors in the
 * user's actions are caught there and shown by falha.
 */
#include "mainwindow/FrmEtiquetasFast.h"

#include "core/Direitos.h"
#include "core/ServicoConfiguracoes.h"
#include "core/ServicoEmpresa.h"
#include "core/ServicoEtiquetas.h"
#include "dados/Aplicacao.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/data/DataSetModel.h"
#include "platform/designer/FrmDesignerRelatorio.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Os.h"
#include "platform/report/Relatorio.h"
#include "platform/ui/Dialogs.h"
#include "registers/produtos/screens/Produtos.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

namespace qelt::mainwindow {

namespace {

// Both variants share this section of Position.ini; the form name in front of each key keeps their
// values apart.
const char* const kSecaoPosicao = "Etiquetas";

// Used while no template file has been loaded: a 110 x 24 mm sheet of three labels a row.
const char* const kLayoutEtiqueta =
    R"({"titulo": "Etiquetas", "pagina": {"largura": 110, "altura": 24, "margens": [2, 2, 2, 2]},
 "fonte": {"familia": "DejaVu Sans", "tamanho": 6},
 "bandas": [{"tipo": "Detalhe", "dataset": "frxDBProduto", "altura": 20, "colunas": 3, "larguraColuna": 35, "itens": [
  {"tipo": "campo", "x": 0, "y": 0, "largura": 31.7, "altura": 3.5, "campo": "frxDBProduto.DESCRICAO", "alinhamento": "centro"},
  {"tipo": "barras", "x": 1, "y": 3.5, "largura": 29.7, "altura": 6.5, "simbologia": "code128", "textoBarras": false, "campo": "frxDBProduto.CODBARRA"},
  {"tipo": "campo", "x": 0, "y": 10, "largura": 31.7, "altura": 4.5, "campo": "frxDBProduto.PR_VENDA", "formato": "#,##0.00", "negrito": true, "tamanho": 10, "alinhamento": "centro"},
  {"tipo": "campo", "x": 0, "y": 14.5, "largura": 31.7, "altura": 2.5, "campo": "frxDBEmpresa.FANTASIA", "tamanho": 5},
  {"tipo": "texto", "x": 0, "y": 17, "largura": 31.7, "altura": 2.5, "texto": "Cod. Interno: [frxDBProduto.CODIGO]", "tamanho": 5}]}]})";

// A 210 x 220 mm flyer: header and footer pictures beside the program (blank when missing)
// and the offers in two columns.
const char* const kLayoutEncarte =
    R"({"titulo": "Encarte", "pagina": {"largura": 210, "altura": 220, "margens": [10, 10, 10, 10]},
 "fonte": {"familia": "DejaVu Sans", "tamanho": 10},
 "bandas": [{"tipo": "CabecalhoPagina", "altura": 35, "itens": [
  {"tipo": "imagem", "x": 0, "y": 0, "largura": 190, "altura": 25, "arquivo": "Relatorio/EncarteCabecalho.png"},
  {"tipo": "texto", "x": 0, "y": 26, "largura": 190, "altura": 8, "alinhamento": "centro", "negrito": true,
   "texto": "Ofertas válidas até o dia [frxDBParametros.DATA_SCRIPT] ou enquanto durar o estoque."}]},
  {"tipo": "Detalhe", "dataset": "frxDBProduto", "altura": 40, "colunas": 2, "larguraColuna": 95, "itens": [
  {"tipo": "imagem", "x": 0, "y": 0, "largura": 35, "altura": 38, "campo": "frxDBProduto.FOTO"},
  {"tipo": "campo", "x": 37, "y": 2, "largura": 56, "altura": 10, "campo": "frxDBProduto.DESCRICAO", "negrito": true, "quebra": true},
  {"tipo": "campo", "x": 37, "y": 16, "largura": 40, "altura": 10, "campo": "frxDBProduto.PR_VENDA", "formato": "#,##0.00", "negrito": true, "tamanho": 16},
  {"tipo": "campo", "x": 78, "y": 19, "largura": 15, "altura": 6, "campo": "frxDBProduto.UNIDADE"}]},
  {"tipo": "RodapePagina", "altura": 15, "itens": [
  {"tipo": "imagem", "x": 0, "y": 0, "largura": 190, "altura": 15, "arquivo": "Relatorio/EncarteRodape.png"}]}]})";

// Gives an empty string when the terminal query is closed, has no row or lacks the column, so
// callers need no checks of their own.
QString textoTerminal(const char* coluna) {
    const data::TQuery& t = core::Dados->qryTerminal;
    const data::TField* f = t.Active() && !t.IsEmpty() ? t.FindField(QLatin1String(coluna)) : nullptr;
    return f ? f->AsString() : QString();
}

} // namespace

// Modelos holds the template file names and Nomes the captions, matched by position, so an entry
// added to one needs its partner at the same place in the other. The chosen position is also what
// gravaOpcoes stores, so inserting in the middle shifts the meaning of saved choices, while
// appending does not.
TDescricaoEtiquetas TDescricaoEtiquetas::Etiquetas() {
    TDescricaoEtiquetas d;
    d.Forma = QStringLiteral("TfrmEtiquetasFast");
    d.Titulo = QStringLiteral("Etiquetas");
    d.RotuloModelos = QStringLiteral("Modelos de Etiquetas");
    d.Modelos = {"EtiquetaArgox30x50",    "EtiquetaArgox70x50",  "EtiquetaArgox105x12", "EtiquetaArgox115x35",
                 "EtiquetaVertical74x42", "EtiquetaZebra105x60", "EtiquetadeGondola",   "EtiquetaTermica80mm",
                 "Etiqueta25x30",         "Etiqueta30x40",       "EtiquetaGondulaA4",   "EtiquetaA4_2Colunas",
                 "EtiquetaA4_4Linhas"};
    d.Nomes = {"Argox 30 x 50 mm",    "Argox 70 x 50 mm",  "Argox 105 x 12 mm", "Argox 115 x 35 mm",
               "Vertical 74 x 42 mm", "Zebra 105 x 60 mm", "Gôndola",           "Térmica 80 mm",
               "25 x 30 mm",          "30 x 40 mm",        "Gôndola A4",        "A4 - 2 colunas",
               "A4 - 4 linhas"};
    // A pointer into core::Dados, which must outlive the dialog.
    d.Fila = &core::Dados->cdsProduto;
    return d;
}

TDescricaoEtiquetas TDescricaoEtiquetas::Encartes() {
    TDescricaoEtiquetas d;
    d.Forma = QStringLiteral("TfrmEncarte");
    d.Titulo = QStringLiteral("Encartes");
    d.RotuloModelos = QStringLiteral("Modelos de Encarte");
    d.Modelos = {"EncarteA4", "EncarteA4Grade", "EncarteTabloide", "EncarteExclusivo"};
    d.Nomes = {"A4", "A4 em grade", "Tabloide", "Exclusivo"};
    d.Fila = &core::Dados->cdsEncarte;
    d.Encarte = true;
    // The position of "EncarteExclusivo" in Modelos, counted from 0. It must follow that entry if
    // the list is reordered, as Imprime compares it with the combo's current index.
    d.ModeloReservado = 3;
    return d;
}

// core::Dados must exist before the dialog is built, because the search query takes its connection
// from there. The description is moved into d_, so the body reads d_ and no longer the parameter.
TfrmEtiquetasFast::TfrmEtiquetasFast(TDescricaoEtiquetas descricao, QWidget* parent)
    : QDialog(parent), cbModeloEtq(new QComboBox(this)), edtBusca(new QLineEdit(this)),
      grdBusca(new QTableView(this)), edtQtdeEtq(new QSpinBox(this)),
      chkVisualizar(new QCheckBox(QStringLiteral("Visualizar"), this)),
      btnLimpar(new QPushButton(QStringLiteral("Limpar"), this)),
      btnImprimir(new QPushButton(QStringLiteral("Imprimir"), this)), grdFila(new QTableView(this)),
      cbImpressoras(new QComboBox(this)), qryProdutos(&core::Dados->Conexao), d_(std::move(descricao)) {
    setObjectName(d_.Forma);
    setWindowTitle(d_.Titulo);
    const core::TSessao sessao = core::Contexto().Sessao();
    core::TServicoEmpresa(sessao).AbreEmpresa(empresa_);
    if (d_.Encarte) core::TServicoConfiguracoes(sessao).AbreParametros(parametros_);
    auto* lay = new QVBoxLayout(this);
    auto* topo = new QFormLayout;
    // a model by what it prints; the template's file name rides along
    for (int i = 0; i < d_.Modelos.size(); ++i)
        cbModeloEtq->addItem(i < d_.Nomes.size() ? d_.Nomes[i] : d_.Modelos[i], d_.Modelos[i]);
    topo->addRow(d_.RotuloModelos, cbModeloEtq);
    cbImpressoras->addItems(QPrinterInfo::availablePrinterNames());
    topo->addRow(QStringLiteral("Impressoras"), cbImpressoras);
    // The printer list is offered for flyers. Labels go to the printer set for the terminal, so
    // their variant hides both the box and its caption.
    cbImpressoras->setVisible(d_.Encarte);
    topo->labelForField(cbImpressoras)->setVisible(d_.Encarte);
    if (d_.Encarte) {
        // Created for flyers alone; Imprime tests this pointer to know whether there is a date to
        // store.
        edtDataOferta = new QDateEdit(this);
        edtDataOferta->setCalendarPopup(true);
        edtDataOferta->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        topo->addRow(QStringLiteral("Ofertas válidas até"), edtDataOferta);
        // an offer valid until a past day (or none yet) starts at today
        const QDate gravada =
            parametros_.IsEmpty() ? QDate() : parametros_.FieldByName("DATA_SCRIPT").AsDate();
        const QDate hoje = sessao.Hoje();
        // If today is the 15th, a stored 10th gives the 15th and a stored 20th stays the 20th.
        edtDataOferta->setDate(gravada.isValid() && gravada >= hoje ? gravada : hoje);
        // The filter stores the date when the box loses the focus.
        edtDataOferta->installEventFilter(this);
    }
    lay->addLayout(topo);
    auto* grupo = new QGroupBox(QStringLiteral("[F2] - Tipo de Busca"), this);
    auto* tipos = new QHBoxLayout(grupo);
    const char* const nomes[] = {"Código de Barras", "Código", "Descrição"};
    for (int i = 0; i < 3; ++i) {
        rgTipoBusca[i] = new QRadioButton(QString::fromUtf8(nomes[i]), grupo);
        tipos->addWidget(rgTipoBusca[i]);
        connect(rgTipoBusca[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // A change of choice fires toggled twice, for the button going off and for the one
            // coming on; only the second sets up the box.
            if (!on) return;
            // bar code and code take digits only
            edtBusca->setValidator(i == 2 ? nullptr
                                          : new QRegularExpressionValidator(
                                                QRegularExpression(QStringLiteral("[0-9]*")), edtBusca));
            // Text typed for the previous type may not fit the new validator, which does not check
            // what is already there.
            edtBusca->clear();
            edtBusca->setFocus();
        });
    }
    // Checked after the connections above, so the handler runs and the digits-only validator is in
    // place from the start.
    rgTipoBusca[0]->setChecked(true);
    lay->addWidget(grupo);
    lay->addWidget(new QLabel(QStringLiteral("[F3] - Pesquisar"), this));
    lay->addWidget(edtBusca);
    lay->addWidget(grdBusca);
    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(
        d_.Encarte ? QStringLiteral("[F4] - Quantidade") : QStringLiteral("[F4] - Qtde Etiquetas"), this));
    edtQtdeEtq->setRange(1, 9999);
    linha->addWidget(edtQtdeEtq);
    linha->addWidget(chkVisualizar);
    linha->addWidget(btnLimpar);
    linha->addWidget(btnImprimir);
    linha->addWidget(new QLabel(QStringLiteral("[CTRL + P] - Imprimir"), this));
    lay->addLayout(linha);
    lay->addWidget(new QLabel(QStringLiteral("Produtos a Serem Impressos"), this));
    lay->addWidget(grdFila);
    chkVisualizar->setChecked(d_.Encarte);

    // The model reads qryProdutos directly, which is why the destructor has to remove it early.
    auto* modeloBusca = new data::TDataSetModel(qryProdutos, this);
    grdBusca->setModel(modeloBusca);
    grdBusca->setSelectionBehavior(QAbstractItemView::SelectRows);
    // the queue's captions and the decimals of its prices
    const std::pair<const char*, const char*> titulos[] = {{"CODIGO", "Código"},
                                                           {"CODBARRA", "Código de barras"},
                                                           {"PR_VENDA", "Preço"},
                                                           {"DESCRICAO", "Descrição"},
                                                           {"PRECO_ATACADO", "Preço atacado"},
                                                           {"REFERENCIA", "Referência"},
                                                           {"APLICACAO", "Aplicação"},
                                                           {"DESC_GRUPO", "Grupo"},
                                                           {"DESC_MARCA", "Marca"},
                                                           {"UNIDADE", "Unidade"},
                                                           {"COLECAO", "Coleção"},
                                                           {"EMPRESA", "Empresa"},
                                                           {"PR_CUSTO", "Custo"},
                                                           {"QTD_ATUAL", "Estoque"}};
    // The caption table is captured by copy because the lambda is also kept in AfterOpen and runs
    // long after this constructor has returned.
    const auto rotula = [titulos](data::TDataSet& ds) {
        for (const auto& [campo, titulo] : titulos)
            if (data::TField* f = ds.FindField(QLatin1String(campo))) {
                f->DisplayLabel = QString::fromUtf8(titulo);
                // Applies to each listed column that holds a double, not just to the prices.
                if (f->DataType().id() == QMetaType::Double) f->Scale = 2;
            }
    };
    // The queue is labelled once here; the search query gets its captions again after each
    // opening.
    rotula(*d_.Fila);
    // the search result reads as the queue does, never the database's column names
    qryProdutos.AfterOpen = [rotula](data::TDataSet& ds) { rotula(ds); };
    grdFila->setModel(new data::TDataSetModel(*d_.Fila, this));
    grdFila->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Keeps Enter in the search or quantity box from pressing Limpar or Imprimir as the dialog's
    // default button.
    for (QPushButton* b : {btnLimpar, btnImprimir})
        b->setAutoDefault(false);
    // Each change of the text searches again, including the clearing done when the search type
    // changes.
    connect(edtBusca, &QLineEdit::textChanged, this, [this] { Pesquisa(); });
    connect(grdBusca, &QTableView::doubleClicked, this, [this] { Adiciona(); });
    connect(grdFila, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        // Grid rows count from 0 and records from 1, so row 0 is record 1. Remove deletes the
        // current record, so the queue must be moved to the clicked row first.
        d_.Fila->SetRecNo(i.row() + 1);
        Remove();
    });
    connect(btnLimpar, &QPushButton::clicked, this, [this] { Limpa(); });
    connect(btnImprimir, &QPushButton::clicked, this, [this] { Imprime(); });
    // These widgets may consume Enter and the arrows themselves, so the dialog has to see the keys
    // before they do.
    for (QWidget* w : {static_cast<QWidget*>(edtBusca), static_cast<QWidget*>(grdBusca),
                       static_cast<QWidget*>(edtQtdeEtq)})
        w->installEventFilter(this);
}

TfrmEtiquetasFast::~TfrmEtiquetasFast() {
    // the search grid's model reads qryProdutos, which dies before the widgets do
    QAbstractItemModel* modelo = grdBusca->model();
    grdBusca->setModel(nullptr);
    // The model is a child of the dialog; deleting it here also takes it off the child list, so it
    // is not deleted a second time.
    delete modelo;
}

// The index is the position in rgTipoBusca: 0 bar code, 1 code, 2 description. With no button
// checked it falls back to 0.
int TfrmEtiquetasFast::TipoBusca() const {
    for (int i = 0; i < 3; ++i)
        if (rgTipoBusca[i]->isChecked()) return i;
    return 0;
}

// The clamp guards against a value edited in the ini file: 7 becomes 2 and -1 becomes 0. A real
// change also clears the search box and gives it the focus, through the toggled handler.
void TfrmEtiquetasFast::SetTipoBusca(int tipo) {
    rgTipoBusca[std::clamp(tipo, 0, 2)]->setChecked(true);
}

// Shared by the handlers' catch blocks, since an exception must not escape into Qt's event loop.
void TfrmEtiquetasFast::falha(const std::exception& e) {
    ui::ShowMessage(QStringLiteral("Falha: \r\n") + QString::fromUtf8(e.what()));
}

// Runs on each change of the search text, and passes the type so that the service knows which
// column the text refers to.
void TfrmEtiquetasFast::Pesquisa() {
    try {
        core::TServicoEtiquetas::Busca(qryProdutos, TipoBusca(), edtBusca->text());
    } catch (const std::exception& e) {
        falha(e);
    }
}

// Queues the product on the current search row. Labels ask for the quantity first, starting from
// the value in the box, while a flyer takes each product with quantity 1. An empty or unopened
// search does nothing, without a message.
void TfrmEtiquetasFast::Adiciona() {
    try {
        if (!qryProdutos.Active() || qryProdutos.IsEmpty()) return;
        const QModelIndex atual = grdBusca->currentIndex();
        // Brings the query to the grid's row, again from 0-based to 1-based. With no row selected,
        // the query's own current record is used.
        if (atual.isValid()) qryProdutos.SetRecNo(atual.row() + 1);
        if (d_.Encarte) {
            edtQtdeEtq->setValue(1);
        } else {
            const QString texto = ui::Messages().InputBox(
                QStringLiteral("Quantidade"), QStringLiteral("Confirme a quantidade de etiquetas"),
                QString::number(edtQtdeEtq->value()), false);
            int quantidade = 0;
            // Text that does not pass as a quantity queues nothing and leaves the box as it was.
            if (!core::TServicoEtiquetas::Quantidade(texto, quantidade)) {
                ui::ShowMessage(QStringLiteral("Quantidade invalida, digite uma quantidade valida."));
                return;
            }
            edtQtdeEtq->setValue(quantidade);
        }
        // The quantity is read back from the box, which limits it to 1 to 9999: if 12000 is
        // accepted above, 9999 is queued.
        core::TServicoEtiquetas::Enfileira(*d_.Fila, qryProdutos, edtQtdeEtq->value());
    } catch (const std::exception& e) {
        falha(e);
    }
}

void TfrmEtiquetasFast::Remove() {
    try {
        // Deletes the queue's current record, so callers position it first; a closed or empty
        // queue is left alone.
        if (d_.Fila->Active() && !d_.Fila->IsEmpty()) d_.Fila->Delete();
    } catch (const std::exception& e) {
        falha(e);
    }
}

// Empties the whole queue at once, with no question asked.
void TfrmEtiquetasFast::Limpa() {
    try {
        d_.Fila->EmptyDataSet();
    } catch (const std::exception& e) {
        falha(e);
    }
}

// Read from the file at each call, so an edit to it counts at the next print. An absent key gives
// an empty string.
QString TfrmEtiquetasFast::CnpjReservado() {
    return platform::TIniFile(os::ProgramFolder() + QStringLiteral("/Instalacao.ini"))
        .ReadString(QStringLiteral("ENCARTE"), QStringLiteral("CNPJ_EXCLUSIVO"), QString());
}

// The template Imprime prints (its preview variant when "Visualizar" asks for one), the queue
// and the company bound; the built-in layout while no file exists.
QString TfrmEtiquetasFast::preparaRelatorio(report::TRelatorio& relatorio) {
    // Loaded first so that there is always a layout to print.
    relatorio.LoadFromJson(d_.Encarte ? kLayoutEncarte : kLayoutEtiqueta);
    const QString nome = cbModeloEtq->currentData().toString();
    QString usado = nome;
    // With "EncarteA4" selected and the preview box ticked, "EncarteA4P" is used if its file
    // exists, otherwise "EncarteA4".
    if (chkVisualizar->isChecked() &&
        QFile::exists(report::TRelatorio::CaminhoModelo(nome + QLatin1Char('P'))))
        usado = nome + QLatin1Char('P');
    relatorio.LoadFromFile(usado); // a missing file keeps the layout held
    // Templates refer to data by these names, as the built-in layouts do with
    // "frxDBProduto.DESCRICAO"; renaming one here breaks the templates that use it.
    relatorio.RegistrarDataSet(QStringLiteral("frxDBProduto"), *d_.Fila);
    relatorio.RegistrarDataSet(QStringLiteral("frxDBEmpresa"), empresa_);
    // The live search result, next to the queue; the built-in flyer layout does not use it.
    if (d_.Encarte) relatorio.RegistrarDataSet(QStringLiteral("frxDBProd"), qryProdutos);
    if (d_.Encarte) relatorio.RegistrarDataSet(QStringLiteral("frxDBParametros"), parametros_);
    // The path goes to AbreDesigner, as the file being edited; Imprime has no use for it.
    return report::TRelatorio::CaminhoModelo(usado);
}

// Opens the editor on the template that Imprime would use with the present choices, preview
// variant included, because both go through preparaRelatorio. The company's setting is checked
// before anything is loaded.
void TfrmEtiquetasFast::AbreDesigner() {
    try {
        if (!core::TServicoEtiquetas::EditorRelatorios(core::Contexto().Sessao())) {
            ui::ShowMessage(QString::fromUtf8("O editor de relatórios está desligado nesta empresa: marque "
                                              "\"Editor de Relatorios\" em Configurações > SoftHouse."));
            return;
        }
        report::TRelatorio relatorio;
        const QString arquivo = preparaRelatorio(relatorio);
        // The built-in layout goes along with the loaded one. The callback fetches the session
        // when it is called, not when the editor opens, and Exige is asked for the "DxReport"
        // right.
        designer::TfrmDesignerRelatorio::Editar(
            relatorio, arquivo, d_.Encarte ? kLayoutEncarte : kLayoutEtiqueta, this,
            [] { core::TServicoDireitos(core::Contexto().Sessao()).Exige(QStringLiteral("DxReport")); });
    } catch (const std::exception& e) {
        falha(e);
    }
}

// Checks that the choice may be printed, stores the flyer's date, prepares the report and then
// previews or prints it. The date must be stored before preparaRelatorio, since the report reads
// it from parametros_; if storing fails, the exception skips the printing.
void TfrmEtiquetasFast::Imprime() {
    try {
        // The reserved model is checked against the company's CNPJ instead of the queue, so it
        // goes ahead with an empty queue; the other models need at least one product.
        const bool reservado = cbModeloEtq->currentIndex() == d_.ModeloReservado;
        if (reservado) {
            const QString cnpj = empresa_.IsEmpty() ? QString() : empresa_.FieldByName("CNPJ").AsString();
            if (!core::TServicoEtiquetas::CnpjConfere(cnpj, CnpjReservado())) {
                ui::ShowMessage(QString::fromUtf8("Encarte não está vinculado ao seu CNPJ!"));
                return;
            }
        } else if (!d_.Fila->Active() || d_.Fila->IsEmpty()) {
            ui::ShowMessage(
                QString::fromUtf8("Nenhum produto na lista a imprimir: pesquise [F3] e adicione os "
                                  "produtos antes de imprimir."));
            return;
        }
        // the date shown is the one printed, even before its box lost the focus
        if (edtDataOferta) {
            gravaDataOferta();
        }
        report::TRelatorio relatorio;
        preparaRelatorio(relatorio);
        const bool visualizar = chkVisualizar->isChecked();
        if (visualizar) {
            // the preview says what it shows, not the template's file
            relatorio.Modelo.Titulo = d_.Titulo + QStringLiteral(" - ") + cbModeloEtq->currentText();
            // The preview ends the method here, so nothing is sent to the printer chosen below.
            relatorio.ShowReport();
            return;
        }
        // Adding or double-clicking may have left the queue's cursor on any row, so it is put back
        // on the first one.
        d_.Fila->First();
        // A flyer goes to the printer picked in the dialog, labels to the one named in the
        // terminal's CAMINHO_COZINHA, which is an empty string when the terminal has none.
        registers::ImprimeNaImpressora(
            relatorio, d_.Encarte ? cbImpressoras->currentText() : textoTerminal("CAMINHO_COZINHA"), 1);
    } catch (const std::exception& e) {
        falha(e);
    }
}

// Restores the options of this variant, under keys such as "TfrmEncarte.cbModeloEtq". A missing
// key falls back to the first entry, an unticked box or the smallest quantity.
void TfrmEtiquetasFast::leOpcoes() {
    const platform::TIniFile ini(os::ProgramFolder() + QStringLiteral("/Position.ini"));
    const QString s = QLatin1String(kSecaoPosicao);
    const QString p = d_.Forma + QLatin1Char('.');
    // A saved index may exceed the list: with the four flyer models, a stored 9 becomes 3.
    cbModeloEtq->setCurrentIndex(
        std::clamp(ini.ReadInteger(s, p + "cbModeloEtq", 0), 0, int(d_.Modelos.size()) - 1));
    const int impressora = ini.ReadInteger(s, p + "cbImpressoras", 0);
    // A position past the end of today's printer list is ignored and the current selection stays.
    if (impressora < cbImpressoras->count()) cbImpressoras->setCurrentIndex(impressora);
    // May move the focus to the search box, as a change of type does.
    SetTipoBusca(ini.ReadInteger(s, p + "rgTipoBusca", 0));
    chkVisualizar->setChecked(ini.ReadBool(s, p + "chkVisualizar", false));
    edtQtdeEtq->setValue(ini.ReadInteger(s, p + "edtQtdeEtq", 0)); // 0 shows as the minimum, 1
}

// Writes the same keys that leOpcoes reads, so the two must be changed together.
void TfrmEtiquetasFast::gravaOpcoes() {
    platform::TIniFile ini(os::ProgramFolder() + QStringLiteral("/Position.ini"));
    const QString s = QLatin1String(kSecaoPosicao);
    const QString p = d_.Forma + QLatin1Char('.');
    ini.WriteInteger(s, p + "cbModeloEtq", cbModeloEtq->currentIndex());
    // With no printer installed the current index is -1, stored as 0.
    ini.WriteInteger(s, p + "cbImpressoras", std::max(0, cbImpressoras->currentIndex()));
    ini.WriteInteger(s, p + "rgTipoBusca", TipoBusca());
    ini.WriteBool(s, p + "chkVisualizar", chkVisualizar->isChecked());
    ini.WriteInteger(s, p + "edtQtdeEtq", edtQtdeEtq->value());
    ini.UpdateFile();
}

// Each showing reads the options again and clears gravado_, so that the closing that follows saves
// them.
void TfrmEtiquetasFast::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    gravado_ = false;
    leOpcoes();
}

// QDialog::closeEvent can itself lead to done(), so the flag is set before calling it; otherwise
// the options would be written twice.
void TfrmEtiquetasFast::closeEvent(QCloseEvent* e) {
    if (!gravado_) gravaOpcoes();
    gravado_ = true;
    QDialog::closeEvent(e);
}

// Covers the endings that do not begin with closeEvent, such as accept() or reject(), under the
// same flag.
void TfrmEtiquetasFast::done(int r) {
    if (!gravado_) gravaOpcoes();
    gravado_ = true;
    QDialog::done(r);
}

// Receives the keys that the focused widget and the event filter left unhandled.
void TfrmEtiquetasFast::keyPressEvent(QKeyEvent* e) {
    // The comparison is exact: Ctrl+Shift+P does not print.
    if (e->modifiers() == Qt::ControlModifier && e->key() == Qt::Key_P) {
        Imprime();
        return;
    }
    switch (e->key()) {
    case Qt::Key_Escape:
        // Goes through closeEvent, which saves the options.
        close();
        return;
    case Qt::Key_F1:
        AbreDesigner();
        return;
    case Qt::Key_F2:
        SetTipoBusca((TipoBusca() + 1) % 3);
        // Steps through the types in a circle: 0, 1, 2 and back to 0.
        return;
    case Qt::Key_F3:
        edtBusca->setFocus();
        return;
    case Qt::Key_F4:
        edtQtdeEtq->setFocus();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

// The flyer's validity date is a setting of the company: stored, then the settings row the
// printout binds is read again.
void TfrmEtiquetasFast::gravaDataOferta() {
    // Errors are left to the callers, Imprime and eventFilter, which both catch them. The settings
    // row is opened last so that parametros_ carries the date just stored.
    const core::TSessao sessao = core::Contexto().Sessao();
    core::TServicoEtiquetas::GravaDataOferta(sessao.Banco(), edtDataOferta->date());
    core::Contexto().ParametrosGravados();
    core::TServicoConfiguracoes(sessao).AbreParametros(parametros_);
}

// Gives the dialog a keyboard path: Enter in the search box goes to the grid, Enter in the grid
// queues the product, and Enter in the quantity box moves to Imprimir. Returning true consumes the
// key, so the widget never sees it.
bool TfrmEtiquetasFast::eventFilter(QObject* alvo, QEvent* e) {
    if (alvo == edtDataOferta && e->type() == QEvent::FocusOut) {
        try {
            gravaDataOferta();
        } catch (const std::exception& ex) {
            falha(ex);
        }
        // The box must still receive its own FocusOut, so the event is passed on even when storing
        // failed.
        return false;
    }
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(alvo, e);
    const int tecla = static_cast<QKeyEvent*>(e)->key();
    const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
    if (alvo == edtQtdeEtq && enter) {
        btnImprimir->setFocus();
        return true;
    }
    if (alvo == edtBusca) {
        if (enter) {
            grdBusca->setFocus();
            return true;
        }
        // The arrows move the grid's row while the focus stays in the search box, so typing can go
        // on. With no rows the key takes its normal course.
        if ((tecla == Qt::Key_Down || tecla == Qt::Key_Up) && grdBusca->model()->rowCount() > 0) {
            const int atual = std::max(0, grdBusca->currentIndex().row());
            // Stops at both ends: with five rows, Down on row 4 stays on 4 and Up on row 0 stays
            // on 0.
            const int nova =
                std::clamp(atual + (tecla == Qt::Key_Down ? 1 : -1), 0, grdBusca->model()->rowCount() - 1);
            grdBusca->setCurrentIndex(grdBusca->model()->index(nova, 0));
            return true;
        }
    }
    if (alvo == grdBusca && enter) {
        Adiciona();
        return true;
    }
    return QDialog::eventFilter(alvo, e);
}

} // namespace qelt::mainwindow
