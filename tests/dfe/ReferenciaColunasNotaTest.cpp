// The row tables' page (src/dfe/README.md) held to the code: each of its tables lists exactly
// the names ColunasImpostoItem.h declares, so a field, direction, part, rounding or kind added
// on one side and not the other fails, naming it.
#include "support/Paths.h"
#include "support/TextoPagina.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using qelt::test::Nomes;
using qelt::test::Trecho;

TEST(ReferenciaColunasNota, CadaTabelaDaPaginaListaOQueOCodigoDeclara) {
    const QString dir = qelt::test::SourceDir() + QStringLiteral("/src/dfe/");
    const QString codigo =
        QString::fromUtf8(qelt::test::ReadFile(dir + QStringLiteral("ColunasImpostoItem.h")));
    const QString pagina = QString::fromUtf8(qelt::test::ReadFile(dir + QStringLiteral("README.md")));
    // the names between the enumeration's braces, its comments left out
    const auto enumeracao = [&](const char* nome) {
        QString corpo =
            Trecho(codigo, QStringLiteral("enum class %1").arg(QLatin1String(nome)), QStringLiteral("};"));
        corpo = corpo.mid(corpo.indexOf(u'{') + 1).remove(QRegularExpression(QStringLiteral("//[^\\n]*")));
        QSet<QString> r;
        for (const QString& n : corpo.split(u','))
            if (!n.trimmed().isEmpty()) r.insert(n.trimmed().remove(u'}').trimmed());
        return r;
    };
    const struct {
        const char* tipo;
        QSet<QString> codigo;
    } casos[] = {
        {"TColunaNota", Nomes(Trecho(codigo, QStringLiteral("template <class M> struct TColunaNota {"),
                                     QStringLiteral("bool Gravada()")),
                              "^ +[\\w:<>&(), ]+?[ *]+(\\w+)(?: = [^;]*)?;")},
        {"TSentidoColuna", enumeracao("TSentidoColuna")},
        {"TParteColuna", enumeracao("TParteColuna")},
        {"TArredondaColuna", enumeracao("TArredondaColuna")},
        {"TTipoColuna", enumeracao("TTipoColuna")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        const qsizetype titulo =
            pagina.indexOf(QRegularExpression(QStringLiteral("^## .*\\(`%1`\\)$").arg(QLatin1String(c.tipo)),
                                              QRegularExpression::MultilineOption));
        ASSERT_GE(titulo, 0) << "a página não tem a seção";
        const qsizetype fim = pagina.indexOf(QStringLiteral("\n## "), titulo);
        const QSet<QString> naPagina =
            Nomes(pagina.mid(titulo, fim < 0 ? -1 : fim - titulo), "^\\| `(\\w+)` \\|");
        // a pattern that stopped matching the code would hold an empty page to an empty list
        ASSERT_FALSE(c.codigo.isEmpty());
        for (const QString& n : c.codigo)
            EXPECT_TRUE(naPagina.contains(n)) << n.toStdString() << " falta na página";
        for (const QString& n : naPagina)
            EXPECT_TRUE(c.codigo.contains(n)) << n.toStdString() << " não está no código";
    }
}
