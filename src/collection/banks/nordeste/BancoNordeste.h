#pragma once
#include "collection/BancoClass.h"

namespace qelt::collection {

// Banco do Nordeste (004): CNAB 400 remittance and return with the bank's rejection flag
// columns; motive texts are HSBC's.
class TVizeBancoNordeste : public TVizeBancoClass {
public:
    explicit TVizeBancoNordeste(TVizeBanco* AOwner);

    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    QString DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
    QString MontarCampoCarteira(TVizeTitulo* ATitulo) override;

    // The operation type of a carteira ("01" gives "21", "I" gives "51"...).
    static QString CarteiraToTipoOperacao(const QString& Carteira);
    // The text of a rejection flag column (280 to 356) of a return detail.
    static QString MotivoRejeicaoColuna(int Coluna);

protected:
    void LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400& leitura) override;
    void LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                              const TLeitura400& leitura) override;
};

} // namespace qelt::collection
