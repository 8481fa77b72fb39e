/*
 * Takes one cash movement from the operator, a withdrawal when vTipo is "1" and a supply for any
 * other value, has TServicoCaixaPDV store it and then offers a receipt. vTipo has to be set before
 * the dialog is shown: showEvent dresses the form by it, and btnGravarClick reads it again to
 * build the movement. Storing comes before printing, because the receipt carries the date the
 * service gives back. The twin class differs by its object name and by pdv2_, which travels with
 * the movement and turns off the cash alert at the end.
 */
#include "pos/caixa/screens/FrmSuprimentoSangria.h"

#include "core/MensagemImpressora.h"
#include "dados/DMImpressao.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/data/Query.h"
#include "platform/os/Os.h"
#include "platform/ui/Dialogs.h"
#include "pos/caixa/ServicoCaixaPDV.h"
#include "pos/venda/RegrasVenda.h"
#include "pos/venda/screens/TelaVenda.h"

#include <QDateTime>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QTextStream>
#include <QVBoxLayout>

namespace qelt::pos {

using core::Dados;

namespace {
// One source for the caption, so that the hint shown in the empty history field and the text
// stored for it stay the same.
QString historicoSuprimento() {
    return QStringLiteral("SUPRIMENTO DE CAIXA");
}
} // namespace

// Builds the widgets and loads the account list once. Whatever depends on the kind of movement
// waits for showEvent, since vTipo is still empty here.
TFrmSuprimento_Sangria::TFrmSuprimento_Sangria(core::TContextoAplicacao& contexto, ITelaVenda* tela,
                                               QWidget* parent)
    : QDialog(parent), contexto_(contexto), tela_(tela) {
    setObjectName("FrmSuprimento_Sangria");
    setWindowTitle(QStringLiteral("Sangria / Retirada"));
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    DBEditEh1 = new QLineEdit(this);
    // Lets digits, dots and commas through in any order, so "1,2,3" can be typed; making a number
    // of it is left to LerNumero at saving.
    DBEditEh1->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9.,]*"), DBEditEh1));
    DBEditEh2 = new QLineEdit(this);
    DBEditEh2->setMaxLength(50);
    // textEdited fires for typing and not for setText, so rewriting the text does not call this
    // slot again. setText sends the cursor to the end, hence the saved position: a letter typed in
    // the middle of a word keeps the cursor right behind it.
    connect(DBEditEh2, &QLineEdit::textEdited, DBEditEh2, [this](const QString& t) {
        const int p = DBEditEh2->cursorPosition();
        DBEditEh2->setText(t.toUpper());
        DBEditEh2->setCursorPosition(p);
    });
    DBLookupCombobox1 = new QComboBox(this);
    Label3 = new QLabel(QStringLiteral("Destino do Lançamento"), this);
    cbTipo = new QComboBox(this);
    cbTipo->addItems({QStringLiteral("SANGRIA P/ CAIXA GERAL"), QStringLiteral("RETIRADA DE DINHEIRO")});
    f->addRow(QStringLiteral("Valor"), DBEditEh1);
    f->addRow(QStringLiteral("Histórico"), DBEditEh2);
    f->addRow(QStringLiteral("Tipo de Contas"), DBLookupCombobox1);
    f->addRow(Label3, cbTipo);
    l->addLayout(f);
    auto* b = new QHBoxLayout;
    btnGravar = new QPushButton(QStringLiteral("F10 | Gravar"), this);
    btnCancelar = new QPushButton(QStringLiteral("Esc | Cancelar"), this);
    b->addWidget(btnGravar);
    b->addWidget(btnCancelar);
    l->addLayout(b);
    connect(btnGravar, &QPushButton::clicked, this, &TFrmSuprimento_Sangria::btnGravarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);

    data::TQuery plano(&Dados->Conexao);
    plano.SetSQL("SELECT CODIGO, DESCRICAO FROM PLANO ORDER BY DESCRICAO");
    plano.Open();
    for (plano.First(); !plano.Eof(); plano.Next())
        DBLookupCombobox1->addItem(plano.FieldByName("DESCRICAO").AsString(),
                                   plano.FieldByName("CODIGO").AsInteger());
    // Adding to an empty combo box selects its first row. Left so, the first account of the list
    // would be stored unless changed, and showEvent, which fills in the default only below index
    // 0, would skip it.
    DBLookupCombobox1->setCurrentIndex(-1);
}

void TFrmSuprimento_Sangria::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    const bool sangria = vTipo == "1";
    Label3->setVisible(sangria);
    cbTipo->setVisible(sangria);
    setWindowTitle(sangria ? QStringLiteral("SANGRIA") : QStringLiteral("SUPRIMENTO"));
    DBEditEh1->setStyleSheet(sangria ? "color: red" : "color: green");
    // Amount and history start over at each showing, while an account picked earlier stays.
    DBEditEh1->setText(QStringLiteral("0,00"));
    // nothing typed for the operator to type after: an empty supply takes the standard caption
    DBEditEh2->clear();
    DBEditEh2->setPlaceholderText(sangria ? QString() : historicoSuprimento());
    // a withdrawal comes with the company's withdrawal entry; a supply has no entry of its own
    // (the opening's entry would book it as an opening), so the operator picks it
    if (sangria && DBLookupCombobox1->currentIndex() < 0)
        DBLookupCombobox1->setCurrentIndex(
            DBLookupCombobox1->findData(TServicoCaixaPDV(contexto_.Sessao()).PlanoPadrao(sangria)));
}

void TFrmSuprimento_Sangria::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F10) {
        btnGravarClick();
        return;
    }
    // Enter walks through the fields and is not passed on: QDialog would press its default button
    // and could store a half-filled movement.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(e); // Esc rejects: nothing stored
}

// A refusal or an error while storing returns early and leaves the dialog open with the typed
// values. accept() is reached once the movement is stored, with or without a receipt.
void TFrmSuprimento_Sangria::btnGravarClick() {
    DBEditEh2->setFocus();
    const bool sangria = vTipo == "1";
    TMovimentoCaixa m;
    m.Tipo = sangria ? "1" : "2";
    m.Valor = LerNumero(DBEditEh1->text(), 0);
    m.Historico = DBEditEh2->text().trimmed();
    if (!sangria && m.Historico.isEmpty()) m.Historico = historicoSuprimento();
    // With no account chosen the service gets an empty text, not a 0 or the code of some row.
    m.Plano =
        DBLookupCombobox1->currentIndex() >= 0 ? DBLookupCombobox1->currentData().toString() : QString();
    m.Caixa = Dados->idCaixa;
    m.Lote = Dados->Lote;
    m.Pdv2 = pdv2_;
    TServicoCaixaPDV servico(contexto_.Sessao());
    TMovimentoGravado g;
    try {
        g = servico.GravaMovimento(m);
    } catch (const ECaixaRecusado& e) {
        ui::ShowMessage(e.Message());
        return;
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
        return;
    }
    if (ui::MessageBox(QStringLiteral("Deseja imprimir comprovante?"), QStringLiteral("Confirmação"),
                       ui::TMsgButtons::mbYesNo, ui::TMsgIcon::mtConfirmation) == ui::TModalResult::mrYes) {
        try {
            // At most one of the two amounts is above 0, and imprime tells the kind from it: a
            // withdrawal of 50,00 goes in as 0 and 50, a supply of 50,00 as 50 and 0.
            imprime(sangria ? 0 : m.Valor, sangria ? m.Valor : 0, m.Historico, g.Data);
        } catch (const Exception& e) {
            // the movement is stored: a printer fault does not undo it, and is told
            ui::ShowError(QStringLiteral("Movimento gravado; o comprovante não foi impresso.\r\n") +
                          core::MensagemImpressora(e.Message()));
        }
    }
    accept();
    if (tela_ && !pdv2_) {
        try {
            // With VALOR_SANGRIA at 500, cash of 620 switches the alert on and cash of exactly 500
            // switches it off.
            const double nivel = Dados->qryEmpresa.FieldByName("VALOR_SANGRIA").AsFloat();
            tela_->AlertaSangria(nivel < servico.DinheiroDoLote(Dados->Lote));
        } catch (const Exception& e) {
            // The movement is stored and the dialog accepted by now, so a failure here is told and
            // changes neither.
            ui::ShowError(e.Message());
        }
    }
}

TFrmSuprimento_Sangria_N::TFrmSuprimento_Sangria_N(core::TContextoAplicacao& contexto, ITelaVenda* tela,
                                                   QWidget* parent)
    : TFrmSuprimento_Sangria(contexto, tela, parent) {
    // Setting pdv2_ after the base constructor is early enough, as it is read only at saving.
    setObjectName("FrmSuprimento_Sangria_N");
    pdv2_ = true;
}

void TFrmSuprimento_Sangria::imprime(double entrada, double saida, const QString& historico,
                                     const QDate& data) {
    data::TQuery& emp = Dados->qryEmpresa;
    data::TQuery terminal(&Dados->Conexao);
    terminal.SetSQL("SELECT COLUNAS FROM VENDAS_TERMINAIS WHERE NOME = :N");
    terminal.ParamByName("N").SetAsString(Dados->NomeTerminal);
    terminal.Open();
    TDadosComprovante d;
    d.Fantasia = emp.FieldByName("FANTASIA").AsString();
    d.Endereco = emp.FieldByName("ENDERECO").AsString();
    d.Numero = emp.FieldByName("NUMERO").AsString();
    d.Bairro = emp.FieldByName("BAIRRO").AsString();
    d.Cidade = emp.FieldByName("CIDADE").AsString();
    d.Uf = emp.FieldByName("UF").AsString();
    d.Fone = emp.FieldByName("FONE").AsString();
    d.Colunas = terminal.FieldByName("COLUNAS").AsInteger();
    // A width of 0 or less falls back to 48 columns; an active receipt printer then replaces
    // either value with its own.
    if (d.Colunas <= 0) d.Colunas = 48;
    // the receipt printer's line: the roll's width and the margins as its terminal sets them
    core::DMImpressao->ConfiguraImpressora();
    if (core::DMImpressao->VIZePosPrinter1.Ativo())
        d.Colunas = core::DMImpressao->VIZePosPrinter1.ColunasUteis();
    d.Sangria = saida > 0;
    // The date is that of the stored movement, the time of day is read from the clock at printing.
    d.Data = data;
    d.Hora = contexto_.Relogio().Hora().toString("hh:mm:ss");
    d.Usuario = Dados->vUsuario;
    d.Conta = Dados->vConta;
    d.Historico = historico;
    d.Entrada = entrada;
    d.Saida = saida;
    d.EmitidoEm = contexto_.Relogio().AgoraLocal().toString("dd/MM/yyyy hh:mm:ss");
    const QStringList linhas = ComprovanteSuprimento(d);
    // Truncated at each receipt, so the file holds the latest one. If it cannot be opened, the
    // printing goes on without it.
    QFile arquivo(os::ProgramFolder() + "/Suprimento.txt");
    if (arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QTextStream out(&arquivo);
        for (const QString& linha : linhas)
            out << linha << "\r\n";
    }
    core::DMImpressao->ImprimeLogo();
    core::DMImpressao->ImprimeTexto(linhas);
}

} // namespace qelt::pos
