/*
 * Builds the fields of event details and raises their alerts through the writer that escritor_
 * refers to, which must outlive the TEscritorDetalheDFe. Campo hands the new node to the caller,
 * who has to attach it.
 */
#include "fiscal/core/dfe/DetalheEventoDFe.h"

#include "fiscal/core/xml/XmlWriter.h"

namespace qelt::fiscal {

QString AlertaMaximoOcorrencias(int maximo) {
    return QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo ") +
           QString::number(maximo);
}

std::unique_ptr<TVizeXmlNode> TEscritorDetalheDFe::Campo(const char* id, const char* tag, TpcnTipoCampo tipo,
                                                         int min, int max, int oc, const char* descricao,
                                                         const QVariant& valor) {
    // Only descricao is decoded as UTF-8 and may carry accents; id and tag are read as Latin-1 and
    // should stay plain ASCII.
    return escritor_.AddNode(tipo, QLatin1String(id), QLatin1String(tag), min, max, oc, valor,
                             QString::fromUtf8(descricao));
}

void TEscritorDetalheDFe::Invalido(const char* id, const char* tag, const char* descricao) {
    escritor_.wAlerta(QLatin1String(id), QLatin1String(tag), QString::fromUtf8(descricao),
                      QStringLiteral("Conteúdo inválido"));
}

void TEscritorDetalheDFe::Limite(int quantidade, int maximo, const char* tag) {
    // The maximum itself is allowed: with maximo 10, ten items raise nothing and eleven raise the
    // alert.
    if (quantidade > maximo)
        escritor_.wAlerta(QStringLiteral("#1"), QLatin1String(tag), QString(),
                          AlertaMaximoOcorrencias(maximo));
}

} // namespace qelt::fiscal
