#pragma once
#include "collection/banks/bradesco/BancoBradesco.h"

namespace qelt::collection {

// Sicoob titles (756) registered and paid through Bradesco (237): Bradesco's bar code with
// a nosso número of year, convênio and number, CNAB 400 remittance and return.
class TVizeBancoBradescoSICOOB : public TVizeBancoCorrespondenteBradesco {
protected:
    QString PrefixoRetorno() const override { return QStringLiteral("Sicoob"); }
    QString PrefixoOcorrencias() const override { return QStringLiteral("Sicoob"); }

public:
    explicit TVizeBancoBradescoSICOOB(TVizeBanco* AOwner);

    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    TVizeTipoOcorrencia CodOcorrenciaToTipoRemessa(int CodOcorrencia) override;
    QString DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    void GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
    int NumeroBancoRetorno() const override { return fpNumeroCorrespondente; }
    void LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400& leitura) override;
    void LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                              const TLeitura400& leitura) override;
    QList<const TDescricaoRegistro*> DescricoesRegistros() const override;

    // Year of the document date, convênio (3) and nosso número.
    QString MontarBaseNossoNumero(TVizeTitulo* ATitulo);
};

} // namespace qelt::collection
