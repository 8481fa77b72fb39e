// The NFC-e of a sale issued afterwards from the sales list: fiscal products only and numbered
// without gaps, the terminal's numbering, the list's payment map, online only, and the row kept
// "G" with its number after a refusal. Every note sent validates and verifies.
#include "NFCeFixture.h"

using namespace qelt;
using nfce_teste::FalhaXml;
using nfce_teste::Tag;
using nfce_teste::Tags;

namespace {

// Runs sales through EmiteNFCeLista against a scripted authority and reads the outcome back from
// the database. SetUp makes the products, the payment forms and the terminal's first number, 500;
// a test then sets the authority's answer with Roteiro, writes a sale, calls Emite and looks at
// the note through Nota. The script has to be in place before a note is sent, since the answer
// decides the situation left on the note and on the sale. The requests and schema failures
// gathered in aut show what was sent.
class NFCeListaVendaTest : public NFCeFixture {
protected:
    void SetUp() override {
        NFCeFixture::SetUp();
        const QString pl = test::InstalledSchema(QStringLiteral("PL_010b_V1.30/"));
        aut.Esquema("nfeAutorizacaoLote", pl + "enviNFe_v4.00.xsd", QStringLiteral("infNFe"));
        // This runs before product 22 is inserted, so the gift keeps EFISCAL 'N' while the
        // products already there become fiscal; after the insert it would make the gift fiscal
        // too.
        Exec("UPDATE PRODUTO SET EFISCAL = 'S'");
        Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, UNIDADE, PR_VENDA, NCM, CFOP, CSTICMS, CSTS, "
             "ORIGEM, "
             "EFISCAL, QTD_ATUAL) VALUES (22, 1, 'BRINDE', 'UN', 5, '19059090', '5102', '000', '01', '0', "
             "'N', 10)");
        Exec("UPDATE VENDAS_TERMINAIS SET NUMERACAO_INICIAL = '500'");
        Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, USA_API) VALUES (5, 'PIX QR', 'I', 'N')");
        Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, USA_API) VALUES (6, 'TRANSFERENCIA', "
             "'A', 'N')");
        Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, USA_API) VALUES (7, 'TROCA', 'T', 'N')");
    }
    dfe::TResultadoEmissaoNFCe Emite(int venda) { return Emissao().EmiteNFCeLista(comp, venda); }
    // The column goes into the SQL text itself, so an expression such as SITUACAO || NUMERO works
    // as well as a name; pass literals, as it is not bound like the sale.
    QVariant Nota(int venda, const char* coluna) {
        return Sql(
            QStringLiteral("SELECT %1 FROM NFCE_MASTER WHERE FK_VENDA = :V").arg(QLatin1String(coluna)),
            {{"V", venda}});
    }
};

TEST_F(NFCeListaVendaTest, SoItensFiscaisNumeradosDoTerminal) {
    Roteiro(100);
    // the gift between two fiscal products gets no line: the note carries items 1 and 2
    const int venda = Venda({{20, 2, 10.0, 0}, {22, 1, 5, 0}, {21, 2, 1.5, 0}}, {{1, 28.0}});
    const auto r = Emite(venda);
    EXPECT_EQ(r.Mensagens, QStringList());
    EXPECT_EQ(Nota(venda, "SITUACAO").toString(), "T");
    // Four columns joined in one text: SITUACAO F, FLAG_NFCE S, TIPO V and NECF 500, the last
    // being the note's number written on the sale.
    EXPECT_EQ(Sql("SELECT SITUACAO || FLAG_NFCE || TIPO || NECF FROM VENDAS_MASTER WHERE CODIGO = :V",
                  {{"V", venda}})
                  .toString(),
              "FSV500");
    EXPECT_EQ(Nota(venda, "NUMERO").toInt(), 500); // the series' first note: the terminal's initial number
    const QString xml = Nota(venda, "XML").toString();
    EXPECT_EQ(FalhaXml(xml), QString());
    EXPECT_EQ(Tags(xml, "cProd"), (QStringList{"20", "21"}));
    EXPECT_TRUE(xml.contains("nItem=\"1\"") && xml.contains("nItem=\"2\"") && !xml.contains("nItem=\"3\""));
    // the note's total is not the sale's: one cash entry of the note's total
    EXPECT_EQ(Tags(xml, "tPag"), (QStringList{"01"}));
    // 2 × 10.00 plus 2 × 1.50 is 23.00; the gift's 5.00 stays out, although the sale was paid with
    // 28.00.
    EXPECT_EQ(Tags(xml, "vPag"), (QStringList{"23.00"}));
    EXPECT_EQ(Tag(xml, "vNF"), "23.00");
    // With a note already in the series the initial number no longer counts: the next one is 500 +
    // 1.
    const int outra = VendaSimples();
    Emite(outra);
    EXPECT_EQ(Nota(outra, "NUMERO").toInt(), 501);
}

TEST_F(NFCeListaVendaTest, MapaDosPagamentos) {
    Roteiro(100);
    struct Caso {
        QList<QPair<int, double>> pagamentos;
        // Cash handed over and change of the sale; the cases without change pass -1 and 0. In the
        // first one 50.00 less 8.00 gives the 42.00 due, and the note carries both figures instead
        // of the 42.00 of the payment row.
        double dinheiro, troco;
        QStringList tPag, vPag;
        QString vTroco, xPag;
    };
    // every sale totals 42.00
    const QList<Caso> casos{
        {{{1, 42.0}}, 50, 8, {"01"}, {"50.00"}, "8.00", "(ausente)"},
        {{{4, 42.0}}, -1, 0, {"17"}, {"42.00"}, "(ausente)", "(ausente)"},
        {{{5, 42.0}}, -1, 0, {"20"}, {"42.00"}, "(ausente)", "(ausente)"},
        {{{6, 40.0}, {7, 2.0}},
         -1,
         0,
         {"18", "99"},
         {"40.00", "2.00"},
         "(ausente)",
         "CREDITO TROCA MERCADORIA"},
    };
    for (const Caso& c : casos) {
        const int venda = Venda({{20, 4, 10.0, 0}, {21, 2, 1.0, 0}}, c.pagamentos, c.dinheiro, c.troco);
        const auto r = Emite(venda);
        ASSERT_EQ(r.Situacao, "T") << r.Mensagens.join("|").toStdString();
        const QString xml = Nota(venda, "XML").toString();
        EXPECT_EQ(FalhaXml(xml), QString());
        EXPECT_EQ(Tags(xml, "tPag"), c.tPag);
        EXPECT_EQ(Tags(xml, "vPag"), c.vPag);
        EXPECT_EQ(Tag(xml, "vTroco"), c.vTroco);
        EXPECT_EQ(Tag(xml, "xPag"), c.xPag);
    }
    EXPECT_EQ(aut.FalhasEsquema(), QStringList());
}

TEST_F(NFCeListaVendaTest, RecusadaFicaGravadaEEReaproveitada) {
    Roteiro(778);
    const int venda = VendaSimples();
    auto r = Emite(venda);
    EXPECT_EQ(r.Situacao, "G");
    EXPECT_TRUE(r.Mensagens.value(0).startsWith("Retorno:778 - Rejeicao 778\r\nErro: "))
        << r.Mensagens.value(0).toStdString();
    EXPECT_EQ(Nota(venda, "SITUACAO").toString(), "G");
    // Joining NULL with || gives NULL, so COALESCE turns an unset FLAG_NFCE into '-'; A- is a sale
    // the refusal left unfinished.
    EXPECT_EQ(Sql("SELECT SITUACAO || COALESCE(FLAG_NFCE, '-') FROM VENDAS_MASTER WHERE CODIGO = :V",
                  {{"V", venda}})
                  .toString(),
              "A-");
    // Kept to show that the second issue works on the same row: same CODIGO, number 500 again
    // instead of 501, and a single master in the table.
    const int codigo = Nota(venda, "CODIGO").toInt();
    Roteiro(100);
    r = Emite(venda);
    EXPECT_EQ(r.Situacao, "T");
    EXPECT_EQ(Nota(venda, "CODIGO").toInt(), codigo);
    EXPECT_EQ(Nota(venda, "NUMERO").toInt(), 500);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFCE_MASTER").toInt(), 1);
}

TEST_F(NFCeListaVendaTest, CadaRespostaDecideASituacaoDaLista) {
    struct Caso {
        // Answers to the send and to the query by key. A 539 does not decide by itself: with 100
        // from the query the note ends as T and the sale as FS, with 217 the note ends as D and
        // the sale stays at A.
        int autorizacao, consulta;
        const char* nota;  // the note's situation afterwards
        const char* venda; // SITUACAO || FLAG_NFCE of the sale
        QStringList mensagens;
    };
    const QList<Caso> casos{
        {110, 0, "G", "A-", {"NFCe Denegada."}},
        {101, 0, "G", "A-", {"NFCe Cancelada."}},
        {563, 0, "G", "A-", {"NFCe Inutilizada."}},
        // an unanswered send asked by its key: authorised there, the sale is finished
        {0, 100, "T", "FS", {}},
        {539, 100, "T", "FS", {}},
        {539, 217, "D", "A-", {"Retorno NFCe\r\nRetorno:539\r\n - Rejeicao 539", "NFCe Duplicidade."}},
    };
    for (const Caso& c : casos) {
        Roteiro(c.autorizacao, c.consulta);
        const int venda = VendaSimples();
        const auto r = Emite(venda);
        EXPECT_EQ(r.Mensagens, c.mensagens) << c.autorizacao;
        EXPECT_EQ(Nota(venda, "SITUACAO").toString(), c.nota) << c.autorizacao;
        EXPECT_EQ(Sql("SELECT SITUACAO || COALESCE(FLAG_NFCE, '-') FROM VENDAS_MASTER WHERE CODIGO = :V",
                      {{"V", venda}})
                      .toString(),
                  c.venda)
            << c.autorizacao;
    }
    EXPECT_EQ(aut.FalhasEsquema(), QStringList());
}

TEST_F(NFCeListaVendaTest, SemIBPTParaAntesDeEnviarEAGravadaFicaComSeuNumero) {
    Roteiro(778);
    const int venda = VendaSimples();
    Emite(venda);
    // The first attempt has already been sent, so the count taken here is the baseline: an
    // unchanged count afterwards proves the second one stopped before sending.
    const int enviados = int(aut.Pedidos("nfeAutorizacaoLote").size());
    Exec("DELETE FROM IBPT WHERE CODIGO = '19059090'");
    try {
        Emite(venda);
        ADD_FAILURE();
    } catch (const dfe::ENFCe& e) {
        EXPECT_EQ(e.Message(),
                  "O NCM 19059090 do produto 21 - PAO não foi encontrado na tabela IBPT.\r\nCorrija o NCM no "
                  "cadastro do produto ou importe a tabela IBPT atualizada.");
    }
    EXPECT_EQ(aut.Pedidos("nfeAutorizacaoLote").size(), enviados);
    EXPECT_EQ(Nota(venda, "SITUACAO || NUMERO").toString(), "G500");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFCE_DETALHE").toInt(), 2); // the earlier attempt's lines stay
}

TEST_F(NFCeListaVendaTest, SemProdutoFiscalApagaALinha) {
    // Product 22 is the gift with EFISCAL 'N', so no line is left for the note and the master row
    // must not survive the exception.
    const int venda = Venda({{22, 1, 5, 0}}, {{1, 5.0}});
    try {
        Emite(venda);
        ADD_FAILURE();
    } catch (const dfe::ENFCe& e) {
        EXPECT_TRUE(e.Message().startsWith("Gerar NFCe\r\nNão Existe Produto Cadastrado Para Venda!"));
    }
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFCE_MASTER").toInt(), 0);
    Exec("UPDATE VENDAS_PARAMETROS SET VERSAODF = 2");
    EXPECT_THROW(Emite(venda), dfe::ENFCe);
    // Looks at both attempts above: neither reached the authority.
    EXPECT_TRUE(aut.Pedidos().isEmpty());
}

} // namespace
