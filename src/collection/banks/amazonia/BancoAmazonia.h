#pragma once
#include "collection/BancoClass.h"

namespace qelt::collection {

// Banco da Amazônia (003): nosso número by convênio and carteira, bar code, CNAB 240
// remittance (P, Q and R for every title), CNAB 240 returns and CNAB 400 returns in two
// convênio forms. It writes no CNAB 400 remittance.
class TVizeBancoAmazonia : public TVizeBancoClass {
public:
    explicit TVizeBancoAmazonia(TVizeBanco* AOwner);

    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    int CalcularTamMaximoNossoNumero(const QString& Carteira, const QString& NossoNumero = QString(),
                                     const QString& Convenio = QString()) override;
    QString MontarCodigoBarras(TVizeTitulo* ATitulo) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo) override;
    // The CNAB 400 writers refuse as the engine does, also when called on their own.
    void GerarRegistroHeader400(int, QStringList&) override { ExigirVariante(vcRemessa400); }
    void GerarRegistroTransacao400(TVizeTitulo*, QStringList&) override { ExigirVariante(vcRemessa400); }
    void GerarRegistroTrailler400(QStringList&) override { ExigirVariante(vcRemessa400); }
    void LerRetorno400(QStringList& ARetorno) override;
    QString GerarRegistroHeader240(int NumeroRemessa) override;
    QString GerarRegistroTransacao240(TVizeTitulo* ATitulo) override;
    QString GerarRegistroTrailler240(QStringList& ARemessa) override;
    QString CalcularNomeArquivoRemessa() override;

    // The nosso número at the width of its carteira (blank-filled on the right for 001).
    QString NossoNumeroFormatado(TVizeTitulo* ATitulo);

    QString MensagemVarianteRecusada(TVarianteCNAB variante) const override;

protected:
    void LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                              const TLeitura400& leitura) override;
    void LerCabecalhoRetorno240(const QStringList& ARetorno) override;
    QStringView NossoNumeroRetorno240(const QString& ALinha, TVizeTitulo* ATitulo) override;

private:
    // The beneficiary's convênio; raises when it is empty.
    QString ConvenioExigido() const;
};

} // namespace qelt::collection
