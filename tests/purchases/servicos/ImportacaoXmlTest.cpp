// Staging a supplier's NF-e: supplier, header, items, units, instalments and cost spreading.
#include "purchases/ImportacaoXml.h"
#include "CompraFixture.h"
#include "NotaFornecedor.h"
#include "purchases/CompraXml.h"
#include "purchases/VinculoXml.h"
#include "support/Paths.h"

#include <QProcess>

using namespace qelt;
using purchases::TRegistro;
using purchases::TServicoXml;
using test::TItemNotaTeste;
using test::TNotaTeste;

namespace {

// xmllint's reading of one total of the note's ICMSTot.
double TotalLido(const QString& arquivo, const QString& campo) {
    // Reads the expected value with a separate program, so the test does not compare the import
    // with its own parser. An element that is absent gives an empty text and so 0.
    QProcess p;
    // The note's elements belong to a namespace, which a plain name in the path would not match;
    // local-name() compares without it.
    p.start(
        "xmllint",
        {"--xpath", QString("string(//*[local-name()='ICMSTot']/*[local-name()='%1'])").arg(campo), arquivo});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed().toDouble();
}

class ImportacaoXml : public CompraFixture {
protected:
    // Gives a copy of the row as it is staged at this moment, so it has to be read again after
    // another import. An index past the end throws.
    TRegistro Item(TServicoXml& s, int i = 0) { return s.Itens().at(size_t(i)); }
};

// One note goes through the whole course: refused, accepted, cancelled, accepted again, finished,
// then read once more. People, units and links are counted on the way to show that staging does
// not touch the registers.
TEST_F(ImportacaoXml, ANoteForAnotherRecipientIsAskedAboutAndRegistersNothingUntilTheFinish) {
    QELT_EXIGE_SHARED(QStringLiteral("oracles/nfe/samples"));
    // a real authorised note of the simple regime, addressed to someone other than the shop
    const QString arquivo =
        test::SharedFile("oracles/nfe/samples/41170706117473000150550010000463202612756525-procNFe.xml");
    const QString xml = QString::fromUtf8(test::ReadFile(arquivo));
    const int pessoas = Sql("SELECT COUNT(*) FROM PESSOA").toInt();
    TServicoXml s(sessao);
    const QString recusa = ErroCompra([&] { s.ImportaTexto(xml); });
    EXPECT_TRUE(recusa.contains("não é destinada à empresa")) << recusa.toStdString();
    EXPECT_TRUE(recusa.contains("11.222.333/0001-81")) << recusa.toStdString(); // the shop's, named
    EXPECT_TRUE(recusa.contains("A nota não foi importada")) << recusa.toStdString();
    EXPECT_FALSE(s.Cabecalho());

    // The second argument accepts a note addressed to someone else; without it the same text is
    // refused as above.
    s.ImportaTexto(xml, true); // the user accepted it
    const auto cab = s.Cabecalho();
    ASSERT_TRUE(cab);
    EXPECT_EQ(cab->I("DEST_ACEITO_POR"), 7);
    EXPECT_EQ(cab->S("VIRTUAL_CNPJ"), "06.117.473/0001-50");
    EXPECT_EQ(cab->S("VITUAL_UF"), "PR");
    EXPECT_EQ(cab->S("CFOP"), "2102"); // PR supplier, PA company
    EXPECT_EQ(cab->S("CHAVE"), "41170706117473000150550010000463202612756525");
    EXPECT_EQ(cab->S("NOTA_FISCAL"), "46320");
    const std::pair<const char*, const char*> totais[] = {
        {"SUB_TOTAL", "vProd"}, {"TOTAL", "vNF"},
        {"DESCONTO", "vDesc"},  {"FRETE", "vFrete"},
        {"BASE_ICMS", "vBC"},   {"TOTAL_ICMS", "vICMS"},
        {"TOTAL_IPI", "vIPI"},  {"OUTRAS_DESPESAS", "vOutro"}};
    // Each staged total is compared with the field of the file it comes from, and a failure prints
    // the column.
    for (const auto& [coluna, campo] : totais)
        EXPECT_DOUBLE_EQ(cab->N(coluna), TotalLido(arquivo, campo)) << coluna;
    TRegistro i = Item(s);
    // The supplier's simple-regime code is kept in CSOSN, while CST_ICMS gets the code for the
    // shop's own entry.
    EXPECT_EQ(i.S("CST_ICMS"), "041");
    EXPECT_EQ(i.S("CSOSN"), "101");
    EXPECT_EQ(i.S("UND_S"), "LU");
    // staged only: neither the issuer nor the unit is registered yet, and a cancel leaves nothing
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PESSOA").toInt(), pessoas);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM UNIDADE WHERE CODIGO = 'LU'").toInt(), 0);
    s.Exclui();
    EXPECT_FALSE(s.Cabecalho());
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PESSOA").toInt(), pessoas);

    // finished: the issuer, the unit and the link enter with the purchase, which keeps who accepted
    s.ImportaTexto(xml, true);
    // Read again because the cancel removed the row that the earlier copy came from.
    i = Item(s);
    purchases::TServicoVinculoXml(s).VinculaAoProduto(i, 1);
    // The link to product 1 is staged with the item so far; it reaches XMLPRODUTO when Finaliza
    // runs, so linking has to come first.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM XMLPRODUTO").toInt(), 0);
    const int compra = purchases::TServicoCompraXml(s).Finaliza();
    const QVariant fornecedor = Sql("SELECT FORNECEDOR FROM COMPRA WHERE ID = :C", {{"C", compra}});
    // Four columns in one comparison. The length of 8 means a CEP of bare digits, while the CNPJ
    // carries its punctuation; a null in any of them would make the whole text null.
    EXPECT_EQ(Sql("SELECT TIPO || '|' || FORN || '|' || CHAR_LENGTH(CEP) || '|' || CNPJ FROM PESSOA WHERE "
                  "CODIGO = :C",
                  {{"C", fornecedor}})
                  .toString(),
              "JURÍDICA|S|8|06.117.473/0001-50");
    // the supplier's IE from its note makes it a contributor on every note back to it
    EXPECT_EQ(Sql("SELECT ISENTO FROM PESSOA WHERE CODIGO = :C", {{"C", fornecedor}}).toString(), "0");
    EXPECT_EQ(Sql("SELECT DEST_ACEITO_POR FROM COMPRA WHERE ID = :C", {{"C", compra}}).toInt(), 7);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM UNIDADE WHERE CODIGO = 'LU'").toInt(), 1);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM XMLPRODUTO WHERE ID_FORNECEDOR = :F", {{"F", fornecedor}}).toInt(),
              1);

    s.ImportaTexto(xml, true); // the same supplier found by its formatted CNPJ
    // One more than at the start: the finish added the issuer, and reading the note again did not
    // add it a second time.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PESSOA").toInt(), pessoas + 1);
    EXPECT_EQ(s.Cabecalho()->I("ID_FORNECEDOR"), fornecedor.toInt());
    EXPECT_EQ(Item(s).I("ID_PRODUTO_LOC"), 1); // linked by itself now
}

TEST_F(ImportacaoXml, TheRecipientMustBeTheCompanyByCnpjOrCpf) {
    struct Caso {
        const char* dest;
        // True when the note is staged without asking; false when ImportaTexto must refuse it as
        // long as nobody accepts.
        bool aceita;
    };
    // the shop's CNPJ in any form passes; another CNPJ, a CPF and a note with no recipient are asked
    for (const Caso c : {Caso{"11222333000181", true}, Caso{"99888777000166", false},
                         Caso{"12345678909", false}, Caso{"", false}}) {
        TNotaTeste nota;
        nota.destCnpj = QString::fromLatin1(c.dest);
        TServicoXml s(sessao);
        if (c.aceita) {
            EXPECT_NO_THROW(s.ImportaTexto(nota.Xml())) << c.dest;
            // No acceptance was needed, so nobody is recorded as having given one.
            EXPECT_TRUE(s.Cabecalho()->V("DEST_ACEITO_POR").isNull()) << c.dest;
        } else {
            const QString erro = ErroCompra([&] { s.ImportaTexto(nota.Xml()); });
            EXPECT_TRUE(erro.contains("11.222.333/0001-81")) << c.dest;
            // Eleven digits make a CPF, which the message must show with its punctuation:
            // 12345678909 becomes 123.456.789-09.
            if (QString(c.dest).size() == 11)
                EXPECT_TRUE(erro.contains("123.456.789-09")) << erro.toStdString();
        }
    }
}

TEST_F(ImportacaoXml, ARegisteredSupplierIsFoundWhateverTheFormItsDocumentIsStoredIn) {
    // the register writes the punctuation, older imports and the demo wrote bare digits
    for (const char* guardado : {"11.222.333/0001-81", "11222333000181", " 11.222.333/0001-81 "}) {
        // Frees the code 77 for the next form of the document; the first time round there is
        // nothing to delete.
        Exec("DELETE FROM PESSOA WHERE CODIGO = 77");
        Exec("INSERT INTO PESSOA (CODIGO, EMPRESA, RAZAO, CNPJ, UF, FORN) VALUES (77, 1, 'FORNECEDOR JA "
             "CADASTRADO', "
             ":D, 'SP', 'S')",
             {{"D", QString::fromLatin1(guardado)}});
        // Counted after the insert, so the registered supplier is included and any growth would be
        // a duplicate.
        const int pessoas = Sql("SELECT COUNT(*) FROM PESSOA").toInt();
        test::TNotaTeste nota; // issued by 11222333000181
        TServicoXml s(sessao);
        s.ImportaTexto(nota.Xml());
        ASSERT_TRUE(s.Cabecalho()) << guardado;
        EXPECT_EQ(s.Cabecalho()->I("ID_FORNECEDOR"), 77) << guardado;
        EXPECT_EQ(Sql("SELECT COUNT(*) FROM PESSOA").toInt(), pessoas) << guardado;
    }
}

// Two items side by side: one already linked to a product with 12 units to the package, the other
// unknown. The first takes its unit, group and prices from the link and the product, while the
// second is left for the user to check.
TEST_F(ImportacaoXml, ItemRowsFollowTheLinkUnitsAndTaxRules) {
    Exec("UPDATE EMPRESA SET LUCRO_PADRAO = 30");
    TNotaTeste nota;
    nota.cnpj = "11222333000181";
    TItemNotaTeste pacote; // linked before: 12 units per package
    pacote.cProd = "CX12";
    pacote.xProd = "Cafe caixa";
    pacote.uCom = "CXA";
    pacote.qCom = 3;
    pacote.vUnCom = 60;
    pacote.vDesc = 6;
    pacote.icms = "<ICMS60><orig>0</orig><CST>60</CST></ICMS60>";
    TItemNotaTeste adicional;
    adicional.cProd = "B2";
    adicional.xProd = "Acucar";
    adicional.infAdProd = "lote 7";
    nota.itens = {pacote, adicional};
    Exec("INSERT INTO PESSOA (CODIGO, EMPRESA, RAZAO, CNPJ, UF, FORN) VALUES (78, 1, 'FORNECEDOR', "
         "'11.222.333/0001-81', 'PA', 'S')");
    TServicoXml s(sessao);
    // The first reading serves to find the supplier's code, which the link inserted below needs.
    s.ImportaTexto(nota.Xml());
    const int fornecedor = s.Cabecalho()->I("ID_FORNECEDOR");
    EXPECT_EQ(fornecedor, 78);
    EXPECT_EQ(s.Cabecalho()->S("CFOP"), "1102"); // the company's own state
    Exec("INSERT INTO XMLPRODUTO (CODIGO, ID_FORNECEDOR, ID_PRODUTO_FORN, FKEMPRESA, ID_PRODUTO_LOCAL, UN_S, "
         "FK_GRUPO, QTD_S) VALUES (1, :F, 'CX12', 1, 1, 'UN', 4, 12)",
         {{"F", fornecedor}});
    // Links are looked up while the note is read, so the staging made before the insert does not
    // have this one and the note is read again.
    s.ImportaTexto(nota.Xml());

    const TRegistro cx = Item(s, 0);
    EXPECT_EQ(cx.I("ID_PRODUTO_LOC"), 1);
    EXPECT_EQ(cx.S("DESCRICAO_LOCAL"), "CAFE");
    // 3 packages of 12 units.
    EXPECT_DOUBLE_EQ(cx.N("QTD_TOTAL"), 36);
    // 3 × 60 is 180, less the discount of 6 leaves 174; over 36 units that is 4.8333, held to four
    // decimals.
    EXPECT_DOUBLE_EQ(cx.N("PRECO_S"), 4.8333); // 174 / 36
    EXPECT_EQ(cx.S("UND_E"), "CXA");
    EXPECT_EQ(cx.S("UND_S"), "UN");
    EXPECT_EQ(cx.I("FK_GRUPO"), 4);
    EXPECT_EQ(cx.S("CST_E"), "060");
    EXPECT_EQ(cx.S("CST_ICMS"), "060");
    EXPECT_DOUBLE_EQ(cx.N("PR_ANTERIOR"), 2.50);
    EXPECT_DOUBLE_EQ(cx.N("PR_MARGEM"), 30);
    // Not worked out from the margin: 4.8333 plus 30% would be about 6.28.
    EXPECT_DOUBLE_EQ(cx.N("PR_VENDA"), 4.00);
    // 'N' for an item that has its product, 'S' for one still without, as the second item shows
    // below.
    EXPECT_EQ(cx.S("CHECAR"), "N");
    EXPECT_TRUE(cx.V("OPERACAO").isNull());
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM UNIDADE WHERE CODIGO = 'CX'").toInt(), 0); // at the finish
    s.RegistraUnidades();
    // The unit is registered under the first two letters of the note's "CXA", which stays whole as
    // the description and in UND_E.
    EXPECT_EQ(Sql("SELECT DESCRICAO FROM UNIDADE WHERE CODIGO = 'CX'").toString(), "CXA");

    const TRegistro ad = Item(s, 1);
    EXPECT_TRUE(ad.V("ID_PRODUTO_LOC").isNull());
    // The item's additional text is joined to its name, and the whole is put in capitals.
    EXPECT_EQ(ad.S("DESCRICAO_LOCAL"), "ACUCAR LOTE 7");
    EXPECT_EQ(ad.S("CST_ICMS"), "041"); // CST 00 without ICMS
    EXPECT_EQ(ad.S("CST_E"), "000");
    // Without a product no price is suggested, even though the company has a standard margin.
    EXPECT_DOUBLE_EQ(ad.N("PR_SUGESTAO"), 0);
    EXPECT_DOUBLE_EQ(ad.N("PR_VENDA"), 0);
    EXPECT_EQ(ad.S("CHECAR"), "S");
    EXPECT_TRUE(s.Duplicatas().empty());
}

TEST_F(ImportacaoXml, AnItemWithTheShopsBarCodeIsLinkedOnReadingThenByTheSuppliersCode) {
    TNotaTeste nota;
    TItemNotaTeste acucar;
    acucar.cProd = "FORN-9";
    acucar.cEAN = "7891000200200"; // product 2's own bar code
    acucar.xProd = "Acucar cristal fardo";
    TItemNotaTeste outro; // no bar code: left for the user
    outro.cProd = "FORN-10";
    nota.itens = {acucar, outro};
    TServicoXml s(sessao);
    s.ImportaTexto(nota.Xml());
    const TRegistro a = Item(s, 0);
    EXPECT_EQ(a.I("ID_PRODUTO_LOC"), 2);
    EXPECT_EQ(a.S("DESCRICAO_LOCAL"), "ACUCAR");
    EXPECT_EQ(a.S("CHECAR"), "N");
    EXPECT_DOUBLE_EQ(a.N("PR_VENDA"), 3.00);
    EXPECT_TRUE(Item(s, 1).V("ID_PRODUTO_LOC").isNull());
    // nothing registered twice: the automatic register finds the linked product
    const int produtos = Sql("SELECT COUNT(*) FROM PRODUTO").toInt();
    TRegistro b = Item(s, 1);
    // The item without a bar code is linked by hand, so that at the finish both items have a
    // product and none needs to be registered.
    purchases::TServicoVinculoXml(s).VinculaAoProduto(b, 1);
    purchases::TServicoCompraXml(s).Finaliza();
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PRODUTO").toInt(), produtos);
    // The finish also stores the link that the bar code produced, and it is this row that the next
    // note is matched by.
    EXPECT_EQ(Sql("SELECT ID_PRODUTO_LOCAL FROM XMLPRODUTO WHERE ID_PRODUTO_FORN = 'FORN-9'").toInt(), 2);

    // the next note of the supplier finds the item by its own code, bar code or not
    nota.chave = "15261211222333000181550010000005561000005560";
    nota.nNF = "556";
    // With the bar code gone, the supplier's own code is the one thing left that can lead to
    // product 2.
    nota.itens[0].cEAN = "SEM GTIN";
    s.ImportaTexto(nota.Xml());
    EXPECT_EQ(Item(s, 0).I("ID_PRODUTO_LOC"), 2);
}

TEST_F(ImportacaoXml, ExtraCostsSpreadByItemValueAndAZeroSubtotalSkipsIt) {
    // Turns the spreading on for the company.
    Exec("UPDATE EMPRESA SET RATEAR_FRETE = 'S'");
    TNotaTeste nota;
    TItemNotaTeste a, b;
    a.cProd = "A";
    a.qCom = 10;
    a.vUnCom = 25; // 250.00
    b.cProd = "B";
    b.qCom = 75;
    b.vUnCom = 10; // 750.00
    nota.itens = {a, b};
    nota.vFrete = 100; // 1000.00 of products, 1100.00 in all
    TServicoXml s(sessao);
    s.ImportaTexto(nota.Xml());
    // The item is worth 250 of 1000, so it bears 25 of the freight of 100; over 10 units that is
    // 2.50. The other bears 75 over 75 units, 1.00 each. PRECO_CUSTO holds this share per unit and
    // not the full cost.
    EXPECT_DOUBLE_EQ(Item(s, 0).N("PRECO_CUSTO"), 2.50);
    EXPECT_DOUBLE_EQ(Item(s, 1).N("PRECO_CUSTO"), 1.00);

    TNotaTeste gratis;
    // With a price of 0 the products add up to 0, and a share by value would divide by it; the
    // item gets no share and the note is still staged.
    gratis.itens.front().vUnCom = 0;
    gratis.vFrete = 10;
    EXPECT_NO_THROW(s.ImportaTexto(gratis.Xml()));
    EXPECT_DOUBLE_EQ(Item(s).N("PRECO_CUSTO"), 0);
}

TEST_F(ImportacaoXml, InstalmentsAndAFileThatIsNotANoteKeepsTheEarlierStaging) {
    TNotaTeste nota;
    nota.dups = {{"001", "2027-01-10", 4}, {"002", "2027-02-10", 3}, {"003", "2027-03-10", 3}};
    TServicoXml s(sessao);
    s.ImportaTexto(nota.Xml());
    const auto d = s.Duplicatas();
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[1].S("DOCUMENTO"), "002");
    EXPECT_EQ(d[1].D("DATA_VENCIMENTO"), QDate(2027, 2, 10));

    // a file that is there but is no note, or is cut short, is called damaged, not missing
    for (const QString& danificado :
         {QString("<html>não é nota</html>"), nota.Xml().left(nota.Xml().size() / 2)}) {
        // Both texts, the page that is no note and the note cut in half, must end in the same
        // message.
        const QString erro = ErroCompra([&] { s.ImportaTexto(danificado); });
        EXPECT_TRUE(erro.startsWith(QString::fromUtf8("O arquivo XML está danificado ou não é uma NF-e")))
            << erro.toStdString();
    }
    // The text is refused before the earlier staging is given up, so the header and its three
    // instalments are still there.
    EXPECT_TRUE(s.Cabecalho());
    EXPECT_EQ(s.Duplicatas().size(), 3u);

    core::TSessao outro = sessao; // another user sees only his own staging
    // A copy of the session that differs in the user alone, so what s8 does not see is hidden by
    // user and not by company.
    outro.Usuario = 8;
    TServicoXml s8(outro);
    EXPECT_FALSE(s8.Cabecalho());
    EXPECT_TRUE(s8.Itens().empty());
}

TEST(FormataDocumento, CpfCnpjAndOtherLengths) {
    // The length alone picks the form: 11 digits for a CPF, 14 for a CNPJ, and for the 4 digits
    // tried last an empty text. Check digits are not tested, as this number is formatted although
    // its last two do not fit.
    EXPECT_EQ(purchases::FormataDocumento("12345678901").Texto, "123.456.789-01");
    EXPECT_EQ(purchases::FormataDocumento("12345678901").Tipo, "FÍSICA");
    EXPECT_EQ(purchases::FormataDocumento("11222333000181").Texto, "11.222.333/0001-81");
    EXPECT_EQ(purchases::FormataDocumento("11222333000181").Tipo, "JURÍDICA");
    EXPECT_TRUE(purchases::FormataDocumento("1234").Texto.isEmpty());
}

} // namespace
