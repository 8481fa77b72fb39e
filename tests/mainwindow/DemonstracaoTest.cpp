#include "PrincipalFixture.h"

#include "core/dados/SessaoDados.h"
#include "platform/brasil/Documentos.h"
#include "pos/caixa/ServicoCaixaPDV.h"
#include "pos/fechamento/ServicoFechaVenda.h"
#include "pos/fechamento/ServicoFinalizaVenda.h"
#include "pos/venda/ServicoVenda.h"

using namespace qelt;

namespace {

// The database of `./run.sh --demo`, started and signed in as the README says, with nothing
// else prepared by the test.
class Demonstracao : public PrincipalFixture {
protected:
    void SetUp() override {
        db.UsaDemo();
        PrincipalFixture::SetUp();
    }
    double N(const QString& sql) { return Sql(sql).toDouble(); }
};

} // namespace

TEST_F(Demonstracao, TheReadmeUserOpensTheTillAndClosesACashSaleWithChange) {
    const QString senha = Sql("SELECT SENHA FROM USUARIOS WHERE LOGIN = 'DEMO'").toString();
    EXPECT_TRUE(core::ConfereSenha("DEMO1234", senha)) << "the password the README gives";
    EXPECT_FALSE(senha.contains("DEMO1234"));
    loginUsuario = Sql("SELECT CODIGO FROM USUARIOS WHERE LOGIN = 'DEMO'").toInt();
    Abre();
    ASSERT_EQ(chamadas, QStringList{"Login"}) << "no first-run screen: the company exists";
    ASSERT_EQ(fimAplicacao, 0);
    EXPECT_TRUE(principal->dxRibbon2->Botao("Vendas", "Caixa PDV")->isEnabled());

    // The till dialog: the user's default till, opened with a change fund.
    pos::TServicoCaixaPDV caixas(core::SessaoAtual());
    const int caixa = caixas.CaixaPadrao();
    ASSERT_GT(caixa, 0);
    const pos::TAberturaCaixa aberto = caixas.AbreCaixa(caixa, "100,00");
    dados->idCaixa = caixa;
    dados->Lote = aberto.Lote;
    EXPECT_EQ(N("SELECT COUNT(*) FROM CAIXA WHERE DOC = 'ABRE'"), 1) << "the opening reached the cash book";

    // The sale screen: two products read by their bar codes.
    pos::TServicoVenda venda(core::SessaoAtual());
    pos::TNovaVenda nova;
    nova.Caixa = caixa;
    nova.Lote = aberto.Lote;
    const int v = venda.InsereVenda(nova);
    const double estoque = N("SELECT QTD_ATUAL FROM PRODUTO WHERE CODBARRA = '7890009000018'");
    for (const auto& [codigo, qtd] : {std::pair{"7890009000018", 2.0}, std::pair{"7890009000032", 1.0}}) {
        const auto achados = venda.PesquisaCodigo(codigo, qtd);
        ASSERT_EQ(achados.size(), 1) << codigo;
        pos::TItemVenda item;
        item.Venda = v;
        item.Produto = achados.first();
        item.Quantidade = qtd;
        item.Preco = item.Produto.VirtualPreco;
        venda.AdicionaItem(item);
    }
    EXPECT_NEAR(venda.Soma(v).Total, 2 * 27.90 + 17.90, 1e-9);

    // The closing screen: 80,00 in cash, concluded and finished without a fiscal note.
    pos::TServicoFechaVenda fecha(core::SessaoAtual());
    fecha.GeraLinhasPagamento(v);
    const int dinheiro = fecha.LinhaDoAtalho(v, "D");
    ASSERT_GT(dinheiro, 0);
    fecha.LancaValor(dinheiro, 80);
    QStringList avisos;
    pos::TPerguntasFechamento p;
    p.Aviso = [&](const QString& m) { avisos << m; };
    p.Confirma = [](const QString&) { return true; };
    p.AutorizaSupervisor = [] { return true; };
    p.SelecionaCliente = [] { return false; };
    const auto r = fecha.Conclui({v, true, aberto.Lote, -1, false}, p);
    EXPECT_NE(r, pos::TServicoFechaVenda::TResultadoConclusao::Recusada) << avisos.join("|").toStdString();
    pos::TServicoFinalizaVenda(core::SessaoAtual(), aberto.Lote).FinalizaVenda(v, "N");

    EXPECT_EQ(Sql("SELECT SITUACAO FROM VENDAS_MASTER WHERE CODIGO = :V", {{"V", v}}).toString(), "F");
    EXPECT_NEAR(N(QStringLiteral("SELECT TROCO FROM VENDAS_MASTER WHERE CODIGO = %1").arg(v)), 6.30, 1e-9);
    EXPECT_EQ(N("SELECT QTD_ATUAL FROM PRODUTO WHERE CODBARRA = '7890009000018'"), estoque - 2);
    EXPECT_EQ(N(QStringLiteral("SELECT COUNT(*) FROM CONTAS_MOVIMENTO WHERE FKVENDA = %1 AND LOTE = %2")
                    .arg(v)
                    .arg(aberto.Lote)),
              1);
}

TEST_F(Demonstracao, RegistersHoldValidDocumentsAndEveryKindOfPayment) {
    data::TQuery produtos(conn.get());
    produtos.SetSQL("SELECT CODBARRA, NCM FROM PRODUTO");
    produtos.Open();
    int n = 0;
    for (; !produtos.Eof(); produtos.Next(), ++n) {
        const QString gtin = produtos.FieldByName("CODBARRA").AsString();
        EXPECT_EQ(br::ValidarDocGTIN(gtin), "") << gtin.toStdString();
        EXPECT_EQ(produtos.FieldByName("NCM").AsString().size(), 8) << gtin.toStdString();
    }
    EXPECT_GE(n, 5);
    data::TQuery pessoas(conn.get());
    pessoas.SetSQL("SELECT CNPJ FROM PESSOA WHERE CNPJ <> ''");
    pessoas.Open();
    for (; !pessoas.Eof(); pessoas.Next())
        EXPECT_EQ(br::ValidarDocCNPJouCPF(pessoas.FieldByName("CNPJ").AsString()), "");
    EXPECT_TRUE(br::CNPJValido(Sql("SELECT CNPJ FROM EMPRESA").toString()));
    // one payment form of every kind the register offers
    EXPECT_EQ(Sql("SELECT LIST(TIPO, '') FROM (SELECT DISTINCT TIPO FROM FORMA_PAGAMENTO ORDER BY TIPO)")
                  .toString(),
              "ABCDEFIOPQRTVX");
    EXPECT_GT(N("SELECT COUNT(*) FROM CFOP WHERE CODIGO = 5102 AND ATIVO = 'S'"), 0);
    EXPECT_GT(N("SELECT COUNT(*) FROM UNIDADE"), 5);
    EXPECT_GT(N("SELECT COUNT(*) FROM GRUPO"), 1);
    // the boleto account is there, so its settings screen starts from it
    EXPECT_EQ(Sql("SELECT TIPOCOBRANCA FROM CBR_CONFIG WHERE ID_EMPRESA = 1").toString(), "cobBancoDoBrasil");
}
