/*
 * Enters or edits one receipt, holding its row open in qryRecibo for as long as the dialog lives.
 * The constructor puts the query in insert or edit state and copies the row to the fields;
 * btnGravarClick checks the fields, copies them back, posts and commits; reject cancels the
 * pending row. The amount in words is derived from edtValor on each change and is not written back
 * to the row.
 */
#include "finance/screens/CadRecibo.h"

#include "dados/Dados.h"
#include "finance/ExtensoReais.h"
#include "finance/Recibos.h"
#include "finance/Transferencia.h"
#include "finance/screens/Aba.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/os/RelogioLoja.h"
#include "platform/ui/Dialogs.h"
#include "registers/screens/Protegido.h"

#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qelt::finance {

using core::Dados;

// The handler that fills edtExtenso is connected before the row is shown, so setting edtValor at
// the end also produces the words for the amount loaded.
TfrmCadRecibo::TfrmCadRecibo(int codigo, QWidget* parent) : QDialog(parent), qryRecibo(&Dados->Conexao) {
    setObjectName("frmCadRecibo");
    setWindowTitle(QStringLiteral("Cadastro de Recibo"));
    const auto edit = [this](const char* nome, int tamanho, bool maiusculas) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nome));
        // A length of 0 means no limit of its own: the line edit keeps Qt's default maximum.
        if (tamanho) e->setMaxLength(tamanho);
        if (maiusculas)
            connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
                const int pos = e->cursorPosition();
                e->setText(t.toUpper());
                e->setCursorPosition(pos);
            });
        return e;
    };
    edtCodigo = edit("edtCodigo", 0, false);
    edtCodigo->setReadOnly(true);
    edtEmissao = edit("edtEmissao", 0, false);
    edtEmissao->setInputMask(QStringLiteral("00/00/0000;_"));
    edtNominal = edit("edtNominal", 200, true);
    edtReferente1 = edit("edtReferente1", 150, true);
    edtReferente2 = edit("edtReferente2", 150, true);
    edtValor = edit("edtValor", 0, false);
    edtExtenso = edit("edtExtenso", 0, false);
    edtExtenso->setReadOnly(true);
    btnGravar = new QPushButton(QStringLiteral("F5 | Gravar"), this);
    btnGravar->setObjectName("btnGravar");
    btnCancelar = new QPushButton(QStringLiteral("Esc | Cancelar"), this);
    btnCancelar->setObjectName("btnCancelar");
    for (QPushButton* b : {btnGravar, btnCancelar})
        b->setAutoDefault(false);
    auto* form = new QFormLayout;
    form->addRow(QString::fromUtf8("Código"), edtCodigo);
    form->addRow(QString::fromUtf8("Emissão"), edtEmissao);
    form->addRow(QStringLiteral("Recebi de"), edtNominal);
    form->addRow(QStringLiteral("Referente a"), edtReferente1);
    form->addRow(QString(), edtReferente2);
    form->addRow(QStringLiteral("Valor"), edtValor);
    form->addRow(QStringLiteral("Extenso"), edtExtenso);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnGravar);
    botoes->addWidget(btnCancelar);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(form);
    lay->addLayout(botoes);
    connect(btnGravar, &QPushButton::clicked, this,
            [this] { registers::Protegido([this] { btnGravarClick(); }); });
    connect(btnCancelar, &QPushButton::clicked, this, &TfrmCadRecibo::reject);
    // Dots are dropped as thousands marks before parsing, so 1.234,56 is read as 1234,56. Blank or
    // unreadable text clears the words instead of leaving those of the previous amount.
    connect(edtValor, &QLineEdit::textChanged, this, [this](const QString& t) {
        QString n = t;
        n.remove('.');
        const auto valor = n.trimmed().isEmpty() ? std::nullopt : br::TDinheiro::LeOpcional(n);
        edtExtenso->setText(valor ? ExtensoRecibo(valor->Reais()) : QString());
    });
    InstalaTeclas(this, this);

    Dados->UsaNumerador(qryRecibo, "RECIBO", "CODIGO");
    TServicoRecibo::AbreRecibo(qryRecibo, codigo);
    // A code that finds no row is treated like 0: a new receipt is started, with a number from
    // Numerador and not the code asked for.
    if (codigo == 0 || qryRecibo.IsEmpty()) {
        qryRecibo.Append();
        qryRecibo.FieldByName("CODIGO").SetAsInteger(Dados->Numerador("RECIBO", "CODIGO", "N", "", ""));
        qryRecibo.FieldByName("SITUACAO").SetAsString("A");
        qryRecibo.FieldByName("DATA_EMISSAO").SetValue(os::RelogioDoProcesso().Hoje());
        qryRecibo.FieldByName("FKEMPRESA").SetAsInteger(Dados->EmpresaAtual());
        qryRecibo.FieldByName("VALOR").SetAsFloat(0);
    } else {
        qryRecibo.Edit();
        // This change is pending until Post, so leaving through reject, which calls Cancel, does
        // not store it.
        qryRecibo.FieldByName("SITUACAO").SetAsString("A");
    }
    const data::TQuery& r = qryRecibo;
    edtCodigo->setText(r.FieldByName("CODIGO").AsString());
    edtEmissao->setText(r.FieldByName("DATA_EMISSAO").AsDate().toString(QStringLiteral("dd/MM/yyyy")));
    edtNominal->setText(r.FieldByName("NOMINAL").AsString());
    edtReferente1->setText(r.FieldByName("REFERENTE1").AsString());
    edtReferente2->setText(r.FieldByName("REFERENTE2").AsString());
    edtValor->setText(br::FormataValor(br::Centavos(r.FieldByName("VALOR").Value())));
}

// Everything that can be refused is checked or converted before the first SetValue. A bad date or
// amount therefore throws with the row untouched and still in insert or edit state, ready for
// another try.
void TfrmCadRecibo::btnGravarClick() {
    data::TQuery& r = qryRecibo;
    // Outside insert and edit there is no pending row to write, so the click does nothing.
    if (r.State() != data::TDataSetState::dsInsert && r.State() != data::TDataSetState::dsEdit) return;
    if (const auto falta = TServicoRecibo::Confere(edtNominal->text(), edtReferente1->text())) {
        ui::ShowMessage(falta->second);
        (falta->first == QLatin1String("NOMINAL") ? edtNominal : edtReferente1)->setFocus();
        return;
    }
    const QDate emissao = QDate::fromString(edtEmissao->text(), QStringLiteral("dd/MM/yyyy"));
    if (!emissao.isValid()) throw Exception(ErroData(edtEmissao->text()));
    const auto lido = br::TDinheiro::LeOpcional(edtValor->text().remove('.'));
    if (!lido) throw Exception(ErroNumero(edtValor->text()));
    const qint64 valor = lido->Centavos();
    r.FieldByName("DATA_EMISSAO").SetValue(emissao);
    r.FieldByName("NOMINAL").SetAsString(edtNominal->text());
    r.FieldByName("REFERENTE1").SetAsString(edtReferente1->text());
    r.FieldByName("REFERENTE2").SetAsString(edtReferente2->text());
    r.FieldByName("VALOR").SetAsFloat(br::Reais(valor));
    // Post writes the row and the commit makes it permanent. accept() comes last, so an exception
    // from either one leaves the dialog open.
    r.Post();
    Dados->Conexao.CommitRetaining();
    accept();
}

// The cancel button, Esc and the window's close box all end here, so the question is asked in one
// place. Answering no returns without calling the base method, which keeps the dialog open. Saving
// goes through accept() and does not ask.
void TfrmCadRecibo::reject() {
    if (!ui::AskYesNo(QString::fromUtf8("Tem Certeza de que deseja sair do cadastro de recibo?"),
                      QString::fromUtf8("Confirmação")))
        return;
    if (qryRecibo.Active() && qryRecibo.State() != data::TDataSetState::dsBrowse) qryRecibo.Cancel();
    QDialog::reject();
}

// Esc calls reject() and is then consumed; passed on, it would make QDialog call reject() again
// and repeat the question.
bool TfrmCadRecibo::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_F5) {
        registers::Protegido([this] { btnGravarClick(); });
        return true;
    }
    if (k->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    // Enter moves to the next field, except on a button, where the key follows its normal course.
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !qobject_cast<QPushButton*>(o)) {
        focusNextChild();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

} // namespace qelt::finance
