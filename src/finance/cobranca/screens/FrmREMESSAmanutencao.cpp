/*
 * Drives the remittance list of one company: a list query feeds the grid, and a separate record
 * query is lent to the edit dialog. Buttons and function keys meet in the same click handlers,
 * which run each step through ExecutaPasso. A step on an existing remittance takes its id from the
 * current row, does nothing without one, and leaves the work to TServicoRemessa, the dialog or the
 * report. Steps that may change data then reopen the list, and the data set's signals bring the
 * buttons back in line with the current row.
 */
#include "finance/cobranca/screens/FrmREMESSAmanutencao.h"

#include "finance/cobranca/DtmCBR.h"
#include "finance/cobranca/ServicoRemessa.h"
#include "finance/cobranca/screens/FrmREMESSAcadastro.h"
#include "finance/cobranca/screens/GradeCobranca.h"
#include "finance/cobranca/screens/RelatoriosCobranca.h"
#include "platform/ui/Dialogs.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>

namespace qelt::finance::cobranca {

TfrmREMESSAmanutencao::TfrmREMESSAmanutencao(const core::TSessao& sessao, TdtmCBR& dtm, QWidget* parent)
    : TfrmDefaultConsulta(parent), sessao_(sessao), dtm_(dtm) {
    setObjectName("frmREMESSAmanutencao");
    setWindowTitle(QString::fromUtf8("Remessa Manutenção"));
    qryDefault.SetConnection(sessao_.Conexao);
    qryDefault.SetSQL(TServicoRemessa::SqlLista());
    qryDefault.ParamByName("ID_EMPRESA").SetAsInteger(sessao_.Empresa);
    FSQLOrdem = QStringLiteral(" ORDER BY DATA DESC");
    FTabelaNome = QStringLiteral("CBR_REMESSA");
    FTabelaCpChave = QStringLiteral("ID_CBR_REMESSA");
    tabCBR_REMESSA.SetConnection(sessao_.Conexao);
    tabCBR_REMESSA.SetSQL(TServicoRemessa::SqlRegistro());
    tabCBR_REMESSA.KeyFields = QStringLiteral("ID_EMPRESA;ID_CBR_REMESSA");
    tabCBR_REMESSA.ParamByName("ID_EMPRESA").SetAsInteger(sessao_.Empresa);
    // Both handlers call into dtm_, which is kept by reference, so the data module has to outlive
    // this screen.
    tabCBR_REMESSA.OnNewRecord = [this](data::TDataSet& ds) { dtm_.NovoRegistroRemessa(ds); };
    tabCBR_REMESSA.BeforePost = [this](data::TDataSet& ds) { dtm_.AntesGravarRemessa(ds); };
    // The dialog lives on the stack for one call and works on tabCBR_REMESSA through its address.
    // The key column's name is ignored, because the record query already fixes its own key fields.
    FFormCadastro = [this](int op, const QString&, const QVariant& chave) {
        TfrmREMESSAcadastro f(&tabCBR_REMESSA, sessao_, dtm_, this);
        return f.Executa(op, chave);
    };
    dtstabDefault = nullptr; // the dialog opens the record itself
    // A view does not take ownership of a column delegate, so the screen is its parent and frees
    // it.
    nomeArquivo_ = new TNomeArquivoDelegate(this);

    // Panel1 must already have a QHBoxLayout: with another layout the cast gives null, and the
    // buttons could not be added.
    auto* barra = qobject_cast<QHBoxLayout*>(Panel1->layout());
    auto botao = [&](const char* nome, const char* texto) {
        auto* b = new QPushButton(QString::fromUtf8(texto), Panel1);
        b->setObjectName(QString::fromLatin1(nome));
        // Inside a QDialog, Enter presses an auto-default button. Turned off, Enter cannot
        // generate or mark a remittance by accident.
        b->setAutoDefault(false);
        barra->addWidget(b);
        return b;
    };
    btnGerarRemessa = botao("btnGerarRemessa", "F6 |  Remessa");
    btnMarcarRemessaProc = botao("btnMarcarRemessaProc", "F7 | Processada");
    btnVisualizar = botao("btnVisualizar", "F8 | Imprimir");

    // the base buttons run this screen's steps
    for (QPushButton* b : {btnNovo, btnAlterar, btnDeletar})
        disconnect(b, &QPushButton::clicked, this, nullptr);
    // The disconnect above comes first: otherwise one click would run both the handler the base
    // had connected on this object and the step given here.
    connect(btnNovo, &QPushButton::clicked, this, [this] { ExecutaPasso([this] { NovaRemessa(); }); });
    connect(btnAlterar, &QPushButton::clicked, this, [this] { ExecutaPasso([this] { AlterarRemessa(); }); });
    connect(btnDeletar, &QPushButton::clicked, this, [this] { ExecutaPasso([this] { CancelarRemessa(); }); });
    connect(btnGerarRemessa, &QPushButton::clicked, this,
            [this] { ExecutaPasso([this] { GerarRemessa(); }); });
    connect(btnMarcarRemessaProc, &QPushButton::clicked, this,
            [this] { ExecutaPasso([this] { MarcarProcessada(); }); });
    connect(btnVisualizar, &QPushButton::clicked, this, [this] { ExecutaPasso([this] { Imprimir(); }); });
    // CurrentChanged covers moves between rows. Opened and Closed cover the list turning empty or
    // going away, when no row is left to act on.
    connect(&qryDefault, &data::TDataSet::Opened, this, [this] { habilita(); });
    connect(&qryDefault, &data::TDataSet::Closed, this, [this] { habilita(); });
    connect(&qryDefault, &data::TDataSet::CurrentChanged, this, [this] { habilita(); });

    // Done at every opening, because captions, hidden columns and the delegate are set by field
    // position and need the fields of an open data set.
    connect(&qryDefault, &data::TDataSet::Opened, this, [this] {
        RotulaGrade(qryDefault, DBGrid,
                    {{"ID_CBR_REMESSA", "Cód."},
                     {"DATA", "Dt. e Hr. Cadastro"},
                     {"IDBANCO", "Banco"},
                     {"AGENCIA", "Agência"},
                     {"CONTA", "Conta"},
                     {"CODIGO_CEDENTE", "Cód. Cedente"},
                     {"CONVENIO", "Convênio"},
                     {"MODALIDADE", "Modalidade"},
                     {"LOCAL_DE_PAGAMENTO", "Local de Pagamento"},
                     {"LOCAL_ARQUIVO", "Arquivo Gerado"},
                     {"DATA_GERACAO", "Dt. e Hr. Geração"},
                     {"DATA_PROC_BANCO", "Dt. e Hr. Proc. Banco"}});
        MostraNomeArquivo(qryDefault, DBGrid, "LOCAL_ARQUIVO", nomeArquivo_);
    });
    // The list is not open yet, so atual() gives 0 and the row buttons start disabled.
    habilita();
}

// Gives 0 for a closed or empty list, which the callers read as "no row". Active() is tested
// first, so the field is read only when a row exists.
qint64 TfrmREMESSAmanutencao::atual() const {
    return qryDefault.Active() && !qryDefault.IsEmpty()
               ? qryDefault.FieldByName("ID_CBR_REMESSA").AsLargeInt()
               : 0;
}

// Runs the query again and returns to the given remittance; an id of 0 skips the search and leaves
// the row where the opening put it. The signals fired on the way refresh captions and buttons, so
// callers need not call habilita().
void TfrmREMESSAmanutencao::reabre(qint64 id) {
    qryDefault.Close();
    qryDefault.Open();
    if (id > 0) qryDefault.Locate(QStringLiteral("ID_CBR_REMESSA"), id);
}

// A remittance is open while DATA_PROC_BANCO is null. With the EDITAR right, such a row enables
// alter, delete, generate and mark; once the date is filled, the four stay visible but grey, and
// only printing still works on that row.
void TfrmREMESSAmanutencao::habilita() {
    const auto permite = [this](const char* d) {
        // A session without a Permite function grants every right.
        return !sessao_.Permite || sessao_.Permite(QString::fromLatin1(d));
    };
    const bool linha = atual() > 0;
    // linha guards the field read: with no row, FieldByName is not reached.
    const bool aberta = linha && qryDefault.FieldByName("DATA_PROC_BANCO").IsNull();
    // the rights show the buttons; the current row enables them
    btnNovo->setVisible(permite("INCLUIR"));
    // Deleting hangs on EDITAR here, like the other three, not on a right of its own.
    for (QPushButton* b : {btnAlterar, btnDeletar, btnGerarRemessa, btnMarcarRemessaProc}) {
        b->setVisible(permite("EDITAR"));
        b->setEnabled(aberta);
    }
    btnVisualizar->setEnabled(linha);
}

// Saves first, generates after: the new remittance must be the current row before the file is
// made, because both the LOCAL_ARQUIVO test and GerarRemessa() work on the current row.
void TfrmREMESSAmanutencao::NovaRemessa() {
    const TRetornoCadastro r = FFormCadastro(0, FTabelaCpChave, {});
    // Nothing was saved, so the list keeps its row and no file is generated.
    if (!r.Alterado) return;
    reabre(r.Identificador.toLongLong());
    if (qryDefault.FieldByName("LOCAL_ARQUIVO").IsNull()) GerarRemessa();
}

void TfrmREMESSAmanutencao::AlterarRemessa() {
    const qint64 id = atual();
    if (id <= 0) return;
    // as "Remessa" refuses it: the file went to the bank with these titles
    if (!qryDefault.FieldByName("LOCAL_ARQUIVO").IsNull()) {
        // Only the file's name is shown, not its folder, as in the grid.
        ui::ShowMessage(QStringLiteral("Arquivo de Remessa já foi gerado! ") +
                        QFileInfo(qryDefault.FieldByName("LOCAL_ARQUIVO").AsString()).fileName() +
                        QStringLiteral("\nA remessa não pode ser alterada."));
        return;
    }
    // The dialog's result is not looked at: the list is reopened on the same id whether or not
    // something was saved.
    FFormCadastro(1, FTabelaCpChave, id);
    reabre(id);
}

// Used by F6 and by NovaRemessa(). The list is reopened before the message, so the row is already
// up to date behind it; an exception from the service skips both.
void TfrmREMESSAmanutencao::GerarRemessa() {
    const qint64 id = atual();
    if (id <= 0) return;
    const QString caminho = TServicoRemessa(sessao_, dtm_).GerarRemessa(id);
    reabre(id);
    ui::MessageBox(QStringLiteral("Arquivo de Remessa Gerado com Sucesso!") + "\n" + caminho + "\n" +
                       QStringLiteral("Envie o Arquivo acima para o Banco!"),
                   QStringLiteral("Remessa"), ui::TMsgButtons::mbOK, ui::TMsgIcon::mtWarning);
}

void TfrmREMESSAmanutencao::CancelarRemessa() {
    const qint64 id = atual();
    if (id <= 0) return;
    // Any answer but Yes, closing the box included, leaves the remittance as it is.
    if (ui::MessageBox(QString::fromUtf8("Deseja realmente efetuar a exclusão da remessa selecionada?"),
                       QString::fromUtf8("Confirmação"), ui::TMsgButtons::mbYesNo,
                       ui::TMsgIcon::mtConfirmation) != ui::TModalResult::mrYes)
        return;
    TServicoRemessa(sessao_, dtm_).Cancelar(id);
    // Passes 0 because the cancelled remittance is not looked up again.
    reabre(0);
}

void TfrmREMESSAmanutencao::MarcarProcessada() {
    const qint64 id = atual();
    if (id <= 0) return;
    if (ui::MessageBox(QStringLiteral("Deseja realmente marcar esta Remessa como Processada pelo Banco ?"),
                       QString::fromUtf8("Confirmação"), ui::TMsgButtons::mbYesNo,
                       ui::TMsgIcon::mtConfirmation) != ui::TModalResult::mrYes)
        return;
    TServicoRemessa(sessao_, dtm_).MarcarProcessada(id);
    // Goes back to the same row; if it now carries DATA_PROC_BANCO, its edit buttons turn grey.
    reabre(id);
}

void TfrmREMESSAmanutencao::Imprimir() {
    const qint64 id = atual();
    if (id > 0) TfrmREMESSArelatorio::ShowRelatorio(sessao_, id);
}

// click() emits the same signal as the mouse, so a key goes through the same ExecutaPasso and the
// same checks as its button.
void TfrmREMESSAmanutencao::keyPressEvent(QKeyEvent* e) {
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
    case Qt::Key_F6:
        b = btnGerarRemessa;
        break;
    case Qt::Key_F7:
        b = btnMarcarRemessaProc;
        break;
    case Qt::Key_F8:
        b = btnVisualizar;
        break;
    default:
        break;
    }
    if (b) {
        // The visibility test matters by itself: without the INCLUIR right btnNovo is hidden but
        // not disabled, and click() would still fire it on F2. A key whose button is unavailable
        // is swallowed, such as F6 on a processed remittance, and does not reach the base class.
        if (b->isVisible() && b->isEnabled()) b->click();
        return;
    }
    TfrmDefaultConsulta::keyPressEvent(e);
}

} // namespace qelt::finance::cobranca
