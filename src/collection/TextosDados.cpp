/*
 * Reads the banks' tab-separated table texts, works out the tables that start from another one,
 * and answers lookups by code, type or text. Text goes through Ler into raw tables, Resolver
 * merges a table with its base, Montar turns the result into rows of C strings, and the free
 * functions search those rows through Linhas. Raw and built tables are function statics filled at
 * the first lookup and not changed afterwards, so the references and char pointers handed out stay
 * valid for the program's life. TTabelasDados runs the same steps over one given text and owns the
 * result itself.
 */
#include "collection/TextosDados.h"

#include "collection/BoletoTipos.h"
#include "collection/BoletoUtil.h"
#include "collection/DescricoesDados.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <algorithm>
#include <deque>
#include <map>
#include <memory>

namespace qelt::collection::TextosDados {

// Every table has its rows in linhas. Only a table whose rows are all a numeric code and one text
// is in tabelas too. A deque is used because growing it at the end leaves the stored byte arrays
// where they are, so the pointers in both maps stay good.
struct TTabelasDados::TDados {
    std::deque<QByteArray> textos; // the rows' columns point into these
    std::map<QString, std::vector<TCodigoTexto>> tabelas;
    std::map<QString, std::vector<std::vector<const char*>>> linhas;
};

namespace {

// A table as its text states it, before its base is looked up.
struct TBruta {
    // Either "table", in the same folder, or "folder:table"; empty when the table stands alone.
    QString base;
    std::vector<std::pair<int, int>> codigos; // of the base's rows, those kept (all when empty)
    std::vector<QList<QByteArray>> linhas;    // code and columns; a lone "-": dropped from the base
};

using TBrutas = std::map<QString, std::map<QString, TBruta>>; // folder, table

// "01" and "1" are the same numeric code.
bool MesmoCodigo(const QByteArray& a, const QByteArray& b) {
    // Codes are compared as numbers only when both are numbers; otherwise byte by byte, so "A1"
    // and "a1" differ.
    bool na = false, nb = false;
    const int ia = a.toInt(&na), ib = b.toInt(&nb);
    return na && nb ? ia == ib : a == b;
}

// Gives a table's final rows by resolving its base first and then laying its own rows over a copy
// of the result, so the raw tables stay untouched.
std::vector<QList<QByteArray>> Resolver(const TBrutas& brutas, const QString& pasta, const QString& nome,
                                        int profundidade = 0) {
    const auto p = brutas.find(pasta);
    // The depth limit also ends a table that is its own base, directly or through others: the
    // tenth table of a chain raises instead of recursing without end.
    if (p == brutas.end() || !p->second.count(nome) || profundidade > 8)
        throw EVizeBoleto(QStringLiteral("Tabela \"%1\" do banco \"%2\" não declarada").arg(nome, pasta));
    const TBruta& bruta = p->second.at(nome);
    // Without a base the rows stay as written, repeated codes and order included. Motive and
    // occurrence tables depend on this, as they may list one code in several rows.
    if (bruta.base.isEmpty()) return bruta.linhas;
    // "x:y" gives folder x and table y; a bare "y" stays in the current folder. The recursion
    // receives that folder, so a bare base name inside it is looked up there and not in the folder
    // that started.
    const QString outra = bruta.base.contains(u':') ? bruta.base.section(u':', 0, 0) : pasta;
    std::vector<QList<QByteArray>> linhas =
        Resolver(brutas, outra, bruta.base.section(u':', -1), profundidade + 1);
    // The filter runs before the table's own rows are merged, so it limits the base alone. With
    // codigos=1-3, a base of 1 to 5 keeps 1, 2 and 3, and an own row 5 is still added.
    if (!bruta.codigos.empty())
        std::erase_if(linhas, [&bruta](const QList<QByteArray>& l) {
            // A code that is not a number reads as 0 here, so it is kept only when a range
            // includes 0.
            const int codigo = l[0].toInt();
            return std::none_of(
                bruta.codigos.begin(), bruta.codigos.end(),
                [codigo](const std::pair<int, int>& f) { return codigo >= f.first && codigo <= f.second; });
        });
    for (const QList<QByteArray>& linha : bruta.linhas) {
        // The search covers rows already added too: of two own rows with the same code, the later
        // one replaces the earlier.
        const auto it = std::find_if(linhas.begin(), linhas.end(), [&linha](const QList<QByteArray>& l) {
            return MesmoCodigo(l[0], linha[0]);
        });
        // Only a row of exactly two columns drops a code; with a third column, "-" is an ordinary
        // value. Dropping a code the base lacks does nothing.
        if (linha.size() == 2 && linha[1] == "-") {
            if (it != linhas.end()) linhas.erase(it);
        } else if (it != linhas.end()) {
            *it = linha;
        } else {
            linhas.push_back(linha);
        }
    }
    // A table of numeric codes keeps them in order, its own rows among the base's.
    const bool numericos = std::all_of(linhas.begin(), linhas.end(), [](const QList<QByteArray>& l) {
        bool numero = false;
        l[0].toInt(&numero);
        return numero;
    });
    // Base 01, 02, 10 with an own row 05 becomes 01, 02, 05, 10. The stable sort keeps rows of
    // equal code in their order. A single non-numeric code turns sorting off, and new rows then
    // stay at the end.
    if (numericos)
        std::stable_sort(linhas.begin(), linhas.end(),
                         [](const QList<QByteArray>& a, const QList<QByteArray>& b) {
                             return a[0].toInt() < b[0].toInt();
                         });
    return linhas;
}

// "1-68,70": the codes 1 to 68 and 70.
std::vector<std::pair<int, int>> Faixas(const QByteArray& texto, const QString& origem, int linha) {
    std::vector<std::pair<int, int>> faixas;
    for (const QByteArray& parte : texto.split(',')) {
        // b starts true because a lone code has no upper end to parse: "70" gives the pair 70, 70,
        // while "1-68" gives 1, 68. An empty part, as in "1,,3", fails on a and raises.
        bool a = false, b = true;
        const int de = parte.split('-').first().toInt(&a);
        const int ate = parte.contains('-') ? parte.mid(parte.indexOf('-') + 1).toInt(&b) : de;
        if (!a || !b)
            throw EVizeBoleto(QStringLiteral("Códigos inválidos em %1, linha %2").arg(origem).arg(linha));
        faixas.emplace_back(de, ate);
    }
    return faixas;
}

// "\n", "\r" and "\t" stand for the control characters a text may hold and "\\" for a
// backslash; any other backslash is the character itself.
QByteArray SemEscapes(const QByteArray& texto) {
    if (!texto.contains('\\')) return texto;
    QByteArray limpo;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        // A backslash at the very end sees '\0' as its next character and so is kept as it is.
        const char c = texto[i], proximo = i + 1 < texto.size() ? texto[i + 1] : '\0';
        if (c == '\\' && (proximo == 'n' || proximo == 'r' || proximo == 't' || proximo == '\\')) {
            limpo += proximo == 'n' ? '\n' : (proximo == 'r' ? '\r' : (proximo == 't' ? '\t' : '\\'));
            // Skips the second character of the pair, so that two backslashes followed by n give
            // one backslash and an n, not a line break.
            ++i;
        } else {
            limpo += c;
        }
    }
    return limpo;
}

// Splits one data text into raw tables without looking at bases, which may be declared later or in
// another folder. origem serves only the error messages, whose line numbers start at 1.
std::map<QString, TBruta> Ler(const QByteArray& texto, const QString& origem) {
    std::map<QString, TBruta> tabelas;
    TBruta* aberta = nullptr;
    const QList<QByteArray> linhas = texto.split('\n');
    for (int n = 0; n < linhas.size(); ++n) {
        const QByteArray& linha = linhas[n];
        if (linha.isEmpty() || linha.startsWith('#')) continue;
        const QList<QByteArray> partes = linha.split('\t');
        if (partes[0] == "tabela" && partes.size() >= 2) {
            // Map entries do not move when others are added, so the pointer stays valid. A second
            // header of the same name reopens the table and adds to its rows.
            aberta = &tabelas[QString::fromUtf8(partes[1])];
            for (const QByteArray& opcao : partes.mid(2)) {
                if (opcao.startsWith("base="))
                    aberta->base = QString::fromUtf8(opcao.mid(5));
                else if (opcao.startsWith("codigos="))
                    aberta->codigos = Faixas(opcao.mid(8), origem, n + 1);
                else
                    throw EVizeBoleto(
                        QStringLiteral("Linha inválida em %1, linha %2").arg(origem).arg(n + 1));
            }
            continue;
        }
        // Refuses a row before the first header and a row with a code alone. Every stored row
        // therefore has at least two columns, which lets later code read l[1] without a check.
        if (!aberta || partes.size() < 2)
            throw EVizeBoleto(QStringLiteral("Linha inválida em %1, linha %2").arg(origem).arg(n + 1));
        QList<QByteArray> colunas;
        // Escapes are undone after the split, so a tab written as an escape stays inside its
        // column.
        for (const QByteArray& parte : partes)
            colunas.append(SemEscapes(parte));
        aberta->linhas.push_back(colunas);
    }
    return tabelas;
}

const TBrutas& Brutas() {
    // If reading raises, the static stays unset and the next call reads again.
    static const TBrutas brutas = [] {
        TBrutas lidas;
        DescricoesDados::LerArquivosDosBancos(
            QStringLiteral("textos.tsv"),
            [&lidas](const QString& pasta, const QString& caminho, const QByteArray& texto) {
                lidas[pasta] = Ler(texto, caminho);
            });
        return lidas;
    }();
    return brutas;
}

// Builds all tables of one folder into d. The folder must be in brutas, or at() raises.
void Montar(TTabelasDados::TDados& d, const TBrutas& brutas, const QString& pasta) {
    for (const auto& [nome, bruta] : brutas.at(pasta)) {
        std::vector<std::vector<const char*>>& linhas = d.linhas[nome];
        std::vector<TCodigoTexto> tabela;
        bool codigoTexto = true;
        for (const QList<QByteArray>& colunas : Resolver(brutas, pasta, nome)) {
            std::vector<const char*>& linha = linhas.emplace_back();
            for (const QByteArray& coluna : colunas)
                linha.push_back(d.textos.emplace_back(coluna).constData());
            bool numero = false;
            const int codigo = colunas[0].toInt(&numero);
            // Once one row fails the test the flag stays false, and the partly filled tabela is
            // discarded at the end. The size check also guards linha[1] on the next step.
            codigoTexto = codigoTexto && numero && colunas.size() == 2;
            if (codigoTexto) tabela.push_back({codigo, linha[1]});
        }
        if (codigoTexto) d.tabelas[nome] = std::move(tabela);
    }
}

// The text as a key to look up, not copied: tables are asked for per title and per line.
QString Vista(QStringView texto) {
    // The key borrows the view's characters, so it may be used for searching but must not be
    // stored or outlive the view.
    return QString::fromRawData(texto.data(), texto.size());
}

// The folder's tables, or null when the folder declares none of that name.
const TTabelasDados::TDados* Procuradas(QStringView pasta, QStringView tabela) {
    // The first lookup builds every folder, so a bad base in one bank's data raises whichever bank
    // is asked for, and does so again at each call until it resolves.
    static const std::map<QString, TTabelasDados::TDados> montadas = [] {
        std::map<QString, TTabelasDados::TDados> m;
        for (const auto& [pasta, tabelas] : Brutas())
            Montar(m[pasta], Brutas(), pasta);
        return m;
    }();
    const auto p = montadas.find(Vista(pasta));
    if (p == montadas.end() || !p->second.linhas.count(Vista(tabela))) return nullptr;
    return &p->second;
}

const TTabelasDados::TDados& Montadas(QStringView pasta, QStringView tabela) {
    if (const TTabelasDados::TDados* d = Procuradas(pasta, tabela)) return *d;
    throw EVizeBoleto(QStringLiteral("Tabela \"%1\" do banco \"%2\" não declarada").arg(tabela, pasta));
}

const std::vector<TCodigoTexto>& CodigosTextos(const TTabelasDados::TDados& d, const QString& tabela,
                                               const QString& pasta) {
    const auto t = d.tabelas.find(tabela);
    // The table exists here but has another shape, such as three columns or a code with letters;
    // its rows can still be read through Linhas.
    if (t == d.tabelas.end())
        throw EVizeBoleto(
            QStringLiteral("Tabela \"%1\" do banco \"%2\" não é de códigos e textos").arg(tabela, pasta));
    return t->second;
}

} // namespace

TTabelasDados::TTabelasDados(const QByteArray& texto, const QString& pasta, const QString& origem)
    : d(std::make_shared<TDados>()) {
    // Works on a copy, so the shared tables do not change. The given text replaces the folder's
    // tables as a whole: one it does not declare is absent even if the bank's own data has it.
    TBrutas brutas = Brutas();
    brutas[pasta] = Ler(texto, origem);
    Montar(*d, brutas, pasta);
}

// Null for an undeclared table and also for one that is not of codes and texts. The pointer lives
// as long as this object or a copy of it, which share d.
const std::vector<TCodigoTexto>* TTabelasDados::Tabela(const QString& nome) const {
    const auto it = d->tabelas.find(nome);
    return it == d->tabelas.end() ? nullptr : &it->second;
}

bool Declarada(QStringView pasta, QStringView tabela) {
    return Procuradas(pasta, tabela) != nullptr;
}

const std::vector<TCodigoTexto>& Textos(QStringView pasta, QStringView tabela) {
    return CodigosTextos(Montadas(pasta, tabela), tabela.toString(), pasta.toString());
}

const std::vector<std::vector<const char*>>& Linhas(QStringView pasta, QStringView tabela) {
    // at() finds the name because Montadas has already raised for an undeclared one.
    return Montadas(pasta, tabela).linhas.at(Vista(tabela));
}

std::vector<TTabelaMotivos::TGrupo> GruposMotivos(QStringView pasta, QStringView tabela) {
    std::vector<TTabelaMotivos::TGrupo> grupos;
    const char* anteriores = nullptr;
    for (const std::vector<const char*>& l : Linhas(pasta, tabela)) {
        if (l.size() != 3)
            throw EVizeBoleto(
                QStringLiteral("Tabela \"%1\" do banco \"%2\" não é de motivos").arg(tabela, pasta));
        // Compares the types column with the previous row's only, as text: the same types
        // returning after others, or written in another order, open a new group.
        if (!anteriores || qstrcmp(anteriores, l[0]) != 0) {
            TTabelaMotivos::TGrupo& grupo = grupos.emplace_back();
            if (qstrcmp(l[0], "*") == 0) // every type
                for (int i = 0; i < TipoOcorrenciaCount; ++i)
                    grupo.tipos.push_back(TVizeTipoOcorrencia(i));
            else
                for (const QByteArray& tipo : QByteArray(l[0]).split(','))
                    grupo.tipos.push_back(TColuna(tipo.constData()));
            anteriores = l[0];
        }
        if (qstrcmp(l[1], "*") == 0) {
            // The group takes every row of another code table.
            const QString outra = QString::fromUtf8(l[2]);
            // The temporary names live until the call ends, and the reference returned points to
            // the kept tables, not to them. Textos raises if the table named is not of codes and
            // texts.
            const std::vector<TCodigoTexto>& textos =
                outra.contains(u':') ? Textos(outra.section(u':', 0, 0), outra.section(u':', 1))
                                     : Textos(pasta, outra);
            grupos.back().textos.insert(grupos.back().textos.end(), textos.begin(), textos.end());
        } else {
            grupos.back().textos.push_back({TColuna(l[1]), l[2]});
        }
    }
    return grupos;
}

const TTabelaMotivos& Motivos(QStringView pasta, QStringView tabela) {
    static std::mutex guarda;
    static std::map<QString, TTabelaMotivos> lidas;
    QString chave = pasta.toString();
    chave.append(u'/').append(tabela);
    // The lock is held while the table is built, so two threads do not build it twice.
    // GruposMotivos must not call back into Motivos, since this mutex cannot be locked again by
    // its holder. References stay valid because map entries do not move.
    const std::lock_guard trava(guarda);
    auto it = lidas.find(chave);
    if (it == lidas.end()) it = lidas.emplace(chave, TTabelaMotivos(GruposMotivos(pasta, tabela))).first;
    return it->second;
}

const TTabelaOcorrencias& OcorrenciasDosCodigos(QStringView pasta, QStringView tabela,
                                                TVizeTipoOcorrencia tipoPadrao) {
    static std::mutex guarda;
    static std::map<QString, TTabelaOcorrencias> lidas;
    QString chave = pasta.toString();
    // The default type is part of the key: the same rows with another default make a different
    // table.
    chave.append(u'/').append(tabela).append(u'/').append(QChar(char16_t(tipoPadrao)));
    const std::lock_guard trava(guarda);
    auto it = lidas.find(chave);
    if (it != lidas.end()) return it->second;
    std::vector<TOcorrenciaCodigo> tipos, codigos;
    std::vector<TCodigoTexto> textos;
    std::vector<int> conhecidos;
    for (const std::vector<const char*>& l : Linhas(pasta, tabela)) {
        const int codigo = TColuna(l[0]);
        const TVizeTipoOcorrencia tipo = TColuna(l[1]);
        // For rows "06 A Pago" and "06 B -", with A and B standing for type names, tipos takes 06
        // with A only, codigos takes both pairs and textos takes "Pago".
        const bool primeira = std::ranges::find(tipos, codigo, &TOcorrenciaCodigo::codigo) == tipos.end();
        const bool conhecido = l.size() > 2;
        // "~": a code the layout knows that is not its type's code
        const char* texto = conhecido && *l[2] == '~' ? l[2] + 1 : conhecido ? l[2] : "";
        if (primeira) {
            tipos.push_back({tipo, codigo});
            if (conhecido) conhecidos.push_back(codigo);
        }
        // The pointers are equal only when no "~" was skipped. A "~" row thus gives its code a
        // type and a text but is not offered as the type's code.
        if (conhecido && texto == l[2]) codigos.push_back({tipo, codigo});
        if (*texto && qstrcmp(texto, "-") != 0 && !Texto(textos, codigo)) textos.push_back({codigo, texto});
    }
    return lidas
        .emplace(chave, TTabelaOcorrencias::DeLinhas(std::move(codigos), std::move(tipos), std::move(textos),
                                                     2, tipoPadrao, std::move(conhecidos)))
        .first->second;
}

TVizeTipoOcorrencia TipoDoCodigo(QStringView pasta, QStringView tabela, int codigo,
                                 TVizeTipoOcorrencia padrao) {
    // Codes match as numbers, so 6 finds "06"; the first match wins.
    for (const std::vector<const char*>& l : Linhas(pasta, tabela))
        if (l.size() >= 2 && int(TColuna(l[0])) == codigo) return TColuna(l[1]);
    return padrao;
}

const std::vector<const char*>* LinhaDoTipo(QStringView pasta, QStringView tabela, TVizeTipoOcorrencia tipo,
                                            int coluna) {
    const QString nome = TipoOcorrenciaNome(tipo);
    // Compares names without converting the column, so an unknown type name is passed over instead
    // of raising, and rows too short for the column are skipped.
    for (const std::vector<const char*>& l : Linhas(pasta, tabela))
        if (int(l.size()) > coluna && QAnyStringView::equal(nome, QUtf8StringView(l[coluna]))) return &l;
    return nullptr;
}

QString CodigoDaLinha(QStringView pasta, QStringView tabela, TVizeTipoOcorrencia tipo, QStringView padrao) {
    const std::vector<const char*>* l = LinhaDoTipo(pasta, tabela, tipo);
    return l ? CampoZ(int(TColuna((*l)[0])), 2) : padrao.toString();
}

QString ColunaDoCodigo(QStringView pasta, QStringView tabela, int codigo, int coluna) {
    // The first row of the code decides: if it lacks the column the result is empty, even when a
    // later row of that code has it.
    for (const std::vector<const char*>& l : Linhas(pasta, tabela))
        if (int(TColuna(l[0])) == codigo)
            return int(l.size()) > coluna ? QString::fromUtf8(l[coluna]) : QString();
    return {};
}

QString CodigoDoTipo(QStringView pasta, QStringView tabela, TVizeTipoOcorrencia tipo, QStringView padrao) {
    // Each first column is converted until one matches, so an unknown type name before the match
    // raises. The code comes back as written, leading zeros included.
    for (const std::vector<const char*>& l : Linhas(pasta, tabela))
        if (l.size() >= 2 && TVizeTipoOcorrencia(TColuna(l[0])) == tipo) return QString::fromUtf8(l[1]);
    return padrao.toString();
}

const char* TextoDoCodigo(QStringView pasta, QStringView tabela, QStringView codigo) {
    // Matches the code as text, unlike the lookups by number: "1" does not find "01".
    for (const std::vector<const char*>& l : Linhas(pasta, tabela))
        if (l.size() >= 2 && QAnyStringView::equal(codigo, QUtf8StringView(l[0]))) return l[1];
    return nullptr;
}

const char* Texto(const std::vector<TCodigoTexto>& tabela, int codigo) {
    for (const TCodigoTexto& linha : tabela)
        if (linha.codigo == codigo) return linha.texto;
    return nullptr;
}

TColuna::operator int() const {
    // Text that is not a number gives 0 without an error, and so does the null that Como passes
    // for an absent third column.
    return QByteArray(fTexto).toInt();
}

TColuna::operator TVizeTipoOcorrencia() const {
    // The map is built once from the enum's own names, so a new type below TipoOcorrenciaCount is
    // recognised without a change here. Matching is case-sensitive.
    static const QHash<QByteArray, TVizeTipoOcorrencia> tipos = [] {
        QHash<QByteArray, TVizeTipoOcorrencia> t;
        for (int i = 0; i < TipoOcorrenciaCount; ++i)
            t.insert(TipoOcorrenciaNome(TVizeTipoOcorrencia(i)).toUtf8(), TVizeTipoOcorrencia(i));
        return t;
    }();
    // The key borrows the column's characters for the search alone, which saves a copy per
    // conversion.
    const auto it = tipos.constFind(QByteArray::fromRawData(fTexto, qsizetype(qstrlen(fTexto))));
    if (it == tipos.constEnd())
        throw EVizeBoleto(
            QStringLiteral("Tipo de ocorrência desconhecido \"%1\"").arg(QString::fromUtf8(fTexto)));
    return *it;
}

} // namespace qelt::collection::TextosDados
