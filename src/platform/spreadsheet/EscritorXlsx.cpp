/*
 * Writes rows of variants as an .xlsx workbook with a single sheet. EscreveXlsx gathers six XML
 * parts in memory, the workbook and the sheet built with libxml2 and the rest fixed text, then
 * packs them into a zip archive. The parts find each other by path, relationship id and style
 * index, so a change to one of these has to be made in all the parts that use it. Failures while
 * writing the archive raise EPlanilha.
 */
#include "platform/spreadsheet/Planilha.h"

#include "platform/os/Zip.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <libxml/tree.h>
#include <memory>

namespace qelt::spreadsheet {

namespace {

// Frees the whole tree: nodes attached to the document are never freed one by one.
struct TLiberaDocEscrita {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
// Drops an archive that was not closed, without writing it, when an exception leaves EscreveXlsx.
struct TDescartaZipEscrita {
    void operator()(zip_t* z) const { os::Zip().discard(z); }
};

// Only a cast, no copy; libxml2 expects the bytes to be UTF-8.
const xmlChar* X(const char* s) {
    return reinterpret_cast<const xmlChar*>(s);
}

constexpr const char* kNsPlanilha = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr const char* kNsRelacao = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// "A", "Z", "AA"...
QString LetrasColuna(int coluna) {
    // Letters have no zero digit, hence the minus 1 at each step: 28 gives B (27 % 26 = 1), then c
    // becomes 1 and gives A, so "AB". Columns count from 1; 0 gives an empty string.
    QString r;
    for (int c = coluna; c > 0; c = (c - 1) / 26)
        r.prepend(QChar('A' + (c - 1) % 26));
    return r;
}

// XML 1.0 has no place for most control characters: they are dropped, not escaped.
QByteArray TextoXml(const QString& texto) {
    QString limpo;
    limpo.reserve(texto.size());
    for (const QChar ch : texto)
        if (ch.unicode() >= 0x20 || ch == '\t' || ch == '\n' || ch == '\r') limpo += ch;
    // Characters stored as surrogate pairs pass the filter whole, both halves being above 0x20,
    // and are joined in the conversion.
    return limpo.toUtf8();
}

QByteArray Serializa(xmlDoc* doc) {
    xmlChar* mem = nullptr;
    int tamanho = 0;
    xmlDocDumpMemoryEnc(doc, &mem, &tamanho, "UTF-8");
    // Copies the bytes before libxml2's own buffer is released, which must be done with xmlFree.
    QByteArray r(reinterpret_cast<const char*>(mem), tamanho);
    xmlFree(mem);
    return r;
}

// Days since 30/12/1899, the 1900 date system the reader takes.
double SerialData(const QDateTime& dt) {
    const QDate base(1899, 12, 30);
    // Whole days plus the fraction of the day in milliseconds: 18:00 on 1 January 2000 gives
    // 36526.75.
    return static_cast<double>(base.daysTo(dt.date())) + dt.time().msecsSinceStartOfDay() / 86400000.0;
}

QByteArray FolhaXlsx(const TLinhasPlanilha& linhas) {
    std::unique_ptr<xmlDoc, TLiberaDocEscrita> doc(xmlNewDoc(X("1.0")));
    xmlNode* raiz = xmlNewNode(nullptr, X("worksheet"));
    xmlDocSetRootElement(doc.get(), raiz);
    // Declared without a prefix, as the default namespace. Children created with a null namespace
    // inherit their parent's, so the whole sheet falls under it.
    xmlSetNs(raiz, xmlNewNs(raiz, X(kNsPlanilha), nullptr));
    xmlNode* dados = xmlNewChild(raiz, nullptr, X("sheetData"), nullptr);
    for (size_t i = 0; i < linhas.size(); ++i) {
        const QByteArray nLinha = QByteArray::number(static_cast<qulonglong>(i + 1));
        xmlNode* row = xmlNewChild(dados, nullptr, X("row"), nullptr);
        xmlNewProp(row, X("r"), X(nLinha.constData()));
        for (size_t j = 0; j < linhas[i].size(); ++j) {
            const QVariant& v = linhas[i][j];
            // An empty cell is left out, and the explicit references keep its neighbours in place:
            // a value, a null and a value give A1 and C1.
            if (v.isNull() || !v.isValid()) continue;
            const QByteArray ref = (LetrasColuna(static_cast<int>(j + 1)) + nLinha).toLatin1();
            xmlNode* c = xmlNewChild(row, nullptr, X("c"), nullptr);
            xmlNewProp(c, X("r"), X(ref.constData()));
            const int tipo = v.typeId();
            if (tipo == QMetaType::QDate || tipo == QMetaType::QDateTime) {
                // A plain date counts from the start of its day, and the style number below tells
                // the two kinds apart, since the cell itself holds just a number.
                const QDateTime dt = tipo == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
                xmlNewProp(c, X("s"), X(tipo == QMetaType::QDate ? "1" : "2"));
                xmlNewChild(c, nullptr, X("v"), X(QByteArray::number(SerialData(dt), 'g', 15).constData()));
            } else if (tipo == QMetaType::Double || tipo == QMetaType::Float || tipo == QMetaType::Int ||
                       tipo == QMetaType::LongLong || tipo == QMetaType::UInt ||
                       tipo == QMetaType::ULongLong) {
                // Fifteen digits hide binary noise: 0.1 + 0.2 is written as 0.3. The decimal
                // separator is a point whatever the system's locale, as the format requires.
                xmlNewChild(c, nullptr, X("v"), X(QByteArray::number(v.toDouble(), 'g', 15).constData()));
            } else {
                // The text is stored in the cell itself, so the workbook needs no shared strings
                // part.
                xmlNewProp(c, X("t"), X("inlineStr"));
                xmlNode* is = xmlNewChild(c, nullptr, X("is"), nullptr);
                // xmlNewTextChild escapes markup characters; xmlNewChild would take the & in "A &
                // B" for the start of an entity.
                xmlNode* t = xmlNewTextChild(is, nullptr, X("t"), X(TextoXml(v.toString()).constData()));
                // Without this mark, a reader may drop spaces at the ends of the text.
                xmlNodeSetSpacePreserve(t, 1);
            }
        }
    }
    return Serializa(doc.get());
}

// Gives each part its content type, by extension or by path; the paths must match the names used
// in EscreveXlsx.
const char* const kTiposXlsx =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Default Extension="xml" ContentType="application/xml"/>)"
    R"(<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>)"
    R"(<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>)"
    R"(<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>)"
    R"(</Types>)";

// The package's entry point: it leads a reader to the workbook.
const char* const kRelsXlsx =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>)"
    R"(</Relationships>)";

// Targets are relative to the xl folder. rId1 is the id LivroXlsx gives its sheet, so the two must
// agree.
const char* const kRelsLivroXlsx =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>)"
    R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>)"
    R"(</Relationships>)";

// Style 1 is a date, style 2 a date with time (built-in formats 14 and 22).
const char* const kEstilosXlsx =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
    R"(<fonts count="1"><font><sz val="11"/><name val="Calibri"/></font></fonts>)"
    R"(<fills count="1"><fill><patternFill patternType="none"/></fill></fills>)"
    R"(<borders count="1"><border/></borders>)"
    R"(<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>)"
    R"(<cellXfs count="3"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>)"
    R"(<xf numFmtId="14" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/>)"
    R"(<xf numFmtId="22" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/></cellXfs>)"
    R"(</styleSheet>)";

QByteArray LivroXlsx(const QString& nomeFolha) {
    std::unique_ptr<xmlDoc, TLiberaDocEscrita> doc(xmlNewDoc(X("1.0")));
    xmlNode* raiz = xmlNewNode(nullptr, X("workbook"));
    xmlDocSetRootElement(doc.get(), raiz);
    xmlSetNs(raiz, xmlNewNs(raiz, X(kNsPlanilha), nullptr));
    // The sheet's id attribute belongs to the relationships namespace, so this prefix is declared
    // on the root for it.
    xmlNs* r = xmlNewNs(raiz, X(kNsRelacao), X("r"));
    xmlNode* folhas = xmlNewChild(raiz, nullptr, X("sheets"), nullptr);
    xmlNode* folha = xmlNewChild(folhas, nullptr, X("sheet"), nullptr);
    // a sheet name is at most 31 characters and has none of []:*?/\ .
    QString nome = nomeFolha;
    // Forbidden characters go before the cut, so they do not use up the 31 places: "Vendas 01/02"
    // becomes "Vendas 0102". A name with nothing left gets a default one.
    nome.remove(QRegularExpression(QStringLiteral(R"([\[\]:*?/\\])")));
    nome = nome.left(31).trimmed();
    if (nome.isEmpty()) nome = QStringLiteral("Planilha1");
    xmlNewProp(folha, X("name"), X(TextoXml(nome).constData()));
    xmlNewProp(folha, X("sheetId"), X("1"));
    xmlNewNsProp(folha, r, X("id"), X("rId1"));
    return Serializa(doc.get());
}

} // namespace

void EscreveXlsx(const QString& arquivo, const TLinhasPlanilha& linhas, const QString& nomeFolha) {
    // Declared before the archive handle, so the buffers are still alive if that handle is
    // discarded on the way out.
    const std::vector<std::pair<const char*, QByteArray>> partes{
        {"[Content_Types].xml", kTiposXlsx},       {"_rels/.rels", kRelsXlsx},
        {"xl/workbook.xml", LivroXlsx(nomeFolha)}, {"xl/_rels/workbook.xml.rels", kRelsLivroXlsx},
        {"xl/styles.xml", kEstilosXlsx},           {"xl/worksheets/sheet1.xml", FolhaXlsx(linhas)},
    };
    const auto falha = [&arquivo](const char* motivo) {
        return EPlanilha(QStringLiteral("Não foi possível gravar a planilha %1: %2.").arg(arquivo, motivo));
    };
    int erro = 0;
    // Truncating starts from an empty archive; otherwise parts would be added to those of an
    // existing file.
    std::unique_ptr<zip_t, TDescartaZipEscrita> z(
        os::Zip().open(QFile::encodeName(arquivo).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro));
    if (!z) throw falha("o arquivo não pôde ser criado");
    for (const auto& [nome, dados] : partes) {
        // the buffers outlive zip_close, which is when libzip reads them
        zip_source_t* fonte = os::Zip().source_buffer(z.get(), dados.constData(), dados.size(), 0);
        if (!fonte) throw falha("memória insuficiente");
        if (os::Zip().file_add(z.get(), nome, fonte, ZIP_FL_ENC_UTF_8) < 0) {
            // Once added, the source belongs to the archive; only after a failed add does it have
            // to be freed here.
            os::Zip().source_free(fonte);
            throw falha(os::Zip().strerror(z.get()));
        }
    }
    // The archive is written at this point, so a full disk shows up here. A failed close leaves
    // the handle open: its message can still be read, and the deleter discards it.
    if (os::Zip().close(z.get()) != 0) throw falha(os::Zip().strerror(z.get()));
    (void)z.release(); // closed: nothing left to discard
}

} // namespace qelt::spreadsheet
