/*
 * Edits one cash book entry, new or existing, in a dialog backed by a single query record. The
 * constructor puts that record into insert or edit state and copies it to the widgets; saving
 * checks the widgets, copies them back, posts and commits. The record's state links the two ends,
 * since it decides whether saving is possible and whether a new code is drawn. The chosen account
 * plan governs which of the two amounts may be typed, a rule applied on loading, on leaving the
 * plan box and again on saving.
 */
#include "finance/screens/CadCaixa.h"

#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "finance/Listas.h"
#include "finance/LivroCaixa.h"
#include "finance/Transferencia.h"
#include "finance/screens/Aba.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/ui/Dialogs.h"
#include "registers/screens/Protegido.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qelt::finance {

using core::Dados;

namespace {
// Turns typing into capitals. The textEdited signal fires for the user's edits but not for
// setText, so the handler does not trigger itself.
QLineEdit* Maiusculas(QLineEdit* ed) {
    QObject::connect(ed, &QLineEdit::textEdited, ed, [ed](const QString& t) {
        // setText sends the cursor to the end, so its position is kept and put back; otherwise a
        // letter inserted mid-word would throw the operator to the end of the line.
        const int pos = ed->cursorPosition();
        ed->setText(t.toUpper());
        ed->setCursorPosition(pos);
    });
    return ed;
}
} // namespace

TfrmCadCaixa::TfrmCadCaixa(core::TContextoAplicacao& contexto, int codigo, QWidget* parent)
    : QDialog(parent), contexto_(contexto), qryLancamento(&Dados->Conexao) {
    setObjectName("frmCadCaixa");
    setWindowTitle(QString::fromUtf8("Lançamento Financeiro"));
    const auto edit = [this](const char* nome) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nome));
        return e;
    };
    edtCodigo = edit("edtCodigo");
    edtCodigo->setReadOnly(true);
    edtEmissao = edit("edtEmissao");
    // The mask fixes the slashes and admits digits only, but it does not check the date;
    // 99/99/2024 fits it and is turned down in btnGravarClick.
    edtEmissao->setInputMask(QStringLiteral("00/00/0000;_"));
    edtDoc = Maiusculas(edit("edtDoc"));
    edtDoc->setMaxLength(20);
    edtEmpresa = edit("edtEmpresa");
    edtEmpresa->setReadOnly(true);
    cbPlano = new QComboBox(this);
    cbPlano->setObjectName("cbPlano");
    cbConta = new QComboBox(this);
    cbConta->setObjectName("cbConta");
    cbFpg = new QComboBox(this);
    cbFpg->setObjectName("cbFpg");
    edtHistorico = Maiusculas(edit("edtHistorico"));
    edtHistorico->setMaxLength(50);
    edtEntrada = edit("edtEntrada");
    edtSaida = edit("edtSaida");
    btnGravar = new QPushButton(QStringLiteral("F5 | Gravar"), this);
    btnGravar->setObjectName("btnGravar");
    btnCancelar = new QPushButton(QStringLiteral("Esc | Cancelar"), this);
    btnCancelar->setObjectName("btnCancelar");
    for (QPushButton* b : {btnGravar, btnCancelar})
        b->setAutoDefault(false);

    auto* form = new QFormLayout;
    form->addRow(QString::fromUtf8("Código"), edtCodigo);
    form->addRow(QString::fromUtf8("Emissão"), edtEmissao);
    form->addRow(QStringLiteral("Documento"), edtDoc);
    form->addRow(QStringLiteral("Empresa"), edtEmpresa);
    form->addRow(QStringLiteral("Plano de Contas"), cbPlano);
    form->addRow(QStringLiteral("Conta"), cbConta);
    form->addRow(QStringLiteral("Forma de Pgto"), cbFpg);
    form->addRow(QString::fromUtf8("Histórico"), edtHistorico);
    form->addRow(QStringLiteral("Entrada"), edtEntrada);
    form->addRow(QStringLiteral("Saida"), edtSaida);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnGravar);
    botoes->addWidget(btnCancelar);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(form);
    lay->addLayout(botoes);
    connect(btnGravar, &QPushButton::clicked, this,
            [this] { registers::Protegido([this] { btnGravarClick(); }); });
    connect(btnCancelar, &QPushButton::clicked, this, &TfrmCadCaixa::reject);
    InstalaTeclas(this, this);

    Dados->UsaNumerador(qryLancamento, "CAIXA", "CODIGO");
    TServicoLivroCaixa(contexto_.Sessao()).AbreLancamento(qryLancamento, codigo);
    // A code with no row behind it is treated like 0 and starts a new entry. The defaults go into
    // the record first, so the widgets below are filled the same way in both cases.
    if (codigo == 0 || qryLancamento.IsEmpty()) {
        qryLancamento.Append();
        qryLancamento.FieldByName("EMISSAO").SetValue(contexto_.Relogio().Hoje());
        qryLancamento.FieldByName("EMPRESA").SetAsInteger(Dados->EmpresaAtual());
        qryLancamento.FieldByName("DOC").SetAsString(QString());
        qryLancamento.FieldByName("ENTRADA").SetAsFloat(0);
        qryLancamento.FieldByName("SAIDA").SetAsFloat(0);
        qryLancamento.FieldByName("DT_CADASTRO").SetValue(contexto_.Relogio().Hoje());
    } else {
        qryLancamento.Edit();
    }
    const data::TQuery& l = qryLancamento;
    edtCodigo->setText(l.FieldByName("CODIGO").AsString());
    edtEmissao->setText(l.FieldByName("EMISSAO").AsDate().toString(QStringLiteral("dd/MM/yyyy")));
    edtDoc->setText(l.FieldByName("DOC").AsString());
    const data::TQuery& e = Dados->qryEmpresa;
    // The company name is left blank when the company query is closed or has no row.
    edtEmpresa->setText(e.Active() && !e.IsEmpty() ? e.FieldByName("FANTASIA").AsString() : QString());
    const TServicoListas listas(contexto_.Sessao());
    carrega(cbPlano, listas.Planos(), l.FieldByName("FKPLANO").Value());
    carrega(cbConta, listas.Contas(), l.FieldByName("FKCONTA").Value());
    carrega(cbFpg, listas.FormasPagamento(), l.FieldByName("FPG").Value());
    edtHistorico->setText(l.FieldByName("HISTORICO").AsString());
    edtEntrada->setText(br::FormataValor(br::Centavos(l.FieldByName("ENTRADA").Value())));
    edtSaida->setText(br::FormataValor(br::Centavos(l.FieldByName("SAIDA").Value())));
    // Locks the unused amount at once for a stored entry; a new one has no plan yet and keeps both
    // boxes open.
    if (cbPlano->currentIndex() >= 0) cbPlanoExit();
}

// Fills a list with the code as each item's normal data and its Natureza one role further on,
// where cbPlanoExit reads it.
void TfrmCadCaixa::carrega(QComboBox* cb, const QVector<TItemLista>& itens, const QVariant& atual) {
    for (const TItemLista& i : itens) {
        cb->addItem(i.Texto, i.Codigo);
        cb->setItemData(cb->count() - 1, i.Natureza, Qt::UserRole + 1);
    }
    // Adding to an empty combo box selects its first item, so this line also clears that choice. A
    // null value or a code not in the list ends as -1, nothing selected.
    cb->setCurrentIndex(atual.isNull() ? -1 : cb->findData(atual.toInt()));
}

// Lets only one amount be typed, by the plan's Natureza: C opens Entrada and sets Saida to zero
// and read-only, D does the reverse. With 50,00 in Saida, changing to a C plan turns it into 0,00.
// Another Natureza leaves both boxes as they are.
void TfrmCadCaixa::cbPlanoExit() {
    if (cbPlano->currentIndex() < 0) return;
    const QString dc = cbPlano->currentData(Qt::UserRole + 1).toString();
    if (dc == QLatin1String("C")) {
        edtEntrada->setReadOnly(false);
        edtSaida->setText(br::FormataValor(0));
        edtSaida->setReadOnly(true);
    } else if (dc == QLatin1String("D")) {
        edtSaida->setReadOnly(false);
        edtEntrada->setText(br::FormataValor(0));
        edtEntrada->setReadOnly(true);
    }
}

// Finds the box to focus for the column ConfereLancamento complains about; a name other than the
// first two leads to cbFpg.
QWidget* TfrmCadCaixa::campo(const QString& coluna) const {
    if (coluna == QLatin1String("FKPLANO")) return cbPlano;
    if (coluna == QLatin1String("FKCONTA")) return cbConta;
    return cbFpg;
}

// Validates everything before touching the record, so a refused date or amount leaves its fields
// as they were and the dialog open for correction.
void TfrmCadCaixa::btnGravarClick() {
    data::TQuery& l = qryLancamento;
    // Only a record being inserted or edited can be saved; once it is posted, a further call does
    // nothing.
    if (l.State() != data::TDataSetState::dsInsert && l.State() != data::TDataSetState::dsEdit) return;
    // F5 can save while the plan box still has the focus, before its focus-out has applied the
    // rule, so it is applied here too.
    cbPlanoExit();
    const auto escolha = [](QComboBox* cb) {
        return cb->currentIndex() >= 0 ? cb->currentData() : QVariant();
    };
    if (const auto falta =
            TServicoLivroCaixa::ConfereLancamento(escolha(cbPlano), escolha(cbConta), escolha(cbFpg))) {
        ui::ShowMessage(falta->second);
        campo(falta->first)->setFocus();
        return;
    }
    const QDate emissao = QDate::fromString(edtEmissao->text(), QStringLiteral("dd/MM/yyyy"));
    if (!emissao.isValid()) throw Exception(ErroData(edtEmissao->text()));
    // Points are dropped as thousands separators: 1.234,56 is read as 1234,56 and gives 123456
    // centavos. The removal works on a copy of the text, so the message below quotes what was
    // typed.
    const auto le = br::TDinheiro::LeOpcional(edtEntrada->text().remove('.'));
    if (!le) throw Exception(ErroNumero(edtEntrada->text()));
    const auto ls = br::TDinheiro::LeOpcional(edtSaida->text().remove('.'));
    if (!ls) throw Exception(ErroNumero(edtSaida->text()));
    const qint64 entrada = le->Centavos(), saida = ls->Centavos();
    l.FieldByName("EMISSAO").SetValue(emissao);
    l.FieldByName("DOC").SetAsString(edtDoc->text());
    l.FieldByName("FKPLANO").SetValue(cbPlano->currentData());
    l.FieldByName("FKCONTA").SetValue(cbConta->currentData());
    l.FieldByName("FPG").SetValue(cbFpg->currentData());
    l.FieldByName("HISTORICO").SetAsString(edtHistorico->text());
    l.FieldByName("ENTRADA").SetAsFloat(br::Reais(entrada));
    l.FieldByName("SAIDA").SetAsFloat(br::Reais(saida));
    l.FieldByName("TIPO_MOVIMENTO").SetAsString(TServicoLivroCaixa::TipoMovimento(entrada));
    // The number is drawn last and only for a new entry, so neither a failed check nor an edit
    // uses one up.
    if (l.State() == data::TDataSetState::dsInsert)
        l.FieldByName("CODIGO").SetAsInteger(Dados->Numerador("CAIXA", "CODIGO", "N", "", ""));
    // Post comes before the commit and accept after both; an exception in either leaves the dialog
    // open.
    l.Post();
    Dados->Conexao.CommitRetaining();
    accept();
}

// Cancel button and Esc both arrive here. Answering no keeps the dialog and the typed data.
void TfrmCadCaixa::reject() {
    if (!ui::AskYesNo(QString::fromUtf8("Tem Certeza de que deseja sair do cadastro de caixa?"),
                      QString::fromUtf8("Confirmação")))
        return;
    // Drops the pending insert or edit so that the query is not left holding an unsaved record.
    if (qryLancamento.State() != data::TDataSetState::dsBrowse && qryLancamento.Active())
        qryLancamento.Cancel();
    // The base version does the closing; calling this one again would repeat the question.
    QDialog::reject();
}

// Handles the shortcuts before the focused widget sees them. Keys dealt with return true, so Esc,
// for instance, does not reach QDialog as well and ask twice.
bool TfrmCadCaixa::eventFilter(QObject* o, QEvent* e) {
    // The focus event is not consumed; it continues to the base handler after the plan's rule has
    // run.
    if (e->type() == QEvent::FocusOut && o == cbPlano) registers::Protegido([this] { cbPlanoExit(); });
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
    // Enter works like Tab in the fields, but on a button it is left to normal handling. From the
    // plan box the rule runs before the focus moves; running it again on focus-out changes
    // nothing.
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !qobject_cast<QPushButton*>(o)) {
        if (o == cbPlano) registers::Protegido([this] { cbPlanoExit(); });
        focusNextChild();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

} // namespace qelt::finance
