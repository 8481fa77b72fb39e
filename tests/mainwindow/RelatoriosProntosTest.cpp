// The reports the main window prints itself are offered only when this installation has
// their template and their tables; each one offered opens on a fresh database.
#include "PrincipalFixture.h"

#include "mainwindow/MenuPrincipal.h"

#include <QDir>
#include <QFile>
#include <QPrintPreviewDialog>

using namespace qelt;

namespace {

const char* const kRelatoriosPrincipal[][2] = {
    {"MnListaSPCCCF", "RelRestricoes"},
    {"MnEstoqueNegativo", "RelEstoqueNegativoR"},
    {"MnEstoqueMinimo", "RelEstoqueMinimo"},
    {"MnListaConfEstoque", "RelEstoqueConf"},
    {"MnRelatoriodeEstoqueGrade", "RelEstoqueGrade"},
    {"MnRelatoriodeEstoqueComposicao", "RelEstoqueComposicao"},
};

class RelatoriosProntos : public PrincipalFixture {
protected:
    void SetUp() override {
        PrincipalFixture::SetUp();
        CriaEmpresa();
        CriaUsuario(1, "ANA");
        Exec("UPDATE USUARIOS SET SUPERVISOR = 'S' WHERE CODIGO = 1");
    }
    // A template that prints the company name only, under each report's file name.
    void ModelosPresentes() {
        QDir().mkpath(db.Folder() + "/Relatorio");
        for (const auto& r : kRelatoriosPrincipal) {
            QFile f(db.Folder() + "/Relatorio/" + QString::fromLatin1(r[1]) + ".qrel");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(R"({"titulo": "Teste", "pagina": {"tamanho": "A4", "margens": [10, 10, 10, 10]},
                        "bandas": [{"tipo": "CabecalhoPagina", "altura": 10, "itens": [
                          {"tipo": "texto", "x": 0, "y": 0, "largura": 100, "altura": 6,
                           "texto": "[frxDBEmpresa.FANTASIA]"}]}]})");
        }
    }
};

TEST_F(RelatoriosProntos, WithoutTheirTemplatesTheReportsStayOff) {
    Abre();
    for (const auto& r : kRelatoriosPrincipal) {
        const QString chave = QString::fromLatin1(r[0]);
        EXPECT_FALSE(principal->Comandos.Disponivel(chave)) << r[0];
        if (QAction* item = Item(chave)) EXPECT_FALSE(item->isEnabled()) << r[0];
    }
}

TEST_F(RelatoriosProntos, EveryReportOfferedOpensOnAFreshDatabase) {
    ModelosPresentes();
    Abre();
    int previas = 0, oferecidos = 0;
    ui::SetModalHandler([&](QDialog& d) {
        if (qobject_cast<QPrintPreviewDialog*>(&d)) ++previas;
        return 0;
    });
    for (const auto& r : kRelatoriosPrincipal) {
        const QString chave = QString::fromLatin1(r[0]);
        if (!principal->Comandos.Disponivel(chave)) continue;
        ++oferecidos;
        messages.script.shown.clear();
        const int antes = previas;
        principal->ClicaMenu(chave);
        EXPECT_TRUE(messages.script.Texts().isEmpty())
            << r[0] << messages.script.Texts().join("|").toStdString();
        EXPECT_EQ(previas, antes + 1) << r[0];
    }
    EXPECT_GE(oferecidos, 2) << "the restrictions list and the stock count read tables every database has";
    EXPECT_TRUE(principal->Comandos.Disponivel("MnListaSPCCCF"));
}

} // namespace
