/*
 * Parameter dialogs for the product reports: stock history, rankings, ABC curve, changed prices,
 * fiscal stock and the CSOSN/CST inventory. Each form's Imprime reads its boxes, has a service
 * open the query held as a member, registers it and returns the template name; an empty name calls
 * the print off. The ABC curve differs in its dates: it keeps typed text boxes and builds its own
 * filter, where the others rely on the base's Filtro.
 */
#include "reports/screens/FrmParProdutos.h"
#include "dados/Dados.h"

#include "dados/SessaoDados.h"
#include "platform/Exception.h"
#include "platform/ui/Dialogs.h"
#include "reports/CurvaAbc.h"
#include "reports/ServicoHistoricoProduto.h"
#include "reports/screens/SeletorProduto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QIntValidator>
#include <QLineEdit>

namespace qelt::reports {

namespace {

QString TituloRanking(TRanking modo) {
    switch (modo) {
    case TRanking::MaisVendidos:
        return QStringLiteral("Produtos - Mais Vendidos");
    case TRanking::MenosVendidos:
        return QStringLiteral("Produtos - Menos Vendidos");
    case TRanking::MaisLucrativos:
        return QStringLiteral("Produtos - Mais Lucrativo");
    case TRanking::MenosLucrativos:
        return QStringLiteral("Produtos - Menos Lucrativos");
    }
    // Reached when the value is none of the four modes; the window title is then empty.
    return {};
}

// what the ranking lists, after "PRODUTO(S)": its count reads as a phrase, "OS 2 PRODUTOS ...",
// "O PRODUTO ..." for one
const char* const kTitulosRanking[][2] = {{"", ""},
                                          {"MAIS VENDIDO", "MAIS VENDIDOS"},
                                          {"MENOS VENDIDO", "MENOS VENDIDOS"},
                                          {"MAIS LUCRATIVO", "MAIS LUCRATIVOS"},
                                          {"MENOS LUCRATIVO", "MENOS LUCRATIVOS"}};

} // namespace

TfrmHistoricoProduto::TfrmHistoricoProduto(core::TContextoAplicacao& contexto, QWidget* parent)
    : TfrmParRelatorio(contexto, QStringLiteral("Histórico de Produtos"), parent),
      Produto(new TSeletorProduto(contexto_, this)) {
    form->addRow(QStringLiteral("Produto"), Produto);
    Periodo();
    // Has to follow Periodo, which creates the date boxes this works on.
    FimDoMesAoSair();
}

QString TfrmHistoricoProduto::Imprime() {
    ckPeriodo->setFocus(); // a pending change of the product boxes is taken first
    TFiltroRelatorio f = Filtro();
    f.Chaves = {{"PRODUTO", Produto->Chave()}};
    TServicoHistoricoProduto(contexto_.Sessao()).Abre(f, qryHistorico);
    Registra("frxDBHistorico", qryHistorico);
    return "RelHistoricoProduto";
}

TfrmParProduto::TfrmParProduto(core::TContextoAplicacao& contexto, TRanking modo, QWidget* parent)
    : TfrmParRelatorio(contexto, TituloRanking(modo), parent), Modo(modo),
      edtQuantidade(new QLineEdit("1", this)) {
    cbOrdem =
        Escolha(QStringLiteral("Ordenado Por"), {QStringLiteral("Quantidade"), QStringLiteral("Valor")});
    // The profit rankings hide the row but the box still exists, so Filtro hands on its first
    // item, "Quantidade", in Ordem.
    form->setRowVisible(cbOrdem, modo == TRanking::MaisVendidos || modo == TRanking::MenosVendidos);
    edtQuantidade->setValidator(new QIntValidator(0, 999999, edtQuantidade));
    form->addRow(QStringLiteral("Quantidade"), edtQuantidade);
    Periodo();
    FimDoMesAoSair();
}

QString TfrmParProduto::Imprime() {
    // An emptied quantity box counts as 0, since toInt returns 0 for text that is not a number.
    TServicoProdutos(contexto_.Sessao())
        .AbreRanking(Modo, edtQuantidade->text().toInt(), Filtro(), qryRanking);
    // Both sales rankings share one template and both profit rankings the other; the TITULO
    // variable tells the two of a pair apart.
    const bool vendidos = Modo == TRanking::MaisVendidos || Modo == TRanking::MenosVendidos;
    Registra(vendidos ? "frxDBVendas" : "frxDBLucro", qryRanking);
    return vendidos ? "RelProdutoVenda" : "RelVendasLucro";
}

QString TfrmParProduto::Parametro() const {
    return PeriodoOuTodos();
}

QVariant TfrmParProduto::Variavel(const QString& nome) const {
    if (nome == "TITULO") {
        const int n = edtQuantidade->text().toInt();
        // The mode's number picks the row of the table, whose row 0 is blank, so the rows must
        // stay in step with the values of TRanking.
        const auto& titulo = kTitulosRanking[static_cast<int>(Modo)];
        // With the best sellers, 1 gives "O PRODUTO MAIS VENDIDO" and 10 gives "OS 10 PRODUTOS
        // MAIS VENDIDOS", the number being printed as typed. Zero takes the plural too.
        return n == 1 ? QStringLiteral("O PRODUTO ") + QString::fromLatin1(titulo[0])
                      : QStringLiteral("OS %1 PRODUTOS ").arg(edtQuantidade->text()) +
                            QString::fromLatin1(titulo[1]);
    }
    return TfrmParRelatorio::Variavel(nome);
}

TfrmParCurvaABC::TfrmParCurvaABC(core::TContextoAplicacao& contexto, QWidget* parent)
    : TfrmParRelatorio(contexto, QString::fromUtf8("Parâmetros Produtos"), parent),
      cbEmpresa(Lookup(QStringLiteral("Selecione Empresa"), TLista::Empresas,
                       QStringLiteral("<todas as empresas>"))),
      edtInicio(new QLineEdit(this)), edtFim(new QLineEdit(this)) {
    // The checkbox goes into the base's ckPeriodo, but Periodo is not called, so the base's date
    // boxes are not created and its period texts cannot be used here.
    ckPeriodo = new QCheckBox(QStringLiteral("Informar Periodo"), this);
    form->addRow(ckPeriodo);
    const QDate hoje = contexto_.Relogio().Hoje();
    for (QLineEdit* e : {edtInicio, edtFim})
        e->setInputMask(QStringLiteral("99/99/9999;_"));
    edtInicio->setText(Data({hoje.year(), hoje.month(), 1}));
    edtFim->setText(Data(hoje));
    form->addRow(QString::fromUtf8("Período de"), edtInicio);
    form->addRow(QString::fromUtf8("Até"), edtFim);
}

QString TfrmParCurvaABC::Imprime() {
    TFiltroRelatorio f;
    f.InformarPeriodo = ckPeriodo->isChecked();
    f.Chaves = {{"EMPRESA", Chave(cbEmpresa)}};
    // The typed dates are read just when the period is asked for, so a half-typed date does not
    // stop a print with the box unticked.
    if (f.InformarPeriodo) {
        // a date that cannot be read stops the print before the curve is touched
        for (QLineEdit* e : {edtInicio, edtFim}) {
            // The mask demands digits, not a real date: 31/02/2024 can be typed and is refused
            // here. One loop serves both boxes, picking the filter field by comparing pointers.
            const QDate d = QDate::fromString(e->text(), QStringLiteral("dd/MM/yyyy"));
            if (!d.isValid()) throw Exception(QStringLiteral("'%1' não é uma data válida").arg(e->text()));
            (e == edtInicio ? f.Inicio : f.Fim) = d;
        }
    }
    const TServicoCurvaAbc servico(contexto_.Sessao());
    // Calcula comes before Abre, which is given no filter and relies on what was calculated. A
    // count of zero returns an empty template name, on which btnImpClick ends without a report.
    if (servico.Calcula(f) == 0) {
        ui::ShowMessage(QStringLiteral("Não existe nenhum registro para ser visualizado!"));
        return {};
    }
    servico.Abre(qryCurva);
    Registra("frxDBVendas", qryCurva);
    return "RelCurvaABC";
}

QString TfrmParCurvaABC::Parametro() const {
    if (!ckPeriodo->isChecked()) return QStringLiteral("TODOS");
    return QString::fromUtf8("PERÍODO DE ") + edtInicio->text() + QString::fromUtf8(" ATÉ ") + edtFim->text();
}

TfrmPrecoAlterado::TfrmPrecoAlterado(core::TContextoAplicacao& contexto, QWidget* parent)
    : TfrmParRelatorio(contexto, QStringLiteral("Produto Preço Alterado"), parent) {
    Periodo();
}

QString TfrmPrecoAlterado::Imprime() {
    TServicoProdutos(contexto_.Sessao()).AbrePrecoAlterado(Filtro(), qryProduto);
    Registra("frxDBProduto", qryProduto);
    return "RelProdutoPreco";
}

QString TfrmPrecoAlterado::Parametro() const {
    // With the box unticked the text is empty, yet PARAMETRO is still set, because a QVariant
    // holding an empty QString is valid.
    return ckPeriodo->isChecked() ? PeriodoTexto(QString::fromUtf8("PERÍODO DE "), QString::fromUtf8(" ATÉ "))
                                  : QString();
}

TfrmParEstoqueFI::TfrmParEstoqueFI(core::TContextoAplicacao& contexto, QWidget* parent)
    : TfrmParRelatorio(contexto, QStringLiteral("Parâmetros - Estoque Fiscal"), parent),
      Produto(new TSeletorProduto(contexto_, this)) {
    form->addRow(QStringLiteral("Produto"), Produto);
    cbTipo = Escolha(QStringLiteral("Tipo"), {QStringLiteral("Resumido"), QStringLiteral("Detalhado")});
    // The stock option is kept in the base's cbOrdem, so Filtro passes its text on in Ordem with
    // no extra code in Imprime.
    cbOrdem = Escolha(QString::fromUtf8("Opção"), {QStringLiteral("Todos"), QStringLiteral("Negativo"),
                                                   QStringLiteral("Zerado"), QStringLiteral("Positivo")});
}

QString TfrmParEstoqueFI::Imprime() {
    TFiltroRelatorio f = Filtro();
    f.Chaves = {{"PRODUTO", Produto->Chave()}};
    TServicoProdutos(contexto_.Sessao()).AbreEstoqueFiscal(f, qryInventario);
    const bool detalhado = f.Tipo == "Detalhado";
    Registra(detalhado ? "frxDBInventarioD" : "frxDBInventarioR", qryInventario);
    return detalhado ? "RelEstoqueFiscalD" : "RelEstoqueFiscalR";
}

TfrmParCSOSNCST::TfrmParCSOSNCST(core::TContextoAplicacao& contexto, QWidget* parent)
    : TfrmParRelatorio(contexto, QStringLiteral("Parâmetros - Inventário CSOSN/CST"), parent) {
    Periodo(false);
    const QDate hoje = contexto_.Relogio().Hoje();
    // Replaces the end date of today set by Periodo with the month's last day: on 10/04/2024 the
    // range starts as 01/04/2024 to 30/04/2024.
    MaskFim->setDate({hoje.year(), hoje.month(), hoje.daysInMonth()});
}

QString TfrmParCSOSNCST::Imprime() {
    TServicoProdutos(contexto_.Sessao()).AbreInventarioCsosn(Filtro(), qryInventario);
    Registra("frxDBInventario", qryInventario);
    return "RelCsosn_Cst";
}

QString TfrmParCSOSNCST::Parametro() const {
    return PeriodoTexto(QStringLiteral("Lista CSOSN/CST Ref:"), QString::fromUtf8(" até "));
}

} // namespace qelt::reports
