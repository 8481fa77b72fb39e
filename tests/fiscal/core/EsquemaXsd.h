/*
 * Validates XML bytes against a schema file with libxml2 and returns the outcome as a GoogleTest
 * assertion result. The validator reports each complaint through a callback, which gathers them in
 * a string owned by the calling function, so a failed test shows the reasons beside the XML.
 */
#pragma once
#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

namespace qelt::test {

namespace detalhe {

// The context must point to a live QString. Messages are trimmed because libxml2 ends them with a
// line break.
inline void ErroDoEsquemaXsd(void* contexto, const xmlError* erro) {
    *static_cast<QString*>(contexto) += QString::fromUtf8(erro->message).trimmed() +
                                        QStringLiteral(" (linha ") + QString::number(erro->line) + u')';
}

} // namespace detalhe

// Valid under the schema file, checked in process by libxml2; on failure the checker's
// complaints under `rotulo` and the text.
inline ::testing::AssertionResult ValidoNoArquivoXsd(const QByteArray& xml, const QString& arquivo,
                                                     const QString& rotulo) {
    QString erros;
    xmlSchemaParserCtxtPtr pc = xmlSchemaNewParserCtxt(arquivo.toUtf8().constData());
    // A null parser context leads to a null schema, so one test below covers both failures.
    xmlSchemaPtr schema = pc ? xmlSchemaParse(pc) : nullptr;
    xmlSchemaFreeParserCtxt(pc);
    if (!schema) return ::testing::AssertionFailure() << "schema not loaded: " << arquivo.toStdString();
    xmlDocPtr doc = xmlReadMemory(xml.constData(), int(xml.size()), "evento.xml", "UTF-8", XML_PARSE_NONET);
    bool valido = false;
    if (doc) {
        xmlSchemaValidCtxtPtr vc = xmlSchemaNewValidCtxt(schema);
        // The cast also suits libxml2 releases whose callback type takes a non-const error.
        xmlSchemaSetValidStructuredErrors(
            vc, reinterpret_cast<xmlStructuredErrorFunc>(detalhe::ErroDoEsquemaXsd), &erros);
        // Zero alone means valid: a positive result reports errors in the document, a negative one
        // a failure of the validator itself.
        valido = xmlSchemaValidateDoc(vc, doc) == 0;
        xmlSchemaFreeValidCtxt(vc);
        xmlFreeDoc(doc);
    } else {
        erros = QStringLiteral("not well-formed");
    }
    xmlSchemaFree(schema);
    if (valido) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << rotulo.toStdString() << ": " << erros.toStdString() << "\n"
                                         << xml.constData();
}

} // namespace qelt::test
