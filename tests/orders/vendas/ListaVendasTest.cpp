// The sales list's service: the list by period, tabs and search; cancelling a sale (its
// refusals, and the sale, money, serial and stock undone together); the report's payment text
// and the WhatsApp queue.
#include "orders/vendas/ListaVendas.h"
#include "core/ServicoConfiguracoes.h"
#include "fiscal/nfe/VizeNFe.h"
#include "nfce/CancelamentoNFCe.h"
#include "orders/servicos/SementeOS.h"
#include "platform/Exception.h"
#include "platform/data/Query.h"
#include "purchases/estoque/ServicoAcerta.h"
#include "purchases/estoque/ServicoSaldoEstoque.h"
#include "registers/pessoas/ServicoPessoa.h"
#include "registers/produtos/ServicoEstoque.h"
#include "support/GravacoesServidor.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

using namespace qelt;
using orders::TFiltroVendas;
using orders::TListaVendas;

namespace {

class ListaVendasTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int n = 0;
        conn = std::make_unique<data::TConnection>("listavendas" + QString::number(++n));
        conn->SetParams({"SYSDBA", test::SenhaBanco(), "", "", db.Path()});
        conn->Open();
        sessao.Conexao = conn.get();
        sessao.Empresa = 1;
        sessao.Usuario = 1;
        SemeiaOrdens([this](const QString& sql, const QVariantMap& p) { Exec(sql, p); });
        Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO) VALUES (1, 'DINHEIRO', 'D')");
        Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO) VALUES (2, 'CREDIARIO', 'F')");
    }
    void TearDown() override { conn.reset(); }

    QVariant Sql(const QString& sql, const QVariantMap& p = {}) { return data::ExecScalar(*conn, sql, p); }
    void Exec(const QString& sql, const QVariantMap& p = {}) { data::ExecStatement(*conn, sql, p); }

    int Venda(int codigo, const QString& situacao, double total, const QVariantMap& extra = {}) {
        QVariantMap p{{"C", codigo}, {"S", situacao}, {"T", total}, {"D", QDate::currentDate()}};
        Exec("INSERT INTO VENDAS_MASTER (CODIGO, FKEMPRESA, DATA_EMISSAO, HORA, ID_CLIENTE, FK_VENDEDOR, "
             "SITUACAO, "
             "TIPO, SUBTOTAL, TOTAL, FLAG_NFCE, NECF, ESTOQUE_BAIXADO) VALUES (:C, 1, :D, '10:00:00', 20, 3, "
             ":S, 'V', "
             ":T, :T, 'N', 0, 'S')",
             p);
        for (auto it = extra.begin(); it != extra.end(); ++it)
            Exec("UPDATE VENDAS_MASTER SET " + it.key() + " = :V WHERE CODIGO = :C",
                 {{"V", it.value()}, {"C", codigo}});
        return codigo;
    }
    void Item(int venda, int item, int produto, double qtd, const QVariantMap& extra = {}) {
        const int codigo = venda * 100 + item;
        Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, PRECO, TOTAL) VALUES (:C, "
             ":V, :I, :P, "
             ":Q, 10, :T)",
             {{"C", codigo}, {"V", venda}, {"I", item}, {"P", produto}, {"Q", qtd}, {"T", qtd * 10}});
        for (auto it = extra.begin(); it != extra.end(); ++it)
            Exec("UPDATE VENDAS_DETALHE SET " + it.key() + " = :V WHERE CODIGO = :C",
                 {{"V", it.value()}, {"C", codigo}});
    }
    QList<int> Lista(const TFiltroVendas& f) {
        data::TQuery q(conn.get());
        TListaVendas(sessao).PreparaLista(q, f);
        q.Open();
        QList<int> r;
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName("CODIGO").AsInteger();
        return r;
    }
    TFiltroVendas Hoje() {
        TFiltroVendas f;
        f.Inicio = f.Fim = QDate::currentDate();
        return f;
    }
    double Estoque(int produto) {
        return Sql("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = :C", {{"C", produto}}).toDouble();
    }

    test::TempDatabase db;
    std::unique_ptr<data::TConnection> conn;
    core::TSessao sessao;
};

TEST_F(ListaVendasTest, ListaPorAbasEPesquisa) {
    Venda(1, "A", 10.50, {{"NECF", 1}});
    Venda(2, "G", 10.49);
    Venda(3, "F", 50, {{"NECF", 7}, {"FK_VENDEDOR", 4}});
    Venda(4, "C", 20);
    Venda(5, "X", 30);
    Venda(6, "F", 0);                                                        // no total: never listed
    Venda(7, "F", 99, {{"DATA_EMISSAO", QDate::currentDate().addDays(-1)}}); // out of the period
    Venda(8, "F", 15, {{"FKEMPRESA", 2}});                                   // another company

    EXPECT_EQ(Lista(Hoje()), (QList<int>{5, 4, 3, 2, 1}));
    const QList<QPair<int, QList<int>>> abas{{1, {1}}, {2, {2}}, {3, {3}}, {4, {4}}};
    for (const auto& [aba, esperado] : abas) {
        TFiltroVendas f = Hoje();
        f.Aba = aba;
        EXPECT_EQ(Lista(f), esperado) << aba;
    }
    TFiltroVendas f = Hoje();
    f.AbaNFCe = 0; // orders: an NFC-e number of 1 still counts as one
    EXPECT_EQ(Lista(f), (QList<int>{5, 4, 2, 1}));
    f.AbaNFCe = 1;
    EXPECT_EQ(Lista(f), (QList<int>{3}));

    struct Caso {
        int coluna;
        QString texto;
        bool desc;
        QList<int> esperado;
    };
    const QList<Caso> casos{
        {4, "10,5", true, {3, 5, 4, 1}}, // total >= 10.50, by total
        {4, "10,5", false, {1, 4, 5, 3}},
        {0, "3", true, {3}},
        {0, "abc", true, {}}, // a number search that is no number lists nothing
        {8, "BI", true, {3}}, // seller prefix
        {3, "JOAO", true, {1, 2, 3, 4, 5}},
        {3, "SILVA", true, {}},                // from the start of the name
        {5, "FECHADO", true, {1, 2, 3, 4, 5}}, // a column that neither searches nor sorts
    };
    for (const Caso& c : casos) {
        TFiltroVendas g = Hoje();
        g.Coluna = c.coluna;
        g.Texto = c.texto;
        g.Descendente = c.desc;
        QList<int> r = Lista(g);
        if (c.coluna == 5 || c.coluna == 3) std::sort(r.begin(), r.end());
        EXPECT_EQ(r, c.esperado) << c.coluna << " " << c.texto.toStdString();
    }
    Exec("UPDATE EMPRESA SET PESQUISA_POR_PARTE = 'S' WHERE CODIGO = 1");
    TFiltroVendas parte = Hoje();
    parte.Coluna = 3;
    parte.Texto = "SILVA";
    EXPECT_EQ(Lista(parte).size(), 5);
}

// Two customers of the same name, another whose name only starts alike, sales outside the period,
// of another company, of no total and of the walk-in customer (20) around them.
TEST_F(ListaVendasTest, PesquisaPorClienteTomaOsClientesDoNomeESuasVendasDoPeriodo) {
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CLI) VALUES (22, 'MARIA JOSE', 'S')");
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CLI) VALUES (23, 'MARIANA', 'S')");
    const QDate hoje = QDate::currentDate();
    const auto de = [](int cliente, const QVariantMap& mais = {}) {
        QVariantMap m{{"ID_CLIENTE", cliente}};
        m.insert(mais);
        return m;
    };
    Venda(11, "F", 10, de(21));
    Venda(12, "F", 20, de(22));
    Venda(13, "C", 30, de(21));
    Venda(14, "F", 40, de(22, {{"DATA_EMISSAO", hoje.addDays(-1)}}));
    Venda(15, "F", 50, de(23));
    Venda(16, "F", 60, de(22, {{"FKEMPRESA", 2}}));
    Venda(17, "F", 0, de(21));
    for (int v = 30; v < 70; ++v)
        Venda(v, "F", 5); // the walk-in customer's

    struct Caso {
        QString texto;
        QList<int> descendente;
    };
    // same name: by the sale's number across both customers; "MARIANA" sorts after "MARIA JOSE"
    // (' ' before 'N'); a wildcard the person typed still matches as LIKE does
    const QList<Caso> casos{{"MARIA JOSE", {13, 12, 11}},
                            {"MARIA", {15, 13, 12, 11}},
                            {"MARIA_JOSE", {13, 12, 11}},
                            {"%JOSE", {13, 12, 11}},
                            {"MARIO", {}}};
    for (const Caso& c : casos)
        for (const bool desc : {true, false}) {
            TFiltroVendas f = Hoje();
            f.Coluna = 3;
            f.Texto = c.texto;
            f.Descendente = desc;
            QList<int> esperado = c.descendente;
            if (!desc) std::reverse(esperado.begin(), esperado.end());
            EXPECT_EQ(Lista(f), esperado) << c.texto.toStdString() << (desc ? " DESC" : " ASC");
        }
    TFiltroVendas f = Hoje();
    f.Coluna = 3;
    f.Texto = "MARIA";
    // 10 + 20 + 50: the cancelled 13 stays out of the footer's total
    EXPECT_DOUBLE_EQ(TListaVendas(sessao).TotalLista(f), 80);
    f.Aba = 4; // the cancelled tab
    EXPECT_EQ(Lista(f), (QList<int>{13}));
    f.Aba = 0;
    f.Venda = 12; // one sale's number beside the name
    EXPECT_EQ(Lista(f), (QList<int>{12}));
}

// The walk-in customer's sales of the period are not read to list another customer's: the engine
// finds the customer by name and the customer's sales by customer, company and date.
TEST_F(ListaVendasTest, PesquisaPorClienteNaoLeAsVendasDosOutros) {
    Venda(11, "F", 10, {{"ID_CLIENTE", 21}});
    Venda(12, "F", 20, {{"ID_CLIENTE", 21}});
    for (int v = 100; v < 400; ++v)
        Venda(v, "F", 5);
    TFiltroVendas f = Hoje();
    f.Coluna = 3;
    f.Texto = "MARIA";
    const QMap<QString, qint64> antes = test::LeiturasPorIndice(conn->Database());
    const QMap<QString, qint64> completasAntes = test::LeiturasCompletas(conn->Database());
    EXPECT_EQ(Lista(f), (QList<int>{12, 11}));
    EXPECT_DOUBLE_EQ(TListaVendas(sessao).TotalLista(f), 30);
    const QMap<QString, qint64> depois = test::LeiturasPorIndice(conn->Database());
    const QMap<QString, qint64> completas = test::LeiturasCompletas(conn->Database());
    // the list reads the customer's 2 sales and the total the same 2, whatever the statistics
    // say; the 300 others of the period would be read by the date's index
    EXPECT_LE(depois.value("VENDAS_MASTER") - antes.value("VENDAS_MASTER"), 4);
    EXPECT_EQ(completas.value("VENDAS_MASTER"), completasAntes.value("VENDAS_MASTER"));
    EXPECT_EQ(completas.value("PESSOA"), completasAntes.value("PESSOA"));
}

TEST_F(ListaVendasTest, OrdensDoPeriodoComValoresIguaisPorNumero) {
    const QDate hoje = QDate::currentDate();
    const auto dia = [&](int d, const QString& hora, int cliente, int vendedor) {
        return QVariantMap{{"DATA_EMISSAO", hoje.addDays(d)},
                           {"HORA", QTime::fromString(hora)},
                           {"ID_CLIENTE", cliente},
                           {"FK_VENDEDOR", vendedor}};
    };
    // stored out of number order, so rows kept in storage order would show it
    Venda(5, "F", 30, dia(-1, "11:00:00", 21, 4));
    Venda(1, "F", 30, dia(-3, "11:00:00", 21, 4)); // before the period
    Venda(2, "F", 30, dia(-2, "09:00:00", 21, 4));
    Venda(7, "F", 20, dia(-2, "08:00:00", 20, 3));
    Venda(6, "F", 20, dia(0, "11:00:00", 20, 3)); // after it
    Venda(3, "F", 20, dia(-1, "11:00:00", 20, 3));
    Venda(4, "F", 20, dia(-2, "09:00:00", 20, 3));

    struct Caso {
        int coluna;
        QList<int> descendente;
    };
    const QList<Caso> casos{
        {0, {7, 5, 4, 3, 2}}, {1, {5, 3, 7, 4, 2}}, {2, {5, 3, 4, 2, 7}},
        {3, {5, 2, 7, 4, 3}}, {4, {5, 2, 7, 4, 3}}, {8, {5, 2, 7, 4, 3}},
    };
    for (const Caso& c : casos)
        for (const bool desc : {true, false}) {
            TFiltroVendas f;
            f.Inicio = hoje.addDays(-2);
            f.Fim = hoje.addDays(-1);
            f.Coluna = c.coluna;
            f.Descendente = desc;
            QList<int> esperado = c.descendente;
            if (!desc) std::reverse(esperado.begin(), esperado.end());
            EXPECT_EQ(Lista(f), esperado) << c.coluna << (desc ? " DESC" : " ASC");
        }
}

TEST_F(ListaVendasTest, RecusasDoCancelamentoNaOrdem) {
    Venda(1, "C", 10);
    Venda(2, "A", 10);
    Exec("INSERT INTO CRECEBER (CODIGO, FK_VENDA, VALOR, VRECEBIDO) VALUES (1, 2, 10, 5)");
    Venda(3, "F", 10);
    Exec("INSERT INTO DEVOLUCAO_MASTER (CODIGO, FK_VENDA) VALUES (1, 3)");
    Exec("INSERT INTO DEVOLUCAO_DETALHE (CODIGO, FK_DEVOLUCAO, FK_PRODUTO, QTD) VALUES (1, 1, 1, 1)");
    TListaVendas l(sessao);
    const QList<QPair<int, QString>> casos{
        {1, "Pedido de Venda já está CANCELADO!"},
        {2, "Venda não pode ser cancelada!\r\nExistem parcelas recebidas desta venda!"},
        {3, "Venda não pode ser cancelada!\r\nExiste Devolução para esta venda!"}};
    for (const auto& [venda, mensagem] : casos) {
        try {
            l.CancelaVenda(venda);
            ADD_FAILURE() << venda;
        } catch (const orders::EVendaLista& e) {
            EXPECT_EQ(e.Message(), mensagem);
        }
    }
    EXPECT_EQ(Sql("SELECT SITUACAO FROM VENDAS_MASTER WHERE CODIGO = 2").toString(), "A");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CRECEBER").toInt(), 1);
    // the supervisor: a finished sale of a user who is not one
    EXPECT_TRUE(l.PedeSupervisor(3));
    EXPECT_FALSE(l.PedeSupervisor(2));
    core::TSessao supervisor = sessao;
    supervisor.Supervisor = true;
    EXPECT_TRUE(TListaVendas(supervisor).PedeSupervisor(3)) << "the caller's word is not taken";
    Exec("INSERT INTO USUARIOS (CODIGO, LOGIN, SUPERVISOR, ATIVO) VALUES (90, 'CHEFE', 'S', 'S')");
    supervisor.Usuario = 90;
    EXPECT_FALSE(TListaVendas(supervisor).PedeSupervisor(3));
}

TEST_F(ListaVendasTest, CancelamentoDesfazVendaDinheiroSerialEEstoque) {
    Venda(1, "F", 100);
    Item(1, 1, 1, 2, {{"ID_SERIAL", 77}});
    Item(1, 2, 4, 1, {{"FK_GRADE", 41}});
    Item(1, 3, 5, 1);                // a kit: its components come back
    Item(1, 4, 3, 1, {{"OS", "S"}}); // a service-order line never took stock
    Exec("INSERT INTO PRODUTO_SERIAL (CODIGO, ID_PRODUTO, NUMERO_SERIE, DOC_SAIDA, SITUACAO, DATA_BAIXA) "
         "VALUES "
         "(77, 1, 'SN1', 'VENDA 1', 'B', CURRENT_DATE)");
    Exec("INSERT INTO CRECEBER (CODIGO, FK_VENDA, VALOR, VRECEBIDO) VALUES (1, 1, 50, 0)");
    Exec("INSERT INTO CRECEBER (CODIGO, FK_VENDA, VALOR) VALUES (2, 1, 50)");
    Exec("INSERT INTO CAIXA (CODIGO, EMPRESA, FKVENDA, ENTRADA) VALUES (1, 1, 1, 100)");
    Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, VALOR, SITUACAO) VALUES (1, 1, 1, 100, "
         "'F')");
    Venda(2, "F", 10, {{"ESTOQUE_BAIXADO", "N"}}); // gave its stock back already
    Item(2, 1, 3, 4);

    TListaVendas l(sessao);
    l.CancelaVenda(1);
    l.CancelaVenda(2);
    EXPECT_EQ(Sql("SELECT SITUACAO || ESTOQUE_BAIXADO FROM VENDAS_MASTER WHERE CODIGO = 1").toString(), "CN");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CRECEBER WHERE FK_VENDA = 1").toInt(), 0);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CAIXA WHERE FKVENDA = 1").toInt(), 0);
    // its payment lines are cancelled with it: no total by payment form counts them
    EXPECT_EQ(Sql("SELECT SITUACAO FROM VENDAS_FPG WHERE CODIGO = 1").toString(), "C");
    EXPECT_EQ(
        Sql("SELECT COALESCE(DOC_SAIDA, '') || COALESCE(SITUACAO, '') FROM PRODUTO_SERIAL WHERE CODIGO = 77")
            .toString(),
        "");
    EXPECT_DOUBLE_EQ(Estoque(1), 10 + 2 + 2); // its own two and the kit's two
    EXPECT_DOUBLE_EQ(Estoque(4), 11);
    EXPECT_DOUBLE_EQ(Sql("SELECT QTD FROM PRODUTO_GRADE WHERE CODIGO = 41").toDouble(), 6);
    EXPECT_DOUBLE_EQ(Estoque(3), 10);
    // the return is the stock's own movement: no journal row the recount would count again
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM ACERTA_ESTOQUE").toInt(), 0);
    EXPECT_EQ(Sql("SELECT SITUACAO FROM VENDAS_MASTER WHERE CODIGO = 2").toString(), "C");
}

// A sale cancelled from the sales list and one from the NFC-e list: each product's stock is as
// before the sales, and the recount from the history and the adjustment list agree with it.
TEST_F(ListaVendasTest, CanceladasNaListaENaNFCeORecalculoDevolveOEstoqueDeAntes) {
    // an opening count explains the stock the products hold
    Exec("INSERT INTO ACERTA_ESTOQUE (CODIGO, FKPRODUTO, DATA, E_S, QTD_F, QTD_A) VALUES "
         "(1, 1, CURRENT_DATE, 'E', 0, 10)");
    Exec("INSERT INTO ACERTA_ESTOQUE (CODIGO, FKPRODUTO, DATA, E_S, QTD_F, QTD_A) VALUES "
         "(2, 3, CURRENT_DATE, 'E', 0, 10)");
    purchases::TServicoSaldoEstoque saldo(sessao);
    saldo.Recalcula(1);
    ASSERT_DOUBLE_EQ(Estoque(1), 10);
    ASSERT_DOUBLE_EQ(Estoque(3), 10);

    registers::TServicoEstoque estoque(sessao);
    const auto vende = [&](int venda, int item, int produto, double qtd) {
        Item(venda, item, produto, qtd);
        estoque.AtualizaEstoque(produto, qtd, 0, "S", "R"); // as the till takes it
    };
    Venda(1, "F", 30);
    vende(1, 1, 1, 2);
    vende(1, 2, 3, 1);
    Venda(2, "F", 40, {{"FLAG_NFCE", "S"}});
    vende(2, 1, 1, 3);
    vende(2, 2, 3, 1);
    saldo.Recalcula(1);
    ASSERT_DOUBLE_EQ(Estoque(1), 5); // the recount counts both sales
    ASSERT_DOUBLE_EQ(Estoque(3), 8);

    TListaVendas(sessao).CancelaVenda(1);
    fiscal::nfe::TVizeNFe comp;
    nfce::TServicoCancelamentoNFCe(sessao, comp).EstornaVenda(2);
    EXPECT_DOUBLE_EQ(Estoque(1), 10);
    EXPECT_DOUBLE_EQ(Estoque(3), 10);
    saldo.Recalcula(1);
    EXPECT_DOUBLE_EQ(Estoque(1), 10);
    EXPECT_DOUBLE_EQ(Estoque(3), 10);

    // the adjustment list holds the opening count only
    purchases::TFiltroAcerta f;
    f.Inicio = QDate::currentDate().addDays(-1);
    f.Fim = QDate::currentDate().addDays(1);
    data::TQuery q(conn.get());
    purchases::TServicoAcerta(sessao).PreparaLista(q, f);
    q.Open();
    QList<int> linhas;
    for (q.First(); !q.Eof(); q.Next())
        linhas << q.FieldByName("CODIGO").AsInteger();
    EXPECT_EQ(linhas, QList<int>({1, 2}));
}

// Journal rows older releases wrote on cancelling a sale count neither in the recount nor in
// the adjustment list, and cannot be deleted there to take the stock out again.
TEST_F(ListaVendasTest, LinhasAntigasDoCancelamentoFicamForaDoRecalculoEDaLista) {
    Exec("INSERT INTO ACERTA_ESTOQUE (CODIGO, FKPRODUTO, DATA, E_S, QTD_F, QTD_A) VALUES "
         "(1, 1, CURRENT_DATE, 'E', 0, 10)");
    Venda(9, "C", 20); // cancelled, its stock given back by a journal row
    Item(9, 1, 1, 2);
    Exec("INSERT INTO ACERTA_ESTOQUE (CODIGO, FKPRODUTO, DATA, E_S, QTD_F, QTD_A, TRANSACAO) VALUES "
         "(2, 1, CURRENT_DATE, 'E', 0, 2, 'CANCELAMENTO VENDA 9')");
    purchases::TServicoSaldoEstoque(sessao).Recalcula(1);
    EXPECT_DOUBLE_EQ(Estoque(1), 10);

    purchases::TFiltroAcerta f;
    f.Inicio = QDate::currentDate().addDays(-1);
    f.Fim = QDate::currentDate().addDays(1);
    data::TQuery q(conn.get());
    purchases::TServicoAcerta(sessao).PreparaLista(q, f);
    q.Open();
    int linhas = 0;
    for (q.First(); !q.Eof(); q.Next())
        ++linhas;
    EXPECT_EQ(linhas, 1);
    core::TSessao comDireito = sessao;
    comDireito.Permite = [](const QString&) { return true; };
    try {
        purchases::TServicoAcerta(comDireito).Exclui(2, 1);
        ADD_FAILURE() << "a row of the sale's cancelling was deleted";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(),
                  "O movimento 2 (CANCELAMENTO VENDA 9) é de outro documento e não pode ser excluído aqui!");
    }
    EXPECT_DOUBLE_EQ(Estoque(1), 10);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM ACERTA_ESTOQUE").toInt(), 2);
}

TEST_F(ListaVendasTest, TextoDosPagamentosEParcelas) {
    Venda(1, "F", 100);
    Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, VALOR) VALUES (1, 1, 1, 30)");
    Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, VALOR) VALUES (2, 1, 2, 70)");
    Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, VALOR) VALUES (3, 1, 1, 0)");
    Exec("INSERT INTO CRECEBER (CODIGO, FK_VENDA, VALOR, DTVENCIMENTO) VALUES (1, 1, 35, '2026-06-10')");
    Exec("INSERT INTO CRECEBER (CODIGO, FK_VENDA, VALOR, DTVENCIMENTO) VALUES (2, 1, 35, '2026-07-10')");
    TListaVendas l(sessao);
    EXPECT_EQ(l.TextoFFPG(1), " DINHEIRO:30,00  CREDIARIO:70,00  Parc: 10/06/2026 35,00 10/07/2026 35,00");
    EXPECT_EQ(l.TextoFPG(1), " TOTAL:100,00");
    EXPECT_EQ(l.FormaPrimeiroPagamento(1), 1);
    Venda(2, "F", 10);
    EXPECT_EQ(l.TextoFFPG(2), "");
}

TEST_F(ListaVendasTest, WhatsAppDoPedidoEDaNFCe) {
    Venda(1, "F", 10);
    TListaVendas l(sessao);
    for (const char* numero : {"123456789", "123456789012"})
        EXPECT_THROW(l.EnviaWhatsPedido(1, "/tmp/p.pdf", numero), Exception) << numero;
    EXPECT_THROW(l.EnviaWhatsNFCe(1, "/tmp/d.pdf", "123456789"), Exception);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM MENSAGEM_ZAP").toInt(), 0);
    l.EnviaWhatsPedido(1, "/tmp/p.pdf", "9199999000");
    l.EnviaWhatsPedido(1, "/tmp/p.pdf", "91999990000");
    l.EnviaWhatsNFCe(1, "/tmp/d.pdf", "919999900001");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM MENSAGEM_ZAP WHERE ORIGEM = 'PEDIDO' AND NOME = 'JOAO DA SILVA' AND "
                  "EMPRESA = 'OFICINA LTDA' AND MENSAGEM = 'Conforme solicitado, segue Pedido:1'")
                  .toInt(),
              2);
    EXPECT_EQ(Sql("SELECT FONE FROM MENSAGEM_ZAP WHERE ORIGEM = 'NFC-e'").toString().left(4), "5591");
}

} // namespace

namespace {

class NFeDaVendaTest : public ListaVendasTest {
protected:
    void SetUp() override {
        ListaVendasTest::SetUp();
        Exec("UPDATE EMPRESA SET NFE_SERIE = 1, N_INICIAL_NFE = 1, USAR_NUMERO_INICIAL = 'N', CRT = 3, "
             "PUXA_CFOP_PRODUTO = 'N'");
        Exec("INSERT INTO CFOP (CODIGO, DESCRICAO, ATIVO) VALUES (5102, 'VENDA', 'S')");
        Exec("INSERT INTO CFOP (CODIGO, DESCRICAO, ATIVO) VALUES (5929, 'VENDA COM CUPOM', 'S')");
        Exec("UPDATE PRODUTO SET CFOP = '5102', NCM = '73181500'");
        Exec("INSERT INTO NFE_MASTER (CODIGO, FKEMPRESA, SERIE, NUMERO, SITUACAO) VALUES (500, 1, '1', 40, "
             "'2')");
        // another company's series goes higher and holds the number this one draws next
        Exec("INSERT INTO NFE_MASTER (CODIGO, FKEMPRESA, SERIE, NUMERO, SITUACAO) VALUES (501, 2, '1', 90, "
             "'2')");
        Exec("INSERT INTO NFE_MASTER (CODIGO, FKEMPRESA, SERIE, NUMERO, SITUACAO) VALUES (502, 2, '1', 41, "
             "'2')");
        Venda(1, "F", 100);
        Item(1, 1, 1, 2);
        Item(1, 2, 3, 8);
    }
    QString Nota(int nfe, const QString& colunas) {
        return Sql("SELECT " + colunas + " FROM NFE_MASTER WHERE CODIGO = :C", {{"C", nfe}}).toString();
    }
};

TEST_F(NFeDaVendaTest, VendaComNFCeDa5929ComAChaveEODinheiroAlemDasParcelas) {
    const QString chave = "35260511222333000181650010000005001123456780";
    Exec("INSERT INTO NFCE_MASTER (CODIGO, FK_VENDA, NUMERO, SERIE, FKEMPRESA, CHAVE, SITUACAO) VALUES (1, "
         "1, 500, "
         "'1', 1, :K, 'T')",
         {{"K", chave}});
    Exec("INSERT INTO CRECEBER (CODIGO, FK_VENDA, VALOR) VALUES (1, 1, 30)");
    Exec("INSERT INTO CRECEBER (CODIGO, FK_VENDA, VALOR) VALUES (2, 1, 30)");
    Exec("UPDATE PESSOA SET UF = ' ' WHERE CODIGO = 20");
    TListaVendas l(sessao);
    const int nfe = l.GeraNFeDaVenda(1);
    // the customer without a state takes the company's
    EXPECT_EQ(Sql("SELECT UF FROM PESSOA WHERE CODIGO = 20").toString(), "PA");
    EXPECT_EQ(Nota(nfe,
                   "NUMERO || '|' || SERIE || '|' || CFOP || '|' || SITUACAO || '|' || FKVENDA || '|' || "
                   "ID_CLIENTE || '|' || FK_VENDEDOR"),
              "41|1|5929|1|1|20|3");
    EXPECT_DOUBLE_EQ(Nota(nfe, "TOTAL").toDouble(), 100);
    EXPECT_DOUBLE_EQ(Nota(nfe, "DINHEIRO").toDouble(), 40);
    EXPECT_EQ(Sql("SELECT LIST(CFOP) FROM NFE_DETALHE WHERE FKNFE = :N", {{"N", nfe}}).toString(),
              "5929,5929");
    EXPECT_EQ(Sql("SELECT LIST(REFERENCIA) FROM NFE_REFERENCIA WHERE FK_NFE = :N", {{"N", nfe}}).toString(),
              chave);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CRECEBER WHERE FK_NFE = :N", {{"N", nfe}}).toInt(), 2);
    l.VinculaNFe(1, nfe);
    EXPECT_EQ(Sql("SELECT FK_NFE FROM VENDAS_MASTER WHERE CODIGO = 1").toInt(), 41);
    // the sale's note is found by its number within the sale's company
    EXPECT_EQ(l.NFeDaVenda(1).value("CODIGO").toInt(), nfe);
}

TEST_F(NFeDaVendaTest, VendaSemNFCeDa5102ComOsCFOPsDosProdutos) {
    TListaVendas l(sessao);
    const int nfe = l.GeraNFeDaVenda(1);
    EXPECT_EQ(Nota(nfe, "CFOP"), "5102");
    EXPECT_EQ(Sql("SELECT LIST(CFOP) FROM NFE_DETALHE WHERE FKNFE = :N", {{"N", nfe}}).toString(),
              "5102,5102");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFE_REFERENCIA WHERE FK_NFE = :N", {{"N", nfe}}).toInt(), 0);
    EXPECT_DOUBLE_EQ(Nota(nfe, "COALESCE(DINHEIRO, 0)").toDouble(), 0);
    EXPECT_FALSE(l.ClientePadrao(1));
}

TEST_F(NFeDaVendaTest, NotaReabertaTomaASerieDosParametrosEFicaImportada) {
    TListaVendas l(sessao);
    const int nfe = l.GeraNFeDaVenda(1);
    Exec("UPDATE NFE_MASTER SET IMPORTOU = 'N' WHERE CODIGO = :C", {{"C", nfe}});
    Exec("UPDATE OR INSERT INTO VENDAS_PARAMETROS (EMPRESA, SERIE_NFE) VALUES (1, '3') MATCHING (EMPRESA)");
    l.ReabreNFe(nfe);
    EXPECT_EQ(Nota(nfe, "SERIE || '|' || IMPORTOU || '|' || NUMERO || '|' || SITUACAO"), "3|S|41|1");
    // settings without a series leave the note's own
    Exec("UPDATE VENDAS_PARAMETROS SET SERIE_NFE = NULL");
    l.ReabreNFe(nfe);
    EXPECT_EQ(Nota(nfe, "SERIE"), "3");
}

TEST_F(NFeDaVendaTest, EstadoDoClienteSoCompletadoQuandoVazio) {
    Exec("UPDATE PESSOA SET UF = NULL WHERE CODIGO = 20");
    Exec("UPDATE PESSOA SET UF = 'MG' WHERE CODIGO = 21");
    const registers::TServicoPessoa pessoas(sessao);
    pessoas.CompletaUF(20, "PA");
    pessoas.CompletaUF(21, "PA");
    EXPECT_EQ(Sql("SELECT UF FROM PESSOA WHERE CODIGO = 20").toString(), "PA");
    EXPECT_EQ(Sql("SELECT UF FROM PESSOA WHERE CODIGO = 21").toString(), "MG");
}

} // namespace

// The e-mail of a sale's note goes to the note's recipient, else the customer's address,
// else the last one this terminal sent to (only a well-formed one is kept), else the default.
TEST_F(ListaVendasTest, DestinatarioDoEmailDaNotaELembradoPeloTerminal) {
    sessao.Terminal = "CAIXA-EMAIL";
    Exec("INSERT INTO VENDAS_TERMINAIS (NOME) VALUES ('CAIXA-EMAIL')");
    Venda(70, "F", 10);
    Exec("UPDATE PESSOA SET EMAIL1 = NULL WHERE CODIGO = 20");
    const TListaVendas lista(sessao);
    EXPECT_EQ(lista.DestinatarioEmail(70, {{"EMAIL", " Nota@Cliente.com "}}, "loja@x.com"),
              "nota@cliente.com");
    EXPECT_EQ(lista.DestinatarioEmail(70, {}, "loja@x.com"), "loja@x.com");

    core::TServicoConfiguracoes terminal(sessao);
    terminal.GravaUltimoEmail(" Fulano@Exemplo.com.BR ");
    EXPECT_EQ(lista.DestinatarioEmail(70, {}, "loja@x.com"), "fulano@exemplo.com.br");
    for (const char* errado : {"fulano", "a@b", "a b@c.com", "a@b.com;c@d.com", ""})
        terminal.GravaUltimoEmail(errado);
    EXPECT_EQ(terminal.UltimoEmail(), "fulano@exemplo.com.br");

    Exec("UPDATE PESSOA SET EMAIL1 = 'Maria@Casa.com' WHERE CODIGO = 20");
    EXPECT_EQ(lista.DestinatarioEmail(70, {}, "loja@x.com"), "maria@casa.com");
}
