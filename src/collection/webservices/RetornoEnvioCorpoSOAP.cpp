/*
 * Cuts a SOAP answer down to its Body and strips the bank's prefix, so that tags can be read by
 * their plain names.
 */
#include "collection/webservices/RetornoEnvioCorpoSOAP.h"

#include "collection/Boleto.h"

#include <QRegularExpression>

namespace qelt::collection::webservices {

using namespace Qt::Literals::StringLiterals;

// FRetWS is overwritten before the inherited parser runs, because that one works on the same
// field.
bool TRetornoEnvioCorpoSOAP::RetornoEnvio(int AIndex) {
    FRetWS = ConteudoBodySoap(FRetWS);
    return TRetornoEnvioSOAP::RetornoEnvio(AIndex);
}

void TRetornoEnvioCorpoSOAP::PrepararLeitura(TVizeBoletoRetornoWS& R, const QString& prefixo,
                                             const QString& envelope) {
    R.HTTPResultCode = FHTTPResultCode;
    R.JSONEnvio = FEnvWS;
    R.Header.Operacao = FVizeBoleto->Configuracoes().WebService().Operacao;
    // The prefix goes first, so `envelope` is given without it: removing "ns2:" turns
    // "<ns2:codigo>" into "<codigo>".
    FLeitor.Arquivo.remove(prefixo);
    if (!envelope.isEmpty())
        FLeitor.Arquivo.remove(QRegularExpression(u'<' + QRegularExpression::escape(envelope) + u"[^>]*>"_s,
                                                  QRegularExpression::CaseInsensitiveOption));
    // Set last, so Texto reads the cleaned text.
    FLeitor.Grupo = FLeitor.Arquivo;
}

QString TRetornoEnvioCorpoSOAP::Texto(const QString& tag) const {
    return FLeitor.rCampo(fiscal::tcStr, tag).toString();
}

} // namespace qelt::collection::webservices
