#pragma once
#include "collection/banks/DeclaracoesBanco.h"

namespace qelt::collection {

// Banco Industrial do Brasil (604): the CNAB 400 records and return of the ABC Brasil
// platform with its own company code, tables and digits. No CNAB 240 remittance.
class TVizeBancoIndustrialBrasil : public TVizeBancoClass {
public:
    explicit TVizeBancoIndustrialBrasil(TVizeBanco* AOwner);

    QString GetLocalPagamento() override;
    QString DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) override;
    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    QString TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) override;
    TVizeTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
    using TVizeBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia,
                                         const QString& CodMotivo) override;
    QELT_BANCO_CNAB_400_DESCRITO;

    QString DefineCarteiraCodigoBarras(TVizeTitulo* ATitulo);
    void MontarRegistroBeneficiarioFinal400(TVizeTitulo* ATitulo, QStringList& aRemessa);
    void GerarRegistrosNFe(TVizeTitulo* ATitulo, QStringList& aRemessa);

protected:
    QELT_BANCO_LEITURA_400;
};

} // namespace qelt::collection
