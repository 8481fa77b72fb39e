// Notes made from quotes and orders, their recalculation, and the resend that sends them to the
// loopback authority.
#include "nfce/NFCeDocumentos.h"
#include "NFCeFixture.h"
#include "nfce/RecalculaNFCe.h"
#include "nfce/ReenvioNFCe.h"
#include "support/QtPrinters.h"

#include "platform/data/Query.h"

using namespace qelt;
using nfce_teste::FalhaXml;
using nfce_teste::Tag;
using nfce_teste::Tags;

namespace {

class NFCeDocumentosTest : public NFCeFixture {
protected:
    void SetUp() override {
        // a recorded note goes out dated now: the authority's clock runs with it
        agora = QDateTime::currentDateTime().addSecs(60);
        NFCeFixture::SetUp();
        const QString pl = test::InstalledSchema(QStringLiteral("PL_010b_V1.30/"));
        aut.Esquema("nfeAutorizacaoLote", pl + "enviNFe_v4.00.xsd", QStringLiteral("infNFe"));
        Exec("UPDATE VENDAS_TERMINAIS SET NUMERACAO_INICIAL = 40");
        Exec("UPDATE EMPRESA SET ID_CAIXA_GERAL = 3");
    }
    // A quote: lines of product, quantity, unit price and line discount.
    int Orcamento(int codigo, const QList<std::tuple<int, double, double, double>>& itens) {
        double subtotal = 0, desconto = 0;
        int n = 0;
        for (const auto& [produto, qtd, preco, desc] : itens) {
            Exec("INSERT INTO ORCAMENTO_ITEM (CODIGO, FK_ORCAMENTO, ITEM, FK_PRODUTO, QTD, PRECO, TOTAL, "
                 "DESCONTO) "
                 "VALUES ((SELECT COALESCE(MAX(CODIGO),0)+1 FROM ORCAMENTO_ITEM), :O, :I, :P, :Q, :PR, :T, "
                 ":D)",
                 {{"O", codigo},
                  {"I", ++n},
                  {"P", produto},
                  {"Q", qtd},
                  {"PR", preco},
                  {"T", qtd * preco},
                  {"D", desc}});
            subtotal += qtd * preco;
            desconto += desc;
        }
        Exec("INSERT INTO ORCAMENTO (CODIGO, EMPRESA, SITUACAO, SUBTOTAL, DESCONTO, TOTAL) VALUES (:C, 1, "
             "'C', :S, "
             ":D, :T)",
             {{"C", codigo}, {"S", subtotal}, {"D", desconto}, {"T", subtotal - desconto}});
        return codigo;
    }
    nfce::TServicoDocumentosNFCe Lote() { return nfce::TServicoDocumentosNFCe(sessao); }
    QVariant Master(int nota, const char* coluna) {
        return Sql(QStringLiteral("SELECT %1 FROM NFCE_MASTER WHERE CODIGO = :C").arg(coluna), {{"C", nota}});
    }
    QStringList Linhas(int nota, const char* colunas) {
        data::TQuery q(conn.get());
        q.SetSQL(QStringLiteral("SELECT %1 FROM NFCE_DETALHE WHERE FKVENDA = :C ORDER BY ITEM").arg(colunas));
        q.ParamByName("C").Value = nota;
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next()) {
            QStringList l;
            for (int i = 0; i < q.FieldCount(); ++i)
                l << q.Fields(i).AsString();
            r << l.join(u'|');
        }
        return r;
    }
};

TEST_F(NFCeDocumentosTest, ABatchFromAQuoteOrFromAnOrderIsRecordedThenSentAndValidates) {
    const int orcamento = Orcamento(5, {{20, 2, 10.0, 1.0}, {21, 3, 1.5, 0}});
    const int pedido = Venda({{21, 4, 1.5, 0.5}, {20, 1, 10.0, 0}}, {{2, 15.5}});
    struct Caso {
        bool ehOrcamento;
        int numero;
        double total;
        QStringList produtos;
    };
    int esperado = 40; // the terminal's initial number, then one above the highest
    for (const Caso& c :
         {Caso{true, orcamento, 23.5, {"20", "21"}}, Caso{false, pedido, 15.5, {"21", "20"}}}) {
        auto lote = Lote();
        lote.LimpaDocumentos();
        c.ehOrcamento ? lote.AdicionaOrcamento(QString::number(c.numero))
                      : lote.AdicionaPedido(QString::number(c.numero));
        const nfce::TLoteNFCe r = lote.TransmiteLote();
        ASSERT_NE(r.Nota, 0);
        EXPECT_TRUE(r.Mensagens.isEmpty());
        EXPECT_EQ(Master(r.Nota, "SITUACAO").toString(), "G");
        EXPECT_EQ(Master(r.Nota, "NUMERO").toInt(), esperado++);
        EXPECT_TRUE(Master(r.Nota, "FK_VENDA").isNull());
        EXPECT_DOUBLE_EQ(Master(r.Nota, "TOTAL").toDouble(), c.total);
        EXPECT_EQ(Master(r.Nota, "FK_CAIXA").toInt(), 3);

        Roteiro(100);
        const auto envio = nfce::TServicoReenvioNFCe(sessao).ReenviaNFCe(comp, r.Nota);
        EXPECT_EQ(envio.Mensagens, QStringList{"NFCe transmitido com sucesso!"})
            << envio.Mensagens.join(u'|').toStdString();
        EXPECT_EQ(Master(r.Nota, "SITUACAO").toString(), "T");
        const QString xml = Master(r.Nota, "XML").toString();
        EXPECT_EQ(FalhaXml(xml), QString());
        // no payment lines: one cash entry of the note's total
        EXPECT_EQ(Tags(xml, "tPag"), QStringList{"01"});
        EXPECT_EQ(Tag(xml, "vPag"), QString::number(c.total, 'f', 2));
        EXPECT_EQ(Tag(xml, "vNF"), QString::number(c.total, 'f', 2));
        EXPECT_EQ(Tags(xml, "cProd"), c.produtos);
    }
    EXPECT_EQ(aut.Pedidos("nfeAutorizacaoLote").size(), 2);
}

TEST_F(NFCeDocumentosTest, DocumentsFollowEachOtherAndASecondPressMakesNoSecondNote) {
    Orcamento(7, {{20, 1, 10.0, 0}, {21, 2, 1.5, 0}});
    const int pedido = Venda({{21, 1, 1.5, 0}}, {{1, 1.5}});
    auto lote = Lote();
    lote.AdicionaOrcamento("7");
    lote.AdicionaOrcamento(" 7 "); // already listed: not again
    // an order may carry the number of a listed quote
    Exec("UPDATE VENDAS_MASTER SET CODIGO = 7 WHERE CODIGO = :V", {{"V", pedido}});
    Exec("UPDATE VENDAS_DETALHE SET FKVENDA = 7 WHERE FKVENDA = :V", {{"V", pedido}});
    lote.AdicionaPedido("7");
    const auto docs = lote.Documentos();
    ASSERT_EQ(docs.size(), 2);
    EXPECT_EQ(docs[0].Tipo, "ORCAMENTO");
    EXPECT_EQ(docs[1].Tipo, "PEDIDO");
    EXPECT_DOUBLE_EQ(lote.TotalDocumentos(), 14.5);

    const auto r = lote.TransmiteLote(docs[1].Codigo);
    ASSERT_NE(r.Nota, 0);
    EXPECT_EQ(Linhas(r.Nota, "ITEM, ID_PRODUTO, TOTAL"), (QStringList{"1|20|10", "2|21|3", "3|21|1.5"}));
    EXPECT_DOUBLE_EQ(Master(r.Nota, "SUBTOTAL").toDouble(), 14.5);
    EXPECT_TRUE(lote.Documentos().isEmpty());
    const int notas = Sql("SELECT COUNT(*) FROM NFCE_MASTER").toInt();
    EXPECT_EQ(lote.TransmiteLote().Nota, 0);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFCE_MASTER").toInt(), notas);
}

TEST_F(NFCeDocumentosTest, RefusalsAndAnNcmWithoutIbptRow) {
    auto lote = Lote();
    struct Caso {
        bool orcamento;
        QString numero, mensagem;
    };
    for (const Caso& c : {Caso{true, "abc", "Orçamento não foi localizado!"},
                          Caso{true, "0", "Orçamento não foi localizado!"},
                          Caso{false, "99", "Pedido não foi localizado!"}}) {
        try {
            c.orcamento ? lote.AdicionaOrcamento(c.numero) : lote.AdicionaPedido(c.numero);
            ADD_FAILURE() << c.numero.toStdString();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.mensagem);
        }
    }
    EXPECT_TRUE(lote.Documentos().isEmpty());
    EXPECT_EQ(lote.TransmiteLote().Nota, 0); // nothing listed: no note, no number spent

    // a product whose NCM has no IBPT row ends its document's lines; the next document goes on
    Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, UNIDADE, NCM, CSTICMS, CSOSN, CSTS, ALIQ_ICM, "
         "ALIQ_PIS, ALIQ_COF) VALUES (22, 1, 'SUCO', 'UN', '22029900', '000', '102', '01', 0, 0, 0)");
    Orcamento(8, {{20, 1, 10.0, 0}, {22, 1, 5.0, 0}, {21, 1, 1.5, 0}});
    Orcamento(9, {{21, 2, 1.5, 0}});
    Orcamento(10, {{22, 1, 5.0, 0}});
    // a list that gives no line spends no number: nothing is written and the list stays
    lote.AdicionaOrcamento("10");
    EXPECT_EQ(lote.TransmiteLote().Mensagens,
              QStringList{"O NCM 22029900 do produto 22 - SUCO não foi encontrado na tabela IBPT.\r\nCorrija "
                          "o NCM no cadastro do produto ou importe a tabela IBPT atualizada."});
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFCE_MASTER").toInt(), 0);
    EXPECT_EQ(lote.Documentos().size(), 1);
    lote.LimpaDocumentos();
    lote.AdicionaOrcamento("8");
    lote.AdicionaOrcamento("9");
    const auto r = lote.TransmiteLote();
    EXPECT_EQ(r.Mensagens,
              QStringList{"O NCM 22029900 do produto 22 - SUCO não foi encontrado na tabela IBPT.\r\nCorrija "
                          "o NCM no cadastro do produto ou importe a tabela IBPT atualizada."});
    EXPECT_EQ(Linhas(r.Nota, "ITEM, ID_PRODUTO"), (QStringList{"1|20", "2|21"}));

    // the recalculation refuses the same product as a whole: the note is left as it was
    Exec("INSERT INTO NFCE_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, PRECO, VALOR_ITEM) VALUES (900, "
         ":N, 7, "
         "22, 1, 5, 5)",
         {{"N", r.Nota}});
    const QStringList antes = Linhas(r.Nota, "ITEM, TRIB_FED");
    const QVariant total = Master(r.Nota, "TOTAL");
    try {
        nfce::RecalculaNFCe(sessao, r.Nota);
        ADD_FAILURE();
    } catch (const Exception& e) {
        // the message names the product and its NCM, and what to do
        EXPECT_TRUE(e.Message().contains("do produto 22 - SUCO não foi encontrado na tabela IBPT"))
            << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains("envie a NFC-e novamente")) << e.Message().toStdString();
    }
    EXPECT_EQ(Linhas(r.Nota, "ITEM, TRIB_FED"), antes);
    EXPECT_EQ(Master(r.Nota, "TOTAL"), total);
    // and the resend, which recalculates first, sends nothing
    Roteiro(100);
    EXPECT_THROW(nfce::TServicoReenvioNFCe(sessao).ReenviaNFCe(comp, r.Nota), Exception);
    EXPECT_EQ(aut.Pedidos("nfeAutorizacaoLote").size(), 0);
    EXPECT_EQ(Master(r.Nota, "SITUACAO").toString(), "G");
}

// An order reaches a batch note only with its live items, and only while it is neither cancelled
// nor covered by an NFC-e of its own; one that got its own note after it was listed stops the batch.
TEST_F(NFCeDocumentosTest, OrdersCancelledOrWithTheirOwnNoteAreRefusedAndCancelledItemsStayOut) {
    const int viva = Venda({{20, 1, 10.0, 0}, {21, 2, 1.5, 0}}, {{2, 13.0}});
    Exec("UPDATE VENDAS_DETALHE SET SITUACAO = 'C' WHERE FKVENDA = :V AND ID_PRODUTO = 21", {{"V", viva}});
    const int cancelada = Venda({{20, 1, 10.0, 0}}, {{2, 10.0}});
    Exec("UPDATE VENDAS_MASTER SET SITUACAO = 'C' WHERE CODIGO = :V", {{"V", cancelada}});
    const int comNota = Venda({{20, 1, 10.0, 0}}, {{2, 10.0}});
    ASSERT_TRUE(Emissao().EmiteNFCeOffline(comp, comNota).Finalizou);
    const int numeroDela =
        Sql("SELECT NUMERO FROM NFCE_MASTER WHERE FK_VENDA = :V", {{"V", comNota}}).toInt();

    auto lote = Lote();
    const std::pair<int, QString> recusas[] = {
        {cancelada, QStringLiteral("Pedido %1 está cancelado e não pode gerar NFC-e!").arg(cancelada)},
        {comNota, QStringLiteral("Pedido %1: já existe NFC-e gerada para esta venda!\r\nNFC-e número %2")
                      .arg(comNota)
                      .arg(numeroDela)}};
    for (const auto& [pedido, mensagem] : recusas) {
        try {
            lote.AdicionaPedido(QString::number(pedido));
            ADD_FAILURE() << pedido;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), mensagem);
        }
    }
    EXPECT_TRUE(lote.Documentos().isEmpty());

    // listed while it had no note, issued on its own before the batch: the batch stops, no note
    const int depois = Venda({{21, 1, 1.5, 0}}, {{2, 1.5}});
    lote.AdicionaPedido(QString::number(viva));
    lote.AdicionaPedido(QString::number(depois));
    ASSERT_TRUE(Emissao().EmiteNFCeOffline(comp, depois).Finalizou);
    const int notas = Sql("SELECT COUNT(*) FROM NFCE_MASTER").toInt();
    const auto recusado = lote.TransmiteLote();
    EXPECT_EQ(recusado.Nota, 0);
    ASSERT_EQ(recusado.Mensagens.size(), 1);
    EXPECT_TRUE(recusado.Mensagens[0].startsWith(QStringLiteral("Pedido %1: já existe NFC-e").arg(depois)));
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFCE_MASTER").toInt(), notas);

    lote.LimpaDocumentos();
    lote.AdicionaPedido(QString::number(viva));
    const auto r = lote.TransmiteLote();
    ASSERT_NE(r.Nota, 0);
    EXPECT_EQ(Linhas(r.Nota, "ITEM, ID_PRODUTO"), QStringList{"1|20"});
    EXPECT_DOUBLE_EQ(Master(r.Nota, "TOTAL").toDouble(), 10.0);
}

TEST_F(NFCeDocumentosTest, RecalculationRederivesLinesWithoutTouchingTheProductRegister) {
    Exec("UPDATE PRODUTO SET CEST = '1234567' WHERE CODIGO = 20");
    Exec("UPDATE PRODUTO SET CEST = '123', NCM = '1905' WHERE CODIGO = 21");
    Exec("INSERT INTO IBPT (CODIGO, NACIONALFEDERAL, IMPORTADOSFEDERAL, ESTADUAL, MUNICIPAL) VALUES ('1905', "
         "'10', "
         "'0', '0', '0')");
    struct Caso {
        int crt;
        QStringList linhas;
        double baseIcms, icms;
    };
    const QString pao = "2|00000000||KG|0|0|0|0|0|0.5";
    const QList<Caso> casos = {
        // regime normal: ICMS from the product's rate
        {3, {"1|09012100|1234567|UN|18|18|3.24|0.3|3.24|2.42", pao}, 18.0, 3.24},
        // Simples Nacional: no ICMS on the lines or the header
        {1, {"1|09012100|1234567|UN|0|0|0|0.3|3.24|2.42", pao}, 0, 0},
    };
    for (const Caso& c : casos) {
        Exec("UPDATE EMPRESA SET CRT = :C", {{"C", c.crt}});
        const int nota = Sql("SELECT COALESCE(MAX(CODIGO),0)+1 FROM NFCE_MASTER").toInt();
        Exec("INSERT INTO NFCE_MASTER (CODIGO, FKEMPRESA, SERIE, NUMERO, SITUACAO, TOTAL) VALUES (:N, 1, "
             "'1', :N, "
             "'G', 99)",
             {{"N", nota}});
        // stale lines: numbering with gaps, wrong codes and taxes, one unit kept, one taken from the product
        Exec("INSERT INTO NFCE_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, NCM, QTD, PRECO, VALOR_ITEM, "
             "VDESCONTO, "
             "UNIDADE, ALIQ_ICMS, VALOR_ICMS, BASE_ISS, TRIB_FED) VALUES (:C, :N, 5, 20, 'x', 2, 10, 20, 2, "
             "NULL, 7, "
             "7, 9, 9)",
             {{"C", nota * 10}, {"N", nota}});
        Exec(
            "INSERT INTO NFCE_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, PRECO, VALOR_ITEM, VDESCONTO, "
            "OUTROS, UNIDADE) VALUES (:C, :N, 9, 21, 1, 5, 5, 0, 0, 'KG')",
            {{"C", nota * 10 + 1}, {"N", nota}});
        nfce::RecalculaNFCe(sessao, nota);
        EXPECT_EQ(Linhas(nota,
                         "ITEM, NCM || '|' || COALESCE(CEST, ''), UNIDADE, ALIQ_ICMS, BASE_ICMS, VALOR_ICMS, "
                         "VALOR_PIS_ICMS, TRIB_EST, TRIB_FED"),
                  c.linhas)
            << c.crt;
        EXPECT_DOUBLE_EQ(Master(nota, "SUBTOTAL").toDouble(), 25);
        EXPECT_DOUBLE_EQ(Master(nota, "DESCONTO").toDouble(), 2);
        EXPECT_DOUBLE_EQ(Master(nota, "TOTAL").toDouble(), 23);
        EXPECT_DOUBLE_EQ(Master(nota, "BASEICMS").toDouble(), c.baseIcms) << c.crt;
        EXPECT_DOUBLE_EQ(Master(nota, "TOTALICMS").toDouble(), c.icms) << c.crt;
        EXPECT_DOUBLE_EQ(Master(nota, "TOTALISS").toDouble(), 0);
        EXPECT_DOUBLE_EQ(Master(nota, "TRIB_FED").toDouble(), 2.92);
    }
    // the register keeps its codes, whatever went on the lines
    EXPECT_EQ(Sql("SELECT CEST FROM PRODUTO WHERE CODIGO = 21").toString(), "123");
    EXPECT_EQ(Sql("SELECT NCM FROM PRODUTO WHERE CODIGO = 21").toString(), "1905");
}

} // namespace
