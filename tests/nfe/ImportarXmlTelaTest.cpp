// "Importar XML" of the NF-e entry form: a supplier's invoice linked and sent into a return.
#include "../purchases/servicos/NotaFornecedor.h"
#include "NFeTelaFixture.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "nfe/screens/CadNFe2.h"
#include "nfe/screens/ImportarXmlFornecedor.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>

using namespace qelt;

// Handlers registered in dialogos under a dialog's object name run in place of the modal dialog,
// so the whole import takes place inside actImportarXmlClick(). They have to be registered before
// that call.
TEST_F(NFeTelaFixture, ImportarXmlSendsTheLinkedItemsIntoTheReturnAndReferencesTheSupplierKey) {
    // a taxed item classifies a product at the company's default rates, which a shop has set
    Exec("UPDATE EMPRESA SET ALIQ_ICMS = 18, ALIQ_ICMS_EXTERNO = 12");
    nfe::TfrmCadNFe2 f(core::Contexto());
    f.AbreNova(nfe::TOrigemNFe::Lista);
    // Customer 10 is the fixture's SP company; its CNPJ 12.345.678/0001-95 has the same digits as
    // nota.cnpj below.
    f.cbCliente->setCurrentIndex(f.cbCliente->findData("10"));
    f.cbFinalidade->setCurrentIndex(f.cbFinalidade->findData("3"));
    // Setting the index from code moves no focus, so the exit handler is called by hand.
    f.cbFinalidadeExit();
    ASSERT_TRUE(f.actImportarXml->isVisible());

    test::TNotaTeste nota; // from the recipient, a supplier in SP
    nota.cnpj = "12345678000195";
    nota.uf = "SP";
    test::TItemNotaTeste outro;
    outro.cProd = "B2";
    // The test note already holds one item, so the grid shows 2 rows.
    nota.itens.push_back(outro);
    dialogos["frmPesquisaProduto"] = [](QDialog&) {
        core::Contexto().EscolheProduto(1);
        return 1;
    };
    dialogos["Importar_XML"] = [&](QDialog& d) {
        auto& tela = static_cast<nfe::TImportar_XML&>(d);
        EXPECT_EQ(tela.Operacao, 3);
        EXPECT_EQ(tela.vCodNFe, f.Nota().I("CODIGO"));
        EXPECT_TRUE(tela.btnCadastrar->isHidden());
        EXPECT_TRUE(tela.BtnPreco->isHidden());
        tela.JaLeuXml = true;
        tela.VIZeNFe.NotasFiscais().LoadFromString(nota.Xml());
        tela.btnImportar->click();
        EXPECT_EQ(tela.DBGrid1->rowCount(), 2);
        EXPECT_EQ(tela.DBGrid1->horizontalHeaderItem(4)->text(), "Valor unitário");
        tela.btnFinalizar->click(); // nothing linked yet
        EXPECT_EQ(messages.script.shown.back().text, "Nenhum produto foi vinculado!");
        tela.DBGrid1->setCurrentCell(0, 1);
        tela.btnLoc->click();
        // Row 0 is now linked to product 1, while the second item stays unlinked and must not
        // block the finish.
        tela.btnFinalizar->click();
        return d.result();
    };
    f.actImportarXmlClick();
    const int cod = f.Nota().I("CODIGO");
    // LIST joins rows with commas, so a lone "6202/000/1" also proves that just the linked item
    // arrived.
    EXPECT_EQ(Sql("SELECT LIST(CFOP || '/' || CST || '/' || ID_PRODUTO) FROM NFE_DETALHE WHERE FKNFE = :N",
                  {{"N", cod}})
                  .toString(),
              "6202/000/1");
    EXPECT_EQ(Sql("SELECT REFERENCIA FROM NFE_REFERENCIA WHERE FK_NFE = :N", {{"N", cod}}).toString(),
              nota.chave);
    // The unlinked item must leave no row behind either.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM XML_DETAIL").toInt(), 0);
}
