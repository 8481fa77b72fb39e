// NFC-e issued through the issue service (cash with change, two cards, a line discount), and the
// month's purchases through the purchase services, then the month's EFD ICMS/IPI and Sintegra
// read against their signed XML and the entries.
#include "ComprasDoMes.h"
#include "LinhasArquivo.h"
#include "NFCeFixture.h"

#include "reports/ServicoSped.h"
#include "reports/Sintegra.h"

#include <QFile>

using namespace qelt;
namespace fn = qelt::fiscal::nfe;

namespace {

// Both tests run on this fixture: NFCeFixture supplies the session, database and clock, and this
// class adds the rows the month's files need and a way to read back a note as it was stored.
// Expected figures therefore come from the signed XML and not from the sale's own records.
class NFCeNosArquivos : public NFCeFixture {
protected:
    void SetUp() override {
        // The base goes first: the lines below already use its authoriser and its database.
        NFCeFixture::SetUp();
        const QString pl = test::InstalledSchema(QStringLiteral("PL_010b_V1.30/"));
        aut.Esquema("nfeAutorizacaoLote", pl + "enviNFe_v4.00.xsd", QStringLiteral("infNFe"));
        // Contador = 1 in both SPED requests is the CODIGO of the CONTADOR row inserted next; all
        // these rows belong to company 1.
        Exec("INSERT INTO SPED_CONFIG (FK_EMPRESA, IND_PERFIL, IND_ATIV) VALUES (1, 'A', 'O')");
        Exec("INSERT INTO CONTADOR (CODIGO, NOME, CNPJ, CRC, CEP, ENDERECO, NUMERO, BAIRRO, COD_MUN, FONE, "
             "EMAIL, FK_EMPRESA) VALUES (1, 'ANA CONTADORA', '529.982.247-25', '1SP123456', '01310100', "
             "'RUA A', '10', 'CENTRO', 3550308, '1144445555', 'ana@contab.com.br', 1)");
        Exec("INSERT INTO UNIDADE (CODIGO, DESCRICAO) VALUES ('UN', 'UNIDADE')");
    }
    // The authorised note's XML, read into a model of its own.
    void Le(int venda, fn::TVizeNFe& lido) {
        // Returns void with the model as an out parameter because the gtest ASSERT macros only
        // compile in void functions.
        lido.NotasFiscais().LoadFromString(
            Sql("SELECT XML FROM NFCE_MASTER WHERE FK_VENDA = :V", {{"V", venda}}).toString());
        ASSERT_EQ(lido.NotasFiscais().Count(), 1);
    }
};

} // namespace

// Each note is issued, its XML totals are kept, and the same totals are then looked for note by
// note in the EFD and summed over the month in the Sintegra lines.
TEST_F(NFCeNosArquivos, C100C190ESintegra61DizemOQueOXmlDiz) {
    Roteiro(100);
    // Worth 20.00 (50 handed over, 30 back), 10.00 + 2 × 1.50 = 13.00 paid as 8.00 + 5.00, and 3 ×
    // 1.50 − 0.50 = 4.00: 37.00 in all.
    const QList<int> vendas = {
        Venda({{20, 2, 10.0, 0}}, {{1, 20.0}}, 50, 30),                   // cash with change
        Venda({{20, 1, 10.0, 0}, {21, 2, 1.5, 0}}, {{2, 8.0}, {2, 5.0}}), // two cards
        Venda({{20, 3, 1.5, 0.5}}, {{1, 4.0}}),                           // a line discount
    };
    QMap<QString, std::pair<double, double>> xml; // number: vNF, vICMS
    double totalXml = 0, baseXml = 0, icmsXml = 0, stXml = 0;
    for (int venda : vendas) {
        auto e = Emissao();
        ASSERT_EQ(e.EmiteNFCe(comp, venda).Situacao, "T");
        fn::TVizeNFe lido;
        Le(venda, lido);
        // x and t refer into lido, so they are good only within this pass of the loop.
        const fn::TNFe& x = lido.NotasFiscais().Items(0).NFe();
        const fn::TICMSTot& t = x.Total.ICMSTot;
        // The key must match the C100 number field character by character, hence the zero padding:
        // note 7 becomes 00000007.
        xml[QStringLiteral("%1").arg(x.Ide.nNF, 8, 10, QLatin1Char('0'))] = {t.vNF, t.vICMS};
        totalXml += t.vNF;
        // CST 60 items carry no ICMS of their own here, so their net amount (goods less discount
        // plus other charges) is added up apart, to be met again in the Sintegra "outras" column.
        for (int k = 0; k < x.Det.Count(); ++k)
            if (x.Det[k].Imposto.ICMS.CST == fiscal::cst60)
                stXml += x.Det[k].Prod.vProd - x.Det[k].Prod.vDesc + x.Det[k].Prod.vOutro;
        baseXml += t.vBC;
        icmsXml += t.vICMS;
    }

    reports::TPedidoSped pedido;
    pedido.Inicio = QDate(agora.date().year(), agora.date().month(), 1);
    // First of next month less one day gives the last day whatever the month's length, December
    // included.
    pedido.Fim = pedido.Inicio.addMonths(1).addDays(-1);
    pedido.Contador = 1;
    pedido.PastaPrograma = db.Folder();
    const auto r = reports::TServicoSped(sessao).Gera(pedido, [] { return true; });
    ASSERT_TRUE(r.Gerado);
    QFile f(r.Arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    QString doc;
    QMap<QString, double> opr;
    int c100 = 0;
    for (const QString& l : linhas) {
        // Records begin with a bar, so c[0] is empty, c[1] is the record code and field n of the
        // layout is c[n]. The empty text after the last line break yields a single piece and is
        // skipped by the size check.
        const QStringList c = l.split(u'|');
        if (c.size() < 3) continue;
        if (c[1] == u"C100") {
            // The number is carried to the C190 lines that follow, which do not repeat it; the
            // order of the file is what ties them to their note.
            doc = c[8];
            ASSERT_TRUE(xml.contains(doc)) << l.toStdString();
            ++c100;
            EXPECT_EQ(c[5], "65");
            EXPECT_EQ(c[4], ""); // the consumer names no participant
            EXPECT_EQ(c[13], "0");
            EXPECT_NEAR(test::DecimalDoCampo(c[12]), xml[doc].first, 0.005);
            EXPECT_NEAR(test::DecimalDoCampo(c[22]), xml[doc].second, 0.005);
        } else if (c[1] == u"C190") {
            // A note has one C190 for each CST, CFOP and rate combination, so the operation values
            // are summed before being compared with vNF.
            opr[doc] += test::DecimalDoCampo(c[5]);
        }
    }
    EXPECT_EQ(c100, 3);
    // A note with no C190 reads as 0 here and fails, and one written twice would show double.
    for (auto it = xml.cbegin(); it != xml.cend(); ++it)
        EXPECT_NEAR(opr.value(it.key()), it.value().first, 0.005) << it.key().toStdString();
    for (const QString& l : linhas)
        EXPECT_FALSE(l.startsWith(u"|0150|")) << l.toStdString();

    reports::TPedidoSintegra ps;
    ps.Inicio = pedido.Inicio;
    ps.Fim = pedido.Fim;
    ps.IE = QStringLiteral("110042490114");
    ps.Arquivo = reports::ArquivoSintegra(db.Folder(), ps.Inicio);
    const auto s = reports::TGeradorSintegra(sessao).Gera(ps);
    double total61 = 0, base61 = 0, icms61 = 0, outras61 = 0;
    // 61R shares the prefix but has another layout, so its columns would be misread as amounts.
    for (const QString& l : s.Linhas)
        if (l.startsWith(u"61") && !l.startsWith(u"61R")) {
            EXPECT_EQ(l.mid(38, 2), "65");
            EXPECT_EQ(l.mid(40, 5), "1    "); // the terminal's series, no sub-series
            // Fixed-width amounts have no decimal point and the last two digits are cents:
            // 0000000002000 is 20.00. Summing all the lines makes the result independent of how
            // the notes were grouped.
            total61 += l.mid(57, 13).toLongLong() / 100.0;
            base61 += l.mid(70, 13).toLongLong() / 100.0;
            icms61 += l.mid(83, 12).toLongLong() / 100.0;
            outras61 += l.mid(108, 13).toLongLong() / 100.0; // the ST items' amount
        }
    EXPECT_NEAR(total61, totalXml, 0.005);
    EXPECT_NEAR(base61, baseXml, 0.005);
    EXPECT_NEAR(icms61, icmsXml, 0.005);
    // Without an ST item in the sales, the next comparison could pass as 0 against 0.
    EXPECT_GT(stXml, 0);
    EXPECT_NEAR(outras61, stXml, 0.005);
}

// The same SP shop's month with its purchases: goods bought under ST from an SP substitute (5403,
// CST 10, 12 × 10,00, vICMS 21,60 at 18%, vBCST 168,00, vICMSST 30,24 − 21,60 = 8,64), a PA
// supplier's with IPI (6102, 10 × 5,00, ICMS 12% 6,00, IPI 10% 5,00) and an RJ one (6102, 4 ×
// 25,00, ICMS 12% 12,00), beside three NFC-e. By hand (CFOP table; RICMS/SP art. 278, the
// substituted buyer takes no credit): the entries are 1403 CST 060 with no ICMS, 2102 and 2102;
// E110 credits 6,00 + 12,00 = 18,00, the 21,60 bought under ST not among them, and debits the
// NFC-e's ICMS.
TEST_F(NFCeNosArquivos, ComprasDoMesEAsNFCeNoE110) {
    Roteiro(100);
    double icmsXml = 0;
    // The braced list is evaluated whole before the first pass, so all three sales exist before
    // any is issued.
    for (const int venda :
         {Venda({{20, 2, 10.0, 0}}, {{1, 20.0}}), Venda({{20, 1, 10.0, 0}, {21, 2, 1.5, 0}}, {{2, 13.0}}),
          Venda({{20, 3, 1.5, 0.5}}, {{1, 4.0}})}) {
        auto e = Emissao();
        ASSERT_EQ(e.EmiteNFCe(comp, venda).Situacao, "T");
        fn::TVizeNFe lido;
        Le(venda, lido);
        icmsXml += lido.NotasFiscais().Items(0).NFe().Total.ICMSTot.vICMS;
    }
    // A fatal failure inside the helper ends only the helper; the macro makes it end the test too.
    // The ST base is 120.00 × 1.40 = 168.00, from the 40% margin.
    ASSERT_NO_FATAL_FAILURE(test::CompraDoMes(
        sessao,
        test::NotaDeCompra(
            test::FornecedorDoMes("12345678000195", "ATACADO PAULISTA", "SP", "701", "5403", 12, 10),
            "<ICMS10><orig>0</orig><CST>10</CST><modBC>3</modBC><vBC>120.00</vBC><pICMS>18.00</"
            "pICMS><vICMS>21.60</vICMS><modBCST>4</modBCST><pMVAST>40.00</pMVAST><vBCST>168.00</"
            "vBCST><pICMSST>18.00</pICMSST><vICMSST>8.64</vICMSST></ICMS10>",
            120, 21.60, 168, 8.64),
        20));
    // IPI stays out of the ICMS base: 50.00 × 12% = 6.00, with the 5.00 of IPI passed separately
    // after the two ST zeros.
    ASSERT_NO_FATAL_FAILURE(test::CompraDoMes(
        sessao,
        test::NotaDeCompra(
            test::FornecedorDoMes("11444777000161", "DISTRIBUIDORA BELEM", "PA", "702", "6102", 10, 5),
            "<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>50.00</vBC><pICMS>12.00</"
            "pICMS><vICMS>6.00"
            "</vICMS></ICMS00>",
            50, 6, 0, 0, 5,
            "<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>50.00</vBC><pIPI>10.00</pIPI><vIPI>5.00</vIPI>"
            "</IPITrib></IPI>"),
        20));
    ASSERT_NO_FATAL_FAILURE(test::CompraDoMes(
        sessao,
        test::NotaDeCompra(
            test::FornecedorDoMes("22333444000181", "ATACADO CARIOCA", "RJ", "703", "6102", 4, 25),
            "<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>100.00</vBC><pICMS>12.00</"
            "pICMS><vICMS>12.00</vICMS></ICMS00>",
            100, 12, 0, 0),
        20));

    reports::TPedidoSped pedido;
    // The month is fixed here, unlike in the test above, so the NFC-e and the purchases must all
    // fall in it for E110 to hold both sides.
    pedido.Inicio = QDate(2026, 5, 1);
    pedido.Fim = QDate(2026, 5, 31);
    pedido.Contador = 1;
    pedido.PastaPrograma = db.Folder();
    const auto r = reports::TServicoSped(sessao).Gera(pedido, [] { return true; });
    ASSERT_TRUE(r.Gerado) << r.Erros.join('\n').toStdString();
    QMap<QString, QString> entradas; // number: the item's CST|CFOP|VL_ICMS
    QString doc;
    int e110 = 0;
    for (const QString& l : test::LinhasArquivo(r.Arquivo)) {
        const QStringList c = l.split(u'|');
        if (c.size() < 3) continue;
        // Only entries (indicator 0) set doc; an outgoing note clears it, so its items are not
        // booked under the previous purchase. toInt drops the zero padding, giving keys such as
        // 701.
        if (c[1] == u"C100") doc = c[2] == u"0" ? QString::number(c[8].toInt()) : QString();
        // Each purchase has a single item; a second C170 would overwrite the first.
        if (c[1] == u"C170" && !doc.isEmpty()) entradas[doc] = c[10] + u'|' + c[11] + u'|' + c[15];
        if (c[1] == u"E110") {
            ++e110;
            EXPECT_NEAR(test::DecimalDoCampo(c[2]), icmsXml, 0.005);
            EXPECT_EQ(c[6], "18,00");
        }
    }
    // The E110 checks sit inside the loop and would pass unseen if the record were absent; this
    // count proves they ran, and once only.
    EXPECT_EQ(e110, 1);
    // CST is three digits, the origin 0 followed by 60, and amounts are compared as text, decimal
    // comma included.
    EXPECT_EQ(entradas.value("701"), "060|1403|0,00");
    EXPECT_EQ(entradas.value("702"), "000|2102|6,00");
    EXPECT_EQ(entradas.value("703"), "000|2102|12,00");
    // the substituted buyer retained nothing: no ST assessment of its own
    EXPECT_FALSE(test::LinhasArquivo(r.Arquivo).join('\n').contains("|E200|"));
}
