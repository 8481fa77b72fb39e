/*
 * Declares the Santander arrangement straight on TVizeBancoClass, where the Itaú one inherits a
 * whole bank, so the check digit, the barcode and the occurrence codes in both directions are
 * overridden here. The CNAB 400 members come from two macros, one in the public part and one in
 * the protected part. The CNAB 240 header and reader are overridden as well, and a private const
 * check on the layout serves the class itself.
 */
#pragma once
#include "collection/banks/DeclaracoesBanco.h"

namespace qelt::collection {

// Banco Sofisa (637) collected through Santander (033): CNAB 400 only.
class TVizeBancoSofisaSantander : public TVizeBancoClass {
public:
    explicit TVizeBancoSofisaSantander(TVizeBanco* AOwner);

    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    QString TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) override;
    TVizeTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
    QString TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) override;
    TVizeTipoOcorrencia CodOcorrenciaToTipoRemessa(int CodOcorrencia) override;
    QString MontarCodigoBarras(TVizeTitulo* ATitulo) override;
    QELT_BANCO_CNAB_400;
    QString GerarRegistroHeader240(int NumeroRemessa) override;
    void LerRetorno240(QStringList& ARetorno) override;
    QList<const TDescricaoRegistro*> DescricoesRegistros() const override;

    // The motive text of a return detail (the reader's own; letters are codes too).
    QString CodMotivoRejeicaoToDescricaoSofisaSantander(TVizeTipoOcorrencia TipoOcorrencia,
                                                        const QString& CodMotivo);

protected:
    QELT_BANCO_LEITURA_400;

private:
    void ExigirLayout400() const;
};

} // namespace qelt::collection
