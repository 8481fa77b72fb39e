#pragma once
#include "fiscal/core/xml/Gerador.h"
#include "fiscal/sat/cfe/CFeCanc.h"
#include "fiscal/sat/cfe/CFeW.h"

namespace qelt::fiscal::cfe::canc {

// The cancellation writer's options are those of the CF-e writer.
using TGeradorOpcoes = cfe::TGeradorOpcoes;

// Writes the cancellation data (ApenasTagsAplicacao) or the complete cancellation CF-e,
// behind the UTF-8 declaration; bad data becomes alert lines of Gerador.
class TCFeCancW {
public:
    explicit TCFeCancW(TCFeCanc& AOwner);
    TCFeCancW(const TCFeCancW&) = delete;
    TCFeCancW& operator=(const TCFeCancW&) = delete;

    TGerador Gerador;
    TCFeCanc& CFeCanc;
    TGeradorOpcoes Opcoes;

    bool GerarXml(bool ApenasTagsAplicacao);
    QString ObterNomeArquivo() const;

private:
    bool completo_ = true;
    void Campo(TpcnTipoCampo tipo, const QString& id, const QString& tag, int min, int max, int oc,
               const QVariant& valor, const QString& descricao);
    void GerarIde();
    void GerarEmit();
    void GerarInfAdic();
    void GerarSignature();
};

} // namespace qelt::fiscal::cfe::canc
