// Saving a 300-item NF-e (apportioning, partition and totals of every item) beside its bare
// limit in the same run: in one transaction, one UPDATE prepared once and run for each of the
// 300 item rows with the columns the save writes (apportioned values, approximate taxes,
// interstate partition), the sum query, the header's UPDATE and the COMMIT. Target 4x; the run
// exits non-zero above it. Run: build/bench/bench_nfe
#include "BaseBench.h"
#include "core/Sessao.h"
#include "nfe/ServicoNFe.h"

#include <QSqlQuery>
#include <cstdio>

using namespace qelt;

namespace {

constexpr int kItens = 300;

struct BaseNFe : TBaseBench {
    nfe::TLinhaNFe nota;
    BaseNFe() : TBaseBench("bench_nfe") {
        {
            data::TTransactionGuard t(conn);
            QSqlQuery q(conn.Database());
            q.exec("INSERT INTO EMPRESA (CODIGO, FANTASIA, UF, N_INICIAL_NFE, RECOLHE_FCP) VALUES (1, "
                   "'LOJA', 'SP', "
                   "1, 'S')");
            q.exec("INSERT INTO PESSOA (CODIGO, RAZAO, UF, ISENTO, CLI, IE, ENDERECO, NUMERO, BAIRRO) VALUES "
                   "(9, "
                   "'CLIENTE', 'BA', '2', 'S', '', 'R', '1', 'B')");
            q.exec("INSERT INTO CFOP (CODIGO, DESCRICAO, ATIVO) VALUES (5102, 'VENDA', 'S')");
            q.exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, UNIDADE, PR_VENDA, ATIVO, FCP) VALUES "
                   "(1, 1, "
                   "'CAFE', 'UN', 3, 'S', 2)");
            t.Commit();
        }
        nfe::TServicoNFe s(Sessao());
        nota = s.NovaNota(nfe::TOrigemNFe::Lista);
        nota.Set("ID_CLIENTE", 9);
        nota.Set("CONSUMIDOR_FINAL", "S");
        for (int i = 1; i <= kItens; ++i) {
            nfe::TLinhaNFe item;
            item.Set("ID_PRODUTO", 1);
            item.Set("QTD", i % 7 + 1);
            item.Set("PRECO", 3.0);
            item.Set("CST", "000");
            item.Set("BASE_ICMS", (i % 7 + 1) * 3.0);
            s.InsereItem(nota, item);
        }
        nota.Set("DESCONTO", 10.0);
        nota.Set("FRETE", 25.0);
    }
    core::TSessao Sessao() {
        core::TSessao s(&conn);
        s.Empresa = 1;
        s.Usuario = 1;
        return s;
    }
};

BaseNFe& Db() {
    static BaseNFe b;
    return b;
}

double SalvaNota() {
    nfe::TServicoNFe s(Db().Sessao());
    nfe::TLinhaNFe nota = Db().nota;
    return MediaMsBench([&] { s.Salva(nota); }, 20);
}

double SalvaBare() {
    data::TConnection& conn = Db().conn;
    const int cod = Db().nota.I("CODIGO");
    QSqlQuery ids(conn.Database());
    ids.exec("SELECT CODIGO FROM NFE_DETALHE WHERE FKNFE = " + QString::number(cod));
    QList<int> codigos;
    while (ids.next())
        codigos << ids.value(0).toInt();
    return MediaMsBench(
        [&] {
            data::TTransactionGuard t(conn);
            QSqlQuery up(conn.Database());
            up.prepare(
                "UPDATE NFE_DETALHE SET DESCONTO = ?, SEGURO = ?, OUTROS = ?, FRETE = ?, TRIB_IMP = ?, "
                "TRIB_FED = ?, TRIB_EST = ?, TRIB_MUN = ?, VBCUFDEST = ?, VFCP = ?, PICMSUFDEST = ?, "
                "PICMSINTER = ?, PICMSINTERPART = ?, VFCPUFDEST = ?, VICMSUFDEST = ?, VICMSUFREMET = ? "
                "WHERE CODIGO = ?");
            for (int c : codigos) {
                for (int k = 0; k < 16; ++k)
                    up.bindValue(k, 0.03 * k);
                up.bindValue(16, c);
                up.exec();
            }
            QSqlQuery soma(conn.Database());
            soma.prepare("SELECT SUM(TOTAL), SUM(FRETE), SUM(DESCONTO) FROM NFE_DETALHE WHERE FKNFE = ?");
            soma.bindValue(0, cod);
            soma.exec();
            soma.next();
            QSqlQuery master(conn.Database());
            master.prepare("UPDATE NFE_MASTER SET SUBTOTAL = ?, TOTAL = ? WHERE CODIGO = ?");
            master.bindValue(0, soma.value(0));
            master.bindValue(1, soma.value(0));
            master.bindValue(2, cod);
            master.exec();
            t.Commit();
        },
        20);
}

} // namespace

int main() {
    const double a = SalvaNota(), b = SalvaBare();
    std::printf("saving a %d-item NF-e: %.2f ms against %.2f ms bare, ratio %.2fx (target 4x)\n", kItens, a,
                b, a / b);
    return a / b <= 4 ? 0 : 1;
}
