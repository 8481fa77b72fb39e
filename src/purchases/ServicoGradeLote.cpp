/*
 * Keeps the grid and batch rows of a purchase item and checks their sums against the item's
 * quantity. The usual path is UsaGrade or UsaLote, then GeraGrade or GeraLote to make the rows,
 * AbreGrade or AbreLote to read them, and Soma with the matching Confere method before the values
 * are accepted. The class holds only the session; row writes go through the registers functions,
 * and the rows travel in the caller's vectors.
 */
#include "purchases/ServicoGradeLote.h"

#include "platform/brasil/Arredondamento.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/Query.h"
#include "purchases/Tabelas.h"
#include "registers/produtos/GradeLoteCompra.h"

namespace qelt::purchases {

namespace {

// A column name cannot be a bound parameter, so it is put into the SQL text; pass only fixed names
// from the code, as the two callers do. Only an exact "S" means yes, so null and empty mean no.
bool flagProduto(data::TConnection& conn, const char* coluna, int produto) {
    return data::ExecScalar(
               conn, QStringLiteral("SELECT %1 FROM PRODUTO WHERE CODIGO = :P").arg(QLatin1String(coluna)),
               {{"P", produto}})
               .toString() == QLatin1String("S");
}

} // namespace

bool TServicoGradeLote::UsaGrade(int produto) const {
    return flagProduto(sessao_.Banco(), "GRADE", produto);
}
bool TServicoGradeLote::UsaLote(int produto) const {
    return flagProduto(sessao_.Banco(), "USA_LOTE", produto);
}

// Running this again discards the quantities already typed, and rows read earlier by AbreGrade no
// longer match the table, so read them again afterwards.
void TServicoGradeLote::GeraGrade(int produto, int compra, int item) {
    registers::GeraGradeCompra(sessao_, produto, compra, item);
}

void TServicoGradeLote::GeraLote(int produto, int compra, int item) {
    registers::GeraLoteCompra(sessao_, produto, compra, item);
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

// Rows are matched by CODIGO alone and only QTD and PRECO are taken; changes to other fields of a
// row are not written.
void TServicoGradeLote::GravaGrade(const std::vector<TRegistro>& linhas) {
    std::vector<registers::TQtdGradeCompra> qtds;
    qtds.reserve(linhas.size());
    for (const TRegistro& l : linhas)
        qtds.push_back(
            {l.I("CODIGO"), br::ArredondaQuantidade(l.N("QTD")), br::ArredondaReais(l.N("PRECO"))});
    registers::GravaGradeCompra(sessao_, qtds);
}

int TServicoGradeLote::GravaLote(TRegistro& linha) {
    // The date is checked before anything is written, so a refused row leaves the table and linha
    // as they were.
    if (!linha.D("VALIDADE").isValid()) throw ECompra(QStringLiteral("Data Invalida."));
    // The code is put back into linha, so saving the same record again changes that row instead of
    // adding another. The description is cut after toUpper because upper case can lengthen a text
    // ("ß" becomes "SS").
    linha.Set("CODIGO", registers::GravaLoteCompra(sessao_, linha.I("CODIGO"),
                                                   {{"FK_COMPRA", linha.I("FK_COMPRA")},
                                                    {"FK_ITENS_COMPRA", linha.I("FK_ITENS_COMPRA")},
                                                    {"FK_PRODUTO", linha.I("FK_PRODUTO")},
                                                    {"DESCRICAO", linha.S("DESCRICAO").toUpper().left(30)},
                                                    {"QTD", br::ArredondaQuantidade(linha.N("QTD"))},
                                                    {"VALIDADE", linha.D("VALIDADE")}}));
    return linha.I("CODIGO");
}

void TServicoGradeLote::ExcluiLote(int codigo) {
    registers::ExcluiLoteCompra(sessao_, codigo);
}

// The sum is rounded once at the end to drop binary noise. An empty list gives 0, which both
// Confere methods accept.
double TServicoGradeLote::Soma(const std::vector<TRegistro>& linhas) {
    double s = 0;
    for (const TRegistro& l : linhas)
        s += l.N("QTD");
    return br::ArredondaQuantidade(s);
}

// For an item of 10, a grid total of 9 is refused, while 10 passes and so does 0, which means that
// no breakdown was typed.
void TServicoGradeLote::ConfereGrade(double qtdItem, double totalGrade) {
    if (totalGrade > 0 && br::ArredondaQuantidade(totalGrade) != br::ArredondaQuantidade(qtdItem))
        throw ECompra(QStringLiteral(" Quantidade do Item diferente da quantidade da Grade!"));
}

// Same rule as the grid, but verifica false switches the check off altogether.
void TServicoGradeLote::ConfereLote(bool verifica, double qtdItem, double totalLote) {
    if (verifica && totalLote > 0 && br::ArredondaQuantidade(totalLote) != br::ArredondaQuantidade(qtdItem))
        throw ECompra(QStringLiteral("Quantidade do Item diferente da quantidade da Lote!"));
}

} // namespace qelt::purchases
