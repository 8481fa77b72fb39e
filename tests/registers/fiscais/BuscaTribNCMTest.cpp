/*
 * Drives the NCM rule search screen against a fresh database holding four rules and two products,
 * set up on top of FiscaisFixture. Each test builds its own TfrmBuscaTribNCM, sets fields or
 * clicks buttons, and reads the outcome from the rows of qryTrib and qryProdutos, from the message
 * texts or from the text of a printed PDF. qryProdutos follows the current row of qryTrib, so
 * moving that row changes the second list. Modal dialogs go through one global handler, so a test
 * that needs the editor open installs its handler before the click.
 */
#include "registers/fiscais/screens/BuscaTribNCM.h"
#include "FiscaisFixture.h"
#include "core/screens/controles/ZormEdit.h"
#include "dados/Dados.h"
#include "registers/fiscais/ServicoTribNcm.h"
#include "registers/fiscais/screens/CadTribNcm.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>

using namespace qelt;
using namespace qelt::registers;

class BuscaTribNCMTest : public FiscaisFixture {
protected:
    void SetUp() override {
        FiscaisFixture::SetUp();
        // The counts in the tests rest on this seed. Both products carry 22021000, which has two
        // rules, so the products report joins to 2 x 2 = 4 lines. Only the PA to PA rule has
        // VENDA_PDV 'S', which halves that to 2.
        Regra(1, "22021000", "PA", "PA", 5102, "S");
        Regra(1, "22021000", "PA", "SP", 6102, "N");
        Regra(1, "33051000", "PA", "PA", 5102, "N");
        Regra(2, "19053100", "PA", "PA", 5102, "N"); // another company's
        Exec(
            "INSERT INTO PRODUTO (EMPRESA, CODIGO, CODBARRA, DESCRICAO, NCM) VALUES (1, 10, '7890000000017', "
            "'AGUA MINERAL 500ML', '22021000')");
        Exec(
            "INSERT INTO PRODUTO (EMPRESA, CODIGO, CODBARRA, DESCRICAO, NCM) VALUES (1, 11, '7890000000024', "
            "'AGUA COM GAS 1L', '22021000')");
    }
    void Regra(int empresa, const QString& ncm, const QString& o, const QString& d, int cfop,
               const QString& pdv) {
        // Only the key and the PDV flag vary between rules; all other rates and codes are the same
        // literals for each row, so a test can tell rules apart only by those six arguments.
        Exec("INSERT INTO TB_TRIBNCM (EMPRESA, NCM, ORIGEM, DESTINO, CFOP, CSTICMS, CSOSN, ALIQ_ICMS, "
             "REDUCAO_BASE, "
             "ALIQ_REDUZIDA, FCP, ICMS_DIFERIDO, MVA_NORMAL, MVA, CSTE, CSTS, ALIQ_PIS, ALIQ_COF, CSTIPI, "
             "ALIQ_IPI, "
             "GLP, GNN, GNI, ISSQN, VENDA_PDV) VALUES (:E, :N, :O, :D, :C, '00', '102', 17, 0, 0, 0, 0, 0, "
             "0, '50', "
             "'01', 1.65, 7.6, '', 0, 0, 0, 0, 0, :P)",
             {{"E", empresa}, {"N", ncm}, {"O", o}, {"D", d}, {"C", cfop}, {"P", pdv}});
    }
    // Yields one "NCM/DESTINO" text per row, such as "22021000/SP", in list order. Comparing the
    // result therefore checks the sorting as well as the filter.
    static QStringList Ncms(TfrmBuscaTribNCM& t) {
        QStringList r;
        const int n = t.qryTrib.RecordCount();
        for (int i = 0; i < n; ++i)
            r << t.qryTrib.RowValue(i, t.qryTrib.FieldByName("NCM").Index()).toString().trimmed() + "/" +
                     t.qryTrib.RowValue(i, t.qryTrib.FieldByName("DESTINO").Index()).toString().trimmed();
        return r;
    }
};

TEST_F(BuscaTribNCMTest, ListaPesquisaEProdutosDaRegra) {
    TfrmBuscaTribNCM t(core::Contexto());
    t.show();
    EXPECT_EQ(t.windowTitle(), "Tributação Por NCM");
    EXPECT_EQ(Ncms(t), (QStringList{"22021000/PA", "22021000/SP", "33051000/PA"}));
    EXPECT_EQ(t.qryProdutos.RecordCount(), 2); // the products of the current rule's NCM
    // Record numbers start at 1, so 3 is the 33051000 rule.
    t.qryTrib.SetRecNo(3);
    EXPECT_EQ(t.qryProdutos.RecordCount(), 0);

    t.edtNCM->setText("22021000");
    t.btnPesquisar->click();
    EXPECT_EQ(Ncms(t), (QStringList{"22021000/PA", "22021000/SP"}));
    // The criteria add up: the NCM typed before is still in its field, so SP cuts the two
    // remaining rows to one.
    t.edtDestino->setText("SP");
    t.btnPesquisar->click();
    EXPECT_EQ(Ncms(t), QStringList{"22021000/SP"});
    // SP has to go first, because the only PDV rule has destination PA and the two criteria
    // together would match nothing.
    t.edtDestino->clear();
    t.chkVendaPDV->setChecked(true);
    t.btnPesquisar->click();
    EXPECT_EQ(Ncms(t), QStringList{"22021000/PA"});
    t.btnAtualizar->click(); // refresh drops the search
    EXPECT_EQ(Ncms(t).size(), 3);

    // With this setting on, rules are looked up as shared ones, which the editor stores under
    // company 0. The seed has rows for companies 1 and 2 only, so the list comes out empty.
    Exec("UPDATE EMPRESA SET USAR_TRIB_TODAS_EMP = 'S'");
    t.Atualizar();
    EXPECT_TRUE(Ncms(t).isEmpty()); // no shared rules
}

TEST_F(BuscaTribNCMTest, ConfereCfopDaOperacaoDigitada) {
    TfrmBuscaTribNCM t(core::Contexto());
    t.show();
    t.edtNCM->setText("00000001");
    EXPECT_FALSE(t.ConfereNcm());
    EXPECT_EQ(Mensagens(), QStringList{"NCM não encontrado!"});
    EXPECT_EQ(t.Foco(), t.edtNCM);

    // Each case gives origin, destination, CFOP, the expected message and the field that must end
    // up with the focus. An empty message means the operation is accepted and the focus moves on
    // to the search button.
    const struct {
        QString o, d, cfop, msg;
        QWidget* foco;
    } casos[] = {{"PA", "PA", "6102", "Operação Estadual para CFOP Interestadual!", t.edtCFOP},
                 {"SP", "SP", "5102",
                  "Não é possível buscar operação interna com estado diferente de emissão!", t.edtOrigem},
                 {"PA", "SP", "6102", "", t.btnPesquisar}, // interstate now passes
                 {"PA", "SP", "2102", "Operação de saida e CFOP de Entrada!", t.edtCFOP}};
    for (const auto& c : casos) {
        // Messages pile up across calls; without this an accepted case could not be told from the
        // refused one before it.
        LimpaMensagens();
        t.edtOrigem->setText(c.o);
        t.edtDestino->setText(c.d);
        t.edtCFOP->setText(c.cfop);
        t.SaiCfop();
        EXPECT_EQ(Mensagens(), c.msg.isEmpty() ? QStringList{} : QStringList{c.msg}) << c.cfop.toStdString();
        EXPECT_EQ(t.Foco(), c.foco) << c.cfop.toStdString();
    }
    // The last CFOP tried, 2102, is stored as an entry, yet cfopEouS reads "S" after its refusal.
    // "E" in cfopEstInt is the interstate reach.
    EXPECT_EQ(t.cfopEouS, "S");
    EXPECT_EQ(t.cfopEstInt, "E");
    t.edtCFOP->setText("5x");
    t.btnPesquisar->click();
    EXPECT_EQ(Mensagens().last(), "'5x' não é um valor inteiro válido");
}

TEST_F(BuscaTribNCMTest, EditorAbreComAChaveERecarrega) {
    TfrmBuscaTribNCM t(core::Contexto());
    t.show();
    t.edtNCM->setText("22021000");
    t.btnPesquisar->click();
    t.qryTrib.SetRecNo(2);
    QStringList chave;
    // The hook receives the editor itself, which lets the test read the key fields that the list
    // handed over.
    t.OnEditor = [&](TfrmCadTribNcm& e) {
        chave = {e.edtNCM->text(), e.edtOrigem->text(), e.edtDestino->text(), e.edtCFOP->text()};
    };
    // Returning 0 ends the editor without acceptance, so the 4 typed here is not saved.
    AoAbrir<TfrmCadTribNcm>([](TfrmCadTribNcm& e) {
        e.edtAliqICMS->setText("4");
        return 0;
    });
    t.btnAlterar->click();
    EXPECT_EQ(chave, (QStringList{"22021000", "PA", "SP", "6102"}));
    // The search had left two rows and record 2 was current; coming back from the editor reloads
    // without the criteria.
    EXPECT_EQ(Ncms(t).size(), 3); // every rule again after the editor
    t.OnEditor = [&](TfrmCadTribNcm& e) { chave = {e.edtNCM->text()}; };
    t.btnNovo->click();
    EXPECT_EQ(chave, QStringList{""});
}

TEST_F(BuscaTribNCMTest, ImprimeRegrasEProdutos) {
    TfrmBuscaTribNCM t(core::Contexto());
    t.show();
    const QString regras = PdfDaPrevia([&] { t.btnImprimir->click(); });
    EXPECT_TRUE(regras.contains("Tributação Por NCM"));
    EXPECT_TRUE(regras.contains("22021000"));
    // This word comes from the description of 33051000, so the report prints the NCM text next to
    // the code.
    EXPECT_TRUE(regras.contains("Xampus"));
    EXPECT_FALSE(regras.contains("19053100")); // another company's rule
    EXPECT_TRUE(regras.contains("Total de tributações: 3"));

    // The same print button serves both reports; the current page decides which one runs.
    t.pgc->setCurrentIndex(1);
    const QString produtos = PdfDaPrevia([&] { t.btnImprimir->click(); });
    EXPECT_TRUE(produtos.contains("AGUA MINERAL 500ML"));
    EXPECT_TRUE(produtos.contains("7890000000024"));
    EXPECT_TRUE(produtos.contains("Total de linhas: 4")); // two products by two rules

    // No search is run after ticking: the report reads the check box by itself, leaving two
    // products by one PDV rule.
    t.chkVendaPDV->setChecked(true);
    EXPECT_TRUE(PdfDaPrevia([&] { t.btnImprimir->click(); }).contains("Total de linhas: 2"));
    EXPECT_TRUE(t.btnImprimir->isEnabled());

    t.qryTrib.SetRecNo(3); // 33051000: no product carries it
    LimpaMensagens();
    // An empty text means no PDF was produced, so the message took the place of the preview.
    EXPECT_TRUE(PdfDaPrevia([&] { t.btnImprimir->click(); }).isEmpty());
    EXPECT_EQ(Mensagens(), QStringList{"Informações não encontradas!"});
}
