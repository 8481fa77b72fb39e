// The finishing page's F4 for a company that issues through a SAT device: the CF-e goes
// through the stand-in vendor library, the sale is finished with its NFCE row "T", and the
// debt-confession printout comes after the CF-e for "S" and before it for "M".
#include "SatFalso.h"
#include "VendaTelaFixture.h"
#include "dados/Dados.h"
#include "dados/SegredosConfiguracao.h"
#include "pos/fechamento/screens/FrmFechaVenda.h"
#include "sat/screens/DMSat.h"
#include "support/Paths.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace qelt;

namespace {

// Prepares a company, product, terminal and scripted SAT library, so that one F4 on the finishing
// page can go through the whole issue. The temporary folder holds the script, the call log and the
// CF-e folders.
class SatFechaVendaTela : public VendaTelaFixture {
protected:
    // A failed ASSERT here makes the framework skip the test body but still run TearDown, which
    // therefore has to cope with `dm` being null.
    void SetUp() override {
        VendaTelaFixture::SetUp();
        ASSERT_TRUE(pasta.isValid());
        Exec("UPDATE EMPRESA SET CNPJ = '61.478.004/0001-74', IE = '111.072.115.110', CRT = 1, UF = 'SP', "
             "IMPRIME_VIALOJA = 'S' WHERE CODIGO = 1");
        if (Sql("SELECT COUNT(*) FROM PESSOA WHERE CODIGO=1").toInt() == 0)
            Exec("INSERT INTO PESSOA (CODIGO, RAZAO, IE, ENDERECO, NUMERO, BAIRRO) VALUES (1, 'CONSUMIDOR', "
                 "'ISENTO', 'RUA', '1', 'CENTRO')");
        Exec("UPDATE PRODUTO SET NCM = '10063021', CFOP = '5102', CSTICMS = '060', CSOSN = '500', CSTS = "
             "'49', "
             "ORIGEM = '0', CODBARRA = '7891000000106' WHERE CODIGO = 10");
        // The code equals the NCM given to product 10 above, which links the tax rates to the item
        // sold.
        Exec("INSERT INTO IBPT (CODIGO, NACIONALFEDERAL, IMPORTADOSFEDERAL, ESTADUAL, MUNICIPAL) VALUES "
             "('10063021', '4.2', '4.2', '0', '0')");
        // Makes sure the company has a parameter row. Without one, the UPDATE that follows would
        // change nothing and raise no error.
        Exec("UPDATE OR INSERT INTO VENDAS_PARAMETROS (EMPRESA) VALUES (1) MATCHING (EMPRESA)");
        // The activation and linking codes are stored enciphered, while the folders are plain
        // paths.
        Exec("UPDATE VENDAS_PARAMETROS SET CFE_VERSAO = '0.08', AMBIENTE = 1, VERSAODF = 3, CLIENTE_PADRAO = "
             "1, "
             "CODIGO_ATIVACAO = :A, CODIGO_VINCULACAO = :V, PASTA_CFE_VENDA = :PV, PASTA_CFE_ENVIO = :PE "
             "WHERE EMPRESA = 1",
             {{"A", core::CifraConfiguracao("C", "CodigoAtivacao123")},
              {"V", core::CifraConfiguracao("C", "AssinaturaDoAplicativoComercial")},
              {"PV", pasta.filePath("Vendas")},
              {"PE", pasta.filePath("Enviado")}});
        // an A4 terminal: the confession opens its preview through the modal layer
        Exec("UPDATE VENDAS_TERMINAIS SET TIPO_SAT_DLL = 'satDinamico_cdecl', CAMINHO_SAT_DLL = :D, "
             "MODELO_SAT_DLL = 'N', TIPOIMPRESSORA = '1', IMPRIME = 'N', USAGAVETA = 'N', PORTA = :P",
             {{"D", QStringLiteral(QELT_SAT_FALSO)}, {"P", pasta.filePath("impressora.bin")}});
        // The terminal was loaded before the UPDATE above, so the query is closed and opened
        // again; otherwise the old settings would stay in use.
        dados->qryTerminal.Close();
        dados->qryTerminal.ParamByName("NOME").SetAsString(dados->NomeTerminal);
        dados->qryTerminal.Open();
        // The folder has to come first, because QFile::copy does not create missing directories.
        QDir().mkpath(Arquivo("Relatorio"));
        QFile::copy(test::SourceDir() + "/Relatorio/RelConfissaoDividaA4.qrel",
                    Arquivo("Relatorio/RelConfissaoDividaA4.qrel"));
        dados->vChamaImpressao = true;

        QFile cfe(test::SourceDir() + "/tests/fiscal/sat/fixtures/cfe-assinado.xml");
        ASSERT_TRUE(cfe.open(QIODevice::ReadOnly));
        QFile roteiro(pasta.filePath("roteiro.txt"));
        ASSERT_TRUE(roteiro.open(QIODevice::WriteOnly));
        // One line per library function: its name, a tab, then the reply. The sale's reply is
        // built from the signed CF-e fixture.
        roteiro.write("ConsultarSAT\t{sessao}|08000|SAT em operação||\nEnviarDadosVenda\t" +
                      fiscal::sat::teste::Resposta6000(cfe.readAll()).toUtf8() + "\n");
        roteiro.close();
        qputenv("QELT_SAT_ROTEIRO", QFile::encodeName(roteiro.fileName()));
        qputenv("QELT_SAT_CHAMADAS", QFile::encodeName(pasta.filePath("chamadas.txt")));
        dm = std::make_unique<sat::TDMSat>(nullptr, &core::Contexto());
        // Fixes the session number at 101, so the run does not depend on a generated one.
        dm->VIZeSAT1.OnGetNumeroSessao = [](int& n) { n = 101; };
    }
    // The module goes first, while its environment and database still exist. The variables are
    // then removed so that later tests in the same process do not inherit this script.
    void TearDown() override {
        dm.reset();
        qunsetenv("QELT_SAT_ROTEIRO");
        qunsetenv("QELT_SAT_CHAMADAS");
        VendaTelaFixture::TearDown();
    }

    // A concluded sale of 2 × ARROZ (25.00): 10.00 in cash and 15.00 on the store's credit.
    int Venda() {
        Exec(
            "INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, ATIVO) VALUES (7, 'CREDIARIO', 'F', 'S')");
        Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, PRECO, VALOR_ITEM, "
             "VDESCONTO, "
             "ACRESCIMO, TOTAL) VALUES (1, 40, 1, 10, 2, 12.5, 25, 0, 0, 25)");
        Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, TIPO, VALOR, FEZ_TEF) VALUES "
             "(1, 40, 5, 'D', 10, 'N')");
        Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, TIPO, VALOR, FEZ_TEF) VALUES "
             "(2, 40, 7, 'F', 15, 'N')");
        // The sale starts as 'X', and finishing it turns it to 'F'. The totals agree: 2 x 12.50 =
        // 25.00, paid as 10.00 + 15.00 with no change.
        Exec(
            "INSERT INTO VENDAS_MASTER (CODIGO, FKEMPRESA, ID_CLIENTE, SUBTOTAL, DESCONTO, ACRESCIMO, TOTAL, "
            "DINHEIRO, TROCO, SITUACAO, FK_USUARIO, FK_CAIXA, FK_VENDEDOR, DATA_EMISSAO) VALUES (40, 1, 1, "
            "25, "
            "0, 0, 25, 10, 0, 'X', 1, 1, 1, CURRENT_DATE)");
        return 40;
    }
    // Joins two states into one string, the NFCE row's first and the sale's second. MAX yields
    // null when there is no row, which becomes '-', so an untouched sale reads "-X".
    QString Situacao() {
        return Sql("SELECT COALESCE((SELECT MAX(SITUACAO) FROM NFCE_MASTER WHERE FK_VENDA = 40), '-') || "
                   "SITUACAO FROM VENDAS_MASTER WHERE CODIGO = 40")
            .toString();
    }

    QTemporaryDir pasta;
    std::unique_ptr<sat::TDMSat> dm;
};

} // namespace

TEST_F(SatFechaVendaTela, F4EmiteOCFeEImprimeAConfissaoNaOrdemDoTipo) {
    struct Caso {
        const char* tipo;
        const char* naConfissao; // NFCE row and sale when the confession preview opens
    };
    // Traced through Situacao: with "S" the preview finds the issued CF-e and the finished sale,
    // "TF"; with "M" the NFCE row exists but is still 'O' and the sale 'X', "OX". Both must end as
    // "TF".
    for (const Caso c : {Caso{"S", "TF"}, Caso{"M", "OX"}}) {
        SCOPED_TRACE(c.tipo);
        // Both rounds use the same codes, 40 for the sale and 7 for the credit form, so the
        // earlier rows must go before Venda() inserts them again.
        Exec("DELETE FROM NFCE_DETALHE");
        Exec("DELETE FROM NFCE_MASTER");
        Exec("DELETE FROM VENDAS_FPG");
        Exec("DELETE FROM VENDAS_DETALHE");
        Exec("DELETE FROM VENDAS_MASTER");
        Exec("DELETE FROM FORMA_PAGAMENTO WHERE CODIGO = 7");
        Exec("UPDATE VENDAS_PARAMETROS SET TIPO_APLICATIVO = :T WHERE EMPRESA = 1", {{"T", c.tipo}});
        const int venda = Venda();
        QStringList previas;
        // Reads the database at the moment the preview opens, which is how the order of printing
        // and issuing becomes visible.
        ao = [&](QDialog&) {
            previas << Situacao();
            return 0;
        };
        pos::TfrmFechaVenda f(core::Contexto(), venda, true);
        f.PageControl1->setCurrentWidget(f.TabFinaliza);
        QTest::keyClick(&f, Qt::Key_F4);
        EXPECT_EQ(messages.script.Texts().join("|").toStdString(), "");
        EXPECT_TRUE(f.vFinalizou);
        EXPECT_EQ(Situacao(), "TF");
        EXPECT_EQ(Sql("SELECT FLAG_NFCE FROM VENDAS_MASTER WHERE CODIGO = 40").toString(), "S");
        EXPECT_EQ(Sql("SELECT CHAVE FROM NFCE_MASTER WHERE FK_VENDA = 40").toString().size(), 44);
        // Comparing the whole list also proves that exactly one preview opened.
        EXPECT_EQ(previas, QStringList{QString::fromLatin1(c.naConfissao)});
    }
}
