// The field tables' page (src/fiscal/nfe/campos/README.md) held to the code: each of its tables
// lists exactly the names the code declares, so a column, flag, block, notation or INI modifier
// added on one side and not the other fails, naming it.
#include "support/Paths.h"
#include "support/TextoPagina.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

using qelt::test::Nomes;
using qelt::test::ReadFile;
using qelt::test::SourceDir;
using qelt::test::Trecho;

QString Fonte(const char* caminho) {
    return QString::fromUtf8(
        ReadFile(SourceDir() + QStringLiteral("/src/fiscal/nfe/") + QLatin1String(caminho)));
}

// The first column of the page's table under the heading naming `tipo`.
QSet<QString> NomesDaPagina(const QString& tipo) {
    const QString pagina = Fonte("campos/README.md");
    const qsizetype titulo = pagina.indexOf(QStringLiteral("(`%1`)").arg(tipo));
    if (titulo < 0) return {};
    const qsizetype fim = pagina.indexOf(QStringLiteral("\n## "), titulo);
    return Nomes(pagina.mid(titulo, fim < 0 ? -1 : fim - titulo), "^\\| `(\\w+)` \\|");
}

} // namespace

TEST(ReferenciaCamposNFe, CadaTabelaDaPaginaListaOQueOCodigoDeclara) {
    const QString campo = Fonte("campos/CampoNFe.h");
    const struct {
        const char* tipo;
        QSet<QString> codigo;
    } casos[] = {
        {"TCampoNFe",
         Nomes(Trecho(campo, QStringLiteral("struct TCampoNFe {"), QStringLiteral("QString Tag()")),
               "^\\s+(?:const\\s+)?[\\w:<>]+\\*?\\s+(\\w+)\\s*(?:=[^;]*)?;")},
        {"TUsoCampoNFe", Nomes(Trecho(campo, QStringLiteral("enum TUsoCampoNFe"), QStringLiteral("};")),
                               "^\\s+(uc\\w+)\\s*=")},
        {"TVersoesNFe", Nomes(campo, "^inline constexpr TVersoesNFe (\\w+)\\(")},
        {"TBlocoICMS",
         Nomes(Trecho(Fonte("campos/CamposICMS.h"), QStringLiteral("enum TBlocoICMS"), QStringLiteral("};")),
               "^\\s+(bi\\w+)")},
        {"TCampoIni", Nomes(Fonte("ini/CamposIni.h"), "^\\s+TCampoIni& (\\w+)\\(")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        const QSet<QString> pagina = NomesDaPagina(QLatin1String(c.tipo));
        // a pattern that stopped matching the code would hold an empty page to an empty list
        ASSERT_FALSE(c.codigo.isEmpty());
        for (const QString& n : c.codigo)
            EXPECT_TRUE(pagina.contains(n)) << n.toStdString() << " falta na página";
        for (const QString& n : pagina)
            EXPECT_TRUE(c.codigo.contains(n)) << n.toStdString() << " não está no código";
    }
}
