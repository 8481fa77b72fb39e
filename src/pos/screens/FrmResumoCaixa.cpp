/*
 * Runs the dialog that closes a till: the user types the counted amount for each payment kind, the
 * expected amounts may stand beside them, and an 80 mm report sums up the shift. An opener sets
 * the lot, the user and the mode fields first, and FormShow() then decides from these and the
 * company settings what is visible. Closing goes through TServicoResumoCaixa, which is built
 * afresh from the lot and user when needed. Closing, the receipt button and the print panel end in
 * Imprime(), which runs its own queries and reads the counted fields again.
 */
#include "pos/screens/FrmResumoCaixa.h"
#include "pos/ConsultasTelaVenda.h"

#include "core/dados/Dados.h"
#include "core/dados/SessaoDados.h"
#include "platform/data/Query.h"
#include "platform/report/Relatorio.h"
#include "platform/ui/Dialogs.h"
#include "pos/RegrasVenda.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QPrinter>
#include <QVBoxLayout>

namespace qelt::pos {

using core::Dados;

namespace {

// Brazilian number text with two decimals and no currency sign: 1234.5 becomes "1.234,50".
// MostraFechamento() puts this form into the counted fields, so Contado() has to be able to read
// it back.
QString moedaResumo(double v) {
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2);
}

} // namespace

// Builds the widgets in their most reserved state: expected amounts, receipt button and print
// panel start hidden, and FormShow() or a mode method reveals what applies. No data is read here,
// because the lot and user are set only after construction.
TfrmResumoCaixa::TfrmResumoCaixa(QWidget* parent) : QDialog(parent) {
    setObjectName("frmResumoCaixa");
    setWindowTitle(QStringLiteral("Qelt ERP"));
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(new QLabel(QStringLiteral("Fechamento de caixa"), this));
    raiz->addWidget(
        new QLabel(QStringLiteral("Informe os valores recebidos por tipo de pagamento no caixa"), this));
    auto* titulos = new QHBoxLayout;
    Label1 = new QLabel(QStringLiteral("Contagem:"), this);
    lblDisponivel = new QLabel(QStringLiteral("Disponivel:"), this);
    titulos->addWidget(Label1);
    titulos->addWidget(lblDisponivel);
    raiz->addLayout(titulos);
    // Builds one payment row and hands its widgets back through the reference parameters, so the
    // members are assigned here and nowhere else. The painel and nomeRotulo texts become object
    // names.
    const auto linha = [&](const char* painel, const QString& rotulo, QLineEdit*& contado,
                           QLineEdit*& esperado, QLabel*& rotuloEsperado, const char* nomeRotulo) {
        auto* p = new QWidget(this);
        p->setObjectName(QLatin1String(painel));
        auto* l = new QHBoxLayout(p);
        l->addWidget(new QLabel(rotulo, p));
        contado = new QLineEdit(QStringLiteral("0,00"), p);
        esperado = new QLineEdit(QStringLiteral("0,00"), p);
        // The expected amount is for display only, so it stays disabled even when it is shown.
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
    pnlDinheiro = linha("pnlDinheiro", "Dinheiro:", edtDinheiro, edtDDinheiro, Label2, "Label2");
    pnlCredito = linha("pnlCredito", "C. Crédito:", edtCredito, edtDCredito, Label3, "Label3");
    pnlDebito = linha("pnlDebito", "C. Débito:", edtDebito, edtDDebito, Label5, "Label5");
    pnlPix = linha("pnlPix", "Pix:", edtPIX, edtDPIX, Label6, "Label6");
    pnlCrediario = linha("pnlCrediario", "Crediário:", edtCrediario, edtDCrediario, Label12, "Label12");
    auto* botoes = new QHBoxLayout;
    btnRecibo = new QPushButton(QStringLiteral("F2 | Recibo"), this);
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
        Imprime();
        close();
    });
    connect(Button3, &QPushButton::clicked, this, &QDialog::reject);
}

// Returns a new service on each call, holding the lot and user of that moment. FLote and FUsuario
// must therefore be set before FormShow(), closing or printing.
TServicoResumoCaixa TfrmResumoCaixa::servico() const {
    return TServicoResumoCaixa(core::SessaoAtual(), FLote, FUsuario);
}

// Covers a dialog shown without an explicit FormShow(); the openers below call it beforehand, and
// then this second call returns at once.
void TfrmResumoCaixa::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormShow();
}

// Loads and arranges the dialog once, however often it is shown. Tag 1 means the current shift,
// with its summary rebuilt and closing allowed; other values only hide the finish button.
void TfrmResumoCaixa::FormShow() {
    if (mostrado_) return;
    mostrado_ = true;
    TServicoResumoCaixa s = servico();
    // A past batch is only read: its stored lines stay as the closing left them.
    if (Tag == 1) s.RefazResumo(Dados->idCaixa);
    // Reads one company setting for the till. The tests below hide a row only on an exact "N", so
    // an empty or different value leaves it visible, while EXIBE_RESUMO_CAIXA needs an exact "S"
    // to reveal the expected amounts.
    const auto flag = [](const char* c) { return CampoEmpresaPDV(Dados->Conexao, Dados->EmpresaAtual(), c); };
    pnlCredito->setHidden(flag("EXIBE_CARTOES") == "N");
    pnlDebito->setHidden(flag("EXIBE_CARTOES") == "N");
    pnlPix->setHidden(flag("EXIBE_PIX") == "N");
    pnlCrediario->setHidden(flag("EXIBE_CREDIARIO") == "N");
    if (Tag == 1) {
        Label2->show();
        edtDinheiro->show();
        btnFinalizar->show();
        // Read after RefazResumo() above, so the amounts are asked for once the summary has been
        // rebuilt.
        const TValoresFechamento e = s.Esperado();
        edtDDinheiro->setText(moedaResumo(e.Dinheiro));
        edtDCredito->setText(moedaResumo(e.Credito));
        edtDDebito->setText(moedaResumo(e.Debito));
        edtDPIX->setText(moedaResumo(e.Pix));
        edtDCrediario->setText(moedaResumo(e.Crediario));
        // A widget is shown if the company allows it or if ModoDisponivel() marked it. That method
        // marks the five amount fields but not the labels, so with the setting off the amounts
        // appear and the labels stay hidden.
        const bool exibe = flag("EXIBE_RESUMO_CAIXA") == "S";
        for (QWidget* w :
             std::initializer_list<QWidget*>{edtDDinheiro, edtDCredito, edtDDebito, edtDPIX, edtDCrediario,
                                             Label2, Label3, Label5, Label6, Label12})
            w->setVisible(exibe || w->property("disponivel").toBool());
        // Without the expected column, its heading goes too and the counted fields widen to fill
        // the space.
        if (!exibe && !property("disponivel").toBool()) {
            lblDisponivel->hide();
            for (QLineEdit* c : {edtDinheiro, edtCredito, edtDebito, edtPIX, edtCrediario})
                c->setMinimumWidth(430);
        }
    } else {
        btnFinalizar->hide();
    }
    // Has to come after the Tag branch, which shows both of these widgets again for Tag 1.
    if (VwResumo) {
        btnFinalizar->hide();
        edtDinheiro->hide();
    }
}

// Switches to showing what is available instead of asking for a count. Call it before FormShow(),
// which reads the "disponivel" property from the dialog and from each amount field to decide
// visibility.
void TfrmResumoCaixa::ModoDisponivel() {
    setProperty("disponivel", true);
    Label1->setText(QStringLiteral("Disponivel:"));
    // Disabled rather than hidden, because FormShow() shows the button again for Tag 1.
    // btnFinalizarClick() checks the enabled state, so F10 has no effect either.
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

// Fills the dialog from a stored closing, counted and expected side by side, and locks the counted
// fields so that the stored figures cannot be edited.
void TfrmResumoCaixa::MostraFechamento(const TFechamentoGravado& f) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblDisponivel, Label2, Label3, Label5, Label6, Label12, edtDDinheiro,
                                         edtDCredito, edtDDebito, edtDPIX, edtDCrediario})
        w->show();
    // The four lists below run in parallel: cash, credit, debit, PIX, store credit. A kind added
    // or moved in one must change in all of them and in the loop bound, or amounts land in the
    // wrong field.
    const QList<QLineEdit*> contado{edtDinheiro, edtCredito, edtDebito, edtPIX, edtCrediario};
    const QList<QLineEdit*> esperado{edtDDinheiro, edtDCredito, edtDDebito, edtDPIX, edtDCrediario};
    const double c[] = {f.Contado.Dinheiro, f.Contado.Credito, f.Contado.Debito, f.Contado.Pix,
                        f.Contado.Crediario};
    const double e[] = {f.Esperado.Dinheiro, f.Esperado.Credito, f.Esperado.Debito, f.Esperado.Pix,
                        f.Esperado.Crediario};
    for (int i = 0; i < 5; ++i) {
        contado[i]->setEnabled(false);
        contado[i]->setText(moedaResumo(c[i]));
        esperado[i]->setText(moedaResumo(e[i]));
    }
}

// Reads the five counted fields, each rounded to whole cents: 12.346 becomes 1234.6, rounds to
// 1235 and gives 12.35. The values fill the structure by position, so their order must match its
// fields.
TValoresFechamento TfrmResumoCaixa::Contado() const {
    const auto v = [](const QLineEdit* e) { return std::round(LerNumero(e->text(), 0) * 100) / 100; };
    return {v(edtDinheiro), v(edtCredito), v(edtDebito), v(edtPIX), v(edtCrediario)};
}

// Closes the till and then prints. F10 calls this directly, so the button's hidden and disabled
// states are checked here as well. A refused closing shows its message and leaves the dialog open,
// with the typed amounts intact.
void TfrmResumoCaixa::btnFinalizarClick() {
    if (btnFinalizar->isHidden() || !btnFinalizar->isEnabled()) return;
    try {
        servico().Finaliza(Contado(), Dados->idCaixa, Dados->vConta, Dados->vUsuario, VendaAberta);
    } catch (const EFechamentoRecusado& e) {
        ui::ShowError(e.Message());
        return;
    }
    // Set once Finaliza() has returned and before printing, so a failing report cannot hold back
    // the permission.
    core::Contexto().PodeFecharCaixa(true);
    try {
        Imprime();
    } catch (const Exception& e) {
        ui::ShowError(e.Message()); // the till is closed; only its report failed
    }
    accept();
}

// Prints without closing the till or the dialog. F2 also comes here, so a hidden button must stop
// it.
void TfrmResumoCaixa::btnReciboClick() {
    if (btnRecibo->isHidden()) return;
    // A reprint prints what was stored; only the current shift writes its closing line.
    if (!Reimpressao) servico().GravaLinhaFechamento(Contado().Dinheiro, Dados->idCaixa);
    Imprime();
}

// Enter moves to the next field instead of pressing a button, so amounts can be typed one after
// another without closing the till by accident.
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
    case Qt::Key_Return:
    case Qt::Key_Enter:
        focusNextChild();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

// Gathers the report's data, fills its variables and sends it to the terminal's configured output.
// Problems surface as exceptions, which btnFinalizarClick() catches because the closing already
// stands by then.
void TfrmResumoCaixa::Imprime() {
    TServicoResumoCaixa s = servico();
    // The names must match the placeholders of each statement: queries that filter by user take
    // lu, those for the whole lot take l.
    const QVariantMap lu{{"L", FLote}, {"U", FUsuario}};
    const QVariantMap l{{"L", FLote}};
    // Declared before rel, so the queries are destroyed after the report that has them registered.
    data::TQuery resumo(&Dados->Conexao), entrada(&Dados->Conexao), fpg(&Dados->Conexao),
        totais(&Dados->Conexao), sangria(&Dados->Conexao), suprimento(&Dados->Conexao),
        recebimentos(&Dados->Conexao), recebimento(&Dados->Conexao), sangriaT(&Dados->Conexao);
    // Binds every parameter as an integer; text or date values would need another way in.
    const auto abre = [](data::TQuery& q, const QString& sql, const QVariantMap& p) {
        q.SetSQL(sql);
        for (auto it = p.cbegin(); it != p.cend(); ++it)
            q.ParamByName(it.key()).SetAsInteger(it.value().toInt());
        q.Open();
    };
    abre(resumo,
         "SELECT FIRST 3000 r.*, c.DESCRICAO AS CONTA, u.LOGIN FROM RESUMO_CAIXA r LEFT JOIN CONTAS c ON "
         "c.CODIGO = "
         "r.CAIXA LEFT JOIN USUARIOS u ON u.CODIGO = r.USUARIO WHERE r.LOTE = :L AND r.USUARIO = :U ORDER BY "
         "r.FLAG, "
         "r.HISTORICO",
         lu);
    // Totals per payment form. COALESCE keeps forms with a null type, which a bare <> 'T' would
    // drop. The totals query below repeats these conditions without grouping, so a changed filter
    // belongs in both or the lines stop adding up to the total.
    abre(fpg,
         "SELECT FIRST 1500 fp.DESCRICAO, SUM(vf.TOTAL) AS TOTAL FROM VENDAS_FPG vf JOIN VENDAS_MASTER vm ON "
         "vm.CODIGO = vf.VENDAS_MASTER JOIN FORMA_PAGAMENTO fp ON fp.CODIGO = vf.ID_FORMA WHERE vm.LOTE = :L "
         "AND "
         "vf.SITUACAO = 'F' AND COALESCE(fp.TIPO, '') <> 'T' AND vf.TOTAL > 0 GROUP BY fp.DESCRICAO ORDER BY "
         "1",
         l);
    abre(totais,
         "SELECT 'TOTAL' AS DESCRICAO, COALESCE(SUM(vf.TOTAL), 0) AS TOTAL FROM VENDAS_FPG vf JOIN "
         "VENDAS_MASTER vm "
         "ON vm.CODIGO = vf.VENDAS_MASTER JOIN FORMA_PAGAMENTO fp ON fp.CODIGO = vf.ID_FORMA WHERE vm.LOTE = "
         ":L AND "
         "vf.SITUACAO = 'F' AND COALESCE(fp.TIPO, '') <> 'T' AND vf.TOTAL > 0",
         l);
    // Lists at most 50 withdrawals, while the total in sangriaT sums the lot without a limit.
    abre(sangria,
         "SELECT FIRST 50 HISTORICO, SAIDA FROM CONTAS_MOVIMENTO WHERE LOTE = :L AND COALESCE(SAIDA, 0) <> 0",
         l);
    // Cash supplies are entries with no sale behind them. The opening balance is left out here and
    // reported on its own as VABERTURA.
    abre(suprimento,
         "SELECT FIRST 50 HISTORICO, SUM(ENTRADA) AS ENTRADA FROM CONTAS_MOVIMENTO WHERE LOTE = :L AND "
         "COALESCE(ENTRADA, 0) <> 0 AND FKVENDA = 0 AND HISTORICO <> 'ABERTURA DE CAIXA' GROUP BY HISTORICO",
         l);
    // The second half adds a TOTAL line over the same filter: receipts of 50 and 30 give 80, and
    // none at all gives 0 instead of null. Both halves need the same conditions.
    abre(recebimentos,
         "SELECT FIRST 100 HISTORICO, ENTRADA FROM RESUMO_CAIXA WHERE LOTE = :L AND USUARIO = :U AND SAIDA = "
         "0 AND "
         "HISTORICO CONTAINING 'REC' UNION ALL SELECT 'TOTAL', COALESCE(SUM(ENTRADA), 0) FROM RESUMO_CAIXA "
         "WHERE "
         "LOTE = :L AND USUARIO = :U AND SAIDA = 0 AND HISTORICO CONTAINING 'REC'",
         lu);
    abre(
        sangriaT,
        "SELECT 'TOTAL' AS HISTORICO, COALESCE(SUM(SAIDA), 0) AS TOTAL FROM CONTAS_MOVIMENTO WHERE LOTE = :L",
        l);
    // Receipts of receivables by kind; kinds other than cash, cards and PIX go together.
    abre(
        recebimento,
        "SELECT TIPO, SUM(VALOR) AS TOTAL FROM (SELECT CASE fp.TIPO WHEN 'D' THEN 'DINHEIRO' WHEN 'C' THEN "
        "'CREDITO' WHEN 'E' THEN 'DEBITO' WHEN 'I' THEN 'PIX' ELSE 'OUTROS' END AS TIPO, r.VALOR_RECEBIDO AS "
        "VALOR FROM CRRECEBIMENTO r LEFT JOIN FORMA_PAGAMENTO fp ON fp.CODIGO = r.FK_FORMA_PGTO WHERE "
        "r.ID_SUBCAIXA = :L AND r.FKUSUARIO = :U) GROUP BY TIPO HAVING SUM(VALOR) > 0",
        lu);
    const TEntradaResumo e = s.Entrada();
    // Turns the service's figures into a one-row dataset, since RDB$DATABASE holds exactly one row
    // in Firebird. QString::arg writes these numbers with a decimal point whatever the locale, as
    // SQL needs; moedaResumo() would put in a comma.
    abre(entrada,
         QStringLiteral(
             "SELECT CAST(%1 AS NUMERIC(18,2)) AS DINHEIRO, CAST(%2 AS NUMERIC(18,2)) AS DEBITO, CAST(%3 AS "
             "NUMERIC(18,2)) AS CREDITO, CAST(%4 AS NUMERIC(18,2)) AS PIX, CAST(%5 AS NUMERIC(18,2)) AS "
             "CREDIARIO, CAST(%6 AS NUMERIC(18,2)) AS TOTAL FROM RDB$DATABASE")
             .arg(e.Dinheiro, 0, 'f', 2)
             .arg(e.Debito, 0, 'f', 2)
             .arg(e.Credito, 0, 'f', 2)
             .arg(e.Pix, 0, 'f', 2)
             .arg(e.Crediario, 0, 'f', 2)
             .arg(e.Total(), 0, 'f', 2),
         {});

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

    const TValoresFechamento c = Contado();
    const double sangrias = s.Sangrias();
    // Only cash is reduced by withdrawals, as they leave the drawer. With 500 received, 120
    // withdrawn and 375 counted, the expected cash is 380 and CONS_DINHEIRO is -5, a shortage; a
    // positive difference is a surplus.
    const TValoresFechamento esp{e.Dinheiro - sangrias, e.Credito, e.Debito, e.Pix, e.Crediario};
    const auto v = [&rel](const char* nome, double valor) {
        rel.Variavel(QLatin1String(nome), moedaResumo(valor));
    };
    v("VDINHEIRO", c.Dinheiro);
    v("VCREDITO", c.Credito);
    v("VDEBITO", c.Debito);
    v("VPIX", c.Pix);
    v("VCREDIARIO", c.Crediario);
    v("ENTRADADINHEIRO", esp.Dinheiro);
    v("CONS_DINHEIRO", c.Dinheiro - esp.Dinheiro);
    v("CONS_CREDITO", c.Credito - esp.Credito);
    v("CONS_DEBITO", c.Debito - esp.Debito);
    v("CONS_PIX", c.Pix - esp.Pix);
    v("CONS_CREDIARIO", c.Crediario - esp.Crediario);
    v("VTOTALCARTOESL", c.Credito + c.Debito);
    v("VTOTALCARTOESD", esp.Credito + esp.Debito);
    // Credit and debit differences may cancel out: 10 too much on credit and 10 too little on
    // debit give 0.
    v("VTOTALCARTOESC", (c.Credito - esp.Credito) + (c.Debito - esp.Debito));
    v("TOTAL_LANCADO", c.Dinheiro + c.Credito + c.Debito + c.Pix + c.Crediario);
    // Equals TOTAL_LANCADO less TOTAL_GERAL, apart from floating-point noise.
    v("TOTAL_CONSO", (c.Dinheiro - esp.Dinheiro) + (c.Credito - esp.Credito) + (c.Debito - esp.Debito) +
                         (c.Pix - esp.Pix) + (c.Crediario - esp.Crediario));
    v("TOTAL_GERAL", e.Dinheiro - sangrias + e.Debito + e.Credito + e.Pix + e.Crediario);
    v("VABERTURA", s.Abertura());
    v("SANGRIA", sangriaT.FieldByName("TOTAL").AsFloat());
    v("SUPRIMENTO", suprimento.IsEmpty() ? 0 : suprimento.FieldByName("ENTRADA").AsFloat());
    // A reprint takes the till, user and date from the dialog's own fields, so these must be
    // filled beforehand.
    if (Reimpressao) {
        rel.Variavel("CAIXA", caixa);
        rel.Variavel("LOGIN", usuario);
        rel.Variavel("ABERTURA", data);
        rel.Variavel("FECHAMENTO", data);
    } else {
        // The user's open till takes today as its closing date.
        DataFechamentoCaixaAberto(Dados->Conexao, Dados->idUsuario);
        data::TQuery aberto(&Dados->Conexao);
        abre(aberto,
             "select c.CODIGO, c.DATA_ABERTURA, c.LOTE, c.SITUACAO, u.login, c.data_fechamento from contas c "
             "inner "
             "join usuarios u on c.id_usuario = u.codigo where c.id_usuario=:U AND c.SITUACAO='A'",
             {{"U", Dados->idUsuario}});
        rel.Variavel("CAIXA", Dados->vConta);
        // With no open till found, the login falls back to the current user and the opening date
        // stays blank.
        rel.Variavel("LOGIN", aberto.IsEmpty() ? Dados->vUsuario : aberto.FieldByName("LOGIN").AsString());
        rel.Variavel("ABERTURA", aberto.IsEmpty()
                                     ? QString()
                                     : aberto.FieldByName("DATA_ABERTURA").AsDate().toString("dd/MM/yyyy"));
        rel.Variavel("FECHAMENTO", QDate::currentDate().toString("dd/MM/yyyy"));
    }
    rel.Variavel("PARAMETROS", "DATA: " + QDate::currentDate().toString("dd/MM/yyyy") + " | USUÁRIO: " +
                                   Dados->vUsuario + " | CAIXA: " + QString::number(Dados->idCaixa));
    rel.PrepareReport();
    // The terminal's port setting picks the output: a name ending in .pdf is a file to export,
    // other text is a printer name, and empty keeps QPrinter's default.
    const QString porta = CampoTerminalPDV(Dados->Conexao, Dados->NomeTerminal, "PORTA").trimmed();
    if (porta.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        rel.ExportarPDF(porta);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    if (!porta.isEmpty()) printer.setPrinterName(porta);
    rel.Imprimir(printer);
}

// Opens the dialog for the current shift. The fields come first, then the optional mode, then
// FormShow(), since each step reads what the one before it has set.
void AbreResumoCaixa(QWidget* dono, bool disponivel, int vendaAberta) {
    TfrmResumoCaixa r(dono);
    r.FUsuario = Dados->idUsuario;
    r.FLote = Dados->Lote;
    r.Tag = 1;
    r.VendaAberta = vendaAberta;
    if (disponivel) r.ModoDisponivel();
    r.FormShow();
    ui::ExecModal(r);
}

// Opens the same shift for viewing: VwResumo takes away the finish button, and with it F10.
void AbreResumoCaixaConsulta(QWidget* dono) {
    TfrmResumoCaixa r(dono);
    r.FUsuario = Dados->idUsuario;
    r.FLote = Dados->Lote;
    r.Tag = 1;
    r.VwResumo = true;
    r.setWindowTitle("Resumo Caixa - Usuário:" + Dados->vUsuario);
    r.FormShow();
    ui::ExecModal(r);
}

} // namespace qelt::pos
