#pragma once
#include "fiscal/core/webservices/Configuracoes.h"

namespace qelt::fiscal {

// The file settings every document model adds to the core's: events, voidings and the
// municipality table.
class TArquivosConfDFe : public TArquivosConf {
public:
    using TArquivosConf::TArquivosConf;

    bool SalvarEvento = false;
    bool NormatizarMunicipios = false;
    QString PathInu;
    QString PathEvento;
    QString PathArquivoMunicipios;

    // With the literal switched on, one more level named after the event kind ("Cancelamento").
    QString GetPathEvento(TpcnTpEvento tipoEvento, const QString& CNPJ = {}, const QString& IE = {},
                          const QDateTime& Data = {}) {
        return PastaEventoEm(PathEvento, tipoEvento, CNPJ, IE, Data);
    }

protected:
    // The model's Assign copies these from a source of its own model only.
    void CopiarArquivosDFe(const TArquivosConfDFe& de) {
        SalvarEvento = de.SalvarEvento;
        NormatizarMunicipios = de.NormatizarMunicipios;
        PathInu = de.PathInu;
        PathEvento = de.PathEvento;
        PathArquivoMunicipios = de.PathArquivoMunicipios;
    }
};

} // namespace qelt::fiscal
