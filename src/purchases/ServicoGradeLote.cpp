#include "purchases/ServicoGradeLote.h"

#include "platform/brasil/Arredondamento.h"
#include "platform/data/Query.h"
#include "purchases/Tabelas.h"

namespace qelt::purchases {

namespace {

bool flagProduto(data::TConnection& conn, const char* coluna, int produto) {
    return data::ExecScalar(
               conn, QStringLiteral("SELECT %1 FROM PRODUTO WHERE CODIGO = :P").arg(QLatin1String(coluna)),
               {{"P", produto}})
               .toString() == QLatin1String("S");
}

double tresCasas(double v) {
    return br::ArredondarMeioAcima(v, 3);
}

} // namespace

bool TServicoGradeLote::UsaGrade(int produto) const {
    return flagProduto(sessao_.Banco(), "GRADE", produto);
}
bool TServicoGradeLote::UsaLote(int produto) const {
    return flagProduto(sessao_.Banco(), "USA_LOTE", produto);
}

void TServicoGradeLote::GeraGrade(int produto, int compra, int item) {
    data::TConnection& conn = sessao_.Banco();
    data::TTransactionGuard guarda(conn);
    data::ExecStatement(conn, QStringLiteral("DELETE FROM COMPRA_GRADE WHERE FK_ITENS_COMPRA = :I"),
                        {{"I", item}});
    for (const TRegistro& g :
         LeLinhas(conn,
                  QStringLiteral(
                      "SELECT CODIGO, DESCRICAO FROM PRODUTO_GRADE WHERE FK_PRODUTO = :P ORDER BY CODIGO"),
                  {{"P", produto}})) {
        InsereComChave(conn, QStringLiteral("COMPRA_GRADE"), QStringLiteral("CODIGO"), [&](int chave) {
            InsereLinha(conn, QStringLiteral("COMPRA_GRADE"),
                        {{"CODIGO", chave},
                         {"FK_COMPRA", compra},
                         {"FK_ITENS_COMPRA", item},
                         {"FK_PRODUTO", produto},
                         {"FK_GRADE", g.I("CODIGO")},
                         {"DESCRICAO", g.S("DESCRICAO").left(30)},
                         {"QTD", 0.0},
                         {"PRECO", 0.0}});
        });
    }
    guarda.Commit();
}

void TServicoGradeLote::GeraLote(int produto, int compra, int item) {
    data::TConnection& conn = sessao_.Banco();
    data::TTransactionGuard guarda(conn);
    data::ExecStatement(conn, QStringLiteral("DELETE FROM COMPRA_LOTE WHERE FK_ITENS_COMPRA = :I"),
                        {{"I", item}});
    for (const TRegistro& l :
         LeLinhas(conn,
                  QStringLiteral("SELECT CODIGO, DESCRICAO, VALIDADE FROM PRODUTO_LOTES WHERE "
                                 "FK_PRODUTO = :P ORDER BY CODIGO"),
                  {{"P", produto}})) {
        InsereComChave(conn, QStringLiteral("COMPRA_LOTE"), QStringLiteral("CODIGO"), [&](int chave) {
            InsereLinha(conn, QStringLiteral("COMPRA_LOTE"),
                        {{"CODIGO", chave},
                         {"FK_COMPRA", compra},
                         {"FK_ITENS_COMPRA", item},
                         {"FK_PRODUTO", produto},
                         {"FK_LOTE", l.I("CODIGO")},
                         {"DESCRICAO", l.S("DESCRICAO").left(30)},
                         {"QTD", 0.0},
                         {"VALIDADE", l.V("VALIDADE")}});
        });
    }
    guarda.Commit();
}

std::vector<TRegistro> TServicoGradeLote::AbreGrade(int item) const {
    return LeLinhas(sessao_.Banco(),
                    QStringLiteral("SELECT * FROM COMPRA_GRADE WHERE FK_ITENS_COMPRA = :I ORDER BY CODIGO"),
                    {{"I", item}});
}

std::vector<TRegistro> TServicoGradeLote::AbreLote(int item) const {
    return LeLinhas(sessao_.Banco(),
                    QStringLiteral("SELECT * FROM COMPRA_LOTE WHERE FK_ITENS_COMPRA = :I ORDER BY CODIGO"),
                    {{"I", item}});
}

void TServicoGradeLote::GravaGrade(const std::vector<TRegistro>& linhas) {
    data::TConnection& conn = sessao_.Banco();
    data::TTransactionGuard guarda(conn);
    for (const TRegistro& l : linhas)
        AtualizaLinha(conn, QStringLiteral("COMPRA_GRADE"), QStringLiteral("CODIGO"), l.I("CODIGO"),
                      {{"QTD", tresCasas(l.N("QTD"))}, {"PRECO", R2(l.N("PRECO"))}});
    guarda.Commit();
}

int TServicoGradeLote::GravaLote(TRegistro& linha) {
    if (!linha.D("VALIDADE").isValid()) throw ECompra(QStringLiteral("Data Invalida."));
    data::TConnection& conn = sessao_.Banco();
    data::TTransactionGuard guarda(conn);
    QVariantMap v{
        {"FK_COMPRA", linha.I("FK_COMPRA")},   {"FK_ITENS_COMPRA", linha.I("FK_ITENS_COMPRA")},
        {"FK_PRODUTO", linha.I("FK_PRODUTO")}, {"DESCRICAO", linha.S("DESCRICAO").toUpper().left(30)},
        {"QTD", tresCasas(linha.N("QTD"))},    {"VALIDADE", linha.D("VALIDADE")}};
    if (linha.I("CODIGO") > 0) {
        AtualizaLinha(conn, QStringLiteral("COMPRA_LOTE"), QStringLiteral("CODIGO"), linha.I("CODIGO"), v);
    } else {
        linha.Set("CODIGO", InsereComChave(conn, QStringLiteral("COMPRA_LOTE"), QStringLiteral("CODIGO"),
                                           [&](int chave) {
                                               v.insert(QStringLiteral("CODIGO"), chave);
                                               InsereLinha(conn, QStringLiteral("COMPRA_LOTE"), v);
                                           }));
    }
    guarda.Commit();
    return linha.I("CODIGO");
}

void TServicoGradeLote::ExcluiLote(int codigo) {
    data::TTransactionGuard guarda(sessao_.Banco());
    data::ExecStatement(sessao_.Banco(), QStringLiteral("DELETE FROM COMPRA_LOTE WHERE CODIGO = :C"),
                        {{"C", codigo}});
    guarda.Commit();
}

double TServicoGradeLote::Soma(const std::vector<TRegistro>& linhas) {
    double s = 0;
    for (const TRegistro& l : linhas)
        s += l.N("QTD");
    return tresCasas(s);
}

void TServicoGradeLote::ConfereGrade(double qtdItem, double totalGrade) {
    if (totalGrade > 0 && tresCasas(totalGrade) != tresCasas(qtdItem))
        throw ECompra(QStringLiteral(" Quantidade do Item diferente da quantidade da Grade!"));
}

void TServicoGradeLote::ConfereLote(bool verifica, double qtdItem, double totalLote) {
    if (verifica && totalLote > 0 && tresCasas(totalLote) != tresCasas(qtdItem))
        throw ECompra(QStringLiteral("Quantidade do Item diferente da quantidade da Lote!"));
}

} // namespace qelt::purchases
