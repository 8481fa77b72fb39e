#pragma once
#include "collection/banks/inter/BancoInter.h"

namespace qelt::collection {

// Banco BS2 (218): CNAB 400 remittance (with the e-mail and NF-e record of carteira 41)
// under its own file names, CNAB 400 return.
class TVizeBancoBS2 : public TVizeBancoInterBS2 {
public:
    explicit TVizeBancoBS2(TVizeBanco* AOwner);

    QString DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) override;
    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
    QString CalcularNomeArquivoRemessa() override;

protected:
    void LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400& leitura) override;
    void LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                              const TLeitura400& leitura) override;
};

} // namespace qelt::collection
