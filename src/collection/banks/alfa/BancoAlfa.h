#pragma once
#include "collection/banks/DeclaracoesBanco.h"

namespace qelt::collection {

// Banco Alfa (025): CNAB 400 detail and message records inside the base header and trailer,
// and the engine's CNAB 400 reader at a 4-digit agency. No CNAB 240 remittance.
class TVizeBancoAlfa : public TVizeBancoClass {
public:
    explicit TVizeBancoAlfa(TVizeBanco* AOwner);

    QELT_BANCO_BOLETO_PROPRIO;
    QString ComporBaseNossoNumero(TVizeTitulo* ATitulo) override;
    void NossoNumeroEDigitoRemessa(TVizeTitulo* ATitulo, QString& ANossoNumero, QString& ADigito) override;
    QELT_BANCO_OCORRENCIAS_MOTIVOS;
    QString TipoOcorrenciaToCodRemessa(TVizeTipoOcorrencia TipoOcorrencia) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
    void LerRetorno400(QStringList& ARetorno) override;
    unsigned VariantesCNAB() const override;
    QList<const TDescricaoRegistro*> DescricoesRegistros() const override;
};

} // namespace qelt::collection
