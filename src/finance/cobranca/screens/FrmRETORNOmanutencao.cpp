/*
 * Drives the list of stored bank return files, with a second grid holding the items of the current
 * file. The tab bar picks the condition for the list, and each opening or row change of the list
 * reopens the items query for that file. Importing, processing and archiving go through
 * TServicoRetorno after any question to the user, and the list is then read again, except when an
 * import was interrupted. Buttons and function keys share the same click handlers, run through
 * ExecutaPasso.
 */
#include "finance/cobranca/screens/FrmRETORNOmanutencao.h"

#include "finance/cobranca/DtmCBR.h"
#include "finance/cobranca/ServicoRetorno.h"
#include "finance/cobranca/screens/GradeCobranca.h"
#include "finance/cobranca/screens/RelatoriosCobranca.h"
#include "platform/data/DataSetModel.h"
#include "platform/ui/Dialogs.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace qelt::finance::cobranca {

TfrmRETORNOmanutencao::TfrmRETORNOmanutencao(const core::TSessao& sessao, TdtmCBR& dtm, QWidget* parent)
    : TfrmDefaultConsulta(parent), sessao_(sessao), dtm_(dtm) {
    setObjectName("frmRETORNOmanutencao");
    setWindowTitle(QString::fromUtf8("Retorno Manutenção"));
    qryDefault.SetConnection(sessao_.Conexao);
    qryDefault.SetSQL(TServicoRetorno::SqlLista());
    qryDefault.ParamByName("ID_EMPRESA").SetAsInteger(sessao_.Empresa);
    FTabelaNome = QStringLiteral("CBR_RETORNO");
    FTabelaCpChave = QStringLiteral("ID_CBR_RETORNO");
    qryDefaultTITULOS.SetConnection(sessao_.Conexao);
    // Its parameters are filled per file in abreItens(), so it stays closed until the list has a
    // current row.
    qryDefaultTITULOS.SetSQL(TServicoRetorno::SqlItens());

    TabSet1 = new QTabBar(this);
    TabSet1->setObjectName("TabSet1");
    for (const char* t : {"Todos", "Processados", "Não Processados", "Arquivados"})
        TabSet1->addTab(QString::fromUtf8(t));
    // Connected after the tabs are added, because the first tab put on an empty QTabBar becomes
    // current and emits currentChanged, which would start a search while the screen is still being
    // built.
    connect(TabSet1, &QTabBar::currentChanged, this, [this] { ExecutaPasso([this] { Pesquisar(); }); });
    pagDefault = new QTabWidget(this);
    pagDefault->setObjectName("pagDefault");
    grdItens = new QTableView(pagDefault);
    grdItens->setObjectName("grdItens");
    grdItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdItens->setSelectionBehavior(QAbstractItemView::SelectRows);
    modeloItens_ = std::make_unique<data::TDataSetModel>(qryDefaultTITULOS);
    // The view does not own its model; modeloItens_ does, and the destructor takes care of the
    // order in which they go.
    grdItens->setModel(modeloItens_.get());

    // The base's alter button serves as "Processar" on this screen and keeps its F3 key.
    btnAlterar->setText(QStringLiteral("F3 | Processar"));
    btnVisualizar = new QPushButton(QStringLiteral("F7 | Imprimir"), Panel1);
    btnVisualizar->setObjectName("btnVisualizar");
    btnVisualizar->setAutoDefault(false);
    Panel1->layout()->addWidget(btnVisualizar);
    // the import of a return file of thousands of boletos takes seconds: the bar follows it
    ProgressBar1 = new QProgressBar(Panel1);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setVisible(false);
    Panel1->layout()->addWidget(ProgressBar1);
    for (QPushButton* b : {btnNovo, btnAlterar, btnDeletar})
        disconnect(b, &QPushButton::clicked, this, nullptr);
    // With the base's connections to this object removed above, each click runs only the step
    // given here.
    connect(btnNovo, &QPushButton::clicked, this, [this] { ExecutaPasso([this] { Importar(); }); });
    connect(btnAlterar, &QPushButton::clicked, this, [this] { ExecutaPasso([this] { Processar(); }); });
    connect(btnDeletar, &QPushButton::clicked, this, [this] { ExecutaPasso([this] { Arquivar(); }); });
    connect(btnVisualizar, &QPushButton::clicked, this, [this] { ExecutaPasso([this] { Imprimir(); }); });

    // RotulaGrade hides the columns not listed, but only in the grid: SITUACAO is not shown, yet
    // habilita() still reads it from the data set.
    connect(&qryDefault, &data::TDataSet::Opened, this, [this] {
        RotulaGrade(qryDefault, DBGrid,
                    {{"ID_CBR_RETORNO", "Cód."},
                     {"DTHORA_CADASTRO", "Dt. e Hr. Cadastro"},
                     {"ARQUIVO_DATA", "Dt. Arquivo"},
                     {"ARQUIVO_NOME", "Arq. Nome"},
                     {"SITUACAO_DESCRICAO", "Sit."},
                     {"DTHORA_PROCESSAMENTO", "Dt. e Hr. Processamento"},
                     {"DTHORA_ARQUIVAMENTO", "Dt. e Hr. Arquivamento"},
                     {"ARQUIVO_MD5", "Arq. MD5"}}); // the file's folder is the machine's: not listed
    });
    connect(&qryDefaultTITULOS, &data::TDataSet::Opened, this, [this] {
        RotulaGrade(qryDefaultTITULOS, grdItens,
                    {{"NOSSO_NUMERO", "Nosso Núm.."},
                     {"VALOR_DOCUMENTO", "Valor Doc."},
                     {"VALOR_PAGO", "Valor Pago"},
                     {"VALOR_RECEBIDO", "Valor Recebido"},
                     {"VALOR_JUROS", "Valor Juros"},
                     {"VALOR_DESCONTO", "Valor Desc."},
                     {"VALOR_DESPESA", "Valor Despesa"},
                     {"TITULO_LOCALIZADO", "Localizado"},
                     {"TITULO_JALIQUIDADO", "Já Liquidado"},
                     {"TITULO_LIQUIDADO_LIMITEP", "Liq.Lim.Prazo"},
                     {"TITULO_RECUSADO", "Recusado"},
                     {"TITULO_SEMREGISTRO", "Sem Registro"},
                     {"TIPO_OCORRENCIA_DESC", "Tipo Ocorrência"},
                     {"HISTORICO", "Hist. Proc."},
                     {"FKCLIENTE", "Cliente Cod."},
                     {"RAZAO", "Cliente Nome"}});
    });
    // the items follow the current file and close with the list
    connect(&qryDefault, &data::TDataSet::Opened, this, [this] {
        // Items first, buttons after. Every move in the list runs the items query again, so this
        // path decides how quickly the list scrolls.
        abreItens();
        habilita();
    });
    connect(&qryDefault, &data::TDataSet::CurrentChanged, this, [this] {
        abreItens();
        habilita();
    });
    connect(&qryDefault, &data::TDataSet::Closed, this, [this] {
        // Without this, the items of the last file would stay on view beside a closed list.
        qryDefaultTITULOS.Close();
        habilita();
    });
    habilita();
}

// The grid is a child widget and is deleted by QWidget's destructor, after the members
// modeloItens_ and qryDefaultTITULOS are already gone. Detaching the model here keeps the view
// from holding on to it in between.
TfrmRETORNOmanutencao::~TfrmRETORNOmanutencao() {
    grdItens->setModel(nullptr);
}

// Places the base's grid and the items grid on two pages between the tab bar and the buttons. The
// stretch of 1 gives spare height to the pages.
void TfrmRETORNOmanutencao::PreparaTela() {
    auto* l = new QVBoxLayout(this);
    pagDefault->addTab(DBGrid, QStringLiteral("Arquivo"));
    pagDefault->addTab(grdItens, QStringLiteral("Itens do Arquivo"));
    l->addWidget(TabSet1);
    l->addWidget(pagDefault, 1);
    l->addWidget(pnlComandos);
    FSQLPadrao = qryDefault.SQL();
}

void TfrmRETORNOmanutencao::Pesquisar() {
    // Conditions would pile up otherwise: going from tab 1 to tab 2 would ask for
    // DTHORA_PROCESSAMENTO both filled and null, and no file would match.
    FParamSelecao.clear();
    switch (TabSet1->currentIndex()) {
    case 1:
        FParamSelecao.Add(QStringLiteral(" (NOT DTHORA_PROCESSAMENTO IS NULL)"));
        break;
    case 2:
        // Looks at the processing date alone, so an archived file that has no such date is listed
        // here as well as under "Arquivados".
        FParamSelecao.Add(QStringLiteral(" (DTHORA_PROCESSAMENTO IS NULL)"));
        break;
    case 3:
        FParamSelecao.Add(QStringLiteral(" (NOT DTHORA_ARQUIVAMENTO IS NULL)"));
        break;
    default:
        break;
    }
    FSQLOrdem = QStringLiteral(" ORDER BY ID_CBR_RETORNO DESC");
    // The base runs the search with the condition and order set above; the qualified name keeps
    // this override from calling itself.
    TfrmDefaultConsulta::Pesquisar();
}

// 0 means that the list is closed or empty. Real ids are taken to be above 0, as the callers'
// tests show.
qint64 TfrmRETORNOmanutencao::atual() const {
    return qryDefault.Active() && !qryDefault.IsEmpty()
               ? qryDefault.FieldByName("ID_CBR_RETORNO").AsLargeInt()
               : 0;
}

// Closes before anything else, so with no current file the items grid ends up empty, and otherwise
// the new parameters take effect on a fresh opening.
void TfrmRETORNOmanutencao::abreItens() {
    qryDefaultTITULOS.Close();
    const qint64 id = atual();
    if (id <= 0) return;
    qryDefaultTITULOS.ParamByName("ID_EMPRESA").SetAsInteger(sessao_.Empresa);
    qryDefaultTITULOS.ParamByName("ID_CBR_RETORNO").SetAsLargeInt(id);
    qryDefaultTITULOS.Open();
}

// A file is open for processing or archiving while SITUACAO is 0. Rights grey the buttons here
// instead of hiding them: on an open file, a user with EDITAR but not EXCLUIR can process it but
// not archive it.
void TfrmRETORNOmanutencao::habilita() {
    const auto permite = [this](const char* d) {
        // When the session has no Permite function, nothing is restricted.
        return !sessao_.Permite || sessao_.Permite(QString::fromLatin1(d));
    };
    const bool linha = atual() > 0;
    const bool aberto = linha && qryDefault.FieldByName("SITUACAO").AsInteger() == 0;
    btnNovo->setEnabled(permite("INCLUIR"));
    btnAlterar->setEnabled(aberto && permite("EDITAR"));
    btnDeletar->setEnabled(aberto && permite("EXCLUIR"));
    btnVisualizar->setEnabled(linha);
}

// Reopening also reloads the items, through the Opened and CurrentChanged handlers, so callers
// only pass the file to return to.
void TfrmRETORNOmanutencao::reabre(qint64 id) {
    qryDefault.Close();
    qryDefault.Open();
    if (id > 0) qryDefault.Locate(QStringLiteral("ID_CBR_RETORNO"), id);
}

void TfrmRETORNOmanutencao::Importar() {
    ProgressBar1->setValue(0);
    ProgressBar1->setVisible(true);
    // Hides the bar on every way out, an exception from the service included.
    const auto esconde = qScopeGuard([this] { ProgressBar1->setVisible(false); });
    const TResultadoImportacao r =
        TServicoRetorno(sessao_, dtm_)
            .Importar(
                [](const QString&) {
                    // Asked by the service during the import; the answer goes back to it as a
                    // bool.
                    return ui::AskYesNo(
                        QStringLiteral("Atenção!!! Este arquivo já foi processado! Continua mesmo assim ?"),
                        QString::fromUtf8("Confirmação!"));
                },
                [this](const QString& arquivo, int feitos, int total) {
                    // A maximum of 0 would give QProgressBar the range 0 to 0, which it draws as
                    // an endless busy bar; with a total of 0 the range becomes 0 to 1.
                    ProgressBar1->setRange(0, std::max(total, 1));
                    ProgressBar1->setValue(feitos);
                    // QProgressBar fills in %v with the value and %m with the maximum: 3 done of
                    // 10 reads "name: 3 de 10".
                    ProgressBar1->setFormat(arquivo + QStringLiteral(": %v de %m"));
                    // painted at once, without running the event loop inside the file's transaction
                    ProgressBar1->repaint();
                });
    // Unread lines are reported before the summary, and both messages appear for an interrupted
    // import too.
    if (!r.LinhasNaoLidas.isEmpty())
        ui::ShowMessage(QStringLiteral("Linhas dos arquivos que o layout do banco não lê:\n") +
                        r.LinhasNaoLidas.join(u'\n'));
    ui::ShowMessage(ResumoImportacao(r));
    // Searches again instead of calling reabre(), since there is no single file to return to; the
    // current tab's condition still applies.
    if (!r.Interrompida) Pesquisar();
}

void TfrmRETORNOmanutencao::Processar() {
    const qint64 id = atual();
    if (id <= 0) return;
    if (!ui::AskYesNo(QStringLiteral("Confirma processamento do Arquivo selecionado ?"),
                      QString::fromUtf8("Confirmação!")))
        return;
    // An exception here skips the reopening, so the list keeps showing what it had read before.
    TServicoRetorno(sessao_, dtm_).Processar(id);
    reabre(id);
}

void TfrmRETORNOmanutencao::Arquivar() {
    const qint64 id = atual();
    if (id <= 0) return;
    if (!ui::AskYesNo(
            QString::fromUtf8("Atenção, esta opção não processa o Arquivo, apenas marca como Arquivado. "
                              "Confirma mesmo assim ?"),
            QString::fromUtf8("Confirmação!")))
        return;
    // Only marks the file, as the question says; the service's processing is not called on this
    // path.
    TServicoRetorno(sessao_, dtm_).Arquivar(id);
    reabre(id);
}

void TfrmRETORNOmanutencao::Imprimir() {
    const qint64 id = atual();
    if (id > 0) TfrmRETORNOrelatorio::ShowRelatorio(sessao_, id);
}

// Printing is on F7 here, and F6 has no button, so it goes on to the base class.
void TfrmRETORNOmanutencao::keyPressEvent(QKeyEvent* e) {
    QPushButton* b = nullptr;
    switch (e->key()) {
    case Qt::Key_F2:
        b = btnNovo;
        break;
    case Qt::Key_F3:
        b = btnAlterar;
        break;
    case Qt::Key_F4:
        b = btnDeletar;
        break;
    case Qt::Key_F5:
        b = btnAtualizar;
        break;
    case Qt::Key_F7:
        b = btnVisualizar;
        break;
    default:
        break;
    }
    if (b) {
        // Rights and the file's state act through isEnabled(). A key with a greyed button does
        // nothing, such as F3 on a file whose SITUACAO is not 0, and it is not passed on.
        if (b->isVisible() && b->isEnabled()) b->click();
        return;
    }
    TfrmDefaultConsulta::keyPressEvent(e);
}

} // namespace qelt::finance::cobranca
