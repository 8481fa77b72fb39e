/*
 * Gives each test its own open connection, session and seeded rows, with short helpers that read a
 * value, run a statement or save an order and its lines through TServicoOrdemServico.
 */
#include "OrdemFixture.h"

#include "SementeOS.h"
#include "platform/data/Query.h"

using namespace qelt;

void OrdemFixture::SetUp() {
    // The counter gives each connection in the process a name of its own: ordem1, ordem2 and so
    // on.
    static int n = 0;
    conn = std::make_unique<data::TConnection>("ordem" + QString::number(++n));
    conn->SetParams({"SYSDBA", qelt::test::SenhaBanco(), "", "", db.Path()});
    conn->Open();
    sessao.Conexao = conn.get();
    sessao.Empresa = 1;
    sessao.Usuario = 7;
    // Seeding goes through Exec and so through conn, which must be open by now.
    SemeiaOrdens([this](const QString& sql, const QVariantMap& p) { Exec(sql, p); });
}

QVariant OrdemFixture::Sql(const QString& sql, const QVariantMap& params) {
    return data::ExecScalar(*conn, sql, params);
}

void OrdemFixture::Exec(const QString& sql, const QVariantMap& params) {
    data::ExecStatement(*conn, sql, params);
}

QVariant OrdemFixture::Campo(int ordem, const QString& coluna) {
    return orders::TServicoOrdemServico(sessao).Ordem(ordem).value(coluna);
}

int OrdemFixture::NovaOrdem(orders::TTipoOrdem tipo) {
    orders::TServicoOrdemServico s(sessao, tipo);
    auto o = s.NovaOrdem();
    o["FK_CLIENTE"] = 20;
    o["NOME"] = "JOAO DA SILVA";
    return s.Grava(o);
}

int OrdemFixture::Linha(int ordem, int produto, double qtd, orders::TTipoOrdem tipo) {
    orders::TServicoOrdemServico s(sessao, tipo);
    auto l = s.NovaLinha(ordem, "P");
    l["QTD"] = qtd;
    s.AplicaProduto(l, produto);
    return s.GravaLinha(l);
}
