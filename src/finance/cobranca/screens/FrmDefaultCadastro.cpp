/*
 * Runs one record operation from opening the row to committing it. executa opens the data set for
 * the given key, puts it in the state the operation needs and shows the dialog modally; showing it
 * copies the columns into the controls bound with Liga. Confirmar copies them back, posts and
 * commits, while Cancelar drops the pending change. Both end the modal loop, after which executa
 * hands back FRetornoCadastro. Derived dialogs bind their controls before the first show, since
 * loading happens there.
 */
#include "finance/cobranca/screens/FrmDefaultCadastro.h"

#include "finance/cobranca/ServicosCobranca.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qelt::finance::cobranca {

TfrmDefaultCadastro::TfrmDefaultCadastro(data::TQuery* dataSet, QWidget* parent)
    : TfrmDefaultClean(parent), dtsDefault(dataSet) {
    // Conexao and the load and save steps dereference this pointer unchecked, so a null one is
    // refused here.
    if (!dtsDefault)
        throw ECobranca(QString::fromUtf8("DataSet não foi setado na tela de cadastro, favor corrigir."));
    pageDefault = new QTabWidget(this);
    pageDefault->setObjectName("pageDefault");
    tabDefault = new QWidget(pageDefault);
    tabDefault->setObjectName("tabDefault");
    pageDefault->addTab(tabDefault, QStringLiteral("Principal"));
    // the page control fills the form, the command bar sits at the bottom
    auto* l = new QVBoxLayout(this);
    l->addWidget(pageDefault, 1);
    l->addWidget(pnlComandos);
    hide();
}

data::TConnection& TfrmDefaultCadastro::Conexao() const {
    return *dtsDefault->Connection();
}

void TfrmDefaultCadastro::Liga(QLineEdit* e, const QString& coluna) {
    edits_.append({e, coluna});
}
void TfrmDefaultCadastro::Liga(QComboBox* c, const QString& coluna) {
    combos_.append({c, coluna});
}

void TfrmDefaultCadastro::CarregaCampos() {
    const bool temLinha = dtsDefault->Active() && !dtsDefault->IsEmpty();
    // A row being inserted counts as a source too, so values already set in the new record appear
    // in the edits.
    for (const auto& [e, coluna] : edits_)
        e->setText(temLinha || dtsDefault->State() == data::TDataSetState::dsInsert
                       ? dtsDefault->FieldByName(coluna).AsString()
                       : QString());
    for (const auto& [c, coluna] : combos_) {
        const QString v = dtsDefault->Active() ? dtsDefault->FieldByName(coluna).AsString() : QString();
        // Matches the item's stored data, not its caption; a value found in no item gives -1,
        // which leaves the combo with nothing selected.
        c->setCurrentIndex(c->findData(v));
    }
}

void TfrmDefaultCadastro::GravaCampos() {
    auto grava = [this](const QString& coluna, const QString& texto) {
        data::TField& f = dtsDefault->FieldByName(coluna);
        // Unchanged values are skipped, and null counts as equal to blank. If a null column meets
        // a blank edit and nothing else differs, Edit is never called, the state stays dsBrowse
        // and Confirmar has nothing to post.
        if (f.AsString() == texto || (f.IsNull() && texto.isEmpty())) return;
        if (dtsDefault->State() == data::TDataSetState::dsBrowse) dtsDefault->Edit();
        // Emptied text is stored as null, not as an empty string; a combo with no selection also
        // arrives here as empty text.
        if (texto.isEmpty())
            f.Clear();
        else
            f.SetAsString(texto);
    };
    for (const auto& [e, coluna] : edits_)
        grava(coluna, e->text());
    for (const auto& [c, coluna] : combos_)
        grava(coluna, c->currentData().toString());
}

void TfrmDefaultCadastro::PosOnShow() {
    static const char* const sufixos[] = {" - Inclusão", " - Alteração", " - Exclusão", " - Consulta",
                                          " - Registro Default"};
    // The bare caption is kept from the first show, so a later show replaces the suffix instead of
    // adding a second one.
    if (legenda_.isEmpty()) legenda_ = windowTitle();
    // FOperacao indexes the suffix table directly, hence the range test: 1 turns "X" into "X -
    // Alteração".
    if (FSufixoOperacao && FOperacao >= 0 && FOperacao <= 4)
        setWindowTitle(legenda_ + QString::fromUtf8(sufixos[FOperacao]));
    CarregaCampos();
    // Centres the dialog over the active window, unless that is the dialog itself.
    if (QWidget* w = QApplication::activeWindow(); w && w != this)
        move(w->geometry().center() - rect().center());
    QApplication::processEvents();
}

void TfrmDefaultCadastro::showEvent(QShowEvent* e) {
    TfrmDefaultClean::showEvent(e);
    PosOnShow();
}

// Operation 3 changes no data and still closes as accepted. A failure leaves by the throw, before
// Alterado is set or the dialog is closed, so the user can correct the record and try again.
void TfrmDefaultCadastro::Confirmar() {
    try {
        data::TTransactionGuard guard(Conexao());
        if (FOperacao == 2) {
            dtsDefault->Delete();
        } else if (FOperacao == 0 || FOperacao == 1 || FOperacao == 4) {
            GravaCampos();
            if (dtsDefault->State() != data::TDataSetState::dsBrowse) dtsDefault->Post();
        }
        guard.Commit();
        // The key is read after Post, from the saved row, so that the list can find it again. A
        // delete reports no key.
        if ((FOperacao == 0 || FOperacao == 1) && !FCampoChave.trimmed().isEmpty())
            FRetornoCadastro.Identificador = dtsDefault->FieldByName(FCampoChave).Value();
    } catch (const std::exception& e) {
        std::throw_with_nested(
            ECobranca(QString::fromUtf8("Ocorreu o erro abaixo no processo, favor contactar suporte!"),
                      QStringLiteral("\n\n"), e));
    }
    FRetornoCadastro.Alterado = true;
    TfrmDefaultClean::Confirmar();
}

void TfrmDefaultCadastro::Cancelar() {
    // Abandons an insert or edit that was not posted, before the dialog closes.
    if (dtsDefault->Active()) dtsDefault->Cancel();
    TfrmDefaultClean::Cancelar();
}

TRetornoCadastro TfrmDefaultCadastro::executa(int operacao, const QString& campoChave,
                                              const QVariant& chave) {
    if (!dtsDefault)
        throw ECobranca(
            QString::fromUtf8("DataSet não foi assinalado no formulário de cadastro, favor corrigir."));
    FOperacao = operacao;
    FCampoChave = campoChave;
    dtsDefault->Close();
    // The parameter is set between Close and Open so that the query runs with the new key. An
    // include has no key to pass, and a query without such a parameter is opened as it is.
    if (operacao != 0 && dtsDefault->FindParam(campoChave)) dtsDefault->ParamByName(campoChave).Value = chave;
    dtsDefault->Open();
    if (operacao == 0) dtsDefault->Append();
    if (operacao == 2) {
        // A row about to be deleted is shown with its fields locked; the command bar lies outside
        // the page and still works.
        pageDefault->setEnabled(false);
        if (!dtsDefault->IsEmpty()) dtsDefault->Edit();
    }
    ui::ExecModal(*this);
    // Alterado is still false here if the dialog was cancelled.
    return FRetornoCadastro;
}

} // namespace qelt::finance::cobranca
