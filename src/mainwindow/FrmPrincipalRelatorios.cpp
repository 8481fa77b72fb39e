// The six reports the main window prints itself: one query, one template of the
// Relatorio folder, the company row offered to every template.
#include "core/dados/Dados.h"
#include "mainwindow/FrmPrincipal.h"
#include "platform/report/Relatorio.h"

#include <QFileInfo>
#include <QSqlQuery>

namespace qelt::mainwindow {

using core::Dados;

namespace {
struct TRelatorioPrincipal {
    const char* chave;
    bool defineChave;
    const char* sql;
    const char* dataset;
    const char* modelo;
};

const TRelatorioPrincipal kRelatorios[] = {
    {"MnListaSPCCCF", true, "SELECT * FROM PESSOA WHERE (CLI = 'S' AND SPC = 'S') OR (CCF = 'S') ORDER BY RAZAO",
     "frxDBRestricoes", "RelRestricoes.fr3"},
    {"MnEstoqueNegativo", false, "SELECT * FROM PRODUTO WHERE QTD_ATUAL < 0 ORDER BY DESCRICAO", "frxDBEstoqueNegativoR",
     "RelEstoqueNegativoR.fr3"},
    {"MnEstoqueMinimo", false, "SELECT * FROM PRODUTO WHERE QTD_ATUAL < QTD_MIN ORDER BY DESCRICAO",
     "frxDBEstoqueMinimo", "RelEstoqueMinimo.fr3"},
    {"MnListaConfEstoque", false, "SELECT * FROM PRODUTO WHERE ATIVO = 'S' ORDER BY DESCRICAO", "frxDBConferencia",
     "RelEstoqueConf.fr3"},
    {"MnRelatoriodeEstoqueGrade", false,
     "SELECT P.CODIGO, P.DESCRICAO, G.DESCRICAO AS GRADE, G.QTD, G.PRECO FROM PRODUTO P "
     "LEFT JOIN PRODUTO_GRADE G ON G.FK_PRODUTO = P.CODIGO WHERE P.GRADE = 'S' ORDER BY P.DESCRICAO",
     "frxDBEstoqueGrade", "RelEstoqueGrade.fr3"},
};
// A report whose template or tables this installation lacks stays off like a screen of a
// later version, instead of failing with the database's own words when clicked.
bool RelatorioPronto(const QString& modelo, std::initializer_list<const char*> consultas) {
    if (!QFileInfo::exists(report::TRelatorio::CaminhoModelo("\\Relatorio\\" + modelo))) return false;
    for (const char* sql : consultas) {
        QSqlQuery q(Dados->Conexao.Database());
        if (!q.prepare(QString::fromLatin1(sql))) return false;
    }
    return true;
}

const char* const kSqlComposicaoMestre =
    "SELECT CODIGO, DESCRICAO, QTD_ATUAL, PR_VENDA FROM PRODUTO WHERE COMPOSICAO = 'S' ORDER BY DESCRICAO";
const char* const kSqlComposicaoDetalhe =
    "SELECT C.ID_PRODUTO, P.DESCRICAO, C.QUANTIDADE, C.PRECO FROM PRODUTO_COMPOSICAO C "
    "LEFT JOIN PRODUTO P ON P.CODIGO = C.ID_PRODUTO WHERE C.FK_PRODUTO = :CODIGO ORDER BY P.DESCRICAO";
} // namespace

void TfrmPrincipal::registraRelatorios() {
    for (const TRelatorioPrincipal& r : kRelatorios) {
        if (!RelatorioPronto(QString::fromLatin1(r.modelo), {r.sql})) continue;
        Comandos.Registra(QString::fromLatin1(r.chave), [this, r] {
            if (r.defineChave) Dados->aMenu = QString::fromLatin1(r.chave);
            qryRelatorio.Close();
            qryRelatorio.SetSQL(QString::fromLatin1(r.sql));
            qryRelatorio.Open();
            frxReport.RegistrarDataSet(QString::fromLatin1(r.dataset), qryRelatorio);
            mostraRelatorio(QString::fromLatin1(r.modelo));
        });
    }
    if (!RelatorioPronto("RelEstoqueComposicao.fr3", {kSqlComposicaoMestre, kSqlComposicaoDetalhe})) return;
    Comandos.Registra("MnRelatoriodeEstoqueComposicao", [this] {
        qryRelatorio.Close();
        qryRelatorio.SetSQL(QString::fromLatin1(kSqlComposicaoMestre));
        qryComposicao.SetSQL(QString::fromLatin1(kSqlComposicaoDetalhe));
        // the detail follows the master row
        qryRelatorio.AfterScroll = [this](data::TDataSet& m) {
            qryComposicao.Close();
            qryComposicao.ParamByName("CODIGO").SetAsInteger(m.IsEmpty() ? 0 : m.FieldByName("CODIGO").AsInteger());
            qryComposicao.Open();
        };
        qryRelatorio.Open();
        qryRelatorio.AfterScroll(qryRelatorio);
        frxReport.RegistrarDataSet("frxDBComposicao_M", qryRelatorio);
        frxReport.RegistrarDataSet("frxDBComposicao_D", qryComposicao);
        mostraRelatorio("RelEstoqueComposicao.fr3");
        qryRelatorio.AfterScroll = nullptr;
    });
}

void TfrmPrincipal::mostraRelatorio(const QString& modelo) {
    frxReport.Variavel("PARAMETRO", QString::fromUtf8(" ORDERNADO P/ DESCRIÇÃO "));
    frxReport.RegistrarDataSet("frxDBEmpresa", Dados->qryEmpresa);
    // a missing template is not reported: the component keeps the layout it holds
    frxReport.LoadFromFile("\\Relatorio\\" + modelo);
    if (frxReport.Arquivo.isEmpty()) return;
    frxReport.ShowReport();
}

} // namespace qelt::mainwindow
