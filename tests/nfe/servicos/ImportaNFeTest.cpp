/*
 * Runs the import of quotations, sales, returns, service orders, web orders and NFC-e into a note,
 * against a test database. Each test inserts source rows in SQL, creates a note through
 * TServicoNFe and hands that same service to TServicoImportaNFe. Results are then read back with
 * AbreNota, Itens or a query, so the assertions look at what was stored and not just at the note
 * in memory. Refusals are compared by message text, and in several tests the note's items are read
 * beforehand and must come out unchanged. Expected CFOPs depend on the recipient: customer 9 is in
 * PA like the company, customer 10 in SP.
 */
#include "nfe/ImportaNFe.h"
#include "NFeFixture.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VizeNFe.h"
#include "nfe/ServicoMontaNFe.h"
#include "orders/Orcamentos.h"
#include "purchases/DevolucaoCompra.h"
#include "support/Mensagem.h"

using namespace qelt;
using nfe::TFonteNFe;
using nfe::TLinhaNFe;
using nfe::TServicoImportaNFe;
using nfe::TServicoNFe;
using qelt::test::MensagemDe;

namespace {

// Serves both as the CHAVE of the stored NFC-e and as the REFERENCIA looked for afterwards, so the
// two sides compare the same text.
const QString kChaveNFCe = QStringLiteral("15260512345678000195650010000000071000000071");

class ImportaNFeFixture : public NFeFixture {
protected:
    // The base SetUp runs first because the UPDATE on PRODUTO changes just the rows that already
    // exist. A product inserted later by a test gets no bar code or CFOP from here and must bring
    // its own, as product 3 does.
    void SetUp() override {
        NFeFixture::SetUp();
        orders::RegistraMarcasImportacao();
        // 6202 and 6929 are codes that notes to SP must end up with in the tests below. An import
        // that needs a CFOP with no active row is refused, as FalhaNoMeioDesfazCabecalhoEItens
        // shows.
        for (int cfop : {6929, 5202, 6202})
            Exec("INSERT INTO CFOP (CODIGO, DESCRICAO, ATIVO) VALUES (:C, :D, 'S')",
                 {{"C", cfop}, {"D", QString::number(cfop)}});
        // The bar code is derived from the product's code, so 7892 in an expected line proves that
        // product 2 supplied it. Different internal and external CFOPs let the tests see which of
        // the two was taken.
        Exec("UPDATE PRODUTO SET CODBARRA = '789' || CODIGO, CFOP = '5102', CFOP_EXTERNO = 6102");
    }
    // The items of the note as "product x quantity x price = total", in ITEM order.
    QStringList Itens(int nota) {
        data::TQuery q(conn.get());
        q.SetSQL("SELECT ITEM, ID_PRODUTO, QTD, PRECO, TOTAL, EVENDA, COD_BARRA, CFOP FROM NFE_DETALHE "
                 "WHERE FKNFE = :N ORDER BY ITEM");
        q.ParamByName("N").Value = nota;
        q.Open();
        QStringList r;
        // One line per item, so a whole note compares in a single EXPECT_EQ. "1:2x3x4=12 S 7892
        // 6102" reads as item 1, product 2, quantity 3, price 4, total 12, EVENDA S, bar code 7892
        // and CFOP 6102. The numbers print in Qt's short form, which drops trailing zeros: 12.0
        // becomes "12".
        for (; !q.Eof(); q.Next())
            r << QStringLiteral("%1:%2x%3x%4=%5 %6 %7 %8")
                     .arg(q.FieldByName("ITEM").AsInteger())
                     .arg(q.FieldByName("ID_PRODUTO").AsInteger())
                     .arg(q.FieldByName("QTD").AsFloat())
                     .arg(q.FieldByName("PRECO").AsFloat())
                     .arg(q.FieldByName("TOTAL").AsFloat())
                     .arg(q.FieldByName("EVENDA").AsString(), q.FieldByName("COD_BARRA").AsString(),
                          q.FieldByName("CFOP").AsString());
        return r;
    }
    // The seller is derived from the sale, codigo + 20, so sale 6 must show seller 26 on the note.
    // TOTAL is a fixed 100 whatever the items add up to; a test that filters by total has to
    // update it.
    void Venda(int codigo, int cliente, double desconto, const QString& situacao = "F") {
        Exec("INSERT INTO VENDAS_MASTER (CODIGO, FKEMPRESA, DATA_EMISSAO, SITUACAO, FK_VENDEDOR, ID_CLIENTE, "
             "DESCONTO, TOTAL) VALUES (:C, 1, CURRENT_DATE, :S, :V, :K, :D, 100)",
             {{"C", codigo}, {"S", situacao}, {"V", codigo + 20}, {"K", cliente}, {"D", desconto}});
    }
    // The key is venda * 100 + item, so item 2 of sale 6 is row 602, and a test can update a row
    // by that number. Keys stay distinct while a sale has fewer than 100 items. VALOR_ITEM is not
    // filled here.
    void ItemVenda(int venda, int item, int produto, double qtd, double preco, const QString& sit = "N") {
        Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, PRECO, SITUACAO) VALUES "
             "(:K, :V, :I, :P, :Q, :R, :S)",
             {{"K", venda * 100 + item},
              {"V", venda},
              {"I", item},
              {"P", produto},
              {"Q", qtd},
              {"R", preco},
              {"S", sit}});
    }
};

} // namespace

// The six sources go one after another into the same note, so each expected item list also proves
// that the items of the previous import are gone.
TEST_F(ImportaNFeFixture, CadaFonteFechadaSubstituiOsItensEGravaOCabecalho) {
    Exec("INSERT INTO ORCAMENTO (CODIGO, SITUACAO, FKVENDEDOR, FK_CLIENTE) VALUES (5, 'F', 11, 10)");
    Exec("INSERT INTO ORCAMENTO_ITEM (CODIGO, FK_ORCAMENTO, FK_PRODUTO, QTD, PRECO) VALUES (1, 5, 2, 3, 4)");
    Venda(6, 10, 1.5);
    ItemVenda(6, 1, 2, 1, 4);
    ItemVenda(6, 2, 1, 2, 9, "C"); // a cancelled item stays out of the note
    Exec("INSERT INTO DEVOLUCA_COMPRA_M (CODIGO, SITUACAO, FK_FORNECEDOR) VALUES (7, 'F', 10)");
    Exec("INSERT INTO DEVOLUCAO_COMPRA_D (FK_DEVOLUCAO_COMPRA_M, ID_PRODUTO, QTD_DEVOLVIDA, PRECO) VALUES "
         "(7, 2, 5, 2)");
    Exec("INSERT INTO DEVOLUCAO_MASTER (CODIGO, SITUACAO, FK_CLIENTE) VALUES (8, 'F', 9)");
    Exec("INSERT INTO DEVOLUCAO_DETALHE (CODIGO, FK_DEVOLUCAO, FK_PRODUTO, QTD, PRECO) VALUES (1, 8, 1, 1, "
         "8)");
    Exec("INSERT INTO OS_MASTER (CODIGO, SITUACAO, FK_ATENDENDE, FK_CLIENTE) VALUES (9, 'F', 12, 9)");
    Exec("INSERT INTO OS_DETALHE (CODIGO, FK_OS_MASTER, FK_PRODUTO, QTD, PRECO) VALUES (1, 9, 1, 2, 7)");
    Exec("INSERT INTO PEDIDO_WEB (CODIGO, SITUACAO, FK_VENDEDOR, FK_CLIENTE) VALUES (10, 'F', 13, 10)");
    Exec("INSERT INTO PEDIDO_WEB_ITEM (CODIGO, FK_PEDIDO, FK_PRODUTO, QTD, PRECO) VALUES (1, 10, 2, 6, 1)");

    // The two returns are inserted without a seller, yet 1 is expected right after the sale left
    // 26, so the import writes a seller for them instead of keeping the last one. The discount
    // likewise has to go back from 1.5 to 0.
    struct Caso {
        TFonteNFe fonte;
        int numero;
        int vendedor, cliente;
        QString finalidade, movimento;
        double desconto;
        QStringList itens;
    };
    // the items of recipient 10 (SP) go as interstate operations (6xxx) from the PA company
    const std::vector<Caso> casos = {
        {TFonteNFe::Orcamento, 5, 11, 10, "0", "S", 0, {"1:2x3x4=12 S 7892 6102"}},
        {TFonteNFe::Venda, 6, 26, 10, "0", "S", 1.5, {"1:2x1x4=4 S 7892 6102"}},
        // the returns take their operation's code: to a supplier in SP, from a customer in PA
        {TFonteNFe::DevolucaoCompra, 7, 1, 10, "3", "S", 0, {"1:2x5x2=10 S 7892 6202"}},
        {TFonteNFe::DevolucaoVenda, 8, 1, 9, "3", "E", 0, {"1:1x1x8=8 S 7891 1202"}},
        // the note is still a customer's return: its items too, by the recipient's state
        {TFonteNFe::OrdemServico, 9, 12, 9, "3", "E", 0, {"1:1x2x7=14 S 7891 1202"}},
        {TFonteNFe::PedidoWeb, 10, 13, 10, "3", "E", 0, {"1:2x6x1=6 S 7892 2202"}},
    };
    TServicoNFe s(sessao);
    auto nota = NotaComItem(s);
    // Gives the quotation and the sale, which both expect "0", a known finality to start from.
    nota.Set("FINALIDADE", "0");
    TServicoImportaNFe imp(sessao, s);
    // The order of the cases matters. The service order and the web order expect finality "3" and
    // movement "E" because the customer's return before them left those values; moved ahead of it,
    // they would need other expectations, CFOPs included.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        imp.Importa(nota, c.fonte, c.numero);
        EXPECT_EQ(Itens(nota.I("CODIGO")), c.itens);
        const auto gravada = s.AbreNota(nota.I("CODIGO"));
        EXPECT_EQ(gravada.I("FK_VENDEDOR"), c.vendedor);
        EXPECT_EQ(gravada.I("ID_CLIENTE"), c.cliente);
        EXPECT_EQ(gravada.S("FINALIDADE"), c.finalidade);
        EXPECT_EQ(gravada.S("MOVIMENTO"), c.movimento);
        EXPECT_DOUBLE_EQ(gravada.N("DESCONTO"), c.desconto);
        // the totals follow the new items as if they had been typed
        double soma = 0;
        for (const auto& i : s.Itens(nota.I("CODIGO")))
            soma += i.N("TOTAL");
        // For sale 6 the one live item gives a subtotal of 4, and the discount of 1.5 leaves a
        // total of 2.5.
        EXPECT_DOUBLE_EQ(gravada.N("SUBTOTAL"), soma);
        EXPECT_DOUBLE_EQ(gravada.N("TOTAL"), soma - c.desconto);
    }
    // sources that do not write finality or movement leave the previous ones
    // nothing marks the sources, and a service order taken by its number stays closed
    EXPECT_EQ(Sql("SELECT SITUACAO FROM OS_MASTER WHERE CODIGO = 9").toString(), "F");
}

// A purchase return goes back to the supplier: the recipient is the supplier, the purchase's note
// is referenced, and the unit price paid (four places) is multiplied before any rounding.
TEST_F(ImportaNFeFixture, DevolucaoDeCompraVaiAoFornecedorComAChaveDaCompraEOPrecoPago) {
    const QString chave = QStringLiteral("42261206117473000150550010000463201000463207");
    Exec("INSERT INTO COMPRA (ID, EMPRESA, FORNECEDOR, STATUS, CHAVE, NR_NOTA) VALUES (40, 1, 10, 'F', :K, "
         "'46320')",
         {{"K", chave}});
    Exec(
        "INSERT INTO COMPRA_ITENS (ID, FK_COMPRA, ITEM, FK_PRODUTO, QTD, VL_UNITARIO) VALUES (401, 40, 1, 2, "
        "5, 17.146)");
    purchases::TServicoDevolucaoCompra devolucoes(sessao);
    purchases::TRegistro d = devolucoes.Nova();
    devolucoes.Importa(d, "40");
    const auto itens = devolucoes.Itens(d.I("CODIGO"));
    ASSERT_EQ(itens.size(), 1u);
    // The purchase had 5 units and the return is cut to 3, so a total of 51.44 also shows that the
    // note takes the returned quantity and not the purchased one.
    devolucoes.GravaItem(itens.front().I("CODIGO"), 3);
    // The return has to be closed before the note can import it; otherwise the import answers
    // "Devolução de Compra não está Fechada ou não existe!".
    devolucoes.Finaliza(d.I("CODIGO"));

    TServicoNFe s(sessao);
    auto nota = NotaComItem(s);
    TServicoImportaNFe(sessao, s).Importa(nota, TFonteNFe::DevolucaoCompra, d.I("CODIGO"));
    const auto gravada = s.AbreNota(nota.I("CODIGO"));
    EXPECT_EQ(gravada.I("ID_CLIENTE"), 10);
    EXPECT_EQ(gravada.S("FINALIDADE"), "3");
    const auto refs = s.Referencias(nota.I("CODIGO"));
    ASSERT_EQ(refs.size(), 1u);
    EXPECT_EQ(refs.front().S("REFERENCIA"), chave);
    const auto linhas = s.Itens(nota.I("CODIGO"));
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_DOUBLE_EQ(linhas.front().N("PRECO"), 17.146);
    EXPECT_DOUBLE_EQ(linhas.front().N("TOTAL"), 51.44); // 3 x 17,146 = 51,438, not 3 x 17,15
    EXPECT_DOUBLE_EQ(gravada.N("TOTAL"), 51.44);
    // importing it again keeps one reference
    TServicoImportaNFe(sessao, s).Importa(nota, TFonteNFe::DevolucaoCompra, d.I("CODIGO"));
    EXPECT_EQ(s.Referencias(nota.I("CODIGO")).size(), 1u);
}

// An item discount given at the sale is part of the item's value: the note carries it in its
// discount, so the note's total is the sale's (17,90 less 0,90 is 17,00), by number or by list.
TEST_F(ImportaNFeFixture, DescontoDoItemDaVendaChegaANota) {
    Venda(6, 10, 0.50);
    ItemVenda(6, 1, 2, 1, 17.90);
    ItemVenda(6, 2, 1, 2, 5.00);
    // The discount of an item is the gap between quantity × price and VALOR_ITEM. Row 601 gives
    // 17.90 - 17.00 = 0.90, and row 602 gives 2 × 5.00 - 10.00 = 0, so an item without a discount
    // adds nothing.
    Exec("UPDATE VENDAS_DETALHE SET VALOR_ITEM = 17.00 WHERE CODIGO = 601");
    Exec("UPDATE VENDAS_DETALHE SET VALOR_ITEM = 10.00 WHERE CODIGO = 602");
    TServicoNFe s(sessao);
    TServicoImportaNFe imp(sessao, s);
    for (const bool porLista : {false, true}) {
        SCOPED_TRACE(porLista);
        // A new note for each pass, so the result by list cannot lean on what the import by number
        // left behind.
        auto nota = NotaComItem(s);
        if (porLista)
            imp.ImportaVendas(nota, {6});
        else
            imp.Importa(nota, TFonteNFe::Venda, 6);
        const auto gravada = s.AbreNota(nota.I("CODIGO"));
        // The subtotal keeps the full prices, 17.90 + 10.00. The sale's own 0.50 and the item's
        // 0.90 meet in the header's discount of 1.40, which leaves 26.50.
        EXPECT_DOUBLE_EQ(gravada.N("SUBTOTAL"), 27.90);
        EXPECT_DOUBLE_EQ(gravada.N("DESCONTO"), 1.40);
        EXPECT_DOUBLE_EQ(gravada.N("TOTAL"), 26.50);
    }
}

// Covers both ways a source can be unusable: quotation 5 and sale 6 exist but are still open,
// while the other four sources have no row at all.
TEST_F(ImportaNFeFixture, FonteNaoFechadaOuAusenteDeixaANotaComoEstava) {
    Exec("INSERT INTO ORCAMENTO (CODIGO, SITUACAO, FKVENDEDOR, FK_CLIENTE) VALUES (5, 'A', 11, 10)");
    Venda(6, 10, 0, "A");
    TServicoNFe s(sessao);
    auto nota = NotaComItem(s);
    TServicoImportaNFe imp(sessao, s);
    const QStringList antes = Itens(nota.I("CODIGO"));
    const std::vector<std::pair<TFonteNFe, QString>> casos = {
        {TFonteNFe::Orcamento, "Orçamento não encontrado!"},
        {TFonteNFe::Venda, "Venda não está Fechada ou não existe!"},
        {TFonteNFe::DevolucaoCompra, "Devolução de Compra não está Fechada ou não existe!"},
        {TFonteNFe::DevolucaoVenda, "Devolução de Venda não está Fechada ou não existe!"},
        {TFonteNFe::OrdemServico, "O. S. não encontrada!"},
        {TFonteNFe::PedidoWeb, "Pedido Web não encontrada!"},
    };
    for (const auto& [fonte, texto] : casos) {
        EXPECT_EQ(MensagemDe([&] { imp.Importa(nota, fonte, fonte == TFonteNFe::Venda ? 6 : 5); }), texto);
        EXPECT_EQ(Itens(nota.I("CODIGO")), antes);
        // The quotation and the sale belong to customer 10, so a 9 here means that the header was
        // not touched before the refusal.
        EXPECT_EQ(s.AbreNota(nota.I("CODIGO")).I("ID_CLIENTE"), 9);
    }
}

// Both order rows carry product 2, and the refusal comes from its CFOP 5102, which is switched off
// below. The note must then hold its former items and recipient.
TEST_F(ImportaNFeFixture, FalhaNoMeioDesfazCabecalhoEItens) {
    // the second item's product is inactive: the posting refuses it after the first went in
    Exec("INSERT INTO PEDIDO_WEB (CODIGO, SITUACAO, FK_VENDEDOR, FK_CLIENTE) VALUES (3, 'F', 13, 10)");
    Exec("INSERT INTO PEDIDO_WEB_ITEM (CODIGO, FK_PEDIDO, FK_PRODUTO, QTD, PRECO) VALUES (1, 3, 2, 1, 1)");
    Exec("INSERT INTO PEDIDO_WEB_ITEM (CODIGO, FK_PEDIDO, FK_PRODUTO, QTD, PRECO) VALUES (2, 3, 2, 1, 1)");
    TServicoNFe s(sessao);
    auto nota = NotaComItem(s);
    const QStringList antes = Itens(nota.I("CODIGO"));
    // Switched off after NotaComItem has put its item on the note, so the inactive code is met by
    // the import and not while the note is being prepared.
    Exec("UPDATE CFOP SET ATIVO = 'N' WHERE CODIGO = 5102");
    TServicoImportaNFe imp(sessao, s);
    EXPECT_EQ(MensagemDe([&] { imp.Importa(nota, TFonteNFe::PedidoWeb, 3); }),
              "CFOP não encontrado!\rCadastre-o (ativo) em Fiscal > Outras Funções > CFOP.");
    EXPECT_EQ(Itens(nota.I("CODIGO")), antes);
    EXPECT_EQ(s.AbreNota(nota.I("CODIGO")).I("ID_CLIENTE"), 9);
    // The caller's note object has to keep customer 9 as well as the stored row; otherwise a later
    // save could write the recipient of an import that was undone.
    EXPECT_EQ(nota.I("ID_CLIENTE"), 9);
}

// The sale listed first supplies seller 26 and customer 10, and the discounts add up: 1.5 + 2.25 =
// 3.75. Items are numbered on across the sales. The item of sale 7 gets 6102 although its own
// customer is in PA, because the code follows the note's recipient in SP.
TEST_F(ImportaNFeFixture, VariasVendasSomamOsDescontosESoTrazemItensNaoCancelados) {
    Venda(6, 10, 1.5);
    ItemVenda(6, 1, 2, 1, 4);
    ItemVenda(6, 2, 1, 2, 9, "C");
    Venda(7, 9, 2.25);
    ItemVenda(7, 1, 1, 1, 10);
    TServicoNFe s(sessao);
    auto nota = NotaComItem(s);
    TServicoImportaNFe imp(sessao, s);
    imp.ImportaVendas(nota, {6, 7});
    EXPECT_EQ(Itens(nota.I("CODIGO")), (QStringList{"1:2x1x4=4 S 7892 6102", "2:1x1x10=10 S 7891 6102"}));
    const auto g = s.AbreNota(nota.I("CODIGO"));
    EXPECT_EQ(g.I("FK_VENDEDOR"), 26);
    EXPECT_EQ(g.I("ID_CLIENTE"), 10);
    EXPECT_DOUBLE_EQ(g.N("DESCONTO"), 3.75);
    EXPECT_DOUBLE_EQ(g.N("TOTAL"), 14 - 3.75);
}

TEST_F(ImportaNFeFixture, NFCeReferenciaASuaChaveUmaVezComOCfopDoEstado) {
    Exec(
        "INSERT INTO NFCE_MASTER (CODIGO, NUMERO, SERIE, SITUACAO, CHAVE, FK_VENDEDOR, ID_CLIENTE, DESCONTO) "
        "VALUES (40, 7, '', 'T', :K, 14, 10, 0.5)",
        {{"K", kChaveNFCe}});
    Exec("INSERT INTO NFCE_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, PRECO) VALUES (1, 40, 1, 2, 2, "
         "3)");
    Exec("INSERT INTO NFCE_MASTER (CODIGO, NUMERO, SERIE, SITUACAO, CHAVE) VALUES (41, 8, '2', 'C', 'X')");
    TServicoNFe s(sessao);
    auto nota = NotaComItem(s); // customer 9 in PA, as the company
    TServicoImportaNFe imp(sessao, s);
    // A series that is not a number has its own message, different from the one for an NFC-e that
    // cannot be used.
    EXPECT_EQ(MensagemDe([&] { imp.ImportaNFCe(nota, 7, "1a"); }),
              "Serie invalida, digite uma Serie valida.");
    EXPECT_EQ(MensagemDe([&] { imp.ImportaNFCe(nota, 8, "2"); }), "NFCe não está Transmitida ou não existe!");
    // Number 7 exists but was stored with an empty series, so asking for series "1" does not find
    // it. Number 8 in the line before is found by its series but has SITUACAO 'C' instead of 'T'.
    EXPECT_EQ(MensagemDe([&] { imp.ImportaNFCe(nota, 7, "1"); }), "NFCe não está Transmitida ou não existe!");
    // an empty series finds the NFC-e stored without one; twice, one key
    imp.ImportaNFCe(nota, 7, "");
    imp.ImportaNFCe(nota, 7, "");
    // The count covers the whole table and not just this note, so it is read before the same NFC-e
    // goes into a second note.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFE_REFERENCIA WHERE REFERENCIA = :K", {{"K", kChaveNFCe}}).toInt(),
              1);
    // The item's code is 5929 and not product 2's own 5102: goods already documented by an NFC-e
    // take that operation's code, 5929 within the state and 6929 outside it.
    EXPECT_EQ(Itens(nota.I("CODIGO")), QStringList{"1:2x2x3=6 S 7892 5929"});
    auto g = s.AbreNota(nota.I("CODIGO"));
    EXPECT_EQ(g.I("ID_CLIENTE"), 9); // a note with a customer keeps it
    EXPECT_EQ(g.I("FK_VENDEDOR"), 14);
    EXPECT_EQ(g.S("FINALIDADE"), "1");
    EXPECT_EQ(g.I("CFOP"), 5929);
    EXPECT_DOUBLE_EQ(g.N("DESCONTO"), 0.5);

    // a note without a customer takes the NFC-e's, from another state
    auto nova = s.NovaNota(nfe::TOrigemNFe::Lista);
    // Nothing has set ID_CLIENTE on this note, so customer 10 comes from the NFC-e, and being in
    // SP turns the CFOP into 6929.
    imp.ImportaNFCe(nova, 7, "");
    g = s.AbreNota(nova.I("CODIGO"));
    EXPECT_EQ(g.I("ID_CLIENTE"), 10);
    EXPECT_EQ(g.I("CFOP"), 6929);
}

// Orders 3 and 4 are closed and belong to different companies; order 5 is open and must stay out
// of the list.
TEST_F(ImportaNFeFixture, ListaDeOrdensImportaEmOrdemEMarcaAsOrdens) {
    const QDate hoje = QDate::currentDate();
    Exec("INSERT INTO OS_MASTER (CODIGO, EMPRESA, SITUACAO, FK_ATENDENDE, FK_CLIENTE, DATA_INICIO, NOME, "
         "TOTAL_GERAL) VALUES (4, 2, 'F', 15, 10, :D, 'ATACADO', 20)",
         {{"D", hoje}});
    Exec("INSERT INTO OS_MASTER (CODIGO, EMPRESA, SITUACAO, FK_ATENDENDE, FK_CLIENTE, DATA_INICIO, NOME, "
         "TOTAL_GERAL) VALUES (3, 1, 'F', 16, 9, :D, 'JOAO', 7)",
         {{"D", hoje}});
    Exec("INSERT INTO OS_MASTER (CODIGO, SITUACAO, DATA_INICIO) VALUES (5, 'A', :D)", {{"D", hoje}});
    Exec("INSERT INTO OS_DETALHE (CODIGO, FK_OS_MASTER, FK_PRODUTO, QTD, PRECO) VALUES (1, 4, 2, 1, 20)");
    Exec("INSERT INTO OS_DETALHE (CODIGO, FK_OS_MASTER, FK_PRODUTO, QTD, PRECO) VALUES (2, 3, 1, 1, 7)");
    TServicoNFe s(sessao);
    auto nota = NotaComItem(s);
    TServicoImportaNFe imp(sessao, s);
    auto lista = imp.ListaImportacao(TFonteNFe::OrdemServico, hoje.addDays(-1), hoje);
    ASSERT_EQ(lista.size(), 2u); // every company's closed orders
    EXPECT_EQ(lista[0].Cliente, "JOAO");
    EXPECT_DOUBLE_EQ(lista[1].Total, 20);

    // An empty selection is refused with the service order text even when the source passed is the
    // quotation.
    EXPECT_EQ(MensagemDe([&] { imp.ImportaLista(nota, TFonteNFe::Orcamento, {}); }),
              "Nenhuma O.S. selecionada.");
    // Passed as 4, 3 but imported by ascending number. Order 3 therefore supplies seller 16 and
    // customer 9, and since that customer is in PA, the item of order 4 also goes out with 5102
    // although its own customer is in SP.
    imp.ImportaLista(nota, TFonteNFe::OrdemServico, {4, 3});
    EXPECT_EQ(Itens(nota.I("CODIGO")), (QStringList{"1:1x1x7=7 S 7891 5102", "2:2x1x20=20 S 7892 5102"}));
    const auto g = s.AbreNota(nota.I("CODIGO"));
    EXPECT_EQ(g.I("FK_VENDEDOR"), 16);
    EXPECT_EQ(g.I("ID_CLIENTE"), 9);
    // Read in CODIGO order: 3 and 4 are now marked I, and the open order 5 keeps its A. An import
    // by list marks its orders, unlike the import by number, and a marked order no longer appears
    // in the list checked next.
    EXPECT_EQ(
        Sql("SELECT LIST(SITUACAO, ',') FROM (SELECT SITUACAO FROM OS_MASTER ORDER BY CODIGO)").toString(),
        "I,I,A");
    EXPECT_TRUE(imp.ListaImportacao(TFonteNFe::OrdemServico, hoje.addDays(-1), hoje).empty());
}

// A service order of labour (product 3, registered as a service) and CAFE: the NF-e would carry
// the labour as goods, so the import is refused naming it and the note and order stay as they
// were; a service typed onto a note is refused when the note is built.
TEST_F(ImportaNFeFixture, AServiceIsRefusedByNameBeforeTheNoteTakesIt) {
    // SERVICO = 'S' is what makes the product a service. It brings its own CFOP because it is
    // inserted after SetUp has updated the products.
    Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, ATIVO, DESCRICAO, PR_VENDA, UNIDADE, SERVICO, CFOP) "
         "VALUES (3, 1, 'S', 'MAO DE OBRA', 50, 'UN', 'S', '5933')");
    Exec("INSERT INTO OS_MASTER (CODIGO, EMPRESA, SITUACAO, FK_ATENDENDE, FK_CLIENTE, DATA_INICIO, NOME, "
         "TOTAL_GERAL) VALUES (4, 1, 'F', 15, 10, CURRENT_DATE, 'JOAO', 57)");
    // The goods come first and the labour second, so an import that took the good item before
    // noticing the service would show up as changed items.
    Exec("INSERT INTO OS_DETALHE (CODIGO, FK_OS_MASTER, FK_PRODUTO, QTD, PRECO) VALUES (1, 4, 1, 1, 7)");
    Exec("INSERT INTO OS_DETALHE (CODIGO, FK_OS_MASTER, FK_PRODUTO, QTD, PRECO) VALUES (2, 4, 3, 1, 50)");
    TServicoNFe s(sessao);
    auto nota = NotaComItem(s);
    const QStringList antes = Itens(nota.I("CODIGO"));
    TServicoImportaNFe imp(sessao, s);
    // The expected text comes from the same function for both refusals, so the import and the
    // builder must agree on it. The startsWith check fixes the wording itself, which a comparison
    // with that function alone would not.
    const QString recusa = nfe::MensagemServicoNFe(3, "MAO DE OBRA");
    EXPECT_TRUE(recusa.startsWith("O produto 3 - MAO DE OBRA é um serviço")) << recusa.toStdString();
    EXPECT_EQ(MensagemDe([&] { imp.ImportaLista(nota, TFonteNFe::OrdemServico, {4}); }), recusa);
    EXPECT_EQ(Itens(nota.I("CODIGO")), antes);
    EXPECT_EQ(Sql("SELECT SITUACAO FROM OS_MASTER WHERE CODIGO = 4").toString(), "F");

    nfe::TLinhaNFe item;
    item.Set("ID_PRODUTO", 3);
    item.Set("DESCRICAO", "MAO DE OBRA");
    item.Set("QTD", 1);
    item.Set("PRECO", 50.0);
    // InsereItem accepts the service, so here it is MontaNFe that has to refuse, and it must leave
    // no note in the component.
    s.InsereItem(nota, item);
    fiscal::nfe::TVizeNFe comp;
    EXPECT_EQ(MensagemDe([&] { nfe::TServicoMontaNFe(sessao).MontaNFe(comp, nota.I("CODIGO"), {}); }),
              recusa);
    EXPECT_EQ(comp.NotasFiscais().Count(), 0);
}

TEST_F(ImportaNFeFixture, FiltroDeVendasLigaOTextoComoParametro) {
    Venda(6, 10, 0);
    Venda(7, 9, 0);
    Exec("UPDATE VENDAS_MASTER SET TOTAL = 50 WHERE CODIGO = 7");
    Exec("UPDATE VENDAS_MASTER SET TOTAL = 40 WHERE CODIGO = 6");
    Venda(8, 9, 0, "A");
    // Sale 9 belongs to company 2 and sale 8 is still open, so neither may appear in the results
    // below. This differs from the service orders, which are listed for every company.
    Exec("INSERT INTO VENDAS_MASTER (CODIGO, FKEMPRESA, DATA_EMISSAO, SITUACAO) VALUES (9, 2, CURRENT_DATE, "
         "'F')");
    TServicoNFe s(sessao);
    TServicoImportaNFe imp(sessao, s);
    nfe::TFiltroVendasNFe f{QDate::currentDate(), QDate::currentDate(), 1, "", false};
    // The lambda captures f by reference, so each reassignment of the filter takes effect at the
    // next call. CHK is appended to the number because the rows must arrive unticked: "6N" is sale
    // 6 with CHK N.
    auto codigos = [&] {
        QStringList r;
        for (const auto& v : imp.Vendas(f))
            r << v.S("CODIGO") + v.S("CHK");
        return r.join(",");
    };
    EXPECT_EQ(codigos(), "6N,7N");
    f.Descendente = true;
    EXPECT_EQ(codigos(), "7N,6N");
    f = {QDate::currentDate(), QDate::currentDate(), 3, "JO", false};
    EXPECT_EQ(codigos(), "7N");
    // As a bound value, the quote is just part of the name searched for, and no customer matches.
    // Joined into the statement, the same text would bring sales back.
    f.Texto = "' OR 1=1 --";
    EXPECT_EQ(codigos(), "");
    // The total is typed with a decimal comma: "50,00" has to match sale 7, whose TOTAL was set to
    // 50 above.
    f = {QDate::currentDate(), QDate::currentDate(), 6, "50,00", false};
    EXPECT_EQ(codigos(), "7N");
    Exec("UPDATE VENDAS_MASTER SET DATA_EMISSAO = CURRENT_DATE - 1 WHERE CODIGO = 7");
    f = {QDate::currentDate().addDays(-1), QDate::currentDate(), 2, "qualquer", false}; // ignored on dates
    // Sale 7 now dates from yesterday and comes first without Descendente, so this filter sorts by
    // date and not by number.
    EXPECT_EQ(codigos(), "7N,6N");
    f = {QDate::currentDate().addDays(1), QDate::currentDate().addDays(2), 0, "", false};
    EXPECT_EQ(codigos(), "");
}
