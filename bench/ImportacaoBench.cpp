// The product import of a 10,000-row sheet against a bare loop of the same bound INSERTs
// (one transaction per row, as the import writes them); the import should stay within 5×.
// Run: build/bench/bench_importacao
#include "BaseBench.h"
#include "core/manutencao/ImportacaoPlanilha.h"
#include "platform/data/Query.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlQuery>
#include <cstdio>

using namespace qelt;

namespace {

const int kLinhas = qEnvironmentVariableIntValue("QELT_LINHAS") > 0
                        ? qEnvironmentVariableIntValue("QELT_LINHAS")
                        : 10000;

QString Planilha(const QString& pasta) {
    const QString arquivo = pasta + "/produtos.xlsx";
    const QString script = QStringLiteral(
        "import sys\nfrom openpyxl import Workbook\nwb=Workbook(write_only=True)\nws=wb.create_sheet()\n"
        "ws.append(['CODIGO','DESCRICAO','CODBARRA','PR_CUSTO','PR_VENDA','NCM','CSOSN','UNIDADE','QTD_ATUAL'"
        "])\n"
        "for i in range(1,int(sys.argv[2])+1):\n"
        "  ws.append([i,'PRODUTO %d'%i,'789%010d'%i,10+i%7,15+i%11,'22030000','102','UN',i%50])\n"
        "wb.save(sys.argv[1])\n");
    QProcess py;
    py.start("/usr/bin/python3", {"-c", script, arquivo, QString::number(kLinhas)});
    py.waitForFinished(300000);
    return arquivo;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    TBaseBench banco("bench-importacao");
    data::TConnection& conn = banco.conn;
    const QString arquivo = Planilha(banco.dir.path());

    core::TRespostasImportacao r;
    int erros = 0;
    r.Pergunta = [](const QString&, core::TBotoesImportacao) { return core::TRespostaImportacao::Nao; };
    r.Mensagem = [&erros](const QString& m) {
        if (m.startsWith("Erro") && erros++ == 0) std::fprintf(stderr, "%s\n", qPrintable(m));
    };
    r.Progresso = [](int, int, const QString&) {};
    core::TSessao sessao(&conn); // a database without users: its first run, nothing to check
    sessao.Empresa = 1;
    core::TImportacaoPlanilha imp(core::TTipoImportacao::Produtos, sessao, {18, 12}, r);
    QElapsedTimer t;
    t.start();
    imp.Executa(arquivo);
    const double importacao = t.nsecsElapsed() / 1e6;
    std::printf("import of %d rows: %.0f ms (%d inserted, %d errors)\n", kLinhas, importacao, imp.Inseridas(),
                erros);

    // The same row the rules build, bound in a bare loop.
    core::TLinhaImportacao modelo;
    const auto regras = core::RegrasImportacao(core::TTipoImportacao::Produtos, {18, 12}, {});
    regras.Fixas(modelo, 0, 1);
    for (const auto& [c, v] : {std::pair{"CODIGO", "1"},
                               {"DESCRICAO", "PRODUTO 1"},
                               {"CODBARRA", "7890000000001"},
                               {"PR_CUSTO", "11"},
                               {"PR_VENDA", "16"},
                               {"NCM", "22030000"},
                               {"CSOSN", "102"},
                               {"UNIDADE", "UN"},
                               {"QTD_ATUAL", "1"}})
        regras.Coluna(modelo, c, v);
    regras.Padroes(modelo, 1);
    data::ExecStatement(conn, "delete from produto");
    QStringList marcas;
    for (int i = 0; i < modelo.Colunas.size(); ++i)
        marcas << "?";
    QSqlQuery q(conn.Database());
    q.prepare("insert into produto (" + modelo.Colunas.join(',') + ") values (" + marcas.join(',') + ")");
    const int codigo = static_cast<int>(modelo.Colunas.indexOf("CODIGO"));
    // prepared once; each exec runs and commits in a transaction of its own
    int falhas = 0;
    t.restart();
    for (int i = 1; i <= kLinhas; ++i) {
        QVariantList valores = modelo.Valores;
        valores[codigo] = static_cast<double>(i);
        for (int c = 0; c < valores.size(); ++c)
            q.bindValue(c, valores[c]);
        if (!q.exec()) ++falhas;
    }
    if (falhas) std::fprintf(stderr, "bare loop: %d failed inserts\n", falhas);
    const double bare = t.nsecsElapsed() / 1e6;
    std::printf("bare loop of the same bound INSERTs: %.0f ms\n", bare);
    std::printf("ratio: %.2f (limit 5.00) %s\n", importacao / bare,
                importacao <= 5 * bare ? "ok" : "TOO SLOW");
    return importacao <= 5 * bare ? 0 : 1;
}
