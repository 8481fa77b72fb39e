// A note signed through the transmission service, then the month's EFD ICMS/IPI and Sintegra
// read against its signed XML field by field: the files say what the note says.
#include "LinhasArquivo.h"
#include "MontagemFixture.h"

#include "fiscal/core/tabelas/ConversaoDFe.h"
#include "nfe/TransmissaoNFe.h"
#include "reports/ServicoSped.h"
#include "reports/Sintegra.h"

#include <QFile>
#include <QMap>

using namespace qelt;

namespace {

// Keeps the signed XML in lido, so the test compares the files with what the note says and not
// with the rows typed into the tables. NotaAssinada must run before Xml, which reads the first
// note loaded.
class NotaAssinadaNosArquivos : public MontaNFeFixture {
protected:
    void SetUp() override {
        MontaNFeFixture::SetUp();
        // contingency signs and stores without the authority
        Exec("UPDATE VENDAS_PARAMETROS SET FORMAEMISSAO = 1, VERSAONFE = 3 WHERE EMPRESA = 1");
        // With no WHERE, every CFOP row becomes an exit, so the note counts as one under the typed
        // CFOP and under the one it is signed with.
        Exec("UPDATE CFOP SET TIPO = 'S', MOV_ES = 'S'");
        Exec("INSERT INTO SPED_CONFIG (FK_EMPRESA, IND_PERFIL, IND_ATIV) VALUES (1, 'A', 'O')");
        Exec("INSERT INTO CONTADOR (CODIGO, NOME, CNPJ, CRC, CEP, ENDERECO, NUMERO, BAIRRO, COD_MUN, FONE, "
             "EMAIL, FK_EMPRESA) VALUES (1, 'ANA CONTADORA', '529.982.247-25', '1PA123456', '66010000', "
             "'RUA A', '10', 'CENTRO', 1501402, '9133334444', 'ana@contab.com.br', 1)");
        Exec("INSERT INTO UNIDADE (CODIGO, DESCRICAO) VALUES ('UN', 'UNIDADE')");
        // The second item is typed with CST 060, yet the EFD is expected to show 760: the leading
        // 7 comes from this ORIGEM.
        Exec("UPDATE PRODUTO SET ORIGEM = 7, ALIQ_ICM = 17 WHERE CODIGO = 2");
    }

    // A sale to the SP recipient typed with the in-state CFOP, freight, insurance, other costs
    // and a discount on its items; signed and then authorised.
    int NotaAssinada() {
        // Each header amount is the sum of the items' amounts: freight 1.00 and insurance 0.40 sit
        // on the first item, other costs 0.30 and discount 0.50 on the second. Change both levels
        // together.
        const int cod = Nota({{"FRETE", 1}, {"SEGURO", 0.4}, {"OUTROS", 0.3}, {"DESCONTO", 0.5}});
        Item(cod, {{"QTD", 2},
                   {"BASE_ICMS", 20},
                   {"VALOR_ICMS", 2.4},
                   {"ALIQ_ICMS", 12},
                   {"FRETE", 1},
                   {"SEGURO", 0.4}});
        // Gross value 3 x 1.50 = 4.50; with other costs and discount, 4.50 + 0.30 - 0.50 = 4.30.
        // The zero rate keeps this item in another C190 group than the first one, taxed at 12%.
        Item(cod, {{"ID_PRODUTO", 2},
                   {"DESCRICAO", "ACUCAR"},
                   {"QTD", 3},
                   {"PRECO", 1.5},
                   {"CST", "060"},
                   {"ALIQ_ICMS", 0},
                   {"BASE_ICMS", 0},
                   {"VALOR_ICMS", 0},
                   {"OUTROS", 0.3},
                   {"DESCONTO", 0.5}});
        Totais(cod);
        fn::TVizeNFe c;
        fiscal::teste::ConfigurarOpenSSL(c.SSL());
        fn::TConfiguracoesNFe& cf = c.Configuracoes();
        cf.Certificados().SetSenha(fiscal::teste::kSenha);
        // The PFX is built under the password given to SetSenha just above; the two must match or
        // the key cannot be opened.
        cf.Certificados().SetDadosPFX(
            fiscal::teste::Pki().cliente.Pkcs12(fiscal::teste::kSenha, false, &fiscal::teste::Pki().ca));
        cf.WebServices().SetUF(QStringLiteral("PA"));
        cf.WebServices().Ambiente = fiscal::taHomologacao;
        cf.WebServices().TimeZoneConf.SetModoDeteccao(fiscal::tzPCN);
        nfe::TServicoTransmissaoNFe t(sessao, nfe::TFormaNFe::Principal);
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. The test stops later on its own count of the notes loaded.
        EXPECT_EQ(t.Transmite(c, cod, op).Situacao, "7");
        // the authority's authorisation, as the transmission records it
        Exec("UPDATE NFE_MASTER SET SITUACAO = '2' WHERE CODIGO = :C", {{"C", cod}});
        lido.NotasFiscais().LoadFromString(
            Sql("SELECT XML FROM NFE_MASTER WHERE CODIGO = :C", {{"C", cod}}).toString());
        // Returns the note's number, not its table key, because the number is what the lines of
        // the files can be matched on.
        return Sql("SELECT NUMERO FROM NFE_MASTER WHERE CODIGO = :C", {{"C", cod}}).toInt();
    }
    // The reference points into lido, so it holds only while lido is not loaded again.
    const fn::TNFe& Xml() { return lido.NotasFiscais().Items(0).NFe(); }

    fn::TVizeNFe lido;
};

} // namespace

TEST_F(NotaAssinadaNosArquivos, EfdESintegraDizemOQueOXmlDiz) {
    const int numero = NotaAssinada();
    // Fatal, since Xml takes item 0 without checking that there is one.
    ASSERT_EQ(lido.NotasFiscais().Count(), 1);
    const fn::TNFe& x = Xml();
    const fn::TICMSTot& t = x.Total.ICMSTot;

    reports::TPedidoSped pedido;
    pedido.Inicio = QDate(2026, 5, 1);
    pedido.Fim = QDate(2026, 5, 31);
    pedido.Contador = 1;
    pedido.PastaPrograma = db.Folder();
    const auto r = reports::TServicoSped(sessao).Gera(pedido, [] { return true; });
    ASSERT_TRUE(r.Gerado);
    const QStringList linhas = test::LinhasArquivo(r.Arquivo);

    // C100 against the XML's totals; C190 against its items grouped by CST, CFOP and rate
    const QString num = QStringLiteral("%1").arg(numero, 8, 10, QLatin1Char('0'));
    // QMap keeps its keys sorted, so the key lists of the XML and of the file can be compared
    // directly, whatever order the groups were met in.
    QMap<QString, double> oprXml, oprArquivo, icmsXml, icmsArquivo;
    for (int k = 0; k < x.Det.Count(); ++k) {
        const fn::TDetCollectionItem& d = x.Det[k];
        // Example for the second item: origin 7, CST 60, CFOP 6102 and rate 0 give 760/6102/0.00.
        // Two fixed decimals make the same rate spell the same key on both sides.
        const QString chave = fiscal::OrigToStr(d.Imposto.ICMS.orig) +
                              fiscal::CSTICMSToStr(d.Imposto.ICMS.CST) + u'/' + d.Prod.CFOP + u'/' +
                              QString::number(d.Imposto.ICMS.pICMS, 'f', 2);
        oprXml[chave] += d.Prod.vProd + d.Prod.vFrete + d.Prod.vSeg + d.Prod.vOutro - d.Prod.vDesc +
                         d.Imposto.ICMS.vICMSST + d.Imposto.IPI.vIPI;
        icmsXml[chave] += d.Imposto.ICMS.vICMS;
    }
    // naNota says whether the lines being read belong to our note: a C100 sets it and the C190
    // lines that follow rely on it. achou stays true once the note has been seen.
    bool naNota = false, achou = false;
    for (const QString& l : linhas) {
        const QStringList c = l.split(u'|');
        // Each line starts with a pipe, so c[0] is empty and c[n] is field n of the record.
        if (c[1] == u"C100") {
            naNota = c[8] == num;
            if (!naNota) continue;
            achou = true;
            EXPECT_NEAR(test::DecimalDoCampo(c[12]), t.vNF, 0.005);
            EXPECT_EQ(c[13], "0"); // INDPAG 0: cash
            EXPECT_NEAR(test::DecimalDoCampo(c[14]), t.vDesc, 0.005);
            EXPECT_NEAR(test::DecimalDoCampo(c[16]), t.vProd, 0.005);
            EXPECT_NEAR(test::DecimalDoCampo(c[18]), t.vFrete, 0.005);
            EXPECT_NEAR(test::DecimalDoCampo(c[19]), t.vSeg, 0.005);
            EXPECT_NEAR(test::DecimalDoCampo(c[20]), t.vOutro, 0.005);
            EXPECT_NEAR(test::DecimalDoCampo(c[21]), t.vBC, 0.005);
            EXPECT_NEAR(test::DecimalDoCampo(c[22]), t.vICMS, 0.005);
            EXPECT_NEAR(test::DecimalDoCampo(c[24]), t.vST, 0.005);
            EXPECT_NEAR(test::DecimalDoCampo(c[26]), t.vPIS, 0.005);
            EXPECT_NEAR(test::DecimalDoCampo(c[27]), t.vCOFINS, 0.005);
        } else if (c[1] == u"C190" && naNota) {
            // The file writes a decimal comma; parsing the rate and printing it again gives the
            // point used in the XML's keys.
            const QString chave =
                c[2] + u'/' + c[3] + u'/' + QString::number(test::DecimalDoCampo(c[4]), 'f', 2);
            oprArquivo[chave] += test::DecimalDoCampo(c[5]);
            icmsArquivo[chave] += test::DecimalDoCampo(c[7]);
        }
    }
    // Without this, a file that lacks the note would skip all the C100 comparisons in silence.
    ASSERT_TRUE(achou);
    // Catches a group missing from or added to the file by name; the loop below walks the XML's
    // keys only.
    EXPECT_EQ(oprArquivo.keys(), oprXml.keys());
    for (const QString& k : oprXml.keys()) {
        EXPECT_NEAR(oprArquivo.value(k), oprXml.value(k), 0.005) << k.toStdString();
        EXPECT_NEAR(icmsArquivo.value(k), icmsXml.value(k), 0.005) << k.toStdString();
    }
    // the interstate CFOP and the product's origin digit reached the file
    EXPECT_TRUE(oprArquivo.contains("760/6102/0.00")) << oprArquivo.keys().join(' ').toStdString();

    // EFD Contribuições: C100 and each C170 of the note against the XML (C170 field 7 VL_ITEM, 8
    // VL_DESC, 10 CST_ICMS, 11 CFOP, 30 VL_PIS, 36 VL_COFINS)
    pedido.Tipo = reports::TTipoSped::Contribuicoes;
    const auto rc = reports::TServicoSped(sessao).Gera(pedido, [] { return true; });
    ASSERT_TRUE(rc.Gerado);
    QList<QStringList> c170;
    // Both flags still hold what the first file left in them.
    naNota = false;
    achou = false;
    for (const QString& l : test::LinhasArquivo(rc.Arquivo)) {
        const QStringList c = l.split(u'|');
        if (c[1] == u"C100") {
            naNota = c[8] == num;
            if (!naNota) continue;
            achou = true;
            EXPECT_NEAR(test::DecimalDoCampo(c[12]), t.vNF, 0.005);
            EXPECT_NEAR(test::DecimalDoCampo(c[16]), t.vProd, 0.005);
            EXPECT_NEAR(test::DecimalDoCampo(c[20]), t.vOutro, 0.005);
        } else if (c[1] == u"C170" && naNota) {
            c170 << c;
        }
    }
    ASSERT_TRUE(achou);
    ASSERT_EQ(c170.size(), x.Det.Count());
    for (const QStringList& c : c170) {
        // Matched by product code, so the order of the C170 lines does not matter. The last match
        // wins, which is why the note's items need different codes.
        const fn::TDetCollectionItem* d = nullptr;
        for (int k = 0; k < x.Det.Count(); ++k)
            if (x.Det[k].Prod.cProd == c[3]) d = &x.Det[k];
        ASSERT_TRUE(d) << c.join('|').toStdString();
        EXPECT_NEAR(test::DecimalDoCampo(c[7]), d->Prod.vProd, 0.005);
        EXPECT_NEAR(test::DecimalDoCampo(c[8]), d->Prod.vDesc, 0.005);
        EXPECT_EQ(c[11], d->Prod.CFOP);
        EXPECT_EQ(c[10], fiscal::OrigToStr(d->Imposto.ICMS.orig) + fiscal::CSTICMSToStr(d->Imposto.ICMS.CST));
        EXPECT_NEAR(test::DecimalDoCampo(c[30]), d->Imposto.PIS.vPIS, 0.005);
        EXPECT_NEAR(test::DecimalDoCampo(c[36]), d->Imposto.COFINS.vCOFINS, 0.005);
    }

    // Sintegra 54: each item its own vProd and vDesc under the XML's CFOP and CST, the note's
    // freight, insurance and other costs in items 991, 992 and 999
    reports::TPedidoSintegra ps;
    ps.Inicio = pedido.Inicio;
    ps.Fim = pedido.Fim;
    ps.IE = QStringLiteral("151234567");
    ps.Arquivo = reports::ArquivoSintegra(db.Folder(), ps.Inicio);
    const auto s = reports::TGeradorSintegra(sessao).Gera(ps);
    QMap<int, QString> r54;
    // Offsets count from 0: the note's number takes six positions from 21, the item three from 34.
    // Lines are filed by item number so that 991, 992 and 999 are found like ordinary ones.
    for (const QString& l : s.Linhas)
        if (l.startsWith(u"54") && l.mid(21, 6).toInt() == numero) r54[l.mid(34, 3).toInt()] = l;
    double frete = 0, seguro = 0, outros = 0;
    for (int k = 0; k < x.Det.Count(); ++k) {
        const fn::TDetCollectionItem& d = x.Det[k];
        SCOPED_TRACE(k);
        const QString l = r54.value(d.Prod.nItem);
        // A missing item reads as an empty string; stop here rather than compare slices of
        // nothing.
        ASSERT_FALSE(l.isEmpty());
        EXPECT_EQ(l.mid(27, 4), d.Prod.CFOP);
        EXPECT_EQ(l.mid(31, 3),
                  fiscal::OrigToStr(d.Imposto.ICMS.orig) + fiscal::CSTICMSToStr(d.Imposto.ICMS.CST));
        // Amounts are twelve digits with two implied decimals: 4.50 is written 000000000450, read
        // as 450 and divided by 100.
        EXPECT_NEAR(l.mid(62, 12).toLongLong() / 100.0, d.Prod.vProd, 0.005);
        EXPECT_NEAR(l.mid(74, 12).toLongLong() / 100.0, d.Prod.vDesc, 0.005);
        frete += d.Prod.vFrete;
        seguro += d.Prod.vSeg;
        outros += d.Prod.vOutro;
    }
    // In these special items the amount sits in the column that holds the discount of an ordinary
    // item. Expected: 1.00 freight, 0.40 insurance and 0.30 other costs, summed above from the
    // XML.
    EXPECT_NEAR(r54.value(991).mid(74, 12).toLongLong() / 100.0, frete, 0.005);
    EXPECT_NEAR(r54.value(992).mid(74, 12).toLongLong() / 100.0, seguro, 0.005);
    EXPECT_NEAR(r54.value(999).mid(74, 12).toLongLong() / 100.0, outros, 0.005);
}
