#pragma once
#include "collection/BancoClass.h"

namespace qelt::collection {

// BRB (070): ASBACE key with the beneficiary's modalidade; CNAB 400 remittance opened by
// a 39-character "DCB001" header.
class TVizeBancoBRB : public TVizeBancoClass {
public:
    explicit TVizeBancoBRB(TVizeBanco* AOwner);

    QString MontarCodigoBarras(TVizeTitulo* ATitulo) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo) override;
    void GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
    void ConferirBancoRetorno400(const QStringList& ARetorno) override;
    void LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400& leitura) override;
    void LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                              const TLeitura400& leitura) override;

    QString MontarChaveASBACE(TVizeTitulo* ATitulo);
    // The digits of the first 23 characters: Banrisul's routine.
    static QString CalculaDigitosChaveASBACE(const QString& ChaveASBACESemDigito);
    // Weights 2 up to PesoMaximo from the right: the remainder, or the check digit (1 for
    // remainders 0, 1 and 10).
    static QString CalcularModulo11(const QString& Texto, int PesoMaximo, bool Resto);
};

} // namespace qelt::collection
