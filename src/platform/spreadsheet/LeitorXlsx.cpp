#include "platform/spreadsheet/Planilha.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QVector>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <memory>
#include <zip.h>

namespace qelt::spreadsheet {

namespace {

struct TFechaZipXlsx {
    void operator()(zip_t* z) const { zip_discard(z); }
};
struct TLiberaDocXlsx {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using TDocXlsx = std::unique_ptr<xmlDoc, TLiberaDocXlsx>;

// One part of the package; empty when missing (optional parts such as the shared strings).
QByteArray ParteXlsx(zip_t* z, const QString& nome) {
    const QByteArray n = nome.toUtf8();
    zip_stat_t st;
    if (zip_stat(z, n.constData(), 0, &st) != 0) return {};
    zip_file_t* f = zip_fopen(z, n.constData(), 0);
    if (!f) return {};
    QByteArray dados;
    char buf[65536];
    zip_int64_t lidos;
    while ((lidos = zip_fread(f, buf, sizeof buf)) > 0)
        dados.append(buf, static_cast<qsizetype>(lidos));
    zip_fclose(f);
    return dados;
}

TDocXlsx XmlXlsx(const QByteArray& dados) {
    if (dados.isEmpty()) return nullptr;
    return TDocXlsx(xmlReadMemory(dados.constData(), static_cast<int>(dados.size()), nullptr, nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_HUGE));
}

bool NomeXlsx(const xmlNode* n, const char* nome) {
    return n->type == XML_ELEMENT_NODE && xmlStrcmp(n->name, reinterpret_cast<const xmlChar*>(nome)) == 0;
}

QString AtributoXlsx(const xmlNode* n, const char* nome) {
    // attributes are matched by local name, whatever their prefix
    for (const xmlAttr* a = n->properties; a; a = a->next)
        if (xmlStrcmp(a->name, reinterpret_cast<const xmlChar*>(nome)) == 0 && a->children)
            return QString::fromUtf8(reinterpret_cast<const char*>(a->children->content));
    return {};
}

QString TextoXlsx(const xmlNode* n) {
    xmlChar* c = xmlNodeGetContent(n);
    const QString t = QString::fromUtf8(reinterpret_cast<const char*>(c));
    xmlFree(c);
    return t;
}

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
        if (NomeXlsx(n, "rPh")) return false;
        if (NomeXlsx(n, "t")) {
            t += TextoXlsx(n);
            return false;
        }
        return true;
    });
    return t;
}

int ColunaXlsx(const QString& ref) {
    int c = 0;
    for (const QChar ch : ref) {
        if (!ch.isLetter()) break;
        c = c * 26 + (ch.toUpper().unicode() - 'A' + 1);
    }
    return c;
}

enum class TFormatoXlsx { Numero, Data, DataHora };

TFormatoXlsx FormatoCodigo(QString codigo) {
    codigo.remove(QRegularExpression(QStringLiteral(R"("[^"]*"|\[[^\]]*\]|\\.)")));
    const QString c = codigo.toLower();
    const bool data = c.contains('d') || c.contains('y');
    const bool hora = c.contains('h') || c.contains('s');
    if (data) return hora ? TFormatoXlsx::DataHora : TFormatoXlsx::Data;
    return TFormatoXlsx::Numero;
}

QVector<TFormatoXlsx> EstilosXlsx(zip_t* z) {
    QVector<TFormatoXlsx> estilos;
    const TDocXlsx doc = XmlXlsx(ParteXlsx(z, QStringLiteral("xl/styles.xml")));
    if (!doc) return estilos;
    QHash<int, TFormatoXlsx> formatos;
    for (int id = 14; id <= 17; ++id)
        formatos[id] = TFormatoXlsx::Data;
    formatos[22] = TFormatoXlsx::DataHora;
    PercorreXlsx(xmlDocGetRootElement(doc.get()), [&](const xmlNode* n) {
        if (NomeXlsx(n, "numFmt")) {
            formatos[AtributoXlsx(n, "numFmtId").toInt()] = FormatoCodigo(AtributoXlsx(n, "formatCode"));
            return false;
        }
        if (NomeXlsx(n, "cellStyleXfs") || NomeXlsx(n, "dxfs")) return false;
        if (NomeXlsx(n, "xf")) {
            estilos.append(formatos.value(AtributoXlsx(n, "numFmtId").toInt(), TFormatoXlsx::Numero));
            return false;
        }
        return true;
    });
    return estilos;
}

QString PrimeiraFolha(zip_t* z) {
    const TDocXlsx wb = XmlXlsx(ParteXlsx(z, QStringLiteral("xl/workbook.xml")));
    if (!wb) return {};
    QString rid;
    PercorreXlsx(xmlDocGetRootElement(wb.get()), [&](const xmlNode* n) {
        if (!rid.isEmpty()) return false;
        if (NomeXlsx(n, "sheet")) {
            rid = AtributoXlsx(n, "id");
            return false;
        }
        return true;
    });
    const TDocXlsx rels = XmlXlsx(ParteXlsx(z, QStringLiteral("xl/_rels/workbook.xml.rels")));
    QString alvo;
    if (rels)
        PercorreXlsx(xmlDocGetRootElement(rels.get()), [&](const xmlNode* n) {
            if (NomeXlsx(n, "Relationship") && AtributoXlsx(n, "Id") == rid) alvo = AtributoXlsx(n, "Target");
            return alvo.isEmpty();
        });
    if (alvo.isEmpty()) return QStringLiteral("xl/worksheets/sheet1.xml");
    return alvo.startsWith('/') ? alvo.mid(1) : QStringLiteral("xl/") + alvo;
}

} // namespace

TPlanilha LeXlsx(const QString& arquivo) {
    int erro = 0;
    std::unique_ptr<zip_t, TFechaZipXlsx> z(
        zip_open(QFile::encodeName(arquivo).constData(), ZIP_RDONLY, &erro));
    if (!z) throw EPlanilha("Não foi possível ler a planilha " + arquivo + ".");
    QStringList compartilhados;
    if (const TDocXlsx sst = XmlXlsx(ParteXlsx(z.get(), QStringLiteral("xl/sharedStrings.xml"))))
        PercorreXlsx(xmlDocGetRootElement(sst.get()), [&](const xmlNode* n) {
            if (NomeXlsx(n, "si")) {
                compartilhados << TextoSi(n);
                return false;
            }
            return true;
        });
    const QVector<TFormatoXlsx> estilos = EstilosXlsx(z.get());
    const TDocXlsx folha = XmlXlsx(ParteXlsx(z.get(), PrimeiraFolha(z.get())));
    if (!folha) throw EPlanilha("A planilha " + arquivo + " não tem folhas legíveis.");

    TPlanilha p;
    int linhaAtual = 0;
    PercorreXlsx(xmlDocGetRootElement(folha.get()), [&](const xmlNode* n) {
        if (NomeXlsx(n, "row")) {
            const int r = AtributoXlsx(n, "r").toInt();
            linhaAtual = r > 0 ? r : linhaAtual + 1;
            int colunaAtual = 0;
            for (const xmlNode* c = n->children; c; c = c->next) {
                if (!NomeXlsx(c, "c")) continue;
                const QString ref = AtributoXlsx(c, "r");
                colunaAtual = ref.isEmpty() ? colunaAtual + 1 : ColunaXlsx(ref);
                const QString tipo = AtributoXlsx(c, "t");
                QString valor;
                bool temValor = false;
                for (const xmlNode* v = c->children; v; v = v->next) {
                    if (NomeXlsx(v, "v")) {
                        valor = TextoXlsx(v);
                        temValor = true;
                    } else if (NomeXlsx(v, "is")) {
                        valor = TextoSi(v);
                        temValor = true;
                    }
                }
                if (!temValor) continue;
                QString texto;
                if (tipo == QLatin1String("s")) {
                    const int i = valor.toInt();
                    texto = i >= 0 && i < compartilhados.size() ? compartilhados[i] : QString();
                } else if (tipo == QLatin1String("str") || tipo == QLatin1String("inlineStr") ||
                           tipo == QLatin1String("e")) {
                    texto = valor;
                } else if (tipo == QLatin1String("b")) {
                    texto =
                        valor == QLatin1String("1") ? QStringLiteral("VERDADEIRO") : QStringLiteral("FALSO");
                } else {
                    bool ok = false;
                    const double d = valor.toDouble(&ok);
                    const int s = AtributoXlsx(c, "s").toInt();
                    const TFormatoXlsx f = s >= 0 && s < estilos.size() ? estilos[s] : TFormatoXlsx::Numero;
                    if (!ok)
                        texto = valor;
                    else if (f == TFormatoXlsx::Numero)
                        texto = TextoNumero(d);
                    else
                        texto = TextoDataSerial(d, f == TFormatoXlsx::DataHora);
                }
                p.Define(linhaAtual, colunaAtual, texto);
            }
            return false;
        }
        return true;
    });
    return p;
}

} // namespace qelt::spreadsheet
