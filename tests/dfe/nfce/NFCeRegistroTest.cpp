// The NFC-e rows of a sale: numbering per series, the item taxes and the IBPT stop.
#include "NFCeFixture.h"
#include "dfe/LinhasCFe.h"
#include "dfe/nfce/MontagemNFCe.h"

using namespace qelt;

namespace {

// Checks what GravaNFCe puts in NFCE_MASTER and NFCE_DETALHE for a sale, without sending anything.
// A test prepares the settings, products or sale, writes the note and reads columns back with
// Master and Item; whatever should show in the rows must be changed before the write, because they
// are made from the database as it stands then. The rows are also passed on, to GravaCFeSATVenda
// for an accepted CF-e and to LeDadosNFCe and PreencheNFCe for building the note.
class NFCeRegistroTest : public NFCeFixture {
protected:
    // Each call makes its own service, so a number, code or buyer that survives a second write
    // comes from the stored row and not from the object's memory.
    int Grava(int venda) {
        dfe::TServicoNFCe s(sessao);
        return s.GravaNFCe(venda);
    }
    QVariant Master(int codigo, const QString& coluna) {
        return Sql("SELECT " + coluna + " FROM NFCE_MASTER WHERE CODIGO = :C", {{"C", codigo}});
    }
    // FKVENDA of NFCE_DETALHE holds the CODIGO of the note's master, not that of the sale, so pass
    // what Grava returned. ITEM counts from 1.
    QVariant Item(int master, int item, const QString& coluna) {
        return Sql("SELECT " + coluna + " FROM NFCE_DETALHE WHERE FKVENDA = :M AND ITEM = :I",
                   {{"M", master}, {"I", item}});
    }
};

} // namespace

TEST_F(NFCeRegistroTest, PrimeiroNumeroDaSerieNuncaZeroEUsadoUmaVez) {
    struct Caso {
        QVariant inicial;
        const char* usar;
        int anterior; // NUMERO of an earlier note of the series (0: none)
        int esperado;
    };
    // An earlier note outweighs the initial number: with 40 configured and 77 in the series the
    // next is 78. Without one the initial number is taken as it is, 40 or 90, and a null one gives
    // 1.
    const Caso casos[] = {
        {QVariant(), "N", 0, 1}, // no initial number: 1, never 0
        {QVariant(40), "N", 0, 40}, {QVariant(40), "N", 77, 78}, {QVariant(), "S", 0, 1},
        {QVariant(90), "S", 0, 90}, {QVariant(77), "S", 77, 78}, // the initial number already taken: a fresh
                                                                 // draw
    };
    for (const Caso& c : casos) {
        Exec("DELETE FROM NFCE_MASTER");
        Exec("UPDATE VENDAS_TERMINAIS SET NUMERACAO_INICIAL = :I, USAR_NUMERO_INICIAL = :U",
             {{"I", c.inicial}, {"U", QString::fromLatin1(c.usar)}});
        if (c.anterior)
            Exec("INSERT INTO NFCE_MASTER (CODIGO, FKEMPRESA, SERIE, NUMERO, SITUACAO) VALUES (500, 1, '1', "
                 ":N, 'T')",
                 {{"N", c.anterior}});
        const int m = Grava(VendaSimples());
        EXPECT_EQ(Master(m, "NUMERO").toInt(), c.esperado) << c.inicial.toInt() << c.usar << c.anterior;
        EXPECT_EQ(Master(m, "SITUACAO").toString(), "O");
        EXPECT_EQ(Master(m, "MODELO").toString(), "65");
        EXPECT_LT(Master(m, "CNF").toString().toInt(), 100000000);
        EXPECT_FALSE(Master(m, "CNF").isNull());
        EXPECT_EQ(Sql("SELECT USAR_NUMERO_INICIAL FROM VENDAS_TERMINAIS").toString(), "N");
    }
}

TEST_F(NFCeRegistroTest, RepetirMantemNumeroClienteERefazItens) {
    const int venda = VendaSimples();
    const int m = Grava(venda);
    const QString cnf = Master(m, "CNF").toString();
    // 55 is put on the note alone, so a second write that copied the customer from the sale would
    // be caught.
    Exec("UPDATE NFCE_MASTER SET ID_CLIENTE = 55 WHERE CODIGO = :C", {{"C", m}});
    // The sale loses its first line and the remaining one, product 21, moves to item 1. The second
    // write must then leave one detail row with that product, which shows that the old lines are
    // replaced and not added to.
    Exec("DELETE FROM VENDAS_DETALHE WHERE FKVENDA = :V AND ITEM = 1", {{"V", venda}});
    Exec("UPDATE VENDAS_DETALHE SET ITEM = 1 WHERE FKVENDA = :V", {{"V", venda}});
    EXPECT_EQ(Grava(venda), m);
    EXPECT_EQ(Master(m, "NUMERO").toInt(), 1);
    EXPECT_EQ(Master(m, "CNF").toString(), cnf);
    EXPECT_EQ(Master(m, "ID_CLIENTE").toInt(), 55);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFCE_DETALHE WHERE FKVENDA = :M", {{"M", m}}).toInt(), 1);
    EXPECT_EQ(Item(m, 1, "ID_PRODUTO").toInt(), 21);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFCE_MASTER").toInt(), 1);
}

TEST_F(NFCeRegistroTest, TributosDasLinhasETotaisDaNota) {
    // CAFE 2 × 10.00 (net 20.00); PAO 3 × 1.50 less 0.50 (net 4.00)
    const int m = Grava(VendaSimples());
    struct Caso {
        int item;
        const char* coluna;
        double valor;
    };
    const Caso casos[] = {
        {1, "ALIQ_ICMS", 18},
        {1, "BASE_ICMS", 20},
        {1, "VALOR_ICMS", 3.6},
        {1, "BASE_PIS_ICMS", 20},
        {1, "VALOR_PIS_ICMS", 0.33},
        {1, "VALOR_COFINS_ICMS", 1.52},
        {1, "TRIB_FED", 2.69},
        {1, "TRIB_IMP", 3.09},
        {1, "TRIB_EST", 3.6},
        {1, "TRIB_MUN", 0},
        {1, "TOTAL", 20},
        {2, "BASE_ICMS", 0},
        {2, "BASE_COFINS_ICMS", 0},
        {2, "VALOR_COFINS_ICMS", 0},
        {2, "TRIB_FED", 0.3}, // "7,5" read with the comma
        {2, "TRIB_MUN", 0.06},
        {2, "VDESCONTO", 0.5},
        {2, "TOTAL", 4},
    };
    for (const Caso& c : casos)
        EXPECT_NEAR(Item(m, c.item, c.coluna).toDouble(), c.valor, 1e-9) << c.item << " " << c.coluna;
    EXPECT_EQ(Item(m, 1, "CST").toString(), "000");
    EXPECT_EQ(Item(m, 2, "CST_COFINS").toString(), "49");
    // 20.00 + 4.50 before the discount, 0.50 off, 24.00 net; the tax sums add the lines: 3.60 + 0
    // and 2.69 + 0.30.
    EXPECT_NEAR(Master(m, "SUBTOTAL").toDouble(), 24.5, 1e-9);
    EXPECT_NEAR(Master(m, "DESCONTO").toDouble(), 0.5, 1e-9);
    EXPECT_NEAR(Master(m, "TOTAL").toDouble(), 24, 1e-9);
    EXPECT_NEAR(Master(m, "TOTALICMS").toDouble(), 3.6, 1e-9);
    EXPECT_NEAR(Master(m, "TRIB_FED").toDouble(), 2.99, 1e-9);

    // Simples Nacional: no ICMS anywhere, PIS and COFINS still from the rates
    Exec("UPDATE EMPRESA SET CRT = 1");
    const int s = Grava(VendaSimples());
    EXPECT_EQ(Item(s, 1, "VALOR_ICMS").toDouble(), 0);
    EXPECT_EQ(Item(s, 1, "ALIQ_ICMS").toDouble(), 0);
    EXPECT_NEAR(Item(s, 1, "VALOR_COFINS_ICMS").toDouble(), 1.52, 1e-9);
    EXPECT_EQ(Master(s, "TOTALICMS").toDouble(), 0);
}

TEST_F(NFCeRegistroTest, TotalDaLinhaAcompanhaOsValores) {
    // The net amount is the database's own: a changed discount or surcharge shows at once and no
    // writer can store a different one.
    const int m = Grava(VendaSimples());
    // 20.00 − 1.25 + 0.75 = 19.50, without TOTAL being named in the update.
    Exec("UPDATE NFCE_DETALHE SET VDESCONTO = 1.25, OUTROS = 0.75 WHERE FKVENDA = :M AND ITEM = 1",
         {{"M", m}});
    EXPECT_NEAR(Item(m, 1, "TOTAL").toDouble(), 19.5, 1e-9);
    EXPECT_ANY_THROW(Exec("UPDATE NFCE_DETALHE SET TOTAL = 99 WHERE FKVENDA = :M", {{"M", m}}));
    EXPECT_NEAR(Item(m, 2, "TOTAL").toDouble(), 4, 1e-9);
}

TEST_F(NFCeRegistroTest, ProdutoSimilarComEstoqueFiscal) {
    Exec("UPDATE EMPRESA SET EXIBE_ESTOQUE_FISCAL = 'S'");
    const int venda = VendaSimples();
    // The similar product takes the place of item 1's own. Its 2 × 10.00 goes to the note as 1 ×
    // 20.00, so the quantity and the unit price change while the line's amount stays the same.
    Exec("UPDATE VENDAS_DETALHE SET ID_PRODUTO_SIMILAR = 21 WHERE FKVENDA = :V AND ITEM = 1", {{"V", venda}});
    const int m = Grava(venda);
    EXPECT_EQ(Item(m, 1, "ID_PRODUTO").toInt(), 21);
    EXPECT_EQ(Item(m, 1, "QTD").toDouble(), 1);
    EXPECT_EQ(Item(m, 1, "PRECO").toDouble(), 20);
    EXPECT_EQ(Item(m, 1, "VALOR_ITEM").toDouble(), 20);
}

TEST_F(NFCeRegistroTest, NcmForaDaListaOuSemIbpt) {
    // off the official list but with an IBPT row: the item goes as 00000000, the register keeps it
    dfe::TServicoNFCe s(sessao);
    s.ValidaNCM = [](const QString& n) { return n != "19059090"; };
    const int m = s.GravaNFCe(VendaSimples());
    EXPECT_EQ(Item(m, 2, "NCM").toString(), "00000000");
    // 0.30 is still 7.5 % of 4.00: the tax table is searched with the product's own NCM, not with
    // the 00000000 written on the item.
    EXPECT_NEAR(Item(m, 2, "TRIB_FED").toDouble(), 0.3, 1e-9);
    EXPECT_EQ(Sql("SELECT NCM FROM PRODUTO WHERE CODIGO = 21").toString(), "19059090");

    // no IBPT row: the NCM message, nothing written, the register untouched
    Exec("DELETE FROM IBPT WHERE CODIGO = '19059090'");
    // A second sale, as the first already has its note; MasterDaVenda giving 0 then means that the
    // stop left no master row behind.
    const int venda = VendaSimples();
    try {
        s.GravaNFCe(venda);
        ADD_FAILURE() << "sem IBPT";
    } catch (const dfe::ENFCe& e) {
        EXPECT_EQ(
            e.Message(),
            QStringLiteral("O NCM 19059090 do produto 21 - PAO não foi encontrado na tabela IBPT.\r\nCorrija "
                           "o NCM no cadastro do produto ou importe a tabela IBPT atualizada."));
    }
    EXPECT_EQ(s.MasterDaVenda(venda), 0);
    EXPECT_EQ(Sql("SELECT NCM FROM PRODUTO WHERE CODIGO = 21").toString(), "19059090");
}

TEST_F(NFCeRegistroTest, CFeAceitoGravadoNaLinhaDaVenda) {
    // This has to be set before the write: it is what makes the row a model 59 instead of 65.
    Exec("UPDATE VENDAS_PARAMETROS SET TIPO_APLICATIVO = 'S'");
    const int venda = VendaSimples();
    dfe::TServicoNFCe s(sessao);
    const int m = s.GravaNFCe(venda);
    EXPECT_EQ(Master(m, "MODELO").toString(), "59");
    const QDateTime emissao(QDate(2026, 5, 10), QTime(10, 16, 30));
    dfe::GravaCFeSATVenda(sessao.Banco(), venda, QString(), "35260511222333000181590000123450000011234567",
                          "<CFe/>", emissao, "000001", "900012345");
    EXPECT_EQ(Master(m, "SITUACAO").toString(), "T");
    EXPECT_EQ(Master(m, "CHAVE").toString(), "35260511222333000181590000123450000011234567");
    EXPECT_EQ(Master(m, "SAT_NUMERO_CFE").toString(), "000001");
    EXPECT_EQ(Master(m, "SAT_NUMERO_SERIE").toString(), "900012345");
    EXPECT_EQ(Master(m, "HORA_EMISSAO").toTime(), QTime(10, 16, 30));
    EXPECT_EQ(Master(m, "DATA_SAIDA").toDate(), QDate(2026, 5, 10));
    EXPECT_EQ(Master(m, "FLAG").toString() + Master(m, "ABERTO").toString(), "NN");
}

TEST_F(NFCeRegistroTest, LinhasEscritasSaoAsQueOBancoDevolve) {
    // the note built without a second read sees every column the builder reads as the database
    // keeps it: amounts to their columns' decimals, the computed TOTAL, the master's sums, and on
    // a second write the numbers and the buyer of the stored row
    Exec("UPDATE PRODUTO SET ALIQ_ICM = 17.125, ALIQ_COF = 7.6543 WHERE CODIGO = 20");
    // The extra decimals, here and in the rates above, make rounding visible: 17.125 must already
    // be 17.13 in memory, and 1.50 + 0.125 = 1.625 must be 1.63.
    const int venda = Venda({{20, 3, 3.333, 0.335}, {21, 1, 1.5, 0}}, {{1, 11.16}});
    Exec("UPDATE VENDAS_DETALHE SET ACRESCIMO = 0.125, TOTAL = TOTAL + 0.125 WHERE FKVENDA = :V AND ITEM = 2",
         {{"V", venda}});
    auto confere = [&](const dfe::TLinhasNFCe& escritas) {
        const dfe::TDadosNFCe lidas = dfe::LeDadosNFCe(sessao, escritas.Master.I("CODIGO"));
        auto iguais = [](const dfe::TLinhaDFe& e, const dfe::TLinhaDFe& l) {
            for (auto it = e.Valores().begin(); it != e.Valores().end(); ++it) {
                SCOPED_TRACE(it.key().toStdString());
                EXPECT_EQ(it.value().isNull(), l.V(it.key()).isNull());
                // A number may be a double on one side and another type on the other; either being
                // double is enough to compare them as numbers instead of by their text.
                if (it.value().typeId() == QMetaType::Double || l.V(it.key()).typeId() == QMetaType::Double)
                    EXPECT_DOUBLE_EQ(it.value().toDouble(), l.N(it.key()));
                else
                    EXPECT_EQ(it.value().toString(), l.S(it.key()));
            }
        };
        iguais(escritas.Master, lidas.Linhas.Master);
        ASSERT_EQ(escritas.Itens.size(), lidas.Linhas.Itens.size());
        for (size_t i = 0; i < escritas.Itens.size(); ++i)
            iguais(escritas.Itens[i], lidas.Linhas.Itens[i]);
    };
    dfe::TServicoNFCe s(sessao);
    dfe::TLinhasNFCe primeira;
    const int master = s.GravaNFCe(venda, &primeira);
    EXPECT_DOUBLE_EQ(primeira.Itens[0].N("ALIQ_ICMS"), 17.13);
    EXPECT_DOUBLE_EQ(primeira.Itens[1].N("TOTAL"), 1.63);
    confere(primeira);
    // the header's sums are made from these lines in memory: the same as the database sums them
    const QVariantMap sql = data::ExecRow(sessao.Banco(), dfe::SqlSomaNFCe(), {{"CODIGO", master}});
    const QVariantMap memoria = dfe::SomaLinhasNFCe(primeira.Itens);
    EXPECT_EQ(memoria.keys(), sql.keys());
    for (auto it = sql.begin(); it != sql.end(); ++it)
        EXPECT_DOUBLE_EQ(memoria.value(it.key()).toDouble(), it.value().toDouble()) << it.key().toStdString();
    // 10.00 (3 × 3.333 = 9.999) + 1.50, the amounts before the 0.335 discount and the 0.125
    // surcharge.
    EXPECT_NEAR(memoria.value("TOTAL").toDouble(), 11.5, 1e-9);

    // Buyer and code are changed on the note, the CPF on the sale: the second write has to keep
    // the note's 7 and pick up the sale's CPF.
    Exec("UPDATE NFCE_MASTER SET ID_CLIENTE = 7, CNF = '30495817' WHERE CODIGO = :C", {{"C", master}});
    Exec("UPDATE VENDAS_MASTER SET CPF_NOTA = '123.456.789-09' WHERE CODIGO = :V", {{"V", venda}});
    dfe::TLinhasNFCe segunda;
    ASSERT_EQ(s.GravaNFCe(venda, &segunda), master);
    EXPECT_EQ(segunda.Master.I("ID_CLIENTE"), 7);
    EXPECT_EQ(segunda.Master.S("CPF_NOTA"), "123.456.789-09");
    confere(segunda);
}

// A note with no sale behind it, as the batch of quotes and orders writes it: judged by its own
// customer (the default one), with one cash entry of its total, and no sale row read for it.
TEST_F(NFCeRegistroTest, NotaSemVendaVaiAoConsumidorComUmPagamentoEmDinheiro) {
    const int venda = VendaSimples();
    const int master = Grava(venda);
    Exec("UPDATE NFCE_MASTER SET FK_VENDA = NULL, ID_CLIENTE = 1 WHERE CODIGO = :C", {{"C", master}});
    // The sale gets another customer, so a note still read through it would not come out as
    // CONSUMIDOR FINAL.
    Exec("UPDATE VENDAS_MASTER SET ID_CLIENTE = 2 WHERE CODIGO = :V", {{"V", venda}});
    const dfe::TDadosNFCe d = dfe::LeDadosNFCe(sessao, master);
    EXPECT_TRUE(d.Venda.Vazia());
    EXPECT_TRUE(d.Pagamentos.empty());
    fiscal::nfe::TVizeNFe c;
    Configura(c, true);
    dfe::TOpcoesMontagemNFCe op;
    op.Agora = agora;
    op.GeraXml = false;
    dfe::PreencheNFCe(c, d, op);
    const fiscal::nfe::TNFe& nfe = c.NotasFiscais()[0].NFe();
    EXPECT_EQ(nfe.Dest.xNome, QStringLiteral("CONSUMIDOR FINAL"));
    EXPECT_EQ(nfe.Dest.EnderDest.cMun, 3550308); // the company's city, not a person's address
    // Pagamentos came back empty, so this entry is made by PreencheNFCe itself. The ASSERT guards
    // the indexing of pag[0] below.
    ASSERT_EQ(nfe.pag.Count(), 1);
    EXPECT_EQ(nfe.pag[0].tPag, fiscal::nfe::fpDinheiro);
    EXPECT_DOUBLE_EQ(nfe.pag[0].vPag,
                     Sql("SELECT TOTAL FROM NFCE_MASTER WHERE CODIGO = :C", {{"C", master}}).toDouble());
}
