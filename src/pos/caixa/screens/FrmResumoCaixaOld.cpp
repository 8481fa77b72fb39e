/*
 * Shows the summary lines of one user's batch in a read-only grid with totals, and prints them in
 * the older report layout. FormShow gets its figures from TServicoResumoCaixa, while Imprime runs
 * its own queries, so the two share no results, only FLote and FUsuario, which must be set before
 * the dialog is shown. The counting and finalizing widgets are created but kept hidden, and their
 * keys are swallowed.
 */
#include "pos/caixa/screens/FrmResumoCaixaOld.h"
#include "pos/venda/ConsultasTelaVenda.h"

#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/Query.h"
#include "platform/report/Relatorio.h"
#include "pos/caixa/ServicoResumoCaixa.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QPrinter>
#include <QVBoxLayout>

namespace qelt::pos {

using core::Dados;

namespace {} // namespace

TfrmResumoCaixaOld::TfrmResumoCaixaOld(core::TContextoAplicacao& contexto, QWidget* parent)
    : QDialog(parent), contexto_(contexto) {
    setObjectName("frmResumoCaixaOld");
    // Without the system's frame there is no title bar, so the top row supplies the title and the
    // close button.
    setWindowFlag(Qt::FramelessWindowHint);
    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Qelt ERP - Fechamento de Caixa"), this), 1);
    cxButton_fechar = new QPushButton(QStringLiteral("X"), this);
    cxButton_fechar->setToolTip(QStringLiteral("Encerrar o sistema"));
    topo->addWidget(cxButton_fechar);
    raiz->addLayout(topo);
    lblSituacao = new QLabel(this);
    lblSituacao->setObjectName("lblSituacao");
    raiz->addWidget(lblSituacao);
    DBGridEh1 = new QTableWidget(0, 3, this);
    DBGridEh1->setHorizontalHeaderLabels({"HISTÓRICO", "ENTRADA", "SAÍDA"});
    // Editing is switched off because nothing here reads the grid back or stores it.
    DBGridEh1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridEh1->verticalHeader()->hide();
    raiz->addWidget(DBGridEh1, 1);
    auto* totais = new QHBoxLayout;
    // Adds a caption and a value label to the totals row and returns the value label, which is the
    // one FormShow rewrites.
    const auto total = [&](const QString& rotulo) {
        totais->addWidget(new QLabel(rotulo, this));
        auto* l = new QLabel(QStringLiteral("0,00"), this);
        totais->addWidget(l);
        return l;
    };
    lblTEntrada = total(QStringLiteral("Total de Entrada:"));
    lblTSaida = total(QStringLiteral("Total de Saída:"));
    lblTTotal = total(QStringLiteral("Saldo Total:"));
    Label3 = total(QStringLiteral("Saldo em Dinheiro:"));
    raiz->addLayout(totais);
    Label7 = new QLabel(QStringLiteral("Informe total em dinheiro:"), this);
    edtValor = new QLineEdit(QStringLiteral("0,00"), this);
    btnRecibo = new QPushButton(QStringLiteral("F2 | Recibo"), this);
    btnFinalizar = new QPushButton(QStringLiteral("F10 | Finalizar"), this);
    for (QWidget* w : std::initializer_list<QWidget*>{Label7, edtValor, btnRecibo, btnFinalizar}) {
        raiz->addWidget(w);
        w->hide();
    }
    pnImpressao = new QWidget(this);
    auto* imp = new QHBoxLayout(pnImpressao);
    imp->addWidget(new QLabel(QStringLiteral("Impressão | Fechamento"), pnImpressao));
    Button2 = new QPushButton(QStringLiteral("Bobina"), pnImpressao);
    Button3 = new QPushButton(QStringLiteral("Sair"), pnImpressao);
    imp->addWidget(Button2);
    imp->addWidget(Button3);
    pnImpressao->hide();
    raiz->addWidget(pnImpressao);
    // The flag is set before close(), so it is already in place when the code that opened the
    // dialog resumes.
    connect(cxButton_fechar, &QPushButton::clicked, this, [this] {
        contexto_.PodeFecharCaixa(false);
        close();
    });
    connect(Button2, &QPushButton::clicked, this, [this] {
        Imprime();
        close();
    });
    // Hides the print panel and leaves the dialog open.
    connect(Button3, &QPushButton::clicked, pnImpressao, &QWidget::hide);
}

// Reloads on each show event; there is no run-once guard here, so the figures are those of the
// moment the dialog appears.
void TfrmResumoCaixaOld::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormShow();
}

void TfrmResumoCaixaOld::FormShow() {
    const TRelatorioResumo r = TServicoResumoCaixa(contexto_.Sessao(), FLote, FUsuario).Relatorio();
    // Emptied first, otherwise a second show would append the same lines again.
    DBGridEh1->setRowCount(0);
    for (const TLinhaResumo& l : r.Linhas) {
        // The row count before the insertion is the index of the new row: 0 for the first line, 1
        // for the second. The table takes ownership of the items set on it.
        const int n = DBGridEh1->rowCount();
        DBGridEh1->insertRow(n);
        DBGridEh1->setItem(n, 0, new QTableWidgetItem(l.Historico));
        DBGridEh1->setItem(n, 1, new QTableWidgetItem(br::FormataReais(l.Entrada)));
        DBGridEh1->setItem(n, 2, new QTableWidgetItem(br::FormataReais(l.Saida)));
    }
    lblTEntrada->setText(br::FormataReais(r.Entrada));
    lblTSaida->setText(br::FormataReais(r.Saida));
    // The balance is worked out here: 500,00 in and 120,00 out show 380,00. The cash balance below
    // comes ready from the service.
    lblTTotal->setText(br::FormataReais(r.Entrada - r.Saida));
    Label3->setText(br::FormataReais(r.Dinheiro));
    lblSituacao->setText(r.Aberto ? QStringLiteral("Caixa aberto: valores até agora, ainda sem o fechamento.")
                                  : QStringLiteral("Caixa fechado."));
    for (QWidget* w : std::initializer_list<QWidget*>{Label7, edtValor, btnRecibo, btnFinalizar})
        w->hide();
}

// F2 and F10 stop here without reaching QDialog; Escape rejects the dialog.
void TfrmResumoCaixaOld::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Escape:
        reject();
        return;
    case Qt::Key_F2:
    case Qt::Key_F10:
        return; // the receipt and the finalization are hidden in this screen's only mode
    default:
        QDialog::keyPressEvent(e);
    }
}

// Queries the batch again, registers the results and sets the totals as text before PrepareReport
// builds the pages. An exception, such as the one for a missing template, goes to the caller.
void TfrmResumoCaixaOld::Imprime() {
    // Each query takes the batch; the user is bound only when the text contains ":U", as several
    // queries here filter by batch alone. It is a plain substring test, so a parameter with a
    // longer name starting with U would trigger it too.
    const auto abre = [this](data::TQuery& q, const QString& sql) {
        q.SetSQL(sql);
        q.ParamByName("L").SetAsInteger(FLote);
        if (sql.contains(":U")) q.ParamByName("U").SetAsInteger(FUsuario);
        q.Open();
    };
    data::TQuery resumo(&Dados->Conexao), abertas(&Dados->Conexao), canceladas(&Dados->Conexao),
        crediario(&Dados->Conexao), somas(&Dados->Conexao);
    // The left joins keep a summary line whose account or user has no record; its description or
    // login is then null.
    abre(resumo,
         "SELECT r.*, c.DESCRICAO AS CONTA, u.LOGIN FROM RESUMO_CAIXA r LEFT JOIN CONTAS c ON c.CODIGO = "
         "r.CAIXA LEFT JOIN USUARIOS u ON u.CODIGO = r.USUARIO WHERE r.LOTE = :L AND r.USUARIO = :U ORDER BY "
         "r.FLAG, r.HISTORICO");
    // One text for two lists: %1 becomes the sale status, "A" or "C" below. Sales with a total of
    // zero or less are left out.
    const QString vendas = QStringLiteral("SELECT v.NOME AS VENDEDOR, c.DESCRICAO AS CAIXA, vm.LOTE, "
                                          "vm.TOTAL, vm.HORA FROM VENDAS_MASTER vm LEFT JOIN "
                                          "VENDEDORES v ON v.CODIGO = vm.FK_VENDEDOR LEFT JOIN CONTAS c ON "
                                          "c.CODIGO = vm.FK_CAIXA WHERE vm.LOTE = :L "
                                          "AND vm.SITUACAO = '%1' AND vm.TOTAL > 0");
    abre(abertas, vendas.arg("A"));
    abre(canceladas, vendas.arg("C"));
    // A sale with two movement lines would otherwise bring its payment in twice, 100,00 counting
    // as 200,00; DISTINCT reduces it to one row before the join. Change is taken off: 120,00 paid
    // with 20,00 back adds 100,00, and a null change counts as 0.
    abre(crediario,
         // from the session's sales, each once, as the closing's own figure: not every payment line
         "SELECT fp.DESCRICAO, SUM(vf.VALOR - COALESCE(vf.TROCO, 0)) AS TOTAL FROM (SELECT DISTINCT FKVENDA "
         "FROM CONTAS_MOVIMENTO WHERE LOTE = :L AND FKVENDA + 0 > 0) s LEFT JOIN VENDAS_FPG vf ON "
         "vf.VENDAS_MASTER = s.FKVENDA LEFT JOIN FORMA_PAGAMENTO fp ON fp.CODIGO = vf.ID_FORMA WHERE fp.TIPO "
         "= "
         "'F' AND vf.VALOR > 0 AND vf.SITUACAO = 'F' GROUP BY fp.DESCRICAO");
    // Splits the lines into type 'D' and the rest in one pass. A CASE without ELSE gives null,
    // which SUM skips, and COALESCE turns a sum over nothing into 0, so a batch without lines
    // still returns one row of zeros. A line with a null type enters neither side, as both
    // comparisons are then unknown.
    abre(somas,
         "SELECT COALESCE(SUM(CASE WHEN TIPO = 'D' THEN ENTRADA END), 0) ED, COALESCE(SUM(CASE WHEN TIPO = "
         "'D' THEN SAIDA END), 0) SD, COALESCE(SUM(CASE WHEN TIPO <> 'D' THEN ENTRADA END), 0) ET, "
         "COALESCE(SUM(CASE WHEN TIPO <> 'D' THEN SAIDA END), 0) ST FROM RESUMO_CAIXA WHERE LOTE = :L AND "
         "USUARIO = :U");
    report::TRelatorio rel;
    if (!rel.LoadFromFile(QStringLiteral("RelResumoCaixaOld80mm")))
        throw Exception(QStringLiteral("Relatório não encontrado: RelResumoCaixaOld80mm"));
    rel.RegistrarDataSet("frxDBResumo", resumo);
    rel.RegistrarDataSet("frxDBEmpresa", Dados->qryEmpresa);
    rel.RegistrarDataSet("frxDBAbertas", abertas);
    rel.RegistrarDataSet("frxDBCanceladas", canceladas);
    rel.RegistrarDataSet("frxDBCrediario", crediario);
    // Held by pointer so that each query keeps its address while the vector grows; the report has
    // been given references to the earlier ones by then.
    std::vector<std::unique_ptr<data::TQuery>> recebimentos;
    // The same query for four payment types, each registered under its own name. Receipts are
    // summed per customer, and COALESCE keeps a line whose customer has no name as "REC.", since
    // joining text with null would make the whole text null.
    for (auto [nome, tipo] : {std::pair{"frxDBRecebimentoD", "D"}, std::pair{"frxDBRecebimentoCD", "E"},
                              std::pair{"frxDBRecebimentoCC", "C"}, std::pair{"frxDBRecebimentoP", "I"}}) {
        recebimentos.push_back(std::make_unique<data::TQuery>(&Dados->Conexao));
        abre(*recebimentos.back(),
             QStringLiteral(
                 "SELECT LEFT('REC.' || COALESCE(p.RAZAO, ''), 100) AS HISTORICO, fp.TIPO, "
                 "SUM(r.VALOR_RECEBIDO) AS TOTAL FROM CRRECEBIMENTO r LEFT JOIN CRECEBER c ON c.CODIGO = "
                 "r.FKRECEBER LEFT JOIN PESSOA p ON p.CODIGO = c.FKCLIENTE JOIN FORMA_PAGAMENTO fp ON "
                 "fp.CODIGO = r.FK_FORMA_PGTO WHERE r.ID_SUBCAIXA = :L AND fp.TIPO = '%1' GROUP BY "
                 "p.RAZAO, fp.TIPO")
                 .arg(QLatin1String(tipo)));
        rel.RegistrarDataSet(QLatin1String(nome), *recebimentos.back());
    }
    // These are read from the single aggregate row, so no check for an empty result is needed.
    const double ed = somas.FieldByName("ED").AsFloat(), sd = somas.FieldByName("SD").AsFloat(),
                 et = somas.FieldByName("ET").AsFloat(), st = somas.FieldByName("ST").AsFloat();
    rel.Variavel("CAIXA", Dados->vConta);
    rel.Variavel("USUARIO", Dados->vUsuario);
    rel.Variavel("VALOR", br::FormataReais(0));
    rel.Variavel("ENTRADAD", br::FormataReais(ed));
    rel.Variavel("SAIDAD", br::FormataReais(sd));
    rel.Variavel("TOTALD", br::FormataReais(sd - ed));
    rel.Variavel("ENTRADAT", br::FormataReais(et));
    rel.Variavel("SAIDAT", br::FormataReais(st));
    rel.Variavel("TOTALT", br::FormataReais(et - st));
    rel.Variavel("PARAMETROS", "DATA: " + contexto_.Relogio().Hoje().toString("dd/MM/yyyy") + " | USUÁRIO: " +
                                   Dados->vUsuario + " | CAIXA: " + QString::number(Dados->idCaixa));
    // Comes after the last variable and data set, because this is the step that builds the pages
    // from them.
    rel.PrepareReport();
    const QString porta = CampoTerminalPDV(Dados->Conexao, Dados->NomeTerminal, "PORTA").trimmed();
    // A terminal setting ending in ".pdf", in upper or lower case, writes the file and returns.
    // Any other setting, an empty one included, opens the report on screen, as this method doesn't
    // print directly.
    if (porta.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        rel.ExportarPDF(porta);
        return;
    }
    rel.ShowReport();
}

} // namespace qelt::pos
