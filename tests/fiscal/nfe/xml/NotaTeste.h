#pragma once
#include "fiscal/nfe/modelo/NFe.h"
#include "fiscal/nfe/xml/NFeW.h"

namespace qelt::test {

// A complete sale note of layout 4.00: model 55 (two items, normal regime, CST 00 and 20)
// or model 65 (one item, final consumer, no recipient). Fixed key fields, so the key is
// stable: SP, March 2026, issuer CNPJ 11.222.333/0001-81, series 1, number 123.
void PreencherNota(qelt::fiscal::nfe::TNFe& nota, int modelo = 55);

// Fixed Base64 values in the note's signature, so the writer emits a well-formed
// ds:Signature where the schema requires one (the values are not a real signature).
void AssinaturaFicticia(qelt::fiscal::nfe::TNFe& nota);

// The note's XML as the writer makes it, and the alerts it raised.
inline QString Gerar(fiscal::nfe::TNFeW& w) {
    w.GerarXml();
    return w.Gerador.ArquivoFormatoXML;
}
inline QString Alertas(const fiscal::nfe::TNFeW& w) {
    return w.Gerador.ListaDeAlertas.join(u'\n');
}

} // namespace qelt::test
