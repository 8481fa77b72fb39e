/*
 * Shows a till shift's amounts by payment kind, closes the shift and prints its report. FLote,
 * FUsuario and Tag have to be set before FormShow runs, because the service it asks for the
 * expected amounts is built from them. The edt fields hold the count and the edtD fields the
 * expected amounts; Contado() reads the count back for the check, the closing and the report.
 * Finalizing goes from that check through a question about differences to Finaliza, and prints
 * afterwards, so a failed print leaves the till closed. Imprime gathers its figures again from the
 * service instead of reading the expected fields.
 */
#include "pos/caixa/screens/FrmResumoCaixa.h"
#include "pos/venda/ConsultasTelaVenda.h"

#include "core/MensagemImpressora.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/DataSet.h"
#include "platform/data/Query.h"
#include "platform/report/Relatorio.h"
#include "platform/ui/Dialogs.h"
#include "pos/venda/RegrasVenda.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QPrinter>
#include <QPrinterInfo>
#include <QVBoxLayout>
#include <cmath>

namespace qelt::pos {

using core::Dados;

namespace {

// One of the printout's lists as a two-column dataset.
void listaResumo(data::TMemDataSet& d, const char* texto, const char* valor,
                 const QList<TValorResumo>& linhas) {
    // Column 0 is the text and column 1 the amount: the loop below fills them by position, so the
    // two AddField calls have to keep this order. Both come before CreateDataSet, which builds the
    // set from the fields added so far.
    d.AddField(QLatin1String(texto), QMetaType::fromType<QString>());
    d.AddField(QLatin1String(valor), QMetaType::fromType<double>());
    d.CreateDataSet();
    // An empty list leaves a set with its two columns and no row.
    for (const TValorResumo& l : linhas) {
        d.Append();
        d.Fields(0).SetValue(l.Descricao);
        d.Fields(1).SetValue(l.Valor);
        d.Post();
    }
    // Back to the first line after the appends, so that whoever reads the set next starts at the
    // top.
    d.First();
}

} // namespace

// Builds the widgets in their neutral state, with the expected column, the receipt button and the
// print panel hidden; ModoDisponivel, FormShow and MostraFechamento decide later what appears. The
// widgets have the dialog or one of its panels as parent, so Qt deletes them with it.
TfrmResumoCaixa::TfrmResumoCaixa(core::TContextoAplicacao& contexto, QWidget* parent)
    : QDialog(parent), contexto_(contexto) {
    setObjectName("frmResumoCaixa");
    setWindowTitle(QStringLiteral("Qelt ERP"));
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(new QLabel(QStringLiteral("Fechamento de caixa"), this));
    lblSituacao = new QLabel(this);
    lblSituacao->setObjectName("lblSituacao");
    lblSituacao->hide();
    raiz->addWidget(lblSituacao);
    raiz->addWidget(
        new QLabel(QStringLiteral("Informe os valores recebidos por tipo de pagamento no caixa"), this));
    auto* titulos = new QHBoxLayout;
    Label1 = new QLabel(QStringLiteral("Contagem:"), this);
    lblDisponivel = new QLabel(QStringLiteral("Disponível:"), this);
    titulos->addWidget(Label1);
    titulos->addWidget(lblDisponivel);
    raiz->addLayout(titulos);
    // Builds one payment row and hands its widgets back through the reference parameters, so one
    // call fills three members and returns the panel for a fourth. The panel holds the whole row,
    // which lets FormShow hide a payment kind with a single call.
    const auto linha = [&](const char* painel, const QString& rotulo, QLineEdit*& contado,
                           QLineEdit*& esperado, QLabel*& rotuloEsperado, const char* nomeRotulo) {
        auto* p = new QWidget(this);
        p->setObjectName(QLatin1String(painel));
        auto* l = new QHBoxLayout(p);
        l->addWidget(new QLabel(rotulo, p));
        contado = new QLineEdit(QStringLiteral("0,00"), p);
        esperado = new QLineEdit(QStringLiteral("0,00"), p);
        // Disabled, so the expected amount can't be typed over and the keyboard focus skips it.
        esperado->setEnabled(false);
        esperado->hide();
        rotuloEsperado = new QLabel(rotulo, p);
        rotuloEsperado->setObjectName(QLatin1String(nomeRotulo));
        rotuloEsperado->hide();
        l->addWidget(contado);
        l->addWidget(rotuloEsperado);
        l->addWidget(esperado);
        raiz->addWidget(p);
        return p;
    };
    // Qt's tab order follows creation order, and Enter moves the focus along it: the order of
    // these calls is the order in which the user counts, cash first.
    pnlDinheiro = linha("pnlDinheiro", "Dinheiro:", edtDinheiro, edtDDinheiro, Label2, "Label2");
    pnlCredito = linha("pnlCredito", "C. Crédito:", edtCredito, edtDCredito, Label3, "Label3");
    pnlDebito = linha("pnlDebito", "C. Débito:", edtDebito, edtDDebito, Label5, "Label5");
    pnlPix = linha("pnlPix", "Pix:", edtPIX, edtDPIX, Label6, "Label6");
    pnlCrediario = linha("pnlCrediario", "Crediário:", edtCrediario, edtDCrediario, Label12, "Label12");
    auto* botoes = new QHBoxLayout;
    btnRecibo = new QPushButton(QStringLiteral("F2 | Recibo"), this);
    // Stays hidden until ModoDisponivel shows it; btnReciboClick tests this, so F2 does nothing in
    // the other modes.
    btnRecibo->hide();
    btnFinalizar = new QPushButton(QStringLiteral("F10 | Finalizar"), this);
    botoes->addWidget(btnRecibo);
    botoes->addWidget(btnFinalizar);
    raiz->addLayout(botoes);
    pnImpressao = new QWidget(this);
    auto* imp = new QHBoxLayout(pnImpressao);
    imp->addWidget(new QLabel(QStringLiteral("Impressão | Fechamento"), pnImpressao));
    Button2 = new QPushButton(QStringLiteral("Bobina"), pnImpressao);
    Button3 = new QPushButton(QStringLiteral("Sair"), pnImpressao);
    imp->addWidget(Button2);
    imp->addWidget(Button3);
    pnImpressao->hide();
    raiz->addWidget(pnImpressao);
    connect(btnFinalizar, &QPushButton::clicked, this, [this] { btnFinalizarClick(); });
    connect(btnRecibo, &QPushButton::clicked, this, [this] { btnReciboClick(); });
    connect(Button2, &QPushButton::clicked, this, [this] {
        ImprimeOuMostra();
        close();
    });
    connect(Button3, &QPushButton::clicked, this, &QDialog::reject);
}

// Built anew on each call from FLote and FUsuario as they stand at that moment; a change to either
// shows in the next call, not in a service already obtained.
TServicoResumoCaixa TfrmResumoCaixa::servico() const {
    return TServicoResumoCaixa(contexto_.Sessao(), FLote, FUsuario);
}

// The openers below call FormShow themselves before the dialog is shown, so this second call
// returns at its guard.
void TfrmResumoCaixa::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormShow();
}

// Sets up the screen once per dialog. With Tag 1 it rebuilds the summary first and then asks for
// the expected amounts; with another Tag it applies the panel settings, hides the finalize button
// and leaves the amounts alone.
void TfrmResumoCaixa::FormShow() {
    // Without this guard the show event would rebuild the summary a second time and undo widget
    // changes made since the first call.
    if (mostrado_) return;
    mostrado_ = true;
    TServicoResumoCaixa s = servico();
    // A past batch is only read: its stored lines stay as the closing left them.
    if (Tag == 1) s.RefazResumo(Dados->idCaixa);
    const auto flag = [](const char* c) { return CampoEmpresaPDV(Dados->Conexao, Dados->EmpresaAtual(), c); };
    // A panel disappears on "N" alone; a setting with another value leaves it in view. Cards share
    // one setting for credit and debit. A hidden panel also drops its kind from the question in
    // ConfirmaDiferenca.
    pnlCredito->setHidden(flag("EXIBE_CARTOES") == "N");
    pnlDebito->setHidden(flag("EXIBE_CARTOES") == "N");
    pnlPix->setHidden(flag("EXIBE_PIX") == "N");
    pnlCrediario->setHidden(flag("EXIBE_CREDIARIO") == "N");
    if (Tag == 1) {
        Label2->show();
        edtDinheiro->show();
        btnFinalizar->show();
        const TValoresFechamento e = s.Esperado();
        edtDDinheiro->setText(br::FormataReais(e.Dinheiro));
        edtDCredito->setText(br::FormataReais(e.Credito));
        edtDDebito->setText(br::FormataReais(e.Debito));
        edtDPIX->setText(br::FormataReais(e.Pix));
        edtDCrediario->setText(br::FormataReais(e.Crediario));
        // Here the setting must be "S" for the expected amounts to appear; otherwise the user
        // counts without seeing them. Fields that ModoDisponivel marked stay visible either way,
        // which is why it has to run before FormShow.
        const bool exibe = flag("EXIBE_RESUMO_CAIXA") == "S";
        for (QWidget* w :
             std::initializer_list<QWidget*>{edtDDinheiro, edtDCredito, edtDDebito, edtDPIX, edtDCrediario,
                                             Label2, Label3, Label5, Label6, Label12})
            w->setVisible(exibe || w->property("disponivel").toBool());
        // With the expected column gone, the counted fields are widened to fill the row. The
        // available mode skips this, as its counted fields are hidden.
        if (!exibe && !property("disponivel").toBool()) {
            lblDisponivel->hide();
            for (QLineEdit* c : {edtDinheiro, edtCredito, edtDebito, edtPIX, edtCrediario})
                c->setMinimumWidth(430);
        }
    } else {
        btnFinalizar->hide();
    }
    // Has to come last: the Tag 1 branch has just shown both widgets and would undo an earlier
    // hide.
    if (VwResumo) {
        btnFinalizar->hide();
        edtDinheiro->hide();
    }
}

// Turns the screen into a view of the expected amounts by swapping the two columns: counted fields
// out, expected ones in. It sets no figures; FormShow fills them afterwards and reads the
// "disponivel" marks left here.
void TfrmResumoCaixa::ModoDisponivel() {
    setProperty("disponivel", true);
    Label1->setText(QStringLiteral("Disponível:"));
    // Disabled and not just hidden, because FormShow shows this button again for Tag 1; the
    // disabled state is what makes btnFinalizarClick turn F10 away.
    btnFinalizar->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{lblDisponivel, Label2, Label3, Label5, Label6, Label12})
        w->hide();
    for (QLineEdit* e : {edtDDinheiro, edtDCredito, edtDDebito, edtDPIX, edtDCrediario}) {
        e->setProperty("disponivel", true);
        e->show();
        e->setMinimumWidth(430);
    }
    btnRecibo->show();
    for (QLineEdit* e : {edtDinheiro, edtCredito, edtDebito, edtPIX, edtCrediario})
        e->hide();
}

// Fills both columns from the stored closing alone, without asking the service, and shows the
// expected amounts whatever the company's display setting says.
void TfrmResumoCaixa::MostraFechamento(const TFechamentoGravado& f) {
    // a stored closing is a closed till's
    lblSituacao->setText(QStringLiteral("Caixa fechado."));
    lblSituacao->show();
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblDisponivel, Label2, Label3, Label5, Label6, Label12, edtDDinheiro,
                                         edtDCredito, edtDDebito, edtDPIX, edtDCrediario})
        w->show();
    // The two widget lists and the two arrays are parallel: index 0 is cash, then credit, debit,
    // Pix and crediário. A new kind has to go into the four of them at the same position, and into
    // the loop's bound.
    const QList<QLineEdit*> contado{edtDinheiro, edtCredito, edtDebito, edtPIX, edtCrediario};
    const QList<QLineEdit*> esperado{edtDDinheiro, edtDCredito, edtDDebito, edtDPIX, edtDCrediario};
    const double c[] = {f.Contado.Dinheiro, f.Contado.Credito, f.Contado.Debito, f.Contado.Pix,
                        f.Contado.Crediario};
    const double e[] = {f.Esperado.Dinheiro, f.Esperado.Credito, f.Esperado.Debito, f.Esperado.Pix,
                        f.Esperado.Crediario};
    for (int i = 0; i < 5; ++i) {
        // Locked against editing, yet Contado() still reads the text, so a report printed from
        // here works with the stored count.
        contado[i]->setEnabled(false);
        contado[i]->setText(br::FormataReais(c[i]));
        esperado[i]->setText(br::FormataReais(e[i]));
    }
}

// The fields are the only store of the count, so each call parses their text again and rounds
// every amount. The braces fill TValoresFechamento by position, so this order must match its
// members. A kind whose panel is hidden is still read and gives whatever its field holds, "0,00"
// if untouched.
TValoresFechamento TfrmResumoCaixa::Contado() const {
    const auto v = [](const QLineEdit* e) { return br::ArredondaReais(LerNumero(e->text(), 0)); };
    return {v(edtDinheiro), v(edtCredito), v(edtDebito), v(edtPIX), v(edtCrediario)};
}

// Closes the till. A refusal raised as EFechamentoRecusado is shown and leaves the dialog open
// with the count as typed; answering no to the difference question does the same without a
// message.
void TfrmResumoCaixa::btnFinalizarClick() {
    // F10 arrives here without passing through the button, so its state has to be tested by hand.
    if (btnFinalizar->isHidden() || !btnFinalizar->isEnabled()) return;
    try {
        const TServicoResumoCaixa s = servico();
        s.ConfereContagem(Contado());
        if (!ConfirmaDiferenca()) return;
        // the printout after the closing still names the day the till was opened
        const TCaixaAbertoResumo aberto = servico().CaixaAberto(contexto_.Sessao().Usuario);
        // Read before Finaliza, while the till is still open: Imprime falls back on this date once
        // CaixaAberto finds no open till.
        if (aberto.Existe) aberturaFechada_ = aberto.Abertura;
        servico().Finaliza(Contado(), Dados->idCaixa, Dados->vConta, Dados->vUsuario, VendaAberta);
    } catch (const EFechamentoRecusado& e) {
        ui::ShowError(e.Message());
        return;
    }
    // Reached only when Finaliza has returned without an exception.
    contexto_.PodeFecharCaixa(true);
    // the till is closed (no error); only its report may fail, and the user must know both
    ImprimeOuMostra(QStringLiteral("Caixa fechado com sucesso.\r\n"));
    // Accepts whether or not the report came out, since the closing itself is done by now.
    accept();
}

// Returns true at once when nothing differs, otherwise the user's answer. Counted 95,00 against an
// expected 100,00 gives -5,00 and the line "Dinheiro: faltam R$ 5,00 (contado 95,00, esperado
// 100,00)"; a positive difference reads "sobram".
bool TfrmResumoCaixa::ConfirmaDiferenca() {
    const TServicoResumoCaixa s = servico();
    const TSomasFechamento m = TServicoResumoCaixa::Somas(Contado(), s.Entrada(), s.Sangrias());
    // only the kinds the screen lets the user count
    const struct {
        QWidget* Painel;
        const char* Nome;
        double Contado, Esperado, Diferenca;
    } tipos[] = {
        {pnlDinheiro, "Dinheiro", m.Contado.Dinheiro, m.Esperado.Dinheiro, m.Diferenca.Dinheiro},
        {pnlCredito, "Cartão de crédito", m.Contado.Credito, m.Esperado.Credito, m.Diferenca.Credito},
        {pnlDebito, "Cartão de débito", m.Contado.Debito, m.Esperado.Debito, m.Diferenca.Debito},
        {pnlPix, "Pix", m.Contado.Pix, m.Esperado.Pix, m.Diferenca.Pix},
        {pnlCrediario, "Crediário", m.Contado.Crediario, m.Esperado.Crediario, m.Diferenca.Crediario},
    };
    QStringList linhas;
    for (const auto& t : tipos) {
        // isHidden() looks at the panel's own flag, so the test doesn't depend on the dialog being
        // on screen.
        if (t.Painel->isHidden() || t.Diferenca == 0) continue;
        // One arg() call with all the values replaces the markers in a single pass, so a % inside
        // a value would not be taken for another marker. The sign is already told by the word,
        // hence the absolute amount.
        linhas << QStringLiteral("%1: %2 R$ %3 (contado %4, esperado %5)")
                      .arg(QString::fromUtf8(t.Nome),
                           t.Diferenca < 0 ? QStringLiteral("faltam") : QStringLiteral("sobram"),
                           br::FormataReais(std::abs(t.Diferenca)), br::FormataReais(t.Contado),
                           br::FormataReais(t.Esperado));
    }
    if (linhas.isEmpty()) return true;
    return ui::AskYesNo(QStringLiteral("A contagem não confere com o esperado:\r\n") + linhas.join("\r\n") +
                            QStringLiteral("\r\n\r\nDeseja fechar o caixa com esta diferença?"),
                        QStringLiteral("Fechamento de Caixa"));
}

void TfrmResumoCaixa::btnReciboClick() {
    if (btnRecibo->isHidden()) return;
    // A reprint prints what was stored; only the current shift writes its closing line.
    if (!Reimpressao) servico().GravaLinhaFechamento(Contado().Dinheiro, Dados->idCaixa);
    ImprimeOuMostra();
}

// Tries the printer, then offers the screen. The result tells whether the first attempt succeeded:
// a report viewed on screen after a failure still returns false. It catches std::exception, so a
// missing report template also ends in the question instead of leaving the caller halfway.
bool TfrmResumoCaixa::ImprimeOuMostra(const QString& antes) {
    QString falha;
    try {
        Imprime();
        return true;
    } catch (const std::exception& e) {
        falha = QString::fromUtf8(e.what());
    }
    const bool mostra =
        ui::MessageBox(antes + QStringLiteral("O resumo do fechamento não foi impresso: %1\r\n"
                                              "Deseja visualizar o resumo na tela?")
                                   .arg(core::MensagemImpressora(falha)),
                       QStringLiteral("Fechamento de Caixa"), ui::TMsgButtons::mbYesNo,
                       ui::TMsgIcon::mtWarning) == ui::TModalResult::mrYes;
    if (!mostra) return false;
    // The second attempt can fail for the same reason, for instance a template that isn't found;
    // it is then just reported, with no further offer.
    try {
        Imprime(true);
    } catch (const std::exception& e) {
        ui::ShowError(QString::fromUtf8(e.what()));
    }
    return false;
}

void TfrmResumoCaixa::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Escape:
        reject();
        return;
    case Qt::Key_F2:
        btnReciboClick();
        return;
    case Qt::Key_F10:
        btnFinalizarClick();
        return;
    // Enter moves to the next field. Passed on to QDialog, it could click a default button, and
    // push buttons in a dialog are candidates for that.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        focusNextChild();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

// Collects the shift's data, hands it to the report as data sets and text variables, then picks
// the output. Errors leave as exceptions; ImprimeOuMostra is the caller that turns them into
// messages.
void TfrmResumoCaixa::Imprime(bool previa) {
    TServicoResumoCaixa s = servico();
    data::TQuery resumo(&Dados->Conexao);
    s.PreparaResumo(resumo);
    const TImpressaoResumo imp = s.Impressao();
    const TEntradaResumo& e = imp.Entrada;
    // Declared before the report object, as is the query above, so they are destroyed after it and
    // remain valid for as long as it may read them.
    data::TMemDataSet entrada, fpg, totais, sangria, sangriaT, suprimento, recebimentos, recebimento;
    listaResumo(fpg, "DESCRICAO", "TOTAL", imp.Formas);
    listaResumo(totais, "DESCRICAO", "TOTAL", {{QStringLiteral("TOTAL"), imp.TotalFormas}});
    listaResumo(sangria, "HISTORICO", "SAIDA", imp.Sangrias);
    listaResumo(sangriaT, "HISTORICO", "TOTAL", {{QStringLiteral("TOTAL"), imp.TotalSangrias}});
    listaResumo(suprimento, "HISTORICO", "ENTRADA", imp.Suprimentos);
    // The total travels as the last row of the same list, so it is there even when the shift had
    // no receipts.
    listaResumo(recebimentos, "HISTORICO", "ENTRADA",
                imp.Recebimentos + QList<TValorResumo>{{QStringLiteral("TOTAL"), imp.TotalRecebimentos}});
    listaResumo(recebimento, "TIPO", "TOTAL", imp.RecebimentosPorTipo);
    // One row with a column per payment kind. The same table names the columns and fills them, so
    // the two loops can't drift apart.
    const std::pair<const char*, double> colunas[] = {{"DINHEIRO", e.Dinheiro},   {"DEBITO", e.Debito},
                                                      {"CREDITO", e.Credito},     {"PIX", e.Pix},
                                                      {"CREDIARIO", e.Crediario}, {"TOTAL", e.Total()}};
    for (const auto& coluna : colunas)
        entrada.AddField(QLatin1String(coluna.first), QMetaType::fromType<double>());
    entrada.CreateDataSet();
    entrada.Append();
    for (const auto& [nome, valor] : colunas)
        entrada.FieldByName(QLatin1String(nome)).SetValue(valor);
    entrada.Post();
    entrada.First();

    report::TRelatorio rel;
    if (!rel.LoadFromFile(QStringLiteral("RelResumoCaixa80mm")))
        throw Exception(QStringLiteral("Relatório não encontrado: RelResumoCaixa80mm"));
    rel.RegistrarDataSet("frxDBResumo", resumo);
    rel.RegistrarDataSet("frxDBEmpresa", Dados->qryEmpresa);
    rel.RegistrarDataSet("frxDBEntrada", entrada);
    rel.RegistrarDataSet("frxDBRecebimentos", recebimentos);
    rel.RegistrarDataSet("frxDBRecebimento", recebimento);
    rel.RegistrarDataSet("frxDBSangria", sangria);
    rel.RegistrarDataSet("frxDBSangriaT", sangriaT);
    rel.RegistrarDataSet("frxDBSuprimento", suprimento);
    rel.RegistrarDataSet("frxDBFPG", fpg);
    rel.RegistrarDataSet("frxDBTotaisFPG", totais);

    // the expected cash takes the refunds out with the withdrawals, as Esperado() does
    const TSomasFechamento m =
        TServicoResumoCaixa::Somas(Contado(), e, imp.TotalSangrias + imp.TotalDevolucoes);
    // Amounts go in as formatted text, so the sums have to be finished here and not left to the
    // report.
    const auto v = [&rel](const char* nome, double valor) {
        rel.Variavel(QLatin1String(nome), br::FormataReais(valor));
    };
    v("VDINHEIRO", m.Contado.Dinheiro);
    v("VCREDITO", m.Contado.Credito);
    v("VDEBITO", m.Contado.Debito);
    v("VPIX", m.Contado.Pix);
    v("VCREDIARIO", m.Contado.Crediario);
    v("ENTRADADINHEIRO", m.Esperado.Dinheiro);
    v("CONS_DINHEIRO", m.Diferenca.Dinheiro);
    v("CONS_CREDITO", m.Diferenca.Credito);
    v("CONS_DEBITO", m.Diferenca.Debito);
    v("CONS_PIX", m.Diferenca.Pix);
    v("CONS_CREDIARIO", m.Diferenca.Crediario);
    v("VTOTALCARTOESL", m.CartoesContado);
    v("VTOTALCARTOESD", m.CartoesEsperado);
    v("VTOTALCARTOESC", m.CartoesDiferenca);
    v("TOTAL_LANCADO", m.TotalContado);
    v("TOTAL_CONSO", m.TotalDiferenca);
    v("TOTAL_GERAL", m.TotalEsperado);
    v("VABERTURA", imp.Abertura);
    v("SANGRIA", imp.TotalSangrias);
    v("DEVOLUCAO", imp.TotalDevolucoes);
    // Two supplies of 50,00 and 30,00 give 80,00; with none the variable is still set, from 0.
    double suprimentos = 0; // every supply of the shift, not the first history's alone
    for (const TValorResumo& suprimento : imp.Suprimentos)
        suprimentos += suprimento.Valor;
    v("SUPRIMENTO", suprimentos);
    // A reprint takes its heading from the members the opener filled in, not from the session,
    // which may belong to another user and day.
    if (Reimpressao) {
        rel.Variavel("CAIXA", caixa);
        rel.Variavel("LOGIN", usuario);
        rel.Variavel("ABERTURA", data);
        rel.Variavel("FECHAMENTO", data);
    } else {
        // Before the closing this finds the open till. After it, the login comes from the
        // signed-in user and the opening day from the date btnFinalizarClick kept; if neither
        // exists, the null QDate prints as empty text.
        const TCaixaAbertoResumo aberto = s.CaixaAberto(Dados->idUsuario);
        rel.Variavel("CAIXA", Dados->vConta);
        rel.Variavel("LOGIN", aberto.Existe ? aberto.Login : Dados->vUsuario);
        rel.Variavel("ABERTURA", (aberto.Existe ? aberto.Abertura : aberturaFechada_).toString("dd/MM/yyyy"));
        rel.Variavel("FECHAMENTO", contexto_.Relogio().Hoje().toString("dd/MM/yyyy"));
    }
    rel.Variavel("PARAMETROS", "DATA: " + contexto_.Relogio().Hoje().toString("dd/MM/yyyy") + " | USUÁRIO: " +
                                   Dados->vUsuario + " | CAIXA: " + QString::number(Dados->idCaixa));
    rel.PrepareReport();
    // Trimmed, so a setting of blanks counts as no printer and a trailing blank doesn't hide a
    // ".pdf" ending.
    const QString porta = CampoTerminalPDV(Dados->Conexao, Dados->NomeTerminal, "PORTA").trimmed();
    // no printer named and none on the system: the summary on screen, where it can be printed
    if (previa || (porta.isEmpty() && QPrinterInfo::availablePrinterNames().isEmpty())) {
        rel.ShowReport();
        return;
    }
    // The preview test comes first, so asking for the screen never writes the file. A setting
    // ending in ".pdf" or ".PDF" is taken as the path to export to; other text is a printer's
    // name.
    if (porta.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        rel.ExportarPDF(porta);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    // With no name set, QPrinter stays on the system's default printer.
    if (!porta.isEmpty()) printer.setPrinterName(porta);
    rel.Imprimir(printer);
}

// The order matters: first the members the service and FormShow read, then ModoDisponivel for its
// marks, then FormShow. Calling FormShow here, not leaving it to the show event, lets an exception
// from the service reach the caller directly instead of crossing Qt's event handling.
void AbreResumoCaixa(core::TContextoAplicacao& contexto, QWidget* dono, bool disponivel, int vendaAberta) {
    TfrmResumoCaixa r(contexto, dono);
    r.FUsuario = Dados->idUsuario;
    r.FLote = Dados->Lote;
    r.Tag = 1;
    r.VendaAberta = vendaAberta;
    if (disponivel) r.ModoDisponivel();
    r.FormShow();
    ui::ExecModal(r);
}

// Keeps Tag 1, so the summary is rebuilt and the expected amounts follow the same display setting
// as in the closing; VwResumo then hides the finalize button, which also makes F10 do nothing.
void AbreResumoCaixaConsulta(core::TContextoAplicacao& contexto, QWidget* dono) {
    TfrmResumoCaixa r(contexto, dono);
    r.FUsuario = Dados->idUsuario;
    r.FLote = Dados->Lote;
    r.Tag = 1;
    r.VwResumo = true;
    r.setWindowTitle("Resumo Caixa - Usuário:" + Dados->vUsuario);
    r.FormShow();
    ui::ExecModal(r);
}

} // namespace qelt::pos
