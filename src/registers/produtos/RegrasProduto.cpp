/*
 * Keeps cost, margin and price in step, builds internal bar codes and scale codes, and supplies
 * fiscal code lists and tax defaults. The Saiu functions change one TPrecos in place, each
 * starting from a different edited value: the cost percentage leads to the final cost, the final
 * cost to the price, and the price back to the margin. VendaDigitada reverses the middle step, so
 * a typed price survives a new cost. The flag is only read and cleared here; setting it is left to
 * the caller.
 */
#include "registers/produtos/RegrasProduto.h"

#include "core/EtiquetaBalanca.h"
#include "platform/Exception.h"
#include "platform/brasil/Arredondamento.h"

#include <algorithm>

namespace qelt::registers {

// Costs, prices and the cost percentage are held to two decimals through this; margins worked back
// from a price are not.
double R(double x) {
    return br::ArredondarMeioAcima(x, 2);
}

// The percentage is added on top of the purchase cost: 50 with 10 gives 55.
double CustoFinal(double prCusto, double percCusto) {
    return R(prCusto + prCusto * percCusto / 100);
}

// Stops at the final cost; margin and price stay as they were until SaiuPercentualCusto or
// SaiuMargem runs.
void SaiuPrecoCompra(TPrecos& p) {
    p.PR_CUSTO2 = CustoFinal(p.PR_CUSTO, p.PERC_CUSTO);
}

// The margin is taken on the final cost, not on the price: 80 with 25 gives 100. Clearing the flag
// lets later cost changes move the price again.
void SaiuMargem(TPrecos& p) {
    p.PR_VENDA = R(p.PR_CUSTO2 + p.PR_CUSTO2 * p.MARGEM / 100);
    p.VendaDigitada = false;
}

namespace {

// A new cost moves the price by the margin, unless the price was typed: then the margin follows.
void custoMudou(TPrecos& p) {
    // A typed price of zero does not count as typed, and the price is then worked out from the
    // margin.
    if (p.VendaDigitada && p.PR_VENDA > 0) {
        // A price of 100 over a cost of 80 gives a margin of 25, and a cost above the price gives
        // 0. Without a positive cost there is nothing to divide by, so the old margin stays.
        if (p.PR_CUSTO2 > 0) p.MARGEM = std::max(0.0, p.PR_VENDA * 100 / p.PR_CUSTO2 - 100);
        return;
    }
    SaiuMargem(p);
}

} // namespace

void SaiuPercentualCusto(TPrecos& p) {
    // The final cost must be renewed first, because custoMudou reads it.
    SaiuPrecoCompra(p);
    custoMudou(p);
}

void SaiuPrecoCusto(TPrecos& p) {
    if (p.PR_CUSTO > 0) {
        // Works the percentage back from the two costs: 50 and 55 give 10. A final cost below the
        // purchase cost gives 0, yet PR_CUSTO2 itself stays as entered.
        p.PERC_CUSTO = R(p.PR_CUSTO2 * 100 / p.PR_CUSTO - 100);
        if (p.PERC_CUSTO < 0) p.PERC_CUSTO = 0;
    }
    custoMudou(p);
}

void SaiuPrecoVenda(TPrecos& p) {
    // Unless both costs are positive the margin is left alone. A price of 50 on a final cost of 80
    // would give -37.5, which is stored as 0 with the price unchanged.
    if (p.PR_CUSTO > 0 && p.PR_CUSTO2 > 0) {
        // the column keeps four decimals: no rounding here
        p.MARGEM = p.PR_VENDA * 100 / p.PR_CUSTO2 - 100;
        if (p.MARGEM < 0) p.MARGEM = 0;
    }
}

double PrecoPrazo(double prVenda, double acrescimoPrazo) {
    // A surcharge of zero or less returns prVenda as given, without rounding.
    return acrescimoPrazo > 0 ? R(prVenda + prVenda * acrescimoPrazo / 100) : prVenda;
}

int DigitoEAN13(const QString& doze) {
    return core::DigitoEAN13(doze);
}

QString CodigoBarrasInterno(int codigo) {
    // Three fixed digits and the code padded to nine make the twelve the check digit needs: 123
    // gives 777000000123, then 1. This holds for codes of up to nine digits.
    const QString doze = QStringLiteral("777") + QStringLiteral("%1").arg(codigo, 9, 10, QChar('0'));
    return doze + QString::number(DigitoEAN13(doze));
}

int DigitosBalanca(int modelo) {
    return core::LayoutEtiqueta(modelo).DigitosProduto; // the label layout the sale reads
}

TCodigoBalanca CodigoBalanca(int modelo, const QString& prefixo, qint64 numero) {
    const int n = DigitosBalanca(modelo);
    // Returns neither a code nor a message, unlike the refusals below.
    if (n == 0) return {};
    // A prefix longer than one character costs the product one digit: with n at 5, a two-character
    // prefix leaves four.
    const int limite = prefixo.size() > 1 ? n - 1 : n;
    if (prefixo.trimmed().isEmpty())
        return {{},
                QStringLiteral("Não foi possivel gerar o código de balança, \r\nverifique em configurações o "
                               "prefixo de balança.")};
    if (QString::number(numero).size() > limite)
        return {{},
                QStringLiteral("Não foi possivel gerar o código de balança, \r\nverifique o código desse "
                               "produto.\r\nCódigo superior a %1 caracteres.")
                    .arg(limite)};
    // The addition puts a 2 in front and fills with zeros, and the suffix brings the shorter
    // layouts to seven characters: 123 gives 2012300 for four digits, 2001230 for five and 2000123
    // otherwise.
    switch (n) {
    case 4:
        return {QString::number(numero + 20000) + QStringLiteral("00"), {}};
    case 5:
        return {QString::number(numero + 200000) + QStringLiteral("0"), {}};
    default:
        return {QString::number(numero + 2000000), {}};
    }
}

const QStringList& OrigensValidas() {
    static const QStringList l{"0", "1", "2", "3", "4", "5", "6", "7", "8"};
    return l;
}

const QStringList& SituacoesICMS() {
    // Table B as the NF-e layout takes it, the single-phase fuel situations included
    static const QStringList l{"00", "02", "10", "15", "20", "30", "40", "41",
                               "50", "51", "53", "60", "61", "70", "90"};
    return l;
}

// The first character is the origin and the other two the ICMS situation, so "060" is origin 0
// with situation 60. A wrong length returns false, but a non-digit among three characters throws.
bool CSTValido(const QString& cst) {
    if (cst.size() != 3) return false;
    // isDigit also accepts digits of other scripts; the comparison with '9' refuses them.
    for (const QChar c : cst)
        if (!c.isDigit() || c.unicode() > '9')
            throw Exception(QStringLiteral("'%1' não é um valor inteiro válido").arg(cst));
    return OrigensValidas().contains(cst.left(1)) && SituacoesICMS().contains(cst.mid(1));
}

const QStringList& TextosOrigem() {
    static const QStringList l{
        QStringLiteral("0 - Nacional, exceto códigos 3 a 5"),
        QStringLiteral("1 - Estrangeira – Importação direta, exceto código 6"),
        QStringLiteral("2 - Estrangeira – Adquirida no mercado interno, exceto código 7"),
        QStringLiteral("3 - Nacional, mercadoria ou bem com Conteúdo de Importação superior a 40%"),
        QStringLiteral("4 - Nacional, em conformidade o Decreto-Lei nº 288/1967 "),
        QStringLiteral("5 - Nacional, inferior ou igual a 40%"),
        QStringLiteral("6 - Estrangeira – Importação direta, sem similar nacional"),
        QStringLiteral("7 - Estrangeira – Adquirida no mercado interno, sem similar nacional"),
        QStringLiteral("8 - Nacional, mercadoria ou bem com Conteúdo de Importação superior a 70%")};
    return l;
}

// Text for reading only: CSTValido goes by SituacoesICMS, which also holds 02, 15, 53 and 61. Item
// 4 of table A spans three entries and so shows as three lines.
QString TextoInformacoesICMS() {
    return QStringList{
        QStringLiteral("TABELA A"),
        QString(),
        QStringLiteral("0 - Nacional, exceto as indicadas nos códigos 3 a 5;"),
        QStringLiteral("1 - Estrangeira - Importação direta, exceto a indicada no código 6;"),
        QStringLiteral("2 - Estrangeira - Adquirida no mercado interno, exceto a indicada no código 7;"),
        QStringLiteral("3 - Nacional, mercadoria ou bem com Conteúdo de Importação superior a 40;"),
        QStringLiteral(
            "4 - Nacional, cuja produção tenha sido feita em conformidade com os Processos Produtivos "
            "Básicos, de que "),
        QStringLiteral("tratam o Decreto-Lei nº 288/67, e as Leis "),
        QStringLiteral("nºs 8.248/91, 8.387/91, 10.176/01 e 11.484/ 07;"),
        QStringLiteral("5 - Nacional, mercadoria ou bem com Conteúdo de Importação inferior ou igual a 40% "
                       "(quarenta por cento);"),
        QStringLiteral("6 - Estrangeira - Importação direta, sem similar nacional, constante em lista de "
                       "Resolução CAMEX;"),
        QStringLiteral(
            "7 - Estrangeira - Adquirida no mercado interno, sem similar nacional, constante em lista "
            "de Resolução CAMEX."),
        QStringLiteral(
            "8 - Nacional, mercadoria ou bem com Conteúdo de Importação superior a 70% (setenta por "
            "cento)."),
        QString(),
        QStringLiteral("TABELA B"),
        QString(),
        QStringLiteral("00 - tributada integralmente"),
        QStringLiteral("10 - tributada e com cobrança do ICMS por substituição tributária"),
        QStringLiteral("20 - com redução de base de cálculo"),
        QStringLiteral("30 - isenta ou não tributada e com cobrança do ICMS por substituição tributária"),
        QStringLiteral("40 - isenta"),
        QStringLiteral("41 - não tributada"),
        QStringLiteral("50 - com suspensão"),
        QStringLiteral("51 - com diferimento"),
        QStringLiteral("60 - ICMS cobrado anteriormente por substituição tributária"),
        QStringLiteral("70 - com redução da base de cálculo e cobrança do ICMS por substituição tributária"),
        QStringLiteral("90 - outras")}
        .join('\n');
}

QVariantMap CamposDoPadrao(const TPadraoImposto& p) {
    bool numero = false;
    const int cfopFora = p.CFOP_FORA.trimmed().toInt(&numero);
    // The DENTRO values fill the plain columns and the FORA values the EXTERNO ones. CFOP_FORA
    // becomes an integer, so " 6102 " gives 6102, while blank or non-numeric text gives 6202.
    return {{"CFOP", p.CFOP_DENTRO},
            {"CFOP_EXTERNO", numero ? cfopFora : 6202},
            {"CSTICMS", p.CST_DENTRO},
            {"CST_EXTERNO", p.CST_FORA},
            {"CSOSN", p.CSOSN_DENTRO},
            {"CSOSN_EXTERNO", p.CSOSN_FORA},
            {"ALIQ_ICM", p.ALIQ_ICMS_P_DENTRO},
            {"ALIQ_ICMS_EXTERNO", p.ALIQ_ICMS_P_FORA},
            {"CSTIPI", p.CSTIPI}};
}

// Position and code agree only up to 10; 99 stands at index 11, so an index cannot serve as the
// code.
const QStringList& TiposItem() {
    static const QStringList l{QStringLiteral("00-MERCADORIA PARA REVENDA"),
                               QStringLiteral("01-MATÉRIA PRIMA "),
                               QStringLiteral("02-EMBALAGEM"),
                               QStringLiteral("03-PRODUTO EM PROCESSO"),
                               QStringLiteral("04-PRODUTO ACABADO"),
                               QStringLiteral("05-SUBPRODUTO"),
                               QStringLiteral("06-PRODUTO INTERMEDIÁRIO"),
                               QStringLiteral("07-MATERIAL DE USO/CONSUMO"),
                               QStringLiteral("08-ATIVO IMOBILIZADO"),
                               QStringLiteral("09-SERVIÇOS"),
                               QStringLiteral("10-OUTROS INSUMOS"),
                               QStringLiteral("99-OUTROS")};
    return l;
}

} // namespace qelt::registers
