// The product import of a 10,000-row sheet on the database writing synchronously, against a
// bare loop doing the same work on a fresh copy: the sheet read by the same reader, per row the
// bar code look-up and the bound INSERT of the row the rules build, one COMMIT per block of 500
// rows as the import commits. The import should finish within 5 s and within 1.5× the bare loop.
// Each side's work is shown by the server's count: most of its page writes are the product
// search's rows the table's trigger adds (PRODUTO_TRIGRAMA and its four indices), written at each
// COMMIT and as the file grows, which both sides pay on synchronous writes.
// Run: build/bench/bench_importacao
#include "BaseBench.h"
#include "core/manutencao/ImportacaoPlanilha.h"
#include "platform/data/Query.h"
#include "platform/spreadsheet/Planilha.h"
#include "registers/produtos/ImportacaoProduto.h"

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
    registers::RegistraImportacaoProdutos();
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
    const TTrabalhoBench antes = TrabalhoBench(conn.Database());
    t.start();
    imp.Executa(arquivo);
    const double importacao = t.nsecsElapsed() / 1e6;
    const TTrabalhoBench trabalhoPrograma = TrabalhoBench(conn.Database()) - antes;
    std::printf("import of %d rows: %.0f ms (%d inserted, %d errors)\n", kLinhas, importacao, imp.Inseridas(),
                erros);

    // The same rows the rules build, bound in a bare loop on a copy of its own.
    TBaseBench bareBanco("bench-importacao-bare");
    data::TConnection& bareConn = bareBanco.conn;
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
    QStringList marcas;
    for (int i = 0; i < modelo.Colunas.size(); ++i)
        marcas << "?";
    const auto coluna = [&](const char* nome) { return static_cast<int>(modelo.Colunas.indexOf(nome)); };
    const int codigo = coluna("CODIGO"), descricao = coluna("DESCRICAO"), barra = coluna("CODBARRA");
    int falhas = 0;
    double confirmacoes = 0; // the bare side's time in COMMIT
    const TTrabalhoBench antesBare = TrabalhoBench(bareConn.Database());
    t.restart();
    const spreadsheet::TPlanilha lida = spreadsheet::LePlanilha(arquivo);
    const double leitura = t.nsecsElapsed() / 1e6;
    QSqlQuery existe(bareConn.Database()), insere(bareConn.Database());
    existe.prepare("select count(*) from produto where codbarra = ? and empresa = ?");
    insere.prepare("insert into produto (" + modelo.Colunas.join(',') + ") values (" + marcas.join(',') +
                   ")");
    for (int inicio = 2; inicio <= lida.LastRow(); inicio += 500) {
        bareConn.Database().transaction();
        for (int linha = inicio; linha < inicio + 500 && linha <= lida.LastRow(); ++linha) {
            QVariantList valores = modelo.Valores;
            valores[codigo] = lida.Celula(linha, 1).toDouble();
            valores[descricao] = lida.Celula(linha, 2);
            valores[barra] = lida.Celula(linha, 3);
            existe.bindValue(0, valores[barra]);
            existe.bindValue(1, 1);
            if (existe.exec() && existe.next() && existe.value(0).toInt() > 0) ++falhas;
            existe.finish();
            for (int c = 0; c < valores.size(); ++c)
                insere.bindValue(c, valores[c]);
            if (!insere.exec()) ++falhas;
        }
        QElapsedTimer relogio;
        relogio.start();
        bareConn.Database().commit();
        confirmacoes += relogio.nsecsElapsed() / 1e6;
    }
    // as the import ends: the statistics of the product's and its search rows' indexes, an index
    // per transaction
    {
        QStringList indices;
        bareConn.Database().transaction();
        QSqlQuery nomes(bareConn.Database());
        nomes.exec("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE RDB$RELATION_NAME IN ('PRODUTO', "
                   "'PRODUTO_TRIGRAMA') AND COALESCE(RDB$INDEX_INACTIVE, 0) = 0");
        while (nomes.next())
            indices << nomes.value(0).toString();
        nomes.finish();
        bareConn.Database().commit();
        for (const QString& indice : indices) {
            bareConn.Database().transaction();
            QSqlQuery s(bareConn.Database());
            if (!s.exec("SET STATISTICS INDEX \"" + indice + "\"")) ++falhas;
            bareConn.Database().commit();
        }
    }
    if (falhas) std::fprintf(stderr, "bare loop: %d failed inserts\n", falhas);
    const double bare = t.nsecsElapsed() / 1e6;
    const TTrabalhoBench trabalhoBare = TrabalhoBench(bareConn.Database()) - antesBare;
    std::printf(
        "bare loop (same reader, look-up and INSERT per row, a COMMIT per 500): %.0f ms (the sheet read "
        "%.0f ms)\n",
        bare, leitura);
    trabalhoPrograma.Imprime("program");
    trabalhoPrograma.ImprimeLeituras("program");
    trabalhoBare.Imprime("bare   ");
    trabalhoBare.ImprimeLeituras("bare   ");
    const int blocos = (kLinhas + 499) / 500;
    std::printf(
        "pages written per row: program %.2f, bare %.2f; the bare side's COMMITs %.0f ms (%.0f ms each)\n",
        double(trabalhoPrograma.paginas) / kLinhas, double(trabalhoBare.paginas) / kLinhas, confirmacoes,
        confirmacoes / blocos);
    // the same rows in the same tables; the program's own reads (rights, count, the table's
    // columns) are three transactions more
    const bool mesmas = trabalhoPrograma.tabelas == trabalhoBare.tabelas &&
                        trabalhoPrograma.insercoes == trabalhoBare.insercoes &&
                        trabalhoPrograma.alteracoes == trabalhoBare.alteracoes;
    const bool ok = importacao <= 5000 && importacao <= 1.5 * bare && imp.Inseridas() == kLinhas && mesmas;
    std::printf("ratio: %.2f (limits 5 s and 1.5x) %s%s\n", importacao / bare, ok ? "ok" : "TOO SLOW",
                mesmas ? "" : " (the sides wrote different rows)");
    return ok ? 0 : 1;
}
