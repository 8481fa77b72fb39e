/*
 * Reads the first worksheet of an .xlsx package into a TPlanilha. LeXlsx opens the ZIP and loads
 * the shared strings, the style formats and the date system before it walks the rows, because
 * cells refer to strings and styles by index. The sheet's own part is found through the workbook
 * and its relationships. Parts pass through ParteXlsx, which limits their size, and XmlXlsx, which
 * parses them; PercorreXlsx then visits the elements. Missing strings or styles leave empty lists,
 * while a missing sheet raises EPlanilha.
 */
#include "platform/spreadsheet/Planilha.h"

#include "platform/os/Zip.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QVector>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <memory>

namespace qelt::spreadsheet {

namespace {

// Lets unique_ptr give up the archive on every way out, exceptions included; nothing is written
// back to the file.
struct TFechaZipXlsx {
    void operator()(zip_t* z) const { os::Zip().discard(z); }
};
struct TLiberaDocXlsx {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using TDocXlsx = std::unique_ptr<xmlDoc, TLiberaDocXlsx>;

// The largest part read: a sheet's XML beyond it is refused, not inflated.
constexpr zip_uint64_t kMaxParteXlsx = 256u * 1024 * 1024;

// One part of the package; empty when missing (optional parts such as the shared strings).
QByteArray ParteXlsx(zip_t* z, const QString& nome, const QString& arquivo) {
    const QByteArray n = nome.toUtf8();
    zip_stat_t st;
    if (os::Zip().stat(z, n.constData(), 0, &st) != 0) return {};
    // The declared size is tested only when the archive supplies one; the loop below counts the
    // real bytes in either case.
    if ((st.valid & ZIP_STAT_SIZE) && st.size > kMaxParteXlsx)
        throw EPlanilha(QStringLiteral("A planilha %1 é grande demais: a parte %2 passa de %3 MB.")
                            .arg(arquivo, nome)
                            .arg(kMaxParteXlsx / (1024 * 1024)));
    zip_file_t* f = os::Zip().fopen(z, n.constData(), 0);
    if (!f) return {};
    QByteArray dados;
    char buf[65536];
    zip_int64_t lidos;
    while ((lidos = os::Zip().fread(f, buf, sizeof buf)) > 0) {
        // the size in the directory may lie
        if (static_cast<zip_uint64_t>(dados.size()) + static_cast<zip_uint64_t>(lidos) > kMaxParteXlsx) {
            // No guard object owns f, so it has to be closed before this throw as well as after
            // the loop.
            os::Zip().fclose(f);
            throw EPlanilha(QStringLiteral("A planilha %1 é grande demais: a parte %2 passa de %3 MB.")
                                .arg(arquivo, nome)
                                .arg(kMaxParteXlsx / (1024 * 1024)));
        }
        dados.append(buf, static_cast<qsizetype>(lidos));
    }
    os::Zip().fclose(f);
    return dados;
}

// A part's XML, or null when it is missing or unreadable. The parser keeps its limits on
// entity expansion (no "huge" option), and a document type declaration, which has no place
// in a package and could expand entities when texts are read, is refused.
TDocXlsx XmlXlsx(const QByteArray& dados, const QString& arquivo) {
    if (dados.isEmpty()) return nullptr;
    // The cast to int holds because ParteXlsx returns at most 256 MB. XML_PARSE_NONET keeps the
    // parser from fetching anything over the network.
    TDocXlsx doc(xmlReadMemory(dados.constData(), static_cast<int>(dados.size()), nullptr, nullptr,
                               XML_PARSE_NONET | XML_PARSE_NOBLANKS));
    if (doc && (doc->intSubset || doc->extSubset))
        throw EPlanilha(
            QStringLiteral("A planilha %1 contém uma declaração de tipo de documento e foi recusada.")
                .arg(arquivo));
    return doc;
}

bool NomeXlsx(const xmlNode* n, const char* nome) {
    // libxml2 keeps the prefix apart from the name, so "x:row" also matches "row". The type is
    // tested first because text and comment nodes have names too.
    return n->type == XML_ELEMENT_NODE && xmlStrcmp(n->name, reinterpret_cast<const xmlChar*>(nome)) == 0;
}

// Gives an empty string both for a missing attribute and for an empty one, so callers cannot tell
// them apart.
QString AtributoXlsx(const xmlNode* n, const char* nome) {
    // attributes are matched by local name, whatever their prefix
    for (const xmlAttr* a = n->properties; a; a = a->next)
        if (xmlStrcmp(a->name, reinterpret_cast<const xmlChar*>(nome)) == 0 && a->children)
            return QString::fromUtf8(reinterpret_cast<const char*>(a->children->content));
    return {};
}

QString TextoXlsx(const xmlNode* n) {
    // Returns a new buffer with the text of the node and everything under it; the caller owns it,
    // hence the xmlFree.
    xmlChar* c = xmlNodeGetContent(n);
    const QString t = QString::fromUtf8(reinterpret_cast<const char*>(c));
    xmlFree(c);
    return t;
}

// Visits n and its following siblings in document order. The result of f only decides whether the
// walk goes into that element's children: false does not end the walk, and later siblings are
// still visited. A callback that wants just the first match must keep track of it itself.
template <class F> void PercorreXlsx(const xmlNode* n, const F& f) {
    for (; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        if (f(n)) PercorreXlsx(n->children, f);
    }
}

// A shared string: its text runs, without the phonetic guides.
QString TextoSi(const xmlNode* si) {
    QString t;
    PercorreXlsx(si->children, [&](const xmlNode* n) {
        // A guide holds "t" elements of its own, so it has to be cut off here, before the walk
        // reaches them and mixes them into the text.
        if (NomeXlsx(n, "rPh")) return false;
        if (NomeXlsx(n, "t")) {
            t += TextoXlsx(n);
            return false;
        }
        // Going into other elements is what joins formatted runs: two "r" elements holding "ab"
        // and "cd" give "abcd".
        return true;
    });
    return t;
}

// The column of a reference such as "AB12": 1 for A; 0 when the reference is no column
// letters (at most three, up to XFD) followed by a row number.
int ColunaXlsx(const QString& ref) {
    int c = 0;
    qsizetype i = 0;
    // Reads up to four letters so that a fourth one can be seen and refused below.
    for (; i < ref.size() && i < 4; ++i) {
        const char16_t ch = QChar::toUpper(ref[i].unicode());
        if (ch < u'A' || ch > u'Z') break;
        // Base 26 with digits from 1 to 26: for "AB12", A gives 1 and B gives 1 * 26 + 2 = 28. XFD
        // gives 16384, the last column allowed.
        c = c * 26 + (ch - u'A' + 1);
    }
    // The isDigit test also refuses signs, which toInt would accept, as in "A+1".
    if (i == 0 || i > 3 || c > kMaxColunasPlanilha || i >= ref.size() || !ref[i].isDigit()) return 0;
    bool ok = false;
    // The row number is checked but not returned: LeXlsx places the cell in the row it is walking.
    const int linha = ref.mid(i).toInt(&ok);
    return ok && linha >= 1 && linha <= kMaxLinhasPlanilha ? c : 0;
}

enum class TFormatoXlsx { Numero, Data, DataHora };

TFormatoXlsx FormatoCodigo(QString codigo) {
    // Quoted text, bracketed sections and escaped characters go first, since their letters are not
    // date codes: the "d" of "[Red]0.00" would otherwise make it a date.
    codigo.remove(QRegularExpression(QStringLiteral(R"("[^"]*"|\[[^\]]*\]|\\.)")));
    const QString c = codigo.toLower();
    // The letter m decides nothing, since it stands for months as well as minutes. "dd/mm/yyyy"
    // gives Data, "dd/mm/yyyy hh:mm" DataHora and "0.00" Numero.
    const bool data = c.contains('d') || c.contains('y');
    const bool hora = c.contains('h') || c.contains('s');
    if (data) return hora ? TFormatoXlsx::DataHora : TFormatoXlsx::Data;
    return TFormatoXlsx::Numero;
}

// The result is indexed by a cell's "s" attribute, so its order must be that of the cell formats
// in the part. Without a styles part it is empty and numeric cells are shown as plain numbers.
QVector<TFormatoXlsx> EstilosXlsx(zip_t* z, const QString& arquivo) {
    QVector<TFormatoXlsx> estilos;
    const TDocXlsx doc = XmlXlsx(ParteXlsx(z, QStringLiteral("xl/styles.xml"), arquivo), arquivo);
    if (!doc) return estilos;
    QHash<int, TFormatoXlsx> formatos;
    // Built-in date formats, which a file uses by id without declaring them. A numFmt with the
    // same id replaces the entry.
    for (int id = 14; id <= 17; ++id)
        formatos[id] = TFormatoXlsx::Data;
    formatos[22] = TFormatoXlsx::DataHora;
    PercorreXlsx(xmlDocGetRootElement(doc.get()), [&](const xmlNode* n) {
        if (NomeXlsx(n, "numFmt")) {
            // Formats have to be known before the "xf" elements that use them, as each "xf" is
            // resolved when it is met; in the part, numFmts comes first.
            formatos[AtributoXlsx(n, "numFmtId").toInt()] = FormatoCodigo(AtributoXlsx(n, "formatCode"));
            return false;
        }
        // cellStyleXfs holds "xf" elements too. Counting them would shift the indexes: with one of
        // them there, a cell with s="0" would get the wrong format.
        if (NomeXlsx(n, "cellStyleXfs") || NomeXlsx(n, "dxfs")) return false;
        if (NomeXlsx(n, "xf")) {
            estilos.append(formatos.value(AtributoXlsx(n, "numFmtId").toInt(), TFormatoXlsx::Numero));
            return false;
        }
        return true;
    });
    return estilos;
}

QString PrimeiraFolha(zip_t* z, const QString& arquivo) {
    const TDocXlsx wb = XmlXlsx(ParteXlsx(z, QStringLiteral("xl/workbook.xml"), arquivo), arquivo);
    if (!wb) return {};
    QString rid;
    PercorreXlsx(xmlDocGetRootElement(wb.get()), [&](const xmlNode* n) {
        // The walk goes on after a match, so without this test a later sheet would replace the
        // first.
        if (!rid.isEmpty()) return false;
        if (NomeXlsx(n, "sheet")) {
            // This is the "r:id" attribute, matched without its prefix; "sheetId" is a different
            // name and does not match.
            rid = AtributoXlsx(n, "id");
            return false;
        }
        return true;
    });
    const TDocXlsx rels =
        XmlXlsx(ParteXlsx(z, QStringLiteral("xl/_rels/workbook.xml.rels"), arquivo), arquivo);
    QString alvo;
    if (rels)
        PercorreXlsx(xmlDocGetRootElement(rels.get()), [&](const xmlNode* n) {
            if (NomeXlsx(n, "Relationship") && AtributoXlsx(n, "Id") == rid) alvo = AtributoXlsx(n, "Target");
            return alvo.isEmpty();
        });
    // Falls back to the usual name when the relationships are missing or none of them matches.
    if (alvo.isEmpty()) return QStringLiteral("xl/worksheets/sheet1.xml");
    // A target is relative to the workbook's folder unless it starts with a slash, and ZIP names
    // have no leading slash: both "worksheets/sheet2.xml" and "/xl/worksheets/sheet2.xml" give
    // "xl/worksheets/sheet2.xml".
    return alvo.startsWith('/') ? alvo.mid(1) : QStringLiteral("xl/") + alvo;
}

// Whether the workbook counts its dates from 1904 (workbookPr date1904).
bool Sistema1904(zip_t* z, const QString& arquivo) {
    const TDocXlsx wb = XmlXlsx(ParteXlsx(z, QStringLiteral("xl/workbook.xml"), arquivo), arquivo);
    bool sistema1904 = false;
    if (wb)
        PercorreXlsx(xmlDocGetRootElement(wb.get()), [&](const xmlNode* n) {
            if (!NomeXlsx(n, "workbookPr")) return true;
            // An absent attribute gives an empty text and so the 1900 system.
            const QString v = AtributoXlsx(n, "date1904").trimmed();
            sistema1904 = v == QLatin1String("1") || v == QLatin1String("true");
            return false;
        });
    return sistema1904;
}

// A cell's text by its type: shared string, inline or formula text, boolean, number or date.
QString TextoCelulaXlsx(const xmlNode* c, const QString& tipo, const QString& valor,
                        const QStringList& compartilhados, const QVector<TFormatoXlsx>& estilos,
                        bool sistema1904) {
    if (tipo == QLatin1String("s")) {
        const int i = valor.toInt();
        // An index outside the list gives an empty text, which Define treats as an empty cell.
        return i >= 0 && i < compartilhados.size() ? compartilhados[i] : QString();
    }
    if (tipo == QLatin1String("str") || tipo == QLatin1String("inlineStr") || tipo == QLatin1String("e"))
        return valor;
    if (tipo == QLatin1String("b"))
        return valor == QLatin1String("1") ? QStringLiteral("VERDADEIRO") : QStringLiteral("FALSO");
    // Cells with no type land here, as do types not named above; a value that is no number keeps
    // its text.
    bool ok = false;
    const double d = valor.toDouble(&ok);
    if (!ok) return valor;
    // A cell without "s" gives 0, the first format in the list, not "no format".
    const int s = AtributoXlsx(c, "s").toInt();
    const TFormatoXlsx f = s >= 0 && s < estilos.size() ? estilos[s] : TFormatoXlsx::Numero;
    if (f == TFormatoXlsx::Numero) return TextoNumero(d);
    // Raises EPlanilha for a serial that is no date; LeXlsx adds the row and the column to the
    // message.
    return TextoDataSerial(d, f == TFormatoXlsx::DataHora, sistema1904);
}

// A row's number: the r attribute when present (1 to the limit), else the one after the last.
int LinhaXlsx(const xmlNode* n, int anterior, const QString& arquivo) {
    const QString r = AtributoXlsx(n, "r").trimmed();
    if (r.isEmpty()) {
        // Tested before adding, so the row returned never passes the limit. After a row with
        // r="7", one without the attribute is row 8.
        if (anterior >= kMaxLinhasPlanilha)
            throw EPlanilha(
                QStringLiteral("A planilha %1 passa de %2 linhas.").arg(arquivo).arg(kMaxLinhasPlanilha));
        return anterior + 1;
    }
    bool ok = false;
    const int linha = r.toInt(&ok);
    if (!ok || linha < 1 || linha > kMaxLinhasPlanilha)
        throw EPlanilha(
            QStringLiteral("A planilha %1 tem uma linha de número inválido: \"%2\".").arg(arquivo, r));
    return linha;
}

} // namespace

TPlanilha LeXlsx(const QString& arquivo) {
    int erro = 0;
    std::unique_ptr<zip_t, TFechaZipXlsx> z(
        os::Zip().open(QFile::encodeName(arquivo).constData(), ZIP_RDONLY, &erro));
    if (!z) throw EPlanilha("Não foi possível ler a planilha " + arquivo + ".");
    QStringList compartilhados;
    if (const TDocXlsx sst =
            XmlXlsx(ParteXlsx(z.get(), QStringLiteral("xl/sharedStrings.xml"), arquivo), arquivo))
        PercorreXlsx(xmlDocGetRootElement(sst.get()), [&](const xmlNode* n) {
            if (NomeXlsx(n, "si")) {
                // Added even when its text is empty: cells point to strings by position, and a
                // skipped one would shift those after it.
                compartilhados << TextoSi(n);
                return false;
            }
            return true;
        });
    const QVector<TFormatoXlsx> estilos = EstilosXlsx(z.get(), arquivo);
    const bool sistema1904 = Sistema1904(z.get(), arquivo);
    const TDocXlsx folha = XmlXlsx(ParteXlsx(z.get(), PrimeiraFolha(z.get(), arquivo), arquivo), arquivo);
    if (!folha) throw EPlanilha("A planilha " + arquivo + " não tem folhas legíveis.");

    TPlanilha p;
    // Lives outside the callback because a row without a number continues from the one before it.
    int linhaAtual = 0;
    PercorreXlsx(xmlDocGetRootElement(folha.get()), [&](const xmlNode* n) {
        if (NomeXlsx(n, "row")) {
            linhaAtual = LinhaXlsx(n, linhaAtual, arquivo);
            int colunaAtual = 0;
            for (const xmlNode* c = n->children; c; c = c->next) {
                if (!NomeXlsx(c, "c")) continue;
                const QString ref = AtributoXlsx(c, "r");
                // After a cell "C5", one without a reference takes column 4. A malformed reference
                // gives 0, which the next test refuses.
                colunaAtual = ref.isEmpty() ? colunaAtual + 1 : ColunaXlsx(ref);
                if (colunaAtual < 1 || colunaAtual > kMaxColunasPlanilha)
                    throw EPlanilha(
                        QStringLiteral("A planilha %1 tem uma referência de célula inválida na linha "
                                       "%2: \"%3\".")
                            .arg(arquivo)
                            .arg(linhaAtual)
                            .arg(ref.left(40)));
                const QString tipo = AtributoXlsx(c, "t");
                QString valor;
                bool temValor = false;
                // Only the stored value or inline text is read; a formula element is passed over,
                // so a formula cell gives its saved result.
                for (const xmlNode* v = c->children; v; v = v->next) {
                    if (NomeXlsx(v, "v")) {
                        valor = TextoXlsx(v);
                        temValor = true;
                    } else if (NomeXlsx(v, "is")) {
                        valor = TextoSi(v);
                        temValor = true;
                    }
                }
                // A cell with formatting alone is skipped only after colunaAtual has moved, so the
                // next cell without a reference still lands in its own column.
                if (!temValor) continue;
                try {
                    // The text is worked out inside the try, so a bad date is reported with its
                    // row and column just like a refusal by Define.
                    p.Define(linhaAtual, colunaAtual,
                             TextoCelulaXlsx(c, tipo, valor, compartilhados, estilos, sistema1904));
                } catch (const EPlanilha& e) {
                    throw EPlanilha(QStringLiteral("A planilha %1, linha %2, coluna %3: %4.")
                                        .arg(arquivo)
                                        .arg(linhaAtual)
                                        .arg(colunaAtual)
                                        .arg(e.Message()));
                }
            }
            // The loop above has already dealt with the cells, so the walk need not go into the
            // row.
            return false;
        }
        return true;
    });
    return p;
}

} // namespace qelt::spreadsheet
