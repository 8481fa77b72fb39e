#pragma once
#include "collection/BancoClass.h"

namespace qelt::collection {

// CrediSIS (097): CNAB 400 in two variants chosen by the length of the convênio (up to 6
// characters, or 7 and more), CNAB 240, their returns, the 20-digit printed nosso número
// and the bar code built from it.
class TVizeBancoCredisis : public TVizeBancoClass {
public:
    explicit TVizeBancoCredisis(TVizeBanco* AOwner);

    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    QString MontarCodigoBarras(TVizeTitulo* ATitulo) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo) override;
    void GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
    QString GerarRegistroTransacao240(TVizeTitulo* ATitulo) override;
    void LerRetorno400(QStringList& ARetorno) override;
    QString MontarCampoCarteira(TVizeTitulo* ATitulo) override;
    void DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) override;

    // The nosso número of the CNAB 400 detail, prefixed by the convênio.
    QString MontarNossoNumeroConvenio(TVizeTitulo* ATitulo);
    // Modulo 11 with weights 2 to 9; remainder 0 gives 1 and 1 gives 0.
    QString DigitoModulo11(const QString& ADigitos);

protected:
    QString PrefixoForma400() const override { return ConvenioLongo() ? QString() : QStringLiteral("Curto"); }
    void LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                              const TLeitura400& leitura) override;

private:
    // 097, the digit, agency, convênio and the six-digit sequence.
    QString NossoNumeroComDigito(TVizeTitulo* ATitulo, const QString& ADigito);
    // Whether the trimmed convênio selects the long CNAB 400 variant.
    bool ConvenioLongo() const;
};

} // namespace qelt::collection
