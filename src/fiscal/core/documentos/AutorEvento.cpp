/*
 * Picks an event's author from the given document or the access key, then appends it to the event
 * node as CNPJ or CPF. The number of digits left after the series rule decides which element is
 * written.
 */
#include "fiscal/core/documentos/AutorEvento.h"

#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/core/xml/XmlWriter.h"

namespace qelt::fiscal {

void GerarAutorEvento(TVizeXmlWriter& w, TVizeXmlNode& inf, const QString& documento, const QString& chave,
                      bool manifestacao) {
    QString autor = SomenteDigitos(documento);
    if (autor.isEmpty()) autor = ExtrairCNPJCPFChaveAcesso(chave);
    const int serie = ExtrairSerieChaveAcesso(chave);
    // Dropping the first three of 14 digits leaves the 11 of a CPF, which sends the author to the
    // second branch below.
    if (autor.size() == 14 && serie >= 910 && serie <= 969 && !manifestacao) autor = autor.mid(3);
    if (autor.size() == 14) {
        inf.AppendChild(w.AddNode(tcStr, QStringLiteral("HP10"), QStringLiteral("CNPJ"), 14, 14, 1, autor,
                                  QStringLiteral("CNPJ(MF)")));
        if (!ValidarCNPJ(autor))
            w.wAlerta(QStringLiteral("HP10"), QStringLiteral("CNPJ"), QStringLiteral("CNPJ(MF)"),
                      QStringLiteral("Conteúdo inválido"));
    } else {
        // Any length other than 14 lands here, an empty author included.
        inf.AppendChild(w.AddNode(tcStr, QStringLiteral("HP11"), QStringLiteral("CPF"), 11, 11, 1, autor,
                                  QStringLiteral("CPF")));
        if (!ValidarCPF(autor))
            w.wAlerta(QStringLiteral("HP11"), QStringLiteral("CPF"), QStringLiteral("CPF"),
                      QStringLiteral("Conteúdo inválido"));
    }
}

} // namespace qelt::fiscal
