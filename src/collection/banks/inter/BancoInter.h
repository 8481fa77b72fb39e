#pragma once
#include "collection/BancoClass.h"

namespace qelt::collection {

// What Banco Inter and Banco BS2 share: CNAB 400 only (CNAB 240 refused both ways), Inter's
// motives and remittance commands.
class TVizeBancoInterBS2 : public TVizeBancoClass {
public:
    using TVizeBancoClass::TVizeBancoClass;

    QString GerarRegistroHeader240(int NumeroRemessa) override;
    void LerRetorno240(QStringList& ARetorno) override;
};

// Banco Inter (077): CNAB 400 remittance with its e-mail and guarantor record, files named
// after the remittance number, CNAB 400 return.
class TVizeBancoInter : public TVizeBancoInterBS2 {
public:
    explicit TVizeBancoInter(TVizeBanco* AOwner);

    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    int CalcularTamMaximoNossoNumero(const QString& Carteira, const QString& NossoNumero = QString(),
                                     const QString& Convenio = QString()) override;
    QString DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
    QString CalcularNomeArquivoRemessa() override;

protected:
    void LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400& leitura) override;
    QStringView NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                      const TLeitura400& leitura) override;
    void LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                              const TLeitura400& leitura) override;

private:
    QString fNomeCedenteRetorno; // the header's name while a return is read
};

} // namespace qelt::collection
