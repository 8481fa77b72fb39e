/*
 * Builds the activity log viewer and runs its search. The constructor lays out the filters, sets
 * the base SQL and fills the combos; each showing then sets the period to the current month and
 * searches. A search closes the query, puts the chosen clauses in the SQL's marker, binds their
 * values, reopens and refreshes the grid's columns. The grid and the detail pane share the query's
 * current record: selecting a row moves the record, and the detail text is then fetched by that
 * record's CODIGO.
 */
#include "core/screens/usuarios/FrmHistoricoUsuario.h"

#include "core/ServicoAcesso.h"
#include "core/ServicoUsuarios.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace qelt::core {

// The query is bound to the shared connection in Dados, so Dados must exist before this dialog is
// built. The widgets have the dialog as parent, which deletes them.
TfrmHistorico_usuario::TfrmHistorico_usuario(core::TContextoAplicacao& contexto, QWidget* parent)
    : QDialog(parent), contexto_(contexto), qryHistorico(&Dados->Conexao) {
    setObjectName("frmHistorico_usuario");
    setWindowTitle(QStringLiteral("Histórico de Usuários"));
    resize(900, 560);
    const auto data = [this](const char* nome) {
        auto* d = new QDateEdit(this);
        d->setObjectName(nome);
        d->setCalendarPopup(true);
        d->setDisplayFormat("dd/MM/yyyy");
        return d;
    };
    const auto combo = [this](const char* nome) {
        auto* c = new QComboBox(this);
        c->setObjectName(nome);
        return c;
    };
    edtDataInicial = data("edtDataInicial");
    edtDataFinal = data("edtDataFinal");
    cbEmpresa = combo("cbEmpresa");
    cbUsuario = combo("cbUsuario");
    cbTela = combo("cbTela");
    cbOperacao = combo("cbOperacao");
    edtRegistro = new QLineEdit(this);
    edtRegistro->setObjectName("edtRegistro");
    btnFiltrar = new QPushButton(QStringLiteral("Filtrar"), this);
    btnFiltrar->setObjectName("btnFiltrar");
    btnLimpar = new QPushButton(QStringLiteral("Limpar"), this);
    btnLimpar->setObjectName("btnLimpar");
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    mmoHistorico = new QPlainTextEdit(this);
    mmoHistorico->setObjectName("mmoHistorico");
    mmoHistorico->setReadOnly(true);
    PageControl1->addTab(DBGrid1, QStringLiteral("Lista de Movimentações"));
    PageControl1->addTab(mmoHistorico, QStringLiteral("Detalhes"));

    auto* filtro = new QGroupBox(QStringLiteral("Filtrar Histórico"), this);
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(edtDataInicial);
    periodo->addWidget(edtDataFinal);
    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Período"), periodo);
    campos->addRow(QStringLiteral("Empresa"), cbEmpresa);
    campos->addRow(QStringLiteral("Usuário"), cbUsuario);
    campos->addRow(QStringLiteral("Tela"), cbTela);
    campos->addRow(QStringLiteral("Operação"), cbOperacao);
    campos->addRow(QStringLiteral("Registro"), edtRegistro);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnLimpar);
    botoes->addWidget(btnFiltrar);
    auto* lf = new QVBoxLayout(filtro);
    lf->addLayout(campos);
    lf->addLayout(botoes);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(filtro);
    layout->addWidget(PageControl1, 1);

    connect(btnFiltrar, &QPushButton::clicked, this, &TfrmHistorico_usuario::btnFiltrarClick);
    connect(btnLimpar, &QPushButton::clicked, this, &TfrmHistorico_usuario::btnLimparClick);

    // The marker is where btnFiltrarClick puts the optional clauses; it stands after WHERE and the
    // period, so each clause can start with AND. The LEFT JOIN keeps log rows whose user has no
    // match in USUARIOS, with an empty login. Newest entries come first.
    qryHistorico.SetSQL(
        "SELECT L.CODIGO, L.DATA, L.HORA, U.LOGIN AS USUARIO, L.TELA, L.OPERACAO, L.REGISTRO, "
        "L.DESCRICAO FROM LOG_MASTER L LEFT JOIN USUARIOS U ON U.CODIGO = L.FK_USUARIO "
        "WHERE L.DATA BETWEEN :DATA1 AND :DATA2 /*where*/ ORDER BY L.DATA DESC, L.HORA DESC, U.LOGIN");
    // Record moves made by the dataset itself also refresh the detail pane, not just clicks in the
    // grid.
    qryHistorico.AfterScroll = [this](data::TDataSet&) { carregaDetalhe(); };

    const TServicoUsuarios usuarios(contexto_.Sessao());
    // The lists are read once, here, so values logged while the dialog lives don't appear in the
    // combos until it is built again.
    enche(cbEmpresa, TServicoAcesso(contexto_.Sessao()).Empresas(), "<todas as empresas>");
    enche(cbUsuario, usuarios.UsuariosPorLogin(), "<Todos>");
    enche(cbTela, usuarios.TelasDoHistorico());
    enche(cbOperacao, usuarios.OperacoesDoHistorico());
}

// For lists keyed by number. The first entry carries 0, which btnFiltrarClick reads as "no
// filter", so an item whose Codigo is 0 could not be filtered on.
void TfrmHistorico_usuario::enche(QComboBox* combo, const TListaItens& itens, const QString& primeiro) {
    combo->addItem(primeiro, 0);
    for (const TItemLista& i : itens)
        combo->addItem(i.Texto, i.Codigo);
}

// For lists where the text is itself the value searched. The blank first entry carries an empty
// string, which btnFiltrarClick reads as "no filter".
void TfrmHistorico_usuario::enche(QComboBox* combo, const QStringList& textos) {
    combo->addItem(QString(), QString());
    for (const QString& t : textos)
        combo->addItem(t, t);
}

void TfrmHistorico_usuario::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormShow();
}

void TfrmHistorico_usuario::FormShow() {
    const QDate hoje = contexto_.Relogio().Hoje();
    // The period covers the whole month, not just up to today: on 15/02/2024 it runs from
    // 01/02/2024 to 29/02/2024, as daysInMonth counts the leap day.
    edtDataInicial->setDate(QDate(hoje.year(), hoje.month(), 1));
    edtDataFinal->setDate(QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
    cbEmpresa->setCurrentIndex(0);
    cbUsuario->setCurrentIndex(0);
    btnFiltrarClick();
}

void TfrmHistorico_usuario::btnFiltrarClick() {
    // The query is closed before its SQL changes; it is reopened once the text and the parameters
    // are complete.
    qryHistorico.Close();
    QStringList clausulas;
    const int empresa = cbEmpresa->currentData().toInt();
    const int usuario = cbUsuario->currentData().toInt();
    const QString tela = cbTela->currentData().toString();
    const QString operacao = cbOperacao->currentData().toString();
    const QString registro = edtRegistro->text().trimmed();
    // A clause and its parameter depend on the same test, here and below, so the SQL names no
    // parameter left without a value. With company 3 and record " 42 " the marker becomes "AND
    // L.FK_EMPRESA = :EMPRESA AND L.REGISTRO = :REGISTRO", bound to 3 and "42". Typed text reaches
    // the database as a parameter, not as part of the SQL.
    if (empresa != 0) clausulas << "AND L.FK_EMPRESA = :EMPRESA";
    if (usuario != 0) clausulas << "AND L.FK_USUARIO = :USUARIO";
    if (!tela.isEmpty()) clausulas << "AND L.TELA = :TELA";
    if (!operacao.isEmpty()) clausulas << "AND L.OPERACAO = :OPERACAO";
    if (!registro.isEmpty()) clausulas << "AND L.REGISTRO = :REGISTRO";
    // Goes before the parameters, since the optional names are in the SQL only from here on. With
    // nothing chosen the marker becomes empty text and the period alone filters.
    qryHistorico.ReplaceMarker("/*where*/", clausulas.join(' '));
    qryHistorico.ParamByName("DATA1").SetAsDate(edtDataInicial->date());
    qryHistorico.ParamByName("DATA2").SetAsDate(edtDataFinal->date());
    if (empresa != 0) qryHistorico.ParamByName("EMPRESA").SetAsInteger(empresa);
    if (usuario != 0) qryHistorico.ParamByName("USUARIO").SetAsInteger(usuario);
    if (!tela.isEmpty()) qryHistorico.ParamByName("TELA").SetAsString(tela);
    if (!operacao.isEmpty()) qryHistorico.ParamByName("OPERACAO").SetAsString(operacao);
    if (!registro.isEmpty()) qryHistorico.ParamByName("REGISTRO").SetAsString(registro);
    qryHistorico.Open();
    // Built on the first search, once the query is open, and reused by later ones. The connection
    // must follow setModel, because that call gives the view the selection model being connected
    // to.
    if (!model_) {
        model_ = std::make_unique<data::TDataSetModel>(qryHistorico);
        DBGrid1->setModel(model_.get());
        connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this](const QModelIndex& atual) {
                    // Grid rows count from 0 and records from 1, so row 0 is record 1.
                    if (atual.isValid()) qryHistorico.SetRecNo(atual.row() + 1);
                    carregaDetalhe();
                });
    }
    const std::pair<const char*, const char*> titulos[] = {
        {"DATA", "Data"},         {"HORA", "Hora"},         {"USUARIO", "Usuário"},     {"TELA", "Tela"},
        {"OPERACAO", "Operação"}, {"REGISTRO", "Registro"}, {"DESCRICAO", "Descrição"},
    };
    for (const auto& [campo, titulo] : titulos)
        qryHistorico.FieldByName(campo).DisplayLabel = QString::fromUtf8(titulo);
    // CODIGO is hidden but has to stay in the SELECT: carregaDetalhe uses it to find the entry's
    // text.
    for (int c = 0; c < model_->columnCount(); ++c)
        DBGrid1->setColumnHidden(c, model_->FieldOfColumn(c).FieldName() == "CODIGO");
    // Called directly as well, so that a search with no rows, where no record is selected, still
    // empties the pane.
    carregaDetalhe();
}

// Entry 0 of a combo carries 0 or an empty string, so none of the four adds a clause to the search
// that follows.
void TfrmHistorico_usuario::btnLimparClick() {
    cbEmpresa->setCurrentIndex(0);
    cbUsuario->setCurrentIndex(0);
    cbTela->setCurrentIndex(0);
    cbOperacao->setCurrentIndex(0);
    btnFiltrarClick();
}

// The pane is cleared before the test, so a closed or empty query leaves no text from an earlier
// row.
void TfrmHistorico_usuario::carregaDetalhe() {
    mmoHistorico->clear();
    if (!qryHistorico.Active() || qryHistorico.IsEmpty()) return;
    mmoHistorico->setPlainText(TServicoUsuarios(contexto_.Sessao())
                                   .DetalheHistorico(qryHistorico.FieldByName("CODIGO").AsInteger()));
}

} // namespace qelt::core
