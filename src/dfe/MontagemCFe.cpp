/*
 * Turns a stored coupon into the CF-e object held by the SAT component. PreencheCFe reads the
 * header and items, resets the component, then fills buyer, items, totals and payments in turn,
 * using the helpers above it. Problems with the stored data are raised as EMontagemCFe. Once the
 * reset is done an error leaves the object partly filled, so the caller must not send it after an
 * exception.
 */
#include "dfe/MontagemCFe.h"

#include "fiscal/core/tabelas/ConversaoDFe.h"
#include "fiscal/sat/VizeSAT.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/brasil/Documentos.h"
#include "platform/data/Query.h"

#include <QRegularExpression>
#include <utility>

namespace qelt::dfe {

namespace {

// The three readers turn a NULL column into an empty text or zero, so the code below can't tell a
// NULL from a stored zero.
QString Texto(const data::TQuery& q, const char* coluna) {
    const data::TField& f = q.FieldByName(QLatin1String(coluna));
    return f.IsNull() ? QString() : f.AsString();
}

double Numero(const data::TQuery& q, const char* coluna) {
    const data::TField& f = q.FieldByName(QLatin1String(coluna));
    return f.IsNull() ? 0.0 : f.AsFloat();
}

int Inteiro(const data::TQuery& q, const char* coluna) {
    const data::TField& f = q.FieldByName(QLatin1String(coluna));
    return f.IsNull() ? 0 : f.AsInteger();
}

// Strips punctuation from tax numbers: "123.456.789-09" becomes "12345678909".
QString SemSinais(QString t) {
    static const QRegularExpression sinais(QStringLiteral("[ (),\\-./]"));
    return t.remove(sinais);
}

// "Código origem "X" inválida para o item "10 - ARROZ"".
EMontagemCFe ErroItem(const QString& inicio, const QString& codigo, const QString& meio, int produto,
                      const QString& descricao) {
    return EMontagemCFe(inicio + u'"' + codigo + u'"' + meio + u'"' + QString::number(produto) +
                        QStringLiteral(" - ") + descricao + u'"');
}

// Fills one item from its row. The regime decides which tax codes are required, and a code the
// conversion tables don't know stops the whole coupon with a message naming the product.
void PreencheItem(fiscal::cfe::TDetCollectionItem& it, const data::TQuery& d, fiscal::TpcnRegTrib regime) {
    using namespace fiscal;
    static const QRegularExpression naoDigito(QStringLiteral("\\D"));
    const int produto = Inteiro(d, "ID_PRODUTO");
    const QString descricao = Texto(d, "DESCRICAO");
    const QString ean = Texto(d, "COD_BARRA").remove(naoDigito).trimmed();
    // A barcode with no digits counts as no GTIN and passes; one with digits must be valid or the
    // coupon stops.
    if (!ean.isEmpty()) {
        const QString erro = br::ValidarDocGTIN(ean);
        if (!erro.isEmpty()) throw EMontagemCFe(QStringLiteral("GTIN inválido: ") + erro);
    }
    it.Prod.cEAN = ean;
    it.Prod.cProd = QString::number(produto);
    it.Prod.xProd = descricao;
    it.Prod.NCM = Texto(d, "NCM");
    it.Prod.CFOP = Texto(d, "CFOP");
    it.Prod.CEST.clear();
    it.Prod.uCom = Texto(d, "UNIDADE");
    // Line amounts are cut to the cent, not rounded: 0.335 x 9.99 = 3.34665 gives 3.34, where
    // rounding would give 3.35.
    it.Prod.indRegra = irTruncamento;
    it.Prod.qCom = Numero(d, "QTD");
    it.Prod.vUnCom = Numero(d, "PRECO");
    it.Prod.vDesc = Numero(d, "VDESCONTO");
    it.Prod.vOutro = Numero(d, "OUTROS");
    it.infAdProd.clear();

    // The stored CST holds the origin in its first character and the situation in the next two:
    // "060" is origin 0, situation 60. The origin is read from here under every regime, so CST has
    // to be filled even where CSOSN is used.
    const QString cst = Texto(d, "CST");
    bool ok = false;
    it.Imposto.ICMS.orig = StrToOrig(ok, cst.left(1));
    if (!ok)
        throw ErroItem(QStringLiteral("Código origem "), cst.left(1),
                       QStringLiteral(" inválida para o item "), produto, descricao);
    // Any regime other than the normal one takes the CSOSN path, which sets no ICMS rate.
    const bool normal = regime == RTRegimeNormal;
    if (normal) {
        it.Imposto.ICMS.CST = StrToCSTICMS(ok, cst.mid(1, 2));
        if (!ok)
            throw ErroItem(QStringLiteral("Código do CST "), cst.mid(1, 2),
                           QStringLiteral(" inválido para o item "), produto, descricao);
        it.Imposto.ICMS.pICMS = Numero(d, "ALIQ_ICMS");
    } else {
        const QString csosn = Texto(d, "CSOSN");
        it.Imposto.ICMS.CSOSN = StrToCSOSNIcms(ok, csosn);
        if (!ok)
            throw ErroItem(QStringLiteral("Código do VSOSN "), csosn,
                           QStringLiteral(" inválido para o item "), produto, descricao);
    }
    // Simples Nacional always gets 49 for both taxes, and the stored codes aren't looked at. A
    // further regime gets it only with CSOSN 500; otherwise, as in the normal regime, CST_PIS and
    // CST_COFINS must hold valid codes.
    if ((!normal && it.Imposto.ICMS.CSOSN == csosn500) || regime == RTSimplesNacional) {
        it.Imposto.PIS.CST = pis49;
        it.Imposto.COFINS.CST = cof49;
    } else {
        const QString cstPis = Texto(d, "CST_PIS");
        it.Imposto.PIS.CST = StrToCSTPIS(ok, cstPis);
        if (!ok)
            throw ErroItem(QStringLiteral("Código CST do Pis "), cstPis,
                           QStringLiteral(" inválido para o item "), produto, descricao);
        const QString cstCofins = Texto(d, "CST_COFINS");
        it.Imposto.COFINS.CST = StrToCSTCOFINS(ok, cstCofins);
        if (!ok)
            throw ErroItem(QStringLiteral("Código CST do Cofins "), cstCofins,
                           QStringLiteral(" inválido para o item "), produto, descricao);
    }
    // Rates are stored as percentages and sent as fractions: 1.65 becomes 0.0165. Without a
    // positive rate the base is zeroed too, so no base goes out without its rate. The per-quantity
    // fields stay at zero because only the percentage form is used.
    const double pis = Numero(d, "ALIQ_PIS_ICMS"), cofins = Numero(d, "ALIQ_COFINS_ICMS");
    it.Imposto.PIS.vBC = pis > 0 ? Numero(d, "BASE_PIS_ICMS") : 0.0;
    it.Imposto.PIS.pPIS = pis > 0 ? pis / 100.0 : 0.0;
    it.Imposto.PIS.qBCProd = 0.0;
    it.Imposto.PIS.vAliqProd = 0.0;
    it.Imposto.COFINS.vBC = cofins > 0 ? Numero(d, "BASE_COFINS_ICMS") : 0.0;
    it.Imposto.COFINS.pCOFINS = cofins > 0 ? cofins / 100.0 : 0.0;
    it.Imposto.COFINS.qBCProd = 0.0;
    it.Imposto.COFINS.vAliqProd = 0.0;
    it.Imposto.vItem12741 = Numero(d, "TRIB_FED") + Numero(d, "TRIB_EST") + Numero(d, "TRIB_MUN");
}

// Compares capitals only, so the caller converts the type first. A payment line whose method is
// gone arrives as an empty text and falls to mpOutros.
fiscal::TpcnCodigoMP MeioDePagamento(const QString& tipo) {
    using namespace fiscal;
    if (tipo == QLatin1String("D")) return mpDinheiro;
    if (tipo == QLatin1String("Q")) return mpCheque;
    if (tipo == QLatin1String("C")) return mpCartaodeCredito;
    if (tipo == QLatin1String("E")) return mpCartaodeDebito;
    if (tipo == QLatin1String("F") || tipo == QLatin1String("N") || tipo == QLatin1String("X"))
        return mpCreditoLoja;
    // every paid line counts towards the coupon's payment, or the device refuses the coupon
    return mpOutros;
}

// One entry a paid line, the cash handed over (DINHEIRO) once however many cash lines; a note
// whose total is not the reference's gets one cash entry of its own total.
void PreenchePagamentos(data::TConnection& banco, fiscal::cfe::TCFe& c, int venda, double totalNota,
                        const TReferenciaCFe& ref) {
    using namespace fiscal;
    // When the coupon is its own reference both totals come from the same row, so this branch is
    // for a sale whose total differs from the note's.
    if (br::Centavos(totalNota) != br::Centavos(ref.Total)) { // the stored totals are decimals
        cfe::TMPCollectionItem& p = *c.Pagto.Add();
        p.cMP = mpDinheiro;
        p.vMP = totalNota;
        return;
    }
    data::TQuery pg(&banco);
    pg.SetSQL(QStringLiteral("SELECT F.VALOR, FP.TIPO FROM VENDAS_FPG F LEFT JOIN FORMA_PAGAMENTO FP ON "
                             "FP.CODIGO = F.ID_FORMA WHERE F.VENDAS_MASTER = :V ORDER BY F.CODIGO"));
    pg.ParamByName(QStringLiteral("V")).SetAsInteger(venda);
    pg.Open();
    bool dinheiro = false;
    for (pg.First(); !pg.Eof(); pg.Next()) {
        const double valor = Numero(pg, "VALOR");
        // Lines of zero or less get no entry, so a sale without any positive line leaves the
        // payment list empty.
        if (valor <= 0) continue;
        const TpcnCodigoMP mp = MeioDePagamento(Texto(pg, "TIPO").toUpper());
        // std::exchange returns the old flag and sets it, so the first cash line passes and later
        // ones are skipped. Cash lines of 20 and 30 with ref.Dinheiro at 60 give one entry of 60.
        // The test on mp comes first so that a card line doesn't set the flag.
        if (mp == mpDinheiro && std::exchange(dinheiro, true)) continue;
        cfe::TMPCollectionItem& p = *c.Pagto.Add();
        p.cMP = mp;
        p.vMP = mp == mpDinheiro ? ref.Dinheiro : valor; // the device computes the change
    }
}

} // namespace

void PreencheCFe(data::TConnection& banco, int empresa, fiscal::sat::TVizeSAT& sat, int nfce, int caixa,
                 const TReferenciaCFe* referencia) {
    using namespace fiscal;
    data::TQuery m(&banco);
    m.SetSQL(QStringLiteral("SELECT * FROM NFCE_MASTER WHERE CODIGO = :ID"));
    m.ParamByName(QStringLiteral("ID")).SetAsInteger(nfce);
    m.Open();
    if (m.IsEmpty()) throw EMontagemCFe(QStringLiteral("Nenhum CF-e selecionado!"));
    data::TQuery d(&banco);
    // FKVENDA is matched with the note's code, not with the sale's. The left join keeps an item
    // whose product row is gone.
    d.SetSQL(QStringLiteral("SELECT ND.*, PRO.DESCRICAO FROM NFCE_DETALHE ND LEFT JOIN PRODUTO PRO ON "
                            "PRO.CODIGO = ND.ID_PRODUTO WHERE ND.FKVENDA = :NFE ORDER BY ND.CODIGO"));
    d.ParamByName(QStringLiteral("NFE")).SetAsInteger(nfce);
    d.Open();
    // whatever CF-e the component still holds must never go out under this note
    if (d.IsEmpty())
        throw EMontagemCFe(QStringLiteral("Não Existe Produto Cadastrado Para Venda!\rVá na tela cadastro de "
                                          "produtos\r e marque a opção Permitir Venda"));
    // Without a reference the coupon's own row supplies all four values.
    const TReferenciaCFe ref = referencia ? *referencia
                                          : TReferenciaCFe{Inteiro(m, "ID_CLIENTE"), Texto(m, "CPF_NOTA"),
                                                           Numero(m, "TOTAL"), Numero(m, "DINHEIRO")};
    // A null setting becomes 0, which then matches a reference whose customer is 0.
    const int clientePadrao =
        data::ExecScalar(banco, "SELECT CLIENTE_PADRAO FROM VENDAS_PARAMETROS WHERE EMPRESA = :E",
                         {{"E", empresa}})
            .toInt();

    // Must come before any field is set, since it starts a fresh CF-e. c refers to the component's
    // own object, so what is written below lands there with no copy back.
    sat.InicializaCFe();
    cfe::TCFe& c = sat.CFe;
    c.ide.numeroCaixa = caixa;
    if (ref.IdCliente == clientePadrao) {
        const QString cpf = SemSinais(ref.CpfNota);
        // Fewer than nine characters after stripping can't be a usable tax number, so the buyer
        // goes without one.
        c.Dest.CNPJCPF = cpf.size() >= 9 ? cpf : QString();
        c.Dest.xNome = QStringLiteral("CONSUMIDOR FINAL");
    } else {
        // For a registered customer both the tax number and the name come from the note, not from
        // the reference.
        c.Dest.CNPJCPF = SemSinais(Texto(m, "CPF_NOTA"));
        c.Dest.xNome = data::ExecScalar(banco, "SELECT RAZAO FROM PESSOA WHERE CODIGO = :ID",
                                        {{"ID", Inteiro(m, "ID_CLIENTE")}})
                           .toString();
    }
    c.Entrega = {};

    int n = 0;
    for (d.First(); !d.Eof(); d.Next()) {
        cfe::TDetCollectionItem& it = *c.Det.Add();
        // Items are numbered from 1 in the order of their stored codes.
        it.nItem = ++n;
        PreencheItem(it, d, sat.Config.emit_cRegTrib);
    }
    c.Total.DescAcrEntr.vDescSubtot = Numero(m, "DESCONTO");
    // The approximate tax total is the header's stored one, not a sum of the items' vItem12741, so
    // the two agree only as far as the stored rows do.
    c.Total.vCFeLei12741 = Numero(m, "TRIB_FED") + Numero(m, "TRIB_EST") + Numero(m, "TRIB_MUN");
    PreenchePagamentos(banco, c, Inteiro(m, "FK_VENDA"), Numero(m, "TOTAL"), ref);
}

} // namespace qelt::dfe
