/*
 * Copies the fields of a parsed voiding answer and builds pieces of request text, namely
 * zero-filled numbers and simple elements.
 */
#include "fiscal/core/dfe/InutilizacaoDFe.h"

namespace qelt::fiscal {

void TRetInutDFe::CopiarResultado(const TRetInutDFe& r) {
    Id = r.Id;
    tpAmb = r.tpAmb;
    verAplic = r.verAplic;
    cStat = r.cStat;
    xMotivo = r.xMotivo;
    cUF = r.cUF;
    xJust = r.xJust;
    ano = r.ano;
    CNPJ = r.CNPJ;
    Modelo = r.Modelo;
    Serie = r.Serie;
    dhRecbto = r.dhRecbto;
    nProt = r.nProt;
}

QString LarguraInutilizacao(qint64 valor, int largura) {
    return QString::number(valor).rightJustified(largura, u'0', true);
}

// The value is written verbatim, so text holding & or < must arrive already escaped.
QString ElementoInut(const char* tag, const QString& valor) {
    const QLatin1String t(tag);
    return u'<' + t + u'>' + valor + QLatin1String("</") + t + u'>';
}

} // namespace qelt::fiscal
