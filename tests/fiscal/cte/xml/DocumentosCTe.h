#pragma once
#include "fiscal/cte/CTe.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

// Complete documents of each kind, every value within its layout, so that the written XML
// is what the official schemas accept; and the outside checks the tests run on them.
namespace qelt::fiscal::cte::teste {

// Date-times take each state's legal offset, whatever the machine's zone.
void FusoDosEstados();

// A valid 44-digit key of the given model and number, issued by the test issuer.
QString ChaveTeste(int modelo, int numero);

// The kinds, filled whole. `versao` is 2.0, 3.0 or 4.0.
void CTeCompleto(TCTe& cte, TpcteModal modal, double versao = 4.0);
void CTeOSCompleto(TCTe& cte, double versao = 4.0);
void GTVeCompleto(TCTe& cte);
void CTeSimpCompleto(TCTe& cte);

// The signature values of a signed document copied into the model, as after signing.
void CopiarAssinatura(const QByteArray& assinado, TCTe& cte);

// The QR-code text of a written document (the key is known only after a first run).
QString QRCodeTeste(const QString& chave);

// The official 4.00 schema of a root element ("CTe", "CTeOS", "GTVe", "CTeSimp", "cteProc",
// ...) and of a modal group ("rodo", "aereo", ...).
QString EsquemaRaiz(const QString& raiz);
QString EsquemaModal(const QString& modal);

// The document valid under its schema, and its modal group under the modal's schema.
::testing::AssertionResult ValidoNosEsquemas(const QByteArray& xml);

// The signature of a signed document checked by xmlsec1, on the element infCte (or the signed
// element given: infEvento, infInut).
::testing::AssertionResult XmlsecVerifica(const QByteArray& xml,
                                          const QString& elemento = QStringLiteral("infCte"));

} // namespace qelt::fiscal::cte::teste
