#include "pos/venda/ServicoComandosVenda.h"

#include "core/DireitosServicos.h"
#include "core/ServicoUsuarios.h"
#include "dfe/nfce/LinhasNFCe.h"
#include "finance/ContasCaixa.h"
#include "finance/Titulos.h"
#include "pos/venda/EstoqueItensVenda.h"
#include "pos/venda/VendaAberta.h"

#include "platform/brasil/Dinheiro.h"
#include "platform/data/Chaves.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "pos/venda/ServicoVenda.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <QTime>

namespace qelt::pos {

namespace {

QSqlQuery consultaComando(data::TConnection& banco, const QString& sql, const QVariantMap& params = {}) {
    return data::ExecQuery(banco, sql, params);
}

QString horaComando(const core::TSessao& sessao) {
    return sessao.Hora().toString("hh:mm:ss");
}

} // namespace

TServicoComandosVenda::TServicoComandosVenda(core::TSessao sessao) : sessao_(std::move(sessao)) {}

QString TServicoComandosVenda::AvisoNfce(int venda, TModoAvisoNfce modo) const {
    if (venda <= 0) return {};
    QSqlQuery q = consultaComando(sessao_.Banco(),
                                  "select NUMERO, SITUACAO, CHAVE from nfce_master where fk_venda=:venda",
                                  {{"venda", venda}});
    if (!data::ProximaLinha(q)) return {};
    const QVariant situacao = q.value(1);
    const QString s = situacao.toString();
    const bool avisa =
        modo == TModoAvisoNfce::CancelaVenda ? !situacao.isNull() && s != "C" : s != "C" && s != "O";
    if (!avisa) return {};
    // authorised, issued offline, duplicate or denied: the number is taken by a real document
    // an "O" row keyed for the online road is a refused attempt, not a document handed over
    const QString chave = q.value(2).toString().trimmed();
    const bool offline = s == "O" && (chave.size() != 44 || chave.at(34) == u'9');
    const bool emitida = s == "T" || offline || s == "D" || s == "X";
    if (!emitida)
        return "Existe NFC-e desta venda que não foi emitida: a tentativa falhou e nada foi autorizado nem "
               "emitido em contingência.\r\nNúmero NFCe...:" +
               q.value(0).toString();
    return "Existe NFC-e emitida para esta venda!\r\nNúmero NFCe...:" + q.value(0).toString();
}

void TServicoComandosVenda::RemoveItem(const TRemocaoItem& r) {
    data::TConnection& banco = sessao_.Banco();
    QSqlQuery i = consultaComando(
        banco,
        "SELECT vd.FKVENDA, vd.ID_PRODUTO, vd.QTD, vm.FK_USUARIO, COALESCE(vd.DESCONTO_ITEM, 0) "
        "FROM VENDAS_DETALHE vd LEFT JOIN VENDAS_MASTER vm ON vm.CODIGO = vd.FKVENDA WHERE "
        "vd.CODIGO = :C",
        {{"C", r.Item}});
    if (!data::ProximaLinha(i)) return;
    const int venda = i.value(0).toInt();
    const QString produto = i.value(1).toString();
    const double qtd = i.value(2).toDouble();
    const QVariant usuario = i.value(3);
    const double descontoItem = i.value(4).toDouble();
    // The log row names a removal that happened: it is stored with it, not before it.
    data::TTransactionGuard guarda(banco);
    core::RegistraLog(banco, {QStringLiteral("PDV"), QStringLiteral("CANCELAMENTO"), usuario,
                              r.Operador + " - CANCELAMENTO", produto, qtd, horaComando(sessao_)});
    TServicoVenda venda_(sessao_);
    venda_.RemoveItem(r.Item);
    const double soma =
        data::ExecScalar(banco, "SELECT SUM(VALOR_ITEM) FROM VENDAS_DETALHE WHERE FKVENDA = :V",
                         {{"V", venda}})
            .toDouble();
    // The sale's discount holds its items' own discounts: the removed item's goes with it; a sale
    // from a quote or service order keeps what it brought.
    const double descontoItens =
        data::ExecScalar(banco,
                         "SELECT COALESCE(SUM(DESCONTO_ITEM), 0) FROM VENDAS_DETALHE WHERE FKVENDA = :V",
                         {{"V", venda}})
            .toDouble();
    data::ExecStatement(banco,
                        "UPDATE VENDAS_MASTER SET SUBTOTAL = :S, DESCONTO = CASE WHEN COALESCE(FK_OS, 0) = 0 "
                        "AND COALESCE(FKORCAMENTO, 0) = 0 THEN :DI ELSE COALESCE(DESCONTO, 0) - :DR END "
                        "WHERE CODIGO = :V",
                        {{"S", soma}, {"DI", descontoItens}, {"DR", descontoItem}, {"V", venda}});
    venda_.TotaisVenda(venda);
    guarda.Commit();
}

bool TServicoComandosVenda::DescontoAcimaDoMaximo(double percentual, double maximo) {
    return maximo > 0 && percentual > maximo;
}

bool TServicoComandosVenda::DescontoItem(int item, double percentual, double valor) {
    data::TConnection& banco = sessao_.Banco();
    QSqlQuery i =
        consultaComando(banco,
                        "SELECT FKVENDA, PRECO, COALESCE(VALOR_ITEM, 0), COALESCE(DESCONTO_ITEM, 0), "
                        "COALESCE(ACRESCIMO, 0) FROM VENDAS_DETALHE WHERE CODIGO = :C",
                        {{"C", item}});
    if (!data::ProximaLinha(i)) return false;
    const int venda = i.value(0).toInt();
    const double preco = i.value(1).toDouble(), bruto = i.value(2).toDouble(),
                 anterior = i.value(3).toDouble(), acrescimo = i.value(4).toDouble();
    if (valor <= 0 || qFuzzyCompare(valor, preco)) return false;
    exigeVendaDoUsuario(venda);
    const double desconto = br::ArredondaReais(valor);
    // a discount above the item would take the sale's total down with it
    if (br::Centavos(desconto) > br::Centavos(bruto))
        throw Exception(
            QStringLiteral("Desconto maior que o valor do item (R$ %1)!").arg(br::FormataReais(bruto)));
    data::TTransactionGuard guarda(banco);
    TravaVendaAberta(banco, venda);
    // The item keeps its price times quantity (VALOR_ITEM): the discount is its own column, the
    // note's vDesc, and part of the sale's discount. A new discount replaces the last one.
    data::ExecStatement(banco,
                        "UPDATE VENDAS_DETALHE SET VDESCONTO = :VD, DESCONTO_ITEM = :DI, PDESCONTO = :PD, "
                        "TOTAL = :T WHERE CODIGO = :C",
                        {{"VD", desconto},
                         {"DI", desconto},
                         {"PD", percentual},
                         {"T", br::ArredondaReais(bruto - desconto + acrescimo)},
                         {"C", item}});
    data::ExecStatement(banco,
                        "UPDATE VENDAS_MASTER SET DESCONTO = COALESCE(DESCONTO, 0) + :D WHERE CODIGO = :V",
                        {{"D", br::ArredondaReais(desconto - anterior)}, {"V", venda}});
    TServicoVenda(sessao_).TotaisVenda(venda);
    guarda.Commit();
    return true;
}

void TServicoComandosVenda::moveEstoque(int venda, const QString& tipo) {
    data::TConnection& banco = sessao_.Banco();
    // Only a sale whose items hold stock gives it back, and the flag follows so that no later
    // reversal (a restore elsewhere, then a cancel) gives it back twice. Taking it again is for
    // a sale whose stock was given back ("N"), or one frozen before the flag followed ("S").
    const QString baixado =
        data::ExecScalar(banco, "SELECT ESTOQUE_BAIXADO FROM VENDAS_MASTER WHERE CODIGO = :V", {{"V", venda}})
            .toString();
    if (tipo == "E" ? baixado != "S" : baixado != "S" && baixado != "N") return;
    data::ExecStatement(banco, "UPDATE VENDAS_MASTER SET ESTOQUE_BAIXADO = :B WHERE CODIGO = :V",
                        {{"B", tipo == "E" ? QStringLiteral("N") : QStringLiteral("S")}, {"V", venda}});
    MoveEstoqueItensVenda(sessao_, venda, tipo, false);
}

void TServicoComandosVenda::exigeVendaDoUsuario(int venda) const {
    // another user's sale is his to end or change, or a supervisor's (a sale no longer there is
    // nobody's: nothing of it is written)
    const QVariantMap v = data::ExecRow(
        sessao_.Banco(), "SELECT FK_USUARIO FROM VENDAS_MASTER WHERE CODIGO = :V", {{"V", venda}});
    if (v.isEmpty()) return;
    const QVariant dono = v.value("FK_USUARIO");
    if (dono.isNull() || dono.toInt() != sessao_.Usuario)
        core::ExigeDireito(sessao_, QStringLiteral("Venda.CancelaDeOutroUsuario"));
}

void TServicoComandosVenda::exigeSemNfce(int venda) const {
    // an authorised or contingency note is a document of record: only its fiscal cancellation
    // undoes it, and a duplicate may be one the authority holds. An "O" whose key is no
    // contingency one (tpEmis 9) is an online attempt the authority refused: its number is voided
    // when the sale is cancelled.
    const QVariantMap n =
        data::ExecRow(sessao_.Banco(),
                      "SELECT FIRST 1 NUMERO, SITUACAO, CHAVE FROM NFCE_MASTER WHERE FK_VENDA = :V AND "
                      "SITUACAO IN ('T', 'O', 'D') ORDER BY CODIGO DESC",
                      {{"V", venda}});
    const QString chave = n.value("CHAVE").toString().trimmed();
    const bool recusada = n.value("SITUACAO").toString().trimmed() == QLatin1String("O") &&
                          !(chave.size() == 44 && chave.at(34) == u'9');
    if (!n.isEmpty() && !recusada)
        throw EVendaComNfce(QStringLiteral("A venda %1 tem a NFC-e %2 emitida: cancele a NFC-e pela lista de "
                                           "NFC-e antes. Nada foi alterado.")
                                .arg(venda)
                                .arg(n.value("NUMERO").toString()));
}

QString TServicoComandosVenda::MensagemSemEntregador() {
    return QStringLiteral("Informe o entregador do pedido no quadro \"Entregador\" da tela de delivery "
                          "(botão \"...\"). Os entregadores são cadastrados em Pessoas › Entregador.");
}

QString TServicoComandosVenda::MensagemNumeroAInutilizar(int numero) {
    return QStringLiteral("A NFC-e nº %1 desta venda não foi autorizada: o número fica para inutilizar em "
                          "Fiscal › Listar NFC-e, aba Gravados, F3 Inutilizar.")
        .arg(numero);
}

int TServicoComandosVenda::EncerraVenda(int venda, TDestinoVenda destino, const QVariant& mesa) {
    int aInutilizar = 0;
    data::TConnection& banco = sessao_.Banco();
    exigeVendaDoUsuario(venda);
    {
        data::TTransactionGuard guarda(banco);
        QSqlQuery v = consultaComando(
            banco, "SELECT FEZ_TROCA, SITUACAO FROM VENDAS_MASTER WHERE CODIGO = :V", {{"V", venda}});
        if (data::ProximaLinha(v)) {
            const QString troca = v.value(0).toString();
            const QString situacao = v.value(1).toString().trimmed();
            // A finished sale is cancelled through the sales list (its fiscal road and right); a
            // frozen or pre-sale is only what an open one becomes.
            if (situacao == QLatin1String("F") ||
                (destino != TDestinoVenda::Cancelada && situacao != QLatin1String("X")))
                throw EVendaEncerrada(venda, situacao);
            exigeSemNfce(venda);
            if (situacao == QLatin1String("X")) TravaVendaAberta(banco, venda);
            finance::TServicoTitulos(sessao_).EstornaVenda(venda);
            const char* situacaoNova = destino == TDestinoVenda::Cancelada   ? "C"
                                       : destino == TDestinoVenda::Orcamento ? "O"
                                                                             : "A";
            data::ExecStatement(
                banco, "UPDATE VENDAS_MASTER SET SITUACAO = :S, HORA = :H WHERE CODIGO = :V",
                {{"S", QString::fromLatin1(situacaoNova)}, {"H", horaComando(sessao_)}, {"V", venda}});
            if (destino == TDestinoVenda::Cancelada && troca == "S")
                data::ExecStatement(banco, "delete from TROCA_PDV where FK_VENDA=:id", {{"id", venda}});
            moveEstoque(venda, "E");
            if (destino == TDestinoVenda::Cancelada) aInutilizar = dfe::DeixaNFCeParaInutilizar(banco, venda);
        }
        if (!mesa.isNull() && mesa.toInt() > 0)
            data::ExecStatement(banco, "UPDATE MESAS SET SITUACAO = 'L' WHERE CODIGO = :M",
                                {{"M", mesa.toInt()}});
        guarda.Commit();
    }
    return aInutilizar;
}

void TServicoComandosVenda::RetomaVenda(int venda) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guarda(banco);
    moveEstoque(venda, "S");
    data::ExecStatement(banco,
                        "UPDATE VENDAS_MASTER SET DATA_EMISSAO = :D, DATA_SAIDA = :D2 WHERE CODIGO = :V",
                        {{"D", sessao_.Hoje()}, {"D2", sessao_.Hoje()}, {"V", venda}});
    guarda.Commit();
}

int TServicoComandosVenda::NovaTroca(int venda, int lote, int operador) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guarda(banco);
    const int codigo = data::ProximaChave(banco, "GEN_TROCA_PDV_ID", "TROCA_PDV");
    data::ExecStatement(
        banco,
        "INSERT INTO TROCA_PDV (CODIGO, DATE_TROCA, HORA_TROCA, FK_VENDA, LOTE_PDV, OPERADOR) VALUES "
        "(:C, :D, :H, :V, :L, :O)",
        {{"C", codigo},
         {"D", sessao_.Hoje()},
         {"H", horaComando(sessao_)},
         {"V", venda},
         {"L", lote},
         {"O", operador}});
    guarda.Commit();
    return codigo;
}

void TServicoComandosVenda::DefineVendedor(int venda, int vendedor) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guarda(banco);
    data::ExecStatement(banco, "UPDATE VENDAS_MASTER SET FK_VENDEDOR = :F WHERE CODIGO = :V",
                        {{"F", vendedor}, {"V", venda}});
    guarda.Commit();
}

int TServicoComandosVenda::RepreciaTabela(int venda, int tabela) {
    // Only tables 1 and 2 have a price column; any other keeps the prices rather than 0.
    if (tabela != 1 && tabela != 2) return 0;
    data::TConnection& banco = sessao_.Banco();
    const QString coluna = tabela == 2 ? QStringLiteral("PR_VENDA_PRAZO") : QStringLiteral("PR_VENDA");
    QSqlQuery q = consultaComando(banco,
                                  "SELECT vd.CODIGO, vd.QTD, p." + coluna +
                                      ", p.PRECO_VARIAVEL FROM VENDAS_DETALHE vd LEFT JOIN PRODUTO p ON "
                                      "p.CODIGO = vd.ID_PRODUTO WHERE vd.FkVenda = :Ven ORDER BY vd.CODIGO",
                                  {{"Ven", venda}});
    struct Linha {
        int Codigo;
        double Qtd, Preco;
    };
    QList<Linha> linhas;
    while (data::ProximaLinha(q))
        if (q.value(3).toString() != "S")
            linhas << Linha{q.value(0).toInt(), q.value(1).toDouble(), q.value(2).toDouble()};
    if (linhas.isEmpty()) return 0;
    data::TTransactionGuard guarda(banco);
    for (const Linha& l : linhas) {
        const double preco = br::ArredondaQuatroCasas(l.Preco); // currency, four decimals
        data::ExecStatement(
            banco, "UPDATE VENDAS_DETALHE SET PRECO = :P, VALOR_ITEM = :V, TOTAL = :T WHERE CODIGO = :C",
            {{"P", preco}, {"V", l.Qtd * preco}, {"T", l.Qtd * preco}, {"C", l.Codigo}});
    }
    TServicoVenda(sessao_).TotaisVenda(venda);
    guarda.Commit();
    return int(linhas.size());
}

void TServicoComandosVenda::PreparaPagamento(const TPagamentoVenda& p) {
    data::TConnection& banco = sessao_.Banco();
    const QVariant padrao = data::ExecScalar(
        banco, "SELECT CLIENTE_PADRAO FROM VENDAS_PARAMETROS WHERE EMPRESA = :E", {{"E", sessao_.Empresa}});
    if (padrao.isNull())
        throw EPagamentoRecusado(
            QStringLiteral("Vá é em configurações e informe o código do cliente Consumidor Final!"));
    QSqlQuery v =
        consultaComando(banco,
                        "SELECT vm.FEZ_TROCA, vm.VALOR_TROCA, vm.TOTAL, vm.ID_CLIENTE, vm.NOME, p.RAZAO, "
                        "vm.FK_ENTREGADOR "
                        "FROM VENDAS_MASTER vm LEFT JOIN PESSOA p ON p.CODIGO = "
                        "vm.ID_CLIENTE WHERE vm.CODIGO = :V",
                        {{"V", p.Venda}});
    if (!data::ProximaLinha(v)) return;
    const double troca = v.value(1).toDouble(), total = v.value(2).toDouble();
    if (v.value(0).toString() == "S" && br::Centavos(troca) > br::Centavos(total))
        throw EPagamentoRecusado(QStringLiteral(
            "Para realizar a troca, o valor da venda precisa ser maior que os itens devolvidos!"));
    if (p.Delivery && v.value(3).toInt() == padrao.toInt())
        throw EPagamentoRecusado(QStringLiteral("Informe o Cliente!"));
    // the home delivery's note names who carries it: said before the payment, not by the refusal
    if (p.Delivery && v.value(6).toInt() <= 0) throw EPagamentoRecusado(MensagemSemEntregador());
    if (v.value(4).toString().isEmpty()) {
        data::TTransactionGuard guarda(banco);
        data::ExecStatement(banco, "UPDATE VENDAS_MASTER SET NOME = :N WHERE CODIGO = :V",
                            {{"N", v.value(5).toString().left(100)}, {"V", p.Venda}});
        guarda.Commit();
    }
}

void TServicoComandosVenda::PreparaFechamento(int venda, int lote, bool caixaAberto) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guarda(banco);
    // another terminal may have finished it: its paid lines are not emptied
    TravaVendaAberta(banco, venda);
    // nor is it paid into a till another terminal closed
    if (lote > 0) ExigeCaixaAberto(banco, sessao_.Lote == lote ? sessao_.Caixa : 0, lote);
    data::ExecStatement(banco,
                        "UPDATE VENDAS_MASTER SET LOTE=:LOTE WHERE CODIGO=:CODIGO AND COALESCE(LOTE, 0) = 0",
                        {{"LOTE", lote}, {"CODIGO", venda}});
    // Lines of an earlier, unfinished closing start again; lines paid through TEF or collected
    // by PIX keep theirs.
    data::ExecStatement(banco,
                        "update vendas_fpg set valor=0 where vendas_master=:codigo and FEZ_TEF='N' and "
                        "coalesce(FEZ_PIX,'N')='N'",
                        {{"codigo", venda}});
    if (caixaAberto)
        data::ExecStatement(
            banco, "UPDATE VENDAS_MASTER SET FK_VENDEDOR = 1 WHERE CODIGO = :V AND FK_VENDEDOR IS NULL",
            {{"V", venda}});
    guarda.Commit();
}

void TServicoComandosVenda::FechaCaixa(int caixa, int vendaAberta) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guarda(banco);
    if (vendaAberta > 0) finance::TServicoTitulos(sessao_).EstornaVenda(vendaAberta);
    finance::FechaContaCaixa(banco, caixa);
    guarda.Commit();
}

void TServicoComandosVenda::AbreTicketVenda(int venda, data::TQuery& cabecalho, data::TQuery& itens,
                                            data::TQuery& cliente) const {
    cabecalho.SetSQL(
        "SELECT vm.*, v.NOME AS VENDEDOR FROM VENDAS_MASTER vm LEFT JOIN VENDEDORES v ON v.CODIGO = "
        "vm.FK_VENDEDOR WHERE vm.CODIGO = :C");
    cabecalho.ParamByName("C").SetAsInteger(venda);
    cabecalho.Open();
    // The blank rows come from joins that match nothing, so they carry every column as null.
    itens.SetSQL(QStringLiteral(
                     "WITH RECURSIVE N (I) AS (SELECT 1 FROM RDB$DATABASE UNION ALL SELECT I + 1 FROM N "
                     "WHERE I < %1) "
                     "SELECT t.* FROM ("
                     "SELECT vd.*, p.DESCRICAO AS DESCRICAO_SL, 0 AS LINHA_EM_BRANCO FROM VENDAS_DETALHE vd "
                     "LEFT JOIN PRODUTO p ON p.CODIGO = vd.ID_PRODUTO WHERE vd.FKVENDA = :C "
                     "UNION ALL "
                     "SELECT vd.*, p.DESCRICAO, N.I FROM N LEFT JOIN VENDAS_DETALHE vd ON 1 = 0 "
                     "LEFT JOIN PRODUTO p ON 1 = 0 "
                     "WHERE N.I <= %1 - (SELECT COUNT(*) FROM VENDAS_DETALHE d WHERE d.FKVENDA = :C)"
                     ") t ORDER BY t.LINHA_EM_BRANCO, t.ITEM")
                     .arg(kLinhasMinimasTicket));
    itens.ParamByName("C").SetAsInteger(venda);
    itens.Open();
    cliente.SetSQL(
        "SELECT p.* FROM PESSOA p JOIN VENDAS_MASTER vm ON vm.ID_CLIENTE = p.CODIGO WHERE vm.CODIGO = "
        ":C");
    cliente.ParamByName("C").SetAsInteger(venda);
    cliente.Open();
}

} // namespace qelt::pos
