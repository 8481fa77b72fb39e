/*
 * Issues a sale's CF-e on the SAT device and records it in the database. EmiteCFeSAT is the outer
 * step and runs sequenciaSat, which checks the device, fills the document with PreencheCFeSAT,
 * sends it with EnviaCFeSAT, stores it with GravaCFeSAT and prints the extract. The TVizeSAT
 * passed along carries the document and the device's answer from one step to the next. The sale's
 * NFC-e rows must be stored before the filling starts. A refusal leaves as ECFeSat, a failed print
 * as EExtratoCFeSat.
 */
#include "pos/ServicoCFeSat.h"
#include "pos/ServicoNFCe.h"

#include "fiscal/core/tabelas/ConversaoDFe.h"
#include "fiscal/sat/VizeSAT.h"
#include "platform/brasil/Documentos.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "pos/ServicoFinalizaVenda.h"

#include <QRegularExpression>
#include <utility>

namespace qelt::pos {

namespace {

// Strips blanks, parentheses, commas, hyphens, dots and slashes: "123.456.789-00" becomes
// "12345678900". Other characters, letters included, stay.
QString limpaDocCFe(QString t) {
    static const QRegularExpression sinais(QStringLiteral("[ (),\\-./]"));
    return t.remove(sinais);
}

double numCFe(const data::TQuery& q, const char* campo) {
    return q.FieldByName(QLatin1String(campo)).AsFloat();
}

QString textoCFe(const data::TQuery& q, const char* campo) {
    return q.TextoCampo(QLatin1String(campo));
}

// "Código origem "X" inválida para o item "10 - ARROZ"".
QString msgItemCFe(const QString& inicio, const QString& codigo, const QString& meio, const QString& produto,
                   const QString& descricao) {
    return inicio + '"' + codigo + '"' + meio + '"' + produto + " - " + descricao + '"';
}

} // namespace

TServicoCFeSat::TServicoCFeSat(core::TSessao sessao, int lote) : sessao_(std::move(sessao)), lote_(lote) {}

// An item that fails a check throws midway and leaves sat.CFe partly filled; sequenciaSat then
// never reaches the send, and the next filling starts again from InicializaCFe.
void TServicoCFeSat::PreencheCFeSAT(fiscal::sat::TVizeSAT& sat, int venda, int idCaixa) const {
    using namespace fiscal;
    data::TConnection& banco = sessao_.Banco();
    data::TQuery m(&banco);
    // The highest CODIGO comes first, so m stands on the sale's latest NFC-e row.
    m.SetSQL(QStringLiteral("SELECT * FROM NFCE_MASTER\nWHERE\nFK_VENDA=:ID ORDER BY CODIGO DESC"));
    m.ParamByName("ID").SetAsInteger(venda);
    m.Open();
    data::TQuery d(&banco);
    d.SetSQL(QStringLiteral("SELECT ND.*, PRO.DESCRICAO FROM NFCE_DETALHE ND\nLEFT JOIN PRODUTO PRO ON "
                            "PRO.CODIGO=ND.ID_PRODUTO\nWHERE\nND.FKVENDA=:NFE ORDER BY ND.CODIGO"));
    // FKVENDA holds the NFC-e's own CODIGO here, not the sale's. Without a master row the lookup
    // uses 0, and an empty result is refused below before the component is touched.
    d.ParamByName("NFE").SetAsInteger(m.IsEmpty() ? 0 : m.FieldByName("CODIGO").AsInteger());
    d.Open();
    // Whatever CF-e the component still holds must not go out for this sale.
    if (d.IsEmpty())
        throw ECFeSat(QStringLiteral("Não Existe Produto Cadastrado Para Venda!\rVá na tela cadastro de "
                                     "produtos\r e marque a opção Permitir Venda"));
    data::TQuery v(&banco);
    v.SetSQL(QStringLiteral("SELECT CODIGO, ID_CLIENTE, CPF_NOTA, TOTAL, DINHEIRO FROM VENDAS_MASTER "
                            "WHERE CODIGO=:V"));
    v.ParamByName("V").SetAsInteger(venda);
    v.Open();
    // Decides below where the recipient comes from: a sale to this customer is a sale to an
    // unnamed consumer. A null setting reads as 0.
    const int clientePadrao =
        data::ExecScalar(banco, "SELECT CLIENTE_PADRAO FROM VENDAS_PARAMETROS WHERE EMPRESA=:E",
                         {{"E", sessao_.Empresa}})
            .toInt();
    // Failures inside this block reach the caller as ECFeSat; the queries above are outside it and
    // raise their own exceptions.
    try {
        sat.InicializaCFe();
        cfe::TCFe& c = sat.CFe;
        c.ide.numeroCaixa = idCaixa;
        if (v.FieldByName("ID_CLIENTE").AsInteger() == clientePadrao) {
            const QString cpf = limpaDocCFe(textoCFe(v, "CPF_NOTA"));
            // Fewer than nine characters after cleaning count as no document: "123" leaves the
            // field empty, an 11-digit CPF goes through.
            c.Dest.CNPJCPF = cpf.size() >= 9 ? cpf : QString();
            c.Dest.xNome = QStringLiteral("CONSUMIDOR FINAL");
        } else {
            // A named customer's document comes from the NFC-e row, not from the sale, and has no
            // length test.
            c.Dest.CNPJCPF = limpaDocCFe(textoCFe(m, "CPF_NOTA"));
            c.Dest.xNome = data::ExecScalar(banco, "SELECT RAZAO FROM PESSOA WHERE CODIGO=:ID",
                                            {{"ID", m.FieldByName("ID_CLIENTE").AsInteger()}})
                               .toString();
        }
        c.Entrega = {};

        // Chooses per item between CST with its rate and CSOSN, and whether the stored PIS and
        // COFINS codes are read at all.
        const bool normal = sat.Config.emit_cRegTrib == RTRegimeNormal;
        static const QRegularExpression naoDigito(QStringLiteral("\\D"));
        int n = 0;
        for (d.First(); !d.Eof(); d.Next()) {
            cfe::TDetCollectionItem& it = *c.Det.Add();
            // Counted here from 1, so the numbering has no gaps whatever the rows' CODIGO values
            // are.
            it.nItem = ++n;
            const QString produto = QString::number(d.FieldByName("ID_PRODUTO").AsInteger());
            const QString descricao = textoCFe(d, "DESCRICAO");
            // Only digits survive, so a text such as "SEM GTIN" becomes empty, skips the
            // validation and goes out as no barcode.
            const QString ean = textoCFe(d, "COD_BARRA").remove(naoDigito).trimmed();
            if (!ean.isEmpty()) {
                const QString erro = br::ValidarDocGTIN(ean);
                if (!erro.isEmpty()) throw ECFeSat(QStringLiteral("GTIN inválido: ") + erro);
            }
            it.Prod.cProd = produto;
            it.Prod.cEAN = ean;
            it.Prod.xProd = descricao;
            it.Prod.NCM = textoCFe(d, "NCM");
            it.Prod.CFOP = textoCFe(d, "CFOP");
            it.Prod.uCom = textoCFe(d, "UNIDADE");
            it.Prod.CEST.clear();
            // Truncation, not rounding, for the item's total: 1.235 x 9.99 = 12.33765 gives 12.33,
            // where rounding would give 12.34.
            it.Prod.indRegra = irTruncamento;
            it.Prod.qCom = numCFe(d, "QTD");
            it.Prod.vUnCom = numCFe(d, "PRECO");
            it.Prod.vDesc = numCFe(d, "VDESCONTO");
            it.Prod.vOutro = numCFe(d, "OUTROS");
            it.infAdProd.clear();

            // The first character is the origin and the next two the tax code: "060" splits into
            // "0" and "60".
            const QString cst = textoCFe(d, "CST");
            bool ok = false;
            // The origin is read from CST in both regimes, so an item described by CSOSN still
            // needs a CST with a valid first character.
            it.Imposto.ICMS.orig = StrToOrig(ok, cst.left(1));
            if (!ok)
                throw ECFeSat(msgItemCFe(QStringLiteral("Código origem "), cst.left(1),
                                         QStringLiteral(" inválida para o item "), produto, descricao));
            if (normal) {
                it.Imposto.ICMS.CST = StrToCSTICMS(ok, cst.mid(1, 2));
                if (!ok)
                    throw ECFeSat(msgItemCFe(QStringLiteral("Código do CST "), cst.mid(1, 2),
                                             QStringLiteral(" inválido para o item "), produto, descricao));
                it.Imposto.ICMS.pICMS = numCFe(d, "ALIQ_ICMS");
            } else {
                const QString csosn = textoCFe(d, "CSOSN");
                it.Imposto.ICMS.CSOSN = StrToCSOSNIcms(ok, csosn);
                if (!ok)
                    throw ECFeSat(msgItemCFe(QStringLiteral("Código do VSOSN "), csosn,
                                             QStringLiteral(" inválido para o item "), produto, descricao));
            }
            const bool csosn500 = textoCFe(d, "CSOSN").trimmed() == QLatin1String("500");
            // These items get fixed codes, so a blank CST_PIS or CST_COFINS stops the document
            // only for the remaining items of the normal regime.
            if (csosn500 || !normal) {
                it.Imposto.PIS.CST = pis49;
                it.Imposto.COFINS.CST = cof49;
            } else {
                const QString cstPis = textoCFe(d, "CST_PIS"), cstCofins = textoCFe(d, "CST_COFINS");
                it.Imposto.PIS.CST = StrToCSTPIS(ok, cstPis);
                if (!ok)
                    throw ECFeSat(msgItemCFe(QStringLiteral("Código CST do Pis "), cstPis,
                                             QStringLiteral(" inválido para o item "), produto, descricao));
                it.Imposto.COFINS.CST = StrToCSTCOFINS(ok, cstCofins);
                if (!ok)
                    throw ECFeSat(msgItemCFe(QStringLiteral("Código CST do Cofins "), cstCofins,
                                             QStringLiteral(" inválido para o item "), produto, descricao));
            }
            // The rates are stored as percentages and sent as fractions: 1.65 becomes 0.0165.
            // Without a positive rate the base is sent as 0 too, whatever the row holds.
            const double pis = numCFe(d, "ALIQ_PIS_ICMS"), cofins = numCFe(d, "ALIQ_COFINS_ICMS");
            it.Imposto.PIS.vBC = pis > 0 ? numCFe(d, "BASE_PIS_ICMS") : 0.0;
            it.Imposto.PIS.pPIS = pis > 0 ? pis / 100.0 : 0.0;
            it.Imposto.PIS.qBCProd = 0.0;
            it.Imposto.PIS.vAliqProd = 0.0;
            it.Imposto.COFINS.vBC = cofins > 0 ? numCFe(d, "BASE_COFINS_ICMS") : 0.0;
            it.Imposto.COFINS.pCOFINS = cofins > 0 ? cofins / 100.0 : 0.0;
            it.Imposto.COFINS.qBCProd = 0.0;
            it.Imposto.COFINS.vAliqProd = 0.0;
            it.Imposto.vItem12741 = numCFe(d, "TRIB_FED") + numCFe(d, "TRIB_EST") + numCFe(d, "TRIB_MUN");
        }
        c.Total.DescAcrEntr.vDescSubtot = numCFe(m, "DESCONTO");
        // Taken from the master row, not summed from the items above.
        c.Total.vCFeLei12741 = numCFe(m, "TRIB_FED") + numCFe(m, "TRIB_EST") + numCFe(m, "TRIB_MUN");

        // Compared in cents: the stored totals are decimals.
        const qint64 totalNota = qRound64(numCFe(m, "TOTAL") * 100),
                     totalVenda = qRound64(numCFe(v, "TOTAL") * 100);
        // When the totals differ, the sale's payment lines do not add up to this document, so one
        // cash payment of the note's total replaces them. A note of 80.00 in a sale of 100.00
        // compares 8000 with 10000 and goes out as 80.00 in cash.
        if (totalNota != totalVenda) {
            cfe::TMPCollectionItem& p = *c.Pagto.Add();
            p.cMP = mpDinheiro;
            p.vMP = numCFe(m, "TOTAL");
        } else {
            data::TQuery pg(&banco);
            pg.SetSQL(
                QStringLiteral("SELECT F.VALOR, FP.TIPO FROM VENDAS_FPG F LEFT JOIN FORMA_PAGAMENTO FP ON "
                               "FP.CODIGO=F.ID_FORMA WHERE F.VENDAS_MASTER=:V ORDER BY F.CODIGO"));
            pg.ParamByName("V").SetAsInteger(venda);
            pg.Open();
            // Set by the first cash line. Lines of 30.00 and 20.00 with DINHEIRO at 100.00 give a
            // single payment of 100.00.
            bool dinheiro = false;
            for (pg.First(); !pg.Eof(); pg.Next()) {
                const double valor = numCFe(pg, "VALOR");
                // Skipped before the cash flag is touched, so a zero cash line does not use up the
                // one cash payment.
                if (valor <= 0) continue;
                const QString tipo = textoCFe(pg, "TIPO").toUpper();
                // the cash handed over is the sale's one DINHEIRO, however many cash lines
                if (tipo == QLatin1String("D") && std::exchange(dinheiro, true)) continue;
                cfe::TMPCollectionItem& p = *c.Pagto.Add();
                p.vMP = valor;
                if (tipo == QLatin1String("D")) {
                    p.cMP = mpDinheiro;
                    p.vMP = numCFe(v, "DINHEIRO"); // the device computes the change
                } else if (tipo == QLatin1String("Q"))
                    p.cMP = mpCheque;
                else if (tipo == QLatin1String("C"))
                    p.cMP = mpCartaodeCredito;
                else if (tipo == QLatin1String("E"))
                    p.cMP = mpCartaodeDebito;
                else if (tipo == QLatin1String("F") || tipo == QLatin1String("X") ||
                         tipo == QLatin1String("N"))
                    p.cMP = mpCreditoLoja;
                else
                    p.cMP = mpOutros; // every paid line counts towards the CF-e's payment
            }
        }
    } catch (const ECFeSat&) {
        // Rethrown as it is, so the handlers below do not rebuild the item messages.
        throw;
    } catch (const Exception& e) {
        throw ECFeSat(e.Message());
    } catch (const std::exception& e) {
        throw ECFeSat(QString::fromUtf8(e.what()));
    }
}

// Covers only a send that raises; an answer that refuses the sale without raising is caught by the
// return code test in sequenciaSat.
void TServicoCFeSat::EnviaCFeSAT(fiscal::sat::TVizeSAT& sat) {
    // Reads sat.Resposta when called, after the failure, so the text ends with the answer held at
    // that moment.
    const auto falha = [&](const QString& msg) {
        return ECFeSat((QStringLiteral("Ocorreu o seguinte erro ao tentar enviar o CF-e:\r\n") + msg +
                        QStringLiteral("\r\n\r\n%1 - %2"))
                           .arg(sat.Resposta.codigoDeErro())
                           .arg(sat.Resposta.mensagemRetorno()));
    };
    try {
        sat.EnviarDadosVenda();
    } catch (const Exception& e) {
        throw falha(e.Message());
    } catch (const std::exception& e) {
        throw falha(QString::fromUtf8(e.what()));
    }
}

void TServicoCFeSat::sequenciaSat(fiscal::sat::TVizeSAT& sat, const TEmissaoCFeSat& e) {
    sat.DesInicializar();
    sat.Inicializar();
    // Tested before the filling, so a device whose answer lacks "8000" is sent no document.
    if (!sat.ConsultarSAT().contains(QLatin1String("8000"))) throw ECFeSat(sat.ConsultarSAT());
    PreencheCFeSAT(sat, e.Venda, e.IdCaixa);
    if (e.Progresso) e.Progresso();
    EnviaCFeSAT(sat);
    // Only 6000 counts as issued; nothing may be recorded for another code.
    if (sat.Resposta.codigoDeRetorno() != 6000)
        throw ECFeSat(
            QStringLiteral("%1 - %2").arg(sat.Resposta.codigoDeErro()).arg(sat.Resposta.mensagemRetorno()));
    // Recorded before the extract: the device has issued it whatever the printer does.
    static const QRegularExpression naoDigito(QStringLiteral("\\D"));
    // Keeps the digits of the ID alone. The copy matters: remove() edits in place, and the extract
    // is still to be printed from the component.
    const QString chave = QString(sat.CFe.infCFe.ID).remove(naoDigito);
    GravaCFeSAT(e.Venda, QString(), chave, QString::fromUtf8(sat.CFe.AsXMLString()), sat.CFe.ide.dhEmi,
                sat.CFe.ide.nCFe, sat.CFe.ide.nserieSAT);
    try {
        sat.ImprimirExtrato();
    } catch (const Exception& x) {
        // A type of its own tells the caller that the CF-e is issued and recorded and only the
        // paper failed; sending again would issue another one.
        throw EExtratoCFeSat(x.Message());
    } catch (const std::exception& x) {
        throw EExtratoCFeSat(QString::fromUtf8(x.what()));
    }
}

void TServicoCFeSat::EmiteCFeSAT(fiscal::sat::TVizeSAT& sat, const TEmissaoCFeSat& e) {
    // Comes first because the filling reads the rows it stores; without this callback they must
    // already exist.
    if (e.GravaNFCe) e.GravaNFCe();
    const bool antes = e.TipoAplicativo == QLatin1String("M");
    if (antes && e.ImprimeConfissao) e.ImprimeConfissao();
    sequenciaSat(sat, e);
    // Not reached when sequenciaSat throws, a failed extract included.
    if (!antes && e.ImprimeConfissao) e.ImprimeConfissao();
}

void TServicoCFeSat::GravaCFeSAT(int venda, const QString& protocolo, const QString& chave,
                                 const QString& xml, const QDateTime& emissao, int nCFe, int nserieSAT) {
    data::TConnection& banco = sessao_.Banco();
    // The note's data, the sale's finalization and the payment cleanup share this guard, so an
    // exception on the way leaves them uncommitted together.
    data::TTransactionGuard g(banco);
    const int codigo =
        data::ExecScalar(banco, "SELECT MAX(CODIGO) FROM NFCE_MASTER WHERE FK_VENDA=:V", {{"V", venda}})
            .toInt();
    // MAX over no rows is null and reads as 0, so a sale without an NFC-e row is refused before
    // anything is written.
    if (codigo <= 0) throw ECFeSat(QStringLiteral("Registro da NFC-e da venda não encontrado!"));
    TServicoNFCe(sessao_).GravaCFeSAT(venda, protocolo, chave, xml, emissao, QString::number(nCFe),
                                      QString::number(nserieSAT));
    TServicoFinalizaVenda(sessao_, lote_).FinalizaVendaNFCe(venda, QStringLiteral("S"), nCFe);
    TServicoFechaVenda(sessao_).ApagaPagamentosZerados(venda);
    g.Commit();
}

} // namespace qelt::pos
