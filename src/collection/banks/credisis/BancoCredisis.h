#pragma once
#include "collection/banks/DeclaracoesBanco.h"

namespace qelt::collection {

// CrediSIS (097): CNAB 400 in two variants chosen by the length of the convênio (up to 6
// characters, or 7 and more), CNAB 240, their returns, the 20-digit printed nosso número
// and the bar code built from it.
class TVizeBancoCredisis : public TVizeBancoClass {
public:
    explicit TVizeBancoCredisis(TVizeBanco* AOwner);

    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    QELT_BANCO_OCORRENCIAS;
    QString MontarCodigoBarras(TVizeTitulo* ATitulo) override;
    QELT_BANCO_CNAB_400_240;
    QString MontarCampoCarteira(TVizeTitulo* ATitulo) override;
    QList<const TDescricaoRegistro*> DescricoesRegistros() const override;

    // The nosso número of the CNAB 400 detail, prefixed by the convênio.
    QString MontarNossoNumeroConvenio(TVizeTitulo* ATitulo);
    void LerRetorno400ConvenioCurto(QStringList& ARetorno);
    void LerRetorno400ConvenioLongo(QStringList& ARetorno);
    // Modulo 11 with weights 2 to 9; remainder 0 gives 1 and 1 gives 0.
    QString DigitoModulo11(const QString& ADigitos);
    // The movement code of the remittance for the layout in use.
    QString CodigoMovimento(TVizeTipoOcorrencia TipoOcorrencia) const;

protected:
    QELT_BANCO_LEITURA_400_240;

public:
    void DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) override;

private:
    QList<const TDescricaoRegistro*> DescricoesRegistros240() const;
    // 097, the digit, agency, convênio and the six-digit sequence.
    QString NossoNumeroComDigito(TVizeTitulo* ATitulo, const QString& ADigito);
    bool EhCNAB240() const;
    // Whether the trimmed convênio selects the long CNAB 400 variant.
    bool ConvenioLongo() const;
};

} // namespace qelt::collection
