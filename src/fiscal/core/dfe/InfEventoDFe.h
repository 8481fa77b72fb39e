#pragma once
#include "fiscal/core/tabelas/ConversaoDFe.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>

namespace qelt::fiscal {

class TVizeXmlWriter;
class TVizeXmlNode;

// The identification of one event as every document kind writes it under infEvento, from
// cOrgao to nSeqEvento; the model gives its key's tag and its own texts.
struct TCabecalhoEventoDFe {
    QString tagChave;  // "chNFe", "chCTe"
    QString erroChave; // the alert of a wrong key
    QString chave;
    int cOrgao = 0;
    TpcnTipoAmbiente tpAmb{};
    QString CNPJ; // empty: the key's issuer
    TpcnTpEvento tpEvento{};
    QString tipoEvento; // the six-digit code
    QString dhEvento;   // the moment already with its offset
    int nSeqEvento = 0;
};

// A recipient's manifestation: its author is the recipient, never the key's issuer.
bool EhManifestacaoDestinatario(TpcnTpEvento t);

// "ID" + code + key digits + sequence; a short result is an alert, never an error.
QString IdEventoDFe(TVizeXmlWriter& w, const QString& tipoEvento, const QString& chave,
                    const QString& sequencia);

void GerarCabecalhoEventoDFe(TVizeXmlWriter& w, TVizeXmlNode& inf, const TCabecalhoEventoDFe& c);

// The document text on one line, as the authorities sign and receive it.
QString XmlEmUmaLinha(const QString& xml);

struct TSufixoEventoDFe {
    TpcnTpEvento tipo;
    const char* sufixo;
};

// The file name of an event request: the correction, cancellation and manifestation kinds
// by batch, the extension kinds and the model's own (`porChave`) by key. Empty for a kind
// without one; `chave` is asked only for the kinds named by key.
QString NomeArquivoEventoDFe(TpcnTpEvento tipo, std::int64_t idLote, const std::function<QString()>& chave,
                             std::initializer_list<TSufixoEventoDFe> porChave);

} // namespace qelt::fiscal
