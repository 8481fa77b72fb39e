#include "Esquema.h"

#include "support/Paths.h"

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

namespace qelt::test {

namespace {

void ColetarErro(void* contexto, const xmlError* erro) {
    auto* texto = static_cast<QString*>(contexto);
    *texto += QString::fromUtf8(erro->message).trimmed() + QStringLiteral(" (linha ") +
              QString::number(erro->line) + QStringLiteral(")\n");
}

} // namespace

::testing::AssertionResult ValidoNoEsquema(const QByteArray& xml, const QString& esquema) {
    QString erros;
    xmlSchemaParserCtxtPtr pc = xmlSchemaNewParserCtxt(esquema.toUtf8().constData());
    xmlSchemaPtr schema = pc ? xmlSchemaParse(pc) : nullptr;
    xmlSchemaFreeParserCtxt(pc);
    if (!schema) return ::testing::AssertionFailure() << "schema not loaded: " << esquema.toStdString();
    xmlDocPtr doc = xmlReadMemory(xml.constData(), int(xml.size()), "nota.xml", "UTF-8", XML_PARSE_NONET);
    bool valido = false;
    if (doc) {
        xmlSchemaValidCtxtPtr vc = xmlSchemaNewValidCtxt(schema);
        xmlSchemaSetValidStructuredErrors(vc, reinterpret_cast<xmlStructuredErrorFunc>(ColetarErro), &erros);
        valido = xmlSchemaValidateDoc(vc, doc) == 0;
        xmlSchemaFreeValidCtxt(vc);
        xmlFreeDoc(doc);
    } else {
        erros = QStringLiteral("not well-formed");
    }
    xmlSchemaFree(schema);
    if (valido) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << erros.toStdString();
}

QString EsquemaNFe() {
    return InstalledSchema(QStringLiteral("PL_010b_V1.30/nfe_v4.00.xsd"));
}

QString EsquemaNFeReforma() {
    return InstalledSchema(QStringLiteral("PL_010b_V1.30/nfe_v4.00.xsd"));
}

QString EsquemaNFeAnterior() {
    return SharedFile(QStringLiteral("schemas/PL_009_V4/nfe_v4.00.xsd"));
}

QString EsquemaProcNFeAnterior() {
    return SharedFile(QStringLiteral("schemas/PL_009_V4/procNFe_v4.00.xsd"));
}

QString EsquemaProcNFe() {
    return InstalledSchema(QStringLiteral("PL_010b_V1.30/procNFe_v4.00.xsd"));
}

} // namespace qelt::test
