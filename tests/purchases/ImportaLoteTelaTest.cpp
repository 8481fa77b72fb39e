/*
 * Drives the batch XML import screens against a temporary folder that holds one supplier note and
 * one XML file that is not a note. The tests choose files through the EscolheArquivo hook, list
 * them in memLista, process them with Button1Click, and then read the scripted messages,
 * ListBoxErro and the COMPRA table. Choosing has to come before processing, since an empty list is
 * refused with a message.
 */
#include "CompraTelaFixture.h"
#include "dados/Dados.h"
#include "purchases/screens/ImportaLote.h"
#include "support/Paths.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

using namespace qelt;

namespace {

const QString kAmostra = "35180834128745000152550010000476051695511860-nfe.xml";

class ImportaLoteTelaTest : public CompraTelaFixture {
protected:
    void SetUp() override {
        CompraTelaFixture::SetUp();
        QELT_EXIGE_SHARED(QStringLiteral("oracles/nfe/samples/") + kAmostra);
        const QString origem = test::SharedFile(QStringLiteral("oracles/nfe/samples/"));
        ASSERT_TRUE(QFile::copy(origem + kAmostra, pasta.filePath(kAmostra)));
        // The local QFile closes and flushes when SetUp ends, so the importer finds the whole
        // content on disk.
        QFile outro(pasta.filePath("outro.xml"));
        ASSERT_TRUE(outro.open(QIODevice::WriteOnly));
        outro.write("<pedido/>");
    }
    // With no message yet the index is -1, for which value() gives an empty string instead of
    // failing.
    QString Ultima() { return messages.script.Texts().value(messages.script.Texts().size() - 1); }
    QTemporaryDir pasta;
};

TEST_F(ImportaLoteTelaTest, AFolderIsListedProcessedAndItsFailuresListed) {
    purchases::TfrmImportaCompra t(core::Contexto());
    t.EscolheArquivo = [] { return QString(); }; // the dialog cancelled: nothing more said
    t.btnTodosClick();
    EXPECT_EQ(Ultima(), QString::fromUtf8("Tem certeza que Deseja Importar XML?"));
    EXPECT_EQ(t.memLista->count(), 0);
    // One file is picked, but this button takes its folder: the path shown is the folder's, and
    // both files are listed.
    t.EscolheArquivo = [&] { return pasta.filePath("outro.xml"); };
    t.btnTodosClick();
    EXPECT_EQ(t.edtNumero->text(), QDir(pasta.path()).absolutePath());
    ASSERT_EQ(t.memLista->count(), 2);
    t.Button1Click();
    // Of the 2 files the sample is the one imported; outro.xml, whose root element is pedido, is
    // the one refused.
    EXPECT_EQ(Ultima(), QString::fromUtf8("Importação Finalizada!\r1 de 2 arquivo(s) importado(s); 1 "
                                          "recusado(s) (veja a aba \"Erros\")."));
    ASSERT_EQ(t.ListBoxErro->count(), 1);
    EXPECT_TRUE(t.ListBoxErro->item(0)->text().startsWith("outro.xml|"));
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM COMPRA WHERE STATUS = 'F'").toInt(), 1);

    // The hook still returns outro.xml, and the new choice replaces the two names listed before.
    t.btnIndividualClick(); // one file only
    EXPECT_EQ(t.memLista->count(), 1);
    EXPECT_EQ(t.memLista->item(0)->text(), "outro.xml");
}

TEST_F(ImportaLoteTelaTest, NothingChosenIsRefusedAndNothingImportedIsNoSuccess) {
    purchases::TfrmImportaCompra compra(core::Contexto());
    purchases::TfrmImportaXML nfce(core::Contexto());
    purchases::TfrmImportaXMLNFe nfe(core::Contexto());
    for (purchases::TfrmImportaLote* t :
         std::initializer_list<purchases::TfrmImportaLote*>{&compra, &nfce, &nfe}) {
        // Cleared for each screen, because the comparison below takes the full list of texts and
        // would fail on a leftover message.
        messages.script.shown.clear();
        t->Button1Click();
        EXPECT_EQ(
            messages.script.Texts(),
            QStringList{QString::fromUtf8("Nenhum arquivo XML escolhido: escolha um arquivo em \"Importar "
                                          "Individual\" ou uma pasta em \"Importar Todos\" antes de "
                                          "\"Processar\".")})
            << t->objectName().toStdString();
    }
    // a purchase note offered to the NFC-e importer: passed over, and not called a success
    nfce.EscolheArquivo = [&] { return pasta.filePath(kAmostra); };
    nfce.btnIndividualClick();
    ASSERT_EQ(nfce.memLista->count(), 1);
    nfce.Button1Click();
    EXPECT_EQ(Ultima(),
              QString::fromUtf8("Nada foi importado: 0 de 1 arquivo(s) importado(s); 1 de outro modelo "
                                "ou já importado(s)."));
}

} // namespace
