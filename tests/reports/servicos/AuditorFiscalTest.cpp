// The purchase-invoice auditor's service on a real database: supplier NF-e files staged
// beside the purchase XML import's note, items edited with their rules and links, and the
// linked products classified from the audited items.
#include "CompraFixture.h"
#include "NotaFornecedor.h"

#include "platform/Exception.h"
#include "platform/os/Os.h"
#include "purchases/ImportacaoXml.h"
#include "reports/AuditorFiscal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace qelt;
using purchases::TRegistro;
using reports::TServicoAuditor;

namespace {

// The tests stage notes through Servico, then check the result both through the service's own
// readers and with plain SQL on the same connection. A wrong row therefore shows even when the
// service would read it back consistently.
class AuditorFiscal : public CompraFixture {
protected:
    // The base set-up has to run first, because the UPDATE only reaches an EMPRESA row that is
    // already there. The two rates are the ones the register update later copies to a product
    // taxed normally, 17 in ALIQ_ICM and 12 in ALIQ_ICMS_EXTERNO.
    void SetUp() override {
        CompraFixture::SetUp();
        Exec("UPDATE EMPRESA SET ALIQ_ICMS = 17, ALIQ_ICMS_EXTERNO = 12");
    }
    // The QFile closes when it goes out of scope, so the text is flushed to disk before the caller
    // hands the path to the service.
    QString Arquivo(const QString& nome, const QString& texto) {
        const QString caminho = pasta.filePath(nome);
        QFile f(caminho);
        f.open(QIODevice::WriteOnly);
        f.write(texto.toUtf8());
        return caminho;
    }
    // Only the user changes in the copied session, so two services with different users work on
    // the same database and company, as the discard test needs.
    TServicoAuditor Servico(int usuario = 7) {
        core::TSessao s = sessao;
        s.Usuario = usuario;
        return TServicoAuditor(s, pasta.path());
    }
    // A note of a supplier already registered (as a customer only) and one of a new supplier
    // without its authorisation protocol.
    QStringList DuasNotas() {
        // The number is stored with punctuation while the access key carries bare digits, so
        // finding code 20 depends on a comparison that ignores the punctuation.
        Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CNPJ, CLI, FORN, UF) VALUES (20, 'CLIENTE ANTIGO', "
             "'11.222.333/0001-81', 'S', 'N', 'PA')");
        test::TNotaTeste a;
        // The first item is 2 x 10.5 = 21 less a discount of 1, the second 3 x 4 = 12. The header
        // checks follow from this: 33 before the discount and 32 after it.
        a.itens = {test::TItemNotaTeste{
                       "A1", "7891000100103", "Cafe moido", "09012100", {}, "5102", "un", 2, 10.5, 1},
                   test::TItemNotaTeste{"A2", "SEM GTIN", "Filtro", "48239090", {}, "5405", "cx", 3, 4}};
        test::TNotaTeste b;
        b.cnpj = "99888777000166";
        b.xNome = "NOVO FORNECEDOR";
        b.chave = "15261299888777000166550010000007771000007770";
        b.nNF = "777";
        b.itens = {test::TItemNotaTeste{"B1", "SEM GTIN", "Acucar", "17019900", {}, "5102", "kg", 5, 3}};
        QString semProtocolo = b.Xml();
        // Cuts the wrapper off the front. The next line looks for the protocol in the shortened
        // text, so its position fits that text and the two cuts cannot be swapped as written.
        semProtocolo = semProtocolo.mid(semProtocolo.indexOf("<NFe>"));
        // The namespace is put on NFe itself, which is now the root and has no enclosing element
        // to take one from.
        semProtocolo = semProtocolo.left(semProtocolo.indexOf("<protNFe"))
                           .replace("<NFe>", "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">");
        return {Arquivo("a.xml", a.Xml()), Arquivo("b.xml", semProtocolo)};
    }
    int Conta(const QString& sql) { return Sql(sql).toInt(); }

    // A new folder for each test, removed with the fixture. The service receives its path too, yet
    // the listing of PastaCopias shows no a.xml or b.xml, so the copies go to a folder apart from
    // the input files.
    QTemporaryDir pasta;
};

TEST_F(AuditorFiscal, StagesEachNoteWithItsSupplierItemsAndCopyAndRefusesOtherFiles) {
    const QStringList notas = DuasNotas();
    const QString html = Arquivo("pagina.xml", "<html><body>nada</body></html>");
    // This root is named NFe, yet the file is expected to be refused with the same message as the
    // web page: it carries a document type that declares an external entity.
    const QString entidade = Arquivo(
        "entidade.xml",
        "<?xml version=\"1.0\"?><!DOCTYPE NFe [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><NFe>&x;</NFe>");
    auto s = Servico();
    // Refused and accepted files alternate, which proves that a refusal neither stops the run nor
    // undoes the notes around it.
    const auto r = s.Importa({html, notas[0], entidade, notas[1]});

    EXPECT_EQ(r.Recusados, (QStringList{QString::fromUtf8("O arquivo pagina.xml não é uma NF-e!"),
                                        QString::fromUtf8("O arquivo entidade.xml não é uma NF-e!")}));
    ASSERT_EQ(r.Cabecalhos.size(), 2);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM XML_MASTER"), 2);
    // Two items from the first note and one from the second.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM XML_DETAIL"), 3);
    // the registered number is the supplier, whatever its flags; the new one is registered
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM PESSOA WHERE CNPJ = '11.222.333/0001-81'"), 1);
    EXPECT_EQ(Sql("SELECT FORN FROM PESSOA WHERE CODIGO = 20").toString(), "N");
    const auto cab = s.Cabecalhos();
    ASSERT_EQ(cab.size(), 2u);
    EXPECT_EQ(cab[0].I("ID_FORNECEDOR"), 20);
    EXPECT_EQ(cab[0].S("CHAVE"), "15261211222333000181550010000005551000005550");
    EXPECT_EQ(cab[0].S("NOTA_FISCAL"), "555");
    EXPECT_DOUBLE_EQ(cab[0].N("SUB_TOTAL"), 33);
    EXPECT_DOUBLE_EQ(cab[0].N("TOTAL"), 32);
    EXPECT_TRUE(cab[0].S("XML").contains("Cafe moido"));
    // Without the protocol the header's key stays empty, although the copy of the same note is
    // still named by its key further down.
    EXPECT_EQ(cab[1].S("CHAVE"), "");
    EXPECT_EQ(cab[1].S("VIRTUAL_FORNECEDOR"), "NOVO FORNECEDOR");
    const int novo = cab[1].I("ID_FORNECEDOR");
    EXPECT_EQ(Sql("SELECT CEP FROM PESSOA WHERE CODIGO = :C", {{"C", novo}}).toString(), "06600000");
    EXPECT_EQ(Sql("SELECT TIPO FROM PESSOA WHERE CODIGO = :C", {{"C", novo}}).toString(),
              QString::fromUtf8("JURÍDICA"));

    // each header holds exactly its own note's items, staged unlinked
    const auto itensA = s.Itens({cab[0].I("CODIGO")});
    ASSERT_EQ(itensA.size(), 2u);
    EXPECT_EQ(itensA[0].S("DESCRICAO_LOCAL"), "CAFE MOIDO");
    EXPECT_EQ(itensA[0].S("UND_S"), "UN");
    EXPECT_DOUBLE_EQ(itensA[0].N("QUANT_E"), 2);
    // QUANT_E is the note's quantity. QUANT_S starts at 1 whatever the note says, until somebody
    // edits the item.
    EXPECT_DOUBLE_EQ(itensA[0].N("QUANT_S"), 1);
    EXPECT_DOUBLE_EQ(itensA[0].N("PRECO_E"), 10.5);
    EXPECT_DOUBLE_EQ(itensA[0].N("VL_ITEM"), 21);
    EXPECT_DOUBLE_EQ(itensA[0].N("TOTAL"), 20);
    EXPECT_EQ(itensA[0].S("REFERENCIA"), "A1");
    EXPECT_EQ(itensA[1].S("CFOP"), "5405");
    EXPECT_TRUE(itensA[1].V("ID_PRODUTO_LOC").isNull());
    EXPECT_DOUBLE_EQ(itensA[1].N("PRECO_S"), 0);
    EXPECT_EQ(s.Itens({cab[1].I("CODIGO")}).size(), 1u);

    // copies named by the key's digits only
    EXPECT_EQ(QDir(s.PastaCopias()).entryList(QDir::Files),
              (QStringList{"15261211222333000181550010000005551000005550-nfe.xml",
                           "15261299888777000166550010000007771000007770-nfe.xml"}));

    // a second import of the same supplier registers nobody new
    const int pessoas = Conta("SELECT COUNT(*) FROM PESSOA");
    s.Importa({notas[1]});
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM PESSOA"), pessoas);
}

// The purchase import and the auditor stage into the same XML_MASTER and XML_DETAIL tables, so a
// discard has to tell apart both the kind of note and the user who staged it.
TEST_F(AuditorFiscal, DiscardRemovesOnlyTheUsersAuditedNotes) {
    const QStringList notas = DuasNotas();
    purchases::TServicoXml compra(sessao);
    test::TNotaTeste emCurso;
    emCurso.dups = {{"001", "2027-01-10", 10}};
    compra.ImportaTexto(emCurso.Xml());
    auto s = Servico();
    s.Importa(notas);
    // User 8 stages the very file user 7 has staged, so a discard that went by the note's key
    // would remove this one as well.
    Servico(8).Importa({notas[0]});
    // The purchase note and user 7's two audited notes. User 8's is not listed.
    ASSERT_EQ(s.Cabecalhos().size(), 3u);
    // the purchase import still sees its own note, never an audited one
    ASSERT_TRUE(compra.Cabecalho());
    EXPECT_EQ(compra.Cabecalho()->I("CODIGO"), 7);

    s.Descarta();
    const auto restam = s.Cabecalhos();
    ASSERT_EQ(restam.size(), 1u);
    EXPECT_EQ(restam[0].I("CODIGO"), 7);
    EXPECT_EQ(compra.Itens().size(), 1u);
    EXPECT_EQ(compra.Duplicatas().size(), 1u);
    EXPECT_EQ(Servico(8).Cabecalhos().size(), 1u);
    // One item of the purchase note plus the two items of user 8's copy of a.xml.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM XML_DETAIL"), 3); // the purchase note's and user 8's
}

TEST_F(AuditorFiscal, ItemRulesPriceCheckAndRememberTheLink) {
    auto s = Servico();
    const int cab = s.Importa({DuasNotas()[0]}).Cabecalhos.value(0);
    auto itens = s.Itens({cab});
    ASSERT_EQ(itens.size(), 2u);
    // A reference, so every edit below builds on the one before. The quantity of 4 typed first
    // still counts when the discount is applied later, and reordering the steps changes the
    // expected numbers.
    TRegistro& cafe = itens[0];

    // a quantity of 0 leaves the unit cost; a real one spreads value less discount over it
    TServicoAuditor::AlteraQtdTotal(cafe, 0);
    EXPECT_DOUBLE_EQ(cafe.N("PRECO_S"), 0);
    TServicoAuditor::AlteraQtdTotal(cafe, 4);
    // 21 / 4 = 5.25: the item's full value is spread, not its TOTAL of 20.
    EXPECT_DOUBLE_EQ(cafe.N("PRECO_S"), 5.25);

    // linking takes the product's cost, sale price and (no default margin) its margin
    s.AlteraProduto(cafe, 1);
    EXPECT_DOUBLE_EQ(cafe.N("PR_ANTERIOR"), 2.5);
    EXPECT_DOUBLE_EQ(cafe.N("PR_VENDA_ANTERIOR"), 4);
    // The margin is the product's own markup over cost: (4 - 2.5) / 2.5 = 60%.
    EXPECT_DOUBLE_EQ(cafe.N("PR_MARGEM"), 60);
    EXPECT_DOUBLE_EQ(cafe.N("PRECO_S"), 10.5);
    // 10.5 plus 60% is 16.8. It is only a suggestion: PR_VENDA stays at the product's current
    // price of 4.
    EXPECT_NEAR(cafe.N("PR_SUGESTAO"), 16.8, 1e-9);
    EXPECT_DOUBLE_EQ(cafe.N("PR_VENDA"), 4);
    // a discount comes off per unit of the typed quantity
    cafe.Set("DESCONTO", 1);
    TServicoAuditor::AlteraMargem(cafe, 60);
    // The discount of 1 over the 4 units typed earlier is 0.25, so 10.5 becomes 10.25, and with
    // 60% on top the suggestion falls to 16.4.
    EXPECT_DOUBLE_EQ(cafe.N("PRECO_S"), 10.25);
    EXPECT_NEAR(cafe.N("PR_SUGESTAO"), 16.4, 1e-9);

    // the description differs but the bar code is the product's: checked
    cafe.Set("UND_S", "PC");
    cafe.Set("QUANT_S", 6);
    cafe.Set("FK_GRUPO", 3);
    // One save writes two rows: the staged item and the link in XMLPRODUTO, which keeps the unit,
    // quantity and group for this supplier's product code.
    s.GravaItem(cafe);
    EXPECT_EQ(Sql("SELECT CHECAR FROM XML_DETAIL WHERE CODIGO = :C", {{"C", cafe.I("CODIGO")}}).toString(),
              "N");
    EXPECT_DOUBLE_EQ(
        Sql("SELECT PRECO_S FROM XML_DETAIL WHERE CODIGO = :C", {{"C", cafe.I("CODIGO")}}).toDouble(), 10.25);
    // Queries the database on each call, so the same lambda shows the link row before and after
    // the second save. Supplier, supplier's product code and company together pick out the row.
    auto vinculo = [&](const char* coluna) {
        return Sql(QStringLiteral(
                       "SELECT %1 FROM XMLPRODUTO WHERE ID_FORNECEDOR = 20 AND ID_PRODUTO_FORN = 'A1' AND "
                       "FKEMPRESA = 1")
                       .arg(QLatin1String(coluna)));
    };
    EXPECT_EQ(vinculo("ID_PRODUTO_LOCAL").toInt(), 1);
    EXPECT_EQ(vinculo("UN_S").toString(), "PC");
    EXPECT_DOUBLE_EQ(vinculo("QTD_S").toDouble(), 6);
    EXPECT_EQ(vinculo("FK_GRUPO").toInt(), 3);

    // neither description nor bar code of the linked product: to be checked; the link row
    // is edited, keeping its product
    cafe.Set("CODBARRA", "000");
    cafe.Set("QUANT_S", 12);
    s.AlteraProduto(cafe, 2);
    s.GravaItem(cafe);
    EXPECT_EQ(Sql("SELECT CHECAR FROM XML_DETAIL WHERE CODIGO = :C", {{"C", cafe.I("CODIGO")}}).toString(),
              "S");
    // Still one row, so the second save updated the link instead of adding another.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM XMLPRODUTO"), 1);
    EXPECT_EQ(vinculo("ID_PRODUTO_LOCAL").toInt(), 1);
    EXPECT_DOUBLE_EQ(vinculo("QTD_S").toDouble(), 12);

    // an unlinked item remembers nothing; a new row takes its own key
    TRegistro novo;
    novo.Set("FK_XML_MASTER", cab);
    novo.Set("ID_PRODUTO_FOR", "X9");
    novo.Set("DESCRICAO_LOCAL", "AVULSO");
    // The record has no CODIGO yet. GravaItem puts the new key into the caller's record, which the
    // next check reads.
    s.GravaItem(novo);
    EXPECT_GT(novo.I("CODIGO"), 0);
    EXPECT_EQ(s.Itens({cab}).size(), 3u);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM XMLPRODUTO"), 1);
}

TEST_F(AuditorFiscal, RegisterUpdateClassifiesLinkedProducts) {
    struct Caso {
        // The first four fields are what the staged item holds. The CST is matched as exact text:
        // "060" means substitution, while "60" and " 060" are treated as normal taxation and come
        // out as 000.
        const char *cst, *cfop;
        double redbc;
        const char* cest;
        // Either code of substitution is enough for F, CST 060 or CFOP 5405. Otherwise the product
        // is T, with CST 020 when the item has a base reduction and 000 when it has none.
        const char *situacao, *csticms, *csosn, *cfopInterno;
        int cfopExterno;
        // An expected reduction of 7 means the product kept the value it had before the case. With
        // 060/5102 and 10 the item's reduction is taken, with 060/5405 and 10 it is not.
        double aliq, aliqExterno, reducao;
        // A CEST of seven digits replaces the product's. An empty one or one of eight digits
        // leaves 0300100 in place.
        const char* cestFinal;
    } casos[] = {
        {"060", "5405", 0, "1234567", "F", "060", "500", "5405", 6404, 0, 0, 7, "1234567"},
        {"060", "5102", 0, "", "F", "060", "500", "5405", 6404, 0, 0, 7, "0300100"},
        {"000", "5405", 0, "", "F", "060", "500", "5405", 6404, 0, 0, 7, "0300100"},
        {"020", "5102", 33.33, "", "T", "020", "102", "5102", 6102, 17, 12, 33.33, "0300100"},
        {"000", "5102", 0, "12345678", "T", "000", "102", "5102", 6102, 17, 12, 7, "0300100"},
        {"60", "5102", 0, "", "T", "000", "102", "5102", 6102, 17, 12, 7, "0300100"},
        {" 060", "5102", 0, "", "T", "000", "102", "5102", 6102, 17, 12, 7, "0300100"},
        // a reduction stays under substitution unless both codes are of substitution
        {"060", "5102", 10, "", "F", "060", "500", "5405", 6404, 0, 0, 10, "0300100"},
        {"060", "5405", 10, "", "F", "060", "500", "5405", 6404, 0, 0, 7, "0300100"},
    };
    auto s = Servico();
    const int cab = s.Importa({DuasNotas()[0]}).Cabecalhos.value(0);
    auto itens = s.Itens({cab});
    s.AlteraProduto(itens[0], 1);
    s.GravaItem(itens[0]);
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.cst) + "/" + c.cfop);
        // Every case starts from the same product. Without this reset the CEST 1234567 written by
        // the first case would still be there in the second, which expects 0300100.
        Exec("UPDATE PRODUTO SET REDUCAO_BASE = 7, CEST = '0300100', NCM = NULL, SITUACAO_TRIBUTARIA = NULL "
             "WHERE "
             "CODIGO IN (1, 2)");
        Exec("UPDATE XML_DETAIL SET CST_E = :CST, CFOP_E = :CFOP, REDBC = :R, CEST = :CEST, NCM = '09012100' "
             "WHERE "
             "CODIGO = :C",
             {{"CST", c.cst},
              {"CFOP", c.cfop},
              {"R", c.redbc},
              {"CEST", c.cest},
              {"C", itens[0].I("CODIGO")}});
        // The list cannot be empty here, since the reset cleared SITUACAO_TRIBUTARIA and each case
        // fills it again.
        const auto mudou = s.AtualizaCadastros({cab}, true);
        EXPECT_FALSE(mudou.empty());
        auto p = [&](const char* coluna) {
            return Sql(QStringLiteral("SELECT %1 FROM PRODUTO WHERE CODIGO = 1").arg(QLatin1String(coluna)));
        };
        EXPECT_EQ(p("SITUACAO_TRIBUTARIA").toString(), c.situacao);
        EXPECT_EQ(p("CSTICMS").toString(), c.csticms);
        EXPECT_EQ(p("CST_EXTERNO").toString(), c.csticms);
        EXPECT_EQ(p("CSOSN").toString(), c.csosn);
        EXPECT_EQ(p("CSOSN_EXTERNO").toString(), c.csosn);
        EXPECT_EQ(p("CFOP").toString(), c.cfopInterno);
        EXPECT_EQ(p("CFOP_EXTERNO").toInt(), c.cfopExterno);
        EXPECT_EQ(p("CSTE").toString(), "49");
        EXPECT_EQ(p("CSTS").toString(), "99");
        // Under substitution both rates are 0. Otherwise they are the company's 17 and 12 from
        // SetUp.
        EXPECT_DOUBLE_EQ(p("ALIQ_ICM").toDouble(), c.aliq);
        EXPECT_DOUBLE_EQ(p("ALIQ_ICMS_EXTERNO").toDouble(), c.aliqExterno);
        EXPECT_DOUBLE_EQ(p("REDUCAO_BASE").toDouble(), c.reducao);
        EXPECT_EQ(p("CEST").toString(), c.cestFinal);
        EXPECT_EQ(p("NCM").toString(), "09012100");
        // the unlinked item's product is left alone
        EXPECT_TRUE(Sql("SELECT SITUACAO_TRIBUTARIA FROM PRODUTO WHERE CODIGO = 2").isNull());
    }
}

TEST_F(AuditorFiscal, RegisterUpdateNeedsTheRightAndIsOneUnit) {
    auto s = Servico();
    const int cab = s.Importa({DuasNotas()[0]}).Cabecalhos.value(0);
    auto itens = s.Itens({cab});
    s.AlteraProduto(itens[0], 1);
    s.GravaItem(itens[0]);
    s.AlteraProduto(itens[1], 99); // a product that no longer exists
    s.GravaItem(itens[1]);
    // Both items get substitution codes, so product 1 would become F if the failed run left
    // anything behind.
    Exec("UPDATE XML_DETAIL SET CST_E = '060', CFOP_E = '5405'");
    // Returns the message of the refusal, or an empty text when the update goes through.
    auto erro = [&](bool libera) {
        try {
            s.AtualizaCadastros({cab}, libera);
        } catch (const Exception& e) {
            return e.Message();
        }
        return QString();
    };
    EXPECT_EQ(erro(false),
              QString::fromUtf8("Usuário não tem permissão para alterar os dados cadastrais do produto!"));
    EXPECT_EQ(erro(true), QString::fromUtf8("Produto 99 não encontrado!"));
    // the first item's product was rolled back with the rest
    EXPECT_TRUE(Sql("SELECT SITUACAO_TRIBUTARIA FROM PRODUTO WHERE CODIGO = 1").isNull());

    // With the item of the missing product gone, the same call that failed above succeeds.
    Exec("DELETE FROM XML_DETAIL WHERE ID_PRODUTO_LOC = 99");
    Exec("UPDATE PRODUTO SET NCM = '11111111' WHERE CODIGO = 1");
    const auto mudou = s.AtualizaCadastros({cab}, true);
    EXPECT_EQ(Sql("SELECT SITUACAO_TRIBUTARIA FROM PRODUTO WHERE CODIGO = 1").toString(), "F");
    // this screen's own import stages no NCM: the product keeps its own
    EXPECT_EQ(Sql("SELECT NCM FROM PRODUTO WHERE CODIGO = 1").toString(), "11111111");
    // Stops the test on an empty list, since the next lines read its first element.
    ASSERT_FALSE(mudou.empty());
    EXPECT_EQ(mudou[0].Produto, 1);
    EXPECT_EQ(mudou[0].Descricao, "CAFE");
    bool situacao = false;
    // Searches the whole list, so the check does not depend on the order in which a product's
    // changed columns are reported.
    for (const auto& a : mudou)
        situacao = situacao || (a.Coluna == "SITUACAO_TRIBUTARIA" && a.Depois == "F");
    EXPECT_TRUE(situacao);
    // a second run changes nothing
    for (const auto& a : s.AtualizaCadastros({cab}, true))
        ADD_FAILURE() << a.Coluna.toStdString() << ": " << a.Antes.toStdString() << " -> "
                      << a.Depois.toStdString();
}

} // namespace
