// The sales analysis dialogs, each opened from its command and printed.
#include "RelatorioFixture.h"

#include "dados/SessaoDados.h"
#include "platform/data/Query.h"
#include "reports/ServicoVendas.h"
#include "reports/screens/FrmParVendas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>

using namespace qelt;

namespace {

// Fixture with three sales, one fiscal coupon and two till movements, all in March 2026. Amounts
// such as 7.77, 99.99 and 66.66 are distinctive on purpose: finding one in a printout tells which
// row got through a filter, so new rows should not repeat them.
class Vendas : public RelatorioFixture {
protected:
    void SetUp() override {
        RelatorioFixture::SetUp();
        Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CLI) VALUES (10, 'MARIA CLIENTE', 'S')");
        // The seller's commission is 10 percent. Sale 1 is the only closed sale with this seller,
        // and its 20 + 6 = 26 gives the 2,60 expected in the commission report.
        Exec("INSERT INTO VENDEDORES (CODIGO, NOME, CMA) VALUES (1, 'JOANA', 10)");
        Exec("INSERT INTO GRUPO (CODIGO, DESCRICAO) VALUES (1, 'CEREAIS')");
        Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, GRUPO) VALUES (1, 1, 'ARROZ', 1)");
        // FEIJAO has no group, so the CEREAIS filter must drop it, and it is the one product
        // marked as monophasic, so that report must show it without ARROZ.
        Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, TRIBUTACAO_MONOFASICA) VALUES (2, 1, "
             "'FEIJAO', 'S')");
        Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TAXA) VALUES (1, 'DINHEIRO', 0)");
        // The 10 percent rate turns the 11,00 of sale 2 into a fee of 1,10 and a net 9,90; cash
        // has a rate of 0 and stays at 26,00.
        Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TAXA) VALUES (2, 'CARTAO', 10)");
        // The cash payment of 26 already covers both items. The extra 7.77 has type T instead of D
        // and must stay out of the payment report.
        Venda(1, "2026-03-10", "F", "10", "1", {{1, 2, 20}, {2, 1, 6}}, {{1, "D", 26}, {1, "T", 7.77}});
        Venda(2, "2026-03-11", "F", "NULL", "NULL", {{1, 1, 11}}, {{2, "D", 11}}); // no customer, no seller
        Venda(3, "2026-03-11", "C", "10", "1", {{1, 9, 99.99}}, {});
        // The coupon's amounts differ from those of the sales, so 8,08 in the monophasic report
        // shows that it read the coupon and not the 6,00 of sale 1.
        Exec("INSERT INTO NFCE_MASTER (CODIGO, NUMERO, SITUACAO, DATA_EMISSAO, FKEMPRESA) VALUES (1, 5, 'T', "
             "'2026-03-12', 1)");
        Exec("INSERT INTO NFCE_DETALHE (CODIGO, FKVENDA, ID_PRODUTO, QTD, VALOR_ITEM, CFOP, CSOSN) VALUES "
             "(1, 1, 1, 1, "
             "30.30, '5102', '102')");
        Exec("INSERT INTO NFCE_DETALHE (CODIGO, FKVENDA, ID_PRODUTO, QTD, VALOR_ITEM, CFOP, CSOSN) VALUES "
             "(2, 1, 2, 1, "
             "8.08, '5405', '500')");
        Exec("INSERT INTO CONTAS (CODIGO, DESCRICAO, TIPO) VALUES (3, 'CAIXA 01', 'S')");
        // These entries do not match the totals of the sales they refer to, so the till diary can
        // only have taken them from this table.
        Exec("INSERT INTO CONTAS_MOVIMENTO (CODIGO, ID_CONTA_CAIXA, FKVENDA, DATA, HISTORICO, ENTRADA, "
             "ID_USUARIO) "
             "VALUES (1, 3, 1, '2026-03-10', 'VENDA 1', 25.25, 1)");
        Exec("INSERT INTO CONTAS_MOVIMENTO (CODIGO, ID_CONTA_CAIXA, FKVENDA, DATA, HISTORICO, ENTRADA, "
             "ID_USUARIO) "
             "VALUES (2, 3, 2, '2026-03-11', 'VENDA 2', 66.66, 1)");
    }
    void Venda(int codigo, const char* dia, const char* situacao, const char* cliente, const char* vendedor,
               QList<std::tuple<int, double, double>> itens,
               QList<std::tuple<int, const char*, double>> pagamentos) {
        // Customer and seller are put into the SQL as text, which lets a caller pass "NULL" for a
        // sale without them; the other values are bound as parameters.
        Exec(QString("INSERT INTO VENDAS_MASTER (CODIGO, DATA_EMISSAO, SITUACAO, FKEMPRESA, ID_CLIENTE, "
                     "FK_VENDEDOR) "
                     "VALUES (:C, :D, :S, 1, %1, %2)")
                 .arg(cliente, vendedor),
             {{"C", codigo}, {"D", QDate::fromString(dia, Qt::ISODate)}, {"S", situacao}});
        for (const auto& [produto, qtd, total] : itens)
            Exec("INSERT INTO VENDAS_DETALHE (FKVENDA, ID_PRODUTO, QTD, PRECO, TOTAL, VALOR_ITEM) VALUES "
                 "(:V, :P, :Q, "
                 ":T / :Q, :T, :T)",
                 {{"V", codigo}, {"P", produto}, {"Q", qtd}, {"T", total}});
        // The payment's code is the highest so far plus one; COALESCE turns the NULL of an empty
        // table into 0, so the first payment gets 1.
        for (const auto& [forma, tipo, valor] : pagamentos)
            Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, SITUACAO, TIPO, VALOR) VALUES "
                 "((SELECT "
                 "COALESCE(MAX(CODIGO), 0) + 1 FROM VENDAS_FPG), :V, :F, 'F', :T, :X)",
                 {{"V", codigo}, {"F", forma}, {"T", tipo}, {"X", valor}});
    }
    static void Marco(TDialogo& d) {
        // Some dialogs have no period box, and there the pointer is null.
        if (d.ckPeriodo) d.ckPeriodo->setChecked(true);
        d.MaskInicio->setDate({2026, 3, 1});
        d.MaskFim->setDate({2026, 3, 31});
    }
    // A text missing from the list gives index -1, which clears the box instead of failing here;
    // the mistake then shows up as a wrong printout.
    static void Escolhe(QComboBox* box, const QString& texto) { box->setCurrentIndex(box->findText(texto)); }
};

// Step i of passos produces the printout checked by entry i of esperado, so both lists need the
// same length.
struct TCasoVenda {
    const char* comando;
    const char* titulo;
    QList<RelatorioFixture::TPasso> passos;
    QList<QPair<QStringList, QStringList>> esperado; // per print: shown, not shown
};

} // namespace

TEST_F(Vendas, EachDialogPrintsItsRowsAndFilters) {
    using F = reports::TfrmHistoricoVendaProduto;
    const TCasoVenda casos[] = {
        // "all" leaves the sale without customer or seller in; the second print starts afresh
        {"MnRelvendaProd",
         "Histórico de Vendas de Produtos - Data",
         {[](TDialogo&) {},
          [](TDialogo& d) {
              auto& f = static_cast<F&>(d);
              // Customer 10 leaves just sale 1, so ARROZ falls from 31,00 (20 + 11) to 20,00. The
              // box is chosen by the stored code, not by position. The detailed layout remains for
              // the third print, which therefore lists 20,00 and 11,00 apart once "all" is back.
              f.cbCliente->setCurrentIndex(f.cbCliente->findData(10));
              Escolhe(f.findChildren<QComboBox*>().at(6), "Detalhado");
          },
          [](TDialogo& d) { static_cast<F&>(d).cbCliente->setCurrentIndex(0); }},
         {{{"<Todos>", "ARROZ", "31,00", "FEIJAO", "6,00"}, {"99,99"}},
          {{"CLIENTE:MARIA CLIENTE", "20,00", "6,00"}, {"11,00"}},
          {{"11,00", "20,00"}, {"MARIA"}}}},
        {"MnRelVendasProdClie",
         "Histórico de Vendas de Produtos p/ Clientes",
         {[](TDialogo& d) {
             auto& f = static_cast<F&>(d);
             f.cbGrupo->setCurrentIndex(f.cbGrupo->findData(1));
             Marco(d);
         }},
         {{{" GRUPO:CEREAIS PERÍODO DE:01/03/2026 ATÉ 31/03/2026", "ARROZ", "20,00", "11,00"}, {"FEIJAO"}}}},
        {"MnRelVendasProdVdd",
         "Histórico de Vendas de Produtos p/ Vendedor",
         {[](TDialogo& d) {
             auto& f = static_cast<F&>(d);
             // Sale 2 has no seller, so its 11,00 must vanish when one is chosen.
             f.cbVendedor->setCurrentIndex(f.cbVendedor->findData(1));
         }},
         {{{"<Todos>", "JOANA", "ARROZ", "20,00"}, {"11,00"}}}},
        {"MnComissaodeVendedores",
         "Parâmetros - Comissão",
         {[](TDialogo& d) { Marco(d); },
          [](TDialogo& d) {
              // The period box is still checked from the step before. No sale falls in January
              // 2020, so this print comes back empty; the message it leaves is checked after the
              // loop.
              d.MaskInicio->setDate({2020, 1, 1});
              d.MaskFim->setDate({2020, 1, 31});
          }},
         {{{"PERÍODO DE 01/03/2026 ATÉ 31/03/2026 | EMPRESA: <todas as empresas> | VENDEDORES:<todos os "
            "vendedores>",
            "JOANA", "2,60"},
           {}},
          {{}, {}}}},
        {"MnMapadeAnaliseFinanceira",
         "Parâmetros - Vendas por Forma de Pgto",
         {[](TDialogo& d) {
             Marco(d);
             // The layout box is taken as the last combo box of the dialog, so one added after it
             // would be changed instead.
             Escolhe(d.findChildren<QComboBox*>().last(), "RESUMIDO TAXAS");
         }},
         {{{"Empresa:<todas as empresas> | Periodo de :01/03/2026 até31/03/2026",
            "DINHEIRO 0,00 26,00 0,00 26,00", "CARTAO 10,00 11,00 1,10 9,90"},
           {"7,77"}}}},
        {"MnDiariodeCaixa",
         "Parâmetros - Diário de Caixa",
         {[](TDialogo& d) {
             // Setting the start date alone is enough to leave out the movement of the 11th, the
             // 66,66.
             d.MaskInicio->setDate({2026, 3, 10});
         }},
         {{{"DATA:10/03/2026", "VENDA 1", "25,25", "CAIXA 01"}, {"66,66"}}}},
        {"MnRelVendasCFOPCSOSN1",
         "Parâmetros CFOP",
         {[](TDialogo&) {}},
         {{{"TODOS", "CFOP 5102 30,30", "CSOSN 500 8,08"}, {}}}},
        {"MnRelaVdProdMono",
         "Parâmetros Produto Monofásico",
         {[](TDialogo& d) { Marco(d); }},
         {{{"PERÍODO DE 01/03/2026 ATÉ 31/03/2026", "FEIJAO", "8,08"}, {"ARROZ"}}}},
    };
    for (const TCasoVenda& c : casos) {
        SCOPED_TRACE(c.comando);
        QStringList textos;
        EXPECT_EQ(Executa(c.comando, c.passos, &textos), QString::fromUtf8(c.titulo));
        // The loop below indexes esperado by printout, so the counts must agree first; a mismatch
        // ends the test and skips the remaining cases.
        ASSERT_EQ(textos.size(), c.esperado.size()) << messages.script.Texts().join("|").toStdString();
        for (int i = 0; i < textos.size(); ++i) {
            const QString texto = textos[i].simplified();
            for (const QString& t : c.esperado[i].first)
                EXPECT_TRUE(texto.contains(t)) << i << ": " << t.toStdString() << "\n"
                                               << textos[i].toStdString();
            for (const QString& t : c.esperado[i].second)
                EXPECT_FALSE(texto.contains(t)) << i << ": " << t.toStdString();
        }
    }
    // the empty commission printed nothing and said so
    EXPECT_TRUE(messages.script.Texts().contains(QString::fromUtf8("Nenhum registro encontrado.")));
}

TEST_F(Vendas, AMissingTemplateIsSaidAndNothingIsShown) {
    // The fixture copied the templates into the test's own folder, so this removes the copy and
    // leaves the source tree intact.
    ASSERT_TRUE(QFile::remove(db.Folder() + "/Relatorio/RelCFOP_CST_CSOSN.qrel"));
    QStringList textos, mensagens;
    Executa("MnRelVendasCFOPCSOSN1", {[](TDialogo&) {}}, &textos, &mensagens);
    // One empty entry means that the step ran to its end without a printout; an interrupted step
    // would have left the list empty.
    EXPECT_EQ(textos, QStringList{QString()});
    ASSERT_EQ(mensagens.size(), 1) << mensagens.join("|").toStdString();
    EXPECT_TRUE(mensagens[0].startsWith("Relatório não encontrado: ")) << mensagens[0].toStdString();
    EXPECT_TRUE(mensagens[0].contains("RelCFOP_CST_CSOSN")) << mensagens[0].toStdString();
}

// The till's day: opening 100,00, a sale 17,90, a withdrawal 30,00: the balance after each is
// 100,00, 117,90 and 87,90; another till's movement runs its own balance.
TEST_F(Vendas, TillDayRunsItsBalance) {
    Exec("INSERT INTO CONTAS (CODIGO, DESCRICAO, TIPO) VALUES (4, 'CAIXA 02', 'S')");
    // The values are code, till, sale, date, time, description, money in and money out. The second
    // till's opening falls between two movements of the first, so a balance shared by both would
    // show at once.
    const char* const movimentos[] = {"(10, 3, 0, '2026-03-12', '08:00:00', 'ABERTURA DE CAIXA', 100, 0)",
                                      "(11, 4, 0, '2026-03-12', '08:30:00', 'ABERTURA DE CAIXA', 50, 0)",
                                      "(12, 3, 7, '2026-03-12', '09:00:00', 'VENDA 7', 17.90, 0)",
                                      "(13, 3, 0, '2026-03-12', '10:00:00', 'SANGRIA', 0, 30)"};
    for (const char* m : movimentos)
        Exec(QStringLiteral(
                 "INSERT INTO CONTAS_MOVIMENTO (CODIGO, ID_CONTA_CAIXA, FKVENDA, DATA, HORA, HISTORICO, "
                 "ENTRADA, SAIDA) VALUES ") +
             QLatin1String(m));
    data::TQuery q;
    // The empty second argument sets no till, so both tills come back, ordered by time. Till 3
    // already has 25.25 and 66.66 from the days before, yet its first balance is 100: nothing is
    // carried over from earlier days.
    reports::TServicoVendas(core::SessaoAtual()).AbreDiario({2026, 3, 12}, {}, q);
    QStringList saldos;
    for (; !q.Eof(); q.Next())
        saldos << q.FieldByName("HISTORICO").AsString() + "=" +
                      QString::number(q.FieldByName("SALDO").AsFloat());
    EXPECT_EQ(saldos, (QStringList{"ABERTURA DE CAIXA=100", "ABERTURA DE CAIXA=50", "VENDA 7=117.9",
                                   "SANGRIA=87.9"}));
}
