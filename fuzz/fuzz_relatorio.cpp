// Report templates (JSON) and the expressions and texts inside them.
#include "FuzzComum.h"
#include "platform/Exception.h"
#include "platform/report/Expressao.h"
#include "platform/report/ModeloRelatorio.h"

#include <QVariant>

namespace {

class ContextoFuzz : public qelt::report::IContextoExpressao {
public:
    // The length of the name picks the type, so expressions meet both text and numbers: "abc" (3)
    // gives back "abc", while "ab" (2) or an empty name gives 1.5.
    QVariant Valor(const QString& nome) override { return nome.size() % 2 ? QVariant(nome) : QVariant(1.5); }
    QVariant Agregado(const QString& funcao, const QString& campo) override { return funcao + campo; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    const QString texto = qelt::fuzz::Texto(dados, tamanho);
    ContextoFuzz ctx;
    // Each of the three readers has a try of its own, so a text that is no valid expression still
    // gets expanded and parsed as a template.
    try {
        qelt::report::AvaliarExpressao(texto, ctx);
    } catch (const qelt::Exception&) {
    }
    try {
        qelt::report::ExpandirTexto(texto, ctx, QStringLiteral("0.00"));
    } catch (const qelt::Exception&) {
    }
    try {
        qelt::report::TModeloRelatorio::LerJson(qelt::fuzz::Bytes(dados, tamanho), QStringLiteral("fuzz"));
    } catch (const qelt::Exception&) {
    }
    return 0;
}
