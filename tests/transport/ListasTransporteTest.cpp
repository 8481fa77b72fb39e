// The CT-e, CT-e OS and MDF-e lists over the XML files of the configured folders.
#include "TransporteFixture.h"
#include "dados/Dados.h"

#include "fiscal/cte/ws/Conhecimentos.h"
#include "fiscal/cte/ws/VizeCTe.h"
#include "fiscal/cte/xml/DocumentosCTe.h"
#include "platform/net/TestPki.h"
#include "platform/ui/AbreNoSistema.h"
#include "support/Paths.h"
#include "transport/screens/FrmConsDocumentos.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace qelt;
using namespace qelt::transport;
using M = TModeloDocumentos;

namespace {

// Puts document files in temporary folders, opens the three list screens over them and compares
// the rows shown, cell by cell. SetUp writes the files and then the settings row with the folders;
// a test changes either before it opens a screen, or presses F5 afterwards. A file that cannot be
// read keeps its row, with the reason in the status column, and brings up no message box. The last
// tests go below the screens, giving damaged files to LeDocumentoTransporte, to the component's
// LoadFromFile, or to both.
const char* const kMDFe =
    R"(<?xml version="1.0" encoding="UTF-8"?><mdfeProc xmlns="http://www.portalfiscal.inf.br/mdfe" versao="3.00">)"
    R"(<MDFe><infMDFe versao="3.00" Id="MDFe35250311222333000181580010000000421000000425">)"
    R"(<ide><cUF>35</cUF><tpAmb>2</tpAmb><mod>58</mod><serie>1</serie><nMDF>42</nMDF>)"
    R"(<dhEmi>2025-03-14T10:30:00-03:00</dhEmi></ide><emit><CNPJ>11222333000181</CNPJ>)"
    R"(<xNome>TRANSPORTES TESTE LTDA</xNome><enderEmit><xNome>nao e o emitente</xNome></enderEmit></emit>)"
    R"(<tot><qCTe>1</qCTe><vCarga>1500.50</vCarga></tot></infMDFe></MDFe><protMDFe versao="3.00"><infProt>)"
    R"(<cStat>100</cStat><xMotivo>Autorizado o uso do MDF-e</xMotivo></infProt></protMDFe></mdfeProc>)";

class ListasTransporte : public TransporteFixture {
protected:
    void SetUp() override {
        TransporteFixture::SetUp();
        fiscal::cte::teste::FusoDosEstados();
        const QString cte = pasta.filePath("cte/11222333000181/202503/CTe");
        // The settings row names only the "cte" folder at the top, so the list has to go down
        // through the subfolders to find these files.
        QDir().mkpath(cte);
        QDir().mkpath(pasta.filePath("mdfe"));
        // a processed CT-e, a CT-e OS as signed, and a file the reader refuses
        const QString chave = Grava(cte + "/a-cte.xml", 57, true);
        chaveCTe = chave;
        chaveOS = Grava(cte + "/b-cteos.xml", 67, false);
        // This infCte has no Id, which is the reason the reader gives. Nothing in it tells a CT-e
        // from a CT-e OS, and both lists show it.
        test::GravarArquivo(cte + "/quebrado.xml", "<CTe><infCte versao=\"4.00\"><ide/></infCte></CTe>");
        test::GravarArquivo(pasta.filePath("mdfe/mdfe.xml"), kMDFe);
        test::GravarArquivo(pasta.filePath("mdfe/outro.xml"), "<nada/>");
        Parametros("PATH_ENVIADAS_CTE, MDFE_PATH_MDFE", {{"PATH_ENVIADAS_CTE", pasta.filePath("cte")},
                                                         {"MDFE_PATH_MDFE", pasta.filePath("mdfe")}});
    }
    // Writes a sample document through the component and returns its access key, which is the Id
    // without the three letters "CTe" in front.
    QString Grava(const QString& arquivo, int modelo, bool processado) {
        fiscal::cte::TVizeCTe comp;
        fiscal::cte::Conhecimento& doc = comp.Conhecimentos().Add();
        if (modelo == 67)
            fiscal::cte::teste::CTeOSCompleto(doc.CTe());
        else
            fiscal::cte::teste::CTeCompleto(doc.CTe(), fiscal::mdRodoviario);
        QString xml = doc.GerarXML();
        // The wrapping starts at "<CTe" because an XML declaration is not allowed inside an
        // element. The result therefore has no declaration at all, which the Latin-1 test relies
        // on.
        if (processado)
            xml =
                "<cteProc versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/cte\">" +
                xml.mid(xml.indexOf("<CTe")) +
                "<protCTe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP</verAplic><chCTe>" +
                doc.CTe().infCTe.Id.mid(3) +
                "</chCTe><dhRecbto>2025-03-14T10:31:00-03:00</dhRecbto><nProt>135250000000001</nProt>"
                "<cStat>100</cStat><xMotivo>Autorizado o uso do CT-e</xMotivo></infProt></protCTe></cteProc>";
        test::GravarArquivo(arquivo, xml.toUtf8());
        return doc.CTe().infCTe.Id.mid(3);
    }
    // The files and the settings must be in place before this call, as the tests read the rows
    // straight after it. The screen is handed to telas, so the reference holds while telas keeps
    // it.
    template <class T> T& Abre() {
        auto* t = new T(core::Contexto(), nullptr);
        telas.emplace_back(t);
        t->show();
        return *t;
    }
    // Reads the rows as the model gives them, so the sort order and the search filter show in the
    // result.
    static QStringList Coluna(TfrmConsDocumentos& t, int coluna) {
        QStringList l;
        for (int r = 0; r < t.Modelo().rowCount(); ++r)
            l << t.Modelo().index(r, coluna).data().toString();
        return l;
    }
    QTemporaryDir pasta;
    QString chaveCTe, chaveOS;
};

TEST_F(ListasTransporte, EachListShowsItsDocumentsAndTheFilesTheReaderRefuses) {
    auto& cte = Abre<TfrmConsCTe_Rodo>();
    EXPECT_EQ(cte.windowTitle(), "Consulta CT-e");
    // An ASSERT, because the first() and last() calls below count on these two rows in this order.
    ASSERT_EQ(Coluna(cte, M::cArquivo), (QStringList{"a-cte.xml", "quebrado.xml"}))
        << "the CT-e OS is the other list's";
    EXPECT_EQ(Coluna(cte, M::cChave).first(), chaveCTe);
    EXPECT_EQ(Coluna(cte, M::cNumero).first(), "42");
    EXPECT_EQ(Coluna(cte, M::cSerie).first(), "1");
    EXPECT_EQ(Coluna(cte, M::cEmissao).first(), "14/03/2025 10:30");
    EXPECT_EQ(Coluna(cte, M::cEmitente).first(), "TRANSPORTES TESTE LTDA");
    EXPECT_FALSE(Coluna(cte, M::cValor).first().isEmpty());
    EXPECT_EQ(Coluna(cte, M::cSituacao).first(), "100 - Autorizado o uso do CT-e");
    EXPECT_EQ(Coluna(cte, M::cChave).last(), "");
    // The refused file stays in the list with an empty key, and the reader's message takes the
    // place of the status.
    EXPECT_EQ(Coluna(cte, M::cSituacao).last(), QString::fromUtf8("Não encontrei o atributo: Id"));

    auto& os = Abre<TfrmConsCTe>();
    ASSERT_EQ(Coluna(os, M::cArquivo), (QStringList{"b-cteos.xml", "quebrado.xml"}));
    EXPECT_EQ(Coluna(os, M::cChave).first(), chaveOS);
    EXPECT_EQ(Coluna(os, M::cSituacao).first(), "") << "signed, not yet authorised";

    auto& mdfe = Abre<TfrmConsMDFe>();
    ASSERT_EQ(Coluna(mdfe, M::cArquivo), (QStringList{"mdfe.xml", "outro.xml"}));
    EXPECT_EQ(Coluna(mdfe, M::cChave).first(), "35250311222333000181580010000000421000000425");
    EXPECT_EQ(Coluna(mdfe, M::cNumero).first(), "42");
    EXPECT_EQ(Coluna(mdfe, M::cSerie).first(), "1");
    // The sample holds a second xNome inside enderEmit, so this also shows that the name is taken
    // from emit itself and not from a group within it.
    EXPECT_EQ(Coluna(mdfe, M::cEmitente).first(), "TRANSPORTES TESTE LTDA");
    // The file has 1500.50, with a point for decimals; the list shows it in Brazilian form.
    EXPECT_EQ(Coluna(mdfe, M::cValor).first(), "1.500,50");
    EXPECT_EQ(Coluna(mdfe, M::cSituacao).first(), "100 - Autorizado o uso do MDF-e");
    EXPECT_EQ(Coluna(mdfe, M::cSituacao).last(),
              QString::fromUtf8("Não encontrei o grupo infMDFe com o atributo Id"));
    // The refused files above were reported in their rows alone, without stopping the user with a
    // box.
    EXPECT_TRUE(messages.script.Texts().isEmpty()) << messages.script.Texts().join("|").toStdString();
}

TEST_F(ListasTransporte, SearchesTheSortColumnAndRereadsTheFolderOnF5) {
    auto& cte = Abre<TfrmConsCTe_Rodo>();
    // Typed in small letters, the search turns to capitals and still finds quebrado.xml, so case
    // does not count.
    QTest::keyClicks(cte.edtLoc, "queb");
    EXPECT_EQ(cte.edtLoc->text(), "QUEB");
    EXPECT_EQ(Coluna(cte, M::cArquivo), QStringList{"quebrado.xml"});

    cte.TituloClick(M::cChave);
    EXPECT_TRUE(cte.edtLoc->text().isEmpty()) << "a title click starts a new search";
    EXPECT_EQ(cte.grpLocalizar->title(), "F6 | Localizar <<Chave>>");
    // Ten digits of the key are enough. The refused file has no key, so it drops out.
    QTest::keyClicks(cte.edtLoc, chaveCTe.left(10));
    EXPECT_EQ(Coluna(cte, M::cArquivo), QStringList{"a-cte.xml"});
    // Lifts the filter, since the sort checks need both rows.
    cte.edtLoc->clear();

    cte.TituloClick(M::cArquivo);
    EXPECT_EQ(Coluna(cte, M::cArquivo), (QStringList{"a-cte.xml", "quebrado.xml"}));
    cte.TituloClick(M::cArquivo);
    EXPECT_EQ(Coluna(cte, M::cArquivo), (QStringList{"quebrado.xml", "a-cte.xml"}))
        << "the second click reverses";

    // Written at the top of the configured folder and not in the month's subfolder, so the list
    // has to read both levels. F5 keeps the descending order, which puts novo.xml in the middle.
    Grava(pasta.filePath("cte/novo.xml"), 57, false);
    QTest::keyClick(cte.DBGrid1, Qt::Key_F5);
    EXPECT_EQ(Coluna(cte, M::cArquivo), (QStringList{"quebrado.xml", "novo.xml", "a-cte.xml"}));
}

TEST_F(ListasTransporte, AMissingFolderIsAnEmptyList) {
    // The MDF-e half of this test counts on this call leaving the MDF-e folder from SetUp unset.
    Parametros("PATH_ENVIADAS_CTE", {{"PATH_ENVIADAS_CTE", pasta.filePath("nao-existe")}});
    auto& cte = Abre<TfrmConsCTe_Rodo>();
    EXPECT_EQ(cte.Modelo().rowCount(), 0);
    // A folder that is set but absent and a folder never set get different texts, each naming the
    // settings tab where it is corrected.
    EXPECT_EQ(cte.lblPasta->text(),
              QString::fromUtf8("A pasta %1 não existe (Configurações Fiscais, aba CT-e).")
                  .arg(pasta.filePath("nao-existe")));
    auto& mdfe = Abre<TfrmConsMDFe>(); // no folder set at all
    EXPECT_EQ(mdfe.Modelo().rowCount(), 0);
    EXPECT_EQ(mdfe.lblPasta->text(),
              QString::fromUtf8("Pasta dos arquivos não configurada: defina-a em "
                                "Configurações Fiscais, aba MDF-e, \"Pasta Arquivos MDFe\"."));
    EXPECT_TRUE(messages.script.Texts().isEmpty()) << messages.script.Texts().join("|").toStdString();
}

// A double click or Enter on a row opens that row's file; the events and voidings written
// beside the documents are named for what they are.
TEST_F(ListasTransporte, ARowOpensItsFileAndEventsAreNamed) {
    const QString cte = pasta.filePath("cte/11222333000181/202503/CTe");
    // Goes in before the screen opens, and its name sorts between the other two, which makes it
    // row 1.
    test::GravarArquivo(cte + "/c-evento.xml",
                        "<procEventoCTe versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/cte\">"
                        "<eventoCTe><infEvento Id=\"ID1101113525\"/></eventoCTe></procEventoCTe>");
    test::GravarArquivo(pasta.filePath("mdfe/inut.xml"), "<retInutMDFe><infInut/></retInutMDFe>");
    auto& t = Abre<TfrmConsCTe_Rodo>();
    QStringList abertos;
    // Records the path in place of opening it, so that no desktop program starts during the test.
    t.AbreArquivo = [&](const QString& a) { abertos << a; };
    ASSERT_EQ(Coluna(t, M::cArquivo), (QStringList{"a-cte.xml", "c-evento.xml", "quebrado.xml"}));
    EXPECT_EQ(Coluna(t, M::cSituacao)[1],
              QString::fromUtf8("Arquivo de evento (procEventoCTe), não é um CT-e."));

    // The grid needs a real size and its layout done before visualRect gives a place that can be
    // clicked; the ASSERT below makes sure of it.
    t.resize(900, 500);
    QCoreApplication::processEvents();
    const QRect linha0 = t.DBGrid1->visualRect(t.Modelo().index(0, M::cChave));
    ASSERT_TRUE(t.DBGrid1->viewport()->rect().contains(linha0.center()));
    // A single click must open nothing: the list checked below has a-cte.xml once, from the double
    // click.
    QTest::mouseClick(t.DBGrid1->viewport(), Qt::LeftButton, {}, linha0.center());
    QTest::mouseDClick(t.DBGrid1->viewport(), Qt::LeftButton, {}, linha0.center());
    // Row 2 is the file the reader refused, and it opens like the others.
    t.DBGrid1->selectRow(2);
    QTest::keyClick(t.DBGrid1, Qt::Key_Return);
    EXPECT_EQ(abertos, (QStringList{cte + "/a-cte.xml", cte + "/quebrado.xml"}))
        << abertos.join("|").toStdString();

    QFile::remove(cte + "/a-cte.xml"); // gone since the list was read: said, nothing opened
    t.DBGrid1->selectRow(0);
    // Key_Enter is the one on the keypad; the earlier key was Key_Return, and both have to work.
    QTest::keyClick(t.DBGrid1, Qt::Key_Enter);
    // Still the two files opened before, so the missing one was not passed on.
    EXPECT_EQ(abertos.size(), 2);
    ASSERT_EQ(messages.script.Texts().size(), 1);
    EXPECT_TRUE(messages.script.Texts()[0].contains("não existe mais"))
        << messages.script.Texts()[0].toStdString();

    auto& m = Abre<TfrmConsMDFe>();
    // inut.xml sorts before mdfe.xml, so it is row 0.
    EXPECT_EQ(Coluna(m, M::cSituacao)[0],
              QString::fromUtf8("Arquivo de inutilização (retInutMDFe), não é um MDF-e."));
}

// A desktop with nothing to open a file with (no xdg-open): the row says so, naming the file.
TEST_F(ListasTransporte, ARowWithNoOpenerSaysWhyNamingTheFile) {
    QList<QUrl> pedidos;
    // Returning false stands for a desktop that found no program. SetAbridor gives back the opener
    // it replaces, which is kept to be restored. AbreArquivo is left alone here, so the screen's
    // own route is the one tested.
    const ui::TAbridor antes = ui::SetAbridor([&](const QUrl& u) {
        pedidos << u;
        return false;
    });
    auto& t = Abre<TfrmConsCTe_Rodo>();
    t.DBGrid1->selectRow(0);
    QTest::keyClick(t.DBGrid1, Qt::Key_Return);
    // Restored before the checks: a failed ASSERT leaves the test at once, and the lambda would
    // stay installed with a reference to a list that no longer exists.
    ui::SetAbridor(antes);
    const QString arquivo = pasta.filePath("cte/11222333000181/202503/CTe/a-cte.xml");
    ASSERT_EQ(pedidos, QList<QUrl>{QUrl::fromLocalFile(arquivo)});
    ASSERT_EQ(messages.script.Texts().size(), 1);
    EXPECT_TRUE(
        messages.script.Texts()[0].startsWith(QString::fromUtf8("Não foi possível abrir %1: nenhum programa "
                                                                "desta estação abre esse tipo de arquivo")
                                                  .arg(arquivo)))
        << messages.script.Texts()[0].toStdString();
}

} // namespace

// A file is decoded by its declaration, as the component reads it; the MDF-e list's values are
// read strictly: one that is not a number or a date is the file's error, never 0 or empty.
TEST_F(ListasTransporte, FilesReadByTheirDeclarationAndMDFeValuesStrictly) {
    QString xml =
        QString::fromUtf8(test::ReadFile(pasta.filePath("cte/11222333000181/202503/CTe/a-cte.xml")));
    xml.replace("TRANSPORTES TESTE LTDA", QString::fromUtf8("TRANSPORTES AÇÚCAR"));
    const QString latin1 = pasta.filePath("latin1.xml");
    // The file read above starts at its root without a declaration, so one can be put in front. In
    // Latin-1 the letters Ç and Ú are single bytes, which read as UTF-8 would not give the name
    // back.
    test::GravarArquivo(latin1, "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + xml.toLatin1());
    const TDocumentoTransporte cte = LeDocumentoTransporte(latin1, TTipoTransporte::CTe, nullptr);
    EXPECT_EQ(cte.Erro, "");
    EXPECT_EQ(cte.Emitente, QString::fromUtf8("TRANSPORTES AÇÚCAR"));

    const QString mdfe = pasta.filePath("m.xml");
    // Each call starts from the untouched sample, so a file has one defect only. A text to replace
    // that was not found would leave the file whole, and the expected error would be missing.
    const auto ler = [&](const char* de, const char* para) {
        test::GravarArquivo(mdfe, QByteArray(kMDFe).replace(de, para));
        return LeDocumentoTransporte(mdfe, TTipoTransporte::MDFe, nullptr);
    };
    // Each value is nearly right: "1.500,50" is how the list shows the number, "15OO.50" has
    // letters for zeros, "inf" is text that number parsers often take as infinity, and February 30
    // has the shape of a date. Removing the emitter's xNome leaves the one inside enderEmit, which
    // must not stand in for it.
    const struct {
        const char* de;
        const char* para;
        const char* erro;
    } ruins[] = {
        {"<vCarga>1500.50", "<vCarga>1.500,50", "MDF-e: tag <vCarga> com valor inválido: \"1.500,50\""},
        {"<vCarga>1500.50", "<vCarga>15OO.50", "MDF-e: tag <vCarga> com valor inválido: \"15OO.50\""},
        {"<vCarga>1500.50", "<vCarga>inf", "MDF-e: tag <vCarga> com valor inválido: \"inf\""},
        {"2025-03-14T10:30:00-03:00", "2025-02-30T10:30:00-03:00",
         "MDF-e: tag <dhEmi> com valor inválido: \"2025-02-30T10:30:00-03:00\""},
        {"<nMDF>42", "<nMDF>4x2", "MDF-e: tag <nMDF> com valor inválido: \"4x2\""},
        {"<cStat>100", "<cStat>100x", "MDF-e: tag <cStat> com valor inválido: \"100x\""},
        // a group without a field the layout requires in it
        {"<vCarga>1500.50</vCarga>", "", "MDF-e: grupo <tot> sem o campo obrigatório <vCarga>"},
        {"<xNome>TRANSPORTES TESTE LTDA</xNome>", "", "MDF-e: grupo <emit> sem o campo obrigatório <xNome>"},
        {"<nMDF>42</nMDF>", "", "MDF-e: grupo <ide> sem o campo obrigatório <nMDF>"},
    };
    for (const auto& r : ruins) {
        const TDocumentoTransporte d = ler(r.de, r.para);
        EXPECT_EQ(d.Erro, QString::fromUtf8(r.erro)) << r.para;
        // The cargo value is still good in the cases that spoil the date, number or status, and
        // yet it is not kept.
        EXPECT_EQ(d.Valor, 0) << "nothing of a refused file is shown";
    }
    // 13:30Z is the same instant as 10:30 at -03:00. The comparison is made in UTC, so the
    // machine's time zone does not matter.
    const TDocumentoTransporte z = ler("2025-03-14T10:30:00-03:00", "2025-03-14T13:30:00Z");
    EXPECT_EQ(z.Erro, "");
    EXPECT_EQ(z.Emissao.toUTC(), QDateTime(QDate(2025, 3, 14), QTime(13, 30), Qt::UTC));
    EXPECT_DOUBLE_EQ(z.Valor, 1500.50);
}

// The processed CT-e with its </vPrest> lost reads, by tags, as authorised with value 0: the
// transport list and the CT-e list refuse it, naming the line and the parser's reason.
TEST_F(ListasTransporte, ACTeWithALostEndTagIsRefusedWithItsLine) {
    const QString inteiro = pasta.filePath("cte/11222333000181/202503/CTe/a-cte.xml");
    // Puts each tag on a line of its own. With the whole document on one line, the line numbers in
    // the message would prove nothing.
    QString xml = QString::fromUtf8(test::ReadFile(inteiro)).replace("><", ">\n<");
    ASSERT_TRUE(xml.contains("</vPrest>"));
    // Only the tag goes; the line breaks around it stay, so the lines after it keep their numbers.
    xml.remove("</vPrest>");
    // what followed vPrest now nests in it, so the parser finds the mismatch at </infCte>
    const int linhaErro = int(xml.left(xml.indexOf("</infCte>")).count(u'\n') + 1);
    QTemporaryDir outra;
    const QString arquivo = outra.filePath("sem-vprest-cte.xml");
    test::GravarArquivo(arquivo, xml.toUtf8());
    // vPrest, left open, is closed by infCte: the reason says so in Portuguese
    const int linhaVPrest = int(xml.left(xml.indexOf("<vPrest>")).count(u'\n') + 1);
    const QString esperado =
        QString("XML inválido (linha %1): a tag <vPrest> aberta na linha %2 é fechada por </infCte>")
            .arg(linhaErro)
            .arg(linhaVPrest);

    const TDocumentoTransporte d = LeDocumentoTransporte(arquivo, TTipoTransporte::CTe, nullptr);
    // Compares only the start, so the message may go on after the reason.
    EXPECT_TRUE(d.Erro.startsWith(esperado)) << d.Erro.toStdString();
    EXPECT_EQ(d.Valor, 0);
    // The protocol with status 100 is still in the file, after the broken place, and must not
    // reach the row.
    EXPECT_TRUE(d.Situacao.isEmpty()) << "no authorised CT-e is listed from it";

    fiscal::cte::TVizeCTe comp;
    try {
        comp.Conhecimentos().LoadFromFile(arquivo);
        ADD_FAILURE() << "a malformed CT-e was read";
    } catch (const qelt::Exception& e) {
        // The component gives the same reason with the file's path in front, so a user can tell
        // which file it was.
        EXPECT_TRUE(e.Message().startsWith("Arquivo " + arquivo + ": " + esperado))
            << e.Message().toStdString();
    }
    // The document begun before the error must not stay in the collection.
    EXPECT_EQ(comp.Conhecimentos().Count(), 0);
}

// Well formed but without a required group: the CT-e list refuses it, naming the group.
TEST_F(ListasTransporte, ACTeWithoutARequiredGroupIsRefusedByTheCTeList) {
    const QString inteiro = pasta.filePath("cte/11222333000181/202503/CTe/a-cte.xml");
    const QString original = QString::fromUtf8(test::ReadFile(inteiro));
    // The emitter's group spans many tags: the lazy match stops at the first closing tag, and the
    // option lets the dot pass line breaks.
    const struct {
        QRegularExpression tira;
        const char* grupo;
    } casos[] = {
        {QRegularExpression("<dhEmi>[^<]*</dhEmi>"), "<dhEmi>"},
        {QRegularExpression("<emit>.*?</emit>", QRegularExpression::DotMatchesEverythingOption), "<emit>"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.grupo);
        // Starts again from the whole file, so each case lacks one group only.
        QString xml = original;
        // Were the pattern not found, nothing would be removed and the case would test a complete
        // file.
        ASSERT_TRUE(xml.contains(c.tira));
        xml.remove(c.tira);
        QTemporaryDir outra;
        const QString arquivo = outra.filePath("sem-grupo-cte.xml");
        test::GravarArquivo(arquivo, xml.toUtf8());
        // A new component for each case, so the count of 0 speaks for this load alone.
        fiscal::cte::TVizeCTe comp;
        try {
            comp.Conhecimentos().LoadFromFile(arquivo);
            ADD_FAILURE() << "a CT-e without its group was read";
        } catch (const qelt::Exception& e) {
            EXPECT_TRUE(e.Message().contains(c.grupo)) << e.Message().toStdString();
        }
        EXPECT_EQ(comp.Conhecimentos().Count(), 0);
    }
}
