/*
 * Runs the two folder importers against a test database: TImportaCompraLote turns suppliers' notes
 * into purchases, and TImportaEmitidasLote stores the company's own issued notes of one model.
 * Pasta writes the input files into a temporary folder, and Variante derives further notes from
 * the SP sample by changing key, number and model. A test hands the folder and its file names to
 * Processa, then compares the returned "file|reason" lines, Importados() and the rows read back by
 * SQL. Several tests call Processa again over the same folder to see that a stored key is not
 * entered twice. Two tests near the end build on CompraFixture directly and use generated notes
 * instead of the samples.
 */
#include "purchases/ImportaLote.h"
#include "CompraFixture.h"
#include "NotaFornecedor.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VizeNFe.h"
#include "platform/os/Os.h"
#include "support/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace qelt;
using purchases::TImportaCompraLote;
using purchases::TImportaEmitidasLote;

namespace {

// The tests cut and rebuild keys by position: kSp reads as state 35, year and month 1808, issuer
// 34128745000152, model 55, series 001, number 000047605, then a tail of 10 digits.
const QString kSp = "35180834128745000152550010000476051695511860";   // SP, CRT 3, GTINs, 4 items
const QString kSp41 = "35180834128745000152550010000476861118934859"; // same issuer, 41 items
const QString kPe = "26180875335849000115550010000016871192213331";   // PE, CRT 3, SEM GTIN
const QString kPr = "41170706117473000150550010000463202612756525";   // PR, simple regime, 1 item

QString Compartilhado(const QString& relativo) {
    return test::SharedFile(relativo);
}

// The samples are stored under one of two suffixes; "-nfe.xml" is tried first and the other is
// returned without a check.
QString Amostra(const QString& chave) {
    const QString pasta = Compartilhado("oracles/nfe/samples/");
    return QFile::exists(pasta + chave + "-nfe.xml") ? pasta + chave + "-nfe.xml"
                                                     : pasta + chave + "-procNFe.xml";
}

// A file that does not open comes back as an empty string. The bytes are taken as UTF-8 whatever
// the file declares, so this suits the samples but not the Latin-1 file built further down.
QString Le(const QString& arquivo) {
    QFile f(arquivo);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

// A folder of import files, each checked against the published schema as it is written.
class Pasta {
public:
    QString Caminho() const { return dir_.path(); }
    // A null esquema writes the file unchecked, which the deliberately broken files need. The
    // ASSERTs here end this method alone: the calling test records the failure and goes on.
    void Grava(const QString& nome, const QString& texto, const char* esquema = "procNFe_v4.00.xsd") {
        QFile f(dir_.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto.toUtf8());
        // Closed before xmllint starts, so that the other process finds the whole text on disk and
        // not in this object's buffer.
        f.close();
        if (!esquema) return;
        QProcess xmllint;
        xmllint.start("xmllint", {"--noout", "--schema", test::InstalledSchema("PL_010b_V1.30/") + esquema,
                                  f.fileName()});
        // Also false when xmllint could not be started, so a machine without it fails here instead
        // of passing unchecked.
        ASSERT_TRUE(xmllint.waitForFinished(60000));
        ASSERT_EQ(xmllint.exitCode(), 0)
            << nome.toStdString() << xmllint.readAllStandardError().toStdString();
    }
    // The copy is named "-nfe.xml" even when the sample ends in "-procNFe.xml"; the expected error
    // lines rely on that name.
    void Copia(const QString& chave) { Grava(chave + "-nfe.xml", Le(Amostra(chave))); }
    // The folder is listed anew at each call, so files written between two runs of an importer are
    // picked up by the second.
    QStringList Nomes() const { return purchases::ArquivosXml(dir_.path()); }

private:
    // The folder is deleted with this object, so a Pasta must outlive each Processa that reads it.
    QTemporaryDir dir_;
};

// The SP sample as another note: its key, number and, when asked, model changed.
QString Variante(const QString& novaChave, int numero, int modelo = 55) {
    // Each replace works on text that must match the sample exactly; one that finds nothing
    // changes nothing and reports nothing.
    QString x = Le(Amostra(kSp));
    // Replaces all occurrences, so the key stays the same wherever the file repeats it.
    x.replace(kSp, novaChave);
    x.replace("<nNF>47605</nNF>", QString("<nNF>%1</nNF>").arg(numero));
    if (modelo != 55) x.replace("<mod>55</mod>", QString("<mod>%1</mod>").arg(modelo));
    return x;
}

class ImportaLoteTest : public CompraFixture {
protected:
    void SetUp() override {
        CompraFixture::SetUp();
        QELT_EXIGE_SHARED(QStringLiteral("oracles/nfe/samples"));
        // The company gets the state and the CNPJ of the SP sample's issuer. That makes kSp an
        // in-state purchase (CFOP 1xxx) and also a note issued by the company itself, while kPe
        // and kPr come from other states (2xxx) and from other issuers.
        Exec("UPDATE EMPRESA SET UF = 'SP', CNPJ = '34.128.745/0001-52'");
    }
    int Conta(const QString& sql, const QVariantMap& p = {}) { return Sql(sql, p).toInt(); }
    // The trim drops the blanks that pad a fixed-width column, so codes can be compared as they
    // are written.
    QString Texto(const QString& sql, const QVariantMap& p = {}) { return Sql(sql, p).toString().trimmed(); }
};

TEST(TrocaAcentos, ReplacesTheAccentedLettersOfItsTable) {
    // An accented letter becomes its plain capital whatever its own case, as in "São" to "SAo"; ç
    // becomes Ç and keeps its cedilla. Letters without an accent keep their case, and ñ, which is
    // not in the table, passes unchanged.
    EXPECT_EQ(purchases::TrocaAcentos("São João, açúcar Ü ñ"), "SAo JoAo, aÇUcar U ñ");
}

// Seven files go in with three outcomes: four notes become purchases, the NFC-e is skipped without
// an error line, and the two unreadable files give one line each without stopping the rest.
TEST_F(ImportaLoteTest, ASupplierFolderImportsOnceWithTheCfopAndCstRules) {
    Pasta p;
    p.Copia(kSp);
    p.Copia(kPe);
    p.Copia(kPr);
    // the SP note again under another key, its first item's ICMS as CST 00 with no value
    const QString kZero = "35180834128745000152550010000476991695511860";
    QString zero = Variante(kZero, 47699);
    // The 9 is the length of "</ICMS70>", so the end tag goes too. indexOf finds the first group,
    // which is item 1's; item 2 keeps its own tax and serves as the comparison below.
    const auto ini = zero.indexOf("<ICMS70>"), fim = zero.indexOf("</ICMS70>") + 9;
    zero.replace(ini, fim - ini,
                 "<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>0.00</vBC><pICMS>0.00</pICMS>"
                 "<vICMS>0.00</vICMS></ICMS00>");
    p.Grava("zero-nfe.xml", zero);
    p.Grava("nfce-nfe.xml", Variante("35180834128745000152650010000476981695511860", 47698, 65));
    // Well-formed XML that is no note, against the next file, which is a note cut after 900
    // characters with its tags still open. Neither can pass a schema, hence the nullptr.
    p.Grava("outro.xml", "<?xml version=\"1.0\"?><pedido><numero>1</numero></pedido>", nullptr);
    p.Grava("quebrado.xml", Le(Amostra(kPe)).left(900), nullptr);

    TImportaCompraLote lote(sessao);
    QStringList erros = lote.Processa(p.Caminho(), p.Nomes());
    // Skipped and imported files add no line. The checks by index need the errors in the order of
    // the names.
    ASSERT_EQ(erros.size(), 2) << erros.join("\n").toStdString();
    EXPECT_TRUE(erros[0].startsWith("outro.xml|")) << erros[0].toStdString();
    EXPECT_TRUE(erros[1].startsWith("quebrado.xml|")) << erros[1].toStdString();
    EXPECT_EQ(lote.Importados(), 4);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM COMPRA"), 4); // the NFC-e passed over
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM COMPRA WHERE STATUS = 'F' AND GERA_ES = 'N' AND GERA_CP = 'N'"), 4);
    // LIST(DISTINCT ...) joins the different CFOPs of the note into one text, so an answer of
    // "1910" also proves that no item got another code.
    const auto cfops = [&](const QString& chave) {
        return Texto(
            "SELECT LIST(DISTINCT I.CFOP) FROM COMPRA_ITENS I JOIN COMPRA C ON C.ID = I.FK_COMPRA WHERE "
            "C.CHAVE = :K",
            {{"K", chave}});
    };
    // the SP supplier's bonus (5910) with ST retained (CST 70) enters as the bonus it is, 1910,
    // and as CST 060 without credit; the others are purchases for resale from other states
    EXPECT_EQ(cfops(kSp), "1910");
    EXPECT_EQ(cfops(kPe), "2102");
    EXPECT_EQ(cfops(kPr), "2102");
    const auto cst = [&](const QString& chave, int item) {
        return Texto(
            "SELECT I.CST_ICM FROM COMPRA_ITENS I JOIN COMPRA C ON C.ID = I.FK_COMPRA WHERE C.CHAVE = :K AND "
            "I.ITEM = :I",
            {{"K", chave}, {"I", item}});
    };
    EXPECT_EQ(cst(kSp, 1), "060");
    EXPECT_EQ(Sql("SELECT TOTAL_ICM FROM COMPRA WHERE CHAVE = :K", {{"K", kSp}}).toDouble(), 0);
    EXPECT_EQ(cst(kPr, 1), "041");   // simple regime
    EXPECT_EQ(cst(kZero, 1), "041"); // CST 00 without ICMS
    // Item 2 was not edited, so a difference here would mean that item 1's zero ICMS had spread to
    // the rest of the note.
    EXPECT_EQ(cst(kZero, 2), cst(kSp, 2));
    // The key carries the issuer's 14 bare digits; the register holds them with punctuation.
    EXPECT_EQ(Texto("SELECT P.CNPJ FROM COMPRA C JOIN PESSOA P ON P.CODIGO = C.FORNECEDOR WHERE C.CHAVE = :K",
                    {{"K", kPr}}),
              "06.117.473/0001-50");
    // Two of the imported notes share this issuer, so the second must find the person the first
    // one left.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM PESSOA WHERE FORN = 'S' AND CNPJ = '34.128.745/0001-52'"), 1);
    // the SP notes share their products: matched by description and GTIN
    EXPECT_EQ(
        Conta(
            "SELECT COUNT(DISTINCT FK_PRODUTO) FROM COMPRA_ITENS I JOIN COMPRA C ON C.ID = I.FK_COMPRA WHERE "
            "C.CHAVE IN (:A, :B)",
            {{"A", kSp}, {"B", kZero}}),
        4);
    // The purchases are stored for the record: no row enters CPAGAR, and the next check finds no
    // stock on the products with codes above 5. Both agree with the GERA_CP and GERA_ES flags of
    // 'N'.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM CPAGAR"), 0);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM PRODUTO WHERE QTD_ATUAL <> 0 AND CODIGO > 5"), 0);
    // The purchase keeps the file's text character for character, not a version written again from
    // the fields read.
    EXPECT_EQ(Sql("SELECT XML FROM COMPRA WHERE CHAVE = :K", {{"K", kPe}}).toString(), Le(Amostra(kPe)));
    // a header's IPI, PIS and COFINS bases are its items' bases, not the taxes' values
    EXPECT_EQ(
        Conta("SELECT COUNT(*) FROM COMPRA C WHERE C.BASE_IPI <> (SELECT SUM(I.BASE_IPI) FROM COMPRA_ITENS "
              "I WHERE I.FK_COMPRA = C.ID) OR C.BASE_PIS <> (SELECT SUM(I.BASE_PIS) FROM COMPRA_ITENS I "
              "WHERE I.FK_COMPRA = C.ID) OR C.BASE_COF <> (SELECT SUM(I.BASE_COF) FROM COMPRA_ITENS I "
              "WHERE I.FK_COMPRA = C.ID)"),
        0);
    // Keeps the check above from passing on zeros alone: a base filled with the tax's value would
    // not exceed its total, and this count would be 0.
    EXPECT_GT(Conta("SELECT COUNT(*) FROM COMPRA WHERE BASE_PIS > TOTAL_PIS OR BASE_COF > TOTAL_COF"), 0);

    // Counted after the first run, so that the second can be shown to add no product and no
    // person.
    const int produtos = Conta("SELECT COUNT(*) FROM PRODUTO"),
              pessoas = Conta("SELECT COUNT(*) FROM PESSOA");
    // The four keys are stored by now and are passed over, while the two unreadable files are
    // reported again. Importados() counts one run alone: it falls from 4 to 0.
    erros = lote.Processa(p.Caminho(), p.Nomes());
    EXPECT_EQ(erros.size(), 2);
    EXPECT_EQ(lote.Importados(), 0);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM COMPRA"), 4);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM PRODUTO"), produtos);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM PESSOA"), pessoas);
}

TEST_F(ImportaLoteTest, AFileThatFailsMidwayLeavesNothingAndALaterRunImportsIt) {
    Pasta p;
    p.Copia(kSp);
    // The sample has items 1 to 4, so the constraint accepts the first two and refuses the others.
    // The file fails after work on it has begun, and header, items, products and supplier must all
    // go together.
    Exec("ALTER TABLE COMPRA_ITENS ADD CONSTRAINT CK_TESTE_ITEM CHECK (ITEM < 3)");
    TImportaCompraLote lote(sessao);
    const int produtos = Conta("SELECT COUNT(*) FROM PRODUTO"),
              pessoas = Conta("SELECT COUNT(*) FROM PESSOA");
    const QStringList erros = lote.Processa(p.Caminho(), p.Nomes());
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].startsWith(kSp + "-nfe.xml|"));
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM COMPRA"), 0);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM COMPRA_ITENS"), 0);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM PRODUTO"), produtos);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM PESSOA"), pessoas);
    Exec("ALTER TABLE COMPRA_ITENS DROP CONSTRAINT CK_TESTE_ITEM");
    // The same importer object is used again after the failure, and the file goes in whole because
    // no part of the first attempt holds its key.
    EXPECT_TRUE(lote.Processa(p.Caminho(), p.Nomes()).isEmpty());
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM COMPRA_ITENS"), 4);
}

// Four notes in blocks of two: 901 goes in, 902 is refused by the constraint inside the same
// block, and the stop comes before 903 and 904 are read.
TEST_F(ImportaLoteTest, AStopAfterABlockKeepsItsFilesAndAFailedFileInsideItLeavesNothing) {
    Pasta p;
    QStringList chaves;
    for (int n = 901; n <= 904; ++n) {
        // The first 25 digits run up to the series, the number fills the next 9 and the tail is
        // copied as it is: 901 becomes 000000901, and 25 + 9 + 10 gives the 44 digits of a key.
        chaves << kSp.left(25) + QString::number(n).rightJustified(9, '0') + kSp.mid(34);
        p.Grava(chaves.back() + "-nfe.xml", Variante(chaves.back(), n), nullptr);
    }
    // NR_NOTA is compared as text, hence the quotes around the number.
    Exec("ALTER TABLE COMPRA ADD CONSTRAINT CK_TESTE_NOTA CHECK (NR_NOTA <> '902')");
    TImportaCompraLote lote(sessao);
    QList<int> passos;
    // The last argument is the number of files in a block. The callback gets the files done so far
    // and the total once a block is over, and its answer decides whether the next block starts.
    const QStringList erros = lote.Processa(
        p.Caminho(), p.Nomes(), {},
        [&](int feitos, int total) {
            passos << feitos;
            EXPECT_EQ(total, 4);
            // False stops the run. The block just finished stays in the database, so a stop loses
            // no completed work.
            return false;
        },
        2);
    // One call, with 2: the refused file counts as done, and after the stop there is no call for
    // 4.
    EXPECT_EQ(passos, QList<int>{2});
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].startsWith(chaves[1] + "-nfe.xml|"));
    EXPECT_EQ(lote.Importados(), 1);
    // 902 failed in the same block as 901, so its failure must undo its own rows and not those of
    // its neighbour.
    EXPECT_EQ(Texto("SELECT LIST(NR_NOTA) FROM COMPRA"), "901");
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM COMPRA_ITENS"), 4);
    // every file holds the same products: the first file registered them, no later one again
    const int produtos = Conta("SELECT COUNT(*) FROM PRODUTO");
    Exec("ALTER TABLE COMPRA DROP CONSTRAINT CK_TESTE_NOTA");
    // With an empty callback nothing can stop the run, and both blocks are processed.
    EXPECT_TRUE(lote.Processa(p.Caminho(), p.Nomes(), {}, {}, 2).isEmpty());
    EXPECT_EQ(lote.Importados(), 3); // the first file's key is stored: passed over
    // The inner query sorts first, because LIST by itself promises no order.
    EXPECT_EQ(Texto("SELECT LIST(NR_NOTA) FROM (SELECT NR_NOTA FROM COMPRA ORDER BY NR_NOTA)"),
              "901,902,903,904");
    // Four notes of 4 items each: neither the failed attempt nor the note passed over left rows
    // twice.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM COMPRA_ITENS"), 16);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM PRODUTO"), produtos);
}

// The importer is built for model 55. A foreign issuer and a missing protocol are errors with a
// line each, while a note of the other model is skipped in silence.
TEST_F(ImportaLoteTest, IssuedNFeImportKeepsOneHeaderPerKeyAndRefusesOtherIssuers) {
    Pasta p;
    p.Copia(kSp);
    p.Copia(kSp41);
    p.Copia(kPe); // another issuer
    // the note as sent, before the authority's protocol
    const QString semProtocolo = Variante("35180834128745000152550010000476971695511860", 47697);
    // Keeps the NFe element alone, dropping the envelope and the protocol after it; 6 is the
    // length of "</NFe>". The XML declaration is lost in the cut, so it is put back in front, and
    // the file is checked against the schema of a bare note.
    const auto ini = semProtocolo.indexOf("<NFe "), fim = semProtocolo.indexOf("</NFe>") + 6;
    p.Grava("sem-protocolo.xml",
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>" + semProtocolo.mid(ini, fim - ini), "nfe_v4.00.xsd");
    p.Grava("nfce.xml", Variante("35180834128745000152650010000476981695511860", 47698, 65));

    TImportaEmitidasLote lote(sessao, 55);
    QStringList erros = lote.Processa(p.Caminho(), p.Nomes());
    // Sorted so that the checks by index do not depend on the order of the files: the key's digits
    // come before "sem-protocolo".
    erros.sort();
    ASSERT_EQ(erros.size(), 2) << erros.join("\n").toStdString();
    EXPECT_EQ(erros[0], kPe + "-nfe.xml|" + QString::fromUtf8("Nota não emitida pela empresa logada!"));
    EXPECT_EQ(erros[1], "sem-protocolo.xml|" + QString::fromUtf8("Nota sem protocolo de autorização!"));
    const auto itens = [&](const QString& chave) {
        return Conta(
            "SELECT COUNT(*) FROM NFE_DETALHE D JOIN NFE_MASTER M ON M.CODIGO = D.FKNFE WHERE M.CHAVE = :K",
            {{"K", chave}});
    };
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM NFE_MASTER"), 2);
    EXPECT_EQ(itens(kSp), 4);
    EXPECT_EQ(itens(kSp41), 41);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM NFCE_MASTER"), 0);
    EXPECT_EQ(Texto("SELECT LIST(DISTINCT SITUACAO) FROM NFE_MASTER"), "2");
    const QVariantMap item = data::ExecRow(*conn,
                                           "SELECT D.* FROM NFE_DETALHE D JOIN NFE_MASTER M ON M.CODIGO = "
                                           "D.FKNFE WHERE M.CHAVE = :K AND D.ITEM = 1",
                                           {{"K", kSp}});
    // Quantity, price and total belong together: 12 × 12.84 = 154.08.
    EXPECT_DOUBLE_EQ(item.value("QTD").toDouble(), 12);
    EXPECT_DOUBLE_EQ(item.value("PRECO").toDouble(), 12.84);
    EXPECT_DOUBLE_EQ(item.value("TOTAL").toDouble(), 154.08);
    EXPECT_EQ(item.value("GERA_ES").toString(), "N");
    // Origin 0 followed by CST 70, as the note has it. The purchase import turns this same item
    // into 060, because there the shop is the buyer.
    EXPECT_EQ(item.value("CST").toString().trimmed(), "070");
    // For an issued note the person linked is the recipient, where the purchase import links the
    // issuer.
    EXPECT_EQ(
        Texto("SELECT P.CNPJ FROM NFE_MASTER M JOIN PESSOA P ON P.CODIGO = M.ID_CLIENTE WHERE M.CHAVE = :K",
              {{"K", kSp}}),
        "57.647.232/0001-53");

    // the stored note was cancelled since: a later import keeps that and rewrites the rest
    Exec("UPDATE NFE_MASTER SET SITUACAO = '3', TOTAL = 0 WHERE CHAVE = :K", {{"K", kSp}});
    // Read before the second run: the same CODIGO afterwards shows that the header was updated in
    // place and not deleted and inserted again, so references to it stay good.
    const int codigo = Conta("SELECT CODIGO FROM NFE_MASTER WHERE CHAVE = :K", {{"K", kSp}});
    lote.Processa(p.Caminho(), p.Nomes());
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM NFE_MASTER"), 2);
    // Still 4 and not 8: the items of a stored note are not added a second time.
    EXPECT_EQ(itens(kSp), 4);
    EXPECT_EQ(itens(kSp41), 41);
    EXPECT_EQ(Conta("SELECT CODIGO FROM NFE_MASTER WHERE CHAVE = :K", {{"K", kSp}}), codigo);
    EXPECT_EQ(Texto("SELECT SITUACAO FROM NFE_MASTER WHERE CHAVE = :K", {{"K", kSp}}), "3");
    // TOTAL was set to 0 above, so a positive value can only come from the file read again.
    EXPECT_GT(Sql("SELECT TOTAL FROM NFE_MASTER WHERE CHAVE = :K", {{"K", kSp}}).toDouble(), 0);
}

TEST_F(ImportaLoteTest, IssuedNFCeImportTakesModel65Only) {
    Pasta p;
    const QString chave = "35180834128745000152650010000476981695511860";
    p.Grava("nfce.xml", Variante(chave, 47698, 65));
    p.Copia(kSp); // an NF-e: passed over
    TImportaEmitidasLote lote(sessao, 65);
    EXPECT_TRUE(lote.Processa(p.Caminho(), p.Nomes()).isEmpty());
    // The second run finds the key stored and is no error; the count of 1 below shows that it
    // added no header.
    EXPECT_TRUE(lote.Processa(p.Caminho(), p.Nomes()).isEmpty());
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM NFCE_MASTER"), 1);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM NFE_MASTER"), 0);
    const QVariantMap m = data::ExecRow(*conn, "SELECT * FROM NFCE_MASTER");
    EXPECT_EQ(m.value("CHAVE").toString(), chave);
    // NFCE_MASTER marks an imported note with 'T', where NFE_MASTER has '2'.
    EXPECT_EQ(m.value("SITUACAO").toString().trimmed(), "T");
    EXPECT_EQ(m.value("NUMERO").toInt(), 47698);
    EXPECT_EQ(Texto("SELECT LIST(ITEM, ',') FROM (SELECT ITEM FROM NFCE_DETALHE ORDER BY ITEM)"), "1,2,3,4");
    EXPECT_DOUBLE_EQ(Sql("SELECT VALOR_ITEM FROM NFCE_DETALHE WHERE ITEM = 1").toDouble(), 154.08);

    // notes without a recipient go to the one person of empty document, never to one whose
    // document was simply never typed (suppliers 9 and 10)
    for (const auto& [chaveSem, numero] :
         {std::pair{QString("35180834128745000152650010000476961695511860"), 47696},
          std::pair{QString("35180834128745000152650010000476951695511860"), 47695}}) {
        QString semDestinatario = Variante(chaveSem, numero, 65);
        // The 7 is the length of "</dest>", so the whole group goes. Grava still validates the
        // result, which shows that the schema accepts a model 65 note without a recipient.
        const auto ini = semDestinatario.indexOf("<dest>"), fim = semDestinatario.indexOf("</dest>") + 7;
        semDestinatario.remove(ini, fim - ini);
        p.Grava(QString("sem-dest-%1.xml").arg(numero), semDestinatario);
    }
    EXPECT_TRUE(lote.Processa(p.Caminho(), p.Nomes()).isEmpty());
    // Two notes and one distinct person: the second must reuse the person found or made for the
    // first.
    EXPECT_EQ(Conta("SELECT COUNT(DISTINCT ID_CLIENTE) FROM NFCE_MASTER WHERE CHAVE <> :K", {{"K", chave}}),
              1);
    // In SQL a null joined with || makes the whole text null, so "|S" shows that the document is
    // an empty string and not a null.
    EXPECT_EQ(
        Texto(
            "SELECT P.CNPJ || '|' || P.CLI FROM NFCE_MASTER M JOIN PESSOA P ON P.CODIGO = M.ID_CLIENTE WHERE "
            "M.NUMERO = 47696"),
        "|S");
}

} // namespace

// The supplier's file is decoded by its declaration, as the single import reads it: a Latin-1
// file keeps its letters.
TEST_F(ImportaLoteTest, ALatin1FileIsReadByItsDeclaration) {
    QString x = Le(Amostra(kPr));
    x.replace("UNIMAKE SOLUCOES CORPORATIVAS LTDA", QString::fromUtf8("JOSÉ AÇÚCAR COMÉRCIO"));
    x.replace("NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL",
              QString::fromUtf8("FEIJÃO CARIOCA 1KG"));
    // Without this text the next replace would do nothing, and the file would hold Latin-1 bytes
    // under a UTF-8 label.
    ASSERT_TRUE(x.contains("encoding=\"UTF-8\""));
    x.replace("encoding=\"UTF-8\"", "encoding=\"ISO-8859-1\"");
    QTemporaryDir d;
    QFile f(d.filePath("latin1-nfe.xml"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Each accented letter becomes a single byte, É being 0xC9. Read as UTF-8, such bytes would
    // not give the letters back.
    f.write(x.toLatin1());
    f.close();
    TImportaCompraLote lote(sessao);
    const QStringList erros = lote.Processa(d.path(), {"latin1-nfe.xml"});
    EXPECT_TRUE(erros.isEmpty()) << erros.join("\n").toStdString();
    // The accents are dropped on the way to the register but Ç stays, so this also shows that the
    // letters were decoded before TrocaAcentos-style replacement.
    EXPECT_EQ(
        Texto("SELECT P.RAZAO FROM COMPRA C JOIN PESSOA P ON P.CODIGO = C.FORNECEDOR WHERE C.CHAVE = :K",
              {{"K", kPr}}),
        QString::fromUtf8("JOSE AÇUCAR COMERCIO"));
    EXPECT_EQ(
        Texto("SELECT P.DESCRICAO FROM COMPRA_ITENS I JOIN COMPRA C ON C.ID = I.FK_COMPRA JOIN PRODUTO P ON "
              "P.CODIGO = I.FK_PRODUTO WHERE C.CHAVE = :K",
              {{"K", kPr}}),
        "FEIJAO CARIOCA 1KG");
    // bytes that are not the UTF-8 they declare are the file's error, never other letters
    QFile g(d.filePath("falso-nfe.xml"));
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    // The byte 0xC3 opens a two-byte UTF-8 sequence and "(" cannot complete it. It is inserted
    // after toUtf8() because a QString would have encoded it as a proper letter.
    g.write(Le(Amostra(kSp))
                .replace(kSp, "35180834128745000152550010000476991695511860")
                .toUtf8()
                .replace("<xProd>", "<xProd>\xC3("));
    g.close();
    const QStringList falso = lote.Processa(d.path(), {"falso-nfe.xml"});
    ASSERT_EQ(falso.size(), 1);
    EXPECT_TRUE(falso[0].startsWith("falso-nfe.xml|")) << falso[0].toStdString();
}

// A file whose end tag was lost reads, by tags, as a note without that group: vNF 0 with its
// protocol kept, an item without its value, an issuer without a name. The NF-e list and the
// batch import refuse each whole, naming the file, the line and the parser's reason.
TEST_F(CompraFixture, AMalformedSupplierFileIsRefusedWithItsLineAndReason) {
    test::TNotaTeste nota;
    nota.itens[0].vUnCom = 84.90;
    // Puts neighbouring tags on lines of their own, so that the line numbers in the messages tell
    // one tag from another.
    const QString xml = nota.Xml().replace("><", ">\n<");
    {
        // The intact note is read first, so the refusals below can be put down to the one tag that
        // each case changes.
        fiscal::nfe::TVizeNFe comp;
        ASSERT_TRUE(comp.NotasFiscais().LoadFromString(xml));
        ASSERT_DOUBLE_EQ(comp.NotasFiscais()[0].NFe().Total.ICMSTot.vNF, 84.90) << "the file as written";
    }
    const auto linha = [](const QString& x, const QString& marca) {
        return int(x.left(x.indexOf(marca)).count(u'\n') + 1);
    };
    struct TCaso {
        QString nome, texto;
        int linha;      // where the parser meets the first end tag that does not match
        QString motivo; // the tag left open, where it opened, and the end tag met
    };
    std::vector<TCaso> casos;
    // Looks for "<tag>" exactly, so it fits elements without attributes. The first occurrence is
    // taken as the one left open.
    const auto motivo = [&](const QString& x, const QString& tag, const QString& fim) {
        return QString("a tag <%1> aberta na linha %2 é fechada por </%3>")
            .arg(tag)
            .arg(linha(x, "<" + tag + ">"))
            .arg(fim);
    };
    // The tag goes but its line break stays. The parser then meets </total> while ICMSTot is still
    // open, and it is that line the message must name.
    QString semTot = QString(xml).remove("</ICMSTot>");
    casos.push_back(
        {"sem-icmstot-nfe.xml", semTot, linha(semTot, "</total>"), motivo(semTot, "ICMSTot", "total")});
    QString semProd = QString(xml).remove("</prod>");
    casos.push_back({"sem-prod-nfe.xml", semProd, linha(semProd, "</det>"), motivo(semProd, "prod", "det")});
    // Changes each closing xNome in the note; the parser stops at the first, which is the one
    // linha() finds.
    QString nome = QString(xml).replace("</xNome>", "</xNme>");
    casos.push_back({"xnome-nfe.xml", nome, linha(nome, "</xNme>"), motivo(nome, "xNome", "xNme")});

    QTemporaryDir d;
    QStringList nomes;
    for (const TCaso& c : casos) {
        QFile f(d.filePath(c.nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.texto.toUtf8());
        f.close();
        nomes << c.nome;
        const QString esperado = QString("XML inválido (linha %1): %2").arg(c.linha).arg(c.motivo);
        // A fresh component for each file, so the Count() of 0 below shows that this refusal left
        // no half-read note in the list.
        fiscal::nfe::TVizeNFe comp;
        try {
            comp.NotasFiscais().LoadFromFile(d.filePath(c.nome));
            ADD_FAILURE() << c.nome.toStdString() << " was read";
        } catch (const qelt::Exception& e) {
            EXPECT_TRUE(e.Message().startsWith("Arquivo " + d.filePath(c.nome) + ": " + esperado))
                << e.Message().toStdString();
        }
        EXPECT_EQ(comp.NotasFiscais().Count(), 0);
    }

    TImportaCompraLote lote(sessao);
    const QStringList erros = lote.Processa(d.path(), nomes);
    ASSERT_EQ(erros.size(), 3) << erros.join("\n").toStdString();
    // Compares by index, so the errors must come in the order the names were passed. Here the
    // reason follows "name|", where LoadFromFile puts "Arquivo", the path and a colon before it.
    for (size_t i = 0; i < casos.size(); ++i)
        EXPECT_TRUE(erros[int(i)].startsWith(
            casos[i].nome + QString("|XML inválido (linha %1): %2").arg(casos[i].linha).arg(casos[i].motivo)))
            << erros[int(i)].toStdString();
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM COMPRA").toInt(), 0);
}

// Bytes 0x80-0x9F of a file declared ISO-8859-1 are its Windows-1252 letters (dashes, quotes),
// never control characters in the names.
TEST_F(CompraFixture, AFileDeclaredLatin1ReadsItsWindows1252Letters) {
    test::TNotaTeste nota;
    nota.xNome = QString::fromUtf8("JOSÉ AÇÚCAR – “ÓTIMO”");
    QString xml = nota.Xml();
    xml.replace("encoding=\"UTF-8\"", "encoding=\"ISO-8859-1\"");
    // the dash and quotes are no Latin-1 letters: written as their Windows-1252 bytes
    const QString dash = QString::fromUtf8("–"), abre = QString::fromUtf8("“"),
                  fecha = QString::fromUtf8("”");
    QByteArray w;
    // The dash and the quotes are stored as 0x96, 0x93 and 0x94. For other characters the low byte
    // is taken, which is right up to U+00FF (É is 0xC9), so a name with further letters beyond
    // that would need its own case here.
    for (QChar c : xml)
        w += c == dash ? '\x96' : c == abre ? '\x93' : c == fecha ? '\x94' : char(c.unicode());
    fiscal::nfe::TVizeNFe comp;
    // DecodificarXml turns the bytes into text by their declaration; LoadFromString takes text
    // that is already decoded.
    ASSERT_TRUE(comp.NotasFiscais().LoadFromString(fiscal::DecodificarXml(w)));
    EXPECT_EQ(comp.NotasFiscais()[0].NFe().Emit.xNome, nota.xNome);
}

// With the schemas beside the program, a file whose note fails its version's schema is refused
// naming the file and what the schema says; the files that pass are imported.
TEST_F(ImportaLoteTest, AFileOutOfItsSchemaIsRefusedNamingItAndTheSchema) {
    QTemporaryDir programa;
    ASSERT_TRUE(QDir(programa.path()).mkpath("Schemas"));
    ASSERT_TRUE(QFile::link(test::InstalledSchema("PL_010b_V1.30"), programa.filePath("Schemas/NFe")));
    // A link can be created to a target that is not there, so a file behind it is looked up before
    // the test relies on the schemas.
    ASSERT_TRUE(QFileInfo(programa.filePath("Schemas/NFe/nfe_v4.00.xsd")).isFile());
    os::SetProgramFolder(programa.path());
    // The program folder is shared by the whole process, so it is reset even when an ASSERT leaves
    // the test early. Declared after the temporary folder, the guard runs before that folder is
    // removed.
    const auto volta = qScopeGuard([] { os::SetProgramFolder(QString()); });
    Pasta p;
    p.Copia(kSp);
    // the total with a decimal comma: TDec_1302 takes a point
    p.Grava("virgula-nfe.xml",
            Variante("35180834128745000152550010000476971695511860", 47697)
                .replace("<vNF>610.37</vNF>", "<vNF>610,37</vNF>"),
            nullptr);
    TImportaCompraLote lote(sessao);
    const QStringList erros = lote.Processa(p.Caminho(), p.Nomes());
    ASSERT_EQ(erros.size(), 1) << erros.join("\n").toStdString();
    EXPECT_TRUE(
        erros[0].startsWith("virgula-nfe.xml|Arquivo virgula-nfe.xml não confere com o esquema "
                            "nfe_v4.00.xsd: Elemento <vNF>: o valor \"610,37\" não tem a forma do leiaute"))
        << erros[0].toStdString();
    // The refusal concerns one file: the valid sample beside it still becomes a purchase.
    EXPECT_EQ(lote.Importados(), 1);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM COMPRA"), 1);
}
