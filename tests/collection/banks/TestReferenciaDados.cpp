// The banks' data page (src/collection/banks/README.md) held to the data and the code: every
// identity key a folder uses is listed there and the identity takes each one listed with its
// example, and every table a folder declares is named by the code or by the data.
#include "collection/BancoClass.h"
#include "collection/DescricoesDados.h"
#include "support/Paths.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

using namespace collection;

struct TBancoDaPagina : TVizeBancoClass {
    TBancoDaPagina() : TVizeBancoClass(nullptr) {}
    using TVizeBancoClass::AplicarIdentidade;
};

QString Pagina() {
    return QString::fromUtf8(ReadFile(SourceDir() + QStringLiteral("/src/collection/banks/README.md")));
}

// The identity keys of the page, each with its example value.
QList<std::pair<QByteArray, QByteArray>> ChavesDaPagina() {
    const QString identidade = Pagina().section(QStringLiteral("## Identity keys"), 1);
    static const QRegularExpression linha(QStringLiteral("^\\| `([a-z0-9_.]+)` \\|.*\\| `([^`]*)` \\|$"),
                                          QRegularExpression::MultilineOption);
    QList<std::pair<QByteArray, QByteArray>> chaves;
    for (auto it = linha.globalMatch(identidade); it.hasNext();) {
        const auto m = it.next();
        chaves.append({m.captured(1).toUtf8(), m.captured(2).toUtf8()});
    }
    return chaves;
}

// Every folder's textos.tsv: folder -> its tables, each with its rows' cells.
struct TTabelaDados {
    QString pasta, nome;
    QStringList base;
    QList<QStringList> linhas;
};
QList<TTabelaDados> TabelasDosBancos() {
    QList<TTabelaDados> tabelas;
    DescricoesDados::LerArquivosDosBancos(
        QStringLiteral("textos.tsv"), [&](const QString& pasta, const QString&, const QByteArray& texto) {
            for (const QString& l : QString::fromUtf8(texto).split(u'\n')) {
                if (l.isEmpty() || l.startsWith(u'#')) continue;
                const QStringList partes = l.split(u'\t');
                if (partes[0] == u"tabela") {
                    tabelas.append({pasta, partes.value(1), partes.mid(2), {}});
                } else if (!tabelas.isEmpty()) {
                    tabelas.last().linhas.append(partes);
                }
            }
        });
    return tabelas;
}

TEST(ReferenciaDados, IdentityKeysAreThoseOfThePage) {
    const auto chaves = ChavesDaPagina();
    ASSERT_GT(chaves.size(), 40);
    QSet<QString> listadas;
    for (const auto& [chave, exemplo] : chaves) {
        listadas.insert(QString::fromUtf8(chave));
        TBancoDaPagina banco;
        EXPECT_NO_THROW(banco.AplicarIdentidade({{chave.constData(), exemplo.constData()}}, u"Identidade"))
            << chave.constData() << " = " << exemplo.constData();
    }
    TBancoDaPagina banco;
    EXPECT_THROW(banco.AplicarIdentidade({{"chave.que_nao_existe", "1"}}, u"Identidade"), EVizeBoleto);
    int linhas = 0;
    for (const TTabelaDados& t : TabelasDosBancos()) {
        if (!t.nome.startsWith(u"Identidade")) continue;
        for (const QStringList& l : t.linhas) {
            ++linhas;
            EXPECT_TRUE(listadas.contains(l[0])) << t.pasta.toStdString() << ": " << l[0].toStdString();
        }
    }
    EXPECT_GT(linhas, 100);
}

// A table is asked for by the code (a literal naming it, or the start of a name the code
// builds) or by the data (a cell, a base, a motive table with its companions).
TEST(ReferenciaDados, EveryTableIsOneAReaderAsksFor) {
    QSet<QString> literais;
    static const QRegularExpression literal(QStringLiteral("\"([A-Za-z0-9_.:]{3,})\""));
    QDirIterator fontes(SourceDir() + QStringLiteral("/src/collection"),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
    while (fontes.hasNext())
        for (auto it = literal.globalMatch(QString::fromUtf8(ReadFile(fontes.next()))); it.hasNext();) {
            const QString l = it.next().captured(1);
            literais.insert(l);
            literais.insert(l.section(u':', -1));
        }
    ASSERT_GT(literais.size(), 100);
    const QList<TTabelaDados> tabelas = TabelasDosBancos();
    QSet<QString> valores;
    for (const TTabelaDados& t : tabelas) {
        for (const QString& b : t.base)
            if (b.startsWith(u"base=")) valores.insert(b.mid(5).section(u':', -1));
        for (const QStringList& l : t.linhas)
            for (const QString& celula : l.mid(1))
                for (const QString& palavra : celula.split(QRegularExpression(QStringLiteral("[ ,]"))))
                    valores.insert(palavra.section(u':', -1));
    }
    const auto pedida = [&](const QString& nome) {
        if (nome.startsWith(u"Identidade") || nome.startsWith(u"Retorno.") || nome.startsWith(u"Remessa."))
            return true; // the base's families (the page's table of names)
        if (literais.contains(nome) || valores.contains(nome)) return true;
        for (const QString& companheira : {u".Extra"_qs, u".Outros"_qs, u".Texto"_qs, u".Tipos"_qs})
            if (nome.endsWith(companheira) && valores.contains(nome.chopped(companheira.size()))) return true;
        // ocorrencia.tabelas: another prefix in place of "Retorno"
        if (const QString prefixo = nome.section(u'.', 0, 0); prefixo != nome && valores.contains(prefixo))
            return true;
        for (qsizetype i = 6; i < nome.size(); ++i)
            if (literais.contains(nome.left(i))) return true;
        return false;
    };
    EXPECT_FALSE(pedida(u"NinguemPedeEstaTabela"_qs));
    for (const TTabelaDados& t : tabelas)
        EXPECT_TRUE(pedida(t.nome)) << t.pasta.toStdString() << ": tabela " << t.nome.toStdString();
    EXPECT_GT(tabelas.size(), 200);
}

} // namespace
} // namespace qelt::test::boleto
